/*
 * Builds the MDI parent frame: the menu bar, four toolbars under a wxAuiManager and a status bar.
 * It also binds the commands the frame answers itself. m_toolbars (a CToolbarChoice) decides which
 * toolbars a kind of window shows, and RefreshListFrames applies that choice to the layout panes.
 * Drop-down arrows and the format bar's swatches open popup menus or the colour palette, and every
 * pick is passed to the application object. The frame keeps its last normal rectangle so that
 * OnClose can save it once every document has closed.
 */
#include "app/frame/ui/MainFrame.h"

#include "app/frame/ToolbarImages.h"
#include "app/frame/ui/FormatBar.h"
#include "app/frame/ui/StatusBar.h"
#include "app/settings/VersionInfo.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "foundation/ui/DocumentLookup.h"
#include "platform/MessageBox.h"
#include "platform/ShowCommands.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/WxText.h"
#include "res/images/BitmapArt.h"
#include "res/images/ToolbarArt.h"
#include "res/menus/CommandIds.h"
#include "shell/ui/ColorPaletteDlg.h"
#include "shell/ui/ColorSwatch.h"
#include "shell/ui/MenuBuilder.h"
#include "shell/ui/ResourceBitmaps.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace {

// A toolbar button: its command and image; command 0 is a separator.
struct Button
{
    // Command 0 marks a separator; AddButtons then ignores the image.
    int id;
    int image;
};

// The open bar, used while no document is active: open, then help.
constexpr Button kOpenButtons[] = {{ID_FILE_OPEN, 0}, {0, 0}, {ID_HELP_INDEX, 1}};

// Images index the main bar's art. The print and colour buttons start at 9, 27 and 42, the
// defaults of CToolbarImages, and the setters below replace them later.
constexpr Button kMainButtons[] = {{ID_FILE_OPEN, 0},
                                   {ID_FILE_SAVE, 1},
                                   {0, 7},
                                   {ID_EDIT_CUT, 2},
                                   {ID_EDIT_COPY, 3},
                                   {ID_EDIT_PASTE, 4},
                                   {0, 7},
                                   {ID_EDIT_UNDO, 5},
                                   {ID_EDIT_REDO, 6},
                                   {0, 7},
                                   {ID_PRINT_IN_MODE, 9},
                                   {0, 7},
                                   {ID_SORT_ASCENDING, 11},
                                   {ID_SORT_DESCENDING, 12},
                                   {0, 7},
                                   {ID_TEXT_COLOR_CURRENT, 27},
                                   {ID_BACK_COLOR_CURRENT, 42},
                                   {0, 7},
                                   {ID_FIND, 13},
                                   {ID_EXTRACT, 14},
                                   {0, 7},
                                   {ID_INSERT_LINE, 15},
                                   {ID_DUPLICATE_ROW, 16},
                                   {ID_DELETE_ROWS, 17},
                                   {0, 7},
                                   {ID_IMPORT_PHOTO, 18},
                                   {ID_CONTINUOUS_IMPORT, 19},
                                   {ID_DELETE_PHOTO, 20},
                                   {ID_EDIT_PHOTO, 21},
                                   {ID_ROTATE_RIGHT, 22},
                                   {ID_ROTATE_LEFT, 23},
                                   {ID_PHOTO_OUTPUT, 24},
                                   {0, 7},
                                   {ID_CREATE_WEB, 25},
                                   {0, 7},
                                   {ID_HELP_INDEX, 26}};

