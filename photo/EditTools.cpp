/*
 * Turns pointer presses, drags, releases and double clicks over the photo editor's view into
 * selections, moves and new drawing shapes in the model's shape list. ButtonDown records the press
 * in view coordinates and either hit-tests for the select tool or starts a pending shape through
 * BeginShape. PointerMove stretches that pending shape, or with the select tool selects the hit
 * shape once a drag really starts. ButtonUp ends the gesture in FinishSelect or FinishShape, and
 * Accept puts a finished shape into the list, renders the image again and marks the model
 * modified. Polygons and free lines stay pending across clicks until DoubleClick closes them, and
 * DrawFeedback paints the pending shape and any select drag from the stored start and previous
 * points.
 */
#include "photo/EditTools.h"

#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "list/drawing/DrawEllipse.h"
#include "list/drawing/DrawFreeLine.h"
#include "list/drawing/DrawLine.h"
#include "list/drawing/DrawPolygon.h"
#include "list/drawing/DrawShade.h"
#include "list/drawing/DrawText.h"
#include "list/drawing/EditViewMapping.h"
#include "photo/EditPhotoModel.h"
#include "platform/canvas/Canvas.h"
#include "res/menus/CommandIds.h"

#include <cstdlib>

namespace {

// A press and release within one pixel either way is a click.
bool HasMoved(CPoint a, CPoint b)
{
    // Each axis is compared on its own: from (10,10), a release at (11,9) is still a click, while
    // (12,10) is a move.
    return std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1;
}

bool IsBigEnough(const CRect& rect)
{
    // Either side above one pixel is enough, so a 40 by 1 rectangle is kept and only one at most 1
    // by 1 is dropped.
    return rect.Width() > 1 || rect.Height() > 1;
}

void TakeShadowDefaults(CDrawShape& shape, const DrawingDefaults& defaults)
{
    // Only a shadow colour other than kDefaultColor gives the shape a shadow, and then always
    // offset by 10 in both directions; otherwise the shape's shadow is left untouched.
    if (defaults.shadowColor != kDefaultColor) {
        shape.shadow.color = defaults.shadowColor;
        shape.shadow.x = 10;
        shape.shadow.y = 10;
    }
}

template <class Shape> void TakeOutlineDefaults(Shape& shape, const DrawingDefaults& defaults)
{
    // Works for any shape type with these three members; used here for boxes and polygons.
    shape.borderWidth = defaults.borderWidth;
    shape.borderColor = defaults.borderColor;
    shape.fillColor = defaults.fillColor;
}

} // namespace

// The model and mapping are held by reference and must outlive this object; the select tool is the
// first tool.
CEditTools::CEditTools(CEditPhotoModel& model, const CEditViewMapping& mapping)
    : m_model(model), m_mapping(mapping), m_tool(EditorCommand::kSelect)
{
}

CEditTools::~CEditTools() = default;

CPoint CEditTools::ToImage(CPoint view) const
{
    // ViewToImage converts the local copy in place, so the caller's point is unchanged.
    m_mapping.ViewToImage(view);
    return view;
}

bool CEditTools::IsPointListTool() const
{
    return m_tool == EditorCommand::kPolygon || m_tool == EditorCommand::kFreeLine;
}

int CEditTools::HitKindAt(CPoint view)
{
    const CPoint image = ToImage(view);
    int code = 0;
    // A negative index means nothing lies within the mapping's hit tolerance and gives 0;
    // otherwise the code the list wrote is returned, the same value ButtonDown keeps as the drag
    // mode.
    if (m_model.drawing.shapes.HitTest(image.x, image.y, m_mapping.GetHitTolerance(), &code) < 0) {
        return 0;
    }
    return code;
}

// Button down

void CEditTools::ButtonDown(CPoint view)
{
    // Start and previous stay in view coordinates; later steps convert them to image coordinates
    // only where needed.
    m_start = view;
    m_previous = view;
    m_dragging = true;
    const CPoint image = ToImage(view);
    if (m_tool == EditorCommand::kSelect) {
        // A polygon or polyline left unfinished goes once another tool is used.
        m_pending.reset();
        int code = 0;
        m_hitIndex = m_model.drawing.shapes.HitTest(image.x, image.y, m_mapping.GetHitTolerance(), &code);
        // A miss leaves the drag mode at 0, which FinishSelect turns into a band selection and
        // DrawFeedback into a focus rectangle.
        m_dragMode = m_hitIndex >= 0 ? code : 0;
        return;
    }
    m_dragMode = 0;
    // Drawing tools never hit-test, so their drag mode is always 0.
    BeginShape(image);
}

