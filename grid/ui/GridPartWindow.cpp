/*
 * Base for the grid's child windows, drawing each through a cached bitmap the size of the client
 * area. EnsurePicture rebuilds that bitmap through the subclass's Render whenever it is marked
 * invalid or the size changed, and the paint handler only copies it to the screen. Resizing and
 * InvalidatePicture mark it stale; DrawnAfresh renders a separate bitmap without touching the
 * cache.
 */
#include "grid/ui/GridPartWindow.h"

#include "grid/ui/CellGrid.h"
#include "grid/ui/GridEventKeys.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/DcCanvas.h"

CGridPartWindow::CGridPartWindow(CCellGrid& grid, int id, long style) : m_grid(grid)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The window starts 1×1; the grid sets its real size, and each resize invalidates the picture.
    Create(&grid, id, wxDefaultPosition, wxSize(1, 1), style | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &CGridPartWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &CGridPartWindow::OnSize, this);
}

void CGridPartWindow::InvalidatePicture()
{
    m_valid = false;
    Refresh(false);
}

const Bitmap& CGridPartWindow::CurrentPicture()
{
    EnsurePicture();
    return m_picture;
}

Bitmap CGridPartWindow::DrawnAfresh()
{
    Bitmap picture;
    const CSize size = PictureSize();
    // An empty bitmap comes back when the client area has no size or the bitmap cannot be made.
    if (size.cx > 0 && size.cy > 0 && picture.Create(size.cx, size.cy, 32)) {
        Canvas dc(picture);
        Render(dc, size);
    }
    return picture;
}

CSize CGridPartWindow::PictureSize() const
{
    const wxSize size = GetClientSize();
    return CSize(size.x, size.y);
}

CRect CGridPartWindow::ClientRect() const
{
    const wxSize size = GetClientSize();
    return CRect(0, 0, size.x, size.y);
}

CPoint CGridPartWindow::PointOf(const wxMouseEvent& event)
{
    return CPoint(event.GetX(), event.GetY());
}

bool CGridPartWindow::EnsurePicture()
{
    const CSize size = PictureSize();
    // A window with no area has nothing to draw, and painting then does nothing.
    if (size.cx <= 0 || size.cy <= 0) {
        return false;
    }
    if (m_picture.Width() != size.cx || m_picture.Height() != size.cy) {
        if (!m_picture.Create(size.cx, size.cy, 32)) {
            return false;
        }
        // A newly created bitmap holds no drawing yet, so it must be rendered.
        m_valid = false;
    }
    if (!m_valid) {
        // Set first: drawing may ask for a partial update, which must not start another one.
        m_valid = true;
        Canvas dc(m_picture);
        Render(dc, size);
    }
    return true;
}

void CGridPartWindow::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    if (!EnsurePicture() || !paint.IsValid()) {
        return;
    }
    paint.Dc().DrawBitmap(m_picture, 0, 0);
}

void CGridPartWindow::OnSize(wxSizeEvent& event)
{
    InvalidatePicture();
    event.Skip();
}

bool CGridPartWindow::ProcessEvent(wxEvent& event)
{
    const CGridEventKeys keys(event);
    return wxWindow::ProcessEvent(event);
}
