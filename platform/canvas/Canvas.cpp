// Canvas itself: its surface, saved states, mapping modes, tools and clipping.
#include "platform/canvas/Canvas.h"

#include "platform/canvas/CanvasState.h"
#include "platform/canvas/TextLayout.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

// Creates a 1×1 image surface that the canvas owns and destroys. Init takes its own reference to
// the context, so the local cairo_t can be destroyed at once.
Canvas::Canvas()
{
    m_ownSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(m_ownSurface);
    Init(cr);
    cairo_destroy(cr);
}

// An empty or indexed bitmap, or a reduction below 1, gets a 1×1 scratch surface instead. Every
// call then still has a context to draw on, but m_valid ends false. A usable bitmap's pixels are
// wrapped in place, not copied, which is why the bitmap must keep its size.
Canvas::Canvas(Bitmap& target, int reduction)
{
    bool usable = !target.IsEmpty() && !target.IsIndexed() && reduction >= 1;
    m_ownSurface = usable
                       ? cairo_image_surface_create_for_data(target.Data(), CAIRO_FORMAT_RGB24,
                                                             target.Width(), target.Height(), target.Stride())
                       : cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(m_ownSurface);
    // The scale goes on before Init so that it belongs to the transformation Init saves, and
    // device units become full-size picture pixels. With reduction 4, a 400-pixel logical width
    // covers 100 target pixels.
    if (usable && reduction > 1) {
        cairo_scale(cr, 1.0 / reduction, 1.0 / reduction);
    }
    Init(cr);
    cairo_destroy(cr);
    // Set after Init because Init turns antialiasing off. Gray antialiasing then gives each target
    // pixel its covered share.
    if (usable && reduction > 1) {
        cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GRAY);
    }
    // Replaces the value Init set from the context's status alone.
    m_valid = usable;
}

Canvas::Canvas(cairo_t* context)
{
    Init(context);
}

// Sets up the context of the canvas under this one. The save at 117 is undone by the destructor's
// extra restore for m_over. Example: a destination 200 device units wide with a source 50 pixels
// wide scales by 4, so source pixel x = 10 lands at l + 40.
Canvas::Canvas(Canvas& under, const CRect& destination, const CRect& source) : m_over(true)
{
    cairo_t* cr = under.m_cr;
    double l = 0, t = 0, r = 0, b = 0;
    const bool shown = under.DeviceRect(destination, l, t, r, b) && !source.IsRectEmpty();
    cairo_save(cr);
    cairo_rectangle(cr, l, t, r - l, b - t);
    // The clip applies even when nothing is shown: an empty destination gives a zero-size clip, so
    // nothing drawn here reaches the page.
    cairo_clip(cr);
    if (shown) {
        cairo_translate(cr, l, t);
        cairo_scale(cr, (r - l) / source.Width(), (b - t) / source.Height());
        cairo_translate(cr, -source.left, -source.top);
    }
    Init(cr);
    m_valid = m_valid && shown;
}

// This cairo_save keeps the context state from entry; the destructor restores it after unwinding
// any saves left open by SaveDC.
void Canvas::Init(cairo_t* context)
{
    m_cr = cairo_reference(context);
    m_valid = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
    cairo_save(m_cr);
    m_state = std::make_unique<State>();
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(m_cr);

    // The clip in force now becomes the base clip that SelectClipRect returns to. When cairo
    // cannot express it as rectangles, its bounding extents stand in for it.
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(m_cr);
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            m_baseClip.insert(m_baseClip.end(), {r.x, r.y, r.x + r.width, r.y + r.height});
        }
    } else {
        double x1, y1, x2, y2;
        cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
        m_baseClip = {x1, y1, x2, y2};
    }
    cairo_rectangle_list_destroy(list);
}

