/*
 * Shows a CSortKeyEditor's rows in a three-column grid (number, name and a direction drop list)
 * and writes direction picks back to the editor. Fill sets up the columns and the drop list's
 * entries, sizes the grid to the editor's rows and then fills each row; the grid keeps no copy of
 * the data.
 */
#include "app/find/ui/SortKeyGrid.h"

#include "app/find/SortKeyEditor.h"
#include "foundation/GridColumnDef.h"
#include "grid/DropListCellType.h"

namespace {

constexpr int kCentre = CellAlign::Center | CellAlign::VCenter;
constexpr int kLeft = CellAlign::Left | CellAlign::VCenter;
// Index of the third entry of kColumns; this index and the table have to be changed together.
constexpr int kDirectionColumn = 2;

const GridColumnDef kColumns[] = {
    {"№", 0, 2, kCentre, 0, 0},
    {"名称", 0, 20, kLeft, 0, 0},
    {"並替", 0, 8, kCentre, CellTypeIndex::DropList, static_cast<int>(kDropListButtonOnCurrent)},
    {nullptr, 0, 0, 0, 0, 0},
};

} // namespace

void CSortKeyGrid::Fill()
{
    SetupColumns(kColumns, 0);
    // Each row's direction cell takes this column default, so both entries, one per line, are set
    // before any row exists.
    CCellRecord direction;
    GetColDefaultCell(kDirectionColumn, direction);
    direction.SetLabelString("昇順\n降順\n");
    SetColDefaultCell(kDirectionColumn, direction);
    // The row count comes first because FillRow indexes the editor's rows by grid row.
    SetRowCount(static_cast<int>(m_editor.Rows().size()));
    for (int row = 0; row < GetRowCount(); ++row) {
        FillRow(row);
    }
}

void CSortKeyGrid::FillRow(int row)
{
    SetCellText(0, row, m_editor.NumberText(row));
    SetCellText(1, row, m_editor.NameText(row));
    SetCellText(kDirectionColumn, row,
                CSortKeyEditor::DirectionText(m_editor.Rows()[static_cast<size_t>(row)].descending));
}

int CSortKeyGrid::OnCellTypeNotify(int, int column, int row, const CCellTypeNotification& notification)
{
    // Other notices, other columns and out-of-range rows are ignored but still answered with 1.
    if (notification.Notice() == CellTypeNotice::EntryPicked && column == kDirectionColumn && row >= 0 &&
        row < GetRowCount()) {
        // The picked entry's text is turned back into the descending flag.
        m_editor.SetDescending(row, CSortKeyEditor::IsDescendingText(*notification.PickedText()));
    }
    return 1;
}

int CSortKeyGrid::OnEditStart(int column, int, CGridEditWindow**)
{
    // Numbers and names are shown, not typed; the direction is picked from its list.
    return column == kDirectionColumn ? 1 : 0;
}
