/*
 * Paints the grid's cell area, headings and corner onto a canvas. When the grid scrolls, it can
 * shift an already painted picture so that only newly exposed cells need drawing. Cells are
 * visited in screen order by FirstVisible and NextVisible, locked rows and columns first. Each
 * cell is drawn by the cell type its record names, and joined cells are drawn once through their
 * top-left cell. The cell area draws only the cells in the queued range list and empties the list
 * afterward. ScrollPicture adds to that list the strips it could not reuse, measured from the
 * previous to the current left column and top row.
 */
#include "grid/GridPainter.h"

#include "grid/CellGridCore.h"
#include "grid/CellRangeList.h"
#include "grid/CellRecord.h"
#include "grid/CellType.h"
#include "platform/Bitmap.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The visible order of columns (rows): the locked ones, then from the first scrolled one on.
int NextVisible(int index, int locked, int first)
{
    // Example: with 2 locked rows and a top row of 10 the order is 0, 1, 10, 11 and on. A top row
    // inside the locked part continues at the locked count, so no index repeats.
    ++index;
    return index == locked ? std::max(first, locked) : index;
}

int FirstVisible(int locked, int first)
{
    // Without locked entries the walk starts at the first scrolled index, never below 0.
    return locked > 0 ? 0 : std::max(first, 0);
}

} // namespace

// Draws the queued cells that are on screen and returns the union of the painted rectangles,
// clipped to the area; all queues every cell first. Rows and columns of size 0 are skipped, and
// each walk stops at the first row or column that ends past the area. Each cell type draws between
// SaveDC and RestoreDC so its canvas changes don't reach the next cell.
CRect CGridPainter::PaintCellArea(Canvas& dc, CCellRangeList& queued, bool all)
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    const int width = sheet.areaWidth;
    const int height = sheet.areaHeight;
    if (all) {
        queued.Clear();
        queued.AddRange(0, 0, sheet.colCount, sheet.rowCount);
    }
    m_grid.OnPrepareDC(&dc, nullptr, GridSection::CellArea);
    if (sheet.defaultFont != nullptr) {
        dc.SelectFont(*sheet.defaultFont);
    }
    const bool wholeRows = sheet.selection.IsWholeRows();
    CRect changed(0, 0, 0, 0);
    CRect focus(-1, -1, -1, -1);
    bool everyColumn = true;
    bool everyRow = true;
    int rightEdge = 0;
    int y = 0;
    CCellRecord record;
    const COLORREF black = RGB(0, 0, 0);

    int row = FirstVisible(sheet.lockedRows, sheet.topRow);
    for (; row < sheet.rowCount; row = NextVisible(row, sheet.lockedRows, sheet.topRow)) {
        const int rowHeight = sheet.RowHeight(row);
        if (rowHeight == 0) {
            continue;
        }
        int x = 0;
        everyColumn = true;
        int column = FirstVisible(sheet.lockedColumns, sheet.leftColumn);
        for (; column < sheet.colCount; column = NextVisible(column, sheet.lockedColumns, sheet.leftColumn)) {
            const int columnWidth = sheet.columns[column].width;
            if (columnWidth == 0) {
                continue;
            }
            CRect rect(x, y, x + columnWidth, y + rowHeight);
            if (queued.Contains(column, row)) {
                m_grid.ReadCellForDisplay(column, row, record);
                int drawColumn = column;
                int drawRow = row;
                int first = 0, columns = 0, rows = 0;
                bool skip = false;
                // A joined cell is drawn once as the whole join. A cell other than the join's
                // first finds the first by the offsets in its record. The pair is then marked as
                // drawn, so later cells of the same join in this pass are skipped.
                if (sheet.joinsEnabled && record.GetJoin(first, columns, rows) == 0) {
                    if (!first) {
                        drawColumn = column + columns;
                        drawRow = row + rows;
                    }
                    if (queued.ContainsDrawnJoin(drawColumn, drawRow)) {
                        skip = true;
                    } else {
                        queued.AddDrawnJoin(drawColumn, drawRow);
                        if (!first) {
                            m_grid.ReadCellForDisplay(drawColumn, drawRow, record);
                        }
                        // The rectangle becomes the join's whole area as GetCellRect reports it.
                        m_grid.GetCellRect(drawColumn, drawRow, rect);
                    }
                }
                if (!skip) {
                    CCellType* type = m_grid.GetCellType(record.GetTypeIndex());
                    const int saved = dc.SaveDC();
                    // The current cell is drawn with current 1, and its rectangle is kept for the
                    // focus frame. Other cells get selected 0 when unselected, otherwise their
                    // selection block index plus one.
                    if (m_grid.IsDrawnCurrent(drawColumn, drawRow)) {
                        type->Draw(dc, rect, drawColumn, drawRow, record, 0, 1);
                        focus = rect;
                    } else {
                        int block = 0;
                        const int selected =
                            sheet.selection.HitTest(drawColumn, drawRow, &block) ? block + 1 : 0;
                        type->Draw(dc, rect, drawColumn, drawRow, record, selected, 0);
                    }
                    // The edge between the locked and the scrolling part.
                    if (sheet.lockedColumns > 0 && column == sheet.lockedColumns - 1) {
                        dc.FillRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom + 1), black);
                    }
                    if (sheet.lockedRows > 0 && row == sheet.lockedRows - 1) {
                        dc.FillRect(CRect(rect.left, rect.bottom - 1, rect.right + 1, rect.bottom), black);
                    }
                    dc.RestoreDC(saved);
                    changed.UnionRect(changed, rect);
                }
            }
            // Reaching beyond the area marks that the columns, or below for y the rows, did not
            // all fit.
            x += columnWidth;
            if (x > width) {
                everyColumn = false;
                break;
            }
        }
        rightEdge = std::max(rightEdge, std::min(x, width));
        y += rowHeight;
        if (y > height) {
            everyRow = false;
            break;
        }
    }
    // The queue is emptied even of cells that lay off screen, so they are not drawn later unless
    // queued again.
    queued.Clear();

    const COLORREF back = m_grid.OnGetDefaultBackColor(GridSection::CellArea);
    // Space beyond the last column or row gets the background only when all of them fit;
    // everyColumn reflects the last row walked.
    if (everyColumn && rightEdge < width) {
        const CRect space(rightEdge, 0, width, height);
        dc.FillRect(space, back);
        changed.UnionRect(changed, space);
    }
    if (everyRow && y < height) {
        const CRect space(0, y, width, height);
        dc.FillRect(space, back);
        changed.UnionRect(changed, space);
    }
    // With whole-row selection the focus frame spans the row, from 0 to the drawn right edge. When
    // columns overflow the area and clipRowFrame is off, the frame runs to the full width of the
    // locked and scrolled columns. Example: a locked width of 50 and columns of 100, 200 and 300
    // from the left column give a right of 650.
    if (wholeRows && focus.top >= 0) {
        focus.left = 0;
        focus.right = rightEdge;
        if (rightEdge >= width && !sheet.clipRowFrame) {
            int total = sheet.lockedWidth;
            for (int column = std::max(sheet.leftColumn, sheet.lockedColumns); column < sheet.colCount;
                 ++column) {
                total += sheet.columns[column].width;
            }
            focus.right = total;
        }
    }
    // The owner gets the rectangle even when no current cell was drawn; it then holds -1 on every
    // side.
    m_grid.OnDrawFocusRect(&dc, focus);
    changed.IntersectRect(changed, CRect(0, 0, width, height));
    return changed;
}

