/*
 * Shows a CPageSetupModel's per-column print settings in a five-column grid and hands every edit
 * back to the model. Setup builds the columns and Load binds the model and fills the rows; until
 * Load, every handler does nothing. A mode picked from a drop list, a width typed in, and a Delete
 * on a mode or width cell each go to the model and are followed by ShowRow, so the cells always
 * show what the model kept. Enter outside an edit moves to the next cell instead.
 */
#include "app/printing/ui/PrintColumnGrid.h"

#include "app/printing/PageSetupModel.h"
#include "foundation/GridColumnDef.h"
#include "grid/DropListCellType.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int kNormalType = 0;
constexpr int kDropListType = 1;
constexpr int kColumnCount = 5;

// The five columns in order: name, list mode, list width, sheet mode, sheet width; the entry with
// a null name ends the table.
const GridColumnDef kColumns[] = {
    {"名称", 0, 18, 0, kNormalType, 0}, {"一覧\v1", 0, 9, 0, kDropListType, 0},
    {"", 0, 5, 2, kNormalType, 0},      {"単票\v1", 0, 9, 0, kDropListType, 0},
    {"", 0, 5, 2, kNormalType, 0},      {nullptr, 0, 0, 0, 0, 0},
};

} // namespace

void CPrintColumnGrid::Setup()
{
    SetupColumns(kColumns, 1);
    // Lines as tall as the dialog's text with a little room.
    const int line = GetCharHeight() + 8;
    SetUniformRowSize(line);
    SetTopHeadingHeight(line);
    SetTopHeadingRowHeight(-1, line);
    CCellRecord name;
    GetColDefaultCell(kNameColumn, name);
    // Names come from the model and are never typed.
    name.SetReadOnly(1);
    SetColDefaultCell(kNameColumn, name);
    CString choices;
    // Each of the three mode names is followed by a newline, and the whole string becomes the drop
    // list's items.
    for (const char* mode : {CPageSetupModel::kAuto, CPageSetupModel::kManual, CPageSetupModel::kHidden}) {
        choices += CString(mode) + "\n";
    }
    // Only the two mode columns get the choices.
    for (int column : {1, 3}) {
        CCellRecord mode;
        GetColDefaultCell(column, mode);
        mode.SetLabelString(choices);
        SetColDefaultCell(column, mode);
    }
}

void CPrintColumnGrid::Load(CPageSetupModel& model)
{
    // The model must outlive the grid's use of it, since only the pointer is kept.
    m_model = &model;
    SetRowCount(static_cast<int>(model.Columns().size()));
    for (int row = 0; row < GetRowCount(); ++row) {
        ShowRow(row);
    }
}

int CPrintColumnGrid::EntryOf(int column)
{
    // Columns 1 and 2 map to entry 0, columns 3 and 4 to entry 1, and the name column or anything
    // else to −1.
    return column == 1 || column == 2 ? 0 : column == 3 || column == 4 ? 1 : -1;
}

void CPrintColumnGrid::ShowRow(int row)
{
    // The row must lie within the model's columns, which Load's row count ensures.
    const CPageSetupModel::ColumnRow& column = m_model->Columns()[row];
    SetCellText(kNameColumn, row, column.label);
    // Entry 0 fills columns 1 and 2; entry 1 fills columns 3 and 4.
    for (int entry = 0; entry < 2; ++entry) {
        SetCellText(1 + entry * 2, row, column.mode[entry]);
        SetCellText(2 + entry * 2, row, column.width[entry]);
    }
    // All five cells are repainted, because one change in the model can alter more than the cell
    // edited.
    for (int cell = 0; cell < kColumnCount; ++cell) {
        RepaintCell(cell, row);
    }
}

int CPrintColumnGrid::OnCellTypeNotify(int, int column, int row, const CCellTypeNotification& notification)
{
    // Only picks in a mode or width column of a real row reach the model; the row is then shown
    // again, since a new mode can change the width shown.
    if (m_model != nullptr && notification.Notice() == CellTypeNotice::EntryPicked && EntryOf(column) >= 0 &&
        row >= 0) {
        m_model->ChooseMode(row, EntryOf(column), *notification.PickedText());
        ShowRow(row);
    }
    return 1;
}

int CPrintColumnGrid::OnEditStart(int column, int row, CGridEditWindow**)
{
    // Editing starts only in a width column, and only when the model allows a typed width for that
    // row and entry, e.g. in the manual mode.
    return m_model != nullptr && IsWidthColumn(column) && row >= 0 &&
           m_model->CanTypeWidth(row, EntryOf(column));
}

int CPrintColumnGrid::OnEditFinish(int column, int row, CGridEditWindow*, CString& text, int cancelled)
{
    if (m_model != nullptr && !cancelled && IsWidthColumn(column) && row >= 0) {
        m_model->TypeWidth(row, EntryOf(column), text);
        // The edit's text is replaced by the model's width, so the cell shows what the model kept
        // rather than what was typed.
        text = m_model->Columns()[row].width[EntryOf(column)];
    }
    return 1;
}

void CPrintColumnGrid::OnGridKeyDown(unsigned int* key, int)
{
    const int column = CurrentColumn();
    const int row = CurrentRow();
    // Delete outside an edit clears a mode or width entry; the name column is left alone because
    // its EntryOf is −1.
    if (key != nullptr && *key == VK_DELETE && m_model != nullptr && !IsEditing() && EntryOf(column) >= 0 &&
        row >= 0) {
        m_model->ClearEntry(row, EntryOf(column));
        ShowRow(row);
        *key = 0;
    }
}

void CPrintColumnGrid::OnGridChar(unsigned int* character, int)
{
    // Enter outside an edit is consumed and moves the cursor; during an edit it is left to the
    // editor.
    if (character != nullptr && (*character == '\r' || *character == '\n') && !IsEditing()) {
        *character = 0;
        MoveOnEnter();
    }
}

void CPrintColumnGrid::MoveOnEnter()
{
    // An empty grid has no cell to move to.
    if (GetRowCount() == 0) {
        return;
    }
    int column = CurrentColumn() + 1;
    // Without a current row (−1), the move starts from row 0.
    int row = std::max(CurrentRow(), 0);
    if (column >= kColumnCount) {
        column = 0;
        // From column 4 the cursor wraps to column 0 of the next row; from column 4 of the last
        // row it goes to column 0 of row 0.
        row = row + 1 < GetRowCount() ? row + 1 : 0;
    }
    MoveToCell(column, row);
}
