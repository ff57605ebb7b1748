/*
 * Provides the view of a photo editor document: it owns the frame and drawing window, the editing
 * tools and the shape commands, and keeps the zoom and scroll mapping between window, view and
 * image coordinates. The window passes on paint, pointer, key, size, scroll and capture-loss
 * events. These go through the tools or the commands, then through a redraw, and the photo is
 * rendered again when its corrections or geometry may have changed. Each handler that can throw
 * runs inside Guarded, which reports a std::exception to the document's host instead of letting it
 * escape the event loop. Menu commands are bound by id in OnCreate and handled by RunCommand and
 * OnUpdateCommand.
 */
#include "photo/ui/EditPhotoView.h"

#include "foundation/ui/DocumentLookup.h"
#include "list/drawing/DrawShapeList.h"
#include "photo/EditPhotoModel.h"
#include "photo/EditTools.h"
#include "photo/IPhotoEditorHost.h"
#include "photo/ShapeCommands.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditPhotoFrame.h"
#include "photo/ui/EditPhotoWindow.h"
#include "photo/ui/EditorClipboard.h"
#include "photo/ui/EditorServices.h"
#include "photo/ui/IEditorWindowHost.h"
#include "platform/SystemColors.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasConstants.h"
#include "platform/canvas/ImageOps.h"
#include "platform/ui/UpdateUiCheck.h"
#include "res/menus/CommandIds.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include <exception>

wxIMPLEMENT_DYNAMIC_CLASS(CEditPhotoView, wxView);

namespace {

// The update hint that renders the photo again (the photo properties' preview).
constexpr int kHintRender = 2;

// Each id here is bound to OnCommand and OnUpdateCommand when the view is created. An id missing
// from this list neither runs nor updates through the view.
constexpr int kCommands[] = {
    ID_EDIT_COPY,
    ID_EDIT_CUT,
    ID_EDIT_PASTE,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    EditorCommand::kSelect,
    EditorCommand::kArea,
    EditorCommand::kBox,
    EditorCommand::kPolygon,
    EditorCommand::kEllipse,
    EditorCommand::kLine,
    EditorCommand::kText,
    EditorCommand::kShade,
    EditorCommand::kFreeLine,
    EditorCommand::kDelete,
    EditorCommand::kFlipLeftRight,
    EditorCommand::kFlipTopBottom,
    EditorCommand::kRotateRight,
    EditorCommand::kRotateLeft,
    EditorCommand::kBringForward,
    EditorCommand::kSendBackward,
    EditorCommand::kPreviousShape,
    EditorCommand::kNextShape,
    EditorCommand::kDuplicate,
    EditorCommand::kBringToFront,
    EditorCommand::kSendToBack,
    EditorCommand::kGroup,
    EditorCommand::kUngroup,
    EditorCommand::kZoomIn,
    EditorCommand::kZoomOut,
    EditorCommand::kFitHeight,
    EditorCommand::kFitWidth,
    EditorCommand::kActualSize,
    EditorCommand::kProperties,
    EditorCommand::kFitWindow,
};

// The drawing tools: choosing one of these only switches the active tool.
bool IsTool(int id)
{
    switch (id) {
    case EditorCommand::kSelect:
    case EditorCommand::kArea:
    case EditorCommand::kBox:
    case EditorCommand::kPolygon:
    case EditorCommand::kEllipse:
    case EditorCommand::kLine:
    case EditorCommand::kText:
    case EditorCommand::kShade:
    case EditorCommand::kFreeLine:
        return true;
    default:
        return false;
    }
}

// Guards SetZoom against the size events its own scroll bars cause.
bool s_settingZoom = false;

} // namespace

CEditPhotoView::CEditPhotoView() = default;

CEditPhotoView::~CEditPhotoView() = default;

CEditPhotoModel& CEditPhotoView::Model() const
{
    return m_doc->Model();
}

// Only std::exception is caught. The message is reported with the caller's source location.
template <typename Action> void CEditPhotoView::Guarded(Action action, std::source_location where)
{
    try {
        action();
    } catch (const std::exception& e) {
        m_doc->Host().ReportErrorAt(e.what(), where);
    }
}

