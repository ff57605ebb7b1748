// The list window driven by keys and clicks as a user drives it: every menu accelerator with the
// focus in the grid, Shift+arrow chords, the row heading's context menu, the sort commands and
// buttons, tips over cells, the status after a paste.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/SampleListStart.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/GridTopHeading.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/GtkMenuProbe.h"
#include "platform/ui/testing/GtkTipProbe.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"
#include "res/menus/MenuTables.h"

#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <map>

namespace {

CGridView& View()
{
    // Aborts the whole run when the sample list cannot be started: every test below needs the
    // view, so none of them is ever handed a null one.
    CGridView* view = StartWithSampleList(6, 3);
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

// Counts the commands that reach the list window, and keeps them from running, while it lives.
class CommandCounter : public wxEvtHandler
{
  public:
    // The counter is pushed on top of the frame's handler chain, so it sees each menu command
    // first; its bound lambda never calls Skip, so the event ends at the counter and the command
    // itself does not run.
    explicit CommandCounter(wxWindow& frame) : m_frame(frame)
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { ++runs[event.GetId()]; });
        m_frame.PushEventHandler(this);
    }
    // PopEventHandler takes off whatever handler is on top, so no other handler may be pushed on
    // the frame while a counter lives, or that handler would be removed in its place.
    ~CommandCounter() override { m_frame.PopEventHandler(); }
    // Command id to the number of times it arrived; operator[] on an id that never came gives 0,
    // which the test reads as "not run".
    std::map<int, int> runs;

  private:
    wxWindow& m_frame;
};

// One key to press: a lower-case letter or a wx key code, its wxMOD_ flags, and the command id it
// should send.
struct KeyCommand
{
    int key;
    int modifiers;
    int id;
};

// The list menu's accelerators, as its items name them, and the print button's key.
void CollectKeys(const MenuEntry* entries, std::vector<KeyCommand>& keys)
{
    // The table ends at an End entry; a Popup entry holds a nested table, walked the same way, so
    // submenu accelerators are collected too.
    for (const MenuEntry* entry = entries; entry->kind != MenuEntryKind::End; ++entry) {
        if (entry->kind == MenuEntryKind::Popup) {
            CollectKeys(entry->items, keys);
            continue;
        }
        // Only the text after a tab names a key: in Japanese "削除" alone is wx's name of Delete.
        const wxString label = entry->text != nullptr ? ToWx(entry->text) : wxString();
        wxAcceleratorEntry accelerator;
        // Entries with no tab, or whose key text wx cannot parse, add nothing. For a label ending
        // in "\tCtrl+Shift+S", FromString gives key 'S' with the Ctrl and Shift flags.
        if (label.Contains('\t') && accelerator.FromString(label.AfterFirst('\t'))) {
            int key = accelerator.GetKeyCode();
            // Upper-case letters become lower case ('S' to 's'), matching the lower-case letters
            // the tests press, with Shift carried in the modifiers instead.
            key = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
            int modifiers = 0;
            // Each wxACCEL_ flag is turned into its wxMOD_ counterpart; any other flag is dropped.
            // In the example above this gives wxMOD_CONTROL | wxMOD_SHIFT.
            modifiers |= (accelerator.GetFlags() & wxACCEL_CTRL) ? wxMOD_CONTROL : 0;
            modifiers |= (accelerator.GetFlags() & wxACCEL_SHIFT) ? wxMOD_SHIFT : 0;
            modifiers |= (accelerator.GetFlags() & wxACCEL_ALT) ? wxMOD_ALT : 0;
            keys.push_back({key, modifiers, entry->id});
        }
    }
}

std::vector<CString> FirstColumn(CListGrid& grid)
{
    std::vector<CString> names;
    // Stops one row short of the row count, leaving out the grid's last line, the new-row line.
    for (int line = 0; line + 1 < grid.GetRowCount(); ++line) {
        names.push_back(grid.GetCellText(0, line));
    }
    return names;
}

} // namespace

