/*
 * Drives the program's shell dialogs inside one running instance, which is started once with a
 * sample list, and checks what each dialog leaves in the model, the document or the screen. App()
 * builds that list in a process-wide scratch folder on first use and passes its path to
 * StartProgram. OpenList finds its CListDocument among the open documents. Modal dialogs are
 * driven in one of two ways: RunModal queues steps on the dialog before ShowModal blocks, or
 * CallAfter on the App queues work that ShownDialog uses to find the dialog once the program opens
 * it. Several tests that open a new list mark it unmodified and close it before they return.
 */
#include "app/find/ExtractForm.h"
#include "app/find/SortKeyEditor.h"
#include "app/find/ui/GlobalFindDlg.h"
#include "app/find/ui/KeywordExtractPage.h"
#include "app/find/ui/LocalFindDlg.h"
#include "app/find/ui/RangeExtractGrid.h"
#include "app/find/ui/RangeExtractPage.h"
#include "app/find/ui/SortDetailDlg.h"
#include "app/find/ui/SortKeyGrid.h"
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/NavigatorModel.h"
#include "app/startup/SampleCopy.h"
#include "app/startup/SampleListMaker.h"
#include "app/startup/ui/NavigateDlg.h"
#include "app/startup/ui/OpenListDlg.h"
#include "app/startup/ui/OpenListPane.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/ProgramStart.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/GridCellArea.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A function-local static, so the folder is made on first use and lives for the whole test
// process; every list path in these tests lies under it.
ScratchFolder& Scratch()
{
    static ScratchFolder scratch;
    return scratch;
}

CString ListPath()
{
    return Scratch() / "stationery.zbk";
}

// The program started with a list of goods open.
CZantobyApp& App()
{
    // The lambda runs on the first call only, even though SetUp calls App() before every test; the
    // caption given here is what the navigator and pane tests later read back.
    static bool made = [] {
        Scratch();
        FakeListHost host;
        return CSampleListMaker(host).Make(ListPath(), 8, 4, "文具の商品");
    }();
    // Without the list there is no program to test, so the process stops rather than letting each
    // test fail on its own.
    if (!made) {
        std::abort();
    }
    // Every call passes the same command line, the native form of the shared list's path.
    return StartProgram({FileSystem::ToNative(ListPath()).string()});
}

// Returns the list of the first CListDocument in the document manager's vector; a reference cannot
// be null, so finding none aborts.
CZantobyDoc& OpenList()
{
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) {
        if (auto* list = wxDynamicCast(doc, CListDocument)) {
            return list->List();
        }
    }
    std::abort();
}

// Runs a dialog modally while the steps run inside it, once it shows; the dialog's result.
int RunModal(wxDialog& dialog, const std::function<void()>& steps)
{
    // Queued on the event loop that ShowModal runs; the steps wait until the dialog is on screen
    // and then 200 ms more, so controls are laid out before clicks and screenshots. The steps must
    // end the dialog, or ShowModal never returns.
    dialog.CallAfter([&dialog, steps] {
        WxTestEnvironment::PumpUntil([&dialog] { return dialog.IsShownOnScreen(); });
        WxTestEnvironment::PumpFor(200);
        steps();
    });
    return dialog.ShowModal();
}

// The dialog of a kind that the program has opened, once it shows; null when none comes.
template <class Dialog> Dialog* ShownDialog()
{
    // The loop keeps the first match across polls, so a dialog found before it is shown is kept
    // and waited on; if the wait gives up, that dialog is still returned even though it never
    // showed.
    Dialog* dialog = nullptr;
    WxTestEnvironment::PumpUntil([&dialog] {
        for (wxWindow* window : wxTopLevelWindows) {
            dialog = dialog != nullptr ? dialog : dynamic_cast<Dialog*>(window);
        }
        return dialog != nullptr && dialog->IsShownOnScreen();
    });
    return dialog;
}

