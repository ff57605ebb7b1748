/*
 * Prints one page of the list from a prepared CListPageLayout. PrintPage takes the page's rows
 * from the layout and places them below the header band and the headings. It then draws bands,
 * cells, photos, rules and headings in that order, so rules and headings lie over the cells'
 * fills. Coordinates are in 0.1 mm from the area's origin, with y falling down the page, so each
 * row's bottom is its top minus its height. No part of a column starting at or past the paper's
 * edge plus the rules' reach is drawn.
 */
#include "app/printing/ListPagePrinter.h"

#include "app/printing/PrintGuard.h"
#include "app/printing/PrintPens.h"
#include "app/printing/PrintPhotoSize.h"
#include "app/printing/PrintedPhoto.h"
#include "list/ZantobyDoc.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

// The bands take the list's header and footer settings and their heights from the margins;
// TableTop reads the header's height back from them.
CListPagePrinter::CListPagePrinter(const CZantobyDoc& doc, const PrintSettings& settings,
                                   const CListPageLayout& layout)
    : m_doc(doc), m_settings(settings), m_layout(layout),
      m_bands(doc, settings.listHeader, settings.listFooter, settings.margins[PrintSettings::kHeaderHeight],
              settings.margins[PrintSettings::kFooterHeight])
{
}

void CListPagePrinter::PrintPage(Canvas& canvas, const PrintArea& area, int page) const
{
    // A page outside 1 to PageCount draws nothing, which also covers a layout with no pages.
    if (page < 1 || page > m_layout.PageCount()) {
        return;
    }
    PageRows rows;
    rows.first = m_layout.FirstRowOnPage(page);
    rows.count = m_layout.RowsOnPage(page);
    // The rows start below the headings, which take HeadingHeight from the table top; bottom steps
    // down by each row's height.
    rows.top = TableTop() - m_layout.HeadingHeight();
    rows.bottom = rows.top;
    for (int i = 0; i < rows.count; ++i) {
        rows.bottom -= m_layout.RowHeight(rows.first + i);
    }
    // The page is cut at the area's edge, with room for the rules on it; the columns past it
    // are not drawn at all.
    constexpr int kRuleReach = 50;
    rows.right = area.printableWidth + kRuleReach;
    IListFeedback& feedback = m_doc.Feedback();
    const int pageCount = m_layout.PageCount();
    CPrintGuard::Run(feedback, __LINE__, [&] { m_bands.Draw(canvas, area, page, pageCount); });
    CPrintGuard::Run(feedback, __LINE__, [&] { DrawCells(canvas, rows); });
    if (m_layout.HasPhotoColumn()) {
        CPrintGuard::Run(feedback, __LINE__, [&] { DrawPhotos(canvas, rows); });
    }
    CPrintGuard::Run(feedback, __LINE__, [&] { DrawRules(canvas, rows); });
    // Headings come last, so their names and vertical rules lie over the table.
    CPrintGuard::Run(feedback, __LINE__, [&] { DrawHeadings(canvas, rows); });
}

void CListPagePrinter::DrawCells(Canvas& canvas, const PageRows& rows) const
{
    const CPrintRowGeometry geometry = m_layout.RowGeometry();
    canvas.SelectFont(m_layout.Font());
    canvas.SelectPen({PS_NULL, 0, RGB(0, 0, 0)});
    canvas.SetBkMode(TRANSPARENT);
    const std::vector<int>& widths = m_layout.ColumnWidths();
    int left = 0;
    // The loop ends at the first column starting at or past rows.right; a hidden column has right
    // equal to left, so skipping it leaves left correct.
    for (int column = 0; column < static_cast<int>(widths.size()) && left < rows.right; ++column) {
        const int right = left + widths[column];
        if (widths[column] <= 0) {
            continue;
        }
        const ColumnRecord& record = m_doc.Columns().Get(column);
        const unsigned align = record.align == Alignment::Center  ? DT_CENTER
                               : record.align == Alignment::Right ? DT_RIGHT
                                                                  : DT_LEFT;
        int top = rows.top;
        for (int i = 0; i < rows.count; ++i) {
            const int displayRow = rows.first + i;
            const int bottom = top - m_layout.RowHeight(displayRow);
            // Empty display rows draw nothing but still move top down by their height.
            const int row = m_doc.RowInUseAt(displayRow);
            if (row >= 0) {
                const CellRecord& cell = m_doc.GetRow(row).GetCell(record.slot);
                // Only a cell with its own colour is filled; text without its own colour is black.
                if (cell.backColor != kDefaultColor) {
                    canvas.FillRect(CRect(left, top, right, bottom), cell.backColor);
                }
                canvas.SetTextColor(cell.textColor != kDefaultColor ? cell.textColor : RGB(0, 0, 0));
                // The text goes in the geometry's inset box, wrapped at words, with & printed as
                // it is.
                CRect box = geometry.TextBox(left, top, right, bottom);
                canvas.DrawText(m_doc.GetCellTextAt(column, displayRow, kOutputPrint), box,
                                align | DT_WORDBREAK | DT_NOPREFIX);
            }
            top = bottom;
        }
        left = right;
    }
}

