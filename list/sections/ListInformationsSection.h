#pragma once

#include <string_view>
#include <vector>

class CListFileLine;
class CListFileText;
class CListPlace;
class CListSettings;

// The [informations] section: the list's title and whether it is a sample list.
class CListInformationsSection
{
  public:
    CListInformationsSection(CListPlace& place, CListSettings& settings, const CListFileLine& line)
        : m_place(place), m_settings(settings), m_line(line)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout.
    static void Write(const CListPlace& place, const CListSettings& settings, CListFileText& out);

  private:
    CListPlace& m_place;
    CListSettings& m_settings;
    const CListFileLine& m_line;
};