// Restores are taken in reverse order: one per SaveDC still open, then Init's save, then, for a
// canvas over another, the save taken on the under canvas's context. That context is left as it
// was.
Canvas::~Canvas()
{
    m_text.reset();
    for (size_t i = 0; i < m_saved.size(); ++i) {
        cairo_restore(m_cr);
    }
    cairo_restore(m_cr);
    if (m_over) {
        cairo_restore(m_cr);
    }
    cairo_destroy(m_cr);
    if (m_ownSurface != nullptr) {
        // Flushing completes any pending drawing into the owned surface's memory, which may be a
        // bitmap's own pixels, before the surface is released.
        cairo_surface_flush(m_ownSurface);
        cairo_surface_destroy(m_ownSurface);
    }
}

// State

int Canvas::SaveDC()
{
    // The State copy and cairo_save are pushed together. Pen, brush, font and modes (in State)
    // then stay paired with the clip (in cairo) on restore. The first save returns 1.
    m_saved.push_back(*m_state);
    cairo_save(m_cr);
    return static_cast<int>(m_saved.size());
}

bool Canvas::RestoreDC(int saved)
{
    int depth = static_cast<int>(m_saved.size());
    // target is the depth to restore to. With depth 3, saved = -1 gives target 2 and pops one
    // level, while saved = 1 gives target 0 and pops all three. A saved value of 0, or one out of
    // range, changes nothing.
    int target = saved < 0 ? depth + saved : saved - 1;
    if (saved == 0 || target < 0 || target >= depth) {
        return false;
    }
    while (static_cast<int>(m_saved.size()) > target) {
        *m_state = m_saved.back();
        m_saved.pop_back();
        cairo_restore(m_cr);
    }
    return true;
}

// Mapping

void Canvas::SetResolution(double dotsPerInch)
{
    // Zero or negative resolutions are ignored, so Scale never divides by them.
    if (dotsPerInch > 0) {
        m_state->dotsPerInch = dotsPerInch;
    }
}

double Canvas::GetResolution() const
{
    return m_state->dotsPerInch;
}

int Canvas::SetMapMode(int mode)
{
    int old = m_state->mapMode;
    // Any mode other than MM_LOMETRIC becomes MM_TEXT.
    m_state->mapMode = mode == MM_LOMETRIC ? MM_LOMETRIC : MM_TEXT;
    return old;
}

int Canvas::GetMapMode() const
{
    return m_state->mapMode;
}

CPoint Canvas::SetViewportOrg(int x, int y)
{
    return std::exchange(m_state->viewportOrg, CPoint(x, y));
}

CPoint Canvas::OffsetViewportOrg(int dx, int dy)
{
    CPoint old = m_state->viewportOrg;
    m_state->viewportOrg.Offset(dx, dy);
    return old;
}

CPoint Canvas::GetViewportOrg() const
{
    return m_state->viewportOrg;
}

CPoint Canvas::SetWindowOrg(int x, int y)
{
    return std::exchange(m_state->windowOrg, CPoint(x, y));
}

CPoint Canvas::GetWindowOrg() const
{
    return m_state->windowOrg;
}

bool Canvas::PixelExact() const
{
    return m_state->mapMode == MM_TEXT;
}

double Canvas::Scale() const
{
    // A logical unit in MM_LOMETRIC is 0.1 mm, and there are 254 of them per inch. At 600 dpi one
    // unit is 600 / 254 ≈ 2.36 device units.
    return PixelExact() ? 1.0 : m_state->dotsPerInch / 254.0;
}

// The window origin is subtracted in logical units, the difference is scaled (with y flipped in
// MM_LOMETRIC), and the viewport origin is added in device units. At 254 dpi, with viewport origin
// (0, 1000), logical (100, -500) maps to device (100, 1500).
Canvas::DevicePoint Canvas::ToDevice(double x, double y) const
{
    double scale = Scale();
    double ySign = PixelExact() ? 1.0 : -1.0;
    return {(x - m_state->windowOrg.x) * scale + m_state->viewportOrg.x,
            (y - m_state->windowOrg.y) * scale * ySign + m_state->viewportOrg.y};
}