void CEditTools::BeginShape(CPoint image)
{
    // Rectangle shapes start as a zero-size rectangle at the press point, which DragShape then
    // stretches.
    const CRect dot(image, image);
    switch (m_tool) {
    case EditorCommand::kArea: {
        auto area = std::make_unique<CDrawArea>();
        area->SetRect(dot);
        m_pending = std::move(area);
        break;
    }
    case EditorCommand::kBox: {
        auto box = std::make_unique<CDrawBox>();
        box->SetRect(dot);
        m_pending = std::move(box);
        break;
    }
    case EditorCommand::kEllipse: {
        auto ellipse = std::make_unique<CDrawEllipse>();
        ellipse->SetRect(dot);
        m_pending = std::move(ellipse);
        break;
    }
    case EditorCommand::kShade: {
        auto shade = std::make_unique<CDrawShade>();
        shade->SetRect(dot);
        m_pending = std::move(shade);
        break;
    }
    case EditorCommand::kLine: {
        auto line = std::make_unique<CDrawLine>();
        line->start = image;
        line->end = image;
        m_pending = std::move(line);
        break;
    }
    case EditorCommand::kText: {
        auto text = std::make_unique<CDrawText>();
        text->corners[0] = image;
        // The text is measured at once so the feedback can draw it before the release.
        text->GetTextExtent();
        m_pending = std::move(text);
        break;
    }
    case EditorCommand::kPolygon:
    case EditorCommand::kFreeLine: {
        // A pending shape of the same kind is kept, so this press only adds a point later in
        // FinishShape; switching between polygon and free line drops the other kind and starts an
        // empty one.
        const char* kind = m_tool == EditorCommand::kPolygon ? DrawKind::kPolygon : DrawKind::kFreeLine;
        // The shape being made keeps growing by one point per click.
        if (m_pending != nullptr && m_pending->KindName() == kind) {
            break;
        }
        if (m_tool == EditorCommand::kPolygon) {
            m_pending = std::make_unique<CDrawPolygon>();
        } else {
            m_pending = std::make_unique<CDrawFreeLine>();
        }
        break;
    }
    default:
        // Any other tool has nothing to draw, and an unfinished polygon or free line is dropped.
        m_pending.reset();
        break;
    }
}

// Pointer move

void CEditTools::PointerMove(CPoint view, bool buttonDown, bool shift)
{
    // m_dragging is cleared by a release or a double click, so a move with the button still held
    // after that does nothing until the next press.
    if (buttonDown && m_dragging) {
        if (m_tool == EditorCommand::kSelect) {
            // A click that wobbles by a pixel stays a click: Shift and Ctrl clicks toggle.
            if (m_dragMode == 1 && HasMoved(m_start, view) && m_hitIndex >= 0 &&
                m_hitIndex < m_model.drawing.shapes.GetSize() &&
                !m_model.drawing.shapes.GetShape(m_hitIndex)->selected) {
                SelectHitShapeAlone();
            }
        } else if (m_pending != nullptr) {
            DragShape(ToImage(view), shift);
        }
        // Only updated during a drag; DrawFeedback uses it as the far end of the drag.
        m_previous = view;
        return;
    }
    if (!buttonDown && m_pending != nullptr) {
        // The last point of a polygon or polyline being made follows the pointer.
        auto* points = dynamic_cast<CDrawPointListShape*>(m_pending.get());
        // Only after the first click has stored two points does the last one follow the pointer;
        // an empty point list is left alone.
        if (points != nullptr && points->points.GetSize() >= 2) {
            points->points.Point(points->points.GetSize() - 1) = ToImage(view);
        }
    }
}

void CEditTools::DragShape(CPoint image, bool shift)
{
    // The area is tested first and stretched through DragCornerKeepAspect with the model's display
    // size, not by setting the corner directly.
    if (auto* area = dynamic_cast<CDrawArea*>(m_pending.get())) {
        const CSize shown = m_model.GetDisplaySize();
        area->DragCornerKeepAspect(shown.cx, shown.cy, image.x, image.y, shift);
    } else if (auto* rect = dynamic_cast<CDrawRectShape*>(m_pending.get())) {
        // The press corner stays fixed and only the opposite corner follows, so the rectangle may
        // be inverted until FinishShape normalizes it.
        rect->x2 = image.x;
        rect->y2 = image.y;
    } else if (auto* line = dynamic_cast<CDrawLine*>(m_pending.get())) {
        line->end = image;
    } else if (auto* text = dynamic_cast<CDrawText*>(m_pending.get())) {
        text->corners[0] = image;
        text->GetTextExtent();
    }
}

