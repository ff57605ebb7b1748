#pragma once

#include "platform/CString.h"

#include <string_view>
#include <vector>

class CListFileLine;
class CListFileText;
class CListPhotoFiles;
class CListPhotoSlots;
class CListSettings;

// The [photos] section: the photo folder's name, kept only where it stays beside the list, and
// each photo's line, whose files may still lie in the photo folder itself.
class CListPhotosSection
{
  public:
    // A refused folder name is told in repairs.
    CListPhotosSection(CListPhotoSlots& photos, CListSettings& settings, const CListFileLine& line,
                       const CString& path, CListPhotoFiles& files, std::vector<CString>& repairs)
        : m_photos(photos), m_settings(settings), m_line(line), m_path(path), m_files(files),
          m_repairs(repairs)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout: the folder's name when the list's settings are read,
    // a photo's line when its photos are.
    void Read(bool settings, bool photos);
    // Writes the section's keys, in today's layout; the file ends with its last line.
    static void Write(const CListPhotoSlots& photos, const CListSettings& settings, CListFileText& out);

  private:
    // The folder's name, or the standard one in place of a name that leaves the folder.
    void ReadFolderName();
    // A photo line; a slot outside the list is passed over.
    void ReadPhoto(int slot);

    CListPhotoSlots& m_photos;
    CListSettings& m_settings;
    const CListFileLine& m_line;
    const CString& m_path;
    CListPhotoFiles& m_files;
    std::vector<CString>& m_repairs;
};
