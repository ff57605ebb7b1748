#include "platform/ui/DcCanvas.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cairo.h>
#include <cmath>

namespace {

cairo_t* ContextOf(wxDC& dc)
{
    // A printer's context is the print system's; windows and previews draw through a graphics
    // context.
    auto* context = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (context == nullptr && dc.GetGraphicsContext() != nullptr) {
        context = static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
    }
    return context;
}

} // namespace

bool DcCanvas::CanDraw(wxDC& dc)
{
    return ContextOf(dc) != nullptr;
}

DcCanvas::DcCanvas(wxDC& dc) : m_context(ContextOf(dc))
{
    if (m_context != nullptr) {
        m_canvas = std::make_unique<Canvas>(m_context);
    }
}

DcCanvas::DcCanvas(wxDC& dc, double sheetWidth, double sheetHeight) : m_context(ContextOf(dc))
{
    if (m_context == nullptr) {
        return;
    }
    // The device's sheet starts at its origin and runs along its axes; the axis that runs along
    // the reader's x (or y) says on which side of the origin the sheet lies.
    double originX = 0;
    double originY = 0;
    cairo_device_to_user(m_context, &originX, &originY);
    double acrossX = 1;
    double acrossY = 0;
    cairo_device_to_user_distance(m_context, &acrossX, &acrossY);
    double downX = 0;
    double downY = 1;
    cairo_device_to_user_distance(m_context, &downX, &downY);
    const double towardsRight = std::abs(acrossX) >= std::abs(downX) ? acrossX : downX;
    const double towardsBottom = std::abs(acrossY) >= std::abs(downY) ? acrossY : downY;
    cairo_save(m_context);
    m_moved = true;
    cairo_translate(m_context, towardsRight >= 0 ? originX : originX - sheetWidth,
                    towardsBottom >= 0 ? originY : originY - sheetHeight);
    m_canvas = std::make_unique<Canvas>(m_context);
}

DcCanvas::~DcCanvas()
{
    m_canvas.reset();
    if (m_moved) {
        cairo_restore(m_context);
    }
}

RecordedPage::RecordedPage() : m_recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr))
{
    cairo_t* page = cairo_create(m_recording);
    m_canvas = std::make_unique<Canvas>(page);
    cairo_destroy(page);
}

RecordedPage::~RecordedPage()
{
    m_canvas.reset();
    cairo_surface_destroy(m_recording);
}

bool RecordedPage::PaintOn(wxDC& dc)
{
    m_canvas.reset();
    cairo_t* context = ContextOf(dc);
    if (context == nullptr) {
        return false;
    }
    cairo_set_source_surface(context, m_recording, 0, 0);
    cairo_paint(context);
    return true;
}
