/*
 * Keeps the table that maps each column type's number to its stored name, and the record's reset
 * and default-name rules. The static_assert below keeps exactly one name for each ColumnType, so
 * TypeName and SetTypeByName index the same table.
 */
#include "list/ColumnRecord.h"

#include "foundation/TextHelper.h"

#include <iterator>

namespace {

// By the type's number.
const char* const kTypeNames[] = {"", "Yes/No", "文字", "記号", "数値", "日付"};
static_assert(std::size(kTypeNames) == kKindCount<ColumnType>, "a name for each column type");

} // namespace

ColumnRecord::ColumnRecord() : maxValue(0), minValue(0), serialStep(0), nextSerial(0)
{
    Reset();
}

void ColumnRecord::Reset()
{
    type = ColumnType::Text;
    name.Empty();
    subName.Empty();
    align = Alignment::Left;
    width = 10;
    unique = false;
    required = false;
    dropType = DropListKind::None;
    multiLine = false;
    inputMode = InputMode::Untouched;
    showZero = false;
    thousands = false;
    decimals = 0;
    hasMax = false;
    maxValue = CNumber(0);
    hasMin = false;
    minValue = CNumber(0);
    serialStep = CNumber(0);
    nextSerial = CNumber(0);
    dateKind = DateKind::Date;
    datePattern.Empty();
    hasMaxDate = false;
    maxDate.SetDate(0, 0, 0);
    hasMinDate = false;
    minDate.SetDate(0, 0, 0);
}

CString ColumnRecord::DefaultName(int displayColumn)
{
    // Without a format call: a list may read a hundred of them each time it opens.
    CString name("項目");
    // The position is counted from 1: display column 0 gets 1 appended, display column 9 gets 10.
    CTextHelper::AppendInt(name.str(), displayColumn + 1);
    return name;
}

CString ColumnRecord::TypeName(ColumnType type)
{
    return kTypeNames[CodeOf(type)];
}

void ColumnRecord::SetTypeByName(const CString& typeName)
{
    // The type starts at None, so a name that matches no entry leaves None rather than the type
    // the record had before.
    type = ColumnType::None;
    for (int i = 0; i < kKindCount<ColumnType>; ++i) {
        if (typeName == kTypeNames[i]) {
            type = static_cast<ColumnType>(i);
            return;
        }
    }
}