// Opens the navigator by an item of the list window's file menu and double clicks its first
// entry; the list that opens, once it is the current one (null when path does not open).
CListDocument* OpenFirstNavigatorEntry(const CString& menuItem, const CString& path)
{
    // Armed before the menu is chosen so that it runs inside the navigator's modal loop; it
    // double-clicks the middle of the first frame.
    UserInput::AnswerNextModal([](wxWindow* dialog) {
        wxWindow* first = dialog->FindWindow(CNavigateDlg::kFirstFrameId);
        UserInput::DoubleClick(*first, wxPoint(first->GetClientSize().x / 2, first->GetClientSize().y / 2));
    });
    // The menu is chosen on the current view's frame, so a list window must be current when this
    // is called.
    auto* listFrame = dynamic_cast<wxFrame*>(App().GetDocManager()->GetCurrentView()->GetFrame());
    if (!UserInput::ChooseMenu(*listFrame, {"ﾌｧｲﾙ(&F)", menuItem}) || !UserInput::Finish()) {
        return nullptr;
    }
    CListDocument* opened = nullptr;
    // Polls for up to 5000 ms until the current document is a list with the requested filename;
    // the same test is repeated after the loop because the wait can end without it holding.
    WxTestEnvironment::PumpUntil(
        [&] {
            opened = wxDynamicCast(App().GetDocManager()->GetCurrentDocument(), CListDocument);
            return opened != nullptr && opened->GetFilename() == ToWx(path);
        },
        5000);
    return opened != nullptr && opened->GetFilename() == ToWx(path) ? opened : nullptr;
}

class ShellDialogsWindowTest : public testing::Test
{
  protected:
    // Makes sure the program is running before each test body, so whichever test runs first pays
    // for start-up.
    void SetUp() override { App(); }
};

} // namespace

TEST_F(ShellDialogsWindowTest, NavigatorRunsTheRecentListChosen)
{
    CNavigatorModel model;
    CStringArray recent;
    recent.Add(ListPath());
    // The model gets the resources folder, its Sample subfolder and a single recent entry, the
    // shared list.
    model.Build(ZANTOBY_RESOURCES, CString(ZANTOBY_RESOURCES) + "/Sample", recent);
    model.ShowTab(CNavigatorModel::kTemplateTab);
    CNavigateDlg dialog(App().GetMainFrame(), model, App().Settings());
    const int result = RunModal(dialog, [&] {
        dialog.ClickFrame(0);
        EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(dialog, "navigator-templates").IsEmpty());
        // The template tab is clicked and captured first; only the recent tab's first frame is
        // then run.
        dialog.SelectTab(CNavigatorModel::kRecentTab);
        dialog.ClickFrame(0);
        EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(dialog, "navigator").IsEmpty());
        dialog.RunSelected();
    });
    ASSERT_EQ(result, wxID_OK);
    const CNavigatorModel::OpenRequest request = model.GetOpenRequest();
    EXPECT_EQ(request.kind, CNavigatorModel::OpenRequest::kOpenPath);
    EXPECT_EQ(request.path, ListPath());
    // The first entry's caption is the caption the sample list was made with in App().
    EXPECT_EQ(model.GetEntries()[0].caption, "文具の商品");
}

TEST_F(ShellDialogsWindowTest, NewListFromATemplateOpensAnUntitledListWithTheTemplatesColumns)
{
    // Counted first, so the check after the navigator closes shows exactly one new document.
    const size_t before = App().GetDocManager()->GetDocumentsVector().size();
    // Queued before RunOpenNavigator blocks in the navigator's modal loop. If running the first
    // template leaves the dialog open, it is cancelled so the test cannot hang; an ASSERT here
    // returns only from the lambda.
    App().CallAfter([] {
        CNavigateDlg* navigator = ShownDialog<CNavigateDlg>();
        ASSERT_NE(navigator, nullptr);
        navigator->ClickFrame(0);
        navigator->RunSelected();
        if (navigator->IsModal()) {
            ADD_FAILURE() << "the first template could not be run";
            navigator->EndModal(wxID_CANCEL);
        }
    });
    // Points the program at the resource folder so the template tab has entries.
    App().SetResourceFolder(ZANTOBY_RESOURCES);
    App().RunOpenNavigator(CNavigatorModel::kTemplateTab);
    ASSERT_EQ(App().GetDocManager()->GetDocumentsVector().size(), before + 1);
    auto* made = wxDynamicCast(App().GetDocManager()->GetCurrentDocument(), CListDocument);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->List().Place().IsUntitled()) << "a new list lives in its working folder until saved";
    EXPECT_EQ(made->List().Settings().Title(), "商品カタログ");
    EXPECT_EQ(made->List().Columns().Count(), 8);
    made->Modify(false);
    // The parent frame takes the new window's menus at idle time; closing before that would
    // leave it attaching the menus of the window below a second time.
    WxTestEnvironment::PumpFor(200);
    App().GetDocManager()->CloseDocument(made, true);
}

