/*
 * PrintPage prints one page of a sheet layout. It finds the page's record among the displayed rows
 * and draws the header and footer bands. On a page holding value blocks it then draws the values,
 * the frame and rules, and the column labels, and last the photos, each part in its own
 * CPrintGuard::Run call. Y runs downwards as negative numbers, and everything below the header is
 * shifted down by its height. Values are wrapped again with the layout's WrapValue under the
 * layout's font, so they fill the block heights it measured.
 */
#include "app/printing/SheetPagePrinter.h"

#include "app/printing/PrintGuard.h"
#include "app/printing/PrintPens.h"
#include "app/printing/PrintRowGeometry.h"
#include "app/printing/PrintedPhoto.h"
#include "list/ListDrawingHost.h"
#include "list/PhotoRenderer.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawingData.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

namespace {

// One centred line, with an ampersand printed as itself.
constexpr unsigned kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

} // namespace

CSheetPagePrinter::CSheetPagePrinter(const CZantobyDoc& doc, const PrintSettings& settings,
                                     const CSheetPageLayout& layout)
    : m_doc(doc), m_settings(settings), m_layout(layout),
      m_bands(doc, settings.pageHeader, settings.pageFooter, settings.margins[PrintSettings::kHeaderHeight],
              settings.margins[PrintSettings::kFooterHeight])
{
}

int CSheetPagePrinter::DisplayRowOf(int record) const
{
    // A linear search of the displayed rows; -1 when the record is no longer displayed.
    for (int displayRow = 0; displayRow < m_doc.Display().Count(); ++displayRow) {
        if (m_doc.Display().RowAt(displayRow) == record) {
            return displayRow;
        }
    }
    return -1;
}

void CSheetPagePrinter::PrintPage(Canvas& canvas, const PrintArea& area, int pageNumber) const
{
    const std::vector<SheetPage>& pages = m_layout.Pages();
    // Page numbers start at 1; any other number prints nothing.
    if (pageNumber < 1 || pageNumber > static_cast<int>(pages.size())) {
        return;
    }
    const SheetPage& page = pages[pageNumber - 1];
    const int displayRow = DisplayRowOf(page.record);
    // A record hidden or no longer in use since the layout was made leaves the page blank.
    if (displayRow < 0 || !m_doc.IsRowInUse(page.record)) {
        return;
    }
    IListFeedback& feedback = m_doc.Feedback();
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(RGB(0, 0, 0));
    const int pageCount = static_cast<int>(pages.size());
    CPrintGuard::Run(feedback, [&] { m_bands.Draw(canvas, area, pageNumber, pageCount); });
    // A page that only continues a record's photos has no blocks, and so no values, frame or
    // labels.
    if (page.BlocksHeight() > 0) {
        CPrintGuard::Run(feedback, [&] { DrawValues(canvas, area, page, displayRow); });
        CPrintGuard::Run(feedback, [&] { DrawRules(canvas, area, page); });
        CPrintGuard::Run(feedback, [&] { DrawLabels(canvas, area, page); });
    }
    CPrintGuard::Run(feedback, [&] { DrawPhotos(canvas, page); });
}