// The photo editor's bar. Its images index the editor bar's own art, so the numbers restart rather
// than following the main bar.
constexpr Button kEditorButtons[] = {{ID_FILE_OPEN, 0},
                                     {ID_FILE_SAVE, 1},
                                     {0, 0},
                                     {ID_EDIT_CUT, 2},
                                     {ID_EDIT_COPY, 3},
                                     {ID_EDIT_PASTE, 4},
                                     {0, 0},
                                     {ID_EDIT_UNDO, 5},
                                     {ID_EDIT_REDO, 6},
                                     {0, 0},
                                     {EditorCommand::kDuplicate, 7},
                                     {EditorCommand::kDelete, 8},
                                     {0, 0},
                                     {EditorCommand::kGroup, 9},
                                     {EditorCommand::kUngroup, 10},
                                     {0, 0},
                                     {EditorCommand::kFlipLeftRight, 11},
                                     {EditorCommand::kFlipTopBottom, 12},
                                     {EditorCommand::kRotateRight, 13},
                                     {EditorCommand::kRotateLeft, 14},
                                     {0, 0},
                                     {EditorCommand::kFitWindow, 15},
                                     {EditorCommand::kFitWidth, 16},
                                     {EditorCommand::kFitHeight, 17},
                                     {EditorCommand::kActualSize, 18},
                                     {0, 0},
                                     {EditorCommand::kBringToFront, 19},
                                     {EditorCommand::kSendToBack, 20},
                                     {0, 0},
                                     {EditorCommand::kProperties, 21},
                                     {0, 0},
                                     {ID_HELP_INDEX, 22}};

// The toolbars in the order of CToolbarChoice's flags, by resource id.
constexpr int kBarIds[CToolbarChoice::kBarCount] = {CToolbarArt::kOpenBar, CToolbarArt::kMainBar,
                                                    CToolbarArt::kEditorBar, CToolbarArt::kFormatBar};

// Status panes after the message pane: position, zoom and the four lock keys, each sized by
// the text it shows at its widest.
constexpr const char* kPaneSizers[CMainFrame::kStatusPanes - 1] = {"10000 / 10000", "100 %", "ｶﾅ",
                                                                   "CAP",           "NUM",   "SCRL"};

// One name per toolbar resource id keeps each layout pane distinct.
wxString PaneName(int barId)
{
    return wxString::Format("toolbar%d", barId);
}

