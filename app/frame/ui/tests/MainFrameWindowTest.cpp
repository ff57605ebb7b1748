/*
 * Tests the main window of the running program by driving it through the wx event loop. Every test
 * works on one shared program start, reached through App(), so what one test changes (print mode,
 * toolbar choice, colours, recent files) stays for the tests after it, and several tests put back
 * what they changed before they end. The helpers compare bitmaps pixel by pixel, send menu
 * commands straight to an event handler and list a menu's item ids. BoxRecorder takes over the
 * message boxes so they are recorded and answered with no user present.
 */
#include "app/frame/ui/FormatBar.h"
#include "app/frame/ui/MainFrame.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/ProgramStart.h"
#include "foundation/AppBase.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/images/ToolbarArt.h"
#include "res/menus/CommandIds.h"
#include "shell/ColorPalette.h"
#include "shell/ui/ColorPaletteDlg.h"
#include "shell/ui/ColorSwatch.h"
#include "shell/ui/MenuBuilder.h"
#include "shell/ui/ResourceBitmaps.h"

#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <vector>

namespace {

// A document and view without windows, so that the frame has documents to count.
class TestDocument : public wxDocument
{
    // The dynamic-class macros let the wxDocTemplate in the closing test create documents and
    // views from their CLASSINFO.
    wxDECLARE_DYNAMIC_CLASS(TestDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestDocument, wxDocument);

class TestView : public wxView
{
  public:
    // The view has no window, so there is nothing for it to draw.
    void OnDraw(wxDC*) override {}
    wxDECLARE_DYNAMIC_CLASS(TestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestView, wxView);

// Records the boxes shown and answers each with the chosen button.
struct BoxRecorder
{
    // Each box shown while the handler is set is appended as "caption|text". The lambda reads
    // `answer` only when a box appears, so a test may change it after construction.
    BoxRecorder()
    {
        SetMessageBoxHandler([this](const CString& text, const CString& caption, unsigned) {
            boxes.push_back(caption + "|" + text);
            return answer;
        });
    }
    std::vector<CString> boxes;
    // Tests that must refuse a question set this to IDCANCEL.
    int answer = IDOK;
};

// The program started once for every test of this file, as a user starts it: splash, then the
// main window, with its settings in a scratch folder.
CZantobyApp& App()
{
    // A function-local static, so the folder is made on the first call, before StartProgram, and
    // lasts until the test program exits.
    static ScratchFolder scratch;
    return StartProgram({});
}

CMainFrame& Frame()
{
    // GetMainFrame() is dereferenced without a check, so every test needs the program to have its
    // main frame.
    return *App().GetMainFrame();
}

bool SameBitmap(const wxBitmap& a, const wxBitmap& b)
{
    // ConvertToImage keeps 3 RGB bytes per pixel, with alpha held apart, so two bitmaps that
    // differ only in transparency compare equal. A 16x16 pair compares 768 bytes. The sizes are
    // checked first, so std::equal never reads past the end of y.
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

wxBitmap ToolBitmap(wxAuiToolBar& bar, int id)
{
    // FindTool returns null for an id the bar lacks, and the result is dereferenced, so the id
    // must be a tool of that bar.
    return bar.FindTool(id)->GetBitmapFor(&bar);
}

wxBitmap MainImage(int index)
{
    // Takes the image from the same toolbar art the program loads, so a button is compared with
    // its source image and not with a copy.
    return CResourceBitmaps::GetToolbarImage(CToolbarArt::kMainBar, index);
}

void SendCommand(wxWindow& window, int id)
{
    // ProcessEvent handles the command at once and bypasses the menu, so its effect can be checked
    // as soon as this returns.
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(command);
}

std::vector<int> ItemIds(const wxMenu& menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        // A separator is recorded as 0, so the expected vectors can mark where each separator
        // sits.
        ids.push_back(item->IsSeparator() ? 0 : item->GetId());
    }
    return ids;
}

} // namespace

TEST(MainFrameWindowTest, MainWindowShowsItsTitleMenusToolbarsAndStatusPanes)
{
    CMainFrame& frame = Frame();
    // Under GTK a frame shows only after later passes of the event loop, so the loop is pumped
    // until it shows, before its title is read.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return frame.IsShown(); }));
    EXPECT_EQ(FromWx(frame.GetTitle()), "Zantoby 2.108.0");

    wxMenuBar* menus = frame.GetMenuBar();
    ASSERT_NE(menus, nullptr);
    // Only four top-level menus are expected, so the main window has no list menus at this point.
    ASSERT_EQ(menus->GetMenuCount(), 4u);
    EXPECT_EQ(FromWx(menus->GetMenuLabel(0)), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(FromWx(menus->GetMenuLabel(3)), "ﾍﾙﾌﾟ(&H)");
    EXPECT_NE(menus->FindItem(ID_SETTINGS), nullptr);

    // At the start the list toolbar shows with the print button of the last print mode.
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kMainBar));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kOpenBar));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kEditorBar));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kFormatBar));
    wxAuiToolBar* main = frame.GetToolbar(CToolbarChoice::kMainBar);
    EXPECT_EQ(main->GetToolCount(), 36);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_PRINT_IN_MODE), MainImage(9)));
    EXPECT_EQ(FromWx(main->GetToolShortHelp(ID_FILE_SAVE)), "上書き保存");

    wxStatusBar* status = frame.GetStatusBar();
    ASSERT_EQ(status->GetFieldsCount(), CMainFrame::kStatusPanes);
    // The row index starts at 0 and is shown from 1, with each number padded to four places: row 0
    // of 5 gives "   1 /    5".
    App().ShowRowPosition(0, 5);
    App().SetProgressText("12行目を読込中");
    EXPECT_EQ(FromWx(status->GetStatusText(1)), "   1 /    5");
    EXPECT_EQ(FromWx(status->GetStatusText(0)), "12行目を読込中");

    // A menu prompt gives way to the progress text when the menu closes.
    status->SetStatusText("prompt", 0);
    // Processing a close event for the file menu directly stands in for the user closing it.
    wxMenuEvent closed(wxEVT_MENU_CLOSE, 0, menus->GetMenu(0));
    frame.GetEventHandler()->ProcessEvent(closed);
    EXPECT_EQ(FromWx(status->GetStatusText(0)), "12行目を読込中");

    const CString shot = WxTestEnvironment::SaveScreenshot(frame, "main-frame");
    EXPECT_FALSE(shot.IsEmpty());
    // A row of -1 means there is no current row, so both panes end up empty.
    App().ClearProgressText();
    App().ShowRowPosition(-1, 0);
    EXPECT_EQ(FromWx(status->GetStatusText(0)), "");
    EXPECT_EQ(FromWx(status->GetStatusText(1)), "");
}

