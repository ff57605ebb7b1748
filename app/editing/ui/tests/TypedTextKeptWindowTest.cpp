// Text typed into a cell and left in its open edit is stored before whatever comes next: a menu
// command chosen by keys or clicks, a toolbar button, a key accelerator, closing the list.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/ui/testing/ShownBoxTexts.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>

namespace {

// Column indexes into the sample list; the price column is read only to check that a row's price
// stays with its name when the rows are sorted.
constexpr int kName = 0;
constexpr int kPrice = 3;

CGridView& View()
{
    // A null view ends the process with abort, because every test goes on to dereference the view,
    // its grid and its document.
    CGridView* view = StartWithSampleList(6, 0);
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

wxFrame& ListFrame(CGridView& view)
{
    // The cast result is dereferenced unchecked, so the view's frame must be a wxFrame.
    return *dynamic_cast<wxFrame*>(view.GetFrame());
}

// Clicks a name and types, leaving the edit open.
void TypeWithoutEnter(CListGrid& grid, int line, const char* text)
{
    // Clicking the name cell first makes it current, so the typed characters open its edit. No
    // Return follows, which leaves the edit open for the command under test.
    GridInput::Click(grid, kName, line);
    UserInput::Type(text);
    UserInput::Settle();
    ASSERT_TRUE(grid.IsEditing());
}

CString Name(CZantobyDoc& list, int line)
{
    // Reads what the document holds, not the edit, so the typed text shows here only once the edit
    // has been stored.
    return list.GetCellTextAt(kName, line, kOutputGrid);
}

int LineNamed(CZantobyDoc& list, const char* name)
{
    // Returns the first line whose stored name matches, or -1 when no displayed line has it.
    for (int line = 0; line < list.Display().Count(); ++line) {
        if (Name(list, line) == name) {
            return line;
        }
    }
    return -1;
}

} // namespace

TEST(TypedTextKeptWindowTest, AMenuCommandChosenByKeysOrClicksFindsTheTypedTextStored)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));

    // Alt+F, I from inside the edit: the list information, cancelled.
    TypeWithoutEnter(grid, 1, "zz");
    // The answer is set up before the keys that open the dialog, so it is ready when the modal
    // dialog appears and the test does not wait on it.
    UserInput::AnswerNextModal([](wxWindow* dialog) {
        EXPECT_NE(dialog, nullptr);
        UserInput::Press(WXK_ESCAPE);
    });
    UserInput::Press('f', wxMOD_ALT);
    UserInput::Press('i');
    ASSERT_TRUE(UserInput::Finish());
    // The edit must be closed and its text stored in both the document and the grid, with the
    // document marked as changed.
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Name(list, 1), "zz");
    EXPECT_EQ(grid.GetCellText(kName, 1), "zz");
    EXPECT_TRUE(list.IsModified());

    // The same by clicks.
    TypeWithoutEnter(grid, 2, "yy");
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_ESCAPE); });
    // The same command reached through the frame's menus by labels. Row 2 is used so that the
    // check cannot pass on row 1's earlier text.
    ASSERT_TRUE(UserInput::ChooseMenu(ListFrame(view), {"ﾌｧｲﾙ(&F)", "ﾘｽﾄ情報設定(&I)"}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(Name(list, 2), "yy");
}

TEST(TypedTextKeptWindowTest, AToolbarButtonSortsTheRowsWithTheTypedText)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    // Row 3's price is read before the edit so that, after sorting, it can be compared with the
    // price on row 0.
    const CString price = list.GetCellTextAt(kPrice, 3, kOutputGrid);

    TypeWithoutEnter(grid, 3, "aaa");
    wxAuiToolBar& bar = *wxGetApp().GetMainFrame()->GetToolbar(CToolbarChoice::kMainBar);
    const wxRect tool = bar.GetToolRect(ID_SORT_ASCENDING);
    // Clicks the middle of the sort tool's rectangle.
    UserInput::Click(bar, wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
    // Sorted by the names, the typed one first.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return LineNamed(list, "aaa") == 0; }));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(list.GetCellTextAt(kPrice, 0, kOutputGrid), price) << "the name went with its own row";
    EXPECT_EQ(grid.GetCellText(kName, 0), "aaa");
}

TEST(TypedTextKeptWindowTest, KeyAcceleratorsSaveAndUndoTheTypedText)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));

    TypeWithoutEnter(grid, 1, "qqq");
    UserInput::Press('s', wxMOD_CONTROL);
    // The save is waited for, seen as the modified flag clearing.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsModified(); }));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Name(list, 1), "qqq");
    EXPECT_NE(ScratchFolder::ReadBytes(list.GetPathName()).find("qqq"), std::string::npos)
        << "the saved file holds the typed name";

    // Undo takes back the typed text, and nothing before it; redo brings it again.
    TypeWithoutEnter(grid, 5, "www");
    // Return stores this edit as a step of its own, so the undo below can be checked to take back
    // only the later edit.
    UserInput::Press(WXK_RETURN);
    const CString before = Name(list, 2);
    TypeWithoutEnter(grid, 2, "uuu");
    // Ctrl+Z with the edit open: the open text must first be stored and then undone, leaving row 2
    // as it was.
    UserInput::Press('z', wxMOD_CONTROL);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.IsEditing(); }));
    EXPECT_EQ(Name(list, 2), before);
    EXPECT_EQ(Name(list, 5), "www");
    // Redo must bring the stored text back to both the document and the grid.
    UserInput::Press('y', wxMOD_CONTROL);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return Name(list, 2) == "uuu"; }));
    EXPECT_EQ(grid.GetCellText(kName, 2), "uuu");
}

// Runs last: the list closes.
TEST(TypedTextKeptWindowTest, ClosingTheListAsksAboutTheTypedTextAndSavesIt)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    // The path is taken before closing, because the document is gone afterwards.
    const CString path = list.GetPathName();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    // Saving first leaves the typed text as the only unsaved change, so exactly one question box
    // is expected.
    UserInput::Press('s', wxMOD_CONTROL);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsModified(); }));

    TypeWithoutEnter(grid, 4, "ccc");
    ShownBoxTexts shown;
    // Alt+Y answers the save question with yes.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press('y', wxMOD_ALT); });
    UserInput::Press('f', wxMOD_ALT);
    UserInput::Press('c');
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_NE(shown.texts[0].Find("への変更を保存しますか?"), -1) << shown.texts[0].GetString();
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [] { return wxGetApp().GetDocManager()->GetDocumentsVector().empty(); }));
    EXPECT_NE(ScratchFolder::ReadBytes(path).find("ccc"), std::string::npos) << "the list was saved with it";
}
