/*
 * Shows the current row's photos as a horizontal strip in a scrolled canvas, laid out by
 * CPhotoStrip. Hints from the other views schedule a delayed rebuild through m_strip.Schedule and
 * a 100 ms timer. OnTimer ticks the strip until it is due, then RebuildStrip lays the strip out,
 * sizes the virtual area to it and scrolls to the current cell's photo. Mouse handlers force any
 * pending rebuild first, so the m_selected they set indexes the current items; the edit,
 * properties and rotate commands read it. A wheel turned outside this pane goes to the other views
 * as kHintMouseWheel.
 */
#include "app/listwindow/ui/PhotoView.h"

#include "app/editing/ListRowEdits.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/listwindow/ui/PhotoPropertiesHook.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/DcCanvas.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// The caption font: a 12-pixel cell of the Gothic face.
LogFont CaptionFont()
{
    LogFont font;
    font.faceName = "ＭＳ ゴシック";
    font.height = 12;
    font.weight = FW_NORMAL;
    return font;
}

void DrawPlaceholder(Canvas& dc, const CPhotoStripItem& item)
{
    const int x = item.x;
    const int top = CPhotoStrip::kGap;
    dc.SelectPen(Canvas::Pen{PS_SOLID, 1, RGB(0, 0, 0)});
    dc.SelectBrush(Canvas::Brush::Null());
    const CPoint outline[] = {{x, top},
                              {x, item.height + top - 1},
                              {x + item.width - 1, item.height + top - 1},
                              {x + item.width - 1, top},
                              {x, top}};
    // Five points, the last repeating the first, close the frame. The width - 1 and height - 1
    // edges keep it inside the item's cell.
    dc.Polyline(outline, 5);
    const int cx = x + item.width / 2;
    const int cy = item.height / 2 + top;
    // For example, x 100 and width 160 give cx 180, so the square spans 170 to 190.
    dc.Rectangle(cx - 10, cy - 10, cx + 10, cy + 10);
    dc.SelectPen(Canvas::Pen{PS_SOLID, 2, RGB(255, 0, 0)});
    dc.MoveTo(cx - 6, cy - 6);
    dc.LineTo(cx + 6, cy + 6);
    dc.MoveTo(cx + 6, cy - 6);
    dc.LineTo(cx - 6, cy + 6);
}

} // namespace

CPhotoView::CPhotoView(wxWindow* parent, CGridView& gridView)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxHSCROLL | wxVSCROLL),
      m_gridView(gridView)
{
    // With this style the paint handler must cover the whole background itself, which OnPaint does
    // with its white fill.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // One scroll unit per pixel, so the pixel positions passed to Scroll in ScrollToCurrentPhoto
    // and ScrollByWheel are used as they are.
    SetScrollRate(1, 1);
    // This size holds only until the first rebuild sets the strip's own extent.
    SetVirtualSize(kInitialWidth, kInitialHeight);
    // Makes the timer's events come to this window's OnTimer.
    m_timer.SetOwner(this);
    Bind(wxEVT_PAINT, &CPhotoView::OnPaint, this);
    Bind(wxEVT_TIMER, &CPhotoView::OnTimer, this);
    Bind(wxEVT_LEFT_DCLICK, &CPhotoView::OnDoubleClick, this);
    Bind(wxEVT_RIGHT_UP, &CPhotoView::OnRightUp, this);
    Bind(wxEVT_MOUSEWHEEL, &CPhotoView::OnWheel, this);
    Bind(wxEVT_SET_FOCUS, &CPhotoView::OnSetFocus, this);
    Bind(wxEVT_SIZE, &CPhotoView::OnSize, this);
    // The range binding passes the four context-menu ids to OnMenu, whose default branch ignores
    // any other id in the range.
    Bind(wxEVT_MENU, &CPhotoView::OnMenu, this, ID_PHOTO_VIEW_PROPERTIES, ID_PHOTO_VIEW_ROTATE_LEFT);
}

