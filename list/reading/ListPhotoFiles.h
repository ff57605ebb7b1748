#pragma once

#include "list/ListPhotoFolder.h"
#include "list/ListPhotos.h"
#include "platform/CString.h"

#include <optional>

class CListPhotoSlots;

// Looks at the photo files a list names while it is read: whether they are there, with one look
// at the photo folder answering for every file in a list without photos on disk, and the size of
// an original. The photo folder is opened once for the read, beneath the list's folder and
// without following links.
class CListPhotoFiles
{
  public:
    // Measures set the slots' sizes.
    CListPhotoFiles(const CListPhotos& photos, CListPhotoSlots& slots) : m_photos(photos), m_slots(slots) {}

    // Forgets the folder looked at, for a new read.
    void Forget() { m_folder.reset(); }
    // Whether a file of a slot is there, in the layout asked for.
    bool Exists(int slot, CListPhotos::FileKind kind, bool flat);
    // Measures the original JPEG of a photo slot; -1 and -1 when it cannot be read.
    void Measure(int slot);

  private:
    // The photo folder of the read, opened afresh when the list names another.
    const CListPhotoFolder& Folder();

    const CListPhotos& m_photos;
    CListPhotoSlots& m_slots;
    std::optional<CListPhotoFolder> m_folder;
    CString m_folderName;
    // Whether the photo folder was there when first looked at during this read.
    bool m_folderExists = false;
};
