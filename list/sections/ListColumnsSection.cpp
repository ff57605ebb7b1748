/*
 * Reads and writes the columns section of a list file: a locks line, c lines for the columns, and
 * m lines of manual drop-down choices. Read handles one line at a time through m_line, choosing
 * the key from kKeys and taking its number. ReadColumnLine copies the column record held, overlays
 * the fields the line's version carries and puts the record back, adjusting the column count. The
 * locked count waits in m_lockedCount until Finish, so the last locks line wins and nothing is set
 * when there is none. Write always uses the newest layout.
 */
#include "list/sections/ListColumnsSection.h"

#include "foundation/TextHelper.h"
#include "list/ListColumns.h"
#include "list/ListFileFormat.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

#include <algorithm>

namespace {

using FileFormat = CListFileFormat;

enum class Key
{
    Locks,
    Column,
    Choices,
};

// The c and m keys carry a number after their text, read by KeyNumber; locks carries none.
constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Locks, "locks"},  // the locked columns
    {Key::Column, "c", 1},  // c0 to c127: the column's type, slot, name and settings
    {Key::Choices, "m", 1}, // m<column>: up to ten entries of a fixed drop list, added
});

// Numbers from c and m keys outside 0 to kMaxColumns-1 are dropped before they index the columns.
bool IsColumnIndex(int index)
{
    return index >= 0 && index < kMaxColumns;
}

// A limit or serial number of a number column: decimal text without separators, zero shown.
CString NumberText(const CNumber& number, int decimals)
{
    return number.FormatStored(false, decimals, true);
}

} // namespace

std::vector<std::string_view> CListColumnsSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListColumnsSection::Read()
{
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    const int index = m_line.KeyNumber(*key);
    switch (key->id) {
    case Key::Locks:
        // A later locks line replaces an earlier one.
        m_lockedCount = m_line.Int(0);
        break;
    case Key::Column:
        if (IsColumnIndex(index)) {
            ReadColumnLine(index);
        }
        break;
    case Key::Choices:
        // Choices are added only to a column already read as a manual drop list, so an m line
        // counts only after its c line. Each field becomes one more entry after those already
        // there.
        if (IsColumnIndex(index) && m_columns.Get(index).dropType == DropListKind::Manual) {
            for (int i = 0; i < m_line.FieldCount(); ++i) {
                m_columns.AddDropEntry(index, m_line.Text(i));
            }
        }
        break;
    }
}

void CListColumnsSection::Finish()
{
    if (m_lockedCount) {
        m_columns.SetLockedCount(*m_lockedCount);
    }
}

void CListColumnsSection::ReadColumnLine(int index)
{
    // Starts from the column held, so fields that the line's layout lacks keep their current
    // values.
    ColumnRecord column = m_columns.Get(index);
    column.slot = m_line.Int(1);
    // Where the type's own fields start, by layout.
    int first;
    if (m_line.version >= CListFileFormat::kVersionSubNames) {
        first = 10;
    } else if (m_line.version >= CListFileFormat::kVersionRequiredFlag) {
        first = 9;
    } else if (m_line.version >= CListFileFormat::kVersionRemarks) {
        first = 8;
    } else {
        first = 6;
    }
    // A line with only a type and slot resets the name and display settings to defaults.
    if (m_line.FieldCount() < 3) {
        column.name = ColumnRecord::DefaultName(index);
        column.align = Alignment::Left;
        column.width = 0;
        column.dropType = DropListKind::None;
    } else {
        int next = 2;
        column.name = m_line.Text(next++);
        if (m_line.version >= CListFileFormat::kVersionSubNames) {
            column.subName = m_line.Text(next++);
        }
        if (m_line.version >= CListFileFormat::kVersionRemarks) {
            column.remark = m_line.Text(next++);
            column.unique = m_line.Bool(next++);
            if (m_line.version >= CListFileFormat::kVersionRequiredFlag) {
                column.required = m_line.Bool(next++);
            }
        }
        column.align = CListFileFormat::ParseAlignment(m_line.FieldView(next++));
        column.width = m_line.Int(next++);
        column.dropType = CListFileFormat::ParseDropKind(m_line.FieldView(next++));
    }
    column.type = CListFileFormat::ParseColumnType(m_line.FieldView(0));
    if (column.type == ColumnType::YesNo && m_line.version < CListFileFormat::kVersionRemarks) {
        column.type = ColumnType::None; // the oldest layout has no Yes/No columns
    }
    ReadColumnTypeFields(column, first);
    CListColumns& columns = m_columns;
    columns.Replace(index, column);
    if (column.type == ColumnType::None) {
        // A column given again as unused no longer counts: the list ends at its last column
        // in use, as it will when the list is read again.
        int count = columns.Count();
        // With a count of 5 and columns 3 and 4 now unused, the count drops to 3.
        while (count > 0 && columns.Get(count - 1).type == ColumnType::None) {
            --count;
        }
        columns.SetCount(count);
    } else if (index >= columns.Count()) {
        // A typed column past the end extends the count to include it.
        columns.SetCount(index + 1);
    }
}

