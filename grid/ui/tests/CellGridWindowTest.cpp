// The self-contained grid as a real window under the virtual display.
#include "grid/CellRangeList.h"
#include "grid/GridPainter.h"
#include "grid/GridPartRects.h"
#include "grid/MultiSelection.h"
#include "grid/ui/CellGrid.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/GridHScrollBar.h"
#include "grid/ui/GridSizingMarker.h"
#include "grid/ui/GridTopHeading.h"
#include "grid/ui/GridVScrollBar.h"
#include "grid/ui/SheetTabBar.h"
#include "grid/ui/testing/GridInput.h"
#include "grid/ui/testing/GridScreen.h"
#include "grid/ui/tests/support/GridDemoSheet.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <cmath>

namespace {

// A plain grid that notes the sizes its owner hears of.
class SizedGrid : public CCellGrid
{
  public:
    // Only the last notice is kept. The width arrives by pointer and is copied as it was given.
    void OnColumnSized(int column, int* width) override
    {
        sizedColumn = column;
        sizedWidth = *width;
    }
    int sizedColumn = -1;
    int sizedWidth = -1;
};

// Sends a mouse event of the type to a window as if the pointer were at (x, y).
void Mouse(wxWindow& window, wxEventType type, int x, int y, bool leftHeld)
{
    wxMouseEvent event(type);
    event.SetEventObject(&window);
    event.m_x = x;
    event.m_y = y;
    // Setting m_leftDown makes a motion event count as a drag with the left button held.
    event.m_leftDown = leftHeld;
    window.GetEventHandler()->ProcessEvent(event);
}

class GridWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        WxTestEnvironment::Ensure();
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(0, 0), wxSize(800, 500));
        grid = new SizedGrid();
        ASSERT_TRUE(grid->CreateGridWindow(0, wxRect(wxPoint(0, 0), frame->GetClientSize()), frame, 100));
        CGridDemoSheet::Fill(*grid);
        frame->Show();
        WxTestEnvironment::PumpUntil([this] { return grid->CellArea()->IsShownOnScreen(); });
        WxTestEnvironment::PumpFor(200);
    }
    void TearDown() override
    {
        frame->Destroy();
        WxTestEnvironment::PumpFor(50);
    }

    // The cell area's picture against a fresh painting of the same state.
    ::testing::AssertionResult PictureIsFresh()
    {
        // Paints the current state afresh into a 32-bit bitmap of the shown picture's size and
        // compares the two pixel by pixel. The first pixel that differs is reported.
        const Bitmap& shown = grid->CellArea()->CurrentPicture();
        Bitmap fresh;
        fresh.Create(shown.Width(), shown.Height(), 32);
        Canvas dc(fresh);
        CCellRangeList all;
        grid->Painter().PaintCellArea(dc, all, true);
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                if (shown.GetPixel(x, y) != fresh.GetPixel(x, y)) {
                    return ::testing::AssertionFailure() << "differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    void Key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        // Goes straight to the cell area's handler, so no focus is needed.
        grid->CellArea()->HandleKeyDown(event);
    }

    wxFrame* frame = nullptr;
    SizedGrid* grid = nullptr;
};

} // namespace

TEST_F(GridWindow, PartsAreLaidOutAroundTheCellArea)
{
    const wxRect area = grid->CellArea()->GetRect();
    // The cell area starts at (40, 20), leaving the space to its left and above it for the
    // headings.
    EXPECT_EQ(area.GetPosition(), wxPoint(40, 20));
    EXPECT_TRUE(grid->TabBar()->IsShown());
    EXPECT_EQ(grid->TabBar()->GetRect().width, 160);
    EXPECT_TRUE(grid->VScrollBar()->IsShown());
    // The screenshot is only checked for giving back a non-empty result.
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(*frame, "grid-window").IsEmpty());
}

TEST_F(GridWindow, JoinedCellShowsItsFillAcrossTheJoin)
{
    const Bitmap& picture = grid->CellArea()->CurrentPicture();
    CRect join;
    grid->GetCellRect(4, 6, join);
    // The joined cell spans three columns of 75 pixels, which is 225. The pixel at left + 74 lies
    // on the first column line, yet it shows the join's fill colour.
    EXPECT_EQ(join.Width(), 225);
    EXPECT_EQ(picture.GetPixel(join.left + 74, join.top + 25), 0xFFF4D6u)
        << "inside, across the column lines";
}

