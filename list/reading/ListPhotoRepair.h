#pragma once

#include "platform/CString.h"

#include <vector>

class CListPhotoFiles;
class CListPhotoSlots;
class CListPhotos;
class CListRows;

// Mends the photos of a list just read: rows' references to photos without a line come back
// when the original is there and are dropped when not, and the standard pictures and thumbnails
// that killed saves left missing are made again. Each is told in the repairs.
class CListPhotoRepair
{
  public:
    CListPhotoRepair(CListRows& rows, CListPhotoSlots& slots, CListPhotos& photos, CListPhotoFiles& files,
                     std::vector<CString>& repairs)
        : m_rows(rows), m_slots(slots), m_photos(photos), m_files(files), m_repairs(repairs)
    {
    }

    void RepairReferences();
    // For the holder of the list only, as it writes beside the list.
    void RebuildMissingPictures();

  private:
    CListRows& m_rows;
    CListPhotoSlots& m_slots;
    CListPhotos& m_photos;
    CListPhotoFiles& m_files;
    std::vector<CString>& m_repairs;
};
