/*
 * Puts a CZantobyDoc under the framework's document: new, open, save and close go to the owned
 * list, and after each the framework's filename, title and saved state are copied back from it.
 * The list's menu commands are bound in the constructor, each event making a fresh CListCommands
 * on the list. After a new or opened list every CGridView among the views builds its grid. Before
 * the list closes, the documents whose filename is this list's filename followed by '?' are asked
 * about their changes first.
 */
#include "app/listwindow/ui/ListDocument.h"

#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/SaveChangesPrompt.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ListCommands.h"
#include "list/ZantobyDoc.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

// Registered under the list document's own name, which the templates and lookups go by.
wxClassInfo CListDocument::ms_classInfo(wxT("CZantobyDoc"), &wxDocument::ms_classInfo, nullptr,
                                        static_cast<int>(sizeof(CListDocument)),
                                        CListDocument::wxCreateObject);

wxObject* CListDocument::wxCreateObject()
{
    // The factory the class info above names, by which the framework creates the document.
    return new CListDocument();
}

CListDocument::CListDocument() : m_list(std::make_unique<CZantobyDoc>(wxGetApp()))
{
    // The commands are bound on the document itself, once, as it is made.
    BindCommands();
}

void CListDocument::BindCommands()
{
    const std::pair<int, void (CListCommands::*)()> commands[] = {
        {ID_LIST_PROPERTIES, &CListCommands::OnListProperties},
        {ID_BACKUP, &CListCommands::OnBackup},
        {ID_IMPORT_CSV, &CListCommands::OnImportCsv},
        {ID_EXPORT_CSV, &CListCommands::OnExportCsv},
        {ID_FILE_PAGE_SETUP, &CListCommands::OnPageSetup},
        {ID_FIND, &CListCommands::OnFind},
        {ID_FIND_NEXT, &CListCommands::OnFindNext},
        {ID_FIND_PREVIOUS, &CListCommands::OnFindPrevious},
        {ID_EXTRACT, &CListCommands::OnExtract},
        {ID_HIDE_ALL, &CListCommands::OnHideAll},
        {ID_SHOW_ALL, &CListCommands::OnShowAll},
        {ID_SORT_SETTINGS, &CListCommands::OnSortSettings},
        {ID_BULK_IMPORT, &CListCommands::OnBulkImport},
        {ID_CONTINUOUS_IMPORT, &CListCommands::OnContinuousImport},
        {ID_CREATE_WEB, &CListCommands::OnCreateWeb},
        {ID_INPUT_CHECK, &CListCommands::OnInputCheck},
        {ID_LIST_INFO, &CListCommands::OnListInfo},
    };
    for (const auto& [id, handler] : commands) {
        // The handler is captured by copy because the structured binding cannot be captured by
        // name here; each event builds a CListCommands on the list and calls the handler on it.
        Bind(
            wxEVT_MENU, [this, handler = handler](wxCommandEvent&) { (CListCommands(*m_list).*handler)(); },
            id);
    }
    // One handler takes the whole id range from ID_PRINT_IN_MODE to ID_FILE_PRINT_SHEET and passes
    // the id on as the print mode.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { CListCommands(*m_list).OnPrint(event.GetId()); },
        ID_PRINT_IN_MODE, ID_FILE_PRINT_SHEET);

    for (int id : {ID_BACKUP, ID_IMPORT_CSV, ID_EXPORT_CSV}) {
        // Backup, CSV import and CSV export are always enabled.
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
    }
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Enable(true);
            // The preview and print ids are always enabled and checked by the list's print mode.
            event.Check(CListCommands(*m_list).IsPrintModeChecked(event.GetId()));
        },
        ID_FILE_PREVIEW_LIST, ID_FILE_PRINT_SHEET);
    for (int id : {ID_BULK_IMPORT, ID_CREATE_WEB, ID_INPUT_CHECK}) {
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) { event.Enable(CListCommands(*m_list).CanChangeList()); }, id);
    }
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Enable(true);
            event.Check(CListCommands(*m_list).IsContinuousImportChecked());
        },
        ID_CONTINUOUS_IMPORT);
}

CListDocument::~CListDocument() = default;

void CListDocument::FollowPath()
{
    const wxString path = ToWx(m_list->GetPathName());
    // Passing true tells the views of the new name, which is how CGridView::OnChangeFilename
    // updates the frame's title.
    SetFilename(path, true);
    SetTitle(ToWx(m_list->GetTitle()));
    // The document counts as saved only with a path that is not the list's untitled place.
    SetDocumentSaved(!path.empty() && !m_list->Place().IsUntitled());
}

void CListDocument::InitialUpdate()
{
    // Only CGridView views are built here; other views are skipped.
    for (wxView* view : GetViewsVector()) {
        if (auto* grid = dynamic_cast<CGridView*>(view)) {
            grid->InitialUpdate();
        }
    }
}

bool CListDocument::OnNewDocument()
{
    // When the list fails to make or read itself, the framework's name and title are left
    // untouched and no view is built.
    if (!m_list->OnNewDocument()) {
        return false;
    }
    FollowPath();
    InitialUpdate();
    return true;
}

bool CListDocument::OnOpenDocument(const wxString& file)
{
    if (!m_list->OnOpenDocument(FromWx(file))) {
        return false;
    }
    FollowPath();
    InitialUpdate();
    return true;
}

bool CListDocument::OnSaveDocument(const wxString& file)
{
    return FollowSave(m_list->OnSaveDocument(FromWx(file)));
}

bool CListDocument::Save()
{
    return FollowSave(m_list->DoSave());
}

bool CListDocument::SaveAs()
{
    return FollowSave(m_list->DoSaveAs());
}

bool CListDocument::FollowSave(bool saved)
{
    // A save that failed may still have given the list its new file.
    FollowPath();
    return saved;
}

bool CListDocument::OnSaveModified()
{
    // Saving a photo's drawing changes the list, and the list closes its editors as it closes:
    // they are asked about their changes first.
    const wxString editorPrefix = GetFilename() + "?";
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector()) {
        // An editor that cancels stops the close before the list's own prompt is shown.
        if (doc != this && doc->GetFilename().StartsWith(editorPrefix) && !doc->OnSaveModified()) {
            return false;
        }
    }
    return CSaveChangesPrompt::Run(*this, m_list->GetTitle());
}

bool CListDocument::OnCloseDocument()
{
    // The list closes itself before the base class closes the framework's side.
    m_list->OnCloseDocument();
    return wxDocument::OnCloseDocument();
}

bool CListDocument::IsModified() const
{
    return m_list->IsModified();
}

void CListDocument::Modify(bool modified)
{
    // Both the list's modified flag and the framework's are set, so IsModified and the framework
    // agree.
    m_list->SetModifiedFlag(modified);
    wxDocument::Modify(modified);
}