void CListPagePrinter::DrawPhotos(Canvas& canvas, const PageRows& rows) const
{
    const int photoLeft = m_layout.ColumnLeft(static_cast<int>(m_layout.ColumnWidths().size()));
    // The photo column starts after every column; when that is off the paper, no photo is drawn.
    if (photoLeft >= rows.right) {
        return;
    }
    canvas.SetStretchBltMode(HALFTONE);
    int top = rows.top;
    for (int i = 0; i < rows.count; ++i) {
        const int displayRow = rows.first + i;
        const int row = m_doc.RowInUseAt(displayRow);
        if (row >= 0) {
            const ProductRecord& record = m_doc.GetRow(row);
            const int photos = std::min(record.photoCount, kMaxPhotosPerRow);
            CPrintRowGeometry::PhotoLines lines = m_layout.RowGeometry().PhotosAtScale();
            for (int position = 0; position < photos; ++position) {
                const int slot = record.photos[position];
                // Each photo goes at the line's next position, measured from the photo column's
                // left and the row's top.
                const CPoint at(photoLeft + lines.Next().x, top - lines.Next().y);
                const bool onPaper = at.x < rows.right;
                // Of a photo past the paper's edge only its height counts, for the line below.
                CSize printed;
                // A photo is read when it lands on the paper, or off the paper when LineAfterNext
                // holds and its size matters for the line below; when reading fails, the size
                // comes from the slot alone.
                if (slot >= 0 && slot < kMaxPhotos && m_doc.GetPhoto(slot).inUse &&
                    (onPaper || lines.LineAfterNext(photos)) &&
                    !PrintPhoto(canvas, slot, at, onPaper, printed)) {
                    // A photo that does not load leaves its place empty.
                    CPrintPhotoSize::OfSlot(m_doc, slot, m_layout.PhotoSize(), printed);
                }
                // A photo with no width leaves its position skipped, so the photos after it keep
                // their places.
                if (printed.cx > 0) {
                    lines.Place(printed);
                } else {
                    lines.Skip();
                }
            }
        }
        top -= m_layout.RowHeight(displayRow);
    }
}

bool CListPagePrinter::PrintPhoto(Canvas& canvas, int slot, CPoint at, bool onPaper, CSize& printed) const
{
    CPrintedPhoto photo;
    // Reading, sizing and drawing are chained, and any that fails gives false. The size comes from
    // the photo's pixels, the layout's photo size and the list's short side. Off the paper the
    // photo is only sized, and the rectangle runs down from at.
    return photo.Read(m_doc.Photos().GetMiddlePhotoPath(slot)) &&
           CPrintPhotoSize::Compute(photo.Size().cx, photo.Size().cy, m_layout.PhotoSize(),
                                    m_doc.Settings().PhotoSizes().shortSide, printed) &&
           (!onPaper || photo.Draw(canvas, CRect(at.x, at.y, at.x + printed.cx, at.y - printed.cy)));
}

