/*
 * A scrolled canvas that passes its paint, pointer, key, size, scroll and capture-lost events on
 * to the CEditPhotoView it was made for, checking that view pointer for null in every handler.
 * Paint hands the view the client size to draw. Wheel and scrollbar events are skipped so the
 * canvas scrolls first, and the view is told only afterwards through CallAfter, so it reads the
 * new scroll position. Keys the view does not take go on to the default handling.
 */
#include "photo/ui/EditPhotoWindow.h"

#include "photo/ui/EditPhotoView.h"
#include "platform/ui/DcCanvas.h"

// wxWANTS_CHARS lets Tab and the arrow keys reach OnKeyDown instead of moving the focus between
// controls.
CEditPhotoWindow::CEditPhotoWindow(wxWindow* parent, CEditPhotoView& view)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_view(&view)
{
    // With the paint background style the window is not erased first, so the view's Paint has to
    // cover the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A scroll rate of 1 makes one scroll unit one pixel, so GetViewStart and the view's offsets
    // are in pixels.
    SetScrollRate(1, 1);
    Bind(wxEVT_PAINT, &CEditPhotoWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CEditPhotoWindow::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CEditPhotoWindow::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CEditPhotoWindow::OnMouse, this);
    Bind(wxEVT_MOTION, &CEditPhotoWindow::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &CEditPhotoWindow::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CEditPhotoWindow::OnKeyDown, this);
    Bind(wxEVT_SIZE, &CEditPhotoWindow::OnSize, this);
    // All eight kinds of window scroll go to OnScroll, so every way of scrolling reaches the view.
    Bind(wxEVT_SCROLLWIN_TOP, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CEditPhotoWindow::OnScroll, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CEditPhotoWindow::OnCaptureLost, this);
}

void CEditPhotoWindow::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    // An invalid canvas or a detached view leaves the window unpainted.
    if (!paint.IsValid() || m_view == nullptr) {
        return;
    }
    const wxSize client = GetClientSize();
    m_view->Paint(paint.Dc(), CSize(client.x, client.y));
}

void CEditPhotoWindow::OnMouse(wxMouseEvent& event)
{
    if (m_view == nullptr) {
        event.Skip();
        return;
    }
    if (event.GetEventType() == wxEVT_MOUSEWHEEL) {
        const wxPoint before = GetViewStart();
        // Skipping lets the canvas's default wheel handling scroll the window.
        event.Skip();
        // The window scrolls after this handler; the pointer's position follows afterwards.
        CallAfter([this, before, event] {
            // The event is a copy taken by value; if the wheel did not scroll, for example at an
            // edge, no pointer update is sent.
            if (m_view != nullptr && GetViewStart() != before) {
                m_view->OnPointer(event);
            }
        });
        return;
    }
    m_view->OnPointer(event);
}

void CEditPhotoWindow::OnKeyDown(wxKeyEvent& event)
{
    // Skipped only when there is no view or the view did not take the key, so keys it does take
    // never reach the default handling.
    if (m_view == nullptr || !m_view->OnKey(event.GetKeyCode(), event.ControlDown(), event.ShiftDown())) {
        event.Skip();
    }
}

void CEditPhotoWindow::OnSize(wxSizeEvent& event)
{
    // Skipped first so the canvas's own size handling, such as its scrollbars, still runs.
    event.Skip();
    if (m_view != nullptr) {
        m_view->OnWindowSize();
    }
}

void CEditPhotoWindow::OnScroll(wxScrollWinEvent& event)
{
    event.Skip();
    CallAfter([this] {
        if (m_view != nullptr) {
            m_view->OnScrolled();
        }
    });
}

void CEditPhotoWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (m_view != nullptr) {
        m_view->OnCaptureLost();
    }
}
