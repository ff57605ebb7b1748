/*
 * Paints arrow cells as one or two arrows centred in the cell, pointing right unless the cell's
 * type style says left. On screen each arrow is a bar and a small head drawn with lines in the
 * text colour. On a printed page it is a filled black triangle sized by m_scale.
 */
#include "grid/ArrowCellType.h"

#include "grid/CellRecord.h"
#include "platform/canvas/Canvas.h"

// Direction is +1 for right and -1 for left. The bar spans y-3 to y+4, and the head is drawn one
// pixel to the bar's side, narrowing over two more pixels.
void CArrowCellType::DrawArrow(Canvas& dc, int bar, int y, int direction)
{
    dc.MoveTo(bar, y - 3);
    dc.LineTo(bar, y + 4);
    const int d = bar + direction;
    dc.MoveTo(d, y - 2);
    dc.LineTo(d, y + 2);
    dc.LineTo(d + 2 * direction, y);
    dc.LineTo(d + direction, y - 1);
    dc.LineTo(d + direction, y + 1);
}

void CArrowCellType::DrawPrintedArrow(Canvas& dc, int bar, int y, int direction) const
{
    // Integer truncation after scaling: an m_scale of 2 gives width 8 and half 7.
    const int width = static_cast<int>(4 * m_scale);
    const int half = static_cast<int>(3.5 * m_scale);
    const CPoint points[] = {CPoint(bar, y - half), CPoint(bar, y + half),
                             CPoint(bar + direction * width, y)};
    dc.SelectBrush(Canvas::Brush::Solid(RGB(0, 0, 0)));
    dc.Polygon(points, 3);
}

void CArrowCellType::Draw(Canvas& dc, const CRect& rect, int, int, CCellRecord& record, int selected,
                          int current)
{
    const CRect inner = DrawBorders(dc, rect, record);
    COLORREF text, back;
    GetColors(record, selected, current, text, back);
    dc.FillRect(inner, back);
    // Cells 3 pixels wide or less are only filled.
    if (inner.Width() <= 3) {
        return;
    }
    // Without a type style bit, the cell gets a single right arrow.
    const std::uint32_t style =
        record.TestMaskBits(CellMask::TypeStyle) ? record.GetTypeStyle() : ArrowStyle::Right;
    const int d = inner.left + inner.Width() / 2;
    const int b = inner.top + inner.Height() / 2;
    const bool printing = dc.IsPrintedPage();
    dc.SelectPen(Canvas::Pen{PS_SOLID, 0, printing ? RGB(0, 0, 0) : text});
    auto arrow = [&](int bar, int direction) {
        if (printing) {
            DrawPrintedArrow(dc, bar, b, direction);
        } else {
            DrawArrow(dc, bar, b, direction);
        }
    };
    // DoubleRight is tested first, so it wins over any other bit that is also set.
    if (style & ArrowStyle::DoubleRight) {
        // The bars at d+2 and d-4 set the pair about the centre column d.
        arrow(d + 2, 1);
        arrow(d - 4, 1);
    } else if (style & ArrowStyle::DoubleLeft) {
        arrow(d + 4, -1);
        arrow(d - 2, -1);
    } else if (style & ArrowStyle::Left) {
        arrow(d + 1, -1);
    } else {
        arrow(d - 1, 1);
    }
}
