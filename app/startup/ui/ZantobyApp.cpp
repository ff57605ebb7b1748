/*
 * The application object creates the core services, the document templates and the main window,
 * then hands control to the startup sequence. It implements the host, feedback and dialog
 * interfaces that the list and photo code call. Most of these calls forward to the core, the main
 * frame, the document manager or a modal dialog built on the spot. Settings read in InitCore are
 * written back in OnExit and in the destructor. Many methods check m_mainFrame and m_docManager
 * for null, because they can run before the main window exists or after OnExit has cleared both.
 */
#include "app/startup/ui/ZantobyApp.h"

#include "app/find/ExtractForm.h"
#include "app/find/SortKeyEditor.h"
#include "app/find/ui/LocalFindDlg.h"
#include "app/find/ui/SearchDlg.h"
#include "app/find/ui/SortDetailDlg.h"
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/printing/ui/PageSetupDlg.h"
#include "app/settings/VersionInfo.h"
#include "app/startup/ui/FeatureHosts.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "foundation/FileUtility.h"
#include "foundation/ui/AnchorDialog.h"
#include "foundation/ui/ChosenPath.h"
#include "foundation/ui/DocumentLookup.h"
#include "foundation/ui/MessagePump.h"
#include "foundation/ui/SystemServices.h"
#include "list/ClipTable.h"
#include "list/InputCheck.h"
#include "list/ZantobyDoc.h"
#include "list/ui/ColumnDetailDialogs.h"
#include "list/ui/ListInfoDlg.h"
#include "list/ui/ListPropDlg.h"
#include "photo/batch/ui/AutoPhotoDlg.h"
#include "photo/batch/ui/LumpPhotoDlg.h"
#include "photo/batch/ui/SequencePhotoDlg.h"
#include "photo/batch/ui/SizeCheckDlg.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditPhotoView.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SingleInstance.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/OpenModalDialogs.h"
#include "platform/ui/WindowPlatform.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"
#include "res/menus/MenuTables.h"
#include "tutorial/TutorialLauncher.h"
#include "web/exchange/ui/BackupDlg.h"
#include "web/exchange/ui/ExportCsvDlg.h"
#include "web/exchange/ui/ImportCsvDlg.h"
#include "web/site/ui/CheckListDlg.h"
#include "web/site/ui/CreateWebDlg.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>

// Valid only while the wx application object exists; the cast assumes that object is a
// CZantobyApp.
CZantobyApp& wxGetApp()
{
    return *static_cast<CZantobyApp*>(wxApp::GetInstance());
}

namespace {

// Where the help pages are published; a topic's page is its lower-cased name with ".htm".
constexpr char kHelpBaseAddress[] = "https://www.zantoby.example/help/";

// The run-time class name of the photo editor's documents.
constexpr char kEditorDocumentClass[] = "CEditPhotoDoc";

} // namespace

CZantobyApp::CZantobyApp(SingleInstance* instance, std::vector<std::string> arguments)
    : m_instance(instance), m_arguments(std::move(arguments)), m_recentFiles(m_core, kRecentFileCount),
      m_printMode(ID_FILE_PREVIEW_LIST)
{
    // wx gives every window the display name as its class (WM_CLASS), which the desktop entry
    // names; taken from the command's name, it would change with it.
    SetAppDisplayName(ToWx(kProductName));
}

CZantobyApp::~CZantobyApp()
{
    // Every working file of the program begins with the product word. Only this copy's own
    // temporary folder is swept, never another copy's.
    DeleteFiles(GetTempFolder() + "Zantoby*.*");
    // The last document goes back to the settings as it stands when the object is destroyed.
    Settings().SetLastDocument(m_lastDocument);
}

