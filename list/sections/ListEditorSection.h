#pragma once

#include <string_view>
#include <vector>

class CListFileLine;
class CListFileText;
class CZantobyDoc;

// The [editor] section: where the cursor and the splitter were, the photo sizes, the sort keys,
// the input check switches and the backup folder.
class CListEditorSection
{
  public:
    CListEditorSection(CZantobyDoc& doc, const CListFileLine& line) : m_doc(doc), m_line(line) {}

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Writes the section's keys and the empty line after them, in today's layout.
    static void Write(const CZantobyDoc& doc, CListFileText& out);

  private:
    CZantobyDoc& m_doc;
    const CListFileLine& m_line;
};
