#pragma once

#include <string_view>
#include <vector>

class CListCursor;
class CListFileLine;
class CListFileText;
class CListSettings;

// The [editor] section: where the cursor and the splitter were, the photo sizes, the sort keys,
// the input check switches and the backup folder.
class CListEditorSection
{
  public:
    CListEditorSection(CListSettings& settings, CListCursor& cursor, const CListFileLine& line)
        : m_settings(settings), m_cursor(cursor), m_line(line)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout.
    static void Write(const CListSettings& settings, const CListCursor& cursor, CListFileText& out);

  private:
    CListSettings& m_settings;
    CListCursor& m_cursor;
    const CListFileLine& m_line;
};