bool CZantobyApp::OnInit()
{
    WindowPlatform::Install();
    // Touches the registry of open modal dialogs before any dialog opens; the end request later
    // asks it for the innermost dialog.
    COpenModalDialogs::Get();
    // SIGTERM takes the same path as a session end: RequestEnd closes dialogs and then the main
    // window once the start and any long work allow it.
    SetSignalHandler(SIGTERM, [](int) { wxGetApp().m_opening.RequestEnd(); });
    if (m_instance != nullptr && m_instance->GetRole() == SingleInstance::Role::First) {
        // Listen from the first moment: a file handed over while the splash shows waits for the
        // end of the start instead of being lost.
        m_opening.Listen(*m_instance);
    }
    // Returning false from OnInit makes wx end without entering the main loop.
    if (!InitCore() || !CreateMainWindow()) {
        return false;
    }
    // The startup runs only after the main window exists, because its show handler is bound in
    // CreateMainWindow.
    m_startup.Run(m_arguments);
    return true;
}

bool CZantobyApp::InitCore()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    CFeatureHosts::Install();
    m_core.SetWriteErrorFiles(true);
    m_core.PurgeErrorFiles(7, 30);
    // Copies of the program that were killed left their temporary folders behind.
    PrivateTempFolder::RemoveAbandoned();
    m_core.SetIniFile(CString());
    // The recent files and stored values are loaded before the document manager is created,
    // because the manager is built around the recent-file list.
    m_recentFiles.Load();
    m_lastDocument = Settings().GetLastDocument();
    m_showInternalInfo = Settings().GetAutoInside();
    m_printMode = Settings().GetPrintModeSetting();
    // The clipboard format for list rows is registered under its shared name, so other copies of
    // the program use the same format.
    m_listFormat = wxDataFormat(ToWx(CClipTable::kFormatName));
    m_docManager = new CZantobyDocManager(m_recentFiles);
    // The list template is the visible one. The photo template is invisible, so it stays out of
    // the file dialogs while still opening .jpg documents.
    new wxDocTemplate(m_docManager, ToWx("ﾘｽﾄ"), "*.zbk", wxString(), "zbk", "CZantobyDoc", "CGridView",
                      wxCLASSINFO(CListDocument), wxCLASSINFO(CGridView));
    // Photo editor documents are opened and found by their class name.
    new wxDocTemplate(m_docManager, ToWx("JPegﾌｧｲﾙ(*jpg)"), "*.jpg", wxString(), "jpg", "JPegFile",
                      "CEditPhotoView", wxCLASSINFO(CEditPhotoDoc), wxCLASSINFO(CEditPhotoView),
                      wxTEMPLATE_INVISIBLE);
    // Help buttons in every anchor dialog lead to ShowHelpPage.
    CAnchorDialog::SetHelpHandler([this](const CString& topic) { ShowHelpPage(topic); });
    return true;
}

bool CZantobyApp::CreateMainWindow()
{
    m_mainFrame = new CMainFrame(m_docManager);
    // The startup sequence learns when the main window first shows through this binding.
    m_mainFrame->Bind(wxEVT_SHOW, &CStartupSequence::OnMainFrameShown, &m_startup);
    SetTopWindow(m_mainFrame);
    // Status texts go to the frame now and are detached in OnExit before the frame pointer is
    // cleared.
    m_core.StatusTexts().Attach(m_mainFrame);
    ShowRowPosition(-1, 0);
    // Earlier colour and width setters found no frame, so the swatches are drawn once the frame
    // exists.
    RefreshColorSwatches();
    return true;
}

void CZantobyApp::OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                                  const wxChar* condition, const wxChar* message)
{
    // wx assertions go to the error file instead of a dialog. The text is "wx: function: condition
    // message", and only the file name without its folder is kept.
    const wxString text = wxString::Format("wx: %s: %s %s", function, condition, message);
    m_core.WriteErrorFile(FromWx(text), FromWx(wxFileName(file).GetFullName()), line);
}

int CZantobyApp::OnExit()
{
    // The order matters: the tutorial is closed and the print mode saved, then hand-overs are
    // stopped so none arrives during teardown. The status texts are detached, and only then is the
    // document manager deleted.
    CloseTutorial();
    Settings().SetPrintModeSetting(m_printMode);
    m_opening.StopListening();
    m_core.StatusTexts().Attach(nullptr);
    m_mainFrame = nullptr;
    delete m_docManager;
    m_docManager = nullptr;
    return wxApp::OnExit();
}

