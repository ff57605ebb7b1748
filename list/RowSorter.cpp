/*
 * Sorts a range of an order array of row indexes in place by sort keys. The constructor keeps only
 * the keys whose column has a type and a valid slot. QuickSortRows sets the row limit and clears
 * the per-key caches, and SortRange then partitions m_order, comparing through CompareRows and
 * CompareByKey. ValuesOf reads each key's values from the rows lazily, once per sort, the first
 * time that key is needed.
 */
#include "list/RowSorter.h"

#include "foundation/TextHelper.h"
#include "list/ListColumns.h"
#include "list/ListRecords.h"
#include "platform/Mbcs.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

int DropPosition(const ColumnRecord& column, std::string_view text)
{
    const CStringArray& entries = column.dropEntries;
    for (int i = 0; i < entries.GetSize(); ++i) {
        if (entries[i].view() == text) {
            return i;
        }
    }
    // A text that is not among the entries gets the entry count, so it sorts after every listed
    // entry.
    return entries.GetSize();
}

// The "empty goes last" rule of one key: 0 when both or neither are empty, else the side that
// is empty comes after the other, whatever the direction.
int EmptyLast(bool emptyA, bool emptyB, bool& decided)
{
    // When both sides are empty the result is 0, and the caller goes on to the next key.
    decided = emptyA || emptyB;
    if (emptyA == emptyB) {
        return 0;
    }
    return emptyA ? 1 : -1;
}

int Sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

long long NumberUnits(const COleCurrency& number)
{
    // An invalid number sorts as 0.
    return number.IsValid() ? number.GetUnits() : 0;
}

} // namespace

CRowSorter::CRowSorter(const CListColumns& columns, const CListRows& rows, int* order,
                       const SortKeyEntry* keys)
    : m_rows(rows), m_order(order)
{
    for (int i = 0; i < kMaxColumns; ++i) {
        // keys must hold kMaxColumns entries. Entries with an out-of-range column, or whose column
        // lacks a type or a valid slot, are dropped, and the kept keys stay in their order.
        const SortKeyEntry& entry = keys[i];
        if (entry.column < 0 || entry.column >= kMaxColumns) {
            continue;
        }
        const ColumnRecord& column = columns.Get(entry.column);
        if (column.type == ColumnType::None || column.slot < 0 || column.slot >= kMaxColumns) {
            continue;
        }
        m_keys.push_back({&column, column.slot, entry.descending});
    }
    m_values.resize(m_keys.size());
}

const std::vector<CRowSorter::KeyValue>& CRowSorter::ValuesOf(size_t key) const
{
    std::vector<KeyValue>& values = m_values[key];
    // An empty vector means this key has not been read since QuickSortRows cleared it.
    if (!values.empty()) {
        return values;
    }
    values.resize(m_rowLimit);
    const int slot = m_keys[key].slot;
    const ColumnType type = m_keys[key].column->type;
    // In row order, which reads the rows as they lie in memory.
    for (int row = 0; row < m_rowLimit; ++row) {
        const ProductRecord& record = m_rows[row];
        // A row not in use keeps a default value, because CompareRows never reaches the keys for
        // such rows.
        if (!record.inUse) {
            continue;
        }
        const RowCells& cells = record.Cells();
        KeyValue& value = values[row];
        switch (type) {
        case ColumnType::YesNo:
            value.yes = cells.YesNo(slot);
            break;
        case ColumnType::Text:
        case ColumnType::Mark:
            // The view points into the row's cells, so no cell may be written while the sort runs.
            value.text = cells.Text(slot);
            break;
        case ColumnType::Number:
            value.number = cells.Number(slot);
            break;
        case ColumnType::Date:
            value.date = cells.Date(slot);
            break;
        case ColumnType::None:
            break;
        }
    }
    return values;
}