TEST(MainFrameWindowTest, ButtonImagesFollowPrintModeAndGridColours)
{
    CMainFrame& frame = Frame();
    wxAuiToolBar* main = frame.GetToolbar(CToolbarChoice::kMainBar);
    // The print button's picture follows the print mode. The mode is set back to preview-list at
    // the end, because the shared program keeps it.
    App().SetPrintMode(ID_FILE_PRINT_SHEET);
    EXPECT_EQ(App().GetPrintMode(), ID_FILE_PRINT_SHEET);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_PRINT_IN_MODE), MainImage(8)));

    // The default colour and a set colour each give the colour button its own picture from the
    // main bar's art.
    App().SetGridTextColor(kDefaultColor);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_TEXT_COLOR_CURRENT), MainImage(27)));
    App().SetGridTextColor(0x0000FF);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_TEXT_COLOR_CURRENT), MainImage(28)));
    App().SetGridBackColor(kDefaultColor);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_BACK_COLOR_CURRENT), MainImage(42)));
    App().SetGridBackColor(0x000000);
    EXPECT_TRUE(SameBitmap(ToolBitmap(*main, ID_BACK_COLOR_CURRENT), MainImage(35)));
    EXPECT_EQ(App().GetGridBackColor(), 0x000000u);
    // Puts a print mode back, since later tests run in the same program.
    App().SetPrintMode(ID_FILE_PREVIEW_LIST);
}

