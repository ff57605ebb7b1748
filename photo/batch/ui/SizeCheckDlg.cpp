/*
 * A resizable dialog in which the user picks a length by dragging the window: a sample landscape
 * is stretched into a picture area, and that area's height is the length, shown in a right-aligned
 * label beside OK. The constructor first lays the controls out at the client size for the minimum,
 * anchors them to the right and bottom edges, and turns the sizes for the minimum and maximum into
 * window limits. Only then does it clamp the starting length and resize the window to it. Once
 * shown, OnSize reads the length back from CSizeCheckGeometry::PictureRect, and OnPaint draws the
 * sample into that same rectangle.
 */
#include "photo/batch/ui/SizeCheckDlg.h"

#include "photo/batch/SizeCheckGeometry.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/DcCanvas.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

enum : int
{
    idOk = 1104,
    idLength = 1281,
};

// Both controls follow the right and bottom edges; the final row of zeros ends the table.
const DialogItemInfo kItems[] = {
    {idLength, DIF_MOVE_RIGHT | DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {idOk, DIF_MOVE_RIGHT | DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

// A landscape of 3:2: sky, sun, hills and a field, enough to judge a photo's size by.
Bitmap DrawSample()
{
    Bitmap sample;
    // If the bitmap cannot be created, it is returned empty and nothing is drawn into it.
    if (!sample.Create(300, 200, 24)) {
        return sample;
    }
    Canvas dc(sample);
    dc.FillRect(CRect(0, 0, 300, 130), RGB(150, 200, 240));
    dc.FillRect(CRect(0, 130, 300, 200), RGB(90, 160, 70));
    // A null pen leaves the sun and hills with no outline.
    dc.SelectPen(Canvas::Pen{PS_NULL, 0, 0});
    dc.SelectBrush(Canvas::Brush::Solid(RGB(250, 210, 60)));
    dc.Ellipse(CRect(220, 20, 270, 70));
    dc.SelectBrush(Canvas::Brush::Solid(RGB(60, 120, 60)));
    // The hills run past the bitmap's edges, so only their tops show as curves.
    dc.Ellipse(CRect(-60, 90, 160, 190));
    dc.Ellipse(CRect(110, 100, 360, 180));
    return sample;
}

} // namespace

CSizeCheckDlg::CSizeCheckDlg(wxWindow* parent, int length, int minimum, int maximum, const wxPoint& position)
    : CListDialog(parent, 254, "ｻｲｽﾞ確認"), m_length(length), m_minimum(minimum), m_maximum(maximum),
      m_position(position), m_sample(DrawSample())
{
    // No background erase: OnPaint paints the area outside the picture white and stretches the
    // sample over the picture.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Laying out at the minimum's client size first puts the anchored controls at their offsets
    // from the smallest window.
    const CSize client = CSizeCheckGeometry::ClientFor(minimum);
    SetClientSize(wxSize(client.cx, client.cy));
    // The "999" is only a placeholder; ShowLength replaces it before the dialog is shown.
    new wxStaticText(this, idLength, "999", wxPoint(client.cx - 150, client.cy - 34), wxSize(50, 20),
                     wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    auto* ok = new wxButton(this, idOk, "OK", wxPoint(client.cx - 90, client.cy - 40), wxSize(80, 30));
    ok->SetDefault();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, idOk);
    // The controls are laid out for the smallest window, so that they follow every size.
    SetAnchorTable(kItems, true);
    // The frame's extra size turns client sizes into the window sizes that the min and max limits
    // expect.
    const wxSize frame = GetSize() - GetClientSize();
    const CSize largest = CSizeCheckGeometry::ClientFor(m_maximum);
    SetMinSize(wxSize(client.cx, client.cy) + frame);
    SetMaxSize(wxSize(largest.cx, largest.cy) + frame);
    // A starting length outside the range is pulled back to it, e.g. 5000 with a maximum of 2560
    // starts at 2560.
    m_length = std::clamp(m_length, m_minimum, m_maximum);
    const CSize start = CSizeCheckGeometry::ClientFor(m_length);
    SetClientSize(wxSize(start.cx, start.cy));
    Move(m_position);
    ShowLength();
    // Size events are bound only after the constructor's own resizes, so those resizes never
    // overwrite m_length.
    Bind(wxEVT_SIZE, &CSizeCheckDlg::OnSize, this);
    Bind(wxEVT_PAINT, &CSizeCheckDlg::OnPaint, this);
}

void CSizeCheckDlg::ShowLength()
{
    if (wxWindow* text = FindWindow(idLength)) {
        text->SetLabel(wxString::Format("%d", m_length));
    }
}

void CSizeCheckDlg::OnSize(wxSizeEvent& event)
{
    // Skip lets other handlers of the size event still run.
    event.Skip();
    const wxSize client = GetClientSize();
    // Sizes the toolkit passes through on the way to the first one are no choice of the user.
    if (!IsShownOnScreen()) {
        return;
    }
    // The length follows the picture, not the client height: at 900 x 400 it is 400, while at 450
    // x 400 the width limits it to 300.
    m_length = CSizeCheckGeometry::PictureRect(CSize(client.x, client.y)).Height();
    ShowLength();
    // The picture's rectangle has changed, so the whole client area is redrawn.
    Refresh();
}

void CSizeCheckDlg::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    if (!paint.IsValid()) {
        return;
    }
    Canvas& dc = paint.Dc();
    const wxSize client = GetClientSize();
    const CSize size(client.x, client.y);
    dc.FillRect(CSizeCheckGeometry::RestRect(size), RGB(255, 255, 255));
    // HALFTONE averages source pixels, so the sample scales smoothly at any size.
    dc.SetStretchBltMode(HALFTONE);
    dc.StretchBitmap(m_sample, CSizeCheckGeometry::PictureRect(size),
                     CRect(0, 0, m_sample.Width(), m_sample.Height()));
}
