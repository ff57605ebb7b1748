#pragma once

#include "platform/CString.h"

#include <string_view>
#include <vector>

class CListFileLine;
class CListFileText;
class CZantobyDoc;

// The [output] section, the Web output settings: in today's keys, and from before version 2014
// in the older keys, which name the files and the sort entries otherwise.
class CListOutputSection
{
  public:
    // path is the list file's, whose name the older layouts take for the list page's.
    CListOutputSection(CZantobyDoc& doc, const CListFileLine& line, const CString& path)
        : m_doc(doc), m_line(line), m_path(path)
    {
    }

    // The texts of the section's keys, as written today.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout. A sample
    // list's Web folder becomes "%Default%" first.
    static void Write(CZantobyDoc& doc, CListFileText& out);

  private:
    void ReadOlder();
    void ReadWebSortEntry(int index, bool eightFields);

    CZantobyDoc& m_doc;
    const CListFileLine& m_line;
    const CString& m_path;
};
