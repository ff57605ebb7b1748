/*
 * Adapts the framework's document to a CEditPhotoModel: opening, saving, closing and the modified
 * flag are passed to the model. Save and SaveAs both save through the model to the place it
 * already has, without a file dialog. The title comes from the editor path, or from the list and
 * photo file names when the photo belongs to a list. The class info is built by hand under the
 * name "CEditPhotoDoc". The document also handles the menu commands that show or hide the main
 * window's editor toolbars.
 */
#include "photo/ui/EditPhotoDoc.h"

#include "foundation/PathName.h"
#include "photo/ui/EditPhotoView.h"
#include "photo/ui/EditorServices.h"
#include "photo/ui/IEditorWindowHost.h"
#include "platform/ui/UpdateUiCheck.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

#include <wx/filename.h>

namespace {

// The control box command toggles the format toolbar, and every other id toggles the editor
// toolbar.
IEditorWindowHost::Toolbar BarOf(int id)
{
    return id == EditorCommand::kControlBox ? IEditorWindowHost::Toolbar::kFormat
                                            : IEditorWindowHost::Toolbar::kEditor;
}

} // namespace

// Registers the class by name with wxDocument as its base and wxCreateObject as its factory, so
// the framework can create the document by its class name.
wxClassInfo CEditPhotoDoc::ms_classInfo(wxT("CEditPhotoDoc"), &wxDocument::ms_classInfo, nullptr,
                                        static_cast<int>(sizeof(CEditPhotoDoc)),
                                        CEditPhotoDoc::wxCreateObject);

wxObject* CEditPhotoDoc::wxCreateObject()
{
    return new CEditPhotoDoc();
}

// m_host is declared before m_model, so it is already bound when the model is built from it.
// Reordering the two members would hand the model an unbound reference.
CEditPhotoDoc::CEditPhotoDoc() : m_host(CEditorServices::Host()), m_model(m_host)
{
    Bind(wxEVT_MENU, &CEditPhotoDoc::OnViewToolbar, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_MENU, &CEditPhotoDoc::OnViewToolbar, this, EditorCommand::kControlBox);
    Bind(wxEVT_UPDATE_UI, &CEditPhotoDoc::OnUpdateViewToolbar, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_UPDATE_UI, &CEditPhotoDoc::OnUpdateViewToolbar, this, EditorCommand::kControlBox);
}

CEditPhotoDoc::~CEditPhotoDoc() = default;

CEditPhotoView* CEditPhotoDoc::GetEditView() const
{
    return dynamic_cast<CEditPhotoView*>(GetFirstView());
}

void CEditPhotoDoc::TakePath(const wxString& path)
{
    // An editor path ("list?photo") is no name for a person: a list's photo is named by the
    // list's file and the photo's own file.
    wxString title = wxFileName(path).GetFullName();
    // A photo of a list is titled by both file names in the format below, while a JPEG opened
    // alone keeps its own file name.
    if (m_model.photoIndex >= 0) {
        CString name;
        name.Format("%s 写真[%s]", GetFileNameOfPath(m_model.listPath).GetString(),
                    GetFileNameOfPath(m_model.originalPath.Path()).GetString());
        title = ToWx(name);
    }
    SetTitle(title);
    // Editor paths never enter the recent files.
    SetFilename(path, true);
}

void CEditPhotoDoc::FollowList(const CString& editorPath)
{
    // The list part is the text before '?', for example "a.lst" from "a.lst?3". The document is
    // then renamed by the whole new editor path.
    m_model.FollowList(editorPath.Left(editorPath.Find('?')));
    TakePath(ToWx(editorPath));
}

bool CEditPhotoDoc::OnOpenDocument(const wxString& file)
{
    if (!m_model.Open(FromWx(file))) {
        return false;
    }
    // The document is named and marked saved before the view's first update, which sets the zoom
    // and renders the photo that was just opened.
    TakePath(file);
    SetDocumentSaved(true);
    if (CEditPhotoView* view = GetEditView()) {
        view->InitialUpdate();
    }
    return true;
}

bool CEditPhotoDoc::OnSaveDocument(const wxString&)
{
    // The model saves to its own location, so the file name the framework passes is ignored.
    return m_model.Save();
}

bool CEditPhotoDoc::Save()
{
    return OnSaveDocument(GetFilename());
}

bool CEditPhotoDoc::OnSaveModified()
{
    // Whether unsaved changes are kept is left to the window host, which asks under the document's
    // title.
    return CEditorServices::Windows().AskToSaveChanges(*this, FromWx(GetTitle()));
}

bool CEditPhotoDoc::OnCloseDocument()
{
    // The model is closed before the framework's own closing.
    m_model.Close();
    return wxDocument::OnCloseDocument();
}

void CEditPhotoDoc::Modify(bool modified)
{
    // The framework's own changes of the flag make no undo step.
    m_model.SetModifiedOnly(modified);
    // The model's flag and the framework's are kept in step, since IsModified reads the model.
    wxDocument::Modify(modified);
}

void CEditPhotoDoc::OnViewToolbar(wxCommandEvent& event)
{
    IEditorWindowHost& windows = CEditorServices::Windows();
    // Without a main frame there are no toolbars to show or hide.
    if (windows.GetMainFrame() == nullptr) {
        return;
    }
    // Flips the wanted state of the bar the command names, then lets the window host show the bars
    // as they are now wanted.
    windows.SetToolbarWanted(BarOf(event.GetId()), !windows.IsToolbarWanted(BarOf(event.GetId())));
    windows.ShowEditorBars();
}

void CEditPhotoDoc::OnUpdateViewToolbar(wxUpdateUIEvent& event)
{
    SetCheckIfCheckable(event, CEditorServices::Windows().IsToolbarWanted(BarOf(event.GetId())));
}