bool CEditPhotoView::OnCreate(wxDocument* doc, long)
{
    // Any other kind of document is refused, so the view isn't created.
    m_doc = dynamic_cast<CEditPhotoDoc*>(doc);
    if (m_doc == nullptr) {
        return false;
    }
    // The tools and commands are built over the document's model, and the tools are also given the
    // zoom mapping to convert pointer positions.
    m_tools = std::make_unique<CEditTools>(Model(), m_zoom.mapping);
    m_commands = std::make_unique<CShapeCommands>(Model());
    auto* frame = new CEditPhotoFrame(doc, this, CEditorServices::Windows().GetMainFrame());
    m_window = new CEditPhotoWindow(frame, *this);
    SetFrame(frame);
    for (int id : kCommands) {
        Bind(wxEVT_MENU, &CEditPhotoView::OnCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CEditPhotoView::OnUpdateCommand, this, id);
    }
    frame->Show();
    frame->Maximize();
    return true;
}

// When the framework refuses to close, the view stays as it is.
bool CEditPhotoView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow)) {
        return false;
    }
    Activate(false);
    if (m_window != nullptr) {
        // The window is detached first so it stops calling into a view that is closing. m_window
        // is then cleared, which turns SetZoom, Redraw and OnPointer into no-ops.
        m_window->DropView();
    }
    if (deleteWindow && GetFrame() != nullptr) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    m_window = nullptr;
    return true;
}

// The zoom is set before rendering, and the single redraw comes at the end.
void CEditPhotoView::InitialUpdate()
{
    SetZoom(false, CEditViewZoom::kFitWindowAtMost100, 0);
    RenderImage(false);
    Redraw();
}

void CEditPhotoView::OnUpdate(wxView*, wxObject* hint)
{
    auto* update = dynamic_cast<CUpdateHint*>(hint);
    if (update == nullptr) {
        return;
    }
    // Only the render hint, sent by the photo properties' preview, causes a new rendering. Other
    // hints are ignored.
    if (update->hint == kHintRender) {
        RenderImage(true);
    }
}

void CEditPhotoView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (activate) {
        CEditorServices::Windows().ShowEditorBars();
        CEditorServices::Windows().ShowZoomPercent(m_zoom.mapping.zoom);
    }
    wxView::OnActivateView(activate, activeView, deactiveView);
}

// Zoom, rendering and painting

void CEditPhotoView::SyncScroll()
{
    // The window can scroll on its own, so its scroll position is copied into the mapping before
    // the mapping is used.
    if (m_window != nullptr) {
        const wxPoint start = m_window->GetViewStart();
        m_zoom.mapping.scroll = CPoint(start.x, start.y);
    }
}

CPoint CEditPhotoView::ToView(const wxPoint& client) const
{
    CPoint point(client.x, client.y);
    m_zoom.ClientToView(point);
    return point;
}

void CEditPhotoView::SetZoom(bool redraw, int mode, int zoom)
{
    // Setting the virtual size or scrolling can raise size events that call back here, and the
    // flag stops that recursion.
    if (s_settingZoom || m_window == nullptr) {
        return;
    }
    s_settingZoom = true;
    Guarded([&] {
        SyncScroll();
        const wxSize size = m_window->GetClientSize();
        const CSize client(size.x, size.y);
        wxPoint pointer = m_window->ScreenToClient(wxGetMousePosition());
        // The zoom keeps the point under the pointer in place. When the pointer is outside the
        // client area, the centre of the client area is used instead.
        if (pointer.x < 0 || pointer.y < 0 || pointer.x >= size.x || pointer.y >= size.y) {
            pointer = wxPoint(size.x / 2, size.y / 2);
        }
        m_zoom.SetZoom(mode, zoom, Model().GetDisplaySize(), client, CPoint(pointer.x, pointer.y));
        const CSize total = m_zoom.GetTotalSize();
        m_window->SetVirtualSize(total.cx, total.cy);
        m_window->Scroll(m_zoom.mapping.scroll.x, m_zoom.mapping.scroll.y);
        // Synced again because the window may adjust the requested scroll position to fit the new
        // virtual size.
        SyncScroll();
        CEditorServices::Windows().ShowZoomPercent(m_zoom.mapping.zoom);
    });
    // Cleared before redrawing, so a paint that triggers size handling can zoom again.
    s_settingZoom = false;
    if (redraw) {
        Redraw();
    }
}