// State

void CZantobyApp::TakeInternalInfoSetting()
{
    m_showInternalInfo = Settings().GetAutoInside();
}

void CZantobyApp::SetGridTextColor(COLORREF color)
{
    m_gridTextColor = color;
    if (m_mainFrame != nullptr) {
        m_mainFrame->SetTextColorButtonImage(color);
    }
}

void CZantobyApp::SetGridBackColor(COLORREF color)
{
    m_gridBackColor = color;
    if (m_mainFrame != nullptr) {
        m_mainFrame->SetBackColorButtonImage(color);
    }
}

void CZantobyApp::SetBorderWidth(int width)
{
    // A negative width becomes 0, and any width above the maximum becomes the maximum.
    m_drawing.borderWidth = std::clamp(width, 0, DrawingDefaults::kMaxBorderWidth);
    RefreshColorSwatches();
}

void CZantobyApp::SetDrawingColor(int target, COLORREF color)
{
    // Swatches repaint only when SetColor reports a change.
    if (m_drawing.SetColor(target, color)) {
        RefreshColorSwatches();
    }
}

void CZantobyApp::RefreshColorSwatches()
{
    if (m_mainFrame != nullptr) {
        m_mainFrame->ShowDrawingDefaults(m_drawing);
    }
}

void CZantobyApp::SetPrintMode(int commandId)
{
    m_printMode = commandId;
    if (m_mainFrame != nullptr) {
        m_mainFrame->SetPrintButtonImage(commandId);
    }
}

void CZantobyApp::ShowTutorial(int topic)
{
    // The tutorial stands with the main window, below the dialogs the program opens.
    const std::string owner = m_mainFrame != nullptr ? GtkGlue::OwnerHandle(*m_mainFrame) : std::string();
    const CString reason = CTutorialLauncher(GetProgramPath()).Show(topic, owner);
    if (!reason.IsEmpty()) {
        // A non-empty reason means the tutorial could not be shown; it is reported as a warning.
        ShowWarningMessage(kOpenFailed, MB_OK, "チュートリアル", reason.GetString());
    }
}

void CZantobyApp::CloseTutorial()
{
    CTutorialLauncher(GetProgramPath()).Close();
}

// IListHost

void CZantobyApp::RefreshListFrames(int mode)
{
    if (m_mainFrame == nullptr) {
        return;
    }
    // A std::exception from refreshing is reported and not passed on to the list code.
    try {
        m_mainFrame->RefreshListFrames(mode);
    } catch (const std::exception&) {
        ReportError();
    }
}

bool CZantobyApp::IsListToolbarOn()
{
    // With no main window the toolbar counts as on.
    return m_mainFrame == nullptr || m_mainFrame->GetToolbarChoice().IsWanted(CToolbarChoice::kMainBar);
}

void CZantobyApp::SetListToolbarOn(bool on)
{
    if (m_mainFrame != nullptr) {
        m_mainFrame->GetToolbarChoice().SetWanted(CToolbarChoice::kMainBar, on);
    }
}

void CZantobyApp::ShowHelpPage(const CString& topic)
{
    OpenHelpPage(kHelpBaseAddress, topic);
}

void CZantobyApp::AddToRecentFileList(const CString& path)
{
    if (m_docManager != nullptr) {
        m_docManager->AddFileToHistory(ToWx(path));
    }
}

bool CZantobyApp::OpenPhotoEditorDocument(const CString& path)
{
    return m_docManager != nullptr &&
           CDocumentLookup::OpenDocumentOfType(*m_docManager, path, kEditorDocumentClass) != nullptr;
}

void CZantobyApp::ClosePhotoEditorDocument(const CString& path)
{
    // The modified flag is cleared first so the forced close discards the editor's changes without
    // asking to save.
    if (wxDocument* editor = FindEditorDocument(path)) {
        editor->Modify(false);
        m_docManager->CloseDocument(editor, true);
    }
}

