#pragma once

#include <string_view>
#include <vector>

class CListFileLine;
class CListFileText;
class CListSettings;
class CString;
struct HeaderFooterSettings;

// The [page] section: the print settings of the list and the sheet pages, their columns,
// headers, footers and margins.
class CListPageSection
{
  public:
    CListPageSection(CListSettings& settings, const CListFileLine& line) : m_settings(settings), m_line(line)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout.
    static void Write(const CListSettings& settings, CListFileText& out);

  private:
    void ReadHeaderFooter(HeaderFooterSettings& settings);
    static CString HeaderFooterLine(const HeaderFooterSettings& settings);

    CListSettings& m_settings;
    const CListFileLine& m_line;
};