void CEditPhotoView::RenderImage(bool redraw)
{
    Model().RenderImage();
    if (redraw) {
        Redraw();
    }
}

void CEditPhotoView::Redraw()
{
    if (m_window != nullptr) {
        // Refreshing without erasing and then updating paints at once, avoiding a background
        // flash.
        m_window->Refresh(false);
        m_window->Update();
    }
}

void CEditPhotoView::Paint(Canvas& dc, CSize client)
{
    SyncScroll();
    const CEditViewMapping& mapping = m_zoom.mapping;
    dc.FillRect(CRect(0, 0, client.cx, client.cy), GetSysColor(COLOR_WINDOW));
    // Everything up to the handles is drawn in scrolled view coordinates, and the photo sits at
    // the margin.
    dc.SetViewportOrg(-mapping.scroll.x, -mapping.scroll.y);

    const Bitmap& rendering = Model().GetRendering();
    const CSize view = m_zoom.viewSize;
    const int margin = CEditViewMapping::kMargin;
    // An empty rendering or a zero view size draws no photo, but the handles and feedback are
    // still drawn.
    if (!rendering.IsEmpty() && view.cx > 0 && view.cy > 0) {
        if (mapping.zoom == CEditViewMapping::kZoomUnit) {
            dc.DrawBitmap(rendering, margin, margin);
        } else if (mapping.zoom > CEditViewMapping::kZoomUnit) {
            dc.SetStretchBltMode(COLORONCOLOR);
            dc.StretchBitmap(rendering, CRect(margin, margin, margin + view.cx, margin + view.cy),
                             CRect(0, 0, rendering.Width(), rendering.Height()));
        } else {
            // A reduction averages the pixels it takes together; made once per zoom and rendering.
            if (m_reduced.Width() != view.cx || m_reduced.Height() != view.cy ||
                m_reducedFrom != Model().GetRenderCount()) {
                m_reduced = ImageOps::AreaAverage(rendering, view.cx, view.cy);
                m_reducedFrom = Model().GetRenderCount();
            }
            dc.DrawBitmap(m_reduced, margin, margin);
        }
    }

    CPointArray handles;
    Model().drawing.shapes.GetHandlePoints(handles);
    dc.SelectPen({PS_SOLID, 1, RGB(255, 255, 255)});
    dc.SelectBrush(Canvas::Brush::Solid(RGB(0, 0, 0)));
    for (int i = 0; i < handles.GetSize(); ++i) {
        CPoint point = handles.Point(i);
        mapping.ImageToView(point);
        // Each handle is a 7 by 7 square around its view point, from x-3 to x+3 inclusive, with a
        // white outline and black fill.
        dc.Rectangle(point.x - 3, point.y - 3, point.x + 4, point.y + 4);
    }

    // The origin is reset so the tools' feedback is drawn without the scroll offset.
    dc.SetViewportOrg(0, 0);
    m_tools->DrawFeedback(dc);
}

// Pointer and keys

void CEditPhotoView::ShowCursorAt(CPoint view)
{
    wxStockCursor cursor = wxCURSOR_ARROW;
    // Every drawing tool shows a cross, except the text tool, which shows an I-beam.
    if (m_tools->GetTool() != EditorCommand::kSelect) {
        cursor = m_tools->GetTool() == EditorCommand::kText ? wxCURSOR_IBEAM : wxCURSOR_CROSS;
    } else {
        // With the select tool, the hit kind under the pointer picks the cursor, and any other
        // kind leaves the arrow.
        switch (m_tools->HitKindAt(view)) {
        case 1:
            cursor = wxCURSOR_HAND;
            break;
        case 2:
            cursor = wxCURSOR_SIZING;
            break;
        case 3:
            cursor = wxCURSOR_SIZENS;
            break;
        case 4:
            cursor = wxCURSOR_SIZEWE;
            break;
        case 5:
            cursor = wxCURSOR_SIZENWSE;
            break;
        case 6:
            cursor = wxCURSOR_SIZENESW;
            break;
        default:
            break;
        }
    }
    m_window->SetCursor(wxCursor(cursor));
}