TEST_F(ShellDialogsWindowTest, ExtractDialogCarriesOrToTheRangePageAndStoresItsBounds)
{
    CZantobyDoc& doc = OpenList();
    CExtractForm form(doc);
    CLocalFindDlg dialog(App().GetMainFrame(), form);
    const int result = RunModal(dialog, [&] {
        // Page 0 is shown first so that control 1115 is reached there; moving to page 1 afterwards
        // tests that the OR choice, combine value 1, is carried over.
        if (dialog.GetPage() != 0) {
            dialog.ShowPage(0);
        }
        static_cast<wxRadioButton*>(dialog.FindWindow(1115))->SetValue(true);
        dialog.ShowPage(1);
        EXPECT_EQ(dialog.GetRangePage().GetCombine(), 1) << "OR is carried over to the range page";
        CRangeExtractGrid& grid = dialog.GetRangePage().GetGrid();
        // Two rows of column 3 get a lower and an upper text; RepaintGrid makes the screenshot
        // show them.
        grid.SetCellText(1, 3, "200");
        grid.SetCellText(2, 3, "1,000");
        grid.RepaintGrid();
        EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(dialog, "extract").IsEmpty());
        dialog.RunExtraction();
    });
    // Extraction ends the dialog with its own button id rather than wxID_OK.
    ASSERT_EQ(result, CLocalFindDlg::kExtractButtonId);
    const ExtractConditions& stored = *doc.GetExtractConditions();
    EXPECT_EQ(stored.mode, 1);
    EXPECT_EQ(stored.anyMatch, 1);
    EXPECT_TRUE(stored.columns[3].useFrom);
    // The typed text "1,000" is expected back as 1000 × 10000 = 10,000,000 units, so the thousands
    // separator is accepted and one whole counts as 10000 units.
    EXPECT_EQ(stored.columns[3].toValue.number.GetValue().GetUnits(), 1000 * 10000);
    EXPECT_FALSE(stored.columns[1].useFrom) << "the Yes/No column was left in the third state";
}

