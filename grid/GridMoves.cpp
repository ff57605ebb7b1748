/*
 * Moves the grid's cursor and scroll position, and keeps the current cell, the multiple selection
 * and the owner in step with them. Every cell move ends in MoveTo. MoveTo clamps the target to the
 * sheet, steps around joined cells and asks the data source and the owner whether the move and any
 * scroll it needs are allowed; it then scrolls the cursor into view. Relative, page and key moves
 * first turn into a target index. Each accepted move or scroll ends in CommitCellChange. It takes
 * the current cell from the cursor or the selection anchor, sends notifications by comparing with
 * the sheet's previous* fields, queues repaints, and only then records the new state as previous.
 * Results are 0 for done or nothing to do, 1 when there is no target or the request is not
 * handled, and 2 when a move or scroll was refused.
 */
#include "grid/GridMoves.h"

#include "grid/CellGridCore.h"
#include "platform/VirtualKeys.h"

#include <algorithm>

int CGridMoves::MoveToCell(int column, int row)
{
    return MoveTo(column, row, MoveAxes::Both);
}

int CGridMoves::MoveToCol(int column)
{
    // A column move keeps the cursor's row, not the current cell's row; the two can differ when a
    // selection anchor holds the current cell elsewhere.
    return MoveTo(column, m_grid.Sheet().cursorRow, MoveAxes::ColumnOnly);
}

int CGridMoves::MoveToRow(int row)
{
    return MoveTo(m_grid.Sheet().cursorColumn, row, MoveAxes::RowOnly);
}

int CGridMoves::MoveTo(int column, int row, MoveAxes axes)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    // With a keyboard-driven multiple selection and neither Shift nor Ctrl held, the current cell
    // is first reset to the selection anchor, which is the origin the two-axis permission check
    // below uses.
    if (sheet.multipleSelection && sheet.selectionTrigger == SelectionTrigger::Keyboard &&
        !IsSelectionKeyHeld(VK_SHIFT) && !IsSelectionKeyHeld(VK_CONTROL)) {
        int anchorColumn, anchorRow;
        if (sheet.selection.GetAnchor(anchorColumn, anchorRow) == 0) {
            sheet.currentColumn = anchorColumn;
            sheet.currentRow = anchorRow;
        }
    }
    // A target equal to the cursor changes nothing and returns 0 before any clamping or permission
    // check.
    if (column == sheet.cursorColumn && row == sheet.cursorRow) {
        // A click on the cursor cell still selects it (or adds it, or starts over from it).
        if (sheet.multipleSelection && (sheet.selectionTrigger == SelectionTrigger::LeftButton ||
                                        sheet.selectionTrigger == SelectionTrigger::RightButton)) {
            CommitCellChange(true);
        }
        return 0;
    }
    // Each axis is clamped only when the move changes it; a clamp returning 1 means there is no
    // cell to go to, e.g. an empty sheet, or a target past the end with the cursor already on the
    // last row or column.
    if (axes != MoveAxes::ColumnOnly && ClampRowRequest(row) != 0) {
        return 1;
    }
    if (axes != MoveAxes::RowOnly && ClampColumnRequest(column) != 0) {
        return 1;
    }
    AdjustTargetForJoins(column, row);

    CCellDataSource* source = m_grid.m_cells.DataSourceFor(column);
    // The permission check runs on the clamped, join-adjusted target. A two-axis move is checked
    // from the current cell and one-axis moves from the cursor; a row-only move skips the target
    // column's data source and asks only the owner. The data source allows only by answering
    // exactly 1, while the owner refuses only with 0.
    switch (axes) {
    case MoveAxes::Both:
        if ((source != nullptr &&
             source->CanMoveCell(sheet.currentColumn, sheet.currentRow, column, row) != 1) ||
            m_grid.OnCanMoveCell(sheet.currentColumn, sheet.currentRow, column, row) == 0) {
            return 2;
        }
        break;
    case MoveAxes::ColumnOnly:
        if ((source != nullptr &&
             source->CanMoveCell(sheet.cursorColumn, sheet.cursorRow, column, row) != 1) ||
            m_grid.OnCanMoveCell(sheet.cursorColumn, sheet.cursorRow, column, row) == 0) {
            return 2;
        }
        break;
    case MoveAxes::RowOnly:
        if (m_grid.OnCanMoveCell(sheet.cursorColumn, sheet.cursorRow, column, row) == 0) {
            return 2;
        }
        break;
    }

    // A target past the last visible index, or scrolled off before the left column or top row but
    // outside the locked part, needs a scroll the owner may veto. The owner gets the old left
    // column and top row plus the target as the proposed ones, with the unchanged axis kept for
    // one-axis moves.
    const bool columnHidden =
        column >= sheet.lastVisibleColumn || (column < sheet.leftColumn && column >= sheet.lockedColumns);
    const bool rowHidden = row >= sheet.lastVisibleRow || (row < sheet.topRow && row >= sheet.lockedRows);
    if ((columnHidden || rowHidden) &&
        m_grid.OnCanScroll(sheet.leftColumn, axes == MoveAxes::RowOnly ? sheet.leftColumn : column,
                           sheet.topRow, axes == MoveAxes::ColumnOnly ? sheet.topRow : row) == 0) {
        return 2;
    }
    // The cursor is set before the visibility adjustments because they read it; the commit then
    // passes cursorMoved true so the selection follows.
    sheet.cursorColumn = column;
    sheet.cursorRow = row;
    EnsureColumnVisible();
    EnsureRowVisible();
    CommitCellChange(true);
    return 0;
}