CZantobyDoc* CPhotoView::Doc() const
{
    return m_gridView.ListDoc();
}

void CPhotoView::OnUpdate(int hint, const ListHintArg* arg)
{
    switch (hint) {
    case kHintRowsEdited:
    case kHintSetSplitter:
        // Edits and splitter moves wait a different number of ticks. The timer is started only
        // when Schedule returns true.
        if (m_strip.Schedule(hint == kHintRowsEdited ? CPhotoStrip::kEditTicks
                                                     : CPhotoStrip::kSplitterTicks)) {
            m_timer.Start(kTimerMs);
        }
        break;
    case kHintCurrentCellMoved:
        // While a rebuild is pending the items still belong to the old layout. RebuildStrip
        // scrolls to the current photo itself once it has run.
        if (!m_strip.IsPending()) {
            ScrollToCurrentPhoto();
        }
        break;
    case kHintMouseWheel:
        // The pointer position is in screen coordinates, as OnWheel sends it, so the strip scrolls
        // only when the wheel was turned over this pane.
        if (arg != nullptr && GetScreenRect().Contains(wxPoint(arg->pointerX, arg->pointerY))) {
            ScrollByWheel(arg->wheelRotation);
        }
        break;
    case kHintReset:
        // A reset drops any pending rebuild and stops the timer so it does not fire later.
        if (m_strip.IsPending()) {
            m_strip.Cancel();
            m_timer.Stop();
        }
        break;
    default:
        break;
    }
}

void CPhotoView::OnTimer(wxTimerEvent&)
{
    // Tick returns true once the scheduled wait has run out. The timer is stopped before the
    // rebuild.
    if (m_strip.Tick()) {
        m_timer.Stop();
        RebuildStrip();
    }
}

// A click right after an edit acts on the rows as they are now, rather than being lost while
// the strip waits to be rebuilt.
void CPhotoView::RebuildIfPending()
{
    if (m_strip.IsPending()) {
        m_strip.Cancel();
        m_timer.Stop();
        RebuildStrip();
    }
}

void CPhotoView::RebuildStrip()
{
    wxBusyCursor wait;
    // Item indices change with the layout, so the old selection is dropped.
    m_selected = -1;
    if (CZantobyDoc* doc = Doc()) {
        // The strip is laid out for the current client height. With no document the strip is
        // emptied.
        m_strip.Rebuild(*doc, GetClientSize().y);
    } else {
        m_strip.Clear();
    }
    // The virtual area matches the strip's extent exactly, so the scrollbars span the whole strip.
    SetVirtualSize(m_strip.Extent().cx, m_strip.Extent().cy);
    ScrollToCurrentPhoto();
    Refresh();
    // Update paints at once rather than waiting for the next idle paint.
    Update();
}

void CPhotoView::ScrollToCurrentPhoto()
{
    CZantobyDoc* doc = Doc();
    if (doc == nullptr) {
        return;
    }
    // Photo columns follow the data columns, so subtracting the data column count gives the
    // photo's place. For example, 10 data columns and current column 12 give index 2.
    const int index = doc->Cursor().CurrentColumn() - doc->Columns().Count();
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize client = GetClientSize();
    const CRect visible(origin.x, origin.y, origin.x + client.x, origin.y + client.y);
    // ScrollLeftFor gives the left edge that shows that photo. Only the horizontal position
    // changes, and only when it differs.
    const int left = m_strip.ScrollLeftFor(index, visible);
    if (left != visible.left) {
        Scroll(left, origin.y);
    }
}

