/*
 * Drives a grid through real pointer input by turning a cell's column and row into a part window
 * and a point in it. PartAt first turns the mouse wheel over the cell area until the row's middle
 * lies within it, then takes the middle of the cell's rectangle and chooses the corner button, top
 * heading, side heading or cell area from the signs of column and row. Click, DoubleClick, Drag
 * and Hover each hand that window and point to UserInput. ThenClickForKeyboard adds two steps to
 * an input chain, and both share one stopwatch so the click can be repeated.
 */
#include "grid/ui/testing/GridInput.h"

#include "grid/ui/CellGrid.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/GridCornerButton.h"
#include "grid/ui/GridSideHeading.h"
#include "grid/ui/GridTopHeading.h"
#include "platform/ui/testing/InputSteps.h"
#include "platform/ui/testing/UserInput.h"

#include <wx/stopwatch.h>
#include <wx/toplevel.h>

#include <memory>

void GridInput::Click(CCellGrid& grid, int column, int row, wxMouseButton button)
{
    wxPoint point;
    wxWindow& part = PartAt(grid, column, row, point);
    UserInput::Click(part, point, button);
}

void GridInput::RightClick(CCellGrid& grid, int column, int row)
{
    Click(grid, column, row, wxMOUSE_BTN_RIGHT);
}

void GridInput::DoubleClick(CCellGrid& grid, int column, int row)
{
    wxPoint point;
    wxWindow& part = PartAt(grid, column, row, point);
    UserInput::DoubleClick(part, point);
}

void GridInput::Drag(CCellGrid& grid, int column, int row, int toColumn, int toRow)
{
    wxPoint start;
    wxWindow& from = PartAt(grid, column, row, start);
    wxPoint end;
    wxWindow& to = PartAt(grid, toColumn, toRow, end);
    UserInput::Drag(from, start, to, end);
}

void GridInput::Hover(CCellGrid& grid, int column, int row)
{
    wxPoint point;
    wxWindow& part = PartAt(grid, column, row, point);
    UserInput::Hover(part, point);
}

void GridInput::BringIntoView(CCellGrid& grid, int row)
{
    // Heading rows are negative and out-of-range rows have no place to scroll to, so both are left
    // where they are.
    if (row < 0 || row >= grid.GetRowCount()) {
        return;
    }
    wxWindow& cells = *grid.CellArea();
    const wxSize size = cells.GetClientSize();
    // The row count bounds the number of turns. The loop also ends early once a turn no longer
    // moves the first visible row.
    for (int turns = 0; turns < grid.GetRowCount(); ++turns) {
        CRect rect;
        grid.GetCellRect(0, row, rect);
        // Column 0 is used because only the row's vertical place matters. The middle is in the
        // cell area's coordinates, so the range from 0 to the client height means in view.
        const int middle = (rect.top + rect.bottom) / 2;
        if (middle >= 0 && middle < size.y) {
            return;
        }
        const int top = grid.FirstVisibleRow();
        // The wheel turns one step at a time, at the area's centre, with the sign chosen by
        // whether the row's middle lies above the area or below it.
        UserInput::Wheel(cells, wxPoint(size.x / 2, size.y / 2), middle < 0 ? -1 : 1);
        // An unchanged first row means the grid can scroll no further this way, so more turns
        // would change nothing.
        if (grid.FirstVisibleRow() == top) {
            return;
        }
    }
}

wxWindow& GridInput::PartAt(CCellGrid& grid, int column, int row, wxPoint& point)
{
    // This has to come before GetCellRect, because the cell's rectangle depends on how far the
    // grid has scrolled.
    BringIntoView(grid, row);
    CRect rect;
    grid.GetCellRect(column, row, rect);
    point = wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The corner is tested first because a negative column and a negative row would otherwise
    // match the heading tests below.
    if (column < 0 && row < 0) {
        return *grid.CornerButton();
    }
    if (row < 0) {
        return *grid.TopHeading();
    }
    if (column < 0) {
        return *grid.SideHeading();
    }
    return *grid.CellArea();
}

void GridInput::ThenClickForKeyboard(int chain, CCellGrid& grid, int column, int row)
{
    constexpr long kClickAgainMs = 1000;
    // The stopwatch is shared, so both step lambdas, which run after this call returns, see the
    // time of the latest click. The grid is captured by reference and must outlive the chain.
    auto sinceClick = std::make_shared<wxStopWatch>();
    const auto click = [&grid, column, row, sinceClick] {
        Click(grid, column, row);
        sinceClick->Start();
    };
    InputSteps::Then(
        chain, "the window has put the keyboard somewhere",
        [&grid] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus != nullptr && wxGetTopLevelParent(focus) == wxGetTopLevelParent(&grid);
        },
        click);
    InputSteps::Then(
        chain, "the clicked grid has the keyboard",
        [&grid, sinceClick, click] {
            if (grid.CellArea()->HasFocus()) {
                return true;
            }
            // After 1000 ms without the focus the click is repeated, and this restarts the
            // stopwatch. The condition is then polled again.
            if (sinceClick->Time() > kClickAgainMs) {
                click();
            }
            return false;
        },
        [] {});
}