// Clamps a row target into 0..rowCount-1 and returns 1 when there is no row to move to. A target
// past the end first lets the data source and then the owner add rows; the owner receives whatever
// parameter the data source wrote. Example: with 10 rows and a target of 12, both are told
// rowCount 10 and 3 missing rows.
int CGridMoves::ClampRowRequest(int& row)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    if (row >= sheet.rowCount) {
        // The data source and the owner may add the missing rows.
        const int rowCount = sheet.rowCount;
        const int missing = row - rowCount + 1;
        std::intptr_t parameter = 0;
        if (sheet.dataSource != nullptr) {
            sheet.dataSource->OnPastLastRow(rowCount, missing, &parameter);
        }
        m_grid.OnPastLastRow(rowCount, missing, parameter);
        // The row count is read again because the callbacks may have changed it: if no rows
        // arrived and the cursor is already on the last row the request fails, otherwise the
        // target becomes the last row.
        if (sheet.rowCount == sheet.cursorRow + 1) {
            return 1;
        }
        row = sheet.rowCount - 1;
    }
    // A sheet without rows has no cell to move to.
    if (sheet.rowCount == 0) {
        return 1;
    }
    if (row < 0) {
        row = 0;
    }
    return 0;
}

// Same clamping as for rows, but nothing is asked for past the last column: with the cursor
// already in the last column the request fails, otherwise the target becomes the last column.
int CGridMoves::ClampColumnRequest(int& column)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    // A sheet without columns has no cell to move to.
    if (sheet.colCount == 0) {
        return 1;
    }
    if (column >= sheet.colCount) {
        if (sheet.cursorColumn == sheet.colCount - 1) {
            return 1;
        }
        column = sheet.colCount - 1;
    }
    if (column < 0) {
        column = 0;
    }
    return 0;
}

// Does nothing unless joins are enabled and the target lies in a join, which GetJoinRange signals
// with 0. When the cursor is already inside that same join, the target is pushed past the join's
// edge in the direction of travel, if a row or column lies there. Example: a join over columns 2
// to 4, the cursor at column 2 and a target of 3 give column 5 when the sheet has more than 5
// columns. A target that ends inside any join becomes that join's top-left cell.
void CGridMoves::AdjustTargetForJoins(int& column, int& row)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    int left, top, right, bottom;
    if (!sheet.joinsEnabled || m_grid.GetJoinRange(column, row, left, top, right, bottom) != 0) {
        return;
    }
    const int fromColumn = sheet.cursorColumn;
    const int fromRow = sheet.cursorRow;
    const bool cursorInside =
        fromColumn >= left && fromColumn <= right && fromRow >= top && fromRow <= bottom;
    if (cursorInside) {
        // Leaving the join: past its far edge going forward, before its first cell going back.
        if (row > fromRow && bottom + 1 < sheet.rowCount) {
            row = bottom + 1;
        } else if (row < fromRow && top - 1 >= 0) {
            row = top - 1;
        }
        if (column > fromColumn && right + 1 < sheet.colCount) {
            column = right + 1;
        } else if (column < fromColumn && left - 1 >= 0) {
            column = left - 1;
        }
    }
    // A cell inside a join is always reached through the join's first cell.
    int l, t, r, b;
    if (m_grid.GetJoinRange(column, row, l, t, r, b) == 0) {
        column = l;
        row = t;
    }
}

