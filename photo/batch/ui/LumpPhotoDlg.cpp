/*
 * A resizable dialog for adding many new photos at once. The user picks a folder, its photos are
 * read into the grid's thumbnail list one per row, and the grid buttons break rows, delete rows or
 * cells and zoom before OK. The dialog is the load monitor for CThumbnailList::LoadFolder: it
 * shows path and count, asks after a failed file, and pumps messages so cancel can stop the read.
 * m_loading blocks OK and a second read while reading. Leaving stores the folder in the profile
 * and frees each picture; FillLayout copies the grid's layout out.
 */
#include "photo/batch/ui/LumpPhotoDlg.h"

#include "foundation/ui/FieldEvents.h"
#include "foundation/ui/MessagePump.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "photo/batch/IPhotoProfile.h"
#include "photo/batch/ui/LumpPhotoGrid.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

namespace {

enum : int
{
    idFolder = 1032,
    idGrid = 1033,
    idStatus = 1034,
    idCount = 1035,
    idPosition = 1038,
    idZoom = 1044,
    idDeleteCells = 1062,
    idDeleteRows = 1087,
    idHelp = 1091,
    idCancel = 1100,
    idOk = 1104,
    idBreakRow = 1105,
};

constexpr const char* kHelpTopic = "LumpPhotoDlg";
constexpr unsigned kFocusKeys = DIF_UP_PREVIOUS | DIF_DOWN_NEXT | DIF_ENTER_NEXT;
// Items with both flags keep to the bottom-right corner when the dialog is resized.
constexpr unsigned kCorner = DIF_MOVE_BOTTOM | DIF_MOVE_RIGHT;

// How each item moves or grows with the dialog, its focus keys and its tip; an entry with id 0
// ends the table.
const DialogItemInfo kItems[] = {
    {idFolder, DIF_ENTER_NEXT | DIF_SIZE_RIGHT, kDefaultColor, kDefaultColor, 0,
     "読み込みたい写真が保存してあるﾌｫﾙﾀﾞを指定します"},
    {idGrid, DIF_SIZE_RIGHT | DIF_SIZE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {idStatus, DIF_MOVE_BOTTOM | DIF_SIZE_RIGHT, kDefaultColor, kDefaultColor, 0, nullptr},
    {idCount, kCorner, kDefaultColor, kDefaultColor, 0, "読み込む写真の枚数を表示します"},
    {idPosition, kCorner, kDefaultColor, kDefaultColor, 0, "選択位置を表示します"},
    {idBreakRow, DIF_MOVE_BOTTOM | kFocusKeys, kDefaultColor, kDefaultColor, 0, "選択位置で行を折り返します"},
    {idDeleteRows, DIF_MOVE_BOTTOM | kFocusKeys, kDefaultColor, kDefaultColor, 0, "選択位置の行を消去します"},
    {idDeleteCells, DIF_MOVE_BOTTOM | kFocusKeys, kDefaultColor, kDefaultColor, 0,
     "選択位置の写真を消去します"},
    {idZoom, DIF_MOVE_BOTTOM | kFocusKeys, kDefaultColor, kDefaultColor, 0, "選択位置の写真を拡大表示します"},
    {idHelp, kCorner | kFocusKeys, kDefaultColor, kDefaultColor, 0, "ﾍﾙﾌﾟを表示します"},
    {idOk, kCorner | kFocusKeys, kDefaultColor, kDefaultColor, 0, "写真の読み込みを実行します"},
    {idCancel, kCorner | kFocusKeys, kDefaultColor, kDefaultColor, 0, "写真の読み込みを中止します"},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

// The controls that rest while a folder is read; cancel stays to stop it.
const int kLockedItems[] = {idBreakRow, idDeleteRows, idDeleteCells, idZoom, idOk};

} // namespace

CLumpPhotoDlg::CLumpPhotoDlg(wxWindow* parent, IListHost& host, IPhotoProfile& settings)
    : CListDialog(parent, 208, "新規写真の一括追加"), m_host(host), m_settings(settings),
      m_grid(new CLumpPhotoGrid(*this))
{
    SetHelpTopic(kHelpTopic);
    SetClientSize(wxSize(760, 520));
    new wxWindow(this, idFolder, wxPoint(10, 10), wxSize(740, 26));
    new wxWindow(this, idGrid, wxPoint(10, 44), wxSize(740, 370));
    // The placeholder texts are cleared in OnInitDialog.
    new wxStaticText(this, idStatus, "status", wxPoint(10, 422), wxSize(520, 20),
                     wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_START);
    new wxStaticText(this, idCount, ToWx("999/999枚"), wxPoint(540, 422), wxSize(100, 20),
                     wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    new wxStaticText(this, idPosition, "X:999 Y:99", wxPoint(650, 422), wxSize(100, 20),
                     wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    // Buttons left of x = 400 are 90 wide, the rest 100.
    const struct
    {
        int id;
        const char* text;
        int x;
    } buttons[] = {{idBreakRow, "改行(&R)", 10},     {idDeleteRows, "行削除(&L)", 106},
                   {idDeleteCells, "削除(&D)", 202}, {idZoom, "拡大(&D)", 298},
                   {idHelp, "ﾍﾙﾌﾟ(&H)", 430},        {idOk, "実行(&G)", 540},
                   {idCancel, "取消(&C)", 650}};
    for (const auto& button : buttons) {
        new wxButton(this, button.id, ToWx(button.text), wxPoint(button.x, 480),
                     wxSize(button.x < 400 ? 90 : 100, 30));
    }

    // A folder chosen in the field is read at once, except while a read is under way, since
    // ShowFolder pumps messages while loading.
    Bind(
        EVT_FIELD_SELEND_OK,
        [this](wxCommandEvent&) {
            if (!m_loading) {
                ShowFolder(m_folder.GetPath());
            }
        },
        idFolder);
    // Each grid button runs its command through OnGridButton, which reports exceptions and gives
    // focus back to the grid.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGridButton([this] { m_grid->BreakRow(); }); }, idBreakRow);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGridButton([this] { m_grid->DeleteRows(); }); },
        idDeleteRows);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGridButton([this] { m_grid->DeleteCells(); }); },
        idDeleteCells);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGridButton([this] { m_grid->Zoom(); }); }, idZoom);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_host.ShowHelpPage(kHelpTopic); }, idHelp);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, idOk);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelRequest(); }, idCancel);
}