void CListColumnsSection::ReadColumnTypeFields(ColumnRecord& column, int first)
{
    // The layout with the required flag also carries the text's multi-line flag and the number's
    // two serial fields.
    bool current = m_line.version >= CListFileFormat::kVersionRequiredFlag;
    int next = first;
    switch (column.type) {
    case ColumnType::YesNo:
        column.yesHtml = m_line.Text(next++);
        column.noHtml = m_line.Text(next++);
        column.yesPrint = m_line.Text(next++);
        column.noPrint = m_line.Text(next++);
        break;
    case ColumnType::Text:
        if (current) {
            column.multiLine = m_line.Bool(next++);
        }
        CListFileFormat::ParseImeMode(m_line.FieldView(next++), column.inputMode);
        break;
    case ColumnType::Number:
        column.showZero = m_line.Bool(next++);
        column.thousands = m_line.Bool(next++);
        // Decimals are held to 0 to 4 here and again on writing.
        column.decimals = std::clamp(m_line.Int(next++), 0, 4);
        column.hasMax = m_line.Bool(next++);
        column.maxValue = CListFileLine::ParseNumber(m_line.FieldView(next++));
        column.hasMin = m_line.Bool(next++);
        column.minValue = CListFileLine::ParseNumber(m_line.FieldView(next++));
        if (current) {
            column.serialStep = CListFileLine::ParseNumber(m_line.FieldView(next++));
            column.nextSerial = CListFileLine::ParseNumber(m_line.FieldView(next++));
        }
        break;
    case ColumnType::Date:
        column.dateKind = CListFileFormat::ParseDateKind(m_line.FieldView(next++));
        column.datePattern = m_line.Text(next++);
        // Older layouts carry one date pattern, so the HTML and print patterns keep the values the
        // column already held.
        if (m_line.version >= CListFileFormat::kVersionThreeDateTexts) {
            column.dateHtmlPattern = m_line.Text(next++);
            column.datePrintPattern = m_line.Text(next++);
        }
        column.hasMaxDate = m_line.Bool(next++);
        column.maxDate = CListFileLine::ParseDate(m_line.FieldView(next++));
        column.hasMinDate = m_line.Bool(next++);
        column.minDate = CListFileLine::ParseDate(m_line.FieldView(next++));
        break;
    case ColumnType::None:
    case ColumnType::Mark:
        break;
    }
}