void CSheetPagePrinter::DrawValues(Canvas& canvas, const PrintArea& area, const SheetPage& page,
                                   int displayRow) const
{
    const int label = m_layout.LabelWidth();
    const int line = m_layout.FontHeight();
    const int t = m_bands.HeaderHeight();
    const ProductRecord& row = m_doc.GetRow(page.record);
    canvas.SelectFont(m_layout.Font());
    canvas.SelectPen({PS_NULL, 0, RGB(0, 0, 0)});
    int y = 0;
    for (int column = 0; column < static_cast<int>(page.blockHeights.size()); ++column) {
        const int block = page.blockHeights[column];
        if (block <= 0) {
            continue;
        }
        const CellRecord& cell = row.GetCell(m_doc.Columns().Get(column).slot);
        // Only cells with a colour of their own are filled, across the value side from the label
        // width to the right edge.
        if (cell.backColor != kDefaultColor) {
            canvas.FillRect(CRect(label, y - t, area.printableWidth, y - block - t), cell.backColor);
        }
        canvas.SetTextColor(cell.textColor != kDefaultColor ? cell.textColor : RGB(0, 0, 0));
        const CStringArrayEx lines = m_layout.WrapValue(canvas, area, column, displayRow);
        const int inset = CPrintRowGeometry::SheetValueInset();
        // The first line starts a margin below the block's top, and each line is one font height
        // below the last.
        int top = y - t - CPrintRowGeometry::SheetValueMargin();
        for (int i = 0; i < lines.GetSize(); ++i) {
            CRect box(label + inset, top, area.printableWidth - inset, top - line);
            canvas.DrawText(lines[i], box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            top -= line;
        }
        y -= block;
    }
}

void CSheetPagePrinter::DrawRules(Canvas& canvas, const PrintArea& area, const SheetPage& page) const
{
    const int t = m_bands.HeaderHeight();
    const int bottom = -t - page.BlocksHeight();
    canvas.SelectPen(CPrintPens::Solid(canvas, 150, 2));
    // A null brush keeps the rectangle from painting over the values, which are drawn before it.
    canvas.SelectBrush(Canvas::Brush::Null());
    // The frame spans all blocks of the page; the vertical rule that follows it separates labels
    // from values.
    canvas.Rectangle(0, -t, area.printableWidth, bottom);
    canvas.SelectPen(CPrintPens::Solid(canvas, 50, 2));
    canvas.MoveTo(m_layout.LabelWidth(), -t);
    canvas.LineTo(m_layout.LabelWidth(), bottom);
}

void CSheetPagePrinter::DrawLabels(Canvas& canvas, const PrintArea& area, const SheetPage& page) const
{
    const int nameWidth = m_layout.NameWidth();
    const int labelWidth = m_layout.LabelWidth();
    const int right = area.printableWidth - 1;
    canvas.SelectFont(m_layout.Font());
    canvas.SetTextColor(RGB(0, 0, 0));
    std::vector<int> columns;
    for (int column = 0; column < static_cast<int>(page.blockHeights.size()); ++column) {
        if (page.blockHeights[column] > 0) {
            columns.push_back(column);
        }
    }
    int top = -m_bands.HeaderHeight();
    int groupTop = top;
    int groupBlocks = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnRecord& record = m_doc.Columns().Get(columns[i]);
        const int bottom = top - page.blockHeights[columns[i]];
        // Consecutive columns of one name form a group whose name is drawn once over its full
        // height: for 寸法, 寸法 and 色, the first block gets only a sub-name rule, then 寸法 spans both
        // blocks.
        if (groupBlocks == 0) {
            groupTop = top;
        }
        ++groupBlocks;
        if (area.subNames && !record.subName.IsEmpty()) {
            CRect box(nameWidth, top, labelWidth, bottom);
            canvas.DrawText(record.subName, box, kCentred);
        }
        const bool last = i + 1 == columns.size();
        // Inside a group only the sub-name side is ruled off, so the shared name stays uncrossed.
        if (!last && m_doc.Columns().Get(columns[i + 1]).name == record.name) {
            canvas.MoveTo(nameWidth, bottom);
            canvas.LineTo(right, bottom);
            top = bottom;
            continue;
        }
        // When sub-names are shown, a lone column without one takes the whole label width for its
        // name.
        if (area.subNames && groupBlocks == 1 && record.subName.IsEmpty()) {
            CRect box(0, groupTop, labelWidth, bottom);
            canvas.DrawText(record.name, box, kCentred);
        } else {
            CRect box(0, groupTop, nameWidth, bottom);
            canvas.DrawText(record.name, box, kCentred);
            if (area.subNames) {
                canvas.MoveTo(nameWidth, groupTop);
                canvas.LineTo(nameWidth, bottom);
            }
        }
        // No rule under the last group, because the frame's bottom edge already lies there.
        if (!last) {
            canvas.MoveTo(0, bottom);
            canvas.LineTo(right, bottom);
        }
        groupBlocks = 0;
        top = bottom;
    }
}