void CPhotoView::OnPaint(wxPaintEvent&)
{
    CPaintCanvas paint(*this);
    if (!paint.IsValid()) {
        return;
    }
    Canvas& dc = paint.Dc();
    const wxSize client = GetClientSize();
    // The fill is made before the viewport is moved, so it covers the client area in window
    // coordinates.
    dc.FillRect(CRect(0, 0, client.x, client.y), RGB(255, 255, 255));
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    // Moving the viewport by the scroll position lets items be drawn at their strip coordinates.
    dc.SetViewportOrg(-origin.x, -origin.y);
    dc.SelectFont(CaptionFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    for (const auto& entry : m_strip.Items()) {
        const CPhotoStripItem& item = *entry;
        // Items wholly outside the visible span are skipped. With origin.x 500 and a client width
        // of 400, an item is drawn only if it reaches past 500 and starts at or before 900.
        if (item.x + item.width < origin.x || item.x > origin.x + client.x) {
            continue;
        }
        if (item.photoIndex >= 0) {
            // Loaded pictures are drawn at the top gap, and placeholders fill the same cell.
            dc.DrawBitmap(item, item.x, CPhotoStrip::kGap);
        } else {
            DrawPlaceholder(dc, item);
        }
        if (!item.caption.IsEmpty()) {
            // The box reaches down through the room under the picture: the 12-pixel cell of the
            // font draws an underscore below its last row.
            CRect caption(item.x, item.height + 12, item.x + item.width - 1,
                          item.height + CPhotoStrip::kCaptionSpace);
            dc.DrawText(item.caption, caption, DT_CENTER | DT_NOPREFIX);
        }
    }
}

int CPhotoView::HitPhoto(const wxPoint& point) const
{
    // Only the unscrolled x is tested, so any height in the pane hits. The result is a strip item
    // index, not a photo number.
    const int index = m_strip.HitTest(CalcUnscrolledPosition(point).x);
    return index >= 0 && m_strip.Items()[index]->photoIndex >= 0 ? index : -1;
}

void CPhotoView::OnDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    // Acts on the rows as they are now, so the hit test uses the current layout.
    RebuildIfPending();
    if (m_strip.Items().empty()) {
        return;
    }
    const int hit = HitPhoto(event.GetPosition());
    if (hit < 0) {
        return;
    }
    m_selected = hit;
    // Ctrl with the double-click shows properties instead of opening the editor.
    if (event.ControlDown()) {
        ShowProperties();
    } else {
        OnEditPhoto();
    }
}

void CPhotoView::OnRightUp(wxMouseEvent& event)
{
    event.Skip();
    RebuildIfPending();
    // A click off any photo leaves m_selected at -1, which disables every menu item.
    m_selected = HitPhoto(event.GetPosition());
    const bool enabled = m_selected >= 0;
    // Rotating writes the photos, so it also needs a list place that is not read-only.
    const bool writable = Doc() != nullptr && !Doc()->Place().IsReadOnly();
    wxMenu menu;
    menu.Append(ID_PHOTO_VIEW_PROPERTIES, ToWx("ﾌﾟﾛﾊﾟﾃｨを表示"))
        ->Enable(enabled && CPhotoPropertiesHook::IsSet());
    menu.Append(ID_PHOTO_VIEW_EDIT, ToWx("写真を編集"))->Enable(enabled);
    menu.Append(ID_PHOTO_VIEW_ROTATE_RIGHT, ToWx("右回転"))->Enable(enabled && writable);
    menu.Append(ID_PHOTO_VIEW_ROTATE_LEFT, ToWx("左回転"))->Enable(enabled && writable);
    // The menu's commands reach OnMenu through the constructor's binding while m_selected still
    // holds this click's item.
    PopupMenu(&menu, event.GetPosition());
}

void CPhotoView::OnMenu(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_PHOTO_VIEW_PROPERTIES:
        ShowProperties();
        break;
    case ID_PHOTO_VIEW_EDIT:
        OnEditPhoto();
        break;
    case ID_PHOTO_VIEW_ROTATE_RIGHT:
        OnRotateRight();
        break;
    case ID_PHOTO_VIEW_ROTATE_LEFT:
        OnRotateLeft();
        break;
    default:
        break;
    }
}