void CZantobyApp::SavePhotoEditorIfModified(const CString& path)
{
    wxDocument* editor = FindEditorDocument(path);
    if (editor != nullptr && editor->IsModified()) {
        // wxDocument::OnSaveModified asks the user whether to save; it is called only when the
        // editor holds unsaved changes.
        editor->OnSaveModified();
    }
}

void CZantobyApp::MovePhotoEditorDocument(const CString& from, const CString& to)
{
    // Only a photo editor document follows the list to its new path; anything else, or no document
    // at all, is left alone.
    if (auto* editor = dynamic_cast<CEditPhotoDoc*>(FindEditorDocument(from))) {
        editor->FollowList(to);
    }
}

wxDocument* CZantobyApp::FindEditorDocument(const CString& path) const
{
    if (m_docManager == nullptr) {
        return nullptr;
    }
    wxDocument* document = CDocumentLookup::FindDocumentByPath(*m_docManager, path);
    // A document of any other class at the same path gives null, so list documents are never
    // treated as editors.
    return document != nullptr && document->GetClassInfo()->GetClassName() == wxString(kEditorDocumentClass)
               ? document
               : nullptr;
}

// IListFeedback

void CZantobyApp::ReportErrorAt(const char* message, std::source_location where)
{
    m_core.ReportErrorAt(message, where);
}

int CZantobyApp::ShowMessageV(NumberedMessage message, unsigned flags, va_list args)
{
    return m_core.Messages().ShowMessageV(message, flags, args);
}

void CZantobyApp::Beep()
{
    wxBell();
}

void CZantobyApp::SetProgressText(const CString& text)
{
    m_core.StatusTexts().SetProgressText(text);
}

void CZantobyApp::ClearProgressText()
{
    m_core.StatusTexts().ClearProgressText();
}

void CZantobyApp::SetWaitCursor(bool on)
{
    // The flag keeps wx's busy-cursor count at one at most: repeated calls with on add nothing,
    // and off ends it once.
    if (on && !m_waitCursor) {
        wxBeginBusyCursor();
    } else if (!on && m_waitCursor) {
        wxEndBusyCursor();
    }
    m_waitCursor = on;
}

void CZantobyApp::PumpMessages()
{
    ::PumpMessages();
}

// IListDialogs