// Each tooltip serves as both the tool's label and its short help.
void AddButtons(wxAuiToolBar& bar, int barId, const Button* buttons, size_t count)
{
    for (size_t index = 0; index < count; ++index) {
        const Button& button = buttons[index];
        if (button.id == 0) {
            bar.AddSeparator();
            continue;
        }
        const wxString tip = ToWx(CMenuTables::GetToolTip(button.id));
        bar.AddTool(button.id, tip, CResourceBitmaps::GetToolbarImage(barId, button.image), tip);
    }
}

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(800, 600),
                          wxDEFAULT_FRAME_STYLE)
{
    CString title;
    // The title is the product name followed by the application's version string.
    title.Format("%s %s", kProductName, wxGetApp().GetVersionString().GetString());
    SetTitle(ToWx(title));
    SetIcons(CResourceBitmaps::GetProgramIcons());

    wxMenuBar* menus = CMenuBuilder::CreateMenuBar(IDR_MAINFRAME);
    SetMenuBar(menus);
    // The recent-file submenu is handed to the document manager here and taken back in the
    // destructor.
    manager->FileHistoryUseMenu(CMenuBuilder::FindRecentFileMenu(*menus));

    // The managed window must be set before panes are added. Toolbars go in before the MDI client
    // becomes the centre pane, and Update lays everything out.
    m_aui.SetManagedWindow(this);
    CreateToolbars();
    m_aui.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("documents").CenterPane());
    m_aui.Update();
    // The status bar is made after the layout and is not one of the managed panes.
    CreateStatusPanes();

    // GTK's MDI puts up a new window's menus only on the idle pass after the one that makes it
    // current, and nothing may come to start that pass: the old menus would stay until input.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        const wxMDIChildFrame* child = GetActiveChild();
        // Idle events keep coming until the active child's menu bar is shown.
        if (child != nullptr && child->GetMenuBar() != nullptr && !child->GetMenuBar()->IsShown()) {
            event.RequestMore();
        }
    });

    // One palette serves every colour swatch; OnColorSwatch shows it and OnClose hides it.
    m_palette = new CColorPaletteDlg(this);
    // Colours picked in the palette go straight to the application's drawing defaults.
    m_palette->SetDrawingColorSetter(
        [](int target, COLORREF color) { wxGetApp().SetDrawingColor(target, color); });

    // The starting rectangle counts as the normal one until the frame is moved or sized.
    m_normalRect = GetRect();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnToolDropDown, this);
    Bind(wxEVT_MENU, &CMainFrame::OnWidthSwatch, this, IDC_BORDER_WIDTH);
    // One range covers the four colour swatches, from border colour to shadow colour.
    Bind(wxEVT_MENU, &CMainFrame::OnColorSwatch, this, IDC_BORDER_COLOR, IDC_SHADOW_COLOR);
    Bind(wxEVT_MENU, &CMainFrame::OnBorderWidth, this, ID_BORDER_NONE, ID_BORDER_LAST);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBorderWidth, this, ID_BORDER_NONE, ID_BORDER_LAST);
    // There is one id per recent-file slot; OnRecentFile subtracts the first id to get the index.
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, ID_FILE_MRU_FILE1,
         ID_FILE_MRU_FILE1 + kRecentFileCount - 1);
    // Close, save and save-as share one handler, which treats any id other than close and save as
    // save-as.
    Bind(wxEVT_MENU, &CMainFrame::OnFileCommand, this, ID_FILE_CLOSE, ID_FILE_SAVE_AS);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFileCommand, this, ID_FILE_CLOSE, ID_FILE_SAVE_AS);
    // The print button's key, for the list shown; no menu item carries it.
    wxAcceleratorEntry print(wxACCEL_CTRL, 'P', ID_PRINT_IN_MODE);
    // The table holds this single entry.
    SetAcceleratorTable(wxAcceleratorTable(1, &print));
    // The list toolbar's commands belong to a list; with none open, nothing answers for them.
    for (const Button& button : kMainButtons) {
        // Separators, open, help and the ids already bound in the file range are skipped. Every
        // other main-bar command is then enabled only while a document is current.
        if (button.id != 0 && button.id != ID_FILE_OPEN && button.id != ID_HELP_INDEX &&
            (button.id < ID_FILE_CLOSE || button.id > ID_FILE_SAVE_AS)) {
            Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFileCommand, this, button.id);
        }
    }
    Bind(wxEVT_MENU, &CMainFrame::OnExit, this, ID_APP_EXIT);
    Bind(wxEVT_MENU, &CMainFrame::OnViewToolbar, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewToolbar, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_MENU, &CMainFrame::OnViewStatusBar, this, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewStatusBar, this, ID_VIEW_STATUS_BAR);
    // The lock-key panes are checked on each idle pass.
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    // The frame's size events end in the layout manager, which keeps the MDI client from seeing
    // them; it hears them first.
    m_aui.Bind(wxEVT_SIZE, &CMainFrame::OnPlacementChanged, this);
    // Moves also update the saved normal rectangle.
    Bind(wxEVT_MOVE, &CMainFrame::OnPlacementChanged, this);
    Bind(wxEVT_ICONIZE, &CMainFrame::OnIconize, this);
}

CMainFrame::~CMainFrame()
{
    // The layout manager is detached first. The recent-file menu is then removed only if both the
    // manager and a menu bar still exist.
    m_aui.UnInit();
    if (GetDocumentManager() != nullptr) {
        if (wxMenuBar* menus = GetMenuBar()) {
            GetDocumentManager()->FileHistoryRemoveMenu(CMenuBuilder::FindRecentFileMenu(*menus));
        }
    }
}

