/*
 * A modal dialog that takes a backup folder and two options, then runs CBackupEngine with the
 * dialog itself handed to it. ShowBackupStatus, SetBackupProgress and IsBackupCancelled are how a
 * running backup is shown and polled. IsBackupCancelled pumps messages, so Cancel and close clicks
 * are still seen during a run. While m_running is set, Cancel and close only raise m_cancelled and
 * leave the dialog open. m_settingsChanged records edits made after OnInitDialog, so the engine
 * can be told whether the choices differ from the stored ones.
 */
#include "web/exchange/ui/BackupDlg.h"

#include "foundation/ui/FieldEvents.h"
#include "foundation/ui/MessagePump.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "web/exchange/BackupEngine.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

namespace {

// These ids both create the controls in the constructor and address them through the anchor table
// and item helpers, so each control and its entries must share one id.
enum : int
{
    idRun = 1,
    idCancel = 2,
    idDestination = 1000,
    idStatus = 1034,
    idChangedOnly = 1066,
    idHelp = 1091,
    idSeveralDisks = 1188,
    idProgress = 1191,
};

// Anchor entries for the controls that resize or are set from code. Only the destination field
// carries a label string, and the table ends with an all-zero row.
const DialogItemInfo kItems[] = {
    {idDestination, 0, kDefaultColor, kDefaultColor, 0, "ﾊﾞｯｸｱｯﾌﾟ先のﾌｫﾙﾀﾞ"},
    {idSeveralDisks, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idChangedOnly, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idStatus, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idProgress, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

constexpr const char* kHelpTopic = "BackupDlg";

} // namespace

CBackupDlg::CBackupDlg(wxWindow* parent, CZantobyDoc& doc)
    : CAnchorDialog(parent, 234, "ﾊﾞｯｸｱｯﾌﾟ", wxSize(470, 210)), m_doc(doc)
{
    SetHelpTopic(kHelpTopic);
    new wxStaticText(this, wxID_ANY, ToWx("ﾊﾞｯｸｱｯﾌﾟ先"), wxPoint(14, 18));
    // A bare placeholder window; OnInitDialog attaches m_destination to it by id.
    new wxWindow(this, idDestination, wxPoint(110, 14), wxSize(340, 26));
    new wxCheckBox(this, idSeveralDisks, ToWx("複数のﾃﾞｨｽｸにﾊﾞｯｸｱｯﾌﾟする"), wxPoint(110, 48));
    new wxCheckBox(this, idChangedOnly, ToWx("変更箇所のみﾊﾞｯｸｱｯﾌﾟする"), wxPoint(110, 74));
    new wxStaticText(this, idStatus, wxEmptyString, wxPoint(14, 104), wxSize(436, 20),
                     wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
    // The gauge runs from 0 to the engine's kProgressEnd, and OnInitDialog sets the same range
    // again.
    new wxGauge(this, idProgress, CBackupEngine::kProgressEnd, wxPoint(14, 128), wxSize(436, 16));
    new wxButton(this, idHelp, ToWx("ﾍﾙﾌﾟ(&H)"), wxPoint(14, 160), wxSize(100, 30));
    auto* run = new wxButton(this, idRun, ToWx("実行(Enter)"), wxPoint(240, 160), wxSize(100, 30));
    new wxButton(this, idCancel, ToWx("取消(Esc)"), wxPoint(350, 160), wxSize(100, 30));
    // Enter presses Run, and Esc is routed to idCancel so it passes through OnCancel and its
    // running check.
    run->SetDefault();
    SetEscapeId(idCancel);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RunBackup(); }, idRun);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, idCancel);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_doc.Host().ShowHelpPage(kHelpTopic); }, idHelp);
    // Edits to any of the three settings controls only mark the settings as changed; the engine is
    // told about it when RunBackup starts.
    Bind(
        EVT_FIELD_UPDATE, [this](wxCommandEvent&) { m_settingsChanged = true; }, idDestination);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_settingsChanged = true; }, idSeveralDisks);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_settingsChanged = true; }, idChangedOnly);
    // The window's close box goes through OnClose, so it cannot end the dialog in the middle of a
    // run.
    Bind(wxEVT_CLOSE_WINDOW, &CBackupDlg::OnClose, this);
}