TEST_F(ShellDialogsWindowTest, SortDetailMovesAKeyUpAndWritesItOnSet)
{
    CZantobyDoc& doc = OpenList();
    // Remembers the column of the second sort key; after that row moves up and is applied, it is
    // expected first.
    const int second = doc.Settings().SortKeys()[1].column;
    CSortKeyEditor editor(doc);
    CSortDetailDlg dialog(App().GetMainFrame(), editor);
    const int result = RunModal(dialog, [&] {
        CSortKeyGrid& grid = dialog.GetGrid();
        // Moving up from row 0 leaves the current row at 0; the second move brings row 1 to row 0,
        // whose name cell must then match the editor's first name text.
        grid.MoveToCell(1, 0);
        dialog.Move(true);
        EXPECT_EQ(grid.CurrentRow(), 0) << "the top row does not move up";
        grid.MoveToCell(1, 1);
        dialog.Move(true);
        EXPECT_EQ(grid.CurrentRow(), 0);
        EXPECT_EQ(grid.GetCellText(1, 0), editor.NameText(0));
        EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(dialog, "sort-detail").IsEmpty());
        // The Apply button is pressed by sending its event straight to the dialog, which is
        // expected to end with IDOK.
        wxCommandEvent press(wxEVT_BUTTON, CSortDetailDlg::kApplyId);
        dialog.ProcessWindowEvent(press);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(doc.Settings().SortKeys()[0].column, second);
    // Applying the new order also marks the list as modified.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ShellDialogsWindowTest, OpenListPaneShowsTheListUnderTheCursorOnceTheSelectionSettles)
{
    wxDialog host(App().GetMainFrame(), wxID_ANY, ToWx("リストを開く"), wxDefaultPosition, wxSize(580, 170));
    // The pane is created with new and parented to the host dialog, which destroys it. Its
    // callback always names the shared list.
    auto* pane = new COpenListPane(&host, [] { return ToWx(ListPath()); });
    host.Show();
    // The labels fill in only after the selection settles, so the test waits for control 1015 to
    // get text before it reads any label.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([pane] { return !pane->FindWindow(1015)->GetLabel().empty(); }));
    EXPECT_EQ(FromWx(pane->FindWindow(1015)->GetLabel()), "文具の商品");
    EXPECT_EQ(FromWx(pane->FindWindow(1201)->GetLabel()), "8");
    EXPECT_EQ(FromWx(pane->FindWindow(1203)->GetLabel()), "7");
    EXPECT_FALSE(pane->GetPreview().GetPicture().IsEmpty());
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(host, "open-list-pane").IsEmpty());
}

TEST_F(ShellDialogsWindowTest, OpenListDialogHoldsThePaneBelowTheFileChooser)
{
    // The chooser starts in the scratch folder, where the shared list lies.
    App().Settings().SetListOpenFolder(Scratch().Path());
    COpenListDlg dialog(App().GetMainFrame(), App().Settings());
    bool paneShown = false;
    // Queued before DoModal blocks. It waits up to 5000 ms for the extra control to show and then
    // always cancels, so DoModal returns whether or not the pane appeared.
    dialog.CallAfter([&dialog, &paneShown] {
        paneShown = WxTestEnvironment::PumpUntil(
            [&dialog] {
                return dialog.GetExtraControl() != nullptr && dialog.GetExtraControl()->IsShownOnScreen();
            },
            5000);
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), wxID_CANCEL);
    EXPECT_TRUE(paneShown);
}

TEST_F(ShellDialogsWindowTest, GlobalExtractFiltersOpenListsAndLeavesListsOpenedLaterWhole)
{
    CZantobyDoc& doc = OpenList();
    // Queued before ProcessEvent runs the global find dialog modally; it types the condition into
    // combo box 1106 and presses extract.
    App().CallAfter([] {
        CGlobalFindDlg* dialog = ShownDialog<CGlobalFindDlg>();
        ASSERT_NE(dialog, nullptr);
        static_cast<wxComboBox*>(dialog->FindWindow(1106))->SetValue(ToWx("ノート"));
        wxCommandEvent press(wxEVT_BUTTON, CGlobalFindDlg::kExtractId);
        dialog->ProcessWindowEvent(press);
    });
    wxCommandEvent command(wxEVT_MENU, ID_GLOBAL_EXTRACT);
    App().ProcessEvent(command);
    ASSERT_EQ(doc.Display().Count(), 2) << "one matching row and the new-row line";
    EXPECT_EQ(doc.GetCellTextAt(0, 0, kOutputGrid), "ノート 2");
    EXPECT_EQ(App().GetGlobalFindSettings(), nullptr) << "the condition holds only while it is applied";

    // A second list is made and opened only after the extraction; its four display lines, counted
    // the same way as at the earlier check, mean it is unfiltered.
    const CString other = Scratch() / "other.zbk";
    FakeListHost host;
    ASSERT_TRUE(CSampleListMaker(host).Make(other, 3, 0));
    ASSERT_TRUE(App().OpenDocumentFile(other));
    for (wxDocument* opened : App().GetDocManager()->GetDocumentsVector()) {
        if (opened->GetFilename() == ToWx(other)) {
            EXPECT_EQ(wxDynamicCast(opened, CListDocument)->List().Display().Count(), 4)
                << "a list opened later shows all its rows";
        }
    }
}

TEST_F(ShellDialogsWindowTest, TutorialThatCannotStartIsAWarningWithTheReason)
{
    // No viewer stands beside the test program, and none runs in this test's runtime folder.
    const CString run = Scratch() / "run";
    // Owner-only permissions, as the XDG base directory rules require of a runtime folder.
    std::filesystem::create_directories(FileSystem::ToNative(run));
    std::filesystem::permissions(FileSystem::ToNative(run), std::filesystem::perms::owner_all);
    const char* outer = std::getenv("XDG_RUNTIME_DIR");
    // The old value is copied into a string before setenv, because setenv may invalidate the
    // pointer getenv returned; it is restored, or unset if there was none, right after the call.
    const std::string outerRun = outer != nullptr ? outer : "";
    setenv("XDG_RUNTIME_DIR", run.GetString(), 1);
    std::vector<CString> shown;
    // Records each message box's text instead of showing it and answers IDOK; the previous handler
    // is put back straight after ShowTutorial.
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&shown](const CString& text, const CString&, unsigned) {
            shown.push_back(text);
            return IDOK;
        });
    App().ShowTutorial(0);
    SetMessageBoxHandler(previous);
    if (outer != nullptr) {
        setenv("XDG_RUNTIME_DIR", outerRun.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    ASSERT_EQ(shown.size(), 1u);
    // Find returning 0 means the single message begins with the heading, followed by the reason.
    EXPECT_EQ(shown[0].Find("[チュートリアル]を開くことができませんでした\n\n原因\n"), 0)
        << shown[0].GetString();
}

TEST_F(ShellDialogsWindowTest, TheFirstClickIntoAListOpenedFromTheNavigatorMovesTheCurrentCell)
{
    // A file name of its own, so matching the filename in OpenFirstNavigatorEntry picks out this
    // list and not the shared one.
    const CString path = Scratch() / "opened.zbk";
    FakeListHost host;
    ASSERT_TRUE(CSampleListMaker(host).Make(path, 8, 0));
    App().AddToRecentFileList(path);
    // The most recent list is the navigator's first.
    CListDocument* opened = OpenFirstNavigatorEntry("開く(&O)...", path);
    ASSERT_NE(opened, nullptr);
    auto* view = dynamic_cast<CGridView*>(opened->GetFirstView());
    CListGrid& grid = *view->Grid();

    // The press comes while another window still has the keyboard; the main window gets it only
    // after the click, as a desktop gives it a moment later.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(0, 0), wxSize(120, 80));
    other->Show();
    ASSERT_TRUE(UserInput::Activate(*other));
    CRect cell;
    // Column 2, row 3: the pointer goes 4 pixels in from the cell's top-left corner, converted to
    // screen coordinates through the grid's cell area.
    grid.GetCellRect(2, 3, cell);
    FakeInput::MoveTo(grid.CellArea()->ClientToScreen(wxPoint(cell.left + 4, cell.top + 4)));
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    UserInput::Settle();
    // The extra frame is destroyed and the main frame activated only after the click has settled,
    // which is the order the existing comment describes.
    other->Destroy();
    ASSERT_TRUE(UserInput::Activate(*App().GetMainFrame()));
    WxTestEnvironment::PumpFor(100);
    EXPECT_EQ(grid.CurrentColumn(), 2);
    EXPECT_EQ(grid.CurrentRow(), 3);

    opened->Modify(false);
    App().GetDocManager()->CloseDocument(opened, true);
}

TEST_F(ShellDialogsWindowTest, TheSampleListKeepsTheWebFolderOfItsOwn)
{
    App().SetResourceFolder(ZANTOBY_RESOURCES);
    // The user's copy of the sample list, which the samples' navigator lists first.
    const CString path = CSampleCopy::GetUserFolder() + "/sample.zbk";
    // The samples' navigator opens on the user's copy of the sample list.
    CListDocument* sample = OpenFirstNavigatorEntry("ｻﾝﾌﾟﾙを開く(&E)...", path);
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->List().Place().IsSample());

    // Its Web output goes to the sample's own folder: the dialog does not let it change.
    auto* frame = dynamic_cast<wxFrame*>(sample->GetFirstView()->GetFrame());
    // Shared so that the answer, which runs later inside the dialog's modal loop, writes to
    // storage that outlives it. It stays -1 if no dialog was answered or control 1000 is missing,
    // and becomes 0 or 1 from IsEnabled otherwise.
    auto folderEnabled = std::make_shared<int>(-1);
    UserInput::AnswerNextModal([folderEnabled](wxWindow* dialog) {
        wxWindow* folder = dialog->FindWindow(1000);
        *folderEnabled = folder != nullptr ? folder->IsEnabled() : -1;
        // Escape closes the Web output dialog without making anything.
        UserInput::Press(WXK_ESCAPE);
    });
    ASSERT_TRUE(UserInput::ChooseMenu(*frame, {"ﾂｰﾙ(&T)", "Webﾌｧｲﾙ作成(&M)"}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(*folderEnabled, 0) << "the output folder can be changed";

    sample->Modify(false);
    App().GetDocManager()->CloseDocument(sample, true);
}