// Scrolls vertically just far enough that the cursor row fits below the locked rows; a cursor in
// the locked rows is always on screen. A cursor above the top row becomes the top row. Otherwise
// the space left by the locked rows sets the lowest allowed top. With uniform heights, 100 pixels
// of 20-pixel rows fit 5 rows, so cursor row 12 needs a top of at least 8. With varying heights,
// rows are summed from the cursor upward until they overflow.
void CGridMoves::EnsureRowVisible()
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    const int cursor = sheet.cursorRow;
    if (cursor < sheet.lockedRows) {
        return;
    }
    if (cursor < sheet.topRow) {
        sheet.topRow = cursor;
        return;
    }
    const int free = sheet.areaHeight - sheet.lockedHeight;
    int top = sheet.topRow;
    if (sheet.uniformRowHeight) {
        // The max guards the division against a zero default height; with no free space no row
        // fits, so top is pushed past the cursor and the final min brings it back to the cursor.
        const int rowHeight = std::max(sheet.defaultRowHeight, 1);
        top = std::max(top, cursor - (free > 0 ? free / rowHeight : 0) + 1);
    } else {
        int remaining = free;
        for (int row = cursor; row >= sheet.topRow; --row) {
            remaining -= sheet.RowHeight(row);
            if (remaining < 0) {
                top = row + 1;
                break;
            }
        }
    }
    // A row taller than the area still shows its top.
    sheet.topRow = std::max(std::min(top, cursor), sheet.lockedRows);
}

// Horizontal counterpart of EnsureRowVisible; it always sums each column's own width, from the
// cursor column leftward, until the free width is exceeded.
void CGridMoves::EnsureColumnVisible()
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    const int cursor = sheet.cursorColumn;
    if (cursor < sheet.lockedColumns) {
        return;
    }
    if (cursor < sheet.leftColumn) {
        sheet.leftColumn = cursor;
        return;
    }
    int remaining = sheet.areaWidth - sheet.lockedWidth;
    int left = sheet.leftColumn;
    for (int column = cursor; column >= sheet.leftColumn; --column) {
        remaining -= sheet.columns[column].width;
        if (remaining < 0) {
            left = column + 1;
            break;
        }
    }
    sheet.leftColumn = std::max(std::min(left, cursor), sheet.lockedColumns);
}

// Clamps the request into lockedColumns..maxLeftColumn, with lockedColumns winning when the two
// cross, and returns 0 when that is already the left column. A scroll leaves the cursor alone, so
// the commit runs with cursorMoved false and only notifications and repaints follow.
int CGridMoves::ScrollToLeftCol(int column)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    column = std::max(std::min(column, sheet.maxLeftColumn), sheet.lockedColumns);
    if (column == sheet.leftColumn) {
        return 0;
    }
    if (m_grid.OnCanScroll(sheet.leftColumn, sheet.topRow, column, sheet.topRow) == 0) {
        return 2;
    }
    sheet.leftColumn = column;
    CommitCellChange(false);
    return 0;
}

// Vertical counterpart of ScrollToLeftCol, clamped into lockedRows..maxTopRow.
int CGridMoves::ScrollToTopRow(int row)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    row = std::max(std::min(row, sheet.maxTopRow), sheet.lockedRows);
    if (row == sheet.topRow) {
        return 0;
    }
    if (m_grid.OnCanScroll(sheet.leftColumn, sheet.topRow, sheet.leftColumn, row) == 0) {
        return 2;
    }
    sheet.topRow = row;
    CommitCellChange(false);
    return 0;
}