bool CLumpPhotoDlg::OnInitDialog()
{
    SetAnchorTable(kItems, true);
    m_folder.AttachToDialogItem(this, idFolder, FindItemInfo(idFolder));
    m_folder.SetFolderMode(false);
    m_grid->AttachToDialogItem(this, idGrid);
    Move(50, 50);
    SetItemText(idCount, CString());
    SetItemText(idStatus, CString());
    SetItemText(idPosition, CString());
    const CString folder = m_settings.GetPhotoFolder();
    if (!folder.IsEmpty()) {
        // The stored folder is shown and read when the dialog opens; an empty one leaves the grid
        // empty.
        m_folder.SetPath(folder);
        // The dialog shows first, so that the reading can be followed and stopped.
        CallAfter([this, folder] { ShowFolder(folder); });
    }
    return true;
}

// A std::exception from a grid command is reported and goes no further; focus returns to the grid
// either way.
template <typename Command> void CLumpPhotoDlg::OnGridButton(Command command)
{
    try {
        command();
    } catch (const std::exception&) {
        m_host.Feedback().ReportError();
    }
    m_grid->SetFocus();
}

void CLumpPhotoDlg::EnableControls(bool enable)
{
    // The folder field and the grid buttons are locked, while Help and Cancel stay enabled so a
    // read can be stopped.
    m_folder.EnableControl(enable);
    for (int id : kLockedItems) {
        EnableItem(id, enable);
    }
}

void CLumpPhotoDlg::ShowFolder(const CString& folder)
{
    EnableControls(false);
    m_loading = true;
    m_cancelled = false;
    try {
        // The grid is emptied and redrawn before the read, so no cell still refers to the list
        // that LoadFolder replaces.
        m_grid->Cells().SetRows(0);
        m_grid->ShowCells();
        {
            wxBusyCursor wait;
            m_grid->Photos().LoadFolder(folder, *this, m_host.Feedback());
        }
        // Each photo read gets its own row; after a cancel the list is empty and so are the rows.
        m_grid->Cells().ShowOnePerRow(m_grid->Photos().GetSize());
        m_grid->ShowCells();
        // The selection moves to the first cell only when there is one.
        if (m_grid->Cells().Rows() > 0) {
            m_grid->MoveToCell(0, 0);
        }
        CString count;
        count.Format("%d枚", m_grid->Photos().GetSize());
        SetItemText(idCount, count);
        SetItemText(idStatus, CString());
        m_grid->SetFocus();
    } catch (const std::exception&) {
        m_host.Feedback().ReportError();
    }
    // Reset after both the normal path and a caught exception, unlocking the controls.
    m_loading = false;
    m_cancelled = false;
    EnableControls(true);
}

void CLumpPhotoDlg::ShowLoading(const CString& path, int done, int total)
{
    SetItemText(idStatus, path + " ...読込中");
    CString count;
    // done is the index of the file about to load, so the first of 12 shows 0/12枚.
    count.Format("%d/%d枚", done, total);
    SetItemText(idCount, count);
}

bool CLumpPhotoDlg::AskToGoOnAfter(const CString&)
{
    // Yes goes on with the next file; any other answer stops the read, keeping the photos read so
    // far.
    return m_host.Feedback().AskMessage(kContinuePhotoImport, MB_YESNO) == IDYES;
}

bool CLumpPhotoDlg::IsLoadCancelled()
{
    // Lets the cancel button run during LoadFolder's loop.
    PumpMessages();
    return m_cancelled;
}

void CLumpPhotoDlg::ShowPosition(const CString& text)
{
    SetItemText(idPosition, text);
}

void CLumpPhotoDlg::Leave(int result)
{
    const CString folder = m_folder.GetPath();
    // An empty folder field leaves the stored folder as it was.
    if (!folder.IsEmpty()) {
        m_settings.SetPhotoFolder(folder);
    }
    // Frees each thumbnail's picture on both OK and cancel; the thumbnail entries themselves stay
    // in the list.
    for (int i = 0; i < m_grid->Photos().GetSize(); ++i) {
        m_grid->Photos().At(i).FreePicture();
    }
    Finish(result);
}

void CLumpPhotoDlg::OnOk()
{
    // OK does nothing during a read.
    if (m_loading) {
        return;
    }
    // Rows left empty by deletions are dropped before the dialog closes.
    m_grid->Cells().RemoveEmptyRows();
    Leave(wxID_OK);
}

void CLumpPhotoDlg::OnCancelRequest()
{
    // While reading, cancel only sets the flag that IsLoadCancelled returns; LoadFolder then
    // empties the list and the dialog stays open.
    if (m_loading) {
        m_cancelled = true;
        return;
    }
    Leave(wxID_CANCEL);
}

void CLumpPhotoDlg::FillLayout(BulkImportLayout& layout)
{
    // The cells refer to photos by index, so the layout is built from the cells together with the
    // list.
    m_grid->Cells().FillLayout(m_grid->Photos(), layout);
}
