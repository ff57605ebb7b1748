/*
 * Handles the application-wide menu commands: new, open and sample lists through the navigator,
 * the global keyword extract, settings, the about box, the error log and help. The constructor
 * binds each command id, or range of ids, to a handler on the application object. That object
 * supplies the document manager, recent files, settings and main frame the handlers use. The
 * navigator path builds a CNavigatorModel, shows it in a modal dialog, then acts on the model's
 * open request. The extract path keeps its settings across calls in m_globalFind and applies them
 * to every open list.
 */
#include "app/startup/ui/AppCommands.h"

#include "app/find/GlobalFindForm.h"
#include "app/find/ui/GlobalFindDlg.h"
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/settings/ConfigForm.h"
#include "app/settings/ui/AboutDlg.h"
#include "app/settings/ui/ConfigDlg.h"
#include "app/settings/ui/ErrorLogDlg.h"
#include "app/startup/NavigatorModel.h"
#include "app/startup/SampleCopy.h"
#include "app/startup/ui/NavigateDlg.h"
#include "app/startup/ui/OpenListDlg.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "foundation/FileUtility.h"
#include "foundation/ui/DocumentLookup.h"
#include "foundation/ui/SystemServices.h"
#include "list/IListView.h"
#include "list/ZantobyDoc.h"
#include "platform/ShowCommands.h"
#include "res/menus/CommandIds.h"

#include <exception>

namespace {

constexpr char kSupportAddress[] = "https://www.zantoby.example/support/";

} // namespace

CAppCommands::CAppCommands(CZantobyApp& app) : m_app(app)
{
    // ID_FILE_NEW through ID_FILE_OPEN is bound as a range, so any id between them also reaches
    // OnFileCommand, which treats ids other than new and open as the sample command.
    app.Bind(wxEVT_MENU, &CAppCommands::OnFileCommand, this, ID_FILE_NEW, ID_FILE_OPEN);
    app.Bind(wxEVT_MENU, &CAppCommands::OnFileCommand, this, ID_OPEN_SAMPLE);
    app.Bind(wxEVT_MENU, &CAppCommands::OnGlobalExtract, this, ID_GLOBAL_EXTRACT);
    app.Bind(wxEVT_MENU, &CAppCommands::OnSettings, this, ID_SETTINGS);
    app.Bind(wxEVT_MENU, &CAppCommands::OnAbout, this, ID_APP_ABOUT);
    app.Bind(wxEVT_MENU, &CAppCommands::OnErrorLog, this, ID_ERROR_LOG);
    app.Bind(wxEVT_MENU, &CAppCommands::OnHelpCommand, this, ID_HELP_INDEX);
    // Bound as a range; OnHelpCommand sends every id in it other than ID_TUTORIAL to the support
    // page.
    app.Bind(wxEVT_MENU, &CAppCommands::OnHelpCommand, this, ID_TUTORIAL, ID_SUPPORT_PAGE);
}

void CAppCommands::OnFileCommand(wxCommandEvent& event)
{
    // New opens the template tab, open opens the recent-list tab, and anything else opens the
    // sample tab.
    switch (event.GetId()) {
    case ID_FILE_NEW:
        RunOpenNavigator(CNavigatorModel::kTemplateTab);
        break;
    case ID_FILE_OPEN:
        RunOpenNavigator(CNavigatorModel::kRecentTab);
        break;
    default:
        RunOpenNavigator(CNavigatorModel::kSampleTab);
        break;
    }
}

void CAppCommands::RunOpenNavigator(int mode)
{
    // Without a document manager nothing can be opened, so the navigator is not shown.
    CZantobyDocManager* documents = m_app.GetDocManager();
    if (documents == nullptr) {
        return;
    }
    try {
        CNavigatorModel model;
        CStringArray recent;
        // The recent-file list is copied into a plain array because that is the form Build takes.
        for (int i = 0; i < m_app.GetRecentFiles().GetCount(); ++i) {
            recent.Add(m_app.GetRecentFiles().GetPath(i));
        }
        // The samples the user tries are the user's own copy, never the program's files.
        const CSampleCopy samples(m_resourceFolder + "/Sample", CSampleCopy::GetUserFolder(),
                                  m_app.GetVersionString());
        // Build takes the resource folder for templates, the prepared sample folder and the recent
        // paths; ShowTab then picks the tab the command asked for.
        model.Build(m_resourceFolder, samples.Prepare(), recent);
        model.ShowTab(mode);
        CNavigateDlg navigator(m_app.GetMainFrame(), model, m_app.Settings());
        // A cancelled dialog returns here, so the focus step at the end runs only after an
        // accepted dialog or a caught exception.
        if (navigator.ShowModal() != wxID_OK) {
            return;
        }
        const CNavigatorModel::OpenRequest request = model.GetOpenRequest();
        switch (request.kind) {
        case CNavigatorModel::OpenRequest::kNewList:
            // An empty path asks the lookup for a new document of the list type.
            CDocumentLookup::OpenDocumentOfType(*documents, CString(), "CZantobyDoc");
            break;
        case CNavigatorModel::OpenRequest::kOpenPath:
            // Pseudo paths such as autophoto: name no file, so they go through the lookup by
            // document type; real paths open as files.
            if (request.pseudoPath) {
                CDocumentLookup::OpenDocumentOfType(*documents, request.path, "CZantobyDoc");
            } else {
                m_app.OpenDocumentFile(request.path);
            }
            break;
        case CNavigatorModel::OpenRequest::kChooseFile: {
            COpenListDlg chooser(m_app.GetMainFrame(), m_app.Settings());
            if (chooser.DoModal() == wxID_OK) {
                m_app.OpenDocumentFile(chooser.GetChosenPath());
            }
            break;
        }
        case CNavigatorModel::OpenRequest::kNothing:
            break;
        }
    } catch (const std::exception&) {
        // Any std::exception from building the model or from the dialogs is reported here rather
        // than escaping the menu handler.
        m_app.ReportError();
    }
    // The main window takes the keyboard back from the navigator only once the navigator has
    // gone, and gives it to the window that had it before: the list just opened takes it then.
    m_app.CallAfter([this] {
        CZantobyDocManager* documents = m_app.GetDocManager();
        // The current view may not be a grid view, or may have no grid yet, so both are checked
        // before focusing.
        if (auto* view =
                dynamic_cast<CGridView*>(documents != nullptr ? documents->GetCurrentView() : nullptr);
            view != nullptr && view->Grid() != nullptr) {
            view->Grid()->SetFocus();
        }
    });
}