// Finds the index a page move reaches. From the start it keeps stepping while the next row or
// column still fits in the space beside the locked part, so the start's own size is not counted
// and zero-size entries cost nothing. Example: with 100 free pixels and 30-pixel rows, paging
// forward from row 5 takes rows 6, 7 and 8 (10 pixels left) and stops before 9, giving 8. The
// result stays in 0..count-1 and is the start itself when not even one step fits.
int CGridMoves::PageTarget(bool rows, int from, bool forward) const
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    const int count = rows ? sheet.rowCount : sheet.colCount;
    auto size = [&](int index) {
        if (index < 0) {
            return rows ? sheet.defaultRowHeight : sheet.defaultColumnWidth;
        }
        return rows ? sheet.RowHeight(index) : sheet.ColumnWidth(index);
    };
    int remaining = rows ? sheet.areaHeight - sheet.lockedHeight : sheet.areaWidth - sheet.lockedWidth;
    int target = from;
    while (true) {
        const int next = target + (forward ? 1 : -1);
        if (next < 0 || next >= count || remaining < size(next)) {
            break;
        }
        remaining -= size(next);
        target = next;
    }
    return target;
}

// Back and Forward can give an index one outside first..last; the clamping in MoveTo or in the
// ScrollTo methods brings it back.
bool CGridMoves::RelativeTarget(bool rows, int from, int kind, int first, int last, int& target) const
{
    switch (kind) {
    case MoveKind::Back:
        target = from - 1;
        return true;
    case MoveKind::Forward:
        target = from + 1;
        return true;
    case MoveKind::PageBack:
        target = PageTarget(rows, from, false);
        return true;
    case MoveKind::PageForward:
        target = PageTarget(rows, from, true);
        return true;
    case MoveKind::First:
        target = first;
        return true;
    case MoveKind::Last:
        target = last;
        return true;
    default:
        return false;
    }
}

// An unknown kind returns 1 without moving.
int CGridMoves::MoveRows(int kind)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    int target;
    return RelativeTarget(true, sheet.cursorRow, kind, 0, sheet.rowCount - 1, target) ? MoveToRow(target) : 1;
}

int CGridMoves::MoveColumns(int kind)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    int target;
    return RelativeTarget(false, sheet.cursorColumn, kind, 0, sheet.colCount - 1, target) ? MoveToCol(target)
                                                                                          : 1;
}

// Page, first and last scrolls are bounded by lockedRows and maxTopRow, the same range
// ScrollToTopRow clamps to.
int CGridMoves::ScrollRows(int kind)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    if (kind == MoveKind::Back || kind == MoveKind::Forward) {
        // Hidden rows (height 0) are stepped over; with none left to show the top row stays.
        const int step = kind == MoveKind::Back ? -1 : 1;
        for (int row = sheet.topRow + step; row >= sheet.lockedRows && row <= sheet.maxTopRow; row += step) {
            if (sheet.RowHeight(row) > 0) {
                return ScrollToTopRow(row);
            }
        }
        return 0;
    }
    int target;
    return RelativeTarget(true, sheet.topRow, kind, sheet.lockedRows, sheet.maxTopRow, target)
               ? ScrollToTopRow(target)
               : 1;
}

// Unlike ScrollRows, single steps here do not skip zero-width columns.
int CGridMoves::ScrollColumns(int kind)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    int target;
    return RelativeTarget(false, sheet.leftColumn, kind, sheet.lockedColumns, sheet.maxLeftColumn, target)
               ? ScrollToLeftCol(target)
               : 1;
}

// Maps a navigation key to a move and returns 1 for any other key. Arrows test the cell beside the
// current cell: if it lies in a join the move goes to the join's top-left cell, otherwise the
// cursor moves by the step along one axis. Right and Down from inside a join add its extent minus
// one so they land past it; e.g. a join over columns 2 to 4 with step 1 moves 3 columns.
int CGridMoves::MoveByKey(unsigned int key, int step, bool control)
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    int left, top, right, bottom;
    auto arrow = [&](int columnStep, int rowStep) {
        const int column = sheet.currentColumn + columnStep;
        const int row = sheet.currentRow + rowStep;
        if (sheet.joinsEnabled && m_grid.GetJoinRange(column, row, left, top, right, bottom) == 0) {
            return MoveToCell(left, top);
        }
        return rowStep != 0 ? MoveToRow(sheet.cursorRow + rowStep)
                            : MoveToCol(sheet.cursorColumn + columnStep);
    };
    // Computed before any arrow call, which writes its own results into the same left, top, right
    // and bottom.
    const bool joined = sheet.joinsEnabled && m_grid.GetJoinRange(sheet.currentColumn, sheet.currentRow, left,
                                                                  top, right, bottom) == 0;
    switch (key) {
    case VK_PRIOR:
        return MoveRows(MoveKind::PageBack);
    case VK_NEXT:
        return MoveRows(MoveKind::PageForward);
    case VK_HOME:
        return control ? MoveRowsByControlKey(MoveKind::First) : MoveColumns(MoveKind::First);
    case VK_END:
        return control ? MoveRowsByControlKey(MoveKind::Last) : MoveColumns(MoveKind::Last);
    case VK_LEFT:
        return arrow(-step, 0);
    case VK_UP:
        return arrow(0, -step);
    case VK_RIGHT:
        return arrow(step + (joined ? right - left : 0), 0);
    case VK_DOWN:
        return arrow(0, step + (joined ? bottom - top : 0));
    default:
        return 1;
    }
}

