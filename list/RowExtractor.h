#pragma once

#include "platform/Arrays.h"

#include <vector>

class CListColumns;
class CListPhotoSlots;
class CListRows;
class ColumnRecord;
struct CellRecord;
struct ColumnCondition;
struct ExtractConditions;

// Picks the rows in use of a list, in row order, that hold keywords or meet the conditions of
// their columns.
class CRowExtractor
{
  public:
    CRowExtractor(const CListColumns& columns, const CListRows& rows, const CListPhotoSlots& photos)
        : m_columns(columns), m_rows(rows), m_photos(photos)
    {
    }

    // Rows whose display texts or photo names hold the keywords.
    std::vector<int> ByKeywords(const CStringArray& keywords, bool anyMatch, bool wholeText,
                                bool caseSensitive) const;
    // Rows that meet the per-column conditions.
    std::vector<int> ByColumnConditions(const ExtractConditions& conditions) const;

  private:
    bool RowMeetsConditions(int row, const ExtractConditions& conditions) const;
    static bool ConditionMet(const ColumnRecord& column, const ColumnCondition& condition,
                             const CellRecord& cell, const ExtractConditions& conditions);

    const CListColumns& m_columns;
    const CListRows& m_rows;
    const CListPhotoSlots& m_photos;
};
