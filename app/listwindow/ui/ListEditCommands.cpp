/*
 * Handles the list window's edit commands: undo and redo, editing at the cursor, the clipboard,
 * auto input, line commands and the insert and delete cell dialogs. The constructor binds every
 * handler on the CGridView, so the view's menu events, including those sent by RunCommand, reach
 * this group. Most command handlers run inside CGridView::Guarded, which reports a thrown
 * std::exception; the update handlers enable each command from the grid's current cell and
 * selection. Line edits go through CListRowEdits on the list first, and the grid is changed only
 * after the list accepts the edit.
 */
#include "app/listwindow/ui/ListEditCommands.h"

#include "app/editing/ListRowEdits.h"
#include "app/editing/ui/DeleteCellDlg.h"
#include "app/editing/ui/InsertCellDlg.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "list/ZantobyDoc.h"
#include "res/menus/CommandIds.h"

#include <algorithm>
#include <vector>

CListEditCommands::CListEditCommands(CGridView& view) : CListCommandGroup(view)
{
    view.Bind(wxEVT_MENU, &CListEditCommands::OnUndo, this, ID_EDIT_UNDO);
    view.Bind(wxEVT_MENU, &CListEditCommands::OnRedo, this, ID_EDIT_REDO);
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateUndo, this, ID_EDIT_UNDO);
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateRedo, this, ID_EDIT_REDO);
    view.Bind(wxEVT_MENU, &CListEditCommands::OnEditAtCursor, this, ID_EDIT_AT_CURSOR);
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateEditAtCursor, this, ID_EDIT_AT_CURSOR);
    // One handler serves five ids; it tells them apart by the event's id.
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_PASTE_REFERENCE, ID_COPY_PHOTO_NAME}) {
        view.Bind(wxEVT_MENU, &CListEditCommands::OnClipboard, this, id);
    }
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdatePhotoCell, this, ID_PASTE_REFERENCE);
    // Paste as reference and copying a photo's name are enabled only on a photo cell.
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdatePhotoCell, this, ID_COPY_PHOTO_NAME);
    view.Bind(wxEVT_MENU, &CListEditCommands::OnAutoInput, this, ID_AUTO_INPUT);
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateAutoInput, this, ID_AUTO_INPUT);
    for (int id : {ID_INSERT_LINE, ID_DUPLICATE_ROW, ID_DELETE_ROWS, ID_DELETE_ALL_ROWS}) {
        view.Bind(wxEVT_MENU, &CListEditCommands::OnRowCommand, this, id);
        view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateRowCommand, this, id);
    }
    view.Bind(wxEVT_MENU, &CListEditCommands::OnCellDialog, this, ID_INSERT_CELLS, ID_DELETE_CELLS);
    view.Bind(wxEVT_UPDATE_UI, &CListEditCommands::OnUpdateCellDialog, this, ID_INSERT_CELLS,
              ID_DELETE_CELLS);
}

void CListEditCommands::OnUndo(wxCommandEvent&)
{
    CGridView::Guarded([this] {
        if (List() != nullptr) {
            List()->OnUndo();
        }
    });
}

void CListEditCommands::OnRedo(wxCommandEvent&)
{
    CGridView::Guarded([this] {
        if (List() != nullptr) {
            List()->OnRedo();
        }
    });
}

void CListEditCommands::OnUpdateUndo(wxUpdateUIEvent& event)
{
    event.Enable(List() != nullptr && List()->Undo().CanUndo());
}

void CListEditCommands::OnUpdateRedo(wxUpdateUIEvent& event)
{
    event.Enable(List() != nullptr && List()->Undo().CanRedo());
}

void CListEditCommands::OnEditAtCursor(wxCommandEvent&)
{
    if (HasList()) {
        Grid()->BeginEditAt(Grid()->CurrentColumn(), Grid()->CurrentRow(), 0);
    }
}

void CListEditCommands::OnUpdateEditAtCursor(wxUpdateUIEvent& event)
{
    // Only the list's own columns can be edited here, not the photo columns after them.
    event.Enable(HasList() && Grid()->CurrentColumn() >= 0 &&
                 Grid()->CurrentColumn() < List()->Columns().Count() && Grid()->CurrentRow() >= 0 &&
                 Grid()->CurrentRow() < Grid()->GetRowCount());
}

void CListEditCommands::OnClipboard(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        if (!HasList()) {
            return;
        }
        switch (event.GetId()) {
        case ID_EDIT_CUT:
            Grid()->Clipboard().Cut();
            break;
        case ID_EDIT_COPY:
            Grid()->Clipboard().Copy();
            break;
        case ID_EDIT_PASTE:
            Grid()->Clipboard().Paste(false);
            break;
        case ID_PASTE_REFERENCE:
            Grid()->Clipboard().Paste(true);
            break;
        default:
            // Only the five ids bound above reach here, so the default is ID_COPY_PHOTO_NAME.
            Grid()->Clipboard().CopyPhotoFileName();
            break;
        }
    });
}

void CListEditCommands::OnUpdatePhotoCell(wxUpdateUIEvent& event)
{
    event.Enable(m_view.IsOnPhotoCell());
}

void CListEditCommands::OnAutoInput(wxCommandEvent&)
{
    CGridView::Guarded([this] {
        if (Grid() != nullptr) {
            Grid()->AutoInput(-1);
        }
    });
}