// Button up

void CEditTools::ButtonUp(CPoint view, bool shift, bool ctrl, const DrawingDefaults& defaults,
                          IDrawPropertyDialogs& dialogs)
{
    // A release without its press, or one after a double click cleared dragging, is ignored.
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    if (m_tool == EditorCommand::kSelect) {
        FinishSelect(view, shift, ctrl);
    } else if (m_pending != nullptr) {
        FinishShape(ToImage(view), shift, defaults, dialogs);
    }
}

void CEditTools::SelectHitShapeAlone()
{
    CDrawShapeList& shapes = m_model.drawing.shapes;
    // Every other shape is deselected first, so the hit shape ends up the only selected one;
    // callers check that m_hitIndex is in range.
    shapes.DeselectAll();
    shapes.GetShape(m_hitIndex)->selected = true;
}

void CEditTools::FinishSelect(CPoint view, bool shift, bool ctrl)
{
    CDrawShapeList& shapes = m_model.drawing.shapes;
    const bool moved = HasMoved(m_start, view);
    // A press that hit a shape: a drag moves or resizes, a plain click selects it alone, and a
    // Shift or Ctrl click toggles it.
    if (m_dragMode != 0 && m_hitIndex >= 0 && m_hitIndex < shapes.GetSize()) {
        CDrawShape* hit = shapes.GetShape(m_hitIndex);
        if (moved) {
            // Dragging an unselected shape selects it alone first, so MoveResize acts on it and
            // not on an older selection.
            if (!hit->selected) {
                SelectHitShapeAlone();
            }
            const CPoint from = ToImage(m_start);
            const CPoint to = ToImage(view);
            // Both ends are converted to image coordinates; MoveResize gets the drag mode chosen
            // at the press.
            shapes.MoveResize(m_dragMode, from.x, from.y, to.x, to.y, m_mapping.GetHitTolerance());
            m_model.RenderImage();
            m_model.SetModifiedFlag(true);
        } else if (shift || ctrl) {
            hit->selected = !hit->selected;
        } else {
            SelectHitShapeAlone();
        }
        return;
    }
    // On empty space, Shift with Ctrl keeps the selection; any other press clears it, and a drag
    // of more than one pixel then selects through SelectInRect.
    if (shift && ctrl) {
        return;
    }
    shapes.DeselectAll();
    if (moved) {
        CRect band(ToImage(m_start), ToImage(view));
        // Normalizing lets the band be dragged up or to the left as well.
        band.NormalizeRect();
        shapes.SelectInRect(band);
    }
}

void CEditTools::FinishShape(CPoint image, bool shift, const DrawingDefaults& defaults,
                             IDrawPropertyDialogs& dialogs)
{
    // Each branch finishes its own kind and decides whether it is kept; a rejected shape is
    // discarded below.
    CDrawShape* shape = m_pending.get();
    bool accepted = false;
    if (auto* area = dynamic_cast<CDrawArea*>(shape)) {
        const CSize shown = m_model.GetDisplaySize();
        area->DragCornerKeepAspect(shown.cx, shown.cy, image.x, image.y, shift);
        // Normalized after the aspect drag so the size check sees a positive width and height.
        area->Normalize();
        // One area crops a photo; a second one is never made.
        accepted = IsBigEnough(area->GetRect()) && !m_model.drawing.shapes.hasArea;
    } else if (auto* box = dynamic_cast<CDrawBox*>(shape)) { // an ellipse too
        box->x2 = image.x;
        box->y2 = image.y;
        TakeOutlineDefaults(*box, defaults);
        box->Normalize();
        accepted = IsBigEnough(box->GetRect());
    } else if (auto* shade = dynamic_cast<CDrawShade*>(shape)) {
        shade->x2 = image.x;
        shade->y2 = image.y;
        shade->Normalize();
        accepted = IsBigEnough(shade->GetRect());
    } else if (auto* line = dynamic_cast<CDrawLine*>(shape)) {
        line->end = image;
        line->width = defaults.borderWidth;
        line->color = defaults.borderColor;
        // A line is kept only when its ends are more than one pixel apart on some axis.
        accepted = HasMoved(line->start, line->end);
    } else if (auto* text = dynamic_cast<CDrawText*>(shape)) {
        text->corners[0] = image;
        text->textColor = defaults.textColor;
        text->text = "テキスト";
        TakeShadowDefaults(*text, defaults);
        text->GetTextExtent();
        // The properties dialog sees the default text; a false result or an emptied text rejects
        // the shape, and an accepted text is measured again because its contents may have changed.
        accepted = text->Properties(dialogs) && !text->text.IsEmpty();
        if (accepted) {
            text->GetTextExtent();
        }
    } else if (auto* points = dynamic_cast<CDrawPointListShape*>(shape)) {
        // The first click stores its point twice: a fixed corner and one that follows the pointer.
        // Each later click fixes the moving point where clicked and adds a new moving one, so
        // after three clicks the list holds four points and the shape stays pending.
        if (points->points.GetSize() == 0) {
            points->points.AddPoint(image);
        } else {
            points->points.Point(points->points.GetSize() - 1) = image;
        }
        points->points.AddPoint(image);
        return;
    }
    if (!accepted) {
        m_pending.reset();
        return;
    }
    // Only boxes, ellipses and lines take the shadow defaults here; text took them above, and
    // shades and areas get none.
    if (shape->KindName() == DrawKind::kBox || shape->KindName() == DrawKind::kEllipse ||
        shape->KindName() == DrawKind::kLine) {
        TakeShadowDefaults(*shape, defaults);
    }
    // Moving from m_pending leaves it null, ready for the next shape.
    Accept(std::move(m_pending));
}