std::vector<Canvas::DevicePoint> Canvas::ToDevice(const CPoint* points, int count) const
{
    std::vector<DevicePoint> device;
    device.reserve(count);
    for (int i = 0; i < count; ++i) {
        device.push_back(ToDevice(points[i].x, points[i].y));
    }
    return device;
}

bool Canvas::DeviceRect(const CRect& rect, double& left, double& top, double& right, double& bottom) const
{
    DevicePoint a = ToDevice(rect.left, rect.top);
    DevicePoint b = ToDevice(rect.right, rect.bottom);
    left = std::min(a.x, b.x);
    right = std::max(a.x, b.x);
    top = std::min(a.y, b.y);
    bottom = std::max(a.y, b.y);
    // MM_TEXT already yields whole numbers, because its scale is 1 and both origins are ints.
    // Vector pages keep fractional positions.
    if (!PixelExact() && !IsVector(m_cr)) {
        left = std::round(left);
        top = std::round(top);
        right = std::round(right);
        bottom = std::round(bottom);
    }
    // Can be false after rounding. At 96 dpi, a rectangle 1 unit (0.1 mm) wide spans about 0.38 px
    // and may round to nothing.
    return right > left && bottom > top;
}

CPoint Canvas::LPtoDP(CPoint point) const
{
    DevicePoint d = ToDevice(point.x, point.y);
    return {static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y))};
}

// The inverse of ToDevice, rounded to the nearest logical unit.
CPoint Canvas::ToLogical(double x, double y) const
{
    double scale = Scale();
    double ySign = PixelExact() ? 1.0 : -1.0;
    return {
        static_cast<int>(std::lround((x - m_state->viewportOrg.x) / scale + m_state->windowOrg.x)),
        static_cast<int>(std::lround((y - m_state->viewportOrg.y) / (scale * ySign) + m_state->windowOrg.y))};
}

CPoint Canvas::DPtoLP(CPoint point) const
{
    return ToLogical(point.x, point.y);
}

CRect Canvas::LPtoDP(const CRect& rect) const
{
    return CRect(LPtoDP(rect.TopLeft()), LPtoDP(rect.BottomRight()));
}

CRect Canvas::DPtoLP(const CRect& rect) const
{
    return CRect(DPtoLP(rect.TopLeft()), DPtoLP(rect.BottomRight()));
}

CSize Canvas::LPtoDP(CSize size) const
{
    // Sizes carry no origin and are taken as absolute values, so the y flip of MM_LOMETRIC never
    // makes them negative.
    double scale = Scale();
    return {static_cast<int>(std::lround(std::abs(static_cast<double>(size.cx)) * scale)),
            static_cast<int>(std::lround(std::abs(static_cast<double>(size.cy)) * scale))};
}

CSize Canvas::DPtoLP(CSize size) const
{
    double scale = Scale();
    return {static_cast<int>(std::lround(std::abs(static_cast<double>(size.cx)) / scale)),
            static_cast<int>(std::lround(std::abs(static_cast<double>(size.cy)) / scale))};
}

// Tools and modes

Canvas::Pen Canvas::SelectPen(const Pen& pen)
{
    return std::exchange(m_state->pen, pen);
}

Canvas::Brush Canvas::SelectBrush(const Brush& brush)
{
    return std::exchange(m_state->brush, brush);
}

LogFont Canvas::SelectFont(const LogFont& font)
{
    return std::exchange(m_state->font, font);
}

const Canvas::Pen& Canvas::GetPen() const
{
    return m_state->pen;
}

const Canvas::Brush& Canvas::GetBrush() const
{
    return m_state->brush;
}

const LogFont& Canvas::GetFont() const
{
    return m_state->font;
}

COLORREF Canvas::SetTextColor(COLORREF color)
{
    return std::exchange(m_state->textColor, color);
}

COLORREF Canvas::SetBkColor(COLORREF color)
{
    return std::exchange(m_state->bkColor, color);
}

int Canvas::SetBkMode(int mode)
{
    return std::exchange(m_state->bkMode, mode == TRANSPARENT ? TRANSPARENT : OPAQUE);
}