void CEditPhotoView::OnPointer(const wxMouseEvent& event)
{
    if (m_window == nullptr) {
        return;
    }
    SyncScroll();
    const CPoint view = ToView(event.GetPosition());
    const wxEventType type = event.GetEventType();
    const DrawingDefaults& defaults = CEditorServices::Windows().GetDrawingDefaults();
    Guarded([&] {
        if (type == wxEVT_LEFT_DOWN) {
            m_window->SetFocus();
            // The mouse is captured so a drag that leaves the window still reaches the tools until
            // the button is released.
            if (!m_window->HasCapture()) {
                m_window->CaptureMouse();
            }
            m_tools->ButtonDown(view);
        } else if (type == wxEVT_LEFT_UP) {
            if (m_window->HasCapture()) {
                m_window->ReleaseMouse();
            }
            // The release passes Shift, Ctrl, the drawing defaults and the dialogs to the tools,
            // which can use them to finish a shape.
            m_tools->ButtonUp(view, event.ShiftDown(), event.ControlDown(), defaults, m_dialogs);
        } else if (type == wxEVT_LEFT_DCLICK) {
            // The properties dialog must not open while the window holds the pointer.
            if (m_window->HasCapture()) {
                m_window->ReleaseMouse();
            }
            if (m_tools->DoubleClick(defaults)) {
                Properties();
            }
        } else {
            // A move goes to the tools, shows the pointer's position in image coordinates and
            // updates the cursor.
            m_tools->PointerMove(view, event.LeftIsDown(), event.ShiftDown());
            CPoint image = view;
            m_zoom.mapping.ViewToImage(image);
            CEditorServices::Windows().ShowPointerPosition(image.x, image.y);
            ShowCursorAt(view);
        }
    });
    // Every pointer event ends with a redraw, so drag feedback follows the pointer.
    Redraw();
}

bool CEditPhotoView::OnKey(int keyCode, bool control, bool shift)
{
    // GTK takes no Tab in a menu's accelerators, so the view steps through the shapes itself.
    if (keyCode == WXK_TAB) {
        RunCommand(shift ? EditorCommand::kPreviousShape : EditorCommand::kNextShape);
        return true;
    }
    // Nor do the menu's Ctrl+PgDn and Ctrl+PgUp arrive: the notebook of the main window takes
    // them for its pages.
    if (control && (keyCode == WXK_PAGEDOWN || keyCode == WXK_PAGEUP)) {
        RunCommand(keyCode == WXK_PAGEDOWN ? EditorCommand::kZoomIn : EditorCommand::kZoomOut);
        return true;
    }
    // The arrow keys and the numeric keypad move the mouse pointer by 1 pixel, or by 8 with Ctrl.
    // For example, Ctrl with keypad 9 moves it 8 right and 8 up.
    const int step = control ? 8 : 1;
    int dx = 0;
    int dy = 0;
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_NUMPAD4:
        dx = -step;
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD6:
        dx = step;
        break;
    case WXK_UP:
    case WXK_NUMPAD8:
        dy = -step;
        break;
    case WXK_DOWN:
    case WXK_NUMPAD2:
        dy = step;
        break;
    case WXK_NUMPAD7:
        dx = dy = -step;
        break;
    case WXK_NUMPAD9:
        dx = step;
        dy = -step;
        break;
    case WXK_NUMPAD1:
        dx = -step;
        dy = step;
        break;
    case WXK_NUMPAD3:
        dx = dy = step;
        break;
    default:
        // Other keys return false so they go on to other handlers.
        return false;
    }
    const wxPoint pointer = m_window->ScreenToClient(wxGetMousePosition());
    m_window->WarpPointer(pointer.x + dx, pointer.y + dy);
    return true;
}

