/*
 * Opens, names and closes list documents, and manages the temporary work folders of untitled
 * lists. A registry of all open documents lets FreeWorkNumber pick a work number that no open
 * untitled list uses. OnOpenDocument chooses by path prefix: a template pseudo path builds work
 * folders from a template list, the auto-photo pseudo path runs the organiser dialog, and any
 * other path reads a list file. Photo editor documents are named by the list path, "?" and the
 * photo number. SetPathName moves them when the list's path changes, and OnCloseDocument closes
 * them.
 */
#include "list/ListLifecycle.h"

#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "foundation/StringArrayEx.h"
#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/IListView.h"
#include "list/ListFileReader.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

std::vector<CZantobyDoc*>& Documents()
{
    // A function-local static, built on first use. It holds pointers without owning them, so each
    // Register needs a matching Unregister before the document goes away.
    static std::vector<CZantobyDoc*> documents;
    return documents;
}

bool StartsWith(const CString& text, const char* prefix)
{
    return text.view().starts_with(prefix);
}

} // namespace

void CListLifecycle::Register(CZantobyDoc* doc)
{
    Documents().push_back(doc);
}

void CListLifecycle::Unregister(CZantobyDoc* doc)
{
    // Removes every occurrence of the pointer.
    std::erase(Documents(), doc);
}

bool CListLifecycle::OnNewDocument()
{
    return CreateWorkFolders(CString());
}

bool CListLifecycle::OnOpenDocument(const CString& path)
{
    bool ready;
    bool untitled = true;
    if (StartsWith(path, kTemplatePrefix)) {
        // sizeof counts the array's terminating null, hence the -1; the rest of the path is the
        // template spec.
        ready = CreateWorkFolders(path.Mid(static_cast<int>(sizeof(kTemplatePrefix)) - 1));
    } else if (StartsWith(path, kAutoPhotoPath)) {
        ready = RunAutoOrganiser();
    } else {
        ready = CListFileReader(m_doc).Read(path, CListFileReader::ReadAll);
        untitled = false;
    }
    // A pseudo path names no file: the list goes by its working name once it has one.
    if (ready && (!untitled || m_doc.Place().IsUntitled())) {
        SetPathName(path, true);
    }
    return ready;
}

void CListLifecycle::OnCloseDocument()
{
    IListHost& host = m_doc.Host();
    // The photo editors close first, while the list's path still names them.
    for (int photo : m_doc.Place().PhotosInEditor()) {
        host.ClosePhotoEditorDocument(EditorPath(photo));
    }
    // An untitled list's working name is no file to open next time.
    if (!m_doc.GetPathName().IsEmpty() && !m_doc.Place().IsUntitled()) {
        host.SetLastDocumentPath(m_doc.GetPathName());
    }
    // A backup runs only for a list that saved changes, has no unsaved edits and whose host has
    // auto backup on.
    if (!m_doc.IsModified() && m_doc.Settings().SavedChanges() && host.GetAutoBackup()) {
        m_doc.RunBackup();
    }
    // Views are reset before the place closes; the work folders of an untitled list are deleted
    // last.
    m_doc.UpdateAllViews(nullptr, kHintReset);
    m_doc.Place().Close();
    host.RefreshListFrames(0);
    if (m_doc.Place().IsUntitled()) {
        DeleteWorkFolders();
    }
}

void CListLifecycle::SetPathName(const CString& path, bool addToRecentFiles)
{
    CListPlace& place = m_doc.Place();
    // An untitled list goes by the base name of its work path, ignores the path it is given and is
    // never added to the recent files.
    if (place.IsUntitled()) {
        place.GoBy(GetBaseNameOfPath(place.WorkPath()));
        return;
    }
    const CString before = place.PathName();
    place.GoBy(FileSystem::GetFullPath(path));
    if (addToRecentFiles && !place.IsSample()) {
        m_doc.Host().AddToRecentFileList(place.PathName());
    }
    // The photo editors open on the list's photos go where the list goes, so that they save into
    // it there and close with it.
    if (!before.IsEmpty() && before != place.PathName()) {
        for (int photo : place.PhotosInEditor()) {
            m_doc.Host().MovePhotoEditorDocument(EditorPath(before, photo),
                                                 EditorPath(place.PathName(), photo));
        }
    }
}

int CListLifecycle::FreeWorkNumber() const
{
    // Returns the lowest free number from 1 up. For example, with work names 1 and 3 in use it
    // returns 2. The loop ends because only finitely many documents exist.
    for (int n = 1;; ++n) {
        CString name;
        name.Format("Zantoby%d.zbk", n);
        bool taken = std::any_of(Documents().begin(), Documents().end(), [&](const CZantobyDoc* doc) {
            return doc->Place().IsOpen() && doc->Place().IsUntitled() &&
                   GetFileNameOfPath(doc->Place().WorkPath()) == name;
        });
        if (!taken) {
            return n;
        }
    }
}

bool CListLifecycle::IsWorkingPath(const CString& path) const
{
    const CString& temp = m_doc.Place().TempFolder();
    // Only absolute paths count, and the full path must be longer than the temp folder and start
    // with it, so the temp folder itself never counts.
    if (temp.IsEmpty() || path.IsEmpty() || path[0] != '/') {
        return false;
    }
    CString full = FileSystem::GetFullPath(path);
    return full.GetLength() > temp.GetLength() && full.Left(temp.GetLength()) == temp;
}

