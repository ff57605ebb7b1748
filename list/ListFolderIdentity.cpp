/*
 * Remembers a list folder by device and inode, and whether its photo folder exists, then later
 * checks the folder now at the same path against them. Check reports nothing until Remember has
 * found a folder, and Forget switches the check off again.
 */
#include "list/ListFolderIdentity.h"

#include "platform/ConfinedFolder.h"
#include "platform/FileSystem.h"

namespace {

bool HasPhotoFolder(const CString& listFolder, const CString& photoFolderName)
{
    // An empty photo folder name counts as present, so a list without a photo folder never fails
    // the photo check.
    return photoFolderName.IsEmpty() ||
           CConfinedFolder::Open(listFolder)->KindOf(photoFolderName) == CConfinedFolder::Kind::Folder;
}

} // namespace

void CListFolderIdentity::Remember(const CString& listFolder, const CString& photoFolderName)
{
    FileSystem::Info info;
    // m_known is false when the path is missing or is not a folder. The device and inode are still
    // copied then, but Check ignores them.
    m_known = FileSystem::GetInfo(listFolder, info) && info.isDirectory;
    m_device = info.device;
    m_inode = info.inode;
    m_photoFolderPresent = m_known && HasPhotoFolder(listFolder, photoFolderName);
}

CString CListFolderIdentity::Check(const CString& listFolder, const CString& photoFolderName) const
{
    if (!m_known) {
        return CString();
    }
    // A folder that is not there at all takes no file: the writing fails and says why.
    FileSystem::Info info;
    if (!FileSystem::GetInfo(listFolder, info)) {
        return CString();
    }
    // The same path on another device or inode means a different folder now stands under the name.
    if (!info.isDirectory || info.device != m_device || info.inode != m_inode) {
        return "ﾘｽﾄを開いた時のﾌｫﾙﾀﾞではなくなっています(ﾈｯﾄﾜｰｸﾌｫﾙﾀﾞやﾃﾞｨｽｸが外された可能性があります)";
    }
    // Only a photo folder that was there when Remember ran, and is gone now, is reported.
    if (m_photoFolderPresent && !HasPhotoFolder(listFolder, photoFolderName)) {
        return "写真保存用ﾌｫﾙﾀﾞ[" + listFolder + "/" + photoFolderName + "]がなくなっています";
    }
    return CString();
}
