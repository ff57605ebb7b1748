#pragma once

#include <optional>
#include <string_view>
#include <vector>

class CListColumns;
class CListFileLine;
class CListFileText;
class CString;
class ColumnRecord;

// The [columns] section, what defines a list: the locked columns, each column's definition and
// the entries of fixed drop lists.
class CListColumnsSection
{
  public:
    CListColumnsSection(CListColumns& columns, const CListFileLine& line) : m_columns(columns), m_line(line)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Reads a key line, in every layout.
    void Read();
    // Locks the columns the file gave, once all its columns are read: the locks come before the
    // columns they lock, and the list keeps no more locked columns than it has.
    void Finish();
    // Writes the section's keys and the empty line after them, in today's layout.
    static void Write(const CListColumns& columns, CListFileText& out);

  private:
    void ReadColumnLine(int index);
    void ReadColumnTypeFields(ColumnRecord& column, int first);
    // The line of a column with a type, behind its key.
    static CString ColumnLine(const ColumnRecord& column);

    CListColumns& m_columns;
    const CListFileLine& m_line;
    std::optional<int> m_lockedCount; // the file's locks, until Finish
};