bool CListLifecycle::MakeFreshFolder(const CString& folder) const
{
    // A folder left by an earlier run is emptied by making it anew.
    if (FileSystem::Exists(folder) && !DeletePath(folder)) {
        return false;
    }
    return FileSystem::CreateFolder(folder);
}

bool CListLifecycle::CreateWorkFolders(const CString& templateSpec)
{
    IListFeedback& feedback = m_doc.Feedback();
    const CString& temp = m_doc.Place().TempFolder();
    int number = FreeWorkNumber();
    CString photoFolderName;
    photoFolderName.Format("ZantobyPhoto-%d", number);
    CString photoFolder = temp + photoFolderName;
    // An empty temp folder fails at once. The && chain stops creating subfolders after the first
    // failure.
    bool made = !temp.IsEmpty() && MakeFreshFolder(photoFolder);
    for (const char* sub : {"/s", "/m", "/org", "/draw"}) {
        made = made && FileSystem::CreateFolder(photoFolder + sub);
    }
    if (!made) {
        feedback.ShowErrorMessage(kCannotCreateWorkPhotoFolder, 0);
        return false;
    }
    if (!templateSpec.IsEmpty()) {
        CStringArrayEx fields;
        fields.SplitEscaped(templateSpec, ',');
        // Field 0 is the template list file, whose settings are read. An optional field 1 names a
        // file whose folder's files seed a fresh web work folder.
        if (fields.GetSize() == 0 || !CListFileReader(m_doc).Read(fields[0], CListFileReader::ReadSettings)) {
            return false;
        }
        // The new list's pages are its own, not those of the template's list.
        m_doc.Settings().SetWebOutputId(CString());
        if (fields.GetSize() > 1 && !fields[1].IsEmpty()) {
            CString webFolder;
            webFolder.Format("%sZantobyWeb-%d", temp.GetString(), number);
            if (!MakeFreshFolder(webFolder)) {
                feedback.ShowErrorMessage(kCannotCreateWorkPhotoFolder, 0);
                return false;
            }
            m_doc.Settings().SetWebFolder(webFolder);
            CopyFiles(GetFolderOfPath(fields[1]) + "/*.*", webFolder);
        } else {
            m_doc.Settings().SetWebFolder(CString());
        }
    } else {
        // Without a template, the document starts as a new empty list.
        m_doc.ResetToNewList();
    }
    CString workName;
    workName.Format("Zantoby%d.zbk", number);
    // The same work name serves as the work file in the temp folder and as the name the list goes
    // by.
    m_doc.Place().WorkInTempFolder(workName);
    m_doc.Place().GoBy(workName);
    m_doc.Settings().SetPhotoFolderName(photoFolderName);
    return true;
}

bool CListLifecycle::DeleteWorkFolders()
{
    // Titled lists keep their folders.
    if (!m_doc.Place().IsUntitled()) {
        return true;
    }
    // Each deletion is guarded by IsWorkingPath, so only paths inside the temp folder are removed.
    if (IsWorkingPath(m_doc.Place().WorkPath()) && FileSystem::Exists(m_doc.Place().WorkPath())) {
        DeletePath(m_doc.Place().WorkPath());
    }
    CString photoFolder = m_doc.Place().Folder() + "/" + m_doc.Settings().PhotoFolderName();
    if (!m_doc.Settings().PhotoFolderName().IsEmpty() && IsWorkingPath(photoFolder)) {
        DeletePath(photoFolder);
    }
    if (IsWorkingPath(m_doc.Settings().Web().webFolder)) {
        DeletePath(m_doc.Settings().Web().webFolder);
    }
    return true;
}

bool CListLifecycle::RunAutoOrganiser()
{
    bool accepted = true;
    try {
        accepted = m_doc.Dialogs().RunAutoPhotoDialog(m_doc) == IDOK;
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
    }
    m_doc.Undo().SwitchOn();
    return accepted;
}

CString CListLifecycle::EditorPath(int photo) const
{
    return EditorPath(m_doc.GetPathName(), photo);
}

CString CListLifecycle::EditorPath(const CString& listPath, int photo)
{
    CString path;
    // For example, list path "/a/b.zbk" and photo 3 give "/a/b.zbk?3".
    path.Format("%s?%d", listPath.GetString(), photo);
    return path;
}

bool CListLifecycle::OpenPhotoEditor(int photo)
{
    // The photo is marked as in the editor only when the host opened the editor document.
    if (!m_doc.Host().OpenPhotoEditorDocument(EditorPath(photo))) {
        return false;
    }
    m_doc.Place().MarkInEditor(photo);
    return true;
}

void CListLifecycle::OnPhotoEdited(int photo)
{
    m_doc.Place().MarkInEditor(photo);
    ListHintArg arg;
    arg.photo = photo;
    // Views hear first of the photo and then of the edited rows, before the document is marked
    // modified.
    m_doc.UpdateAllViews(nullptr, kHintPhotoChanged, &arg);
    m_doc.UpdateAllViews(nullptr, kHintRowsEdited);
    m_doc.SetModifiedFlag();
}

void CListLifecycle::OnPhotoEditorClosed(int photo)
{
    m_doc.Place().MarkOutOfEditor(photo);
}
