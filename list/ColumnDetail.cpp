/*
 * Holds the window-free rules behind the column detail dialogs. A fixed table of four input-method
 * rows maps dialog rows to InputMode values and back: the dialog lists rows by InputModeName,
 * selects InputModeRow of the record's mode and stores InputModeOfRow of the chosen row. Apply
 * copies from a form record that holds the dialog's values only the fields the record's type uses,
 * and leaves every other field of the record as it was.
 */
#include "list/ColumnDetail.h"

namespace {

struct InputModeChoice
{
    const char* name;
    InputMode mode;
};

// Rows are in the order the dialog lists them. Only four of the six input modes have a row, so On
// and HalfWidthKatakana have none.
const InputModeChoice kInputModes[CColumnDetail::kInputModeRows] = {
    {"ｺﾝﾄﾛｰﾙなし", InputMode::Untouched},
    {"off", InputMode::Off},
    {"ひらがな", InputMode::Hiragana},
    {"カタカナ", InputMode::Katakana},
};

} // namespace

const char* CColumnDetail::InputModeName(int row)
{
    return row >= 0 && row < kInputModeRows ? kInputModes[row].name : "";
}

int CColumnDetail::InputModeRow(InputMode mode)
{
    for (int row = 0; row < kInputModeRows; ++row) {
        if (kInputModes[row].mode == mode) {
            return row;
        }
    }
    // A record holding On or HalfWidthKatakana gets -1, so the dialog selects no row for it.
    return -1;
}

InputMode CColumnDetail::InputModeOfRow(int row, InputMode keptMode)
{
    // With no row chosen (-1), a mode without a row, such as HalfWidthKatakana, passes through
    // Apply unchanged.
    return row >= 0 && row < kInputModeRows ? kInputModes[row].mode : keptMode;
}

CString CColumnDetail::PreviewText(const CDateEx& moment, const CString& format, const CString& displayFormat)
{
    return moment.FormatDate(format.IsEmpty() ? displayFormat.GetString() : format.GetString());
}

void CColumnDetail::Apply(const ColumnRecord& form, ColumnRecord& record)
{
    record.name = form.name;
    record.subName = form.subName;
    record.remark = form.remark;
    record.align = form.align;
    record.width = form.width;
    // Apply leaves a Yes/No column's required and unique flags as they were.
    if (record.type != ColumnType::YesNo) {
        record.required = form.required;
        record.unique = form.unique;
    }
    switch (record.type) {
    case ColumnType::YesNo:
        record.dropType = DropListKind::None;
        record.yesHtml = form.yesHtml;
        record.noHtml = form.noHtml;
        record.yesPrint = form.yesPrint;
        record.noPrint = form.noPrint;
        break;
    case ColumnType::Text:
        record.multiLine = form.multiLine;
        record.inputMode = form.inputMode;
        // A text column also takes its drop list by falling into the mark case.
        [[fallthrough]];
    case ColumnType::Mark:
        record.dropType = form.dropType;
        record.dropEntries.RemoveAll();
        // The old entries are removed first and blank ones are skipped: form entries {"A", "",
        // "B"} leave the record with {"A", "B"}.
        for (int i = 0; i < form.dropEntries.GetSize(); ++i) {
            if (!form.dropEntries[i].IsEmpty()) {
                record.dropEntries.Add(form.dropEntries[i]);
            }
        }
        break;
    case ColumnType::Number:
        record.decimals = form.decimals;
        record.serialStep = form.serialStep;
        record.nextSerial = form.nextSerial;
        record.dropType = DropListKind::None;
        record.showZero = form.showZero;
        record.thousands = form.thousands;
        record.hasMin = form.hasMin;
        record.hasMax = form.hasMax;
        record.minValue = form.minValue;
        record.maxValue = form.maxValue;
        break;
    case ColumnType::Date:
        record.dropType = DropListKind::None;
        record.dateKind = form.dateKind;
        record.datePattern = form.datePattern;
        record.dateHtmlPattern = form.dateHtmlPattern;
        record.datePrintPattern = form.datePrintPattern;
        record.hasMinDate = form.hasMinDate;
        record.hasMaxDate = form.hasMaxDate;
        record.minDate = form.minDate;
        record.maxDate = form.maxDate;
        break;
    case ColumnType::None:
        break;
    }
}
