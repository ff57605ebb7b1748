/*
 * Grid that shows the dialog's column list, one row per column with name, sub-name, type, width
 * and a summary column. It reads and writes through the shared column list: typed edits, type
 * picks from the drop list, Delete and F4 all go to the list. Afterwards the grid refills from the
 * list, so the cells always show the list's own text. Only the name, sub-name and width columns
 * take typed edits. Double-clicks are passed to the detail opener that the dialog supplies. The
 * IME mode is switched as the cursor enters or leaves the name columns.
 */
#include "list/ui/ListInfoGrid.h"

#include "foundation/GridColumnDef.h"
#include "foundation/ui/SystemServices.h"
#include "grid/DropListCellType.h"
#include "grid/GridEditWindow.h"
#include "list/ListInfoColumns.h"
#include "platform/VirtualKeys.h"

#include <wx/textctrl.h>

namespace {

constexpr unsigned int VK_F4 = 0x73;

// The entry with a null heading ends the column table. Only the type column carries a drop-list
// button.
const GridColumnDef kColumns[] = {
    {"項目名", 0, 20, 9, 0, 0},
    {"補助項目名", 0, 20, 9, 0, 0},
    {"ﾀｲﾌﾟ", 0, 10, 9, 1, static_cast<int>(kDropListButtonOnCurrent)},
    {"幅", 0, 3, 10, 0, 0},
    {"その他", 0, 36, 9, 0, 0},
    {nullptr, 0, 0, 0, 0, 0},
};

const char* const kHeadingHints[] = {"項目名を入力します", "補助項目名を入力します", "入力ﾀｲﾌﾟを指定します",
                                     "表示幅を入力します", "その他の内容を表示します"};

} // namespace

void CListInfoGrid::SetupTable()
{
    SetupColumns(kColumns, 0);
    SetSelectionMode(0);
    SetCustomFocusRect(true, false);
    CString choices;
    // The type drop list offers these five types in this order, each name followed by a newline,
    // set as the label of the type column's default cell.
    for (ColumnType type :
         {ColumnType::YesNo, ColumnType::Text, ColumnType::Mark, ColumnType::Number, ColumnType::Date}) {
        choices += ColumnRecord::TypeName(type) + "\n";
    }
    CCellRecord record;
    GetColDefaultCell(CListInfoColumns::kType, record);
    record.SetLabelString(choices);
    SetColDefaultCell(CListInfoColumns::kType, record);
}

void CListInfoGrid::FillAllRows()
{
    // The row count is set first, so that every row from 0 to Count-1 exists before it is filled.
    SetRowCount(m_columns.Count(), 0);
    for (int row = 0; row < m_columns.Count(); ++row) {
        FillRow(row);
    }
    RepaintGrid();
}

void CListInfoGrid::FillRow(int row)
{
    // Fills every grid column from kName through kSummary, in index order.
    for (int column = CListInfoColumns::kName; column <= CListInfoColumns::kSummary; ++column) {
        SetCellText(column, row, m_columns.GetCellText(row, column));
    }
}

void CListInfoGrid::Refill()
{
    FillAllRows();
}

bool CListInfoGrid::HasCurrentRow() const
{
    return m_columns.IsRow(CurrentRow());
}

bool CListInfoGrid::IsTypedColumn(int column)
{
    return column == CListInfoColumns::kName || column == CListInfoColumns::kSubName ||
           column == CListInfoColumns::kWidth;
}

int CListInfoGrid::OnCellTypeNotify(int, int column, int row, const CCellTypeNotification& notification)
{
    if (notification.Notice() != CellTypeNotice::EntryPicked || column != CListInfoColumns::kType ||
        !m_columns.IsRow(row)) {
        return 1;
    }
    // The picked text is replaced with the list's own text for the row, and the whole grid is
    // refilled, since a type change can alter other cells. Every path returns 1.
    CString& chosen = *notification.PickedText();
    m_columns.SetTypeByName(row, chosen);
    chosen = m_columns.GetCellText(row, column);
    Refill();
    return 1;
}

void CListInfoGrid::OnCellChanged(int oldColumn, int newColumn, int, int)
{
    if (oldColumn != newColumn) {
        ApplyImeMode(newColumn);
    }
}

void CListInfoGrid::OnGridSetFocus(int)
{
    // The dialog opens on a name, and comes back to the grid from the detail dialogs.
    ApplyImeMode(CurrentColumn());
}

void CListInfoGrid::ApplyImeMode(int column)
{
    // Names are typed in Japanese, the rest in plain digits.
    const bool names = column == CListInfoColumns::kName || column == CListInfoColumns::kSubName;
    SetImeMode(names ? 5 : 1);
}

void CListInfoGrid::OnCellDblClick(int, int row, const CRect&, CPoint, int)
{
    if (m_columns.IsRow(row) && m_openDetails) {
        m_openDetails(row);
    }
}

void CListInfoGrid::OnGridKeyDown(unsigned int* key, int)
{
    // Keys pressed during an in-place edit go to the edit window untouched.
    if (key == nullptr || IsEditing()) {
        return;
    }
    const int column = CurrentColumn();
    const int row = CurrentRow();
    switch (*key) {
    case VK_DELETE:
        if (m_columns.ClearCell(row, column)) {
            FillRow(row);
            RepaintRow(row);
        }
        break;
    case VK_F2:
        if (IsTypedColumn(column) && m_columns.IsRow(row)) {
            BeginEdit();
        }
        break;
    case VK_F4:
        if (m_columns.CopyFromAbove(row, column)) {
            FillRow(row);
            RepaintRow(row);
        }
        break;
    default:
        // Unhandled keys return here with their code kept. The three handled keys fall through and
        // are cleared, so the grid does no more with them.
        return;
    }
    *key = 0;
}

void CListInfoGrid::OnGridChar(unsigned int* character, int processed)
{
    if (character == nullptr || IsEditing()) {
        return;
    }
    // Enter moves to the next cell instead of starting or confirming an edit.
    if (*character == '\r' || *character == '\n') {
        *character = 0;
        MoveToNextCell();
        return;
    }
    // Characters the grid did not process are dropped in columns that cannot be typed into.
    if (!processed && !IsTypedColumn(CurrentColumn())) {
        *character = 0;
    }
}

int CListInfoGrid::OnEditStart(int column, int row, CGridEditWindow**)
{
    return IsTypedColumn(column) && m_columns.IsRow(row) ? 1 : 0;
}

int CListInfoGrid::OnEditFinish(int column, int row, CGridEditWindow* edit, CString& text, int cancelled)
{
    if (cancelled || !IsTypedColumn(column)) {
        return 1;
    }
    auto* control = dynamic_cast<wxTextCtrl*>(edit);
    // An edit counts as changed if the text control reports modification or the text differs from
    // the cell record's text.
    const bool modified = (control != nullptr && control->IsModified()) || text != EditRecord().GetText();
    if (!modified) {
        return 1;
    }
    m_columns.SetCellText(row, column, text);
    // The list's own text for the cell replaces the typed text, so the cell shows what the list
    // stored.
    text = m_columns.GetCellText(row, column);
    Refill();
    return 1;
}

int CListInfoGrid::OnGetHintText(int column, int row, int, CString& text)
{
    // Only heading rows, where row is negative, get hints, and a column past kSummary gets none.
    if (row >= 0 || column < 0 || column > CListInfoColumns::kSummary) {
        return 0;
    }
    text = kHeadingHints[column];
    return 1;
}
