/*
 * A dialog that takes a folder, a sub-folder choice, name or date radio buttons and a
 * photos-per-row count, then runs CAutoPhotoBuilder with itself as the monitor. While the build
 * runs, the start button is off and cancel becomes a stop button. IsBuildCancelled pumps messages
 * so that a click can set m_cancelled, which the builder reads at its next check. Progress calls
 * fill the count, path and time labels and show each photo's thumbnail in the frame. A build that
 * returns true closes the dialog with OK.
 */
#include "photo/batch/ui/AutoPhotoDlg.h"

#include "foundation/TypedEditFormats.h"
#include "foundation/ui/MessagePump.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "photo/batch/AutoPhotoBuilder.h"
#include "photo/batch/ui/PhotoFrame.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <exception>

namespace {

enum : int
{
    idCancel = 2,
    idFolder = 1000,
    idPicture = 1006,
    idSubFolders = 1065,
    idStart = 1104,
    idPerRow = 1203,
    idCount = 1380,
    idPath = 1381,
    idTime = 1382,
    idByName = 1412,
    idByDate = 1413,
};

constexpr unsigned kFocusKeys = DIF_UP_PREVIOUS | DIF_DOWN_NEXT | DIF_ENTER_NEXT;
constexpr const char* kHelpTopic = "AutoPhotoDlg";

// Bounds the per-row entry with a maximum and a minimum: kMaxPhotosPerRow and 1.
const IntegerFormat kPerRowFormat{NF_MAXIMUM | NF_MINIMUM, kMaxPhotosPerRow, 1};

// Focus keys, alignment and tips per control, ended by an entry with id 0.
const DialogItemInfo kItems[] = {
    {idFolder, kFocusKeys, kDefaultColor, kDefaultColor, 0, nullptr},
    {idSubFolders, kFocusKeys, kDefaultColor, kDefaultColor, 0, nullptr},
    {idPerRow, kFocusKeys | DIF_ALIGN_CENTER, kDefaultColor, kDefaultColor, 0, nullptr},
    {idStart, 0, kDefaultColor, kDefaultColor, 0, "写真の取り込みを開始します"},
    {idCancel, 0, kDefaultColor, kDefaultColor, 0, "写真の取り込みを中止します"},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

} // namespace

CAutoPhotoDlg::CAutoPhotoDlg(wxWindow* parent, CZantobyDoc& doc)
    : CListDialog(parent, 503, "一発写真整理"), m_doc(doc)
{
    SetHelpTopic(kHelpTopic);
    SetClientSize(wxSize(560, 330));
    new wxStaticText(this, wxID_ANY, ToWx("整理したい写真があるフォルダ"), wxPoint(12, 12));
    // Plain windows hold the places of the folder field and the per-row edit; OnInitDialog
    // attaches the field objects to them by id.
    new wxWindow(this, idFolder, wxPoint(12, 34), wxSize(536, 26));
    new wxCheckBox(this, idSubFolders, ToWx("サブフォルダの写真もまとめて整理する"), wxPoint(12, 70));
    new wxRadioButton(this, idByName, ToWx("名前順に取り込む"), wxPoint(12, 98), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idByDate, ToWx("日付順に取り込む"), wxPoint(180, 98));
    new wxStaticText(this, wxID_ANY, ToWx("1行あたりの写真枚数"), wxPoint(12, 132));
    new wxWindow(this, idPerRow, wxPoint(160, 128), wxSize(70, 24));
    new wxStaticText(this, wxID_ANY, ToWx("枚"), wxPoint(236, 132));
    m_frame = new CPhotoFrame(this, idPicture, wxPoint(12, 164), wxSize(180, 150), CPhotoFrame::Fit::Centre);
    new wxStaticText(this, idCount, wxEmptyString, wxPoint(204, 170), wxSize(344, 20), wxST_NO_AUTORESIZE);
    new wxStaticText(this, idPath, wxEmptyString, wxPoint(204, 196), wxSize(344, 20),
                     wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_START);
    new wxStaticText(this, idTime, wxEmptyString, wxPoint(204, 222), wxSize(344, 20), wxST_NO_AUTORESIZE);
    new wxButton(this, idStart, ToWx("取込開始(&G)"), wxPoint(338, 284), wxSize(100, 30));
    new wxButton(this, idCancel, ToWx("取消(Esc)"), wxPoint(448, 284), wxSize(100, 30));
    // Start runs the build; cancel either stops a running build or closes the dialog.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RunBuild(); }, idStart);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelRequest(); }, idCancel);
}

bool CAutoPhotoDlg::OnInitDialog()
{
    // The table is set before the fields attach, each field being handed its own entry from
    // FindItemInfo.
    SetAnchorTable(kItems, false);
    m_folder.AttachToDialogItem(this, idFolder, FindItemInfo(idFolder));
    m_folder.SetFolderMode(false);
    m_perRow.AttachToDialogItem(this, idPerRow, FindItemInfo(idPerRow));
    m_perRow.SetIntegerFormat(&kPerRowFormat, 1);
    // Starts at the largest count, with sub-folders and name order checked.
    m_perRow.GetEdit().SetInteger(kMaxPhotosPerRow);
    SetItemCheck(idSubFolders, true, true);
    SetItemCheck(idByName, true, true);
    return true;
}

void CAutoPhotoDlg::RunBuild()
{
    // m_running blocks a second start arriving through the message pump during a build;
    // AcceptFieldTexts must accept the edits first.
    if (m_running || !AcceptFieldTexts()) {
        return;
    }
    const CString folder = m_folder.GetPath();
    if (folder.IsEmpty()) {
        m_doc.Feedback().ShowWarningMessage(kChooseAutoPhotoFolder, 0);
        return;
    }
    const bool subFolders = IsItemChecked(idSubFolders);
    // Clamped again, so any value reaching the builder lies in 1..kMaxPhotosPerRow; 0, for
    // example, becomes 1.
    const int perRow = std::clamp(m_perRow.GetEdit().GetInteger(), 1, kMaxPhotosPerRow);
    m_running = true;
    m_cancelled = false;
    EnableItem(idStart, false);
    // The cancel button reads as a stop while running; EndBuild restores its text.
    SetItemText(idCancel, "中断(Esc)");
    bool built = false;
    // After an exception, the error is reported, undo is switched back on and the work folders are
    // deleted, while built stays false so the dialog remains open.
    try {
        wxBusyCursor wait;
        CAutoPhotoBuilder builder(m_doc, *this);
        // The dialog is the monitor, so progress and the cancel check flow back through the
        // methods below.
        built = builder.Build(folder, subFolders, perRow);
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
        m_doc.Undo().SwitchOn();
        m_doc.DeleteWorkFolders();
    }
    // EndBuild runs after success, failure and a caught exception alike, before the dialog may
    // close.
    EndBuild();
    if (built) {
        Finish(wxID_OK);
    }
}

void CAutoPhotoDlg::EndBuild()
{
    // The frame lets go of the preview before the bitmap is cleared.
    m_frame->SetPicture(nullptr);
    m_preview.Clear();
    m_running = false;
    EnableItem(idStart, true);
    SetItemText(idCancel, "取消(Esc)");
}

void CAutoPhotoDlg::ShowSearching()
{
    SetItemText(idCount, "写真を検索しています ...");
    Update();
}

void CAutoPhotoDlg::ShowPhotoReading(const CString& path)
{
    SetItemText(idPath, path);
    SetItemText(idTime, CString());
}

void CAutoPhotoDlg::ShowPhotoDone(int done, int total, const CString& path, const CString& time, int slot)
{
    CString count;
    count.Format("%d / %d", done, total);
    SetItemText(idCount, count);
    SetItemText(idPath, path);
    SetItemText(idTime, time);
    m_frame->SetPicture(nullptr);
    m_preview.Clear();
    // A negative slot or a failed load leaves the frame empty.
    if (slot >= 0 && m_preview.LoadJpeg(m_doc.Photos().GetThumbnailPath(slot))) {
        m_frame->SetPicture(&m_preview);
        m_frame->Update();
    }
}

bool CAutoPhotoDlg::IsBuildCancelled()
{
    // Pumping messages lets a click on cancel run OnCancelRequest during the build.
    PumpMessages();
    return m_cancelled;
}

void CAutoPhotoDlg::OnCancelRequest()
{
    // During a build only the flag is set; the builder sees it at its next IsBuildCancelled call.
    if (m_running) {
        m_cancelled = true;
        return;
    }
    Finish(wxID_CANCEL);
}
