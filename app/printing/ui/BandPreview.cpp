/*
 * Paints a small sample of a header or footer band: a light grey background, a grey shadow offset
 * by kShadow, a white sheet framed in black, and, when the band is shown, its text in the chosen
 * face on one vertically centred line inside a box inset by kInset. SetSample stores the values
 * and asks for a repaint, which OnPaint then draws.
 */
#include "app/printing/ui/BandPreview.h"

#include "app/printing/TextAlignment.h"
#include "platform/ui/DcCanvas.h"

namespace {

constexpr int kShadow = 4;
constexpr int kInset = 8;
constexpr int kTextHeight = 12;

} // namespace

CBandPreview::CBandPreview(wxWindow* parent, int id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size)
{
    // The paint handler fills the whole client area itself, so no separate erase step runs before
    // it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CBandPreview::OnPaint, this);
}

void CBandPreview::SetSample(const CString& text, Alignment alignment, const CString& face, bool shown)
{
    m_text = text;
    m_alignment = alignment;
    m_face = face;
    m_shown = shown;
    Refresh();
}

void CBandPreview::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    if (!paint.IsValid()) {
        return;
    }
    Canvas& dc = paint.Dc();
    const wxSize client = GetClientSize();
    dc.FillRect(CRect(0, 0, client.x, client.y), RGB(240, 240, 240));
    // The sheet stops kShadow short of the right and bottom edges. The shadow starts kShadow in,
    // and the sheet is painted over it, so only an L-shaped strip stays grey. For example, a
    // 510x44 client gives a sheet of 0..506 by 0..40 and a shadow of 4..510 by 4..44.
    const CRect sheet(0, 0, client.x - kShadow, client.y - kShadow);
    dc.FillRect(CRect(kShadow, kShadow, client.x, client.y), RGB(128, 128, 128));
    dc.FillRect(sheet, RGB(255, 255, 255));
    dc.FrameRect(sheet, RGB(0, 0, 0));
    if (!m_shown) {
        return;
    }
    LogFont font;
    font.faceName = m_face;
    font.height = kTextHeight;
    font.weight = FW_NORMAL;
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const unsigned align = TextAlignmentFlag(m_alignment);
    CRect box(sheet.left + kInset, sheet.top + kInset, sheet.right - kInset, sheet.bottom - kInset);
    dc.DrawText(m_text, box, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