TEST(MainFrameWindowTest, EachKindOfWindowShowsItsToolbars)
{
    CMainFrame& frame = Frame();
    // RefreshListFrames chooses the toolbars for a kind of window, even when no window of that
    // kind is open.
    App().RefreshListFrames(CToolbarChoice::kPhotoEditor);
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kEditorBar));
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kFormatBar));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kMainBar));
    WxTestEnvironment::SaveScreenshot(frame, "main-frame-photo-editor-bars");

    // No document open: the open toolbar alone.
    App().RefreshListFrames(CToolbarChoice::kNoDocument);
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kOpenBar));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kEditorBar));

    // The list toolbar switched off by the user stays hidden for lists.
    App().SetListToolbarOn(false);
    EXPECT_FALSE(App().IsListToolbarOn());
    App().RefreshListFrames(CToolbarChoice::kList);
    // Every bar is checked up to kBarCount, and a failure names the bar's index.
    for (int bar = 0; bar < CToolbarChoice::kBarCount; ++bar) {
        EXPECT_FALSE(frame.IsToolbarShown(static_cast<CToolbarChoice::Bar>(bar))) << bar;
    }
    App().SetListToolbarOn(true);
    App().RefreshListFrames(CToolbarChoice::kList);
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kMainBar));

    // The view menu's toolbar command of the main window switches the open toolbar.
    App().RefreshListFrames(CToolbarChoice::kNoDocument);
    // Choosing the same item twice turns the open toolbar off and then on again, and the check
    // mark follows each time.
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "ﾂｰﾙ ﾊﾞｰ(&T)"}));
    EXPECT_FALSE(frame.IsToolbarShown(CToolbarChoice::kOpenBar));
    EXPECT_FALSE(frame.GetMenuBar()->IsChecked(ID_VIEW_TOOLBAR));
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "ﾂｰﾙ ﾊﾞｰ(&T)"}));
    EXPECT_TRUE(frame.IsToolbarShown(CToolbarChoice::kOpenBar));
    EXPECT_TRUE(frame.GetMenuBar()->IsChecked(ID_VIEW_TOOLBAR));

    // The list toolbar shown with no list open offers nothing to press but its open and help
    // buttons.
    App().RefreshListFrames(CToolbarChoice::kList);
    wxAuiToolBar* main = frame.GetToolbar(CToolbarChoice::kMainBar);
    for (int id : {ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_UNDO, ID_PRINT_IN_MODE, ID_SORT_ASCENDING, ID_FIND,
                   ID_DUPLICATE_ROW, ID_CREATE_WEB}) {
        // Tool states change on a later pass of the event loop, so each tool is pumped until it is
        // disabled. The failing id is streamed with the failure.
        EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !main->GetToolEnabled(id); })) << id;
    }
    EXPECT_TRUE(main->GetToolEnabled(ID_FILE_OPEN));
    EXPECT_TRUE(main->GetToolEnabled(ID_HELP_INDEX));
}

TEST(MainFrameWindowTest, WidthMenuSetsTheBorderWidthAndItsSwatch)
{
    CMainFrame& frame = Frame();
    // The format bar's width swatch drops its menu down, as in the photo editor.
    App().RefreshListFrames(CToolbarChoice::kPhotoEditor);
    CColorSwatch* swatch = frame.GetFormatBar()->GetSwatch(IDC_BORDER_WIDTH);
    ASSERT_NE(swatch, nullptr);
    // The extra 300 ms lets the swatch be laid out and drawn, so the click lands on it.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return swatch->IsShownOnScreen(); }));
    WxTestEnvironment::PumpFor(300);
    // The choice is queued before the click that opens the popup, and Finish reports whether it
    // was made.
    UserInput::ChooseInNextPopup({"5ﾄﾞｯﾄ"});
    UserInput::Click(*swatch, wxPoint(swatch->GetClientSize().x / 2, swatch->GetClientSize().y / 2));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(App().GetDrawingDefaults().borderWidth, 5);
    // The swatch picture is compared with a resource bitmap by id, and the bitmap changes with the
    // width chosen.
    EXPECT_TRUE(SameBitmap(swatch->GetPicture(), CResourceBitmaps::GetBitmap(340)));

    // The caller owns the returned menu and deletes it below. The first item is "no line", then a
    // separator, then consecutive width ids up to ID_BORDER_LAST. The check sits on ID_BORDER_NONE
    // + 5 because width 5 was chosen above.
    wxMenu* menu = frame.CreateWidthMenu();
    EXPECT_EQ(ItemIds(*menu), (std::vector<int>{ID_BORDER_NONE, 0, ID_BORDER_NONE + 1, ID_BORDER_NONE + 2,
                                                ID_BORDER_NONE + 3, ID_BORDER_NONE + 4, ID_BORDER_NONE + 5,
                                                ID_BORDER_NONE + 6, ID_BORDER_NONE + 7, ID_BORDER_LAST}));
    EXPECT_TRUE(menu->IsChecked(ID_BORDER_NONE + 5));
    EXPECT_FALSE(menu->IsChecked(ID_BORDER_NONE + 1));
    EXPECT_EQ(FromWx(menu->GetLabel(ID_BORDER_NONE)), "線なし");
    EXPECT_EQ(FromWx(menu->GetLabel(ID_BORDER_LAST)), "8ﾄﾞｯﾄ");
    delete menu;

    UserInput::ChooseInNextPopup({"線なし"});
    UserInput::Click(*swatch, wxPoint(swatch->GetClientSize().x / 2, swatch->GetClientSize().y / 2));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(App().GetDrawingDefaults().borderWidth, 0);
    EXPECT_TRUE(SameBitmap(swatch->GetPicture(), CResourceBitmaps::GetBitmap(335)));
    // Leaves a width set and switches back to the list's bars, since later tests share the
    // program.
    SendCommand(frame, ID_BORDER_NONE + 1);
    App().RefreshListFrames(CToolbarChoice::kList);
}

