// A drop-list cell chosen by a user's keys and clicks.
#include "grid/CellRecord.h"
#include "grid/DropListCellType.h"
#include "grid/ui/CellGrid.h"
#include "grid/ui/DropListBox.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/testing/GridInput.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// The one cell every test writes, opens and reads back: column 1 of the grid's 4 columns, row 2 of
// its 30 rows.
constexpr int kColumn = 1;
constexpr int kRow = 2;

// Each test gets a new 600x500 frame holding a grid that fills its client area, and the frame is
// activated so simulated keys and clicks reach it.
class DropListInput : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The wx environment must be ready before the first window is created.
        WxTestEnvironment::Ensure();
        frame = new wxFrame(nullptr, wxID_ANY, "drop list", wxPoint(0, 0), wxSize(600, 500));
        grid = new CCellGrid();
        // A failed ASSERT in SetUp skips the test body, so no test runs against a grid without a
        // window.
        ASSERT_TRUE(grid->CreateGridWindow(0, wxRect(wxPoint(0, 0), frame->GetClientSize()), frame, 100));
        grid->SetColCount(4);
        grid->SetRowCount(30);
        frame->Show();
        // Without activation, the key presses in the tests would not reach the grid.
        ASSERT_TRUE(UserInput::Activate(*frame));
    }
    void TearDown() override
    {
        // Destroy only schedules the frame's deletion, so events are pumped to let it happen
        // before the next test builds its own frame.
        frame->Destroy();
        WxTestEnvironment::PumpFor(50);
    }

    // Makes the cell a drop list of count choices "選択1", "選択2" ...
    void MakeChoices(int count)
    {
        CString label;
        // Every line ends with a newline, the last one too; for a count of 3 the label is
        // "選択1\n選択2\n選択3\n".
        for (int i = 1; i <= count; ++i) {
            CString line;
            line.Format("選択%d\n", i);
            label += line;
        }
        // An empty value leaves the cell without a choice, so the list opens on its first line.
        MakeDropList(label, CString());
    }
    // The label holds the choices one per line, and the value is the text the cell starts with;
    // tests call this again to change the choices of the same cell.
    void MakeDropList(const CString& label, const CString& value)
    {
        CCellRecord record;
        record.SetTypeIndex(CellTypeIndex::DropList);
        record.SetLabelString(label);
        record.SetTextValue(value);
        grid->WriteCell(kColumn, kRow, record);
    }
    // Clicks the cell and opens its list with Space.
    CDropListBox& Open()
    {
        // The click makes the cell current, so the Space that follows opens this cell's list.
        GridInput::Click(*grid, kColumn, kRow);
        UserInput::Press(' ');
        // Tests keep this reference across later Open calls, so they rely on the grid returning
        // the same list box each time.
        CDropListBox& list = *grid->DropList();
        // Opening goes through events, so the helper waits until the list is both open and on
        // screen before any key is pressed.
        WxTestEnvironment::PumpUntil([&] { return list.IsListOpen() && list.IsShownOnScreen(); });
        UserInput::Settle();
        return list;
    }
    // The text the cell holds after a choice; Esc must leave it unchanged.
    CString Stored()
    {
        CCellRecord record;
        grid->ReadCell(kColumn, kRow, record);
        return record.GetText();
    }
    // Whether the list's client area holds the whole of line index.
    static bool ShowsLine(CDropListBox& list, int index)
    {
        const int top = list.GetTopItem();
        const int perPage = list.GetCountPerPage();
        return top >= 0 && index >= top && index < top + perPage;
    }

    wxFrame* frame = nullptr;
    CCellGrid* grid = nullptr;
};

} // namespace

TEST_F(DropListInput, EnterChoosesTheLineTheArrowKeysReached)
{
    MakeChoices(3);
    CDropListBox& list = Open();
    ASSERT_TRUE(list.IsListOpen());
    // The list opens on its first line.
    UserInput::Press(WXK_DOWN);
    // From the first line, Down reaches index 1, so Enter stores "選択2".
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("選択2"));
    EXPECT_TRUE(grid->CellArea()->HasFocus()) << "the focus went back to the cells";

    // Esc closes without a choice.
    Open();
    // Down would reach "選択3", but Esc drops it, so the cell keeps "選択2" from the first choice.
    UserInput::Press(WXK_DOWN);
    UserInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("選択2"));
}

