/*
 * Binds the grid view's list-window menu commands to handlers for navigation (first, last, jump to
 * a line, go back), sorting on the current column, showing the list toolbar, and automatic row
 * heights. Every navigation saves the row it leaves in the grid's goBackLine, and go back swaps
 * that saved row with the current one. Sorting and auto height run inside CGridView::Guarded and
 * do nothing unless a list is open.
 */
#include "app/listwindow/ui/ListViewCommands.h"

#include "app/editing/ListRowEdits.h"
#include "app/find/ui/JumpToDlg.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"
#include "res/menus/CommandIds.h"

#include <algorithm>

CListViewCommands::CListViewCommands(CGridView& view) : CListCommandGroup(view)
{
    // A range binding covers every id from ID_FIRST_LINE to ID_JUMP_TO_LINE. ID_GO_BACK is bound
    // separately and reaches the default branch of OnNavigate.
    view.Bind(wxEVT_MENU, &CListViewCommands::OnNavigate, this, ID_FIRST_LINE, ID_JUMP_TO_LINE);
    view.Bind(wxEVT_MENU, &CListViewCommands::OnNavigate, this, ID_GO_BACK);
    view.Bind(wxEVT_MENU, &CListViewCommands::OnSort, this, ID_SORT_ASCENDING, ID_SORT_DESCENDING);
    view.Bind(wxEVT_MENU, &CListViewCommands::OnListToolbar, this, ID_VIEW_TOOLBAR);
    view.Bind(wxEVT_UPDATE_UI, &CListViewCommands::OnUpdateListToolbar, this, ID_VIEW_TOOLBAR);
    for (int id : {ID_AUTO_HEIGHT, ID_AUTO_HEIGHT_ALL}) {
        view.Bind(wxEVT_MENU, &CListViewCommands::OnAutoHeight, this, id);
        view.Bind(wxEVT_UPDATE_UI, &CListViewCommands::OnUpdateAutoHeight, this, id);
    }
}

void CListViewCommands::OnListToolbar(wxCommandEvent&)
{
    CZantobyApp& app = wxGetApp();
    app.SetListToolbarOn(!app.IsListToolbarOn());
    app.RefreshListFrames(1);
}

void CListViewCommands::OnUpdateListToolbar(wxUpdateUIEvent& event)
{
    event.Check(wxGetApp().IsListToolbarOn());
}

void CListViewCommands::OnSort(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        // A negative current column means no column is current, so no sort is made.
        if (HasList() && Grid()->CurrentColumn() >= 0) {
            // The second argument is true only for ID_SORT_DESCENDING.
            List()->SortByColumn(Grid()->CurrentColumn(), event.GetId() == ID_SORT_DESCENDING);
        }
    });
}

void CListViewCommands::MoveToLine(int line, bool keepSelection)
{
    CListGrid& grid = *Grid();
    // Callers pass true when the target is the row already current, so a command that does not
    // move keeps the selection.
    if (!keepSelection) {
        grid.DeselectAll();
    }
    grid.MoveToRow(line);
    grid.SetFocus();
}

void CListViewCommands::OnNavigate(wxCommandEvent& event)
{
    // An empty grid has nothing to move to, and last would be -1.
    if (Grid() == nullptr || Grid()->GetRowCount() == 0) {
        return;
    }
    const int current = Grid()->CurrentRow();
    const int last = Grid()->GetRowCount() - 1;
    switch (event.GetId()) {
    case ID_FIRST_LINE:
        Grid()->goBackLine = current;
        MoveToLine(0, current == 0);
        break;
    case ID_LAST_LINE:
        Grid()->goBackLine = current;
        MoveToLine(last, current == last);
        break;
    case ID_JUMP_TO_LINE: {
        CJumpToDlg dialog(m_view.GetFrame());
        if (dialog.ShowModal() != wxID_OK) {
            return;
        }
        // The dialog's row is 1-based, so last + 1 is the final line. With 5 rows (last 4),
        // entering 5 moves to index 4, and entering 6 beeps.
        if (dialog.GetRow() > last + 1) {
            wxGetApp().Beep();
            return;
        }
        Grid()->goBackLine = current;
        MoveToLine(dialog.GetRow() - 1, dialog.GetRow() - 1 == current);
        break;
    }
    default: {
        // A negative goBackLine means no earlier move was recorded.
        if (Grid()->goBackLine < 0) {
            return;
        }
        // The target is clamped so a line saved when the grid had more rows lands on the last one.
        // For example, a saved 9 with 5 rows gives target 4.
        const int target = std::min(Grid()->goBackLine, last);
        // The row being left is saved, so a second go back returns to where this one started.
        Grid()->goBackLine = current;
        MoveToLine(target, target == last);
        break;
    }
    }
}

void CListViewCommands::OnAutoHeight(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        if (!HasList()) {
            return;
        }
        // ID_AUTO_HEIGHT fits only the lines of the selected blocks. ID_AUTO_HEIGHT_ALL has the
        // list make every row height automatic and then refreshes the whole grid.
        if (event.GetId() == ID_AUTO_HEIGHT) {
            for (int line : CListRowEdits::LinesOf(Grid()->SelectedBlocks())) {
                m_view.AutoRowHeight(line, true);
            }
            // Thumbnails out of view are freed before the repaint, because the new heights change
            // which rows show.
            Grid()->FreeThumbnailsOutOfView();
            Grid()->RepaintGrid();
            return;
        }
        List()->SetAllRowHeightsAuto();
        m_view.RefreshGrid();
    });
}

void CListViewCommands::OnUpdateAutoHeight(wxUpdateUIEvent& event)
{
    // Both auto-height commands are enabled only while a list is open.
    event.Enable(HasList());
}
