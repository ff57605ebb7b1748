/*
 * Opens the list's folder once, then opens the photo folder and each kind's subfolder only when
 * first needed. The handles are cached in mutable members, so const lookups can fill the cache.
 * Place joins a cached folder with a slot's file name.
 */
#include "list/ListPhotoFolder.h"

CListPhotoFolder::CListPhotoFolder(const CListPhotos& photos)
    : m_photos(photos), m_root(photos.OpenListFolder())
{
}

const CConfinedFolder::Ptr& CListPhotoFolder::PhotoFolder() const
{
    if (m_photoFolder == nullptr || !m_photoFolder->IsOpen()) {
        const CString& name = m_photos.FolderName();
        // An empty name means the photos lie in the list's folder, so the root handle itself is
        // shared.
        m_photoFolder = name.IsEmpty() ? m_root : m_root->OpenFolder(name);
    }
    return m_photoFolder;
}

const CConfinedFolder::Ptr* CListPhotoFolder::Folder(CListPhotos::FileKind kind, bool flat) const
{
    const CConfinedFolder::Ptr& photos = PhotoFolder();
    if (!photos->IsOpen()) {
        return nullptr;
    }
    if (flat) {
        return &photos;
    }
    // Indexed by FileKind, whose four values match the array's size; a handle that is null or not
    // open is opened again.
    CConfinedFolder::Ptr& sub = m_subfolders[kind];
    if (sub == nullptr || !sub->IsOpen()) {
        sub = photos->OpenFolder(CListPhotos::SubfolderOf(kind));
    }
    return sub->IsOpen() ? &sub : nullptr;
}

CFilePlace CListPhotoFolder::Place(int slot, CListPhotos::FileKind kind, bool flat) const
{
    const CString name = CListPhotos::FileNameOf(slot, kind);
    if (name.IsEmpty()) {
        return CFilePlace();
    }
    // A folder that cannot be opened is named whole, so that the file's operations say why.
    if (const CConfinedFolder::Ptr* folder = Folder(kind, flat)) {
        return CFilePlace(*folder, name);
    }
    return m_photos.PlaceOf(m_root, slot, kind, flat);
}
