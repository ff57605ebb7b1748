/*
 * Supplies the grid's cells by display line: a cell the grid has stored in m_held wins, and
 * otherwise the value and colours come from the document row shown on that line. InsertRow and
 * DeleteRow shift the held cells so they stay with their lines. ForgetLine and ForgetLinesFrom
 * drop held cells so the document's values show again. The row count comes from the document's
 * display and is zero while no document is set.
 */
#include "app/listwindow/ListCellSource.h"

#include "grid/CellGridCore.h"
#include "list/ZantobyDoc.h"

#include <algorithm>

namespace {

// The data columns and the photo columns after them.
constexpr int kGridColumns = kMaxColumns + kMaxPhotosPerRow;

} // namespace

void CListCellSource::ForgetLine(int line)
{
    // Most lines hold nothing of the grid's own.
    if (line > m_held.GetRowCount()) {
        return;
    }
    // Clears the data columns and the photo columns, since the grid can hold a cell in either.
    for (int column = 0; column < kGridColumns; ++column) {
        m_held.DeleteCell(column, line);
    }
}

void CListCellSource::ForgetLinesFrom(int first)
{
    // Starting at 0 or above keeps the heading lines (-1 and -2), so a held heading survives
    // ForgetLinesFrom(0).
    for (int line = std::max(first, 0); line <= m_held.GetRowCount(); ++line) {
        ForgetLine(line);
    }
}

int CListCellSource::GetRowCount()
{
    return m_doc != nullptr ? m_doc->Display().Count() : 0;
}

int CListCellSource::InsertRow(int row)
{
    m_held.InsertRow(row);
    return 0;
}

int CListCellSource::DeleteRow(int row)
{
    m_held.DeleteRow(row);
    return 0;
}

bool CListCellSource::ReadDocumentCell(int column, int line, CCellRecord& record) const
{
    // Photo columns lie past the document's column count, so they always read nothing here, as
    // does any column the grid does not have.
    if (m_doc == nullptr || column < 0 || column >= m_doc->Columns().Count() ||
        (m_grid != nullptr && column >= m_grid->GetColCount())) {
        return false;
    }
    // RowInUseAt is negative for the new-row line and for lines past the display, and these read
    // empty.
    const int row = m_doc->RowInUseAt(line);
    if (row < 0) {
        return false;
    }
    const ColumnRecord& definition = m_doc->Columns().Get(column);
    const RowCells& cells = m_doc->GetRow(row).Cells();
    // Colours are set only when they differ from kDefaultColor, so the record's colour mask bits
    // stay off for default colours.
    if (const COLORREF text = cells.TextColor(definition.slot); text != kDefaultColor) {
        record.SetForeColor(text);
    }
    if (const COLORREF back = cells.BackColor(definition.slot); back != kDefaultColor) {
        record.SetFillColor(back);
    }
    const CString text = m_doc->GetCellText(column, definition.slot, row, kOutputGrid);
    // Only the exact text "true" gives a ticked check box; any other text gives 0.
    if (definition.type == ColumnType::YesNo) {
        record.SetBoolValue(text == "true" ? 1 : 0);
    } else {
        record.SetTextValue(text);
    }
    return true;
}

int CListCellSource::GetCell(int column, int row, CCellRecord& record)
{
    // A held cell answers first; 0 means found, and the document is never read for it.
    if (m_held.GetCell(column, row, record) == 0) {
        return 0;
    }
    // 0 when the document supplied the cell, 1 when neither source has it.
    return ReadDocumentCell(column, row, record) ? 0 : 1;
}

int CListCellSource::FindTextBefore(int* column, int row)
{
    if (column == nullptr || row < 0) {
        return 1;
    }
    // Scans leftward from the cell before *column, for example *column 2 with column 1 empty and
    // column 0 "ボトル" gives 0. Starting from column 0 finds nothing and leaves *column as it was.
    for (int c = *column - 1; c >= 0; --c) {
        CCellRecord record;
        if (GetCell(c, row, record) == 0 && !record.GetText().IsEmpty()) {
            *column = c;
            return 0;
        }
    }
    return 1;
}
