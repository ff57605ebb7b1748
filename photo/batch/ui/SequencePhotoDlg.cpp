/*
 * Lists the photo files of a folder, optionally including its subfolders, and previews, zooms or
 * deletes the selected ones. m_files holds the file entries. Each list row stores the index of its
 * entry as item data, and the selection, zoom and preview code look the entry up by that index.
 * Selection events restart a 100 ms timer, so the preview loads only once the selection has
 * settled. Each refresh saves the folder and the subfolder choice to the settings. The close
 * button hides the dialog rather than ending it.
 */
#include "photo/batch/ui/SequencePhotoDlg.h"

#include "foundation/ui/FieldEvents.h"
#include "foundation/ui/ReportList.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "photo/batch/IPhotoProfile.h"
#include "photo/batch/ui/PhotoFrame.h"
#include "photo/batch/ui/ZoomPhotoDlg.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>
#include <vector>

namespace {

// The timer's id is only matched against timer events, so it may repeat a control id.
enum : int
{
    idFolder = 1032,
    idList = 1060,
    idDelete = 1062,
    idClose = 1063,
    idZoom = 1064,
    idSubFolders = 1065,
    idRefresh = 1066,
    idPicture = 1006,
    idSize = 1055,
    idHelp = 1091,
    idTimer = 1,
};

// Counted by a 100 ms timer. The countdown takes four ticks to reach zero and the fifth tick loads
// the preview, so a selection must stay unchanged for about 500 ms.
constexpr int kPreviewTicks = 4;
constexpr const char* kHelpTopic = "SequencePhotoDlg";
constexpr unsigned kButton = DIF_MOVE_RIGHT | DIF_MOVE_BOTTOM;

// The folder field and the list stretch with the dialog, while the buttons follow its bottom-right
// corner. A zero id ends the table.
const DialogItemInfo kItems[] = {
    {idFolder, DIF_SIZE_RIGHT | DIF_UP_PREVIOUS | DIF_DOWN_NEXT | DIF_ENTER_NEXT, kDefaultColor,
     kDefaultColor, 0, "読み込みたい写真が保存してあるﾌｫﾙﾀﾞを指定します"},
    {idSubFolders, DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0, "ｻﾌﾞﾌｫﾙﾀﾞ内の写真も一括して表示します"},
    {idList, DIF_SIZE_RIGHT | DIF_SIZE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {idPicture, DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0, nullptr},
    {idSize, DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0, nullptr},
    {idRefresh, kButton, kDefaultColor, kDefaultColor, 0, "写真ﾌｧｲﾙ一覧の内容を最新情報に更新します"},
    {idZoom, kButton, kDefaultColor, kDefaultColor, 0, "選択位置の写真を拡大して編集します"},
    {idDelete, kButton, kDefaultColor, kDefaultColor, 0, "選択位置の写真を削除します"},
    {idClose, kButton, kDefaultColor, kDefaultColor, 0, "このﾀﾞｲｱﾛｸﾞを閉じます"},
    {idHelp, kButton, kDefaultColor, kDefaultColor, 0, nullptr},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

} // namespace

// The buttons are stacked 34 pixels apart from y 220, so they sit at 220, 254, 288, 322 and 356.
// Both selection and deselection restart the preview timer.
CSequencePhotoDlg::CSequencePhotoDlg(wxWindow* parent, IListHost& host, IPhotoProfile& settings)
    : CListDialog(parent, 212, "連続取込"), m_host(host), m_settings(settings), m_timer(this, idTimer)
{
    SetHelpTopic(kHelpTopic);
    SetClientSize(wxSize(640, 400));
    new wxWindow(this, idFolder, wxPoint(10, 10), wxSize(420, 26));
    new wxCheckBox(this, idSubFolders, ToWx("ｻﾌﾞﾌｫﾙﾀﾞの写真も表示"), wxPoint(444, 14));
    m_list = new CReportList(this, idList, wxPoint(10, 44), wxSize(420, 346), wxLC_REPORT);
    m_frame = new CPhotoFrame(this, idPicture, wxPoint(444, 44), wxSize(186, 140), CPhotoFrame::Fit::Preview);
    new wxStaticText(this, idSize, ToWx("X:9999 Y:9999"), wxPoint(444, 190), wxSize(186, 20),
                     wxST_NO_AUTORESIZE);
    const struct
    {
        int id;
        const char* text;
    } buttons[] = {{idRefresh, "更新(&U)"},
                   {idZoom, "拡大表示(&Z)"},
                   {idDelete, "削除(&D)"},
                   {idClose, "閉じる(&C)"},
                   {idHelp, "ﾍﾙﾌﾟ(&H)"}};
    int y = 220;
    for (const auto& button : buttons) {
        new wxButton(this, button.id, ToWx(button.text), wxPoint(530, y), wxSize(100, 30));
        y += 34;
    }

    Bind(
        EVT_FIELD_SELEND_OK, [this](wxCommandEvent&) { Refresh(); }, idFolder);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { Refresh(); }, idSubFolders);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Refresh(); }, idRefresh);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Zoom(); }, idZoom);
    Bind(
        wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { Zoom(); }, idList);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); }, idDelete);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); }, idClose);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_host.ShowHelpPage(kHelpTopic); }, idHelp);
    Bind(
        wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnSelectionChanged(); }, idList);
    Bind(
        wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnSelectionChanged(); }, idList);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); }, idTimer);
    // Bound on the list itself, so Ctrl+A works while the list has the focus.
    m_list->Bind(wxEVT_KEY_DOWN, &CSequencePhotoDlg::OnListKey, this);
}