int CGridMoves::MoveRowsByControlKey(int kind)
{
    // The flag is set only for this one move, so only its selection update sees Ctrl as not held.
    m_controlIsKey = true;
    const int result = MoveRows(kind);
    m_controlIsKey = false;
    return result;
}

bool CGridMoves::IsSelectionKeyHeld(unsigned int key) const
{
    return (key != VK_CONTROL || !m_controlIsKey) && m_grid.m_host->IsKeyHeld(key);
}

// Unlike CommitCellChange, this records each new value as previous right after reporting it.
void CGridMoves::NotifyScrollChange()
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    if (sheet.leftColumn != sheet.previousLeftColumn) {
        m_grid.OnLeftColumnChanged(sheet.previousLeftColumn, sheet.leftColumn);
        sheet.previousLeftColumn = sheet.leftColumn;
    }
    if (sheet.topRow != sheet.previousTopRow) {
        m_grid.OnTopRowChanged(sheet.previousTopRow, sheet.topRow);
        sheet.previousTopRow = sheet.topRow;
    }
}

// Negative indices queue nothing. With whole-row selection the whole row is queued, since its
// highlight spans every column.
void CGridMoves::QueueCurrentCell(int column, int row)
{
    if (column < 0 || row < 0) {
        return;
    }
    if (m_grid.Sheet().selection.IsWholeRows()) {
        if (m_grid.Sheet().colCount > 0) {
            m_grid.m_rangeList.AddRange(0, row, m_grid.Sheet().colCount - 1, row);
        }
    } else {
        m_grid.m_rangeList.AddCell(column, row);
    }
}

