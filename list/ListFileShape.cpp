/*
 * Scans the whole list text once before it is read. The scan counts section headers, takes the
 * version from a key of the head, and notes whether the last line ended and whether [photos]
 * appeared. NextLine, SectionOf and SplitKeyLine are static, so the reader splits lines exactly as
 * this scan does.
 */
#include "list/ListFileShape.h"

#include "foundation/StringArrayEx.h"
#include "foundation/TextHelper.h"
#include "list/ListFileFormat.h"

CListFileShape::CListFileShape(std::string_view text)
{
    // An empty text counts as ended, but it holds no section, so IsList refuses it.
    m_lastLineEnded = text.empty() || text.back() == '\n';
    std::string scratch;
    std::string_view line;
    int lineNumber = 0;
    while (NextLine(text, scratch, line)) {
        ++lineNumber;
        if (const auto section = SectionOf(line)) {
            ++m_sections;
            m_lastSectionSeen = m_lastSectionSeen || *section == ListFileSection::Photos;
            continue;
        }
        // Only the head, before the first section, says the version.
        CString key;
        std::string_view value;
        // Key lines after the first header are ignored. With several matching keys in the head,
        // the last one wins.
        if (m_sections == 0 && !line.empty() && line[0] != ';' && SplitKeyLine(line, key, value) &&
            CTextHelper::MatchPattern(key.view(), "ver*")) {
            CStringArrayEx fields;
            fields.SplitEscaped(value, ',');
            // The version is the first comma-separated field taken as an integer, and 0 when there
            // are no fields.
            m_version = fields.GetSize() > 0 ? CTextHelper(fields[0]).ToInt() : 0;
        }
    }
    // A final line without its break is not counted: "a\nb" gives 2 lines and 1 whole line.
    m_wholeLines = m_lastLineEnded ? lineNumber : lineNumber - 1;
}

bool CListFileShape::EndedEarly() const
{
    // For example, version 210800 without [photos] counts as cut, while version 2014 without it
    // does not.
    return !m_lastLineEnded || (m_version >= CListFileFormat::kVersionNewestLayout && !m_lastSectionSeen);
}

bool CListFileShape::NextLine(std::string_view& rest, std::string& scratch, std::string_view& line)
{
    if (rest.empty()) {
        return false;
    }
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    // Without a further "\n" the rest is taken whole. "a\n" yields the line "a", then rest is
    // empty, so no empty line follows.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.find('\0') != std::string_view::npos) {
        // The cleaned line lives in scratch, so it stays valid only until the next call reuses
        // scratch.
        scratch = line;
        std::erase(scratch, '\0');
        line = scratch;
    }
    return true;
}

std::optional<ListFileSection> CListFileShape::SectionOf(std::string_view line)
{
    // Every header begins with "[", and nearly every line is a key.
    if (line.empty() || line[0] != '[') {
        return std::nullopt;
    }
    for (const ListFileSection section : kListFileSections) {
        // Headers must match exactly, so a header with trailing blanks is treated as an ordinary
        // line.
        if (line == CListFileFormat::SectionHeader(section)) {
            return section;
        }
    }
    return std::nullopt;
}

bool CListFileShape::SplitKeyLine(std::string_view line, CString& key, std::string_view& value)
{
    const size_t equals = line.find('=');
    // A line such as "=x" is refused because its key would be empty.
    if (equals == std::string_view::npos || equals == 0) {
        return false;
    }
    const std::string_view text = line.substr(0, equals);
    key.str().assign(text);
    // Nearly every key has no blanks around it.
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    if (kBlanks.find(text.front()) != std::string_view::npos ||
        kBlanks.find(text.back()) != std::string_view::npos) {
        // A key made only of blanks trims to empty, yet the function still returns true.
        key.Trim();
    }
    // The value keeps its blanks, since only the key is trimmed.
    value = line.substr(equals + 1);
    return true;
}