TEST(ListInputWindowTest, EveryAcceleratorRunsItsCommandOnceFromTheGrid)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    wxFrame& frame = *dynamic_cast<wxFrame*>(view.GetFrame());
    // Two edits and an undo: undo and redo both have a step to take.
    for (int line = 0; line < 2; ++line) {
        GridInput::Click(grid, 0, line);
        UserInput::Type("x");
        UserInput::Press(WXK_RETURN);
    }
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"編集(&E)", "元に戻す(&U)"}));

    std::vector<KeyCommand> keys;
    CollectKeys(CMenuTables::Find(IDR_LISTTYPE), keys);
    keys.push_back({'p', wxMOD_CONTROL, ID_PRINT_IN_MODE});
    // A floor on the count, so that a table that yields few or no keys fails here instead of
    // letting the loop below check almost nothing.
    ASSERT_GE(keys.size(), 15u);
    GridInput::Click(grid, 0, 2);
    ASSERT_TRUE(grid.CellArea()->HasFocus());
    // Created only after the edits and the undo above, which therefore really ran, and after the
    // grid cell has the keyboard.
    CommandCounter counter(frame);
    for (const KeyCommand& key : keys) {
        // Emptied for each key, so the two checks below see only what that one key sent.
        counter.runs.clear();
        UserInput::Press(key.key, key.modifiers);
        WxTestEnvironment::PumpFor(50);
        // The lookup inserts key.id even when nothing came, so a size of exactly 1 on the next
        // check means no other command arrived.
        EXPECT_EQ(counter.runs[key.id], 1)
            << "key " << key.key << " with " << key.modifiers << " for " << key.id;
        EXPECT_EQ(counter.runs.size(), 1u) << key.id;
        // Focus must stay in the grid, or the following keys would go elsewhere and their counts
        // would mean nothing.
        EXPECT_TRUE(grid.CellArea()->HasFocus()) << key.id;
    }

    // Alt and a menu's letter open that menu.
    UserInput::Press('v', wxMOD_ALT);
    GtkWidget* viewMenu = GtkMenuProbe::Submenu(GtkMenuProbe::MenuBarItem(frame, "表示(&V)"));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return GtkMenuProbe::IsOpen(viewMenu); }));
    UserInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([] { return !GtkMenuProbe::AnyOpen(); }));
}

TEST(ListInputWindowTest, QuickShiftArrowChordsGrowTheSelection)
{
    CListGrid& grid = *View().Grid();
    GridInput::Click(grid, 0, 0);
    // Both chords reach the server before the program looks at the first one.
    FakeInput::Key(WXK_DOWN, wxMOD_SHIFT);
    FakeInput::Key(WXK_DOWN, wxMOD_SHIFT);
    UserInput::Settle();
    WxTestEnvironment::PumpFor(100);
    const std::vector<CListGrid::Block> blocks = grid.GetSelectedBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].top, 0);
    // Start row 0 plus two moves down: one block spanning rows 0 to 2.
    EXPECT_EQ(blocks[0].bottom, 2);
}

TEST(ListInputWindowTest, TheRowHeadingsMenuDuplicatesARowOnce)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    const int lines = grid.GetRowCount();
    const CString name = grid.GetCellText(0, 1);
    UserInput::ChooseInNextPopup({"行複写"});
    // Column -1 is the row heading; the right-click opens its menu on row 1, and the popup answer
    // queued above picks the duplicate item.
    GridInput::RightClick(grid, -1, 1);
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(grid.GetRowCount(), lines + 1);
    EXPECT_EQ(grid.GetCellText(0, 1), name);
    EXPECT_EQ(grid.GetCellText(0, 2), name);
    // With the original at row 1 and the copy at row 2, a different name on row 3 shows the row
    // was copied only once.
    EXPECT_NE(grid.GetCellText(0, 3), name);

    // Deleting the copy by the menu, after one question, leaves no selection on the lines that
    // moved up.
    GridInput::Click(grid, -1, 2);
    // The deletion asks one question; Return accepts it.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    ASSERT_TRUE(UserInput::ChooseMenu(*dynamic_cast<wxFrame*>(view.GetFrame()), {"編集(&E)", "行削除"}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(grid.GetRowCount(), lines);
    const std::vector<CListGrid::Block> blocks = grid.GetSelectedBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    // A block that is one cell wide and one cell high: no selection is left on the lines that
    // moved up.
    EXPECT_EQ(blocks[0].left, blocks[0].right);
    EXPECT_EQ(blocks[0].top, blocks[0].bottom);
    EXPECT_EQ(grid.CurrentRow(), 2);
}