void CGridMoves::CommitCellChange(bool cursorMoved)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    CMultiSelection& selection = sheet.selection;
    // While editing, or without multiple selection, the current cell simply follows the cursor.
    if (!sheet.multipleSelection || m_grid.IsEditing()) {
        sheet.currentColumn = sheet.cursorColumn;
        sheet.currentRow = sheet.cursorRow;
    } else {
        // A scroll leaves the cursor where it is, and the selection with it.
        if (cursorMoved) {
            // The selection update is chosen by what started the move, as stored by
            // SetSelectionTrigger; the left-button case passes on the key flags recorded with it.
            switch (sheet.selectionTrigger) {
            case SelectionTrigger::Keyboard:
                selection.UpdateByKeys(sheet.cursorColumn, sheet.cursorRow, IsSelectionKeyHeld(VK_SHIFT),
                                       IsSelectionKeyHeld(VK_CONTROL));
                break;
            case SelectionTrigger::LeftButton:
                selection.UpdateByButton(sheet.cursorColumn, sheet.cursorRow, sheet.triggerKeyFlags);
                break;
            case SelectionTrigger::RightButton:
                selection.UpdateByRightButton(sheet.cursorColumn, sheet.cursorRow);
                break;
            default:
                selection.UpdateByMouseMove(sheet.cursorColumn, sheet.cursorRow);
                break;
            }
        }
        int anchorColumn, anchorRow;
        if (selection.GetAnchor(anchorColumn, anchorRow) == 0) {
            sheet.currentColumn = anchorColumn;
            sheet.currentRow = anchorRow;
        } else {
            sheet.currentColumn = sheet.cursorColumn;
            sheet.currentRow = sheet.cursorRow;
        }
    }

    // Changes are measured against the previous* fields, which are rewritten only at the end of
    // this method. The data source hears of each change before the owner, and the column change
    // before the row change.
    const int oldColumn = sheet.previousColumn;
    const int oldRow = sheet.previousRow;
    const bool columnChanged = sheet.currentColumn != oldColumn;
    const bool rowChanged = sheet.currentRow != oldRow;
    CCellDataSource* source = sheet.dataSource;
    if (columnChanged) {
        if (source != nullptr) {
            source->OnColumnChanged(oldColumn, sheet.currentColumn);
        }
        m_grid.OnColumnChanged(oldColumn, sheet.currentColumn);
    }
    if (rowChanged) {
        if (source != nullptr) {
            source->OnRowChanged(oldRow, sheet.currentRow);
        }
        m_grid.OnRowChanged(oldRow, sheet.currentRow);
    }
    if (columnChanged || rowChanged) {
        m_grid.OnCellChanged(oldColumn, sheet.currentColumn, oldRow, sheet.currentRow);
    }
    const bool scrolled =
        sheet.leftColumn != sheet.previousLeftColumn || sheet.topRow != sheet.previousTopRow;
    if (sheet.leftColumn != sheet.previousLeftColumn) {
        m_grid.OnLeftColumnChanged(sheet.previousLeftColumn, sheet.leftColumn);
    }
    if (sheet.topRow != sheet.previousTopRow) {
        m_grid.OnTopRowChanged(sheet.previousTopRow, sheet.topRow);
    }
    KeepFloatingWindowClear();

    CCellRecord record;
    // Cell types hear of leaving and entering only when the current cell changed. The old cell is
    // skipped when it is negative or lies beyond the current counts. One record is reused, and
    // each read overwrites it.
    if (columnChanged || rowChanged) {
        if (oldColumn >= 0 && oldRow >= 0 && oldRow < sheet.rowCount && oldColumn < sheet.colCount) {
            m_grid.ReadCellForDisplay(oldColumn, oldRow, record);
            m_grid.GetCellType(record.GetTypeIndex())->OnCellLeft(oldColumn, oldRow, record);
        }
        if (sheet.currentColumn >= 0 && sheet.currentRow >= 0) {
            m_grid.ReadCellForDisplay(sheet.currentColumn, sheet.currentRow, record);
            m_grid.GetCellType(record.GetTypeIndex())
                ->OnCellEntered(sheet.currentColumn, sheet.currentRow, record);
        }
    }
    // A scroll is reported to the current cell's type separately, even when the current cell did
    // not change.
    if (scrolled && sheet.currentColumn >= 0 && sheet.currentRow >= 0) {
        m_grid.ReadCellForDisplay(sheet.currentColumn, sheet.currentRow, record);
        m_grid.GetCellType(record.GetTypeIndex())->OnScrolled(sheet.currentColumn, sheet.currentRow, record);
    }

    m_grid.m_layout.UpdateLastVisible();
    // Both the old and the new current cell are queued so both are drawn again.
    QueueCurrentCell(oldColumn, oldRow);
    QueueCurrentCell(sheet.currentColumn, sheet.currentRow);
    m_grid.m_host->UpdateCellArea(m_grid.m_rangeList);
    m_grid.m_host->RepaintTopHeading();
    m_grid.m_host->RepaintSideHeading();
    m_grid.m_host->UpdateScrollBars();
    // Recorded last, so every comparison above, and anything read during the host calls, still
    // sees the old cell and scroll position.
    sheet.previousColumn = sheet.currentColumn;
    sheet.previousRow = sheet.currentRow;
    sheet.previousLeftColumn = sheet.leftColumn;
    sheet.previousTopRow = sheet.topRow;
}