CString CListColumnsSection::ColumnLine(const ColumnRecord& column)
{
    CString line;
    // The ten common fields come in the order ReadColumnLine expects for the newest layout, so the
    // type's fields start at 10.
    line.Format("%s,%d,%s,%s,%s,%s,%s,%s,%d,%s", FileFormat::FormatColumnType(column.type).GetString(),
                column.slot, FileFormat::QuoteEscaped(column.name).GetString(),
                FileFormat::QuoteEscaped(column.subName).GetString(),
                FileFormat::QuoteEscaped(column.remark).GetString(),
                FileFormat::FormatTrueFalse(column.unique), FileFormat::FormatTrueFalse(column.required),
                FileFormat::FormatAlignment(column.align).GetString(), column.width,
                FileFormat::FormatDropKind(column.dropType).GetString());
    switch (column.type) {
    case ColumnType::YesNo:
        for (const CString* text : {&column.yesHtml, &column.noHtml, &column.yesPrint, &column.noPrint}) {
            line += "," + FileFormat::QuoteEscaped(*text);
        }
        break;
    case ColumnType::Text:
        line.AppendFormat(",%s,%s", FileFormat::FormatTrueFalse(column.multiLine),
                          FileFormat::FormatImeMode(column.inputMode).GetString());
        break;
    case ColumnType::Number: {
        // The limits and serials are formatted with the same clamped decimals that the line
        // states.
        int decimals = std::clamp(column.decimals, 0, 4);
        line.AppendFormat(
            ",%s,%s,%d,%s,%s,%s,%s,%s,%s", FileFormat::FormatTrueFalse(column.showZero),
            FileFormat::FormatTrueFalse(column.thousands), decimals,
            FileFormat::FormatTrueFalse(column.hasMax), NumberText(column.maxValue, decimals).GetString(),
            FileFormat::FormatTrueFalse(column.hasMin), NumberText(column.minValue, decimals).GetString(),
            NumberText(column.serialStep, decimals).GetString(),
            NumberText(column.nextSerial, decimals).GetString());
        break;
    }
    case ColumnType::Date:
        // All three date patterns are written, and each limit date is formatted by the column's
        // date kind.
        line.AppendFormat(",%s,%s,%s,%s,%s,%s,%s,%s", FileFormat::FormatDateKind(column.dateKind).GetString(),
                          FileFormat::QuoteEscaped(column.datePattern).GetString(),
                          FileFormat::QuoteEscaped(column.dateHtmlPattern).GetString(),
                          FileFormat::QuoteEscaped(column.datePrintPattern).GetString(),
                          FileFormat::FormatTrueFalse(column.hasMaxDate),
                          FileFormat::FormatLimitDate(column.maxDate, column.dateKind).GetString(),
                          FileFormat::FormatTrueFalse(column.hasMinDate),
                          FileFormat::FormatLimitDate(column.minDate, column.dateKind).GetString());
        break;
    case ColumnType::None:
    case ColumnType::Mark:
        break;
    }
    return line;
}

void CListColumnsSection::Write(const CListColumns& columns, CListFileText& out)
{
    CString line;
    line.Format("%d", columns.LockedCount());
    out.Line(kKeys, Key::Locks, line);
    out.Line();
    std::string& text = out.Text();
    // Every index from 0 to kMaxColumns-1 gets a c line, typed or not.
    for (int i = 0; i < kMaxColumns; ++i) {
        out.Key(kKeys, Key::Column, i);
        const ColumnRecord& column = columns.Get(i);
        if (column.type == ColumnType::None) {
            // A column without a type keeps only its slot.
            text += "none,";
            CTextHelper::AppendInt(text, column.slot);
            out.Line();
        } else {
            out.Line(ColumnLine(column));
        }
    }
    // Manual drop-down choices, ten a line; a column without a type keeps none.
    bool first = true;
    for (int i = 0; i < kMaxColumns; ++i) {
        const ColumnRecord& column = columns.Get(i);
        if (column.type == ColumnType::None || column.dropType != DropListKind::Manual) {
            continue;
        }
        const CStringArray& entries = column.dropEntries;
        // Entries go ten to an m line under the same column number, and reading appends them in
        // order: 23 entries give lines of 10, 10 and 3.
        for (int start = 0; start < entries.GetSize(); start += 10) {
            // out.Line() is called only once, before the first choices line, and not at all when
            // no column has choices.
            if (first) {
                out.Line();
                first = false;
            }
            out.Key(kKeys, Key::Choices, i);
            line.Empty();
            for (int k = start; k < std::min(start + 10, static_cast<int>(entries.GetSize())); ++k) {
                if (k > start) {
                    line += ",";
                }
                line += FileFormat::QuoteEscaped(entries[k]);
            }
            out.Line(line);
        }
    }
    out.Line();
}