void CEditPhotoView::OnWindowSize()
{
    const wxSize size = m_window->GetClientSize();
    // A zero size, as in a minimized window, and an explicit zoom both keep the zoom as it is. Fit
    // modes are computed again for the new size.
    if (size.x > 0 && size.y > 0 && m_zoom.fitMode != CEditViewZoom::kExplicit) {
        SetZoom(true, 0, 0);
    }
}

void CEditPhotoView::OnScrolled()
{
    SyncScroll();
    Redraw();
}

void CEditPhotoView::OnCaptureLost()
{
    // Losing the capture cancels the drag so the tools don't wait for a release that never comes.
    m_tools->CancelDrag();
    Redraw();
}

// Commands

void CEditPhotoView::Commit()
{
    Redraw();
}

void CEditPhotoView::Properties()
{
    CDrawShapeList& shapes = Model().drawing.shapes;
    const int selected = shapes.CountSelected();
    // Several selected shapes have no common dialog, so the view only beeps.
    if (selected >= 2) {
        wxBell();
        return;
    }
    // With nothing selected, the photo's own properties open.
    if (selected == 0) {
        if (m_dialogs.EditPhoto(*m_doc)) {
            Model().SetModifiedFlag(true);
        }
        // Rendered again even after cancel, since the corrections changed live during the dialog.
        RenderImage(true);
        return;
    }
    // Only the first selected shape is edited, and only when its dialog reports a change is the
    // model marked modified.
    for (int i = 0; i < shapes.GetSize(); ++i) {
        if (shapes.GetShape(i)->selected) {
            if (shapes.GetShape(i)->Properties(m_dialogs)) {
                Model().SetModifiedFlag(true);
            }
            break;
        }
    }
    RenderImage(true);
}

void CEditPhotoView::RunCommand(int id)
{
    CEditPhotoModel& model = Model();
    if (IsTool(id)) {
        m_tools->SetTool(id);
        return;
    }
    switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
        // A successful undo or redo renders again and recomputes the zoom, as a rotation does.
        if (id == ID_EDIT_UNDO ? model.Undo() : model.Redo()) {
            RenderImage(true);
            SetZoom(true, 0, 0);
        }
        return;
    case ID_EDIT_COPY:
        if (CEditorClipboard::Copy(model, m_doc->Host())) {
            model.SetModifiedFlag(true);
        }
        return;
    case ID_EDIT_CUT:
        // The selection is deleted only after it has been copied successfully.
        if (CEditorClipboard::Copy(model, m_doc->Host())) {
            m_commands->Delete();
        }
        break;
    case ID_EDIT_PASTE: {
        const wxSize size = m_window->GetClientSize();
        // The pasted shapes are placed at the centre of the visible part of the image. The client
        // rectangle is converted to view coordinates and then to image coordinates.
        CRect visible(0, 0, size.x, size.y);
        m_zoom.ClientToViewRect(visible);
        m_zoom.ViewToImageRect(visible);
        CEditorClipboard::Paste(model, m_doc->Host(), visible.CenterPoint());
        break;
    }
    case EditorCommand::kDelete:
        m_commands->Delete();
        break;
    case EditorCommand::kDuplicate:
        m_commands->Duplicate();
        break;
    case EditorCommand::kFlipLeftRight:
    case EditorCommand::kFlipTopBottom:
        m_commands->Flip(id == EditorCommand::kFlipLeftRight);
        break;
    case EditorCommand::kRotateRight:
    case EditorCommand::kRotateLeft:
        // Rotating right passes -1 and left passes +1. The zoom is then recomputed as the rotation
        // changes the display size.
        m_commands->Rotate(id == EditorCommand::kRotateRight ? -1 : 1);
        SetZoom(true, 0, 0);
        break;
    case EditorCommand::kBringToFront:
        m_commands->BringToFront();
        break;
    case EditorCommand::kBringForward:
        m_commands->BringForward();
        break;
    case EditorCommand::kSendBackward:
        m_commands->SendBackward();
        break;
    case EditorCommand::kSendToBack:
        m_commands->SendToBack();
        break;
    case EditorCommand::kPreviousShape:
        m_commands->SelectPrevious();
        break;
    case EditorCommand::kNextShape:
        m_commands->SelectNext();
        break;
    case EditorCommand::kGroup:
        m_commands->Group();
        break;
    case EditorCommand::kUngroup:
        m_commands->Ungroup();
        break;
    case EditorCommand::kProperties:
        Properties();
        return;
    case EditorCommand::kZoomIn:
        // A step of zero means no further zoom, and nothing changes.
        if (int step = m_zoom.GetZoomInStep()) {
            SetZoom(true, CEditViewZoom::kExplicit, step);
        }
        return;
    case EditorCommand::kZoomOut:
        m_zoom.fitMode = CEditViewZoom::kExplicit;
        if (int step = m_zoom.GetZoomOutStep()) {
            SetZoom(true, CEditViewZoom::kExplicit, step);
        }
        return;
    case EditorCommand::kActualSize:
        SetZoom(true, CEditViewZoom::kExplicit, CEditViewMapping::kZoomUnit);
        return;
    case EditorCommand::kFitWindow:
        SetZoom(true, CEditViewZoom::kFitWindow, 0);
        return;
    case EditorCommand::kFitWidth:
        SetZoom(true, CEditViewZoom::kFitWidth, 0);
        return;
    case EditorCommand::kFitHeight:
        SetZoom(true, CEditViewZoom::kFitHeight, 0);
        return;
    default:
        return;
    }
    // The commands that break out of the switch end here with a redraw, while the ones that return
    // handle their own redraw or need none.
    Commit();
}

