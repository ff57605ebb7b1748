// The text of Canvas: drawn, laid out in rectangles and measured.
#include "platform/canvas/Canvas.h"

#include "platform/Cp932.h"
#include "platform/canvas/CanvasState.h"
#include "platform/canvas/TextLayout.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

// Text

TextLayout& Canvas::Text() const
{
    // The layout is made once, on first use, and then kept. The font is set again on every call,
    // and SetFont returns at once when the font, scale and resolution have not changed.
    if (!m_text) {
        m_text = std::make_unique<TextLayout>(m_cr);
        m_text->UseCache(m_layoutCache);
    }
    m_text->SetFont(m_state->font, Scale(), m_state->dotsPerInch);
    return *m_text;
}

void Canvas::UseLayoutCache(TextLayoutCache* cache)
{
    // The pointer is kept for a layout made later and handed at once to one that already exists.
    // With a null cache, Prepare lays text out afresh each time.
    m_layoutCache = cache;
    if (m_text) {
        m_text->UseCache(cache);
    }
}

void Canvas::TextOut(int x, int y, const CString& text)
{
    DrawTextLine(x, y, text, nullptr);
}

void Canvas::ExtTextOut(int x, int y, unsigned options, const CRect* rect, const CString& text)
{
    // Without a rectangle there is neither an opaque fill nor a clip, whatever the options say.
    if (rect != nullptr && (options & ETO_OPAQUE) != 0) {
        FillRect(*rect, m_state->bkColor);
    }
    DrawTextLine(x, y, text, rect != nullptr && (options & ETO_CLIPPED) != 0 ? rect : nullptr);
}

void Canvas::DrawTextLine(int x, int y, const CString& text, const CRect* clip)
{
    TextLayout& layout = Text();
    // A single line drops CR, LF and NUL. A width of -1 turns off wrapping and ellipsis.
    layout.SetText(text.view(), TextLayout::kSingleLine);
    layout.SetLimits(-1, false, false, 0);
    PangoRectangle logical = layout.LogicalRect();
    double width = logical.width / double(PANGO_SCALE);
    double height = logical.height / double(PANGO_SCALE);

    const unsigned align = m_state->textAlign;
    // TA_CENTER and TA_BASELINE are tested as whole masks, and before the others, because they
    // share bits with TA_RIGHT and TA_BOTTOM. For example, centred text 40 wide gets dx = -20.
    double dx = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) != 0 ? -width : 0;
    double dy = (align & TA_BASELINE) == TA_BASELINE ? -layout.Baseline()
                : (align & TA_BOTTOM) != 0           ? -height
                                                     : 0;
    // Offsets are rounded down to whole pixels only for upright, unstretched text, where the
    // text's frame lines up with the device pixels.
    const bool upright = layout.Angle() == 0 && layout.Stretch() == 1;
    if (PixelExact() && upright) {
        dx = std::floor(dx);
        dy = std::floor(dy);
    }

    // This save is undone by the cairo_restore in ShowTextAndRestore. The order of the transforms
    // is origin, then rotation, then horizontal stretch, then the alignment offset, so that the
    // offset is taken in the text's own turned and stretched frame.
    cairo_save(m_cr);
    if (clip != nullptr) {
        double l, t, r, b;
        DeviceRect(*clip, l, t, r, b);
        cairo_rectangle(m_cr, l, t, r - l, b - t);
        cairo_clip(m_cr);
    }
    DevicePoint origin = ToDevice(x, y);
    cairo_translate(m_cr, origin.x, origin.y);
    cairo_rotate(m_cr, -layout.Angle());
    cairo_scale(m_cr, layout.Stretch(), 1);
    cairo_translate(m_cr, dx, dy);
    ShowTextAndRestore(layout, false);
}

// The caller must have called cairo_save, because this ends with cairo_restore. The current
// transform places the text at 0,0.
void Canvas::ShowTextAndRestore(TextLayout& layout, bool lineBackgrounds)
{
    if (m_state->bkMode == OPAQUE) {
        if (lineBackgrounds) {
            // One rectangle is added per line's logical extent, and all of them are filled by one
            // cairo_fill. The do-while takes the first line before the iterator advances.
            PangoLayoutIter* lines = pango_layout_get_iter(layout.Layout());
            do {
                PangoRectangle line;
                pango_layout_iter_get_line_extents(lines, nullptr, &line);
                cairo_rectangle(m_cr, line.x / double(PANGO_SCALE), line.y / double(PANGO_SCALE),
                                line.width / double(PANGO_SCALE), line.height / double(PANGO_SCALE));
            } while (pango_layout_iter_next_line(lines));
            pango_layout_iter_free(lines);
        } else {
            const PangoRectangle logical = layout.LogicalRect();
            cairo_rectangle(m_cr, 0, 0, logical.width / double(PANGO_SCALE),
                            logical.height / double(PANGO_SCALE));
        }
        SetColor(m_state->bkColor);
        cairo_fill(m_cr);
    }
    SetColor(m_state->textColor);
    cairo_move_to(m_cr, 0, 0);
    layout.Show(m_cr);
    cairo_restore(m_cr);
}

