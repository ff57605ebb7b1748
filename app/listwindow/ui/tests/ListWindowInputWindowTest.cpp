// List windows as a user handles them: a click on a list's tab leaves the keyboard in that
// list's grid; the bar between the grid and the photo strip follows the mouse, the list keeping
// where it was left; and a tip goes while the dialog its control opened is open.
#include "app/frame/ToolbarChoice.h"
#include "app/frame/ui/MainFrame.h"
#include "app/frame/ui/ZantobyFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/SampleListMaker.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/ui/testing/GtkMenuProbe.h"
#include "platform/ui/testing/GtkTipProbe.h"
#include "platform/ui/testing/InputSteps.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/splitter.h>

#include <gtk/gtk.h>

#include <string>

namespace {

CGridView& FirstList()
{
    CGridView* view = StartWithSampleList(12, 3);
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

// A second list, opened beside the first as a user opens one from the menu.
CGridView& SecondList()
{
    static ScratchFolder scratch;
    static CGridView* view = [] {
        const CString path = scratch / "stock.zbk";
        FakeListHost host;
        if (!CSampleListMaker(host).Make(path, 8, 2)) {
            std::abort();
        }
        CGridView& first = FirstList();
        if (!wxGetApp().OpenDocumentFile(path)) {
            return static_cast<CGridView*>(nullptr);
        }
        for (wxDocument* doc : wxGetApp().GetDocManager()->GetDocumentsVector()) {
            auto* view = dynamic_cast<CGridView*>(doc->GetFirstView());
            if (view != nullptr && view != &first) {
                return view;
            }
        }
        return static_cast<CGridView*>(nullptr);
    }();
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

// Clicks a list's tab in the main window's tab bar.
void ClickTab(CGridView& view)
{
    CMainFrame& main = *wxGetApp().GetMainFrame();
    GtkWidget* bar = main.GetClientWindow()->GetHandle();
    GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(bar), view.GetFrame()->GetHandle());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return GtkMenuProbe::IsPlaced(tab); }));
    UserInput::Click(main, main.ScreenToClient(GtkMenuProbe::ScreenCentre(tab)));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return main.GetActiveChild() == view.GetFrame() && view.GetFrame()->IsShownOnScreen(); }));
}

// A line whose row holds a photo.
int LineWithPhoto(CGridView& view)
{
    CZantobyDoc& list = *view.ListDoc();
    for (int line = 0; line < list.Display().Count(); ++line) {
        const int row = list.Display().RowAt(line);
        if (row >= 0 && list.GetRow(row).photoCount > 0) {
            return line;
        }
    }
    return -1;
}

// Rests the pointer on the cell until its tip shows (the photo's name).
void WaitForTip(CListGrid& grid, int column, int line)
{
    CString text;
    ASSERT_EQ(grid.OnGetHintText(column, line, GridSection::CellArea, text), 1);
    GridInput::Hover(grid, column, line);
    const std::string expected = Cp932::ToUtf8(text.str());
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return GtkTipProbe::ShownText() == expected; }))
        << "the tip reads \"" << GtkTipProbe::ShownText() << "\", not \"" << expected << "\"";
}

// For the dialog the next input opens: once the tip has gone from the screen, the window under
// the pointer must offer none, which the toolkit would show over the dialog at the pointer's
// next move; Esc closes the dialog.
void ExpectNoTipOverTheNextDialog(const char* opened)
{
    UserInput::AnswerNextModal([opened](wxWindow*) {
        InputSteps::Start(
            "no tip on the screen", [] { return !GtkTipProbe::AnyShown(); },
            [opened] {
                EXPECT_FALSE(GtkTipProbe::OfferedAtPointer()) << "a tip waits under the dialog " << opened;
                UserInput::Press(WXK_ESCAPE);
            });
    });
}

} // namespace

