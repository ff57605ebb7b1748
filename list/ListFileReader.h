#pragma once

#include "list/ListFileFormat.h"
#include "list/reading/ListPhotoFiles.h"
#include "list/sections/ListColumnsSection.h"
#include "list/sections/ListEditorSection.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListInformationsSection.h"
#include "list/sections/ListOutputSection.h"
#include "list/sections/ListPageSection.h"
#include "list/sections/ListPhotosSection.h"
#include "list/sections/ListProductsSection.h"
#include "platform/CString.h"

#include <optional>
#include <string_view>
#include <vector>

class CZantobyDoc;

// Reads a list file of any layout into a freshly reset list document: hands each line to its
// section, which reads it by the file's version number; opening a list also takes the list's lock
// file. What a damaged file gets wrong (cell slots, photo references) is repaired and reported.
class CListFileReader
{
  public:
    enum Flags
    {
        ReadSettings = 1, // [informations] to [page] and the photo folder's name
        ReadRows = 2,     // [products]
        ReadPhotos = 4,   // the photo lines of [photos]
        ApplyDisplay = 8, // show the rows as the settings say after reading
        ReadAll = 15,
    };

    explicit CListFileReader(CZantobyDoc& doc);
    // The sections hold the reader's own line, path and repairs.
    CListFileReader(const CListFileReader&) = delete;
    CListFileReader& operator=(const CListFileReader&) = delete;

    // True when the whole file was read. Reading rows takes the lock file (the list path with
    // "$"); when another program holds it the user may open the list read-only.
    bool Read(const CString& path, int flags);

  private:
    void ReadLines(const std::string& text);
    void HandleLine(std::string_view line);
    void Dispatch();
    void RepairColumnSlots();
    void ApplyDisplayOrder();

    CZantobyDoc& m_doc;
    CString m_path;
    int m_flags = 0;
    std::optional<ListFileSection> m_section; // none in the head, before the first section
    int m_lineNumber = 0;
    CListFileLine m_line;
    std::vector<CString> m_repairs;
    CListPhotoFiles m_photoFiles;
    CListInformationsSection m_informations;
    CListColumnsSection m_columns;
    CListEditorSection m_editor;
    CListOutputSection m_output;
    CListPageSection m_page;
    CListProductsSection m_products;
    CListPhotosSection m_photos;
};
