/*
 * Writes the list's shown rows into an A4 PDF file with cairo, setting the cell text with Pango
 * and returning the number of pages, or 0 when cairo reports an error. Each page gets a header row
 * of column names, then up to rowsPerPage rows of cell text as printed. When photoHeight is above
 * zero, a third of the text width on the right holds each row's photos. Grid lines are stroked
 * last on each page. PlaceJpeg hands each photo's own JPEG bytes to cairo as mime data, so the PDF
 * can carry the file as it is instead of re-encoded pixels.
 */
#include "app/bench/PlainPageWriter.h"

#include "foundation/BitmapEx.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/canvas/FontMapper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

namespace {

// A4 in points of 1/72 inch, with a half-inch margin on each side.
constexpr double kPageWidth = 595.0; // A4 in points
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 36.0;

void ShowCell(cairo_t* cr, PangoLayout* layout, const std::string& text, double x, double y, double width,
              double height)
{
    // The clip keeps long text inside its cell, and the save and restore drop the clip again
    // before the next cell.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    cairo_move_to(cr, x + 2, y + 2);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

// The JPEG file with its top left at (x, y), height points high, as the file's own bytes.
void PlaceJpeg(cairo_t* cr, const CFilePlace& path, double x, double y, double height)
{
    JpegFile file;
    // A file that cannot be read leaves an empty space where the photo would be.
    if (!CBitmapEx::ReadJpegFile(path, file)) {
        return;
    }
    const int width = file.header.width;
    // The surface's own pixels are left unset; the JPEG mime data set on it lets the PDF take the
    // file's bytes instead. The new shared_ptr copy keeps the bytes alive until cairo calls the
    // deleter that frees it.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, file.header.height);
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
    auto* held = new Bytes(file.bytes);
    cairo_surface_set_mime_data(
        image, CAIRO_MIME_TYPE_JPEG, file.bytes->data(), file.bytes->size(),
        [](void* bytes) { delete static_cast<Bytes*>(bytes); }, held);
    // For example, a 1200-pixel-high JPEG placed 36 points high is scaled by 0.03.
    const double scale = height / file.header.height;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

} // namespace

int CPlainPageWriter::Write(const CZantobyDoc& doc, const std::string& path, int columns, int rowsPerPage,
                            double photoHeight)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font =
        pango_font_description_from_string(FontMapper::FamilyFor(doc.Settings().Print().listFont).c_str());
    // The stored size is in tenths of a point, so 105 gives 10.5 points, converted into Pango
    // units.
    pango_font_description_set_size(font, doc.Settings().Print().listFontSize * PANGO_SCALE / 10);
    pango_layout_set_font_description(layout, font);
    // With photos, the text columns get two thirds of the 523 points between the margins:
    // tableRight is 384.67, and 6 columns are 58.1 points wide each.
    const double photoColumn = photoHeight > 0 ? (kPageWidth - 2 * kMargin) / 3 : 0;
    const double tableRight = kPageWidth - kMargin - photoColumn;
    const double cellWidth = (tableRight - kMargin) / columns;
    // One row slot more than rowsPerPage holds the header: 20 rows a page give 770 / 21, about
    // 36.7 points each.
    const double rowHeight = (kPageHeight - 2 * kMargin) / (rowsPerPage + 1);
    const int rows = doc.Display().Count();
    int pages = 0;
    for (int first = 0; first < rows; first += rowsPerPage, ++pages) {
        // Only the last page can hold fewer rows, for example 1000 rows at 20 a page give 50 full
        // pages.
        const int count = std::min(rowsPerPage, rows - first);
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (int column = 0; column < columns; ++column) {
            const double x = kMargin + column * cellWidth;
            ShowCell(cr, layout, Cp932::ToUtf8(doc.Columns().Get(column).name.view()), x, kMargin, cellWidth,
                     rowHeight);
            for (int i = 0; i < count; ++i) {
                ShowCell(cr, layout, Cp932::ToUtf8(doc.GetCellTextAt(column, first + i, kOutputPrint).view()),
                         x, kMargin + (i + 1) * rowHeight, cellWidth, rowHeight);
            }
        }
        for (int i = 0; i < count && photoHeight > 0; ++i) {
            // Shown positions map to records; a negative record gets no photos.
            const int record = doc.Display().RowAt(first + i);
            if (record < 0) {
                continue;
            }
            const ProductRecord& row = doc.GetRow(record);
            for (int photo = 0; photo < std::min(row.photoCount, kMaxPhotosPerRow); ++photo) {
                const int slot = row.photos[photo];
                if (doc.IsPhotoInUse(slot)) {
                    // Each photo is stepped 4/3 of its height to the right of the one before it.
                    PlaceJpeg(cr, doc.Photos().GetMiddlePhotoPath(slot).Path(),
                              tableRight + 2 + photo * photoHeight * 4 / 3, kMargin + (i + 1) * rowHeight + 2,
                              photoHeight);
                }
            }
        }
        cairo_set_line_width(cr, 0.5);
        // count + 2 horizontal lines, from the top of the header to the bottom of the last row,
        // and columns + 1 vertical lines.
        for (int line = 0; line <= count + 1; ++line) {
            cairo_move_to(cr, kMargin, kMargin + line * rowHeight);
            cairo_line_to(cr, tableRight, kMargin + line * rowHeight);
        }
        for (int column = 0; column <= columns; ++column) {
            cairo_move_to(cr, kMargin + column * cellWidth, kMargin);
            cairo_line_to(cr, kMargin + column * cellWidth, kMargin + (count + 1) * rowHeight);
        }
        cairo_stroke(cr);
        cairo_show_page(cr);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Finishing writes out the PDF, so that the status checked next also covers errors from
    // writing the file.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? pages : 0;
}
