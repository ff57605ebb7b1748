#pragma once

#include <string>
#include <string_view>
#include <vector>

class CListColumns;
class CListFileLine;
class CListFileText;
class CListRows;
class ProductRecord;

// The [products] section, the rows: each row's cells by the types of the columns whose slots
// they fill, its colours, its last change and its photos.
class CListProductsSection
{
  public:
    // The columns take in the photo columns that the rows' photos need.
    CListProductsSection(CListRows& rows, CListColumns& columns, const CListFileLine& line)
        : m_rows(rows), m_columns(columns), m_line(line)
    {
    }

    // The texts of the section's keys.
    static std::vector<std::string_view> Keys();
    // Once the columns are known, before the first row: rows find the column of each cell slot
    // through the columns' map, and walk only the slots that a column uses.
    void BeginRows();
    // Reads a key line, in every layout; a row outside the list is passed over.
    void Read();
    // Writes the rows in use and the empty line after them, in today's layout. A row without a
    // valid time of change is stamped with the current time.
    static void Write(CListRows& rows, const CListColumns& columns, CListFileText& out);

  private:
    void ReadRow(int row);
    static void AppendRow(ProductRecord& record, const CListColumns& columns,
                          const std::vector<int>& typedSlots, std::string& text);

    CListRows& m_rows;
    CListColumns& m_columns;
    const CListFileLine& m_line;
    std::vector<int> m_typedSlots; // slots of the columns in use, in order
};