// The list is filled only when a folder was saved earlier; otherwise it starts empty.
bool CSequencePhotoDlg::OnInitDialog()
{
    SetAnchorTable(kItems, true);
    m_folder.AttachToDialogItem(this, idFolder, FindItemInfo(idFolder));
    m_folder.SetFolderMode(false);
    m_list->SetColumns({{"ﾌｧｲﾙ名", wxLIST_FORMAT_LEFT, 90},
                        {"ﾌｫﾙﾀﾞ名", wxLIST_FORMAT_LEFT, 180},
                        {"作成日", wxLIST_FORMAT_LEFT, 90},
                        {"ｻｲｽﾞ", wxLIST_FORMAT_RIGHT, 60}});
    Move(50, 50);
    SetItemCheck(idSubFolders, m_settings.GetViewSubFolder(), true);
    SetItemText(idSize, CString());
    const CString folder = m_settings.GetPhotoFolder();
    if (!folder.IsEmpty()) {
        m_folder.SetPath(folder);
        Refresh();
    }
    return true;
}

// Each row's item data is its index in m_files.Items(), which later lookups depend on. The folder
// and the subfolder choice are saved on every refresh.
void CSequencePhotoDlg::Refresh()
{
    wxBusyCursor wait;
    const CString folder = m_folder.GetPath();
    m_files.Refresh(folder, IsItemChecked(idSubFolders));
    m_list->DeleteAllItems();
    const auto& items = m_files.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = m_list->AddItem(CContinuousImportList::ColumnText(items[i], 0), static_cast<long>(i));
        for (int column = 1; column < 4; ++column) {
            m_list->SetText(row, column, CContinuousImportList::ColumnText(items[i], column));
        }
    }
    m_settings.SetPhotoFolder(folder);
    m_settings.SetViewSubFolder(IsItemChecked(idSubFolders));
    // The rows went without a word of their selection: nothing is selected now, and the picture
    // of a file that may be gone goes too.
    m_timer.Stop();
    ShowPreview();
}

// Collects the path of every selected row, skipping any index that is outside m_files. Returns
// whether at least one path was found.
bool CSequencePhotoDlg::GetSelectedFiles(CStringArray& paths) const
{
    paths.RemoveAll();
    const auto& items = m_files.Items();
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        const auto index = static_cast<size_t>(m_list->GetItemData(row));
        if (index < items.size()) {
            paths.Add(items[index].path);
        }
    }
    return paths.GetSize() > 0;
}

// NextSelection picks the row after the selected one, or a negative value when there is none.
void CSequencePhotoDlg::SelectNext()
{
    const int selected = m_list->GetSelectedItem();
    const int next = CContinuousImportList::NextSelection(selected, m_list->GetItemCount());
    // SelectItem(-1) clears the selection, which is what follows the last row.
    m_list->SelectItem(-1);
    if (next >= 0) {
        m_list->SelectItem(next);
    }
}

// at() throws for an index outside m_files, and the catch reports that as an error.
void CSequencePhotoDlg::Zoom()
{
    try {
        const int row = m_list->GetSelectedItem();
        if (row >= 0) {
            const auto index = static_cast<size_t>(m_list->GetItemData(row));
            CZoomPhotoDlg::Open(m_files.Items().at(index).path);
        }
    } catch (const std::exception&) {
        m_host.Feedback().ReportError();
    }
}

// Asks for confirmation only when the list has rows. When a deletion fails, the failed text is
// shown and the list is not refreshed; when it succeeds, Refresh reloads the folder.
void CSequencePhotoDlg::DeleteSelected()
{
    if (m_list->GetItemCount() == 0 ||
        m_host.Feedback().AskMessage(kDeleteSelectedPhotoFiles, MB_OKCANCEL) != IDOK) {
        return;
    }
    CStringArray selected;
    GetSelectedFiles(selected);
    std::vector<CString> paths;
    for (int i = 0; i < selected.GetSize(); ++i) {
        paths.push_back(selected[i]);
    }
    CString failed;
    if (!CContinuousImportList::DeleteFiles(paths, failed)) {
        CString message;
        message.Format("ﾌｧｲﾙを削除できません\n\n%s", failed.GetString());
        m_host.Feedback().ReportError(message);
        return;
    }
    Refresh();
}

void CSequencePhotoDlg::OnSelectionChanged()
{
    m_countdown = kPreviewTicks;
    m_timer.Start(100);
}

void CSequencePhotoDlg::OnTick()
{
    if (m_countdown > 0) {
        --m_countdown;
        return;
    }
    m_timer.Stop();
    ShowPreview();
}

// The old preview is cleared first, so a failed load leaves no picture behind. The frame receives
// a pointer into m_preview, which lives as long as the dialog.
void CSequencePhotoDlg::ShowPreview()
{
    m_preview.Clear();
    const int row = m_list->GetSelectedItem();
    if (row >= 0) {
        const auto index = static_cast<size_t>(m_list->GetItemData(row));
        if (index < m_files.Items().size()) {
            m_preview.Load(m_files.Items()[index].path);
        }
    }
    SetItemText(idSize, m_preview.SizeText());
    m_frame->SetPicture(m_preview.IsLoaded() ? &m_preview.Picture() : nullptr);
}

// Ctrl+A selects and focuses every row. The modifiers must be exactly Ctrl, so Ctrl+Shift+A falls
// through like any other key to the list's own handling.
void CSequencePhotoDlg::OnListKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == 'A' && event.GetModifiers() == wxMOD_CONTROL) {
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        return;
    }
    event.Skip();
}