// Draws one heading cell. A joined heading is drawn once, through its top-left cell, over the
// rectangle of its whole range. An empty rectangle, as for a zero-width column, is not drawn.
// selected is 1 only when the column equals selectedColumn.
void CGridPainter::DrawHeadingCell(Canvas& dc, CCellRangeList& drawn, int column, int row, CRect rect,
                                   int selectedColumn)
{
    CCellRecord record;
    m_grid.ReadCellForDisplay(column, row, record);
    int left, top, right, bottom;
    if (m_grid.CurrentSheet()->joinsEnabled &&
        m_grid.GetJoinRange(column, row, left, top, right, bottom) == 0) {
        if (drawn.ContainsDrawnJoin(left, top)) {
            return;
        }
        drawn.AddDrawnJoin(left, top);
        if (left != column || top != row) {
            column = left;
            row = top;
            m_grid.ReadCellForDisplay(column, row, record);
        }
        m_grid.GetRangeRect(left, top, right, bottom, rect);
    }
    if (rect.IsRectEmpty()) {
        return;
    }
    const int saved = dc.SaveDC();
    m_grid.GetCellType(record.GetTypeIndex())
        ->Draw(dc, rect, column, row, record, column == selectedColumn ? 1 : 0, 0);
    dc.RestoreDC(saved);
}

