/*
 * Keeps a list's column definitions in display order, plus a map from each cell slot to the column
 * that uses it. The map is rebuilt by BuildSlotMap after every Reset, Replace and ReplaceAll.
 * Slots that no column claims point to one shared empty column with no type, so a lookup by slot
 * never yields a null pointer. The counts are kept in order by clamping: SetCount pulls the locked
 * count down with it, and SetLockedCount never goes past the count in use.
 */
#include "list/ListColumns.h"

#include "platform/Mbcs.h"

#include <algorithm>

namespace {

// A definition whose slot lies outside 0..kMaxColumns-1 is left out of the map instead of indexing
// past its arrays.
bool IsSlot(int slot)
{
    return slot >= 0 && slot < kMaxColumns;
}

// The columns of a new list: three text columns and unused ones, named 項目1 onwards, each in the
// slot of its own number. Made once; a reset copies them.
const std::array<ColumnRecord, kMaxColumns>& NewListColumns()
{
    // The lambda runs once, on the first call, and later resets copy the finished array. Slots 0
    // to 2 keep ColumnRecord's default type, and from slot 3 on the type is None.
    static const std::array<ColumnRecord, kMaxColumns> columns = [] {
        std::array<ColumnRecord, kMaxColumns> made;
        for (int n = 0; n < kMaxColumns; ++n) {
            ColumnRecord& column = made[n];
            column.slot = n;
            column.name = ColumnRecord::DefaultName(n);
            if (n >= 3) {
                column.type = ColumnType::None;
            }
        }
        return made;
    }();
    return columns;
}

} // namespace

CListColumns::CListColumns()
{
    Reset();
}

void CListColumns::Reset()
{
    m_columns = NewListColumns();
    m_count = 3;
    m_photoColumns = 3;
    m_lockedCount = 0;
    // The copied definitions may name other slots than those before, so the map is built anew.
    BuildSlotMap();
}

const ColumnRecord& CListColumns::Empty()
{
    static const ColumnRecord empty = [] {
        ColumnRecord column;
        column.type = ColumnType::None;
        return column;
    }();
    return empty;
}

void CListColumns::BuildSlotMap()
{
    // Every slot starts at the empty column and -1, and then each definition claims the slot it
    // names. When two definitions name one slot, the higher display index wins: if columns 2 and 5
    // both name slot 7, slot 7 maps to column 5.
    m_columnOfSlot.fill(&Empty());
    m_displayIndexOfSlot.fill(-1);
    for (int i = 0; i < kMaxColumns; ++i) {
        int slot = m_columns[i].slot;
        if (IsSlot(slot)) {
            m_columnOfSlot[slot] = &m_columns[i];
            m_displayIndexOfSlot[slot] = i;
        }
    }
}

std::vector<int> CListColumns::TypedSlots() const
{
    std::vector<int> slots;
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        if (m_columnOfSlot[slot]->type != ColumnType::None) {
            slots.push_back(slot);
        }
    }
    return slots;
}

bool CListColumns::FindByName(const CString& nameAndSubName, int& displayColumn) const
{
    // Only the first "::" splits: "Size::Width" looks for name "Size" with sub-name "Width", and
    // "Size" looks for name "Size" with an empty sub-name.
    int separator = nameAndSubName.Find("::");
    CString name = separator >= 0 ? nameAndSubName.Left(separator) : nameAndSubName;
    CString subName = separator >= 0 ? nameAndSubName.Mid(separator + 2) : CString();
    // Only the columns in use are searched, and the first match in display order wins.
    for (int i = 0; i < m_count && i < kMaxColumns; ++i) {
        if (m_columns[i].name == name && m_columns[i].subName == subName) {
            displayColumn = i;
            return true;
        }
    }
    return false;
}

void CListColumns::Replace(int displayColumn, const ColumnRecord& column)
{
    m_columns[displayColumn] = column;
    BuildSlotMap();
}

void CListColumns::ReplaceAll(const ColumnArray& columns)
{
    m_columns = columns;
    BuildSlotMap();
}

// A width leaves the slots as they are, so the map needs no rebuild.
void CListColumns::SetWidth(int displayColumn, int width)
{
    m_columns[displayColumn].width = width;
}

void CListColumns::SetAutoDropEntries(int displayColumn, std::vector<CString> entries)
{
    // Mbcs::Compare orders the multibyte text. The vector is taken by value, so sorting it leaves
    // the caller's vector unchanged.
    std::sort(entries.begin(), entries.end(),
              [](const CString& a, const CString& b) { return Mbcs::Compare(a.view(), b.view()) < 0; });
    CStringArray& kept = m_columns[displayColumn].dropEntries;
    kept.RemoveAll();
    for (CString& entry : entries) {
        kept.Add(entry);
    }
}

// Appended at the end without sorting.
void CListColumns::AddDropEntry(int displayColumn, const CString& entry)
{
    m_columns[displayColumn].dropEntries.Add(entry);
}

void CListColumns::SetCount(int count)
{
    // For example, SetCount(200) gives 128, and SetCount(2) with 3 columns locked leaves 2 locked.
    m_count = std::clamp(count, 0, kMaxColumns);
    m_lockedCount = std::min(m_lockedCount, m_count);
}

void CListColumns::SetLockedCount(int lockedCount)
{
    m_lockedCount = std::clamp(lockedCount, 0, m_count);
}

void CListColumns::WidenPhotoColumns(int atLeast)
{
    // This only widens, up to kMaxPhotosPerRow: with 3 photo columns, WidenPhotoColumns(2) keeps 3
    // and WidenPhotoColumns(5) gives 5.
    m_photoColumns = std::min(std::max(m_photoColumns, atLeast), kMaxPhotosPerRow);
}
