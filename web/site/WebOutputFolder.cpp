/*
 * Opens the Web output folder and its s, m and p subfolders as confined folders, then maps each
 * path relative to the output to the opened folder it lies in. A folder inside the list's folder
 * is reached by opening the list folder and walking down from it, not by its full path.
 */
#include "web/site/WebOutputFolder.h"

#include <cerrno>

CString CWebOutputFolder::InsideListFolder(const CString& folder, const CString& listFolder)
{
    CString path = folder;
    while (path.GetLength() > 1 && path[path.GetLength() - 1] == '/') {
        path = path.Left(path.GetLength() - 1);
    }
    // Trailing slashes are cut first, so "/a/web/" matches like "/a/web". A list folder of "/" is
    // its own prefix. A folder equal to the list folder gives empty and is opened by its path.
    const CString prefix = listFolder == "/" ? listFolder : listFolder + "/";
    if (listFolder.IsEmpty() || path.GetLength() <= prefix.GetLength() ||
        path.Left(prefix.GetLength()) != prefix) {
        return CString();
    }
    return path.Mid(prefix.GetLength());
}

CConfinedFolder::Ptr CWebOutputFolder::OpenRoot(const CString& folder, const CString& listFolder)
{
    const CString inside = InsideListFolder(folder, listFolder);
    return inside.IsEmpty() ? CConfinedFolder::Open(folder)
                            : CConfinedFolder::Open(listFolder)->OpenFolder(inside);
}

bool CWebOutputFolder::OpenSubfolders(CString& failed)
{
    for (size_t i = 0; i < kSubfolders.size(); ++i) {
        const CString name = kSubfolders[i];
        if (!m_root->MakeFolder(name)) {
            failed = m_root->PathOf(name);
            return false;
        }
        m_subfolders[i] = m_root->OpenFolder(name);
        if (!m_subfolders[i]->IsOpen()) {
            failed = m_root->PathOf(name);
            errno = m_subfolders[i]->Error();
            return false;
        }
    }
    return true;
}

CFilePlace CWebOutputFolder::Place(const CString& relative) const
{
    const int slash = relative.Find('/');
    // Only the first segment is tried: "p/0012.htm" goes to p as "0012.htm", while "goods.htm",
    // "/x" or a subfolder not yet opened stays under the root.
    for (size_t i = 0; slash > 0 && i < kSubfolders.size(); ++i) {
        if (m_subfolders[i] != nullptr && relative.Left(slash) == kSubfolders[i]) {
            return CFilePlace(m_subfolders[i], relative.Mid(slash + 1));
        }
    }
    return CFilePlace(m_root, relative);
}
