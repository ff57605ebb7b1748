#pragma once

#include "list/ListLimits.h"

#include <algorithm>
#include <functional>
#include <vector>

class CListColumns;
class CListRows;
struct SortKeyEntry;

// The order in which a list shows its rows: the row index on each display line, the new-row line
// (kNewRowLine) among them, and how many lines are shown. All kMaxDisplayRows entries are always
// there, so that a line is read without a bounds check and an undo image takes them in one piece.
class CDisplayOrder
{
  public:
    CDisplayOrder() : m_rows(kMaxDisplayRows, kNewRowLine) {}

    int Count() const { return m_count; }
    // The row on a line 0..kMaxDisplayRows-1, kNewRowLine for the new-row line.
    int RowAt(int line) const { return m_rows[line]; }
    // Every entry, the lines past the count included.
    const std::vector<int>& Entries() const { return m_rows; }

    // Shows a row on a line that is shown.
    void SetRow(int line, int row) { m_rows[line] = row; }
    // Puts a row (or a new-row line) before a line; the lines below move down, and a full order
    // loses its last line.
    void InsertLine(int line, int row);
    // Takes a line out; the lines below move up.
    void RemoveLine(int line);
    // New-row lines at the end until lines are shown, or the order is full.
    void GrowTo(int lines);
    // A new-row line at the end, unless the last line is one already, shows no row in use, or
    // the order is full. Whether it was added.
    bool AppendNewRowLine(const CListRows& rows);
    // Shows no more than lines lines.
    void ShrinkTo(int lines) { m_count = std::min(m_count, lines); }
    // No line at all.
    void Clear();
    // The rows in order, at most kMaxDisplayRows, and the new-row line when asked for and there is
    // room for it.
    void SetRows(const std::vector<int>& rows, bool appendNewRowLine);
    // Takes out the lines whose row kept refuses (new-row lines too) and, when any went, closes
    // the order with one new-row line. Returns whether the lines shown changed.
    bool KeepRows(const std::function<bool(int row)>& kept);
    // Orders the shown lines by the list's sort keys (see CRowSorter).
    void Sort(const CListColumns& columns, const CListRows& rows, const SortKeyEntry* keys);
    // The entries and count of an undo image; entries holds kMaxDisplayRows.
    void Restore(std::vector<int> entries, int count);

  private:
    std::vector<int> m_rows;
    int m_count = 1;
};
