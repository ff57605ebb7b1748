/*
 * Edits a document's sort key order as one row per column in use, each row carrying a direction.
 * The constructor builds the rows from the stored keys. MoveUp, MoveDown and SetDescending change
 * the rows and set the order or direction flag. Apply writes the rows back through BuildKeys
 * between two undo snapshots. CloseByEscape decides how Esc ends the editing, and it asks the user
 * a question only when IsChanged reports a change.
 */
#include "app/find/SortKeyEditor.h"

#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"

#include <utility>

namespace {

// A column counts as in use only when its index lies in 0 to kMaxColumns - 1 and its type is not
// None. The range test runs first, so Get is never called with an out-of-range index.
bool InUse(const CZantobyDoc& doc, int column)
{
    return column >= 0 && column < kMaxColumns && doc.Columns().Get(column).type != ColumnType::None;
}

} // namespace

CSortKeyEditor::CSortKeyEditor(CZantobyDoc& doc) : m_doc(doc)
{
    // Every column in use gets exactly one row: a column that two keys name keeps its first
    // place, and one that no key names follows the rest, so no row is left without a column.
    std::array<bool, kMaxColumns> listed{};
    for (const SortKeyEntry& key : doc.Settings().SortKeys()) {
        if (InUse(doc, key.column) && !listed[static_cast<size_t>(key.column)]) {
            listed[static_cast<size_t>(key.column)] = true;
            m_rows.push_back({key.column, key.descending});
        }
    }
    for (int column = 0; column < kMaxColumns; ++column) {
        if (InUse(doc, column) && !listed[static_cast<size_t>(column)]) {
            m_rows.push_back({column, false});
        }
    }
}

// Shows the column index one-based, so a row for column 3 reads "4".
CString CSortKeyEditor::NumberText(int row) const
{
    CString text;
    text.Format("%d", m_rows[static_cast<size_t>(row)].column + 1);
    return text;
}

// Gives the name alone when subName is empty, otherwise name/subName, for example "価格/税込".
CString CSortKeyEditor::NameText(int row) const
{
    const ColumnRecord& column = m_doc.Columns().Get(m_rows[static_cast<size_t>(row)].column);
    return column.subName.IsEmpty() ? column.name : column.name + "/" + column.subName;
}

CString CSortKeyEditor::DirectionText(bool descending)
{
    return descending ? "降順" : "昇順";
}

// Row 0 and any row past the end return false without setting the order flag.
bool CSortKeyEditor::MoveUp(int row)
{
    if (row <= 0 || row >= static_cast<int>(m_rows.size())) {
        return false;
    }
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row - 1)]);
    m_orderChanged = true;
    return true;
}

// Refuses the last row as well as negative rows, because row + 1 must be a valid index. With four
// rows, MoveDown(3) returns false.
bool CSortKeyEditor::MoveDown(int row)
{
    if (row < 0 || row + 1 >= static_cast<int>(m_rows.size())) {
        return false;
    }
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row + 1)]);
    m_orderChanged = true;
    return true;
}

void CSortKeyEditor::SetDescending(int row, bool descending)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    m_rows[static_cast<size_t>(row)].descending = descending;
    m_directionChanged = true;
}

// The rows come first in their shown order, then every column without a row, ascending. This fills
// all kMaxColumns entries, since each row names a different column. With rows 0, 3, 1, 4, the keys
// start 0, 3, 1, 4, 2, 5, 6, and column 2 comes back ascending.
std::array<SortKeyEntry, kMaxColumns> CSortKeyEditor::BuildKeys() const
{
    std::array<SortKeyEntry, kMaxColumns> keys{};
    std::array<bool, kMaxColumns> listed{};
    size_t count = 0;
    for (const Row& row : m_rows) {
        listed[static_cast<size_t>(row.column)] = true;
        keys[count++] = {row.column, row.descending};
    }
    for (int column = 0; column < kMaxColumns; ++column) {
        if (!listed[static_cast<size_t>(column)]) {
            keys[count++] = {column, false};
        }
    }
    return keys;
}

void CSortKeyEditor::Apply()
{
    if (!IsChanged()) {
        return;
    }
    // The keys are part of every undo snapshot's header; a snapshot of no row holds them alone.
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    m_doc.Settings().SetSortKeys(BuildKeys());
    m_doc.SetModifiedFlag();
    // This snapshot is taken after the new keys are set. Together with the one taken before, one
    // undo brings the earlier keys back.
    m_doc.Undo().SaveSnapshot(1, -1, 1);
}

// With no change it returns IDCANCEL and asks nothing. Yes applies the change and returns IDOK. No
// drops the change and returns IDCANCEL. Any other answer, Cancel included, returns 0, which keeps
// the dialog open.
int CSortKeyEditor::CloseByEscape()
{
    if (!IsChanged()) {
        return IDCANCEL;
    }
    switch (m_doc.Feedback().AskMessage(kSaveSortChanges, MB_YESNOCANCEL)) {
    case IDYES:
        Apply();
        return IDOK;
    case IDNO:
        return IDCANCEL;
    default:
        return 0;
    }
}
