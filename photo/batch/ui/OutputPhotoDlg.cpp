/*
 * Writes the document's photos for the given slots into a folder, in one or more chosen sizes. The
 * settings come from the profile in the constructor and go back to it in the destructor. The grid
 * lists one row per slot, and the right-hand controls choose the sizes, the free length and base,
 * and the output folder. RunOutput reads the controls, locks them, and runs CPhotoOutput with this
 * dialog as its monitor. CPhotoOutput reports progress through ShowOutputProgress and waits
 * between photos in PauseAfterPhoto. While a run is in progress the close button only sets
 * m_cancelled, which PauseAfterPhoto hands back.
 */
#include "photo/batch/ui/OutputPhotoDlg.h"

#include "foundation/TypedEditFormats.h"
#include "foundation/ui/MessagePump.h"
#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ZantobyDoc.h"
#include "photo/batch/IPhotoProfile.h"
#include "photo/batch/PhotoOutput.h"
#include "photo/batch/ui/OutputPhotoGrid.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

namespace {

// These ids tie the controls created in the constructor to kItems, kLockedItems and kBaseItems.
enum : int
{
    idFolder = 1000,
    idLength = 1003,
    idGrid = 1033,
    idStatus = 1034,
    idHelp = 1091,
    idOutput = 1104,
    idClose = 1100,
    idOriginal = 1162,
    idStandard = 1163,
    idThumbnail = 1164,
    idCheckSize = 1250,
    idByHeight = 1284,
    idShortSide = 1290,
    idFree = 1288,
};

// Both the length edit's format and the size check dialog use these bounds.
constexpr int kMinimumLength = 100;
constexpr int kMaximumLength = 2560;
// After each photo, messages are pumped for this many milliseconds, so a stop click can arrive
// between photos.
constexpr int kPauseMs = 500;
constexpr const char* kHelpTopic = "OutputPhotoDlg";

const IntegerFormat kLengthFormat{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, kMaximumLength, kMinimumLength};
// The values stored in freeBase are 0 for by height and 1 for short side. The zero entry ends the
// list.
const RadioGroupItem kBaseItems[] = {{idByHeight, 0}, {idShortSide, 1}, {0, 0}};

// A zero id ends the table. Only the length edit is right-aligned, and only the folder field has a
// prompt text.
const DialogItemInfo kItems[] = {
    {idGrid, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idOriginal, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idStandard, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idThumbnail, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idFree, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idLength, DIF_ALIGN_RIGHT, kDefaultColor, kDefaultColor, 0, nullptr},
    {idFolder, 0, kDefaultColor, kDefaultColor, 0, "出力先のﾌｫﾙﾀﾞ"},
    {idStatus, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

// The buttons and boxes that rest while photos are written; the close button stays to stop.
const int kLockedItems[] = {idOriginal, idStandard,  idThumbnail, idFree,  idCheckSize,
                            idByHeight, idShortSide, idHelp,      idOutput};

} // namespace

// The settings are loaded before any control exists. The grid, length and folder ids are plain
// windows here; OnInitDialog attaches the grid, the number edit and the folder field to them.
COutputPhotoDlg::COutputPhotoDlg(wxWindow* parent, CZantobyDoc& doc, const std::vector<int>& slots,
                                 IPhotoProfile& profile)
    : CListDialog(parent, 228, "写真ﾌｧｲﾙ出力"), m_doc(doc), m_slots(slots), m_profile(profile),
      m_grid(new COutputPhotoGrid)
{
    m_profile.LoadPhotoOutputSettings(m_settings);
    SetHelpTopic(kHelpTopic);
    SetClientSize(wxSize(620, 420));
    new wxWindow(this, idGrid, wxPoint(10, 10), wxSize(380, 352));
    new wxStaticBox(this, wxID_ANY, ToWx("出力ｻｲｽﾞ"), wxPoint(400, 6), wxSize(210, 130));
    new wxCheckBox(this, idOriginal, ToWx("原寸(未加工)"), wxPoint(412, 28));
    new wxCheckBox(this, idStandard, ToWx("標準(写真ﾋﾞｭｰ)"), wxPoint(412, 54));
    new wxCheckBox(this, idThumbnail, ToWx("ｻﾑﾈｰﾙ"), wxPoint(412, 80));
    new wxCheckBox(this, idFree, ToWx("ﾌﾘｰｻｲｽﾞ"), wxPoint(412, 106));
    new wxStaticBox(this, wxID_ANY, ToWx("ﾌﾘｰｻｲｽﾞの指定"), wxPoint(400, 142), wxSize(210, 120));
    new wxWindow(this, idLength, wxPoint(412, 166), wxSize(80, 24));
    new wxStaticText(this, wxID_ANY, "dot", wxPoint(498, 170));
    new wxButton(this, idCheckSize, "...", wxPoint(540, 164), wxSize(40, 28));
    new wxRadioButton(this, idByHeight, ToWx("高さを基準にする"), wxPoint(412, 202), wxDefaultSize,
                      wxRB_GROUP);
    new wxRadioButton(this, idShortSide, ToWx("短辺を基準にする"), wxPoint(412, 230));
    new wxStaticText(this, wxID_ANY, ToWx("出力先"), wxPoint(400, 276));
    new wxWindow(this, idFolder, wxPoint(400, 298), wxSize(210, 26));
    new wxStaticText(this, idStatus, wxEmptyString, wxPoint(10, 372), wxSize(380, 20),
                     wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
    new wxButton(this, idHelp, ToWx("ﾍﾙﾌﾟ(&H)"), wxPoint(290, 380), wxSize(100, 30));
    new wxButton(this, idOutput, ToWx("出力(&G)"), wxPoint(400, 380), wxSize(100, 30));
    new wxButton(this, idClose, ToWx("閉じる(&C)"), wxPoint(510, 380), wxSize(100, 30));

    // The close button goes through OnCancelRequest, so during a run it stops the output instead
    // of closing the dialog.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RunOutput(); }, idOutput);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelRequest(); }, idClose);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CheckSize(); }, idCheckSize);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_doc.Host().ShowHelpPage(kHelpTopic); }, idHelp);
}

// m_settings changes only in RunOutput, after a run that found its folder. Control changes that
// were never run are therefore not saved.
COutputPhotoDlg::~COutputPhotoDlg()
{
    m_profile.SavePhotoOutputSettings(m_settings);
}

// Each control is attached to its placeholder window before its value is set from m_settings.
bool COutputPhotoDlg::OnInitDialog()
{
    SetAnchorTable(kItems, false);
    m_grid->AttachToDialogItem(this, idGrid);
    m_grid->Fill(m_doc, m_slots);
    m_length.AttachToDialogItem(this, idLength, FindItemInfo(idLength));
    m_length.SetIntegerFormat(&kLengthFormat, 1);
    m_base.Init(this, kBaseItems);
    m_folder.AttachToDialogItem(this, idFolder, FindItemInfo(idFolder));
    m_folder.SetFolderMode(false);
    SetItemCheck(idOriginal, m_settings.sizeOriginal, true);
    SetItemCheck(idStandard, m_settings.sizeStandard, true);
    SetItemCheck(idThumbnail, m_settings.sizeThumbnail, true);
    SetItemCheck(idFree, m_settings.sizeFree, true);
    m_length.GetEdit().SetInteger(m_settings.freeLength);
    m_base.SetValue(m_settings.freeBase);
    m_folder.SetPath(m_settings.folder);
    SetItemText(idStatus, CString());
    return true;
}

PhotoOutputSettings COutputPhotoDlg::ReadSettings()
{
    PhotoOutputSettings settings;
    settings.folder = m_folder.GetPath();
    settings.sizeOriginal = IsItemChecked(idOriginal);
    settings.sizeStandard = IsItemChecked(idStandard);
    settings.sizeThumbnail = IsItemChecked(idThumbnail);
    settings.sizeFree = IsItemChecked(idFree);
    settings.freeLength = m_length.GetEdit().GetInteger();
    settings.freeBase = m_base.GetValue();
    return settings;
}

// The close button's label switches between its close and stop wording, to match what
// OnCancelRequest does at that moment.
void COutputPhotoDlg::EnableControls(bool enable)
{
    m_grid->Enable(enable);
    m_length.EnableControl(enable);
    m_folder.EnableControl(enable);
    for (int id : kLockedItems) {
        EnableItem(id, enable);
    }
    SetItemText(idClose, enable ? "閉じる(&C)" : "中止(&C)");
}

// m_running guards against a second run, since the message pumping during a run can deliver
// another click. The result starts as NoFolder, so a run that throws saves no settings and shows
// no message. A stop, or a completion after the close button was pressed, shows the stopped
// message. A normal completion shows the done message, and any other result shows nothing.
void COutputPhotoDlg::RunOutput()
{
    if (m_running || !AcceptFieldTexts()) {
        return;
    }
    m_running = true;
    m_cancelled = false;
    EnableControls(false);
    // Lets the disabled controls repaint before the work begins.
    PumpMessages();
    CPhotoOutput::Result result = CPhotoOutput::Result::NoFolder;
    try {
        const PhotoOutputSettings settings = ReadSettings();
        CPhotoOutput output(m_doc, *this);
        result = output.Run(m_grid->GetRows(), settings);
        if (result != CPhotoOutput::Result::NoFolder) {
            m_settings = settings;
        }
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
    }
    EnableControls(true);
    SetItemText(idStatus, CString());
    m_running = false;
    if (result == CPhotoOutput::Result::Stopped ||
        (result == CPhotoOutput::Result::Completed && m_cancelled)) {
        m_doc.Feedback().ShowInfoMessage(kPhotoOutputStopped, 0);
    } else if (result == CPhotoOutput::Result::Completed) {
        m_doc.Feedback().ShowInfoMessage(kPhotoOutputDone, 0);
    }
}

void COutputPhotoDlg::ShowOutputProgress(const CString& text)
{
    SetItemText(idStatus, text);
}

// Returns whether the close button was pressed during this pause or earlier in the run.
bool COutputPhotoDlg::PauseAfterPhoto()
{
    PumpMessagesFor(kPauseMs);
    return m_cancelled;
}

// During a run only the flag is set and the dialog stays open; otherwise the dialog closes as
// cancelled.
void COutputPhotoDlg::OnCancelRequest()
{
    m_cancelled = true;
    if (!m_running) {
        Finish(wxID_CANCEL);
    }
}

// Opens the size check dialog one pixel below the button. The length it edits is written back only
// when the dialog ends with IDOK.
void COutputPhotoDlg::CheckSize()
{
    int length = m_length.GetEdit().GetInteger();
    const wxRect button = GetItem(idCheckSize)->GetScreenRect();
    if (m_doc.Dialogs().RunSizeCheckDialog(length, kMinimumLength, kMaximumLength, button.x,
                                           button.y + button.height + 1) == IDOK) {
        m_length.GetEdit().SetInteger(length);
    }
}