TEST_F(GridWindow, KeysMoveTheCurrentCellAndThePictureFollows)
{
    // Starting from (0, 0), two Downs and one Right lead to column 1, row 2.
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    Key(WXK_RIGHT);
    EXPECT_EQ(grid->CurrentColumn(), 1);
    EXPECT_EQ(grid->CurrentRow(), 2);
    EXPECT_TRUE(PictureIsFresh());
    // End reaches the last column, which lies beyond the 800-pixel frame, so the grid scrolls and
    // the first visible column goes past 0.
    Key(WXK_END);
    EXPECT_EQ(grid->CurrentColumn(), CGridDemoSheet::kColumns - 1);
    EXPECT_GT(grid->FirstVisibleColumn(), 0);
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(GridWindow, CtrlHomeAndCtrlEndSelectOnlyTheCellTheyReach)
{
    ASSERT_TRUE(UserInput::Activate(*frame));
    grid->SetSelectionMode(1);
    const CMultiSelection& selection = grid->CurrentSheet()->selection;
    // Real input is used here, so each step waits in PumpUntil for the grid to report the move.
    GridInput::Click(*grid, 2, 5);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([this] { return grid->CurrentRow() == 5; }));
    UserInput::Press(WXK_HOME, wxMOD_CONTROL);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([this] { return grid->CurrentRow() == 0; }));
    EXPECT_EQ(grid->CurrentColumn(), 2);
    EXPECT_TRUE(selection.HitTest(2, 0));
    EXPECT_FALSE(selection.HitTest(2, 5)) << "the cell left stays selected";
    UserInput::Press(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(
        WxTestEnvironment::PumpUntil([this] { return grid->CurrentRow() == CGridDemoSheet::kRows - 1; }));
    EXPECT_FALSE(selection.HitTest(2, 0)) << "the cell left stays selected";
    std::string why;
    EXPECT_TRUE(GridScreen::ShowsWhatItHolds(*grid, "ctrl-end", &why)) << why;
    // With Shift they still stretch the selection from where it began.
    UserInput::Press(WXK_HOME, wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([this] { return grid->FirstVisibleRow() == 0; }));
    EXPECT_TRUE(selection.HitTest(2, 0));
    EXPECT_TRUE(selection.HitTest(2, 30));
    EXPECT_TRUE(selection.HitTest(2, CGridDemoSheet::kRows - 1));
}