unsigned Canvas::SetTextAlign(unsigned align)
{
    return std::exchange(m_state->textAlign, align);
}

int Canvas::SetROP2(int rop)
{
    return std::exchange(m_state->rop2, rop == R2_NOT ? R2_NOT : R2_COPYPEN);
}

int Canvas::SetPolyFillMode(int mode)
{
    return std::exchange(m_state->polyFillMode, mode == WINDING ? WINDING : ALTERNATE);
}

int Canvas::SetStretchBltMode(int mode)
{
    return std::exchange(m_state->stretchMode, mode == HALFTONE ? HALFTONE : COLORONCOLOR);
}

void Canvas::SetEdgeColors(const EdgeColors& colors)
{
    m_edgeColors = colors;
}

bool Canvas::IsVector(cairo_t* cr)
{
    // Recording surfaces count as vector here, so a preview's recording keeps the fractional
    // positions of the page it previews.
    cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(cr));
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS ||
           type == CAIRO_SURFACE_TYPE_SVG || type == CAIRO_SURFACE_TYPE_RECORDING;
}

bool Canvas::IsPrintedPage() const
{
    if (m_cr == nullptr) {
        return false;
    }
    cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(m_cr));
    // Unlike IsVector, this leaves out SVG and recordings.
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS;
}

std::unique_ptr<Canvas> Canvas::MeasuringTwin() const
{
    // A second cairo_t on the same target, given this context's matrix and font options so that
    // text measures alike. The twin starts with a fresh State, so only resolution and mapping mode
    // are copied; pen, font, origins and clip are at their defaults.
    cairo_t* own = cairo_create(cairo_get_target(m_cr));
    cairo_matrix_t matrix;
    cairo_get_matrix(m_cr, &matrix);
    cairo_set_matrix(own, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(m_cr, options);
    cairo_set_font_options(own, options);
    cairo_font_options_destroy(options);
    auto twin = std::make_unique<Canvas>(own);
    cairo_destroy(own);
    twin->SetResolution(GetResolution());
    twin->SetMapMode(GetMapMode());
    return twin;
}

bool Canvas::KeepsJpegs(cairo_t* cr)
{
    // Leaves out recordings, which IsVector counts as pages.
    cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(cr));
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS || type == CAIRO_SURFACE_TYPE_SVG;
}

// Clipping

void Canvas::IntersectClipRect(const CRect& rect)
{
    double l, t, r, b;
    // The emptiness result is ignored. An empty rectangle gives a zero-size clip (the max keeps
    // the sizes from going negative), so everything drawn afterwards is clipped away.
    DeviceRect(rect, l, t, r, b);
    cairo_rectangle(m_cr, l, t, std::max(0.0, r - l), std::max(0.0, b - t));
    cairo_clip(m_cr);
}

void Canvas::SelectClipRect(const CRect* rect)
{
    // Resetting drops every clip, the surface's own included, which is why the base rectangles are
    // added back before rect.
    cairo_reset_clip(m_cr);
    // The surface's own clip (a window's damaged region) is never given up.
    for (size_t i = 0; i + 3 < m_baseClip.size(); i += 4) {
        // All rectangles go into one path and are clipped once, so the clip is their union.
        cairo_rectangle(m_cr, m_baseClip[i], m_baseClip[i + 1], m_baseClip[i + 2] - m_baseClip[i],
                        m_baseClip[i + 3] - m_baseClip[i + 1]);
    }
    // With no base rectangles, no clip is set beyond the surface.
    if (!m_baseClip.empty()) {
        cairo_clip(m_cr);
    }
    if (rect != nullptr) {
        IntersectClipRect(*rect);
    }
}

CRect Canvas::GetClipBox() const
{
    double l, t, r, b;
    // The extents are in the context's user space, which is device units here. In MM_LOMETRIC the
    // device's top-left corner maps to the larger logical y, so the returned top exceeds its
    // bottom.
    cairo_clip_extents(m_cr, &l, &t, &r, &b);
    return CRect(ToLogical(l, t), ToLogical(r, b));
}