// Heading rows have indices from minus the heading row count up to -1 and share the cell area's
// column order; the dragged column is drawn as selected. Columns stop once x reaches the width,
// and space left uncovered to the right and below is filled with the heading background.
void CGridPainter::PaintTopHeading(Canvas& dc, CSize size, int draggedColumn)
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    m_grid.OnPrepareDC(&dc, nullptr, GridSection::TopHeading);
    if (sheet.defaultFont != nullptr) {
        dc.SelectFont(*sheet.defaultFont);
    }
    CCellRangeList drawn;
    int right = 0;
    int y = 0;
    for (int row = -sheet.TopHeadingRowCount(); row < 0; ++row) {
        const int rowHeight = sheet.RowHeight(row);
        int x = 0;
        int column = FirstVisible(sheet.lockedColumns, sheet.leftColumn);
        for (; column < sheet.colCount && x < size.cx;
             column = NextVisible(column, sheet.lockedColumns, sheet.leftColumn)) {
            const int columnWidth = sheet.columns[column].width;
            CRect rect(x, y, x + columnWidth, y + rowHeight);
            x += columnWidth;
            DrawHeadingCell(dc, drawn, column, row, rect, draggedColumn);
        }
        right = std::max(right, x);
        y += rowHeight;
    }
    const COLORREF back = m_grid.OnGetDefaultBackColor(GridSection::TopHeading);
    if (right < size.cx) {
        dc.FillRect(CRect(right, 0, size.cx, size.cy), back);
    }
    if (y < size.cy) {
        dc.FillRect(CRect(0, y, std::min(right, size.cx), size.cy), back);
    }
}

// Rows follow the cell area's visible order, skipping zero-height rows, while heading columns run
// from minus their count to -1.
void CGridPainter::PaintSideHeading(Canvas& dc, CSize size)
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    m_grid.OnPrepareDC(&dc, nullptr, GridSection::SideHeading);
    if (sheet.defaultFont != nullptr) {
        dc.SelectFont(*sheet.defaultFont);
    }
    CCellRangeList drawn;
    int bottom = 0;
    int right = 0;
    int row = FirstVisible(sheet.lockedRows, sheet.topRow);
    for (; row < sheet.rowCount && bottom < size.cy; row = NextVisible(row, sheet.lockedRows, sheet.topRow)) {
        const int rowHeight = sheet.RowHeight(row);
        if (rowHeight == 0) {
            continue;
        }
        int x = 0;
        for (int column = -sheet.SideHeadingColumnCount(); column < 0; ++column) {
            const int columnWidth = sheet.ColumnWidth(column);
            CRect rect(x, bottom, x + columnWidth, bottom + rowHeight);
            x += columnWidth;
            // Heading columns are negative, so no column index can mark one as dragged.
            DrawHeadingCell(dc, drawn, column, row, rect, INT_MIN);
        }
        right = std::max(right, x);
        bottom += rowHeight;
    }
    const COLORREF back = m_grid.OnGetDefaultBackColor(GridSection::SideHeading);
    if (bottom < size.cy) {
        dc.FillRect(CRect(0, bottom, size.cx, size.cy), back);
    }
    if (right < size.cx) {
        dc.FillRect(CRect(right, 0, size.cx, std::min(bottom, size.cy)), back);
    }
}

// The background is filled first, then the type of the cell at (-1, -1) draws over the whole
// corner.
void CGridPainter::PaintCorner(Canvas& dc, CSize size)
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    m_grid.OnPrepareDC(&dc, nullptr, GridSection::Corner);
    const CRect rect(0, 0, size.cx, size.cy);
    dc.FillRect(rect, m_grid.OnGetDefaultBackColor(GridSection::Corner));
    if (sheet.defaultFont != nullptr) {
        dc.SelectFont(*sheet.defaultFont);
    }
    CCellRecord record;
    m_grid.ReadCellForDisplay(-1, -1, record);
    const int saved = dc.SaveDC();
    m_grid.GetCellType(record.GetTypeIndex())->Draw(dc, rect, -1, -1, record, 0, 0);
    dc.RestoreDC(saved);
}

// Signed pixel distance between two left columns: the sum of the column widths from the lower
// index up to, but not including, the higher one, positive when scrolling forward. Example: from 3
// to 5 with widths 40 and 60 gives 100, and from 5 to 3 gives -100. The sum is capped at 1 << 30
// so it fits in an int.
int CGridPainter::ColumnShift(int from, int to) const
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    long long shift = 0;
    for (int column = std::min(from, to); column < std::max(from, to) && column < sheet.colCount; ++column) {
        shift += sheet.ColumnWidth(column);
    }
    shift = std::min<long long>(shift, 1 << 30);
    return static_cast<int>(to >= from ? shift : -shift);
}