int Canvas::DrawText(const CString& text, CRect& rect, unsigned format)
{
    // For empty text, DT_CALCRECT shrinks the rectangle to zero size at its top-left corner, and
    // the height returned is 0.
    if (text.IsEmpty()) {
        if ((format & DT_CALCRECT) != 0) {
            rect.right = rect.left;
            rect.bottom = rect.top;
        }
        return 0;
    }
    TextLayout& layout = Text();
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    double l, t, r, b;
    DeviceRect(rect, l, t, r, b);
    const double stretch = layout.Stretch();
    // The codes are 0 for left, 1 for centre and 2 for right, as Prepare and Limit read them.
    // DT_CENTER wins over DT_RIGHT.
    const int alignment = (format & DT_CENTER) != 0 ? 1 : (format & DT_RIGHT) != 0 ? 2 : 0;
    const bool wordBreak = (format & DT_WORDBREAK) != 0 && !singleLine;
    const bool ellipsis = (format & DT_END_ELLIPSIS) != 0;
    const bool limited = wordBreak || ellipsis;
    // The limit is in unstretched layout units, because drawing scales by the stretch later. For
    // example, 200 device units at stretch 2 wrap at 100. Without DT_NOPREFIX, an ampersand
    // underlines the next character.
    layout.Prepare(text.view(),
                   (singleLine ? TextLayout::kSingleLine : 0) |
                       ((format & DT_NOPREFIX) != 0 ? 0 : TextLayout::kPrefix),
                   limited ? std::max(0.0, r - l) / stretch : -1, wordBreak, ellipsis, alignment);
    PangoRectangle logical = layout.LogicalRect();
    // The size is rounded up to whole device units after the stretch. The height is then turned
    // back into logical units: 15.2 at scale 2 gives 16, and then 8.
    double width = std::ceil(logical.width / double(PANGO_SCALE) * stretch);
    double height = std::ceil(logical.height / double(PANGO_SCALE));
    const int logicalHeight = static_cast<int>(std::lround(height / Scale()));

    if ((format & DT_CALCRECT) != 0) {
        // The top-left corner stays; the rectangle takes the widest line and all lines.
        DevicePoint corner = ToDevice(rect.left, rect.top);
        CPoint far = ToLogical(corner.x + width, corner.y + height);
        rect.right = far.x;
        rect.bottom = far.y;
        return logicalHeight;
    }

    double x = l;
    // With a width limit, pango aligns the lines inside that width, so x stays at the left edge.
    // Otherwise alignment is done by shifting x.
    if (!limited) {
        x = alignment == 1 ? l + (r - l - width) / 2 : alignment == 2 ? r - width : l;
    }
    double y = t;
    // Vertical placement applies to single lines only; other text starts at the top.
    if (singleLine && (format & DT_VCENTER) != 0) {
        y = t + (b - t - height) / 2;
    } else if (singleLine && (format & DT_BOTTOM) != 0) {
        y = b - height;
    }
    if (PixelExact()) {
        x = std::floor(x);
        y = std::floor(y);
    }

    cairo_save(m_cr);
    if ((format & DT_NOCLIP) == 0) {
        cairo_rectangle(m_cr, l, t, r - l, b - t);
        cairo_clip(m_cr);
    }
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, stretch, 1);
    // Behind each line's text only, not the whole rectangle.
    ShowTextAndRestore(layout, true);
    return logicalHeight;
}

CSize Canvas::GetTextExtent(const char* text, int length) const
{
    // A null pointer gives empty text, and a negative length counts as 0.
    std::string_view view(text != nullptr ? text : "", text != nullptr ? std::max(length, 0) : 0);
    // A lead byte whose trail byte lies beyond the length is not a character yet.
    size_t end = 0;
    while (end < view.size()) {
        // A lead byte left alone at the end is excluded from the measurement. For example, "ab"
        // followed by a lead byte measures only "ab".
        size_t next = end + Cp932::CharLength(view, end);
        if (next == view.size() && next - end == 1 &&
            Cp932::IsLeadByte(static_cast<unsigned char>(view[end]))) {
            break;
        }
        end = next;
    }
    TextLayout& layout = Text();
    layout.SetText(view.substr(0, end), TextLayout::kSingleLine);
    layout.SetLimits(-1, false, false, 0);
    PangoRectangle logical = layout.LogicalRect();
    double scale = Scale();
    // The width is stretched and turned into logical units. The height comes from layout.Height(),
    // not from the text's own rectangle.
    return {static_cast<int>(std::lround(logical.width / double(PANGO_SCALE) * layout.Stretch() / scale)),
            static_cast<int>(std::lround(layout.Height() / scale))};
}

CSize Canvas::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text.GetString(), text.GetLength());
}

Canvas::LineBox Canvas::MeasureLine(const CString& text) const
{
    TextLayout& layout = Text();
    // Flags 0 keep line breaks and take ampersands literally. Only the width is turned into
    // logical units; top, height and baseline stay in Pango units.
    layout.SetText(text.view(), 0);
    layout.SetLimits(-1, false, false, 0);
    const PangoRectangle logical = layout.LogicalRect();
    LineBox box;
    box.width = logical.width / double(PANGO_SCALE) * layout.Stretch() / Scale();
    box.top = logical.y;
    box.height = logical.height;
    box.baseline = pango_layout_get_baseline(layout.Layout());
    return box;
}

double Canvas::WrapWidth(const CRect& rect) const
{
    const double stretch = Text().Stretch();
    double l, t, r, b;
    DeviceRect(rect, l, t, r, b);
    // This is the same limit DrawText gives Prepare: divided by the stretch, rounded down and
    // capped by WrapLimit, then turned back into logical units.
    return TextLayout::WrapLimit(std::max(0.0, r - l) / stretch) * stretch / Scale();
}

Canvas::TextMetrics Canvas::GetTextMetrics() const
{
    TextLayout& layout = Text();
    double scale = Scale();
    // Each device metric is rounded to the nearest logical unit.
    auto logical = [scale](double device) { return static_cast<int>(std::lround(device / scale)); };
    TextMetrics metrics;
    metrics.ascent = logical(layout.Ascent());
    metrics.descent = logical(layout.Descent());
    metrics.height = logical(layout.Height());
    metrics.aveCharWidth = logical(layout.AveCharWidth());
    return metrics;
}