// A std::exception from building the dialog or from its modal loop is reported and counts as a
// cancel. Any result other than IDOK is also returned as IDCANCEL.
int CBackupDlg::Run(wxWindow* parent, CZantobyDoc& doc)
{
    try {
        CBackupDlg dialog(parent, doc);
        return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
    } catch (const std::exception&) {
        doc.Feedback().ReportError();
    }
    return IDCANCEL;
}

bool CBackupDlg::OnInitDialog()
{
    SetAnchorTable(kItems, false);
    m_destination.AttachToDialogItem(this, idDestination, FindItemInfo(idDestination));
    m_destination.SetFolderMode(false);
    m_destination.SetPath(m_doc.Settings().BackupFolder());
    SetItemCheck(idSeveralDisks, m_doc.Settings().BackupOn(), true);
    SetItemCheck(idChangedOnly, true, true);
    SetProgressRange(idProgress, 0, CBackupEngine::kProgressEnd);
    SetProgressPos(idProgress, 0);
    // Cleared last, so that filling the fields above does not count as a user edit even if it
    // raises the bound change events.
    m_settingsChanged = false;
    return true;
}

void CBackupDlg::RunBackup()
{
    // Messages are pumped during a run, so a second Run click could arrive here. This guard drops
    // it.
    if (m_running) {
        return;
    }
    m_running = true;
    m_cancelled = false;
    EnableItem(idRun, false);
    CString destination = m_destination.GetPath();
    // Typing alone tells the dialog nothing until the field is left.
    bool settingsChanged = m_settingsChanged || destination != m_doc.Settings().BackupFolder();
    // The outcome stays NotStarted if the engine throws. In that case there is no pause and the
    // dialog stays open.
    CBackupEngine::Outcome outcome = CBackupEngine::Outcome::NotStarted;
    try {
        wxBusyCursor wait;
        CBackupEngine engine(m_doc, *this);
        outcome = engine.Run(destination, IsItemChecked(idSeveralDisks), IsItemChecked(idChangedOnly),
                             settingsChanged);
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
    }
    // For example, Completed waits one second and then closes with IDOK. Any other outcome from a
    // started run also waits a second, but the dialog stays open so the user can try again.
    if (outcome != CBackupEngine::Outcome::NotStarted) {
        // The outcome stays in view a moment before the dialog may close.
        PumpMessagesFor(1000);
    }
    // Run is enabled again and the flag cleared before EndModal, so a dialog left open is ready
    // for another try.
    EnableItem(idRun, true);
    m_running = false;
    if (outcome == CBackupEngine::Outcome::Completed) {
        EndModal(IDOK);
    }
}

void CBackupDlg::ShowBackupStatus(const CString& text)
{
    SetItemText(idStatus, text);
}

void CBackupDlg::SetBackupProgress(int position)
{
    SetProgressPos(idProgress, position);
}

// Pumping first lets a pending Cancel or close click reach OnCancel or OnClose before the flag is
// read.
bool CBackupDlg::IsBackupCancelled()
{
    PumpMessages();
    return m_cancelled;
}

// During a run this only raises the flag; the backup stops at its next call to IsBackupCancelled.
void CBackupDlg::OnCancel()
{
    if (m_running) {
        m_cancelled = true;
        return;
    }
    EndModal(IDCANCEL);
}

void CBackupDlg::OnClose(wxCloseEvent& event)
{
    if (m_running) {
        m_cancelled = true;
        // Vetoing keeps the window open until the run ends.
        event.Veto();
        return;
    }
    EndModal(IDCANCEL);
}