void CEditTools::Accept(std::unique_ptr<CDrawShape> shape)
{
    CDrawShapeList& shapes = m_model.drawing.shapes;
    shapes.DeselectAll();
    shape->selected = true;
    if (shape->KindName() == DrawKind::kArea) {
        // The area stays at the bottom of the stack.
        shapes.InsertAt(0, shape.release());
        shapes.hasArea = true;
        m_tool = EditorCommand::kSelect;
    } else {
        shapes.AddShape(std::move(shape));
    }
    m_model.RenderImage();
    m_model.SetModifiedFlag(true);
}

// Double click

bool CEditTools::DoubleClick(const DrawingDefaults& defaults)
{
    // True is returned only for the select tool; clearing dragging makes the release that follows
    // the double click do nothing.
    if (m_tool == EditorCommand::kSelect) {
        m_dragging = false;
        return true;
    }
    if (auto* polygon = dynamic_cast<CDrawPolygon*>(m_pending.get())) {
        // Three corners and the point that follows the pointer.
        if (polygon->points.GetSize() >= 4) {
            polygon->points.RemoveAt(polygon->points.GetSize() - 1);
            TakeOutlineDefaults(*polygon, defaults);
            TakeShadowDefaults(*polygon, defaults);
            Accept(std::move(m_pending));
        }
    } else if (auto* freeLine = dynamic_cast<CDrawFreeLine*>(m_pending.get())) {
        // A free line needs at least two points left after its moving point is removed; otherwise
        // it stays pending.
        if (freeLine->points.GetSize() >= 3) {
            freeLine->points.RemoveAt(freeLine->points.GetSize() - 1);
            freeLine->width = defaults.borderWidth;
            freeLine->color = defaults.borderColor;
            Accept(std::move(m_pending));
        }
    }
    m_dragging = false;
    return false;
}

// Feedback

void CEditTools::DrawFeedback(Canvas& dc) const
{
    const CDrawShapeList& shapes = m_model.drawing.shapes;
    if (m_pending != nullptr) {
        // Mode 7 is passed for a polygon and 0 for every other pending shape, with the start and
        // previous points in view coordinates.
        const int mode = m_pending->KindName() == DrawKind::kPolygon ? 7 : 0;
        m_pending->DrawDragFeedback(dc, m_mapping, mode, m_start.x, m_start.y, m_previous.x, m_previous.y);
    }
    // Selection feedback appears only during a drag with the select tool.
    if (!m_dragging || m_tool != EditorCommand::kSelect) {
        return;
    }
    if (m_dragMode == 0) {
        if (HasMoved(m_start, m_previous)) {
            CRect band(m_start, m_previous);
            band.NormalizeRect();
            // The band is stored in view coordinates and drawn in client coordinates.
            m_mapping.ViewToClientRect(band);
            dc.DrawFocusRect(band);
        }
        return;
    }
    for (int i = 0; i < shapes.GetSize(); ++i) {
        const CDrawShape* shape = shapes.GetShape(i);
        // Mode 1 shows every selected shape moving together; other modes show only the hit shape,
        // and only if it is selected.
        const bool dragged = m_dragMode == 1 ? shape->selected : (i == m_hitIndex && shape->selected);
        if (dragged) {
            shape->DrawDragFeedback(dc, m_mapping, m_dragMode, m_start.x, m_start.y, m_previous.x,
                                    m_previous.y);
        }
    }
}