bool CPhotoView::OnEditPhoto()
{
    CZantobyDoc* doc = Doc();
    // These commands can also be called from outside, so the selection is checked against the
    // current items.
    if (doc == nullptr || m_selected < 0 || m_selected >= static_cast<int>(m_strip.Items().size())) {
        return false;
    }
    // The editor is opened by the item's photo number, not by its place in the strip.
    return doc->OpenPhotoEditor(m_strip.Items()[m_selected]->photoIndex);
}

void CPhotoView::ShowProperties()
{
    CZantobyDoc* doc = Doc();
    if (doc != nullptr && m_selected >= 0 && m_selected < static_cast<int>(m_strip.Items().size())) {
        CPhotoPropertiesHook::Run(this, *doc, m_strip.Items()[m_selected]->photoIndex);
    }
}

bool CPhotoView::Rotate(bool right)
{
    CZantobyDoc* doc = Doc();
    if (doc == nullptr || m_selected < 0 || m_selected >= static_cast<int>(m_strip.Items().size())) {
        return false;
    }
    const int photo = m_strip.Items()[m_selected]->photoIndex;
    // The busy cursor lasts only for the rotation itself, not for the rebuild that follows.
    std::vector<int> turned;
    {
        wxBusyCursor wait;
        turned = CListRowEdits(*doc).RotatePhotos(std::vector<int>{photo}, right);
    }
    // An empty result means no photo was turned, so there is nothing to redraw or announce.
    if (turned.empty()) {
        return false;
    }
    // The strip is rebuilt to show the turned picture. The other views then get kHintPhotoChanged
    // with the photo number.
    RebuildStrip();
    ListHintArg arg;
    arg.photo = photo;
    doc->UpdateAllViews(this, kHintPhotoChanged, &arg);
    return true;
}

bool CPhotoView::OnRotateRight()
{
    return Rotate(true);
}

bool CPhotoView::OnRotateLeft()
{
    return Rotate(false);
}

void CPhotoView::ScrollByWheel(int rotation)
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    // scrollable is the strip width beyond the client, never below 0. For example, an extent of
    // 1000 and a client of 400 give 600; at origin 550, a rotation of -120 asks for 670, which is
    // clamped to 600.
    const int scrollable = std::max(static_cast<int>(m_strip.Extent().cx) - GetClientSize().x, 0);
    Scroll(std::clamp(origin.x - rotation, 0, scrollable), origin.y);
}

void CPhotoView::OnWheel(wxMouseEvent& event)
{
    // The pointer's current screen position is tested rather than the event's own coordinates.
    const wxPoint screen = wxGetMousePosition();
    if (GetScreenRect().Contains(screen)) {
        ScrollByWheel(event.GetWheelRotation());
        return;
    }
    if (CZantobyDoc* doc = Doc()) {
        ListHintArg arg;
        arg.wheelRotation = event.GetWheelRotation();
        arg.pointerX = screen.x;
        arg.pointerY = screen.y;
        // The wheel is passed on with the pointer's screen position, so whichever view lies under
        // it can scroll, as OnUpdate does here for kHintMouseWheel.
        doc->UpdateAllViews(this, kHintMouseWheel, &arg);
    }
}

void CPhotoView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A strip laid out while the pane had no height (a list opened before its window showed)
    // is laid out again once it has one.
    const bool hadHeight = m_height > 0;
    m_height = event.GetSize().y;
    // The rebuild is scheduled only when the height goes from zero to positive. Later resizes do
    // not reschedule here.
    if (!hadHeight && m_height > 0 && m_strip.Schedule(CPhotoStrip::kSplitterTicks)) {
        m_timer.Start(kTimerMs);
    }
}

void CPhotoView::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    CZantobyApp& app = wxGetApp();
    // Focus coming here refreshes the list frames and shows the current row against the count of
    // displayed rows.
    app.RefreshListFrames(1);
    if (CZantobyDoc* doc = Doc()) {
        app.ShowRowPosition(doc->Cursor().CurrentRow(), doc->Display().Count());
    }
}
