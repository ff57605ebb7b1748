#pragma once

#include "platform/Geometry.h"

// Where the parts of a printed row go, in 0.1 mm: in a list, at the table's scale, the room
// around a cell's text, the gaps around photos and the place of each photo of a row; on a single
// sheet the room around a value's text. The layouts measure rows by it and the printers draw
// them by it, so that what is drawn fills what was measured.
class CPrintRowGeometry
{
  public:
    // Scale in percent; photos per line at least 1.
    CPrintRowGeometry(int scale, int photosPerLine) : m_scale(scale), m_photosPerLine(photosPerLine) {}

    int PhotosPerLine() const { return m_photosPerLine; }

    // Left and right of a cell's text inside its column.
    int CellInset() const { return m_scale / 20; }
    // Above and below a cell's text.
    int CellTextMargin() const { return m_scale / 10; }
    // The width a cell's text wraps in.
    int TextWidth(int columnWidth) const { return columnWidth - 2 * CellInset(); }
    // A row as tall as its text.
    int RowHeightOfText(int textHeight) const { return textHeight + 2 * CellTextMargin(); }
    // The box a cell's text is drawn in, in a column from left to right of a row from top to
    // bottom (y upwards).
    CRect TextBox(int left, int top, int right, int bottom) const
    {
        return CRect(left + CellInset(), top - CellTextMargin(), right - CellInset(), bottom);
    }

    // Walks the photos of a row in lines of PhotosPerLine, left to right and line under line, a
    // gap apart and a gap inside the cell's edges. Every photo of the row takes its position in a
    // line, also one that is left out.
    class PhotoLines
    {
      public:
        PhotoLines(int perLine, int gap) : m_perLine(perLine), m_gap(gap), m_x(gap), m_y(gap) {}

        // The top left of the next photo from the cell's top left, y downwards.
        CPoint Next() const { return CPoint(m_x, m_y); }
        // Some line after the next photo's holds one of photos.
        bool LineAfterNext(int photos) const { return (m_position / m_perLine + 1) * m_perLine < photos; }
        // Goes past the next photo, which takes the room printed.
        void Place(CSize printed);
        // Goes past the next photo, which takes no room.
        void Skip() { EndPosition(); }
        // The widest line with its gaps; 0 when no photo took room.
        int Width() const { return m_placed ? m_widest : 0; }
        // The lines with a gap between them, above the first and below the last. A last line
        // that is not full follows the one above without a gap, as pages have been laid out.
        int Height() const { return m_block + m_tallest + 2 * m_gap; }

      private:
        void EndPosition();

        int m_perLine;
        int m_gap;
        int m_position = 0;
        int m_x;
        int m_y;
        int m_tallest = 0;
        int m_widest = 0;
        bool m_placed = false;
        int m_block = 0;
        bool m_firstLine = true;
    };

    // A single sheet's value beside its label: its lines of text with room left and right, and
    // above and below.
    static int SheetValueInset() { return 50; }
    static int SheetValueMargin() { return 25; }
    static int SheetValueWidth(int room) { return room - 2 * SheetValueInset(); }
    static int SheetValueHeight(int lines, int lineHeight)
    {
        return lines * lineHeight + 2 * SheetValueMargin();
    }

    // Photos measured at their full printed size, before the scale.
    PhotoLines PhotosAtFullSize() const { return PhotoLines(m_photosPerLine, kPhotoGap); }
    // Photos at the scale.
    PhotoLines PhotosAtScale() const { return PhotoLines(m_photosPerLine, m_scale * kPhotoGap / 100); }
    // A row without a product: one photo's height with its gaps, at the scale.
    int EmptyRowHeight(int photoSize) const { return MulDiv(photoSize + 2 * kPhotoGap, m_scale, 100); }

  private:
    // Between photos and around them at full size.
    static constexpr int kPhotoGap = 10;

    int m_scale;
    int m_photosPerLine;
};