TEST(ListInputWindowTest, SortCommandsAndSortButtonsSortByTheCurrentColumn)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    wxFrame& frame = *dynamic_cast<wxFrame*>(view.GetFrame());
    GridInput::Click(grid, 0, 0);
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "降順並替"}));
    const std::vector<CString> descending = FirstColumn(grid);
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "昇順並替"}));
    std::vector<CString> ascending = FirstColumn(grid);
    EXPECT_NE(ascending, descending);
    EXPECT_EQ(std::vector<CString>(descending.rbegin(), descending.rend()), ascending);

    wxAuiToolBar& bar = *wxGetApp().GetMainFrame()->GetToolbar(CToolbarChoice::kMainBar);
    // Clicks the centre of the tool's rectangle, then pumps for 100 ms so the sort is done before
    // the column is read.
    const auto clickTool = [&](int id) {
        const wxRect tool = bar.GetToolRect(id);
        UserInput::Click(bar, wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
        WxTestEnvironment::PumpFor(100);
    };
    clickTool(ID_SORT_DESCENDING);
    EXPECT_EQ(FirstColumn(grid), descending);
    clickTool(ID_SORT_ASCENDING);
    EXPECT_EQ(FirstColumn(grid), ascending);
}

TEST(ListInputWindowTest, TipsNameThePhotoUnderThePointer)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    int line = 0;
    // Looks for the first displayed line whose row has at least one photo; the assertion below
    // fails the test when no such line exists.
    while (line < list.Display().Count() && list.GetRow(list.Display().RowAt(line)).photoCount == 0) {
        ++line;
    }
    ASSERT_LT(line, list.Display().Count());
    const ProductRecord& row = list.GetRow(list.Display().RowAt(line));
    const CString name = list.GetPhoto(row.photos[0]).name;
    ASSERT_FALSE(name.IsEmpty());
    // Column index Columns().Count() is the first one past the data columns, where the photo
    // columns start; the tip is for that row's first photo.
    GridInput::Hover(grid, list.Columns().Count(), line);
    // The photo's name, with its slot when the settings ask for the program's inner numbers.
    EXPECT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return FromWx(grid.CellArea()->GetToolTipText()).Left(name.GetLength()) == name; }));
}

TEST(ListInputWindowTest, TheRowCountInTheStatusFollowsAPasteThatAddsLines)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    wxStatusBar& status = *wxGetApp().GetMainFrame()->GetStatusBar();
    const int lines = grid.GetRowCount();
    GridInput::Click(grid, 0, 0);
    FakeInput::Key(WXK_DOWN, wxMOD_SHIFT);
    UserInput::Settle();
    UserInput::Press('c', wxMOD_CONTROL);
    // The last line is the new-row line, so pasting the two copied rows there adds two lines.
    GridInput::Click(grid, 0, lines - 1);
    UserInput::Press('v', wxMOD_CONTROL);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return grid.GetRowCount() == lines + 2; }));
    CString expected;
    // Status field 1 shows two numbers, each four characters wide: with lines at 7 the expected
    // text is "   7 /    9".
    expected.Format("%4d / %4d", lines, lines + 2);
    EXPECT_EQ(FromWx(status.GetStatusText(1)), expected);
}

TEST(ListInputWindowTest, AHeadingsTipGoesWhenItsColumnIsResized)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    wxWindow& heading = *grid.TopHeading();
    CRect cell;
    // Column 0, row -1: the top heading's cell for the first column.
    grid.GetCellRect(0, -1, cell);
    const int middle = cell.top + cell.Height() / 2;
    UserInput::Hover(heading, wxPoint(cell.left + 10, middle));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return GtkTipProbe::AnyShown(); }, 5000))
        << "the column's remark shows as its tip";

    const int width = grid.GetColumnWidth(0);
    // Drags from one pixel inside the column's right edge to 40 pixels past it, widening column 0.
    UserInput::Drag(heading, wxPoint(cell.right - 1, middle), heading, wxPoint(cell.right + 40, middle));
    EXPECT_GT(grid.GetColumnWidth(0), width);
    // The pointer rests where the edge was let go: no tip comes over the cells.
    EXPECT_FALSE(WxTestEnvironment::PumpUntil([] { return GtkTipProbe::AnyShown(); }, 1500))
        << "the tip stays over the cells";
}