int CRowSorter::CompareByKey(size_t key, int rowA, int rowB, bool& alwaysLast) const
{
    alwaysLast = false;
    const std::vector<KeyValue>& values = ValuesOf(key);
    const KeyValue& a = values[rowA];
    const KeyValue& b = values[rowB];
    const ColumnRecord& column = *m_keys[key].column;
    switch (column.type) {
    case ColumnType::YesNo:
        // In ascending order, no sorts before yes.
        return static_cast<int>(a.yes) - static_cast<int>(b.yes);
    case ColumnType::Text: {
        int empty = EmptyLast(a.text.empty(), b.text.empty(), alwaysLast);
        if (alwaysLast) {
            return empty;
        }
        // With a manual drop list, texts sort first by their position in it, and by Mbcs::Compare
        // only when the positions are equal, as with two unlisted texts.
        if (column.dropType == DropListKind::Manual) {
            int difference = DropPosition(column, a.text) - DropPosition(column, b.text);
            if (difference != 0) {
                return difference;
            }
        }
        return Mbcs::Compare(a.text, b.text);
    }
    case ColumnType::Mark:
        return CTextHelper(CString(a.text)).CompareNatural(CString(b.text));
    case ColumnType::Number: {
        // With showZero off, a valid zero counts as empty and goes last.
        if (!column.showZero) {
            bool blankA = a.number.IsValid() && a.number.GetUnits() == 0;
            bool blankB = b.number.IsValid() && b.number.GetUnits() == 0;
            int empty = EmptyLast(blankA, blankB, alwaysLast);
            if (alwaysLast) {
                return empty;
            }
        }
        return Sign(NumberUnits(a.number) - NumberUnits(b.number));
    }
    case ColumnType::Date: {
        int empty = EmptyLast(!a.date.IsValid(), !b.date.IsValid(), alwaysLast);
        if (alwaysLast) {
            return empty;
        }
        auto order = a.date <=> b.date;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    case ColumnType::None:
        break;
    }
    return 0;
}

int CRowSorter::CompareRows(int position, int rowB) const
{
    int rowA = m_order[position];
    if (rowA == rowB) {
        return 0;
    }
    bool usedA = m_rows.IsInUse(rowA);
    bool usedB = m_rows.IsInUse(rowB);
    if (!usedA || !usedB) {
        // Rows not in use sort after rows in use and are equal among themselves.
        return usedA == usedB ? 0 : (usedA ? -1 : 1);
    }
    for (size_t key = 0; key < m_keys.size(); ++key) {
        bool alwaysLast = false;
        int result = CompareByKey(key, rowA, rowB, alwaysLast);
        if (result != 0) {
            // Descending flips the result unless EmptyLast decided it, so empty cells stay last in
            // both directions.
            return (m_keys[key].descending && !alwaysLast) ? -result : result;
        }
    }
    // A full tie falls back to the row index, not flipped, which makes the order total.
    return rowA - rowB;
}

void CRowSorter::QuickSortRows(int first, int last)
{
    // Values are read only up to the highest row index being sorted: a few rows must not cost a
    // value for every row a list can hold, once for each key that ties.
    m_rowLimit = 0;
    for (int position = first; position <= last; ++position) {
        if (CListRows::IsIndex(m_order[position])) {
            // Example: positions holding rows 3, 7 and 12 give a limit of 13, so each key reads at
            // most 13 rows.
            m_rowLimit = std::max(m_rowLimit, m_order[position] + 1);
        }
    }
    for (std::vector<KeyValue>& values : m_values) {
        // The caches are cleared on every call, since the rows or the order may differ from the
        // last sort.
        values.clear();
    }
    SortRange(first, last);
}

void CRowSorter::SortRange(int first, int last)
{
    while (first < last) {
        // The pivot is held as a row index rather than a position, so swaps in m_order never
        // change what the scans compare against.
        int pivot = m_order[(first + last) / 2 + 1];
        int i = first;
        int j = last;
        for (;;) {
            while (CompareRows(i, pivot) < 0) {
                ++i;
            }
            while (CompareRows(j, pivot) > 0) {
                --j;
            }
            if (i >= j) {
                break;
            }
            std::swap(m_order[i], m_order[j]);
            ++i;
            --j;
        }
        // The left part is sorted by recursion and the right part by the next pass of the loop.
        if (first < i - 1) {
            SortRange(first, i - 1);
        }
        first = j + 1;
    }
}