bool CZantobyApp::RunSaveFileDialog(const CString& initialPath, const char* extension, const char* filter,
                                    CString& chosenPath)
{
    // The filter ends with "||"; wx wants the pairs alone.
    wxString wildcards = ToWx(filter);
    // Every trailing bar goes: "Lists (*.zbk)|*.zbk||" becomes "Lists (*.zbk)|*.zbk".
    while (wildcards.EndsWith("|")) {
        wildcards.RemoveLast();
    }
    const wxFileName initial(ToWx(initialPath));
    wxFileDialog dialog(m_mainFrame, ToWx("名前を付けて保存"), initial.GetPath(), initial.GetFullName(),
                        wildcards, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    wxFileName chosen(dialog.GetPath());
    // The extension is added only when the chosen name has none: "club" with "zbk" becomes
    // "club.zbk". A typed extension is kept as it is.
    if (!chosen.HasExt() && extension != nullptr && *extension != '\0') {
        chosen.SetExt(extension);
    }
    return TakeChosenPath(chosen.GetFullPath(), chosenPath);
}

// The dialogs the list document runs

int CZantobyApp::RunSearchDialog()
{
    CSearchDlg dialog(m_mainFrame, m_search);
    dialog.ShowModal();
    // The outcome is read from the shared search state, not from the dialog's return code.
    return m_search.result == CSearchState::kCancelled ? IDCANCEL : IDOK;
}

int CZantobyApp::RunExtractDialog(CZantobyDoc& doc)
{
    CExtractForm form(doc);
    CLocalFindDlg dialog(m_mainFrame, form);
    // Only the extract button counts as OK; any other way of closing is a cancel.
    return dialog.ShowModal() == CLocalFindDlg::kExtractButtonId ? IDOK : IDCANCEL;
}

int CZantobyApp::RunSortDetailDialog(CZantobyDoc& doc)
{
    CSortKeyEditor editor(doc);
    CSortDetailDlg dialog(m_mainFrame, editor);
    return dialog.ShowModal() == IDOK ? IDOK : IDCANCEL;
}

int CZantobyApp::RunPageSetupDialog(CZantobyDoc& doc)
{
    CPageSetupDlg dialog(m_mainFrame, doc);
    // The page setup dialog's own result is returned unchanged.
    return dialog.Run();
}

int CZantobyApp::RunAutoPhotoDialog(CZantobyDoc& doc)
{
    CAutoPhotoDlg dialog(m_mainFrame, doc);
    return dialog.DoModal() == wxID_OK ? IDOK : IDCANCEL;
}

// The dialogs of the list's own definition.

int CZantobyApp::RunListInfoDialog(CZantobyDoc& doc)
{
    CListInfoDlg dialog(m_mainFrame, doc);
    return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
}

int CZantobyApp::RunColumnDetailDialog(ColumnRecord& column)
{
    return ::RunColumnDetailDialog(m_mainFrame, *this, column);
}

int CZantobyApp::RunListPropertiesDialog(CZantobyDoc& doc)
{
    CListPropDlg dialog(m_mainFrame, doc);
    return dialog.DoModal();
}

// The data exchange: the CSV dialogs bring their own extension and filter.

int CZantobyApp::RunBackupDialog(CZantobyDoc& doc)
{
    return CBackupDlg::Run(m_mainFrame, doc);
}

// The extension and filter passed in are not used; the CSV dialog brings its own.
int CZantobyApp::RunImportCsvDialog(CZantobyDoc& doc, const char*, const char*)
{
    return CImportCsvDlg::Run(m_mainFrame, doc, Settings());
}

int CZantobyApp::RunExportCsvDialog(CZantobyDoc& doc, const char*, const char*)
{
    return CExportCsvDlg::Run(m_mainFrame, doc, Settings());
}

int CZantobyApp::RunCreateWebDialog(CZantobyDoc& doc)
{
    // Always reports OK, whatever happens in the dialog.
    CCreateWebDlg::Run(m_mainFrame, doc);
    return IDOK;
}

bool CZantobyApp::RunInputCheck(CZantobyDoc& doc)
{
    return CInputCheck(doc).Run();
}

int CZantobyApp::RunCheckListDialog(InputCheckSwitches& switches)
{
    return CCheckListDlg::Run(m_mainFrame, *this, switches);
}

int CZantobyApp::RunBulkImportDialog(CZantobyDoc&, BulkImportLayout& layout)
{
    CLumpPhotoDlg dialog(m_mainFrame, *this, Settings());
    if (dialog.DoModal() != wxID_OK) {
        return IDCANCEL;
    }
    // The layout is filled only after OK, so a cancel leaves it untouched.
    dialog.FillLayout(layout);
    return IDOK;
}

bool CZantobyApp::IsContinuousImportShown()
{
    return m_continuousImport != nullptr && m_continuousImport->IsShown();
}

void CZantobyApp::ShowContinuousImport(bool show)
{
    // The modeless window is created on the first show and then kept. A hide before that does
    // nothing; later shows reuse the same window.
    if (m_continuousImport == nullptr) {
        if (!show) {
            return;
        }
        m_continuousImport = new CSequencePhotoDlg(m_mainFrame, *this, Settings());
    }
    m_continuousImport->Show(show);
}

CSequencePhotoDlg* CZantobyApp::GetContinuousImportWindow()
{
    // Returns null while the window is hidden, even though it still exists.
    return IsContinuousImportShown() ? static_cast<CSequencePhotoDlg*>(m_continuousImport.get()) : nullptr;
}

int CZantobyApp::RunSizeCheckDialog(int& value, int minimum, int maximum, int left, int top)
{
    // The dialog opens at the given screen point. Value is overwritten only after OK, with the
    // length the dialog reports.
    CSizeCheckDlg dialog(m_mainFrame, value, minimum, maximum, wxPoint(left, top));
    if (dialog.DoModal() != wxID_OK) {
        return IDCANCEL;
    }
    value = dialog.GetLength();
    return IDOK;
}