wxAuiToolBar* CMainFrame::NewToolbar(int id)
{
    return new wxAuiToolBar(this, id, wxDefaultPosition, wxDefaultSize,
                            wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
}

void CMainFrame::CreateToolbars()
{
    m_bars[CToolbarChoice::kOpenBar] = NewToolbar(CToolbarArt::kOpenBar);
    AddButtons(*m_bars[CToolbarChoice::kOpenBar], CToolbarArt::kOpenBar, kOpenButtons,
               std::size(kOpenButtons));
    // The drop-down arrow on the open button lists recent files.
    m_bars[CToolbarChoice::kOpenBar]->SetToolDropDown(ID_FILE_OPEN, true);

    wxAuiToolBar* main = NewToolbar(CToolbarArt::kMainBar);
    m_bars[CToolbarChoice::kMainBar] = main;
    AddButtons(*main, CToolbarArt::kMainBar, kMainButtons, std::size(kMainButtons));
    // Each of these buttons has its own case in CreateDropDownMenu.
    for (int id : {ID_FILE_OPEN, ID_PRINT_IN_MODE, ID_TEXT_COLOR_CURRENT, ID_BACK_COLOR_CURRENT}) {
        main->SetToolDropDown(id, true);
    }

    m_bars[CToolbarChoice::kEditorBar] = NewToolbar(CToolbarArt::kEditorBar);
    AddButtons(*m_bars[CToolbarChoice::kEditorBar], CToolbarArt::kEditorBar, kEditorButtons,
               std::size(kEditorButtons));
    m_bars[CToolbarChoice::kEditorBar]->SetToolDropDown(ID_FILE_OPEN, true);

    // The format bar builds its own tools and swatches, and GetFormatBar relies on this slot
    // holding that type.
    m_bars[CToolbarChoice::kFormatBar] = new CFormatBar(this, CToolbarArt::kFormatBar);

    for (int bar = 0; bar < CToolbarChoice::kBarCount; ++bar) {
        // Each bar is realised before it becomes a pane, so the pane gets its final size.
        m_bars[bar]->Realize();
        // The editor toolbar and the format toolbar share the second row.
        m_aui.AddPane(m_bars[bar], wxAuiPaneInfo()
                                       .Name(PaneName(kBarIds[bar]))
                                       .ToolbarPane()
                                       .Top()
                                       .Row(bar == CToolbarChoice::kFormatBar ? 1 : 0)
                                       .Show(bar == CToolbarChoice::kMainBar));
    }
    // The print button switches from the table's default image to the one for the current print
    // mode.
    SetPrintButtonImage(wxGetApp().GetPrintMode());
}

void CMainFrame::CreateStatusPanes()
{
    wxStatusBar* bar = CreateStatusBar(kStatusPanes);
    // Only the message pane stretches (width -1); the other elements start at zero and the loop
    // fills them in.
    int widths[kStatusPanes] = {-1};
    int styles[kStatusPanes] = {wxSB_FLAT};
    for (int pane = 1; pane < kStatusPanes; ++pane) {
        // Each fixed pane is as wide as its sizer text plus 12 pixels.
        widths[pane] = bar->GetTextExtent(ToWx(kPaneSizers[pane - 1])).x + 12;
        styles[pane] = wxSB_SUNKEN;
    }
    bar->SetStatusWidths(kStatusPanes, widths);
    bar->SetStatusStyles(kStatusPanes, styles);
}

CFormatBar* CMainFrame::GetFormatBar() const
{
    // The cast holds because CreateToolbars puts a CFormatBar into this slot.
    return static_cast<CFormatBar*>(m_bars[CToolbarChoice::kFormatBar]);
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    // CreateStatusBar calls this override, so the frame's status bar is a CStatusBar with the
    // requested number of panes.
    auto* bar = new CStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void CMainFrame::SetPaneText(int pane, const CString& text)
{
    // Does nothing while there is no status bar.
    if (wxStatusBar* bar = GetStatusBar()) {
        bar->SetStatusText(ToWx(text), pane);
    }
}

void CMainFrame::DrawPanesNow()
{
    if (wxStatusBar* bar = GetStatusBar()) {
        // Drawing the bar draws the whole window, where a list's window may just have been added.
        GtkGlue::LayOutPending(*this);
        bar->Update();
    }
}

void CMainFrame::DoGiveHelp(const wxString& text, bool show)
{
    wxDocMDIParentFrame::DoGiveHelp(text, show);
    // When a menu's help text goes away, the message pane shows the progress text again instead of
    // staying empty.
    if (!show && GetStatusBar() != nullptr) {
        GetStatusBar()->SetStatusText(ToWx(m_progressText), 0);
    }
}

void CMainFrame::SetPrintButtonImage(int printCommand)
{
    wxAuiToolBar* main = m_bars[CToolbarChoice::kMainBar];
    // For example, ID_FILE_PRINT_SHEET gives image 8, and any unknown mode gives 9.
    main->SetToolBitmap(ID_PRINT_IN_MODE,
                        CResourceBitmaps::GetToolbarImage(CToolbarArt::kMainBar,
                                                          CToolbarImages::GetPrintImage(printCommand)));
    main->Refresh();
}

void CMainFrame::SetTextColorButtonImage(COLORREF color)
{
    wxAuiToolBar* main = m_bars[CToolbarChoice::kMainBar];
    // For example, red (0x0000FF) gives image 28, white gives 34, and any colour not in the table
    // gives 27.
    main->SetToolBitmap(
        ID_TEXT_COLOR_CURRENT,
        CResourceBitmaps::GetToolbarImage(CToolbarArt::kMainBar, CToolbarImages::GetTextColorImage(color)));
    main->Refresh();
}

void CMainFrame::SetBackColorButtonImage(COLORREF color)
{
    wxAuiToolBar* main = m_bars[CToolbarChoice::kMainBar];
    // For example, black gives 35, red gives 36, and any colour not in the table gives 42.
    main->SetToolBitmap(
        ID_BACK_COLOR_CURRENT,
        CResourceBitmaps::GetToolbarImage(CToolbarArt::kMainBar, CToolbarImages::GetBackColorImage(color)));
    main->Refresh();
}

void CMainFrame::ShowDrawingDefaults(const DrawingDefaults& defaults)
{
    GetFormatBar()->ShowDefaults(defaults);
}

bool CMainFrame::IsToolbarShown(CToolbarChoice::Bar bar)
{
    // The layout pane's flag is the source of truth, not the toolbar window's own visibility.
    return m_aui.GetPane(m_bars[bar]).IsShown();
}

void CMainFrame::RefreshListFrames(int kind)
{
    // Screen updates are held back until every pane has changed, so the bars do not flicker one by
    // one.
    wxWindowUpdateLocker lock(this);
    CToolbarChoice::Visibility current;
    for (int bar = 0; bar < CToolbarChoice::kBarCount; ++bar) {
        current[bar] = IsToolbarShown(static_cast<CToolbarChoice::Bar>(bar));
    }
    bool listOpen = false;
    for (wxDocument* document : GetDocumentManager()->GetDocumentsVector()) {
        // A list counts as open if any document's class name matches the list document class.
        listOpen = listOpen || document->GetClassInfo()->GetClassName() == wxString("CZantobyDoc");
    }
    // Given the current visibility, Choose can leave everything as it is, for example when no
    // document is active but a list is still open.
    const CToolbarChoice::Visibility shown = m_toolbars.Choose(kind, listOpen, current);
    for (int bar = 0; bar < CToolbarChoice::kBarCount; ++bar) {
        m_aui.GetPane(m_bars[bar]).Show(shown[bar]);
    }
    m_aui.Update();
}

wxMenu* CMainFrame::CreateDropDownMenu(int buttonId) const
{
    // The caller owns the menu; when nothing was added, it is deleted here and null is returned.
    auto* menu = new wxMenu();
    switch (buttonId) {
    case ID_FILE_OPEN: {
        CRecentFileList& recent = wxGetApp().GetRecentFiles();
        for (int index = 0; index < recent.GetCount(); ++index) {
            wxString name = ToWx(recent.GetDisplayName(index));
            // Ampersands are doubled so that wx shows them instead of taking them as mnemonics.
            name.Replace("&", "&&");
            menu->Append(ID_FILE_MRU_FILE1 + index, name);
        }
        break;
    }
    case ID_PRINT_IN_MODE:
        for (int id :
             {ID_FILE_PRINT_LIST, ID_FILE_PRINT_SHEET, ID_FILE_PREVIEW_LIST, ID_FILE_PREVIEW_SHEET}) {
            menu->AppendCheckItem(id, ToWx(CMenuTables::FindCommandText(id)));
        }
        menu->AppendSeparator();
        menu->Append(ID_FILE_PAGE_SETUP, ToWx(CMenuTables::FindCommandText(ID_FILE_PAGE_SETUP)));
        break;
    case ID_TEXT_COLOR_CURRENT:
    case ID_BACK_COLOR_CURRENT: {
        // The first id is the default-colour entry, and the eight ids after it are the colours,
        // each shown with its swatch bitmap.
        const int first = buttonId == ID_TEXT_COLOR_CURRENT ? ID_TEXT_COLOR_FIRST : ID_BACK_COLOR_FIRST;
        menu->Append(first, ToWx(buttonId == ID_TEXT_COLOR_CURRENT ? "標準の文字色" : "標準の背景色"));
        menu->AppendSeparator();
        for (int index = 0; index < 8; ++index) {
            const int id = first + 1 + index;
            auto* item = new wxMenuItem(menu, id, ToWx(CMenuTables::FindCommandText(id)));
            item->SetBitmap(CResourceBitmaps::GetBitmap(CBitmapArt::kFirstColorSwatch + index));
            menu->Append(item);
        }
        break;
    }
    default:
        break;
    }
    // Buttons without a case, or an empty recent-file list, give no menu.
    if (menu->GetMenuItemCount() == 0) {
        delete menu;
        return nullptr;
    }
    return menu;
}

wxMenu* CMainFrame::CreateWidthMenu() const
{
    auto* menu = new wxMenu();
    menu->AppendCheckItem(ID_BORDER_NONE, ToWx("線なし"));
    menu->AppendSeparator();
    for (int width = 1; width <= DrawingDefaults::kMaxBorderWidth; ++width) {
        CString text;
        text.Format("%dﾄﾞｯﾄ", width);
        // Item ids are ID_BORDER_NONE plus the width, so 3 dots gets ID_BORDER_NONE + 3;
        // OnBorderWidth subtracts the base again.
        menu->AppendCheckItem(ID_BORDER_NONE + width, ToWx(text));
    }
    // The current width is checked; width 0 checks the no-line item.
    menu->Check(ID_BORDER_NONE + wxGetApp().GetDrawingDefaults().borderWidth, true);
    return menu;
}

void CMainFrame::PopupUnder(wxMenu* menu, wxAuiToolBar* bar, int buttonId)
{
    // Without a bar there is nowhere to show the menu, so it is only freed; deleting a null menu
    // does nothing.
    if (menu == nullptr || bar == nullptr) {
        delete menu;
        return;
    }
    const wxRect button = bar->GetToolRect(buttonId);
    // The point one pixel below the button goes from the bar's client coordinates to screen
    // coordinates and then to the frame's own, which PopupMenu expects.
    const wxPoint under = bar->ClientToScreen(wxPoint(button.x, button.y + button.height + 1));
    PopupMenu(menu, ScreenToClient(under));
    // PopupMenu returns only after the menu has closed, so the menu can be deleted here.
    delete menu;
}

void CMainFrame::OnToolDropDown(wxAuiToolBarEvent& event)
{
    // A click on the button itself, not its arrow, goes on as an ordinary tool click.
    if (!event.IsDropDownClicked()) {
        event.Skip();
        return;
    }
    const int id = event.GetToolId();
    wxAuiToolBar* under = static_cast<wxAuiToolBar*>(event.GetEventObject());
    if (id == ID_FILE_OPEN) {
        // Under the open button of whichever toolbar with one is showing.
        under = nullptr;
        // Bars are tried in the order open, main, editor. If none is shown, no menu appears.
        for (CToolbarChoice::Bar bar :
             {CToolbarChoice::kOpenBar, CToolbarChoice::kMainBar, CToolbarChoice::kEditorBar}) {
            if (IsToolbarShown(bar)) {
                under = m_bars[bar];
                break;
            }
        }
    }
    PopupUnder(CreateDropDownMenu(id), under, id);
}

void CMainFrame::OnWidthSwatch(wxCommandEvent&)
{
    CColorSwatch* swatch = GetFormatBar()->GetSwatch(IDC_BORDER_WIDTH);
    const wxRect area = swatch->GetRect();
    wxMenu* menu = CreateWidthMenu();
    // The swatch's rectangle is relative to its parent, the format bar, so the conversion starts
    // from there.
    const wxPoint under = swatch->GetParent()->ClientToScreen(wxPoint(area.x, area.y + area.height + 1));
    PopupMenu(menu, ScreenToClient(under));
    delete menu;
}

void CMainFrame::OnColorSwatch(wxCommandEvent& event)
{
    CColorSwatch* swatch = GetFormatBar()->GetSwatch(event.GetId());
    const wxRect area = swatch->GetScreenRect();
    // The palette opens just below the swatch, with the swatch id as its target and the current
    // default colour preselected.
    m_palette->ShowFor(CColorPaletteDlg::kSetDrawingColor, event.GetId(),
                       wxGetApp().GetDrawingDefaults().GetColor(event.GetId()), area.x, area.y + area.height);
}

void CMainFrame::OnBorderWidth(wxCommandEvent& event)
{
    // The offset from ID_BORDER_NONE is the width, so the no-line item sets 0.
    wxGetApp().SetBorderWidth(event.GetId() - ID_BORDER_NONE);
}

void CMainFrame::OnUpdateBorderWidth(wxUpdateUIEvent& event)
{
    // Only the item whose offset equals the current width is checked.
    event.Check(event.GetId() - ID_BORDER_NONE == wxGetApp().GetDrawingDefaults().borderWidth);
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    wxGetApp().OpenRecentFile(event.GetId() - ID_FILE_MRU_FILE1);
}

void CMainFrame::OnFileCommand(wxCommandEvent& event)
{
    // A copy is handed to the document manager's handler.
    wxCommandEvent forwarded(event);
    switch (event.GetId()) {
    case ID_FILE_CLOSE:
        GetDocumentManager()->OnFileClose(forwarded);
        break;
    case ID_FILE_SAVE:
        GetDocumentManager()->OnFileSave(forwarded);
        break;
    default:
        GetDocumentManager()->OnFileSaveAs(forwarded);
        break;
    }
}

void CMainFrame::OnUpdateFileCommand(wxUpdateUIEvent& event)
{
    // Enabled only while the document manager has a current document.
    event.Enable(GetDocumentManager()->GetCurrentDocument() != nullptr);
}

void CMainFrame::OnExit(wxCommandEvent&)
{
    Close();
}

void CMainFrame::OnViewToolbar(wxCommandEvent&)
{
    // View > Toolbar toggles the wanted flag of the open bar only, then recomputes the toolbars as
    // if no document were active.
    m_toolbars.SetWanted(CToolbarChoice::kOpenBar, !m_toolbars.IsWanted(CToolbarChoice::kOpenBar));
    RefreshListFrames(CToolbarChoice::kNoDocument);
}

void CMainFrame::OnUpdateViewToolbar(wxUpdateUIEvent& event)
{
    event.Check(m_toolbars.IsWanted(CToolbarChoice::kOpenBar));
}

void CMainFrame::OnViewStatusBar(wxCommandEvent&)
{
    wxStatusBar* bar = GetStatusBar();
    // The size event lets the layout give the status bar's space back or take it again.
    bar->Show(!bar->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event)
{
    event.Check(GetStatusBar()->IsShown());
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The lock keys' panes show their name while the lock is on. This desktop has no kana lock,
    // so its pane stays empty.
    const wxKeyCode keys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
    const char* names[] = {"CAP", "NUM", "SCRL"};
    for (int index = 0; index < 3; ++index) {
        // The pane text changes only when the lock state changes, so idle passes do not redraw the
        // status bar for nothing.
        const wxString text = wxGetKeyState(keys[index]) ? wxString(names[index]) : wxString();
        if (text != m_lockTexts[index]) {
            m_lockTexts[index] = text;
            // Panes 4 to 6 hold CAP, NUM and SCRL; pane 3, the kana pane, is never written here.
            GetStatusBar()->SetStatusText(text, 4 + index);
        }
    }
}

void CMainFrame::OnPlacementChanged(wxEvent& event)
{
    event.Skip();
    // Only a shown, normal placement is recorded, so maximising or minimising keeps the size to
    // restore.
    if (IsShown() && !IsMaximized() && !IsIconized() && !IsFullScreen()) {
        m_normalRect = GetRect();
    }
}

void CMainFrame::OnIconize(wxIconizeEvent& event)
{
    event.Skip();
    // A minimised window has no client area, so whatever was laid out meanwhile (a list handed
    // over, a toolbar switched) has no size; the window lays itself out again as it comes back.
    if (!event.IsIconized()) {
        SendSizeEvent();
        Refresh();
    }
}

CRect CMainFrame::GetNormalRect() const
{
    // The wx rectangle's width and height become right and bottom edges; for example, x 10 and
    // width 800 give right 810.
    return CRect(m_normalRect.x, m_normalRect.y, m_normalRect.x + m_normalRect.width,
                 m_normalRect.y + m_normalRect.height);
}

int CMainFrame::GetShowCommand() const
{
    // Minimised is tested before maximised.
    if (IsIconized()) {
        return SW_SHOWMINIMIZED;
    }
    return IsMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    CZantobyApp& app = wxGetApp();
    // The question is asked only when the close can be vetoed, the setting is on and more than one
    // document is open; anything but OK cancels.
    if (event.CanVeto() && app.Settings().GetAlertMultiDoc() &&
        CDocumentLookup::GetDocumentCount(*GetDocumentManager()) > 1 &&
        app.AskMessage(kCloseAllWindows, MB_OKCANCEL) != IDOK) {
        event.Veto();
        return;
    }
    // The documents close one at a time, newest first: a photo editor before its list, since
    // saving the editor changes the list and a closing list closes its editors itself.
    wxDocManager& manager = *GetDocumentManager();
    // The list is fetched again after each close, because closing a list also closes its editors.
    for (wxDocVector documents = manager.GetDocumentsVector(); !documents.empty();
         documents = manager.GetDocumentsVector()) {
        // When the close cannot be vetoed the documents are forced shut. Otherwise any document
        // that refuses stops the frame from closing, and nothing is saved.
        if (!manager.CloseDocument(documents.back(), !event.CanVeto())) {
            event.Veto();
            return;
        }
    }
    // The normal rectangle is saved even when the frame is maximised, alongside the show state.
    const CRect normal = GetNormalRect();
    app.Settings().SetMainFrameRect(normal.left, normal.top, normal.right, normal.bottom);
    app.Settings().SetMainFrameShow(GetShowCommand());
    m_palette->Hide();
    // Skipping lets the default handling go on and destroy the frame.
    event.Skip();
}