// Same as ColumnShift for rows; with uniform heights the row count is multiplied by the default
// height instead of summed.
int CGridPainter::RowShift(int from, int to) const
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    long long shift = 0;
    if (sheet.uniformRowHeight) {
        shift = static_cast<long long>(std::abs(to - from)) * sheet.defaultRowHeight;
    } else {
        for (int row = std::min(from, to); row < std::max(from, to) && row < sheet.rowCount; ++row) {
            shift += sheet.RowHeight(row);
        }
    }
    shift = std::min<long long>(shift, 1 << 30);
    return static_cast<int>(to >= from ? shift : -shift);
}

// Queues every visible column whose pixel span overlaps from..to, over all rows.
void CGridPainter::QueueColumns(CCellRangeList& queued, int from, int to) const
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    int x = 0;
    int column = FirstVisible(sheet.lockedColumns, sheet.leftColumn);
    for (; column < sheet.colCount && x < to;
         column = NextVisible(column, sheet.lockedColumns, sheet.leftColumn)) {
        const int right = x + sheet.columns[column].width;
        if (right > from && sheet.rowCount > 0) {
            queued.AddRange(column, 0, column, sheet.rowCount - 1);
        }
        x = right;
    }
}

// Queues every visible row whose pixel span overlaps from..to, across all columns.
void CGridPainter::QueueRows(CCellRangeList& queued, int from, int to) const
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    int y = 0;
    int row = FirstVisible(sheet.lockedRows, sheet.topRow);
    for (; row < sheet.rowCount && y < to; row = NextVisible(row, sheet.lockedRows, sheet.topRow)) {
        const int bottom = y + sheet.RowHeight(row);
        if (bottom > from && sheet.colCount > 0) {
            queued.AddRange(0, row, sheet.colCount - 1, row);
        }
        y = bottom;
    }
}

// Shifts the cached picture by the scroll since the last recorded position and queues the strip
// left uncovered; no shift returns true at once. Returns false when the picture can't be reused
// and everything must be repainted: an empty or indexed picture, a scroll on both axes, or a shift
// as large as the scrolling span.
bool CGridPainter::ScrollPicture(Bitmap& picture, CCellRangeList& queued)
{
    const CGridSheetInfo& sheet = *m_grid.CurrentSheet();
    const int dx = ColumnShift(sheet.previousLeftColumn, sheet.leftColumn);
    const int dy = RowShift(sheet.previousTopRow, sheet.topRow);
    if (dx == 0 && dy == 0) {
        return true;
    }
    const int width = std::min(sheet.areaWidth, picture.Width());
    const int height = std::min(sheet.areaHeight, picture.Height());
    if (picture.IsEmpty() || picture.IsIndexed() || (dx != 0 && dy != 0)) {
        return false;
    }
    // Only the part right of the locked columns moves, within each line, using memmove because
    // source and destination overlap. Example: width 500, locked width 100 and dx 150 move pixels
    // 250 to 499 onto 100 to 349 and queue the columns covering 350 to 500.
    if (dx != 0) {
        const int left = sheet.lockedWidth;
        const int span = width - left;
        if (std::abs(dx) >= span) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            Bitmap::Pixel* line = picture.Row(y) + left;
            if (dx > 0) {
                std::memmove(line, line + dx, sizeof(Bitmap::Pixel) * (span - dx));
            } else {
                std::memmove(line - dx, line, sizeof(Bitmap::Pixel) * (span + dx));
            }
        }
        if (dx > 0) {
            QueueColumns(queued, width - dx, width);
        } else {
            QueueColumns(queued, left, left - dx);
        }
    } else {
        // Rows below the locked rows are copied across the area's width. Scrolling down copies
        // from the top and scrolling up from the bottom, so each source row is read before it is
        // overwritten.
        const int top = sheet.lockedHeight;
        const int span = height - top;
        if (std::abs(dy) >= span) {
            return false;
        }
        const size_t rowBytes = sizeof(Bitmap::Pixel) * width;
        if (dy > 0) {
            for (int y = top; y < height - dy; ++y) {
                std::memcpy(picture.Row(y), picture.Row(y + dy), rowBytes);
            }
            QueueRows(queued, height - dy, height);
        } else {
            for (int y = height - 1; y >= top - dy; --y) {
                std::memcpy(picture.Row(y), picture.Row(y + dy), rowBytes);
            }
            QueueRows(queued, top, top - dy);
        }
    }
    return true;
}