void CListEditCommands::OnUpdateAutoInput(wxUpdateUIEvent& event)
{
    // Auto input needs exactly one selected block, and the block must end in a list column, not a
    // photo column.
    if (!HasList() || !Grid()->IsSingleRange()) {
        event.Enable(false);
        return;
    }
    event.Enable(Grid()->SelectedBlocks()[0].right < List()->Columns().Count());
}

void CListEditCommands::InsertLine()
{
    CListGrid& grid = *Grid();
    CZantobyDoc& list = *List();
    const int line = std::max(grid.CurrentRow(), 0);
    if (!CListRowEdits(list).InsertBlankLine(line)) {
        return;
    }
    // The grid gains a row at the same line and only that line is filled; the lines below it keep
    // their cells.
    grid.InsertRowAt(line);
    m_view.FillGridRow(line, false);
    grid.FreeThumbnailsOutOfView();
    grid.RepaintGrid();
    list.UpdateAllViews(&m_view, kHintRowsEdited);
}

void CListEditCommands::DeleteSelectedRows()
{
    CListGrid& grid = *Grid();
    // The lines are taken from the selection before the list changes.
    const std::vector<int> lines = CListRowEdits::LinesOf(grid.SelectedBlocks());
    if (CListRowEdits(*List()).DeleteLines(lines).empty()) {
        return;
    }
    m_view.RefreshGrid();
    // The lines that were selected are gone; the cursor stays where the first of them was.
    grid.DeselectAll();
    const int line = std::min(lines.front(), grid.GetRowCount() - 1);
    if (line >= 0) {
        grid.MoveToCell(std::max(grid.CurrentColumn(), 0), line);
    }
}

void CListEditCommands::OnRowCommand(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        if (!HasList()) {
            return;
        }
        CListRowEdits rows(*List());
        switch (event.GetId()) {
        case ID_INSERT_LINE:
            InsertLine();
            break;
        case ID_DUPLICATE_ROW: {
            const int line = std::max(Grid()->CurrentRow(), 0);
            if (rows.DuplicateRow(line)) {
                Grid()->InsertRowAt(line);
                if (Grid()->GetRowCount() > List()->Display().Count()) {
                    // The copy took the place of the closing new-row line.
                    Grid()->UpdateRowCount();
                }
                m_view.FillGridRow(line, false);
                // Both the original line and the copy below it are filled.
                m_view.FillGridRow(line + 1, false);
                Grid()->RepaintGrid();
                List()->UpdateAllViews(&m_view, kHintRowsEdited);
            }
            break;
        }
        case ID_DELETE_ROWS:
            DeleteSelectedRows();
            break;
        case ID_DELETE_ALL_ROWS:
            // This case updates no grid line and sends no hint from here.
            rows.DeleteAllDisplayed();
            break;
        default:
            break;
        }
    });
}

void CListEditCommands::OnUpdateRowCommand(wxUpdateUIEvent& event)
{
    if (!HasList()) {
        event.Enable(false);
        return;
    }
    switch (event.GetId()) {
    case ID_INSERT_LINE:
        // A line can be inserted only while the display has fewer than kMaxDisplayRows lines.
        event.Enable(List()->Display().Count() < kMaxDisplayRows);
        break;
    case ID_DUPLICATE_ROW: {
        const int line = std::max(Grid()->CurrentRow(), 0);
        // Duplicating needs a line that shows a row of the list.
        event.Enable(List()->RowInUseAt(line) >= 0);
        break;
    }
    case ID_DELETE_ALL_ROWS:
        event.Enable(Grid()->GetRowCount() > 0);
        break;
    default:
        // Deleting the selected lines is always enabled while a list is open.
        event.Enable(true);
        break;
    }
}

void CListEditCommands::InsertCells(int choice)
{
    // Only these two choices insert; any other choice is ignored.
    if (choice == CInsertCellDlg::kShiftDown) {
        if (CListRowEdits(*List()).InsertCellsShiftDown(Grid()->SelectedBlocks())) {
            m_view.RefreshGrid();
        }
    } else if (choice == CInsertCellDlg::kInsertLine) {
        InsertLine();
    }
}

void CListEditCommands::DeleteCells(int choice)
{
    switch (choice) {
    case CDeleteCellDlg::kContents:
        // Deleting contents only clears the selected cells and leaves the lines where they are.
        Grid()->ClearSelection();
        break;
    case CDeleteCellDlg::kShiftUp:
        if (CListRowEdits(*List()).DeleteCellsShiftUp(Grid()->SelectedBlocks())) {
            m_view.RefreshGrid();
        }
        break;
    case CDeleteCellDlg::kDeleteLines:
        DeleteSelectedRows();
        break;
    default:
        break;
    }
}

void CListEditCommands::OnCellDialog(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        if (!HasList()) {
            return;
        }
        if (event.GetId() == ID_INSERT_CELLS) {
            // The dialog's parent is the view's frame; only OK applies the choice.
            CInsertCellDlg dialog(m_view.GetFrame());
            if (dialog.ShowModal() == wxID_OK) {
                InsertCells(dialog.GetChoice());
            }
        } else {
            CDeleteCellDlg dialog(m_view.GetFrame());
            if (dialog.ShowModal() == wxID_OK) {
                DeleteCells(dialog.GetChoice());
            }
        }
    });
}

void CListEditCommands::OnUpdateCellDialog(wxUpdateUIEvent& event)
{
    // Unlike editing at the cursor, the cell dialogs also take the photo columns.
    event.Enable(HasList() && Grid()->CurrentColumn() >= 0 &&
                 Grid()->CurrentColumn() < List()->Columns().Count() + List()->Columns().PhotoColumns() &&
                 Grid()->CurrentRow() >= 0);
}