void CAppCommands::OnGlobalExtract(wxCommandEvent&)
{
    try {
        // The settings are made once and kept, so each later dialog starts from the last search.
        if (!m_globalFind) {
            m_globalFind = std::make_unique<GlobalFindSettings>();
        }
        CGlobalFindForm form(*m_globalFind);
        CGlobalFindDlg dialog(m_app.GetMainFrame(), form);
        // Only the extract button applies the settings; any other way of closing the dialog leaves
        // the lists untouched.
        if (dialog.ShowModal() != CGlobalFindDlg::kExtractId) {
            return;
        }
        ApplyGlobalExtract();
    } catch (const std::exception&) {
        m_app.ReportError();
    }
}

void CAppCommands::ApplyGlobalExtract()
{
    // The settings reach the lists only while this runs, and the opening flag only while the
    // folder's lists open, whatever ends it.
    struct Applying
    {
        CAppCommands& commands;
        explicit Applying(CAppCommands& owner) : commands(owner) { commands.m_applyingGlobalFind = true; }
        ~Applying()
        {
            commands.m_applyingGlobalFind = false;
            commands.m_globalFind->opening = false;
        }
    } applying(*this);

    // Each open list re-extracts by the global keywords, re-sorts its display rows, then redraws
    // all rows, so its views show the new order.
    for (wxDocument* document : m_app.GetDocManager()->GetDocumentsVector()) {
        if (auto* list = dynamic_cast<CListDocument*>(document)) {
            CZantobyDoc& doc = list->List();
            doc.ExtractByGlobalKeywords();
            doc.SortDisplayRows();
            doc.UpdateAllViews(nullptr, kHintAllRows);
        }
    }
    if (!m_globalFind->openFolderLists) {
        return;
    }
    // Set before the folder's lists open and cleared by the Applying destructor, even if an open
    // throws.
    m_globalFind->opening = true;
    const CString folder = m_globalFind->folder;
    CStringArray names;
    // The names come back without the folder, so each one is joined to the folder before opening.
    ListFiles(folder + "/*.zbk", &names, false);
    for (const CString& name : names) {
        m_app.Opening().OpenNow(folder + "/" + name);
        // Pending events are processed between openings rather than all at once after the loop.
        m_app.PumpMessages();
    }
}

void CAppCommands::OnSettings(wxCommandEvent&)
{
    CConfigForm form(m_app.Settings());
    CConfigDlg dialog(m_app.GetMainFrame(), form);
    if (dialog.ShowModal() != CConfigDlg::kApplyId) {
        return;
    }
    m_app.TakeInternalInfoSetting();
    // Every window shows its document again, with the new font size too.
    for (wxDocument* document : m_app.GetDocManager()->GetDocumentsVector()) {
        // List documents take the hint through their list's own UpdateAllViews; other documents
        // get a CUpdateHint object as the hint.
        if (auto* list = dynamic_cast<CListDocument*>(document)) {
            list->List().UpdateAllViews(nullptr, kHintRebuildAll);
        } else {
            CUpdateHint rebuild(kHintRebuildAll, nullptr);
            document->UpdateAllViews(nullptr, &rebuild);
        }
    }
}

void CAppCommands::OnAbout(wxCommandEvent&)
{
    CAboutDlg dialog(m_app.GetMainFrame());
    dialog.ShowModal();
}

void CAppCommands::OnErrorLog(wxCommandEvent&)
{
    try {
        CErrorLogDlg dialog(m_app.GetMainFrame(), m_app.Core());
        dialog.ShowModal();
    } catch (const std::exception&) {
        m_app.ReportError();
    }
}

void CAppCommands::OnHelpCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_HELP_INDEX:
        m_app.ShowHelpPage("index");
        break;
    case ID_TUTORIAL:
        m_app.ShowTutorial(0);
        break;
    default:
        // In the bound range, any id other than the index and the tutorial is the support page,
        // which the system shell opens maximised.
        OpenWithShell(m_app.GetMainFrame(), "open", kSupportAddress, CString(), CString(), SW_SHOWMAXIMIZED);
        break;
    }
}
