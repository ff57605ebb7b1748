/*
 * Cell edits of the grid that record their rows for undo: storing one cell's text, setting colors,
 * clearing cells and photos, and adding texts to a column's automatic drop list. Each Begin…Undo
 * records snapshots of the rows before a change with last argument 0, and the matching End…Undo
 * records them after with 1. Callers make their writes between the two, as ApplyColor and
 * ClearCells do themselves. Lines map to rows through RowInUseAt, and a negative row means the
 * line has no row.
 */
#include "app/editing/ListGridEdits.h"

#include "list/ZantobyDoc.h"

#include <algorithm>
#include <set>

CString CListGridEdits::StoreCellText(int column, int line, const CString& text, bool addToDropList,
                                      CString* refusal)
{
    CString reason;
    CString stored = m_doc.SetCellTextAt(column, line, text, &reason);
    if (refusal != nullptr) {
        *refusal = reason;
    }
    // A refused text returns what SetCellTextAt gave back, without setting the modified flag,
    // adding to the drop list or appending a new row line.
    if (!reason.IsEmpty()) {
        return stored;
    }
    m_doc.SetModifiedFlag();
    if (addToDropList) {
        AddToAutoDropList(column, text);
    }
    m_doc.AppendNewRowLine();
    return stored;
}

int CListGridEdits::RowOf(int line) const
{
    return m_doc.RowInUseAt(line);
}

std::vector<int> CListGridEdits::RowsOf(const std::vector<Block>& blocks) const
{
    // The set merges overlapping blocks, so each line is counted once and in ascending order.
    std::set<int> lines;
    for (const Block& block : blocks) {
        for (int line = block.top; line <= block.bottom; ++line) {
            lines.insert(line);
        }
    }
    std::vector<int> rows;
    for (int line : lines) {
        if (int row = RowOf(line); row >= 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

void CListGridEdits::BeginSelectionUndo(const std::vector<Block>& blocks)
{
    if (blocks.empty()) {
        return;
    }
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    for (int row : RowsOf(blocks)) {
        m_doc.Undo().SaveSnapshot(2, row, 0);
    }
}

void CListGridEdits::EndSelectionUndo(const std::vector<Block>& blocks)
{
    if (blocks.empty()) {
        return;
    }
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    for (int row : RowsOf(blocks)) {
        m_doc.Undo().SaveSnapshot(2, row, 1);
    }
}

void CListGridEdits::BeginLinesUndo(const std::vector<int>& lines)
{
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    int newRows = 0;
    for (int line : lines) {
        if (const int row = RowOf(line); row >= 0) {
            m_doc.Undo().SaveSnapshot(2, row, 0);
        } else {
            ++newRows;
        }
    }
    // Each line without a row takes a snapshot of one unused row, lowest numbers first, as many as
    // there are such lines.
    for (int row = 0; row < kMaxRows && newRows > 0; ++row) {
        if (!m_doc.IsRowInUse(row)) {
            m_doc.Undo().SaveSnapshot(2, row, 0);
            --newRows;
        }
    }
}

void CListGridEdits::EndLinesUndo(const std::vector<int>& lines)
{
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    // RowOf is read again after the writes, so lines that gained a row during the change get their
    // after-snapshot here.
    for (int line : lines) {
        if (const int row = RowOf(line); row >= 0) {
            m_doc.Undo().SaveSnapshot(2, row, 1);
        }
    }
}

std::vector<CListGridEdits::Cell> CListGridEdits::ApplyColor(const std::vector<Block>& blocks, COLORREF color,
                                                             bool back)
{
    std::vector<Cell> changed;
    if (blocks.empty()) {
        return changed;
    }
    BeginSelectionUndo(blocks);
    for (const Block& block : blocks) {
        for (int line = block.top; line <= block.bottom; ++line) {
            for (int column = block.left; column <= block.right; ++column) {
                const bool stored = back ? m_doc.SetCellBackColor(column, line, color)
                                         : m_doc.SetCellTextColor(column, line, color);
                if (stored) {
                    changed.push_back({column, line});
                }
            }
        }
    }
    EndSelectionUndo(blocks);
    // The undo records are taken even when no cell changed; the modified flag is set only when
    // some did.
    if (!changed.empty()) {
        m_doc.SetModifiedFlag();
    }
    return changed;
}

std::vector<int> CListGridEdits::ClearCells(const std::vector<Block>& blocks)
{
    std::vector<int> lines;
    if (blocks.empty()) {
        return lines;
    }
    const int dataColumns = m_doc.Columns().Count();
    BeginSelectionUndo(blocks);
    for (const Block& block : blocks) {
        // Columns from the data count onward are photo positions. With 5 data columns and a block
        // over columns 6 to 8, firstPhoto is 1 and photoColumns is 3.
        const int firstPhoto = std::max(block.left - dataColumns, 0);
        const int photoColumns = std::max(block.right - std::max(block.left, dataColumns) + 1, 0);
        for (int line = block.top; line <= block.bottom; ++line) {
            const int row = RowOf(line);
            if (row < 0) {
                continue;
            }
            for (int column = block.left; column <= block.right && column < dataColumns; ++column) {
                int slot = -1;
                int mapped = -1;
                m_doc.MapDisplayCell(column, line, slot, mapped);
                if (slot >= 0) {
                    m_doc.ClearCell(row, slot);
                }
            }
            for (int n = 0; n < photoColumns; ++n) {
                // The same position is removed again each time, photoColumns times in all.
                m_doc.RemoveRowPhoto(row, firstPhoto, false);
            }
            lines.push_back(line);
        }
    }
    EndSelectionUndo(blocks);
    return lines;
}

bool CListGridEdits::AddToAutoDropList(int column, const CString& text)
{
    if (column < 0 || column >= m_doc.Columns().Count() || column >= kMaxColumns) {
        return false;
    }
    const ColumnRecord& record = m_doc.Columns().Get(column);
    if (record.dropType != DropListKind::Automatic) {
        return false;
    }
    std::vector<CString> entries;
    for (int i = 0; i < record.dropEntries.GetSize(); ++i) {
        // A text already in the list leaves it unchanged and returns false. Otherwise the list is
        // rebuilt with the text last.
        if (record.dropEntries[i] == text) {
            return false;
        }
        entries.push_back(record.dropEntries[i]);
    }
    entries.push_back(text);
    m_doc.Columns().SetAutoDropEntries(column, std::move(entries));
    return true;
}
