/*
 * Holds where a list lives: its path, its folder, the temporary folder found at construction, and
 * the working path an untitled list uses there. WorkInTempFolder and SettleInFolder switch between
 * the two places.
 */
#include "list/ListPlace.h"

#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "platform/FileSystem.h"

#include <exception>

CListPlace::CListPlace()
{
    try {
        m_tempFolder = GetTempFolder();
    } catch (const std::exception&) {
        // Without a temporary folder the list works without undo.
    }
}

CString CListPlace::Title() const
{
    return GetFileNameOfPath(m_pathName);
}

void CListPlace::ResetToNewList()
{
    m_fileVersion = 0;
    m_folder.Empty();
    m_folderIdentity.Forget();
    m_readOnly = false;
    m_sample = false;
}

void CListPlace::WorkInTempFolder(const CString& workName)
{
    // The folder is the temporary folder string without its last character, while the working path
    // joins the name directly onto the whole string.
    m_folder = m_tempFolder.Left(m_tempFolder.GetLength() - 1);
    m_workPath = m_tempFolder + workName;
}

void CListPlace::SettleInFolder(const CString& folder)
{
    m_workPath.Empty();
    m_folder = folder;
    m_folderIdentity.Forget();
}

void CListPlace::Close()
{
    m_lockFile.Release();
    m_open = false;
}

CString CListPlace::LockPathOf(const CString& listPath)
{
    const std::string name = FileSystem::ToNative(listPath).filename().native();
    const std::string lock = FileSystem::NameWithEnding(name, "$");
    // When the ending rule only appends "$", the lock path is the list path plus "$"; otherwise
    // the changed name is joined to the list's folder.
    return lock == name + "$" ? listPath + "$"
                              : GetFolderOfPath(listPath) + "/" + FileSystem::FromNative(lock);
}
