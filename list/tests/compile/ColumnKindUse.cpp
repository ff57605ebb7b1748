// Compiled, never run, by the tests list_ColumnKindRight and list_ColumnKind...Wrong: a column's
// coded settings take only their own kind. A number read from elsewhere goes through KindOfCode,
// which falls back for a number that names no kind; a switch over a kind that misses one stops
// the build, which is how a new kind finds every place it must reach.
#include "list/ColumnRecord.h"
#include "list/RowCells.h"

void StoreTypedCell(RowCells& cells, ColumnRecord& column, int storedType, const CellValue& value)
{
#if defined(ZANTOBY_NUMBER_AS_KIND)
    // A stored number taken as it stands: 9 would be a type no switch handles.
    column.type = storedType;
#elif defined(ZANTOBY_OTHER_KIND)
    // A date kind where the cell's type belongs.
    cells.Set(column.slot, column.dateKind, value);
#else
    column.type = KindOfCode(storedType, ColumnType::None);
#endif
    cells.Set(column.slot, column.type, value);
}

bool HoldsText(const ColumnRecord& column)
{
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Mark:
        return true;
    case ColumnType::None:
    case ColumnType::YesNo:
    case ColumnType::Number:
#ifndef ZANTOBY_KIND_MISSED
    case ColumnType::Date:
#endif
        return false;
    }
    return false;
}
