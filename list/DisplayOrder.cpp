/*
 * Keeps the display order in a vector fixed at kMaxDisplayRows entries, plus a count of shown
 * lines. Every edit keeps that size by shifting entries rather than growing or shrinking the
 * vector, and the entries past the count hold kNewRowLine. The count stays within
 * 0..kMaxDisplayRows. Sort hands the shown part to CRowSorter, and Restore takes an undo image
 * back whole.
 */
#include "list/DisplayOrder.h"

#include "list/ListRecords.h"
#include "list/RowSorter.h"

#include <cstring>
#include <utility>

void CDisplayOrder::InsertLine(int line, int row)
{
    // The insert makes the vector one entry longer. pop_back drops the last entry to restore the
    // fixed size, so a full order loses its last line.
    m_rows.insert(m_rows.begin() + line, row);
    m_rows.pop_back();
    m_count = std::min(m_count + 1, kMaxDisplayRows);
}

void CDisplayOrder::RemoveLine(int line)
{
    m_rows.erase(m_rows.begin() + line);
    // The freed entry at the end is refilled with kNewRowLine, so the fixed size and the filler
    // both hold.
    m_rows.push_back(kNewRowLine);
    m_count = std::max(m_count - 1, 0);
}

void CDisplayOrder::GrowTo(int lines)
{
    for (; m_count < lines && m_count < kMaxDisplayRows; ++m_count) {
        m_rows[m_count] = kNewRowLine;
    }
}

bool CDisplayOrder::AppendNewRowLine(const CListRows& rows)
{
    if (m_count > 0) {
        const int last = m_rows[m_count - 1];
        // A last line outside 0..kMaxRows-1 (the new-row line's -1 among them) or a row not in use
        // means no line is added.
        if (last < 0 || last >= kMaxRows || !rows[last].inUse) {
            return false;
        }
    }
    if (m_count >= kMaxDisplayRows) {
        return false;
    }
    GrowTo(m_count + 1);
    return true;
}

void CDisplayOrder::Clear()
{
    // Every byte of the new-row line's -1 is 0xFF: one memset rather than a loop over all
    // 10,000 entries, which the fuzz build would trace entry by entry.
    static_assert(kNewRowLine == -1);
    std::memset(m_rows.data(), 0xFF, m_rows.size() * sizeof(int));
    m_count = 0;
}

void CDisplayOrder::SetRows(const std::vector<int>& rows, bool appendNewRowLine)
{
    Clear();
    for (int row : rows) {
        if (m_count >= kMaxDisplayRows) {
            break;
        }
        m_rows[m_count++] = row;
    }
    if (appendNewRowLine && m_count < kMaxDisplayRows) {
        m_rows[m_count++] = kNewRowLine;
    }
}

bool CDisplayOrder::KeepRows(const std::function<bool(int row)>& kept)
{
    int left = 0;
    bool dropped = false;
    for (int i = 0; i < m_count; ++i) {
        const int row = m_rows[i];
        if (kept(row)) {
            m_rows[left++] = row;
        } else {
            dropped = true;
        }
    }
    if (!dropped) {
        return false;
    }
    const bool changed = left != m_count - 1 || m_rows[m_count - 1] != kNewRowLine;
    std::fill(m_rows.begin() + left, m_rows.end(), kNewRowLine);
    // The entry at left was just filled with kNewRowLine, so counting it closes the order with one
    // new-row line.
    m_count = left + 1;
    return changed;
}

void CDisplayOrder::Sort(const CListColumns& columns, const CListRows& rows, const SortKeyEntry* keys)
{
    CRowSorter(columns, rows, m_rows.data(), keys).QuickSortRows(0, m_count - 1);
}

void CDisplayOrder::Restore(std::vector<int> entries, int count)
{
    m_count = std::clamp(count, 0, kMaxDisplayRows);
    m_rows = std::move(entries);
}
