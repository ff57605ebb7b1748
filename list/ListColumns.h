#pragma once

#include "list/ColumnRecord.h"
#include "list/ListLimits.h"

#include <array>
#include <vector>

// The columns of a list: the 128 column definitions by display index, how many of them are in
// use, how many are locked at the left of the grid and how many photo columns it shows, and for
// each cell slot the column that uses it. Every change of a definition keeps the slot map in step,
// and the counts keep locked <= in use <= 128.
class CListColumns
{
  public:
    CListColumns();
    // The slot map points into this object's own definitions.
    CListColumns(const CListColumns&) = delete;
    CListColumns& operator=(const CListColumns&) = delete;

    // The columns of a new list: three text columns, each in the slot of its own number, and
    // unused ones named 項目4 onwards; three photo columns and none locked.
    void Reset();

    // Columns by display index 0..127; the first Count() of them are the list's.
    const ColumnRecord& Get(int displayColumn) const { return m_columns[displayColumn]; }
    using ColumnArray = std::array<ColumnRecord, kMaxColumns>;
    const ColumnArray& All() const { return m_columns; }
    // The column of a display index, or the shared empty column outside 0..127.
    const ColumnRecord& GetOrEmpty(int displayColumn) const
    {
        return displayColumn >= 0 && displayColumn < kMaxColumns ? m_columns[displayColumn] : Empty();
    }
    int Count() const { return m_count; }
    int LockedCount() const { return m_lockedCount; }
    int PhotoColumns() const { return m_photoColumns; }
    // The column that uses a cell slot (the shared empty column when none does), and the display
    // index of the slot (-1 when no column uses it).
    const ColumnRecord& OfSlot(int slot) const { return *m_columnOfSlot[slot]; }
    int DisplayIndexOfSlot(int slot) const { return m_displayIndexOfSlot[slot]; }
    // The slots that a column with a type uses, lowest first.
    std::vector<int> TypedSlots() const;
    // A column in use by its name, "::" and its sub-name (the name alone when it has none).
    bool FindByName(const CString& nameAndSubName, int& displayColumn) const;

    // A whole new definition of the column at a display index.
    void Replace(int displayColumn, const ColumnRecord& column);
    // Every definition at once, the slot map rebuilt once.
    void ReplaceAll(const ColumnArray& columns);
    // The width in characters that the user gave the column.
    void SetWidth(int displayColumn, int width);
    // The automatic drop-down list, sorted as the grid offers it.
    void SetAutoDropEntries(int displayColumn, std::vector<CString> entries);
    void AddDropEntry(int displayColumn, const CString& entry);
    // The columns in use, 0..128; the locked columns never reach past them.
    void SetCount(int count);
    // The columns locked at the left, 0 up to the columns in use.
    void SetLockedCount(int lockedCount);
    void SetPhotoColumns(int photoColumns) { m_photoColumns = photoColumns; }
    // At least this many photo columns, as far as a row holds photos.
    void WidenPhotoColumns(int atLeast);

  private:
    // The column record that stands for every slot no column uses: it has no type, so its cells
    // read and write nothing.
    static const ColumnRecord& Empty();
    void BuildSlotMap();

    ColumnArray m_columns;
    int m_count = 3;
    int m_lockedCount = 0;
    int m_photoColumns = 3;
    std::array<const ColumnRecord*, kMaxColumns> m_columnOfSlot;
    std::array<int, kMaxColumns> m_displayIndexOfSlot;
};
