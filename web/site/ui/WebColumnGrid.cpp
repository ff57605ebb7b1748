/*
 * Shows one row per site column in an eight-column grid and converts between WebColumnRow values
 * and grid cells. SetRows writes each row through WriteRow, and GetRows reads each one back
 * through ReadRow. A row's column index is kept nowhere else: ColumnOfRow recovers it from the
 * one-based number in the row's first cell. The two range cells take a shape that depends on the
 * document column's type: a three-state box for Yes/No, one merged text for Text, two texts for
 * Mark, Number and Date, and a merged read-only cell otherwise. The key, double-click and edit
 * handlers act only on range cells, and typed text passes through
 * CWebColumnTable::ParseRangeValue.
 */
#include "web/site/ui/WebColumnGrid.h"

#include "foundation/GridColumnDef.h"
#include "list/ZantobyDoc.h"
#include "platform/VirtualKeys.h"
#include "web/site/WebColumnTable.h"

#include <cstdlib>

namespace {

// Grid column indices, in the same order as kColumns and kHints; kTo is also the highest index
// OnGetHintText accepts.
enum GridColumn : int
{
    kNumber,
    kName,
    kOrder,
    kHeader,
    kInList,
    kWrap,
    kFrom,
    kTo,
};

// kYesNoStyle adds ThreeStates so that one box can hold kYes, kNo or kEither, the last meaning no
// condition.
constexpr int kCheckStyle = static_cast<int>(CheckStyle::Tick);
constexpr int kYesNoStyle = static_cast<int>(CheckStyle::Tick | CheckStyle::ThreeStates);
// The states of the three-state box of a Yes/No column's condition.
constexpr int kNo = 0;
constexpr int kYes = 1;
constexpr int kEither = 2;

// One definition per GridColumn in enum order, ended by a null-name entry; the order column is a
// drop list whose choices OnSetup fills, and the three flag columns are check boxes.
const GridColumnDef kColumns[] = {
    {"№", 0, 4, CellAlign::Right, CellTypeIndex::Normal, 0},
    {"名称", 0, 20, CellAlign::Left, CellTypeIndex::Normal, 0},
    {"並替", 0, 8, CellAlign::Left, CellTypeIndex::DropList, 0},
    {"ﾍｯﾀﾞ", 0, 4, CellAlign::Center, CellTypeIndex::CheckBox, kCheckStyle},
    {"一覧", 0, 4, CellAlign::Center, CellTypeIndex::CheckBox, kCheckStyle},
    {"折返", 0, 4, CellAlign::Center, CellTypeIndex::CheckBox, kCheckStyle},
    {"最小値", 0, 20, CellAlign::Left, CellTypeIndex::Normal, 0},
    {"最大値", 0, 20, CellAlign::Left, CellTypeIndex::Normal, 0},
    {nullptr, 0, 0, 0, 0, 0},
};

// Indexed by GridColumn in OnGetHintText, so its order must match the enum.
const char* const kHints[] = {"項目番号を表示しています",
                              "項目名を表示しています",
                              "並替方法を昇順・降順より選択します",
                              "簡単設定一覧のﾍｯﾀﾞとして使用する・しないを指定します",
                              "簡単設定一覧に表示する・しないを指定します",
                              "簡単設定一覧の自動折り返しをする・しないを指定します",
                              "抽出条件の最小値を指定します",
                              "抽出条件の最大値を指定します"};

constexpr const char* kAscending = "昇順";
constexpr const char* kDescending = "降順";

} // namespace

// The order choices are each ended by a newline, so an order cell can only hold kAscending or
// kDescending, the strings that ReadRow compares against.
void CWebColumnGrid::OnSetup()
{
    SetupColumns(kColumns, 0);
    for (int column : {kNumber, kName}) {
        CCellRecord cell;
        GetColDefaultCell(column, cell);
        cell.SetReadOnly(1);
        SetColDefaultCell(column, cell);
    }
    CCellRecord order;
    GetColDefaultCell(kOrder, order);
    order.SetLabelString(CString(kAscending) + "\n" + kDescending + "\n");
    SetColDefaultCell(kOrder, order);
    EnableGrid(1);
}

// The row count is set first so that WriteRow has rows to fill, and the grid is repainted once at
// the end rather than once per row.
void CWebColumnGrid::SetRows(const std::vector<WebColumnRow>& rows)
{
    SetRowCount(static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        WriteRow(static_cast<int>(row), rows[row]);
    }
    RepaintGrid();
}

std::vector<WebColumnRow> CWebColumnGrid::GetRows()
{
    std::vector<WebColumnRow> rows;
    for (int row = 0; row < GetRowCount(); ++row) {
        rows.push_back(ReadRow(row));
    }
    return rows;
}

