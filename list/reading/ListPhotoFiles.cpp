#include "list/reading/ListPhotoFiles.h"

#include "foundation/BitmapEx.h"
#include "list/ZantobyDoc.h"

const CListPhotoFolder& CListPhotoFiles::Folder()
{
    if (!m_folder || m_folderName != m_doc.Settings().PhotoFolderName()) {
        m_folderName = m_doc.Settings().PhotoFolderName();
        m_folder.emplace(m_doc);
        m_folderExists = m_folder->PhotoFolder()->IsOpen();
    }
    return *m_folder;
}

bool CListPhotoFiles::Exists(int slot, CListPhotos::FileKind kind, bool flat)
{
    // A list without photos on disk has no photo folder: one look at the folder answers for
    // every file of every photo.
    const CListPhotoFolder& folder = Folder();
    return m_folderExists && folder.Place(slot, kind, flat).Exists();
}

void CListPhotoFiles::Measure(int slot)
{
    PhotoRecord& photo = m_doc.EditPhoto(slot);
    CBitmapEx bitmap;
    if (bitmap.LoadJpeg(Folder().Place(slot, CListPhotos::kOriginal, photo.flatFiles))) {
        photo.width = bitmap.Width();
        photo.height = bitmap.Height();
    } else {
        photo.width = -1;
        photo.height = -1;
    }
}