// Moves the host's floating window off the current cell when the window covers it. With
// floatingPlacement the window is first placed 30 pixels right of the cell, level with its top; a
// cell ending at screen x 200 puts the window's left at 230. If the window still overlaps the
// cell, positions 5 pixels right of, below, left of and above the cell are tried in that order,
// each keeping the other coordinate. The first position wholly on screen is taken; if none fits,
// the window stays where it is. The owner is told, and all parts are repainted, only when the
// rectangle changed.
void CGridMoves::KeepFloatingWindowClear()
{
    const CGridSheetInfo& sheet = m_grid.Sheet();
    CRect window;
    CRect cell;
    if (!m_grid.m_host->GetFloatingWindowRect(window) || sheet.currentColumn < 0 || sheet.currentRow < 0 ||
        m_grid.GetCellRect(sheet.currentColumn, sheet.currentRow, cell) != 0) {
        return;
    }
    cell = m_grid.m_host->CellAreaToScreen(cell);
    const CRect screen = m_grid.m_host->GetScreenRect();
    const CRect old = window;
    if (sheet.floatingPlacement) {
        window.OffsetRect(cell.right + 30 - window.left, cell.top - window.top);
    }
    CRect overlap;
    if (overlap.IntersectRect(window, cell)) {
        const int width = window.Width();
        const int height = window.Height();
        const CRect candidates[] = {
            CRect(CPoint(cell.right + 5, window.top), CSize(width, height)),
            CRect(CPoint(window.left, cell.bottom + 5), CSize(width, height)),
            CRect(CPoint(cell.left - 5 - width, window.top), CSize(width, height)),
            CRect(CPoint(window.left, cell.top - 5 - height), CSize(width, height)),
        };
        for (const CRect& candidate : candidates) {
            if (candidate.left >= screen.left && candidate.top >= screen.top &&
                candidate.right <= screen.right && candidate.bottom <= screen.bottom) {
                window = candidate;
                break;
            }
        }
    }
    if (window == old) {
        return;
    }
    m_grid.OnFloatingWindowMoved(old, window);
    m_grid.m_host->MoveFloatingWindow(window);
    m_grid.RepaintAllParts();
}

// The stored trigger and flags decide how MoveTo and CommitCellChange treat the selection on the
// following moves.
void CGridMoves::SetSelectionTrigger(int trigger, unsigned int keyFlags)
{
    m_grid.Sheet().selectionTrigger = trigger;
    m_grid.Sheet().triggerKeyFlags = keyFlags;
}

// RepaintBounds runs while the old mode is still in force. Any nonzero flag turns multiple
// selection on, as whole rows when wholeRowSelection is set.
int CGridMoves::SetSelectionMode(int flag)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    sheet.selection.RepaintBounds();
    sheet.multipleSelection = flag ? 1 : 0;
    sheet.selection.SetMode(flag ? (sheet.wholeRowSelection ? SelectionMode::WholeRows : SelectionMode::Cells)
                                 : SelectionMode::Off);
    m_grid.m_host->UpdateCellArea(m_grid.m_rangeList);
    return 0;
}

// After clearing, the cursor returns to the current cell so the two agree again.
int CGridMoves::DeselectAll()
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    sheet.selection.RepaintBounds();
    sheet.selection.Clear();
    sheet.cursorColumn = sheet.currentColumn;
    sheet.cursorRow = sheet.currentRow;
    m_grid.m_host->UpdateCellArea(m_grid.m_rangeList);
    return 0;
}

// Returns 1 when multiple selection is off. The block starts at left/top and stretches to
// right/bottom, where the cursor is put. No commit runs, so the current cell and the notifications
// are left untouched.
int CGridMoves::SelectBlock(int left, int top, int right, int bottom)
{
    CGridSheetInfo& sheet = m_grid.Sheet();
    if (!sheet.multipleSelection) {
        return 1;
    }
    sheet.selection.StartBlock(left, top);
    sheet.selection.ExtendBlock(right, bottom);
    sheet.cursorColumn = right;
    sheet.cursorRow = bottom;
    m_grid.m_rangeList.AddRange(left, top, right, bottom);
    m_grid.m_host->UpdateCellArea(m_grid.m_rangeList);
    return 0;
}

// These return the selection's own result codes unchanged.
int CGridMoves::FirstSelectedCell(int& column, int& row)
{
    return m_grid.Sheet().selection.FirstSelectedCell(column, row);
}

int CGridMoves::NextSelectedCell(int& column, int& row)
{
    return m_grid.Sheet().selection.NextSelectedCell(column, row);
}

int CGridMoves::FirstSelectedBlock(int& left, int& top, int& right, int& bottom)
{
    return m_grid.Sheet().selection.FirstSelectedBlock(left, top, right, bottom);
}

int CGridMoves::NextSelectedBlock(int& left, int& top, int& right, int& bottom)
{
    return m_grid.Sheet().selection.NextSelectedBlock(left, top, right, bottom);
}