TEST_F(GridWindow, ScrollBarPagesAndThePictureMovesWithIt)
{
    // A page down through the bar moves the first row past 10, and the picture has to match a
    // fresh painting after each scroll.
    grid->VScrollBar()->Scroll(wxEVT_SCROLL_PAGEDOWN, 0);
    EXPECT_GT(grid->FirstVisibleRow(), 10);
    EXPECT_TRUE(PictureIsFresh());
    grid->VScrollBar()->Scroll(wxEVT_SCROLL_LINEUP, 0);
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(GridWindow, DraggingAColumnEdgeResizesTheColumn)
{
    wxWindow& heading = *grid->TopHeading();
    // The motion comes first, so the heading knows the pointer is on column 0's right edge (x 74,
    // the width being 75) before the press. Dragging to x 120 makes the width 121, that is, x + 1.
    Mouse(heading, wxEVT_MOTION, 74, 10, false);
    Mouse(heading, wxEVT_LEFT_DOWN, 74, 10, true);
    Mouse(heading, wxEVT_MOTION, 120, 10, true);
    EXPECT_EQ(grid->GetColumnWidth(0), 121);
    EXPECT_TRUE(grid->SizingMarker()->IsShown()) << "outline sizing shows the marker";
    Mouse(heading, wxEVT_LEFT_UP, 120, 10, false);
    EXPECT_FALSE(grid->SizingMarker()->IsShown());
    EXPECT_EQ(grid->sizedColumn, 0);
    EXPECT_EQ(grid->sizedWidth, 121);
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(GridWindow, DraggingAColumnEdgeLeftPastItsStartLeavesWidthZero)
{
    wxWindow& heading = *grid->TopHeading();
    // x 150 is column 1's right edge, at 75 + 75. Dragging it to x 10, left of the column's start
    // at 75, leaves the width at 0 and not below it.
    Mouse(heading, wxEVT_MOTION, 150, 10, false);
    Mouse(heading, wxEVT_LEFT_DOWN, 150, 10, true);
    Mouse(heading, wxEVT_MOTION, 10, 10, true);
    Mouse(heading, wxEVT_LEFT_UP, 10, 10, false);
    EXPECT_EQ(grid->GetColumnWidth(1), 0);
    // The hidden column is pulled open again from its left neighbour's edge.
    Mouse(heading, wxEVT_MOTION, 75, 10, false);
    // Column 1 is hidden, so x 75 is the shared edge, and the drag there opens column 1. It goes
    // to x 115, giving 115 − 75 = 40, and column 0 keeps its 75.
    Mouse(heading, wxEVT_LEFT_DOWN, 75, 10, true);
    Mouse(heading, wxEVT_MOTION, 115, 10, true);
    Mouse(heading, wxEVT_LEFT_UP, 115, 10, false);
    EXPECT_EQ(grid->GetColumnWidth(1), 40);
    EXPECT_EQ(grid->GetColumnWidth(0), 75);
}

TEST_F(GridWindow, ClickingACellMakesItCurrentAndTheWheelScrolls)
{
    wxWindow& area = *grid->CellArea();
    // x 160 falls in column 2, which spans from 150 to 224 with 75-pixel columns.
    Mouse(area, wxEVT_LEFT_DOWN, 160, 50, true);
    Mouse(area, wxEVT_LEFT_UP, 160, 50, false);
    EXPECT_EQ(grid->CurrentColumn(), 2);
    EXPECT_EQ(grid->CurrentRow(), 2);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(&area);
    // A rotation of −120 with a delta of 120 is one notch, and it moves the first visible row from
    // 0 to 3.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    area.GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(grid->FirstVisibleRow(), 3) << "three rows per notch";
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(GridWindow, DraggingTheTabBarEdgeKeepsFortyPixels)
{
    wxWindow& bar = *grid->TabBar();
    const int width = bar.GetSize().x;
    // The press is 2 pixels inside the bar's right edge, and the drag to x 10 would make the bar
    // narrower than 40. Both the sheet and the window stop at 40.
    Mouse(bar, wxEVT_LEFT_DOWN, width - 2, 5, true);
    Mouse(bar, wxEVT_MOTION, 10, 5, true);
    Mouse(bar, wxEVT_LEFT_UP, 10, 5, false);
    EXPECT_EQ(grid->CurrentSheet()->tabBarWidth, 40);
    EXPECT_EQ(bar.GetSize().x, 40);
}

namespace {

// The grid filling its frame without sheet tabs, as a list fills its window.
class GridScrollBars : public GridWindow
{
  protected:
    void SetUp() override
    {
        GridWindow::SetUp();
        // A tab bar width of 0 leaves no sheet tabs, so the scroll bars have the full width and
        // height.
        grid->CurrentSheet()->tabBarWidth = 0;
    }

    // Gives the frame a new size, as the user does by its border, and waits until the grid is
    // laid out for it.
    void Resize(int width, int height)
    {
        frame->SetSize(width, height);
        ASSERT_TRUE(WxTestEnvironment::PumpUntilSized(*frame));
        // Waiting ends only when the grid fills the new client area and the layout's scroll bars
        // reach its right and bottom edges. Until then, the bars may still be placed for the old
        // size.
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([this] {
            const wxSize client = grid->GetClientSize();
            const CGridPartRects& parts = grid->CurrentSheet()->parts;
            return client == frame->GetClientSize() && parts.vScrollBar.right == client.x &&
                   parts.hScrollBar.bottom == client.y;
        }));
    }

    // Whether the bar shows where the layout put it, with its whole length.
    static ::testing::AssertionResult Shows(wxWindow& bar, const CRect& place)
    {
        if (!bar.IsShown()) {
            return ::testing::AssertionFailure() << "hidden, laid out at " << place.left << "," << place.top
                                                 << " " << place.Width() << "x" << place.Height();
        }
        const wxRect rect = bar.GetRect();
        // An empty layout rectangle fails even if the window is shown, because a bar with no place
        // is not really showing.
        if (place.IsRectEmpty() || rect != wxRect(place.left, place.top, place.Width(), place.Height())) {
            return ::testing::AssertionFailure()
                   << "shown at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult HorizontalShows()
    {
        return Shows(*grid->HScrollBar(), grid->CurrentSheet()->parts.hScrollBar);
    }
    ::testing::AssertionResult VerticalShows()
    {
        return Shows(*grid->VScrollBar(), grid->CurrentSheet()->parts.vScrollBar);
    }
};

} // namespace

TEST_F(GridScrollBars, ShowWheneverTheirDirectionHoldsMoreThanFits)
{
    grid->SetColCount(128);
    grid->SetRowCount(200);
    Resize(1400, 800);
    EXPECT_TRUE(HorizontalShows()) << "128 columns in 1400 pixels";
    EXPECT_TRUE(VerticalShows()) << "200 rows in 800 pixels";
    Resize(1300, 800);
    EXPECT_TRUE(HorizontalShows()) << "narrowed by 100 pixels";
    Resize(1400, 800);
    EXPECT_TRUE(HorizontalShows()) << "widened again";
    // This goes from large to smaller in both directions at once, which is the case where both
    // bars must come back together.
    Resize(700, 600);
    EXPECT_TRUE(HorizontalShows()) << "a smaller window";
    EXPECT_TRUE(VerticalShows()) << "a smaller window";
}

TEST_F(GridScrollBars, StayAwayWhileEverythingFits)
{
    grid->SetColCount(3);
    grid->SetRowCount(5);
    Resize(700, 600);
    EXPECT_FALSE(grid->HScrollBar()->IsShown());
    EXPECT_FALSE(grid->VScrollBar()->IsShown());
    // Rows added past the window's height bring the vertical bar alone.
    grid->SetRowCount(200);
    EXPECT_TRUE(VerticalShows());
    EXPECT_FALSE(grid->HScrollBar()->IsShown());
}

TEST(GridInDialog, TakesThePlaceIdAndFontOfAPlaceholder)
{
    WxTestEnvironment::Ensure();
    wxDialog dialog(nullptr, wxID_ANY, "dialog", wxDefaultPosition, wxSize(400, 300));
    // The placeholder gives the grid its id, rectangle and font. The panel created after it checks
    // that the grid takes its place in the tab order.
    auto* placeholder = new wxPanel(&dialog, 1000, wxPoint(10, 20), wxSize(300, 200));
    placeholder->SetFont(wxFontInfo(10.5).FaceName("IPAGothic"));
    auto* grid = new CCellGrid();
    auto* after = new wxPanel(&dialog, 1001, wxPoint(10, 230), wxSize(300, 20));
    ASSERT_TRUE(grid->AttachToDialogItem(&dialog, 1000));
    // The dialog finds the grid under the control's id, which its anchor table names.
    EXPECT_EQ(dialog.FindWindow(1000), grid);
    EXPECT_EQ(grid->GetRect(), wxRect(10, 20, 300, 200));
    EXPECT_EQ(grid->GetNextSibling(), after) << "the grid keeps the control's place in the tab order";
    ASSERT_NE(grid->CurrentSheet()->defaultFont, nullptr);
    // Its characters, 10.5 points at the display's resolution (14 pixels at 96 dpi).
    EXPECT_EQ(grid->CurrentSheet()->defaultFont->height, -std::lround(10.5 * GtkGlue::FontResolution() / 72));
    EXPECT_NE(grid->CellArea(), nullptr);
    // A grid given an id that no control in the dialog has cannot attach.
    CCellGrid other;
    EXPECT_FALSE(other.AttachToDialogItem(&dialog, 4321)) << "no such control";
}