void CEditPhotoView::OnCommand(wxCommandEvent& event)
{
    // Runs the command under Guarded, so a failing command is reported instead of escaping the
    // event handler.
    Guarded([&] { RunCommand(event.GetId()); });
}

void CEditPhotoView::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    const CEditPhotoModel& model = Model();
    const int fit = m_zoom.fitMode;
    if (IsTool(id)) {
        SetCheckIfCheckable(event, m_tools->GetTool() == id);
        // The active tool is checked. The area tool is disabled while the shapes already have an
        // area.
        event.Enable(id != EditorCommand::kArea || !model.drawing.shapes.hasArea);
        return;
    }
    switch (id) {
    case ID_EDIT_UNDO:
        event.Enable(model.CanUndo());
        break;
    case ID_EDIT_REDO:
        event.Enable(model.CanRedo());
        break;
    case ID_EDIT_CUT:
    case EditorCommand::kDuplicate:
    case EditorCommand::kDelete:
    case EditorCommand::kBringToFront:
    case EditorCommand::kBringForward:
    case EditorCommand::kSendBackward:
    case EditorCommand::kSendToBack:
    case EditorCommand::kUngroup:
        // These act on the selection, and grouping needs several selected shapes.
        event.Enable(m_commands->HasSelection());
        break;
    case EditorCommand::kGroup:
        event.Enable(m_commands->HasSeveralSelected());
        break;
    case EditorCommand::kZoomIn:
        event.Enable(m_zoom.CanZoomIn());
        break;
    case EditorCommand::kZoomOut:
        event.Enable(m_zoom.CanZoomOut());
        break;
    case EditorCommand::kActualSize:
        // Actual size is checked only for an explicit zoom at the unit zoom, and each fit command
        // only when it is the current fit mode.
        SetCheckIfCheckable(event, fit == CEditViewZoom::kExplicit &&
                                       m_zoom.mapping.zoom == CEditViewMapping::kZoomUnit);
        break;
    case EditorCommand::kFitWindow:
        SetCheckIfCheckable(event, fit == CEditViewZoom::kFitWindow);
        break;
    case EditorCommand::kFitWidth:
        SetCheckIfCheckable(event, fit == CEditViewZoom::kFitWidth);
        break;
    case EditorCommand::kFitHeight:
        SetCheckIfCheckable(event, fit == CEditViewZoom::kFitHeight);
        break;
    default:
        // Copy, paste, flips, rotations, shape stepping and properties are always enabled.
        event.Enable(true);
        break;
    }
}
