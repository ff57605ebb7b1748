#pragma once

#include "list/ListFolderIdentity.h"
#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/LockFile.h"

#include <set>
#include <utility>
#include <vector>

// Where a list lives and how this program holds it: the path it goes by, its folder, or the
// working file in the temporary folder of a list not yet saved; the version its file was read as;
// whether it may be written; the lock that claims its file; the identity of its folder; the
// temporary folder of its undo snapshots; and the photos open in the photo editor.
class CListPlace
{
  public:
    // Takes the process's private temporary folder; without one the list works without undo.
    CListPlace();

    // The path the list goes by: its file, made absolute, or the working name of an untitled
    // list; empty before the first save or open.
    const CString& PathName() const { return m_pathName; }
    // The list's name in its window: the file name of the path it goes by.
    CString Title() const;
    // The working file of an untitled list; empty when the list has a file.
    const CString& WorkPath() const { return m_workPath; }
    // An untitled list has no file of its own yet: it works in the temporary folder.
    bool IsUntitled() const { return !m_workPath.IsEmpty(); }
    // The file the list is in now: the working file of an untitled list, else its own.
    const CString& FilePath() const { return IsUntitled() ? m_workPath : m_pathName; }
    // The version number read from the list file; 0 for a list not read from one.
    int FileVersion() const { return m_fileVersion; }
    // The list's folder, without a trailing "/".
    const CString& Folder() const { return m_folder; }
    // The list's folder, opened now as a confined folder: what the list names inside it is
    // reached without following the links there. Not open when the folder is not there.
    CConfinedFolder::Ptr OpenFolder() const { return CConfinedFolder::Open(m_folder); }
    bool IsReadOnly() const { return m_readOnly; }
    bool IsSample() const { return m_sample; }
    // False once the list has been closed.
    bool IsOpen() const { return m_open; }
    bool HoldsLock() const { return m_lockFile.IsHeld(); }
    // The lock file, which tells why the last claim failed.
    const LockFile& Lock() const { return m_lockFile; }
    // The temporary folder (with a trailing "/") that holds the undo snapshots; empty when none
    // could be made.
    const CString& TempFolder() const { return m_tempFolder; }
    // The photos open in the photo editor, copied: closing or saving an editor may change them.
    std::vector<int> PhotosInEditor() const { return {m_photosInEditor.begin(), m_photosInEditor.end()}; }
    bool IsInEditor(int photo) const { return m_photosInEditor.count(photo) != 0; }

    // What a new list starts from: no folder, no version, writable, not a sample.
    void ResetToNewList();
    // The list goes by a path (see PathName); its folder stays as it is.
    void GoBy(const CString& pathName) { m_pathName = pathName; }
    void SetFolder(const CString& folder) { m_folder = folder; }
    void SetTempFolder(const CString& folder) { m_tempFolder = folder; }
    void SetFileVersion(int version) { m_fileVersion = version; }
    void SetSample(bool sample) { m_sample = sample; }
    // A list that a save must not write over stays so until it is reset.
    void MarkReadOnly() { m_readOnly = true; }
    // An untitled list works in the temporary folder under its working name.
    void WorkInTempFolder(const CString& workName);
    // An untitled list takes the folder of its first file: no working file from now on, and its
    // folder's identity is not known until the save remembers it.
    void SettleInFolder(const CString& folder);

    // Claims the list file at listPath through its lock file (LockPathOf); false when the list
    // cannot be claimed (see ClaimFailure).
    bool Claim(const CString& listPath) { return m_lockFile.Acquire(LockPathOf(listPath)); }
    // The lock file of the list file at listPath: its path with "$", or, for a name that fills a
    // file name, one that fits (FileSystem::NameWithEnding).
    static CString LockPathOf(const CString& listPath);
    void ReleaseLock() { m_lockFile.Release(); }
    // The list moves to the file that claim was taken on (none held: to a file not claimed yet):
    // the lock held until now is let go.
    void TakeClaim(LockFile&& claim) { m_lockFile = std::move(claim); }
    // Lets the list's file go: the list is open no longer.
    void Close();

    // Takes note of the list's folder and of whether its photo folder is there, so that a save
    // notices a folder that has taken its place; FolderChange says why (empty while unchanged).
    void RememberFolder(const CString& photoFolderName)
    {
        m_folderIdentity.Remember(m_folder, photoFolderName);
    }
    CString FolderChange(const CString& photoFolderName) const
    {
        return m_folderIdentity.Check(m_folder, photoFolderName);
    }

    void MarkInEditor(int photo) { m_photosInEditor.insert(photo); }
    void MarkOutOfEditor(int photo) { m_photosInEditor.erase(photo); }

  private:
    CString m_pathName;
    CString m_workPath;
    int m_fileVersion = 0;
    CString m_folder;
    bool m_readOnly = false;
    bool m_sample = false;
    bool m_open = true;
    LockFile m_lockFile;
    CListFolderIdentity m_folderIdentity; // the folder it was opened from or last saved in
    CString m_tempFolder;
    std::set<int> m_photosInEditor;
};