TEST_F(DropListInput, TheListOpensOnTheCellsValue)
{
    MakeDropList("A\nB\nC\n★\n", "★");
    CDropListBox& list = Open();
    ASSERT_TRUE(list.IsListOpen());
    // "★" is the fourth line, index 3.
    EXPECT_EQ(list.GetSelection(), 3);
    // Enter keeps the value, the arrows go on from it.
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("★"));
    Open();
    // Up from "★" at index 3 reaches index 2, "C".
    UserInput::Press(WXK_UP);
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("C"));

    // Far down a long list, the value's line is in view.
    CString label;
    for (int i = 1; i <= 40; ++i) {
        CString line;
        line.Format("選択%d\n", i);
        label += line;
    }
    // "選択35" is index 34, far below the first page of a 40-line list.
    MakeDropList(label, "選択35");
    Open();
    ASSERT_TRUE(list.IsListOpen());
    EXPECT_EQ(list.GetSelection(), 34);
    // The scroll can follow after the list shows, so the test waits for it.
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return ShowsLine(list, 34); }))
        << "the value's line is hidden";
    // Down from index 34 reaches index 35, "選択36".
    UserInput::Press(WXK_DOWN);
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("選択36"));
}

TEST_F(DropListInput, EveryChoiceShowsAndTheLastOfManyIsReachedByKeys)
{
    MakeChoices(4);
    CDropListBox& list = Open();
    ASSERT_TRUE(list.IsListOpen());
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(ShowsLine(list, index)) << "line " << index << " is hidden";
    }
    UserInput::Press(WXK_ESCAPE);
    // The list is closed before the cell's choices are written again.
    WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); });

    // More choices than the list shows at once: it scrolls to the last.
    MakeChoices(25);
    Open();
    ASSERT_TRUE(list.IsListOpen());
    // With at least 15 lines per page, End still has to reach index 24, "選択25".
    EXPECT_GE(list.GetCountPerPage(), 15);
    UserInput::Press(WXK_END);
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("選択25"));
}

TEST_F(DropListInput, ADoubleClickOnALineChoosesIt)
{
    MakeChoices(5);
    CDropListBox& list = Open();
    ASSERT_TRUE(list.IsListOpen());
    ASSERT_TRUE(ShowsLine(list, 3));
    // Assumes the lines fill the client area evenly; with a 150-pixel client and 10 lines per
    // page, lines are 15 high and the click lands at y 52, the middle of index 3, while index 0 is
    // at the top as for a cell with no value.
    const int lineHeight = list.GetClientSize().y / list.GetCountPerPage();
    UserInput::DoubleClick(list, wxPoint(20, lineHeight * 3 + lineHeight / 2));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(Stored(), CString("選択4"));
}

TEST_F(DropListInput, EveryPartOfTheButtonOpensTheListBesideTheSelectionsEdge)
{
    // The selection can be dragged by its edge, as in a list.
    grid->SetSelectionMode(1);
    grid->SetBlockEdgeCursor(wxCursor(wxCURSOR_SIZING));
    grid->SetBlockCornerCursor(wxCursor(wxCURSOR_CROSS));
    MakeChoices(3);
    GridInput::Click(*grid, kColumn, kRow);
    CRect cell;
    grid->GetCellRect(kColumn, kRow, cell);
    // The cast assumes the grid's drop-list cell type is a CDropListCellType.
    const int button =
        static_cast<CDropListCellType*>(grid->GetCellType(CellTypeIndex::DropList))->ButtonWidth();
    wxWindow& area = *grid->CellArea();
    CDropListBox& list = *grid->DropList();
    const int middle = (cell.top + cell.bottom) / 2;
    // The points are just inside the button's left side, its right side, and the top-right and
    // bottom-right corners; these are where the selection's edge or corner would otherwise catch
    // the mouse.
    for (const wxPoint point :
         {wxPoint(cell.right - button + 2, middle), wxPoint(cell.right - 2, middle),
          wxPoint(cell.right - 2, cell.top + 1), wxPoint(cell.right - 2, cell.bottom - 2)}) {
        // Hovering first checks that the point is not taken as the selection's edge, which would
        // turn the click into a drag.
        UserInput::Hover(area, point);
        EXPECT_FALSE(grid->CellArea()->IsOnBlockEdge()) << "at " << point.x << "," << point.y;
        UserInput::Click(area, point);
        EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return list.IsListOpen(); }))
            << "no list from a click at " << point.x << "," << point.y;
        UserInput::Press(WXK_ESCAPE);
        // The next point's click needs a closed list, so a list that stays open ends the test.
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    }
    // Beside the button the edge is still the selection's.
    UserInput::Hover(area, wxPoint(cell.left + 2, middle));
    EXPECT_TRUE(grid->CellArea()->IsOnBlockEdge());
}
