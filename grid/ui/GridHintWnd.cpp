/*
 * Shows a one-line text in a small popup over the grid, sized to the text in the grid's standard
 * font and placed inside the grid's client area by CGridHintPlacement. ShowHint sets the text and
 * geometry and paints at once; the paint handler fills the background and centres the text.
 */
#include "grid/ui/GridHintWnd.h"

#include "grid/GridHintPlacement.h"
#include "grid/ui/CellGrid.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/DcCanvas.h"

namespace {

constexpr COLORREF kHintBack = 0xE0FFFF;

} // namespace

CGridHintWnd::CGridHintWnd(CCellGrid& grid) : wxPopupWindow(&grid, wxBORDER_SIMPLE), m_grid(grid)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGridHintWnd::OnPaint, this);
}

void CGridHintWnd::ShowHint(const CString& text, CPoint point, unsigned flags, int minWidth)
{
    m_text = text;
    Canvas measure;
    measure.SelectFont(m_grid.StandardFont());
    CSize extent = measure.GetTextExtent(text);
    // The height is at least one line of "X" plus 2 pixels, so empty text still gets a visible
    // box.
    extent.cy = std::max(extent.cy, measure.GetTextExtent(CString("X")).cy) + 2;
    const wxSize client = m_grid.GetClientSize();
    const CRect rect =
        CGridHintPlacement::Place(point, flags, minWidth, extent, CRect(0, 0, client.x, client.y));
    // The placement is in grid client coordinates, while the popup is positioned on the screen.
    const wxPoint screen = m_grid.ClientToScreen(wxPoint(rect.left, rect.top));
    SetSize(screen.x, screen.y, rect.Width(), rect.Height());
    if (!IsShown()) {
        Show();
    }
    Refresh(false);
    // Update paints immediately instead of waiting for the next idle paint.
    Update();
}

void CGridHintWnd::HideHint()
{
    Hide();
}

void CGridHintWnd::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    if (!paint.IsValid()) {
        return;
    }
    Canvas& dc = paint.Dc();
    const wxSize size = GetClientSize();
    CRect rect(0, 0, size.x, size.y);
    dc.FillRect(rect, kHintBack);
    dc.SelectFont(m_grid.StandardFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(m_text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
