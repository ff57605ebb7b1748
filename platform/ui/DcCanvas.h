#pragma once

#include "platform/canvas/Canvas.h"

#include <wx/dcclient.h>

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A canvas over the context a wx DC draws through: a window's paint DC, a preview's bitmap or a
// printer's page. The context's units are the canvas's device units; whatever the canvas changes
// on the context is undone when it ends.
class DcCanvas
{
  public:
    explicit DcCanvas(wxDC& dc);
    // A printer's page drawn from the top left corner, as the page is read, of a sheet width x
    // height in the context's units: the print system moves the context's origin into its
    // margins, and turns the context for landscape paper, by other amounts than it told when the
    // job was laid out.
    DcCanvas(wxDC& dc, double sheetWidth, double sheetHeight);
    ~DcCanvas();
    DcCanvas(const DcCanvas&) = delete;
    DcCanvas& operator=(const DcCanvas&) = delete;

    // False when the toolkit gave the DC no context to draw through; nothing may be drawn then.
    static bool CanDraw(wxDC& dc);
    bool IsValid() const { return m_canvas != nullptr; }
    Canvas& Dc() { return *m_canvas; }

  private:
    cairo_t* m_context = nullptr;
    bool m_moved = false;
    std::unique_ptr<Canvas> m_canvas;
};

// The Canvas a paint handler draws its window with, over the window's paint DC.
class CPaintCanvas
{
  public:
    explicit CPaintCanvas(wxWindow& window) : m_paint(&window), m_canvas(m_paint) {}

    // False when the toolkit gave no context to draw through; nothing may be drawn then.
    bool IsValid() const { return m_canvas.IsValid(); }
    Canvas& Dc() { return m_canvas.Dc(); }

  private:
    wxPaintDC m_paint;
    DcCanvas m_canvas;
};

// A page drawn into a recording rather than pixels, where text keeps the exact widths of its
// outlines instead of whole pixels, and shown on a DC once drawn.
class RecordedPage
{
  public:
    RecordedPage();
    ~RecordedPage();
    RecordedPage(const RecordedPage&) = delete;
    RecordedPage& operator=(const RecordedPage&) = delete;

    // Valid until the page is painted.
    Canvas& Dc() { return *m_canvas; }
    // Ends the drawing and paints the page at the DC's origin; false when the DC has no context.
    bool PaintOn(wxDC& dc);

  private:
    cairo_surface_t* m_recording = nullptr;
    std::unique_ptr<Canvas> m_canvas;
};