TEST(MainFrameWindowTest, PaletteMarksTheCurrentColourAndSetsTheDrawingColour)
{
    CMainFrame& frame = Frame();
    // The frame keeps one palette dialog, and each open reuses it.
    CColorPaletteDlg& palette = frame.GetPalette();
    CColorSwatch* fill = frame.GetFormatBar()->GetSwatch(IDC_FILL_COLOR);

    // The fill colour starts white: its cell carries a black mark, every other cell none.
    ASSERT_EQ(App().GetDrawingDefaults().fillColor, 0xFFFFFFu);
    // Sending a swatch's id opens the palette for that swatch's colour, titled with its name.
    SendCommand(frame, IDC_FILL_COLOR);
    ASSERT_TRUE(palette.IsShown());
    EXPECT_EQ(FromWx(palette.GetTitle()), "背景の色");
    // Palette cells are child windows found by their ids and are used without a null check. The
    // current colour's cell carries "*" in a colour that contrasts with it: black on white here,
    // white on black below.
    wxWindow* white = palette.FindWindow(1214);
    EXPECT_EQ(FromWx(white->GetLabel()), "*");
    EXPECT_EQ(white->GetForegroundColour(), *wxBLACK);
    EXPECT_EQ(white->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(FromWx(white->GetToolTipText()), "R:FF, G:FF, B:FF");
    EXPECT_EQ(FromWx(palette.FindWindow(1242)->GetLabel()), "");
    WxTestEnvironment::SaveScreenshot(palette, "colour-palette");

    // Choosing black sets the fill colour and its swatch and hides the palette.
    SendCommand(palette, 1242);
    EXPECT_FALSE(palette.IsShown());
    EXPECT_EQ(App().GetDrawingDefaults().fillColor, 0x000000u);
    EXPECT_EQ(fill->GetColor(), 0x000000u);

    // Opened again, black carries a white mark.
    SendCommand(frame, IDC_FILL_COLOR);
    EXPECT_EQ(FromWx(palette.FindWindow(1242)->GetLabel()), "*");
    EXPECT_EQ(palette.FindWindow(1242)->GetForegroundColour(), *wxWHITE);
    EXPECT_EQ(FromWx(white->GetLabel()), "");
    palette.Hide();

    // The shadow starts without colour: no mark; transparent keeps it so and shows the pattern.
    CColorSwatch* shadow = frame.GetFormatBar()->GetSwatch(IDC_SHADOW_COLOR);
    EXPECT_TRUE(shadow->ShowsPicture());
    SendCommand(frame, IDC_SHADOW_COLOR);
    // Cell ids run consecutively from the first cell's id, and all kCellCount cells are checked.
    for (int index = 0; index < CColorPalette::kCellCount; ++index) {
        EXPECT_EQ(FromWx(palette.FindWindow(1214 + index)->GetLabel()), "") << index;
    }
    // Transparent is a button, so it is reached with wxEVT_BUTTON and not with a menu command.
    wxCommandEvent transparent(wxEVT_BUTTON, CColorPalette::IDC_TRANSPARENT);
    palette.GetEventHandler()->ProcessEvent(transparent);
    EXPECT_EQ(App().GetDrawingDefaults().shadowColor, kDefaultColor);
    EXPECT_TRUE(shadow->ShowsPicture());
    // Choosing the cell found as white above puts the fill colour back to white, which is the
    // value this test asserts at its start.
    SendCommand(frame, IDC_FILL_COLOR);
    SendCommand(palette, 1214);
}

TEST(MainFrameWindowTest, PaletteOfAnotherOwnerTellsItsParent)
{
    // Both windows are stack objects and are destroyed at the end of the test.
    wxWindow owner(&Frame(), wxID_ANY);
    CColorPaletteDlg palette(&owner);
    palette.SetTransparentLabel("標準(&T)");
    int told = 0;
    owner.Bind(
        wxEVT_MENU, [&](wxCommandEvent& event) { told = event.GetId(); }, ID_WEB_TOP_TEXT_COLOR);
    // With kTellOwner, a choice is sent to the owner as a wxEVT_MENU carrying the given id, and
    // the program's drawing defaults stay unchanged.
    palette.ShowFor(CColorPaletteDlg::kTellOwner, ID_WEB_TOP_TEXT_COLOR, 0x00FF00, 10, 10);
    EXPECT_EQ(FromWx(palette.GetTitle()), "先頭行の文字色");
    EXPECT_EQ(FromWx(palette.FindWindow(CColorPalette::IDC_TRANSPARENT)->GetLabel()), "標準(&T)");
    EXPECT_EQ(FromWx(palette.FindWindow(1230)->GetLabel()), "*");
    const DrawingDefaults before = App().GetDrawingDefaults();
    // The chosen colour is read back through GetColor, and the text colour in the defaults must
    // not change.
    SendCommand(palette, 1229);
    EXPECT_EQ(told, ID_WEB_TOP_TEXT_COLOR);
    EXPECT_EQ(palette.GetColor(), 0x0000FFu);
    EXPECT_EQ(App().GetDrawingDefaults().textColor, before.textColor);
}

TEST(MainFrameWindowTest, DropDownsOfferRecentListsPrintModesAndColours)
{
    CMainFrame& frame = Frame();
    // With nothing in the recent-file list yet, the open button has no drop-down.
    EXPECT_EQ(frame.CreateDropDownMenu(ID_FILE_OPEN), nullptr);

    // The list document reports each list it opens or saves.
    App().AddToRecentFileList("/home/user/documents/lists/春の商品.zbk");
    App().GetDocManager()->AddFileToHistory(ToWx("/l/a&b.zbk"));
    wxMenu* recent = frame.CreateDropDownMenu(ID_FILE_OPEN);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(ItemIds(*recent), (std::vector<int>{ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 1}));
    EXPECT_EQ(FromWx(recent->GetLabel(ID_FILE_MRU_FILE1 + 1)), "/.../lists/春の商品.zbk");
    delete recent;
    // The file menu shows them numbered at its recent-file place.
    wxMenu* file = CMenuBuilder::FindRecentFileMenu(*frame.GetMenuBar());
    ASSERT_NE(file, nullptr);
    // In the file menu the "&" of a path is doubled so that it shows literally, and the "&1"
    // number is a mnemonic, which GetLabelText strips.
    EXPECT_EQ(FromWx(file->GetLabel(ID_FILE_MRU_FILE1)), "&1 /l/a&&b.zbk");
    EXPECT_EQ(FromWx(file->GetLabelText(ID_FILE_MRU_FILE1 + 1)), "2 /.../lists/春の商品.zbk");
    EXPECT_TRUE(file->IsEnabled(ID_FILE_MRU_FILE1));

    wxMenu* print = frame.CreateDropDownMenu(ID_PRINT_IN_MODE);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(ItemIds(*print),
              (std::vector<int>{ID_FILE_PRINT_LIST, ID_FILE_PRINT_SHEET, ID_FILE_PREVIEW_LIST,
                                ID_FILE_PREVIEW_SHEET, 0, ID_FILE_PAGE_SETUP}));
    EXPECT_EQ(FromWx(print->GetLabel(ID_FILE_PRINT_SHEET)), "単票印刷(&2)...");
    delete print;

    wxMenu* text = frame.CreateDropDownMenu(ID_TEXT_COLOR_CURRENT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ItemIds(*text),
              (std::vector<int>{ID_TEXT_COLOR_FIRST, 0, ID_TEXT_COLOR_FIRST + 1, ID_TEXT_COLOR_FIRST + 2,
                                ID_TEXT_COLOR_FIRST + 3, ID_TEXT_COLOR_FIRST + 4, ID_TEXT_COLOR_FIRST + 5,
                                ID_TEXT_COLOR_FIRST + 6, ID_TEXT_COLOR_FIRST + 7, ID_TEXT_COLOR_LAST}));
    EXPECT_EQ(FromWx(text->GetLabel(ID_TEXT_COLOR_FIRST)), "標準の文字色");
    EXPECT_TRUE(
        SameBitmap(text->FindItem(ID_TEXT_COLOR_FIRST + 2)->GetBitmap(), CResourceBitmaps::GetBitmap(327)));
    delete text;
    wxMenu* back = frame.CreateDropDownMenu(ID_BACK_COLOR_CURRENT);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(FromWx(back->GetLabel(ID_BACK_COLOR_FIRST)), "標準の背景色");
    EXPECT_EQ(back->GetMenuItemCount(), 10u);
    delete back;

    // A list that no longer opens leaves the recent-file list, once its failure is told.
    BoxRecorder boxes;
    // Index 0 is the newest entry, a path that does not exist. Opening it shows a box and drops
    // the entry, leaving the other one.
    App().OpenRecentFile(0);
    EXPECT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(App().GetRecentFiles().GetCount(), 1);
    EXPECT_EQ(App().GetRecentFiles().GetPath(0), "/home/user/documents/lists/春の商品.zbk");
}

TEST(MainFrameWindowTest, ClosingSeveralListsAsksFirstAndClosingSavesThePlacement)
{
    CMainFrame& frame = Frame();
    wxDocManager& manager = *App().GetDocManager();
    // Made by their own template: the manager would ask which kind of document to make.
    auto* kind = new wxDocTemplate(&manager, "test", "*.tst", "", "tst", "Test Doc", "Test View",
                                   CLASSINFO(TestDocument), CLASSINFO(TestView));
    // wxDOC_NEW makes an empty document with its view and no file.
    wxDocument* first = kind->CreateDocument("", wxDOC_NEW);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(kind->CreateDocument("", wxDOC_NEW), nullptr);

    BoxRecorder boxes;
    boxes.answer = IDCANCEL;
    // With two documents open, closing asks first. Cancel keeps both documents, saves nothing and
    // leaves the placement at its default. The "none" default shows the profile key is absent.
    EXPECT_FALSE(frame.Close());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0],
              "Zantoby v2.108.0 : MSG=20000|現在、複数のｳｨﾝﾄﾞｳを開いていますが\n全て閉じますか");
    EXPECT_EQ(manager.GetDocumentsVector().size(), 2u);
    EXPECT_EQ(App().Settings().GetMainFrameRect(), CRect(0, 0, 800, 600));
    EXPECT_TRUE(App().Core().GetProfileString("MainFrame", "Left", "none") == "none");

    // With one list left the window closes without asking and keeps its placement.
    first->DeleteAllViews();
    // The new size is pumped so the window manager applies it before the rectangle is read. The
    // saved rectangle is left, top, right and bottom taken from it.
    frame.SetSize(40, 30, 700, 500);
    WxTestEnvironment::PumpFor(200);
    const wxRect placed = frame.GetRect();
    EXPECT_TRUE(frame.Close());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(App().Settings().GetMainFrameRect(),
              CRect(placed.x, placed.y, placed.x + placed.width, placed.y + placed.height));
    EXPECT_EQ(App().Core().GetProfileInt("MainFrame", "Show", 0), 1);
    EXPECT_TRUE(manager.GetDocumentsVector().empty());
}

TEST(MainFrameWindowTest, AWxAssertionGoesToTheErrorLogAndTheProgramGoesOn)
{
    App();
    // What wx's own handler does when no test stands in the way: the application answers.
    const wxAssertHandler_t test =
        wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                              const wxString& condition, const wxString& message) {
            wxTheApp->OnAssertFailure(file.wc_str(), line, function.wc_str(), condition.wc_str(),
                                      message.wc_str());
        });
    wxFAIL_MSG("checked on purpose");
    wxSetAssertHandler(test);

    // The log file's name is not known in advance, so every file in the error folder is read and
    // joined before searching for the message and the source file name.
    std::string logs;
    for (const auto& entry :
         std::filesystem::directory_iterator(FileSystem::ToNative(CAppBase::GetErrorFolder()))) {
        logs += ScratchFolder::ReadBytes(FileSystem::FromNative(entry.path()));
    }
    EXPECT_NE(logs.find("checked on purpose"), std::string::npos);
    EXPECT_NE(logs.find("file=MainFrameWindowTest.cpp"), std::string::npos);
}