void CSheetPagePrinter::DrawPhotos(Canvas& canvas, const SheetPage& page) const
{
    const Canvas::Pen thin = CPrintPens::Thin(canvas, 50);
    Canvas::Pen red = CPrintPens::Solid(canvas, 500, 1);
    red.color = RGB(255, 0, 0);
    const int caption = m_layout.CaptionHeight();
    canvas.SetStretchBltMode(HALFTONE);
    canvas.SelectBrush(Canvas::Brush::Null());
    for (const SheetPage::Photo& photo : page.photos) {
        const CRect& rect = photo.rect;
        canvas.SelectFont(m_layout.CaptionFont());
        canvas.SetTextColor(RGB(0, 0, 0));
        // The caption starts just below the photo's inclusive bottom edge and is one caption
        // height tall.
        CRect box(rect.left, rect.bottom - 1, rect.right, rect.bottom - caption - 1);
        canvas.DrawText(m_doc.GetPhoto(photo.slot).name, box, DT_CENTER | DT_NOPREFIX);
        if (DrawPhoto(canvas, photo.slot, rect)) {
            continue;
        }
        // A photo that cannot be read prints as a crossed-out frame.
        canvas.SelectPen(thin);
        canvas.Rectangle(rect);
        const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        canvas.SelectPen(red);
        canvas.MoveTo(centre.x - 30, centre.y - 30);
        canvas.LineTo(centre.x + 30, centre.y + 30);
        canvas.MoveTo(centre.x - 30, centre.y + 30);
        canvas.LineTo(centre.x + 30, centre.y - 30);
    }
}

bool CSheetPagePrinter::DrawPhoto(Canvas& canvas, int slot, const CRect& rect) const
{
    // The rectangle's right and bottom edges are inside it.
    const CRect target(rect.left, rect.top, rect.right + 1, rect.bottom - 1);
    CPrintedPhoto photo;
    if (m_settings.highQuality && photo.Read(m_doc.Photos().GetOriginalPhotoPath(slot))) {
        // The original at full resolution with the photo's drawing applied, as its standard image
        // was rendered.
        CDrawingData drawing;
        CListDrawingHost host(m_doc.Host());
        // drawn is false when the drawing file does not read; the photo is then printed without a
        // drawing.
        const bool drawn = drawing.Read(m_doc.Photos().GetDrawingPath(slot), host);
        CRect frame = photo.Whole();
        // A drawing that changes none of the photo's pixels leaves the file as it is, with the
        // shapes drawn over it.
        if ((!drawn || drawing.KeepsPhotoPixels()) && photo.Place(canvas, target, frame)) {
            if (drawn) {
                Canvas over(canvas, target, frame);
                drawing.shapes.DrawAll(over);
            }
            return true;
        }
        // Reached when the drawing changes pixels or the canvas will not take the file: the
        // drawing is applied to the decoded pixels before they are stretched.
        CBitmapEx image;
        if (photo.Decode(image)) {
            CString error;
            // A drawing that fails to apply reports its error and returns false, so the caller
            // prints the crossed frame rather than the middle-size photo.
            if (drawn && !CPhotoRenderer::ApplyDrawing(image, drawing, frame, error)) {
                m_doc.Feedback().ReportError(error.GetString());
                return false;
            }
            canvas.StretchBitmap(image, target, frame);
            return true;
        }
    }
    // The middle-size photo serves when high quality is off, or when the original does not read or
    // does not decode.
    return photo.Read(m_doc.Photos().GetMiddlePhotoPath(slot)) && photo.Draw(canvas, target);
}