void CListPagePrinter::DrawRules(Canvas& canvas, const PageRows& rows) const
{
    const int tableWidth = m_layout.TableWidth();
    const int tableTop = TableTop();
    const Canvas::Pen outer = CPrintPens::Solid(canvas, 150, 2);
    canvas.SelectPen(outer);
    canvas.SelectBrush(Canvas::Brush::Null());
    // The outer frame runs from the table top, headings included, down to the page's last row.
    canvas.Rectangle(0, tableTop, tableWidth, rows.bottom);
    canvas.MoveTo(0, rows.top);
    // The rule under the headings ends a pen width short of the frame's right side.
    canvas.LineTo(tableWidth - outer.width, rows.top);
    const Canvas::Pen inner = CPrintPens::Thin(canvas, 50);
    canvas.SelectPen(inner);
    // A dotted rule is dotted from its left end, so cutting it where the page ends keeps every
    // dot on the page where it was; a table far wider than the paper would otherwise have
    // thousands of dots a rule to be written and cut away.
    const int innerRight = std::min(tableWidth - inner.width, rows.right);
    int y = rows.top;
    // Rules go only between rows, count - 1 of them; the frame's bottom closes the last row.
    for (int i = 0; i + 1 < rows.count; ++i) {
        y -= m_layout.RowHeight(rows.first + i);
        canvas.MoveTo(0, y);
        canvas.LineTo(innerRight, y);
    }
}

int CListPagePrinter::NextPrintedColumn(int column) const
{
    const std::vector<int>& widths = m_layout.ColumnWidths();
    for (int next = column + 1; next < static_cast<int>(widths.size()); ++next) {
        // Columns of width 0 are hidden and passed over.
        if (widths[next] > 0) {
            return next;
        }
    }
    return -1;
}

void CListPagePrinter::DrawHeadings(Canvas& canvas, const PageRows& rows) const
{
    const int inset = m_layout.RowGeometry().CellInset();
    const int line = m_layout.FontHeight();
    const int y0 = TableTop();
    const bool subNames = m_layout.SubNames();
    const unsigned centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    canvas.SelectFont(m_layout.Font());
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(RGB(0, 0, 0));
    const std::vector<int>& widths = m_layout.ColumnWidths();
    // groupLeft is -1 outside a group; within one it holds the left of the run of adjacent printed
    // columns sharing a name, and groupColumns holds their count.
    int groupLeft = -1;
    int groupColumns = 0;
    int left = 0;
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        const int right = left + widths[column];
        // A name shared by columns that began on the paper is drawn where its group ends.
        if (left >= rows.right && groupLeft < 0) {
            break;
        }
        if (widths[column] <= 0) {
            continue;
        }
        if (groupLeft < 0) {
            groupLeft = left;
            groupColumns = 0;
        }
        ++groupColumns;
        const ColumnRecord& record = m_doc.Columns().Get(column);
        // Sub-names fill the lower two font heights, y0 - 2 line to y0 - 4 line, and names the
        // upper two.
        if (subNames && !record.subName.IsEmpty()) {
            CRect box(left + inset, y0 - 2 * line, right - inset, y0 - 4 * line);
            canvas.DrawText(record.subName, box, centred);
        }
        const int next = NextPrintedColumn(column);
        if (next >= 0 && m_doc.Columns().Get(next).name == record.name) {
            // Columns of one name share it; the rule between them stops under the name.
            canvas.MoveTo(right, y0 - 2 * line);
            canvas.LineTo(right, rows.bottom);
            left = right;
            continue;
        }
        // The name takes the upper two lines with a rule under it, unless sub-names exist and this
        // is a lone column without one; then the name is centred over all four lines. For names A,
        // A, B, the first A draws only its sub-name and a part rule, and the second draws A across
        // both.
        if (!subNames || groupColumns > 1 || !record.subName.IsEmpty()) {
            CRect box(groupLeft + inset, y0, right - inset, y0 - 2 * line);
            canvas.DrawText(record.name, box, centred);
            canvas.MoveTo(groupLeft, y0 - 2 * line);
            canvas.LineTo(right, y0 - 2 * line);
        } else {
            CRect box(groupLeft + inset, y0, right - inset, y0 - 4 * line);
            canvas.DrawText(record.name, box, centred);
        }
        // Past the last printed column the frame's own side closes the table, unless the photo
        // column follows.
        if (next >= 0 || m_layout.HasPhotoColumn()) {
            canvas.MoveTo(right, y0);
            canvas.LineTo(right, rows.bottom);
        }
        // Closing the group lets the break above stop at the next column past the paper.
        groupLeft = -1;
        left = right;
    }
}