TEST(ListWindowInputWindowTest, KeysGoToTheGridOfTheListWhoseTabWasClicked)
{
    CGridView& first = FirstList();
    CGridView& second = SecondList();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ClickTab(second);
    GridInput::Click(*second.Grid(), 1, 4);
    ASSERT_EQ(second.Grid()->CurrentRow(), 4);

    for (CGridView* shown : {&first, &second}) {
        ClickTab(*shown);
        CListGrid& grid = *shown->Grid();
        const int column = grid.CurrentColumn();
        UserInput::Press(WXK_HOME, wxMOD_CONTROL);
        UserInput::Press(WXK_DOWN);
        EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return grid.CurrentRow() == 1; }))
            << "Ctrl+Home and Down after a click on the tab of " << shown->GetDocument()->GetFilename()
            << " left its grid on line " << grid.CurrentRow();
        EXPECT_EQ(grid.CurrentColumn(), column);
    }
}

TEST(ListWindowInputWindowTest, TheBarBetweenGridAndPhotosFollowsTheMouseAndIsSaved)
{
    CGridView& view = FirstList();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ClickTab(view);
    CZantobyFrame& frame = *view.ListFrame();
    wxSplitterWindow& splitter = *frame.Splitter();
    ASSERT_TRUE(WxTestEnvironment::PumpUntilSized(splitter));
    const int before = splitter.GetSashPosition();
    ASSERT_GT(before, 200) << "the grid pane is too low to move the bar up";

    // Pressed on the middle of the bar and dragged up in small steps, as a hand moves.
    const int middle = before + splitter.GetSashSize() / 2;
    const int x = splitter.GetClientSize().x / 2;
    UserInput::Drag(splitter, wxPoint(x, middle), splitter, wxPoint(x, middle - 120));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return splitter.GetSashPosition() == before - 120; }))
        << "the bar stayed at " << splitter.GetSashPosition() << ", " << before << " before the drag";
    EXPECT_EQ(frame.GetGridPaneHeight(), before - 120);

    // The list keeps the new place when it is saved.
    CListDocument& doc = *dynamic_cast<CListDocument*>(view.GetDocument());
    GridInput::Click(*view.Grid(), 0, 1);
    UserInput::Press('s', wxMOD_CONTROL);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] {
        return doc.List().Settings().SplitterPosition() == before - 120;
    })) << "the list keeps splity="
        << doc.List().Settings().SplitterPosition();
    EXPECT_EQ(splitter.GetSashPosition(), before - 120) << "the save moved the bar";
}

TEST(ListWindowInputWindowTest, ATipGoesWhileItsControlsDialogIsOpen)
{
    CGridView& view = FirstList();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ClickTab(view);
    CListGrid& grid = *view.Grid();
    const int line = LineWithPhoto(view);
    ASSERT_GE(line, 0);
    const int photo = view.ListDoc()->Columns().Count();
    GridInput::Click(grid, 0, line);

    // A double click on a photo opens its properties.
    WaitForTip(grid, photo, line);
    ExpectNoTipOverTheNextDialog("a photo's double click opened");
    GridInput::DoubleClick(grid, photo, line);
    EXPECT_TRUE(UserInput::Finish());

    // Its menu opens them too.
    WaitForTip(grid, photo, line);
    UserInput::ChooseInNextPopup({"ﾌﾟﾛﾊﾟﾃｨを表示"});
    ExpectNoTipOverTheNextDialog("a photo's menu opened");
    GridInput::RightClick(grid, photo, line);
    EXPECT_TRUE(UserInput::Finish());

    // A key does what a menu does, with the pointer resting on the photo.
    WaitForTip(grid, photo, line);
    ExpectNoTipOverTheNextDialog("Ctrl+F opened");
    UserInput::Press('f', wxMOD_CONTROL);
    EXPECT_TRUE(UserInput::Finish());

    // A toolbar button.
    wxAuiToolBar& bar = *wxGetApp().GetMainFrame()->GetToolbar(CToolbarChoice::kMainBar);
    const wxRect tool = bar.GetToolRect(ID_FIND);
    const wxPoint middle(tool.x + tool.width / 2, tool.y + tool.height / 2);
    UserInput::Hover(bar, middle);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return GtkTipProbe::AnyShown(); }));
    ExpectNoTipOverTheNextDialog("the find button opened");
    UserInput::Click(bar, middle);
    EXPECT_TRUE(UserInput::Finish());

    // Closed, the dialog gives the tips back.
    GridInput::Hover(grid, 0, line);
    WaitForTip(grid, photo, line);
}