// values.column is zero-based and the number cell shows it one-based, so column 0 shows "1" and
// ColumnOfRow subtracts the one again.
void CWebColumnGrid::WriteRow(int row, const WebColumnRow& values)
{
    CString number;
    number.Format("%d", values.column + 1);
    SetCellText(kNumber, row, number);
    SetCellText(kName, row, CWebColumnTable::DisplayName(m_doc, values.column));
    SetCellText(kOrder, row, values.descending ? kDescending : kAscending);
    SetCellBool(kHeader, row, values.header);
    SetCellBool(kInList, row, values.inList);
    SetCellBool(kWrap, row, values.wrap);

    // The range cells are written whole, so that a row moved here takes none of the joins and
    // box of the row before.
    const ColumnType type = values.column >= 0 && values.column < kMaxColumns
                                ? m_doc.Columns().Get(values.column).type
                                : ColumnType::None;
    CCellRecord from;
    CCellRecord to;
    from.SetTextValue(CString());
    to.SetTextValue(CString());
    switch (type) {
    case ColumnType::YesNo:
        from.SetTypeIndex(CellTypeIndex::CheckBox);
        from.SetTypeStyle(kYesNoStyle);
        // "true" becomes kYes and "false" becomes kNo; any other text, including an empty one,
        // becomes kEither.
        from.SetNumberValue(values.from == "true" ? kYes : values.from == "false" ? kNo : kEither);
        break;
    case ColumnType::Text:
        from.SetTextValue(values.from);
        break;
    case ColumnType::Mark:
    case ColumnType::Number:
    case ColumnType::Date:
        from.SetTextValue(values.from);
        to.SetTextValue(values.to);
        break;
    case ColumnType::None:
        from.SetReadOnly(1);
        break;
    }
    WriteCell(kFrom, row, from);
    WriteCell(kTo, row, to);
    // Only the types with both a minimum and a maximum keep two cells; Yes/No, Text and None rows
    // show one cell across both.
    if (type != ColumnType::Mark && type != ColumnType::Number && type != ColumnType::Date) {
        MergeCellRange(kFrom, row, kTo, row);
    }
}

// Reverses WriteRow and reads the range according to the type of the column named by the number
// cell; when ColumnOfRow gives -1, from and to stay empty.
WebColumnRow CWebColumnGrid::ReadRow(int row)
{
    WebColumnRow values;
    values.column = ColumnOfRow(row);
    values.descending = GetCellText(kOrder, row) == kDescending;
    values.header = GetCellBool(kHeader, row) != 0;
    values.inList = GetCellBool(kInList, row) != 0;
    values.wrap = GetCellBool(kWrap, row) != 0;
    const ColumnType type = values.column >= 0 ? m_doc.Columns().Get(values.column).type : ColumnType::None;
    if (type == ColumnType::YesNo) {
        CCellRecord box;
        ReadCell(kFrom, row, box);
        int state = static_cast<int>(box.GetNumberValue());
        // A round trip keeps "true" and "false", but any other stored text comes back empty,
        // because kEither reads back as "".
        values.from = state == kYes ? "true" : state == kNo ? "false" : "";
    } else if (type != ColumnType::None) {
        values.from = GetCellText(kFrom, row);
        if (type != ColumnType::Text) {
            values.to = GetCellText(kTo, row);
        }
    }
    return values;
}

int CWebColumnGrid::ColumnOfRow(int row)
{
    // atoi gives 0 for text that is not a number, so the result is -1 and counts as invalid; a
    // valid index must also be below both the document's column count and kMaxColumns.
    int column = std::atoi(GetCellText(kNumber, row)) - 1;
    return column >= 0 && column < m_doc.Columns().Count() && column < kMaxColumns ? column : -1;
}

// True only for the kFrom or kTo cell of an existing row whose displayed type is not the Yes/No
// check box.
bool CWebColumnGrid::IsRangeCell(int column, int row)
{
    if ((column != kFrom && column != kTo) || row < 0 || row >= GetRowCount()) {
        return false;
    }
    CCellRecord cell;
    ReadCellForDisplay(column, row, cell);
    return cell.GetTypeIndex() != CellTypeIndex::CheckBox;
}

// Swaps the current row with the one above or below by reading both rows and writing them
// crosswise, so that each row's range cells are rebuilt for its own column type; the caret keeps
// its column and follows the moved row. Moving row 0 up gives other -1 and returns false.
bool CWebColumnGrid::MoveCurrentRow(bool up)
{
    int row = CurrentRow();
    int other = up ? row - 1 : row + 1;
    if (row < 0 || other < 0 || other >= GetRowCount() || other >= kMaxColumns) {
        return false;
    }
    // The current row is read before WriteRow overwrites it.
    WebColumnRow current = ReadRow(row);
    WriteRow(row, ReadRow(other));
    WriteRow(other, current);
    MoveToCell(CurrentColumn(), other);
    RepaintRow(row);
    RepaintRow(other);
    SetFocus();
    return true;
}

void CWebColumnGrid::OnCellDblClick(int column, int row, const CRect&, CPoint, int)
{
    if (IsRangeCell(column, row)) {
        BeginEditAt(column, row, 0);
    }
}

// Delete clears a range cell. Return moves from the number cell to the name cell, and from any
// other cell to the first cell of the next row; it is always consumed by setting key to 0, even on
// the last row.
void CWebColumnGrid::OnGridKeyDown(unsigned int* key, int)
{
    int column = CurrentColumn();
    int row = CurrentRow();
    if (*key == VK_DELETE && IsRangeCell(column, row)) {
        SetCellText(column, row, CString());
        RepaintCell(column, row);
    } else if (*key == VK_RETURN) {
        if (column == kNumber) {
            MoveToCell(kName, row);
        } else if (row + 1 < GetRowCount()) {
            MoveToCell(kNumber, row + 1);
        }
        *key = 0;
    }
}

// A finished edit has its text replaced by CWebColumnTable::ParseRangeValue's result for the row's
// column; a cancelled edit keeps its text, and 1 is returned in both cases.
int CWebColumnGrid::OnEditFinish(int, int row, CGridEditWindow*, CString& text, int cancelled)
{
    if (!cancelled) {
        text = CWebColumnTable::ParseRangeValue(m_doc, ColumnOfRow(row), text);
    }
    return 1;
}

int CWebColumnGrid::OnGetHintText(int column, int row, int section, CString& text)
{
    // Gives a hint only for top-heading cells, where row is negative, of columns 0 to kTo, and
    // returns 0 for every other cell.
    if (section != GridSection::TopHeading || column < 0 || column > kTo || row >= 0) {
        return 0;
    }
    text = kHints[column];
    return 1;
}
