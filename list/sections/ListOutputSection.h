#pragma once

#include "platform/CString.h"

#include <string_view>
#include <vector>

class CListColumns;
class CListFileLine;
class CListFileText;
class CListPlace;
class CListSettings;

// The [output] section, the Web output settings: in today's keys, and from before version 2014
// in the older keys, which name the files and the sort entries otherwise.
class CListOutputSection
{
  public:
    // path is the list file's, whose name the older layouts take for the list page's.
    CListOutputSection(CListSettings& settings, const CListFileLine& line, const CString& path)
        : m_settings(settings), m_line(line), m_path(path)
    {
    }

    // The texts of the section's keys, as written today.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout. A sample
    // list's Web folder becomes "%Default%" first.
    static void Write(CListSettings& settings, const CListColumns& columns, const CListPlace& place,
                      CListFileText& out);

  private:
    void ReadOlder();
    void ReadWebSortEntry(int index, bool eightFields);

    CListSettings& m_settings;
    const CListFileLine& m_line;
    const CString& m_path;
};
