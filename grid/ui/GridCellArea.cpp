/*
 * Shows the grid's cells and turns the keyboard, the mouse and input-method compositions into grid
 * actions. Each event goes first to the cell type under the current cell or the pointer, and then
 * to the grid with that type's result, so the owner sees whether the type took it. Drawing goes
 * through the base window's cached picture: UpdateArea repaints queued cells into it, and
 * otherwise falls back to a full redraw. A left drag captures the mouse and runs DragStep, which
 * re-arms a one-shot timer while the pointer lies past the edges. The composing flag is set at
 * once by the input-method callback, while OnComposition runs later through CallAfter.
 */
#include "grid/ui/GridCellArea.h"

#include "grid/CellRangeList.h"
#include "grid/GridAutoScroll.h"
#include "grid/GridEditWindow.h"
#include "grid/GridHitZones.h"
#include "grid/ui/CellEditBase.h"
#include "grid/ui/CellGrid.h"
#include "grid/ui/GridChars.h"
#include "grid/ui/GridKeys.h"
#include "platform/VirtualKeys.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/InputMethod.h"
#include "platform/ui/WxText.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Only these keys end in MoveByKey; every other key is skipped on to wx after the cell type and
// grid have seen it.
bool IsNavigationKey(unsigned int key)
{
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

} // namespace

// Binds every handler to this window. Key repeat and auto-scroll state start idle, and the key
// stopwatch starts so the first repeat check measures from construction.
CGridCellArea::CGridCellArea(CCellGrid& grid)
    : CGridPartWindow(grid, GridPartId::CellArea, wxWANTS_CHARS), m_autoScroll(this)
{
    Bind(wxEVT_KEY_DOWN, &CGridCellArea::HandleKeyDown, this);
    Bind(wxEVT_KEY_UP, &CGridCellArea::OnKeyUp, this);
    Bind(wxEVT_CHAR, &CGridCellArea::HandleChar, this);
    Bind(wxEVT_LEFT_DOWN, &CGridCellArea::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGridCellArea::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CGridCellArea::OnLeftDouble, this);
    Bind(wxEVT_RIGHT_DOWN, &CGridCellArea::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CGridCellArea::OnRightUp, this);
    Bind(wxEVT_MOTION, &CGridCellArea::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &CGridCellArea::OnWheel, this);
    Bind(wxEVT_CREATE, &CGridCellArea::OnRealised, this);
    Bind(wxEVT_SET_FOCUS, &CGridCellArea::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CGridCellArea::OnKillFocus, this);
    Bind(wxEVT_SET_CURSOR, &CGridCellArea::OnSetCursor, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGridCellArea::OnCaptureLost, this);
    Bind(wxEVT_TIMER, &CGridCellArea::OnAutoScroll, this);
    m_sinceKey.Start();
}

// Draws the whole picture when the base window rebuilds or redraws it afresh. It passes an empty
// list and true, where UpdateArea passes the queued cells and false.
void CGridCellArea::Render(Canvas& dc, CSize)
{
    CCellRangeList all;
    Grid().Painter().PaintCellArea(dc, all, true);
}

// Tries the cheapest update first and falls back to a full redraw. Each fallback empties the
// queue, because the full redraw covers those cells too.
void CGridCellArea::UpdateArea(CCellRangeList& queued)
{
    CCellGrid& grid = Grid();
    const CGridSheetInfo& sheet = *grid.CurrentSheet();
    const CSize size = CSize(GetClientSize().x, GetClientSize().y);
    // With no picture, or one of the wrong size, the paint handler rebuilds it whole, so only a
    // repaint is asked for.
    if (!IsPictureValid() || Picture().Width() != size.cx || Picture().Height() != size.cy) {
        queued.Clear();
        Refresh(false);
        return;
    }
    if (grid.FullRepaint() || sheet.vScrollHint || sheet.hScrollHint) {
        queued.Clear();
        InvalidatePicture();
        return;
    }
    const bool scrolled =
        sheet.leftColumn != sheet.previousLeftColumn || sheet.topRow != sheet.previousTopRow;
    // ScrollPicture moves the picture's pixels by the scroll and can add uncovered strips to the
    // queue; if it cannot, the picture is drawn anew.
    if (!grid.Painter().ScrollPicture(Picture(), queued)) {
        queued.Clear();
        InvalidatePicture();
        return;
    }
    Canvas dc(Picture());
    const CRect changed = grid.Painter().PaintCellArea(dc, queued, false);
    // After a scroll every pixel may have moved, so the whole window is refreshed and not just the
    // repainted rectangle.
    if (scrolled) {
        Refresh(false);
    } else if (!changed.IsRectEmpty()) {
        RefreshRect(wxRect(changed.left, changed.top, changed.Width(), changed.Height()), false);
    }
}

void CGridCellArea::EnableTips(bool enable)
{
    m_tips = enable;
    // -2 matches neither a cell nor -1 (off the cells), so the next UpdateTip always sets or
    // clears the tip.
    m_tipColumn = m_tipRow = -2;
    if (!enable) {
        UnsetToolTip();
    }
}

// HitTestCell returns 0 on a hit. On a miss the outputs become -1 and an empty rectangle, so
// callers can pass them on to the grid unchanged.
bool CGridCellArea::CellAt(CPoint point, int& column, int& row, CRect& rect)
{
    if (Grid().HitTestCell(point.x, point.y, column, row) != 0) {
        column = row = -1;
        rect = CRect();
        return false;
    }
    Grid().GetCellRect(column, row, rect);
    return true;
}

void CGridCellArea::HandleKeyDown(wxKeyEvent& event)
{
    CCellGrid& grid = Grid();
    // The keys of a composition (Return, Space, the arrows) are the input method's.
    if (m_composing) {
        event.Skip();
        return;
    }
    const CGridSheetInfo& sheet = *grid.CurrentSheet();
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
    unsigned int key = CGridKeys::VirtualKey(event);
    if (key == 0) {
        event.Skip();
        return;
    }
    // When repeatDivisor is below 1 every repeat moves one cell and none is dropped.
    int step = 1;
    if (sheet.repeatDivisor >= 1) {
        int pause = 0;
        step = m_repeat.NextStep(sheet.repeatDivisor, sheet.repeatDelay, &pause);
        // Repeats that come sooner than the delay are dropped instead of waited for.
        if (pause > 0 && m_sinceKey.Time() < pause) {
            return;
        }
    }
    m_sinceKey.Start();
    const int column = grid.CurrentColumn();
    const int row = grid.CurrentRow();
    // The cell type may change the key through the pointer, and the grid and the navigation check
    // then see the changed key.
    const int processed = grid.GetCellTypeAt(column, row)->OnKeyDown(column, row, &key);
    grid.OnGridKeyDown(&key, processed);
    if (!IsNavigationKey(key)) {
        event.Skip();
        return;
    }
    // Ctrl with a navigation key is passed along to MoveByKey, and step can exceed 1 while a key
    // repeats.
    grid.MoveByKey(key, step, event.ControlDown());
}

void CGridCellArea::OnKeyUp(wxKeyEvent& event)
{
    CCellGrid& grid = Grid();
    // Releasing any key ends the repeat run, so the next press starts counting from one again.
    InputMethod::FilterKeyRelease(*this);
    m_repeat.Reset();
    unsigned int key = CGridKeys::VirtualKey(event);
    const int column = grid.CurrentColumn();
    const int row = grid.CurrentRow();
    const int processed = grid.GetCellTypeAt(column, row)->OnKeyUp(column, row, &key);
    grid.OnGridKeyUp(&key, processed);
    event.Skip();
}

void CGridCellArea::HandleChar(wxKeyEvent& event)
{
    CCellGrid& grid = Grid();
    const bool control = event.ControlDown() || event.AltDown();
    unsigned int character = 0;
    // With Ctrl or Alt, or with no Unicode value, only key codes below 0x80 count as characters;
    // others become 0 and go to TypeUncodedChar. A character that FromWx maps to 0 ends there as
    // well.
    if (control || event.GetUnicodeKey() == WXK_NONE) {
        const int code = event.GetKeyCode();
        character = code >= 0 && code < 0x80 ? static_cast<unsigned int>(code) : 0;
    } else {
        character = CGridChars::FromWx(event.GetUnicodeKey());
    }
    if (character == 0) {
        // Keys without a character (F3 ...) are the menu accelerators'.
        if (!TypeUncodedChar(event)) {
            event.Skip();
        }
        return;
    }
    // An input method hands over all its characters at once; after the first one opened the
    // edit, the rest belong to it.
    if (grid.IsEditing()) {
        if (CGridEditWindow* edit = grid.ActiveEditWindow()) {
            edit->SendChar(character);
        }
        return;
    }
    const int column = grid.CurrentColumn();
    const int row = grid.CurrentRow();
    const int processed = grid.GetCellTypeAt(column, row)->OnChar(column, row, &character);
    grid.OnGridChar(&character, processed);
    // Typing into a cell edits it, unless the cell's type or the owner took the character.
    if (!processed && !control && character >= 0x20 && character != 0x7F && column >= 0 && row >= 0) {
        grid.BeginEditWithKey(character);
    }
    // A chord that nothing took (Ctrl+C, Alt+V ...) goes on to the menus' accelerators.
    if (!processed && control) {
        event.Skip();
    }
}

// Returns true whenever a printable character without Ctrl or Alt arrived, even if no cell is
// current or the edit could not open, so the caller does not skip it.
bool CGridCellArea::TypeUncodedChar(const wxKeyEvent& event)
{
    CCellGrid& grid = Grid();
    const wxChar wide = event.GetUnicodeKey();
    if (wide == WXK_NONE || wide < 0x20 || event.ControlDown() || event.AltDown()) {
        return false;
    }
    // BeginEditWithKey(0) opens the edit without typing into it; a nonzero result means it did not
    // open.
    if (grid.CurrentColumn() < 0 || grid.CurrentRow() < 0 ||
        (!grid.IsEditing() && grid.BeginEditWithKey(0) != 0)) {
        return true;
    }
    if (auto* edit = dynamic_cast<CCellEditBase*>(grid.ActiveEditWindow());
        edit != nullptr && grid.IsEditing()) {
        // A composition still shown in the edit is ended first, so the raw character follows the
        // text already there.
        edit->EndComposition();
        edit->WriteText(wxString(wide));
    }
    return true;
}

void CGridCellArea::OnComposition(InputMethod::CompositionChange change)
{
    CCellGrid& grid = Grid();
    if (change == InputMethod::CompositionChange::kStarted) {
        // By the time this runs the composition may already have ended (m_composing false), or a
        // click or focus change may intervene. An edit is opened only when none is open, nothing
        // is captured, this window has the keyboard, a cell is current, and the edit really
        // opened.
        if (!m_composing || grid.IsEditing() || HasCapture() || FindFocus() != this ||
            grid.CurrentColumn() < 0 || grid.CurrentRow() < 0 || grid.BeginEditWithKey(0) != 0 ||
            !grid.IsEditing()) {
            return;
        }
    }
    auto* edit = dynamic_cast<CCellEditBase*>(grid.ActiveEditWindow());
    // Once the edit has the keyboard, the input method talks to it directly and this window has
    // nothing left to do.
    if (!grid.IsEditing() || edit == nullptr || edit->HasFocus()) {
        return;
    }
    if (change == InputMethod::CompositionChange::kEnded) {
        // A new composition that started after this one ended keeps the keyboard here; the edit
        // takes it only when none is in progress.
        if (!m_composing && FindFocus() == this) {
            edit->TakeKeyboard();
        }
        return;
    }
    const InputMethod::Composition composition = InputMethod::CurrentComposition(*this);
    // Empty text means the composition was cancelled or committed, so the preview in the edit is
    // cleared.
    if (composition.text.empty()) {
        edit->EndComposition();
    } else {
        edit->ShowComposition(composition.text, composition.cursor);
    }
    // The candidates show beside the cell.
    InputMethod::SetCursorArea(*this, edit->GetRect());
}

void CGridCellArea::OnLeftDown(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    // Taking the focus ends an edit in progress before the press is looked at.
    if (FindFocus() != this) {
        SetFocus();
    }
    // After SetFocus an edit is normally closed; if one is still open, the press is ignored.
    if (grid.IsEditing()) {
        return;
    }
    // Capture keeps motion and the release coming here while the pointer is dragged outside the
    // window.
    if (!HasCapture()) {
        CaptureMouse();
    }
    const CPoint point = PointOf(event);
    grid.SetSelectionTrigger(SelectionTrigger::LeftButton, CGridKeys::MouseFlags(event));
    int column, row;
    CRect rect;
    int processed = 0;
    if (CellAt(point, column, row, rect)) {
        UpdateBlockZone(point);
        // A press on the selection's edge or corner leaves the cursor and the selection where they
        // are.
        if (!m_onBlockEdge && !m_onBlockCorner) {
            grid.MoveToCell(column, row);
        }
        // Recording the press point means the first motion only counts as a drag once the pointer
        // leaves it.
        m_lastDrag = point;
        processed = grid.GetCellTypeAt(column, row)->OnLButton(column, row, 1, rect, point);
        // While the cell type holds the mouse, OnMotion sends moves to it and does not extend the
        // selection.
        m_typeHasMouse = processed != 0;
    }
    grid.OnCellLButton(column, row, 1, rect, point, processed);
    // The trigger returns to Keyboard, so later cursor moves are not taken as mouse selections.
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
}

void CGridCellArea::OnLeftUp(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    // Ending the drag first stops the timer, so no step runs after the button is up.
    StopAutoScroll();
    const CPoint point = PointOf(event);
    int column, row;
    CRect rect;
    int processed = 0;
    if (CellAt(point, column, row, rect)) {
        processed = grid.GetCellTypeAt(column, row)->OnLButton(column, row, 0, rect, point);
    }
    grid.OnCellLButton(column, row, 0, rect, point, processed);
    if (HasCapture()) {
        ReleaseMouse();
    }
    m_typeHasMouse = false;
}

void CGridCellArea::OnLeftDouble(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    if (grid.IsEditing()) {
        return;
    }
    const CPoint point = PointOf(event);
    int column, row;
    CRect rect;
    int processed = 0;
    if (CellAt(point, column, row, rect)) {
        processed = grid.GetCellTypeAt(column, row)->OnDblClick(column, row, rect, point);
    }
    grid.OnCellDblClick(column, row, rect, point, processed);
}

void CGridCellArea::OnRightDown(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    if (FindFocus() != this) {
        SetFocus();
    }
    if (grid.IsEditing()) {
        return;
    }
    const CPoint point = PointOf(event);
    grid.SetSelectionTrigger(SelectionTrigger::RightButton, CGridKeys::MouseFlags(event));
    int column, row;
    CRect rect;
    int processed = 0;
    if (CellAt(point, column, row, rect)) {
        // A right press always moves the cursor to the cell, even on the selection's edge, unlike
        // the left press.
        grid.MoveToCell(column, row);
        processed = grid.GetCellTypeAt(column, row)->OnRButton(column, row, 1, rect, point);
    }
    grid.OnCellRButton(column, row, 1, rect, point, processed);
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
    // The menu is placed in screen coordinates; column and row are -1 when the press missed the
    // cells.
    if (grid.CurrentSheet()->popupMenuEnabled) {
        const wxPoint screen = ClientToScreen(event.GetPosition());
        grid.ShowPopupMenu(column, row, CPoint(screen.x, screen.y), GridSection::CellArea);
    }
}

void CGridCellArea::OnRightUp(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    const CPoint point = PointOf(event);
    int column, row;
    CRect rect;
    int processed = 0;
    if (CellAt(point, column, row, rect)) {
        processed = grid.GetCellTypeAt(column, row)->OnRButton(column, row, 0, rect, point);
    }
    grid.OnCellRButton(column, row, 0, rect, point, processed);
}

void CGridCellArea::OnMotion(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    if (grid.IsEditing()) {
        return;
    }
    const CPoint point = PointOf(event);
    const unsigned int flags = CGridKeys::MouseFlags(event);
    // The moves go to the current cell's type, the one that took the press, whichever cell the
    // pointer now lies over.
    if (m_typeHasMouse) {
        const int column = grid.CurrentColumn();
        const int row = grid.CurrentRow();
        const int processed = grid.GetCellTypeAt(column, row)->OnMouseMove(column, row, point, flags);
        grid.OnCellMouseMove(column, row, point, flags, processed);
        return;
    }
    grid.SetSelectionTrigger(SelectionTrigger::MouseMove, flags);
    int column, row;
    CRect rect;
    if (CellAt(point, column, row, rect)) {
        const int processed = grid.GetCellTypeAt(column, row)->OnMouseMove(column, row, point, flags);
        grid.OnCellMouseMove(column, row, point, flags, processed);
    }
    // A drag step runs only with the left button down, the mouse captured by OnLeftDown, and the
    // pointer on a new point since the last step.
    if (event.LeftIsDown() && HasCapture() && point != m_lastDrag) {
        m_lastDrag = point;
        const int pause = DragStep(point);
        if (pause > 0) {
            // The timer fires once; OnAutoScroll re-arms it for as long as steps keep scrolling.
            m_autoScroll.StartOnce(pause);
        } else {
            StopAutoScroll();
        }
    }
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
    if (m_tips) {
        UpdateTip(point);
    }
}

// Chooses how to move the cursor or view for a pointer over a cell, then lets CGridAutoScroll
// decide further steps from the pointer's place in the area.
int CGridCellArea::DragStep(CPoint point)
{
    CCellGrid& grid = Grid();
    const CGridSheetInfo& sheet = *grid.CurrentSheet();
    int column, row;
    bool overLastColumn = false;
    bool overLastRow = false;
    if (grid.HitTestCell(point.x, point.y, column, row) == 0) {
        // Example: with 2 locked columns, leftColumn 5 and the cursor at column 6, a pointer over
        // the locked strip scrolls back a column rather than jumping the cursor into the locked
        // part.
        if (sheet.cursorColumn >= sheet.lockedColumns && sheet.lockedColumns > 0 &&
            point.x < sheet.lockedWidth && sheet.leftColumn > sheet.lockedColumns) {
            grid.MoveColumns(MoveKind::Back);
        } else if (sheet.cursorRow >= sheet.lockedRows && sheet.lockedRows > 0 &&
                   point.y < sheet.lockedHeight && sheet.topRow > sheet.lockedRows) {
            grid.MoveRows(MoveKind::Back);
        } else {
            grid.MoveToCell(column, row);
        }
        // Over the last visible column or row, ForPointer is told so, which it can use to step
        // further even inside the area.
        overLastColumn = column == sheet.lastVisibleColumn;
        overLastRow = row == sheet.lastVisibleRow;
    }
    const CGridAutoScroll::Step step = CGridAutoScroll::ForPointer(
        point, CSize(sheet.areaWidth, sheet.areaHeight), sheet.defaultColumnWidth, sheet.defaultRowHeight,
        sheet.autoScrollPower, sheet.autoScrollDelay, overLastColumn, overLastRow);
    if (step.columns != 0) {
        grid.MoveToCol(sheet.cursorColumn + step.columns);
    }
    if (step.rows != 0) {
        grid.MoveToRow(sheet.cursorRow + step.rows);
    }
    // Returns a pause only when a step moved something, so a pointer resting inside the area stops
    // the timer chain.
    return step.columns != 0 || step.rows != 0 ? step.intervalMs : 0;
}

void CGridCellArea::OnAutoScroll(wxTimerEvent&)
{
    CCellGrid& grid = Grid();
    // Releasing the button, losing capture or opening an edit ends the chain, because the timer is
    // then not re-armed.
    if (!HasCapture() || !wxGetMouseState().LeftIsDown() || grid.IsEditing()) {
        return;
    }
    // The timer carries no position, so the pointer is read now and turned into client
    // coordinates.
    const wxPoint position = ScreenToClient(wxGetMousePosition());
    grid.SetSelectionTrigger(SelectionTrigger::MouseMove, MK_LBUTTON);
    const int pause = DragStep(CPoint(position.x, position.y));
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
    if (pause > 0) {
        m_autoScroll.StartOnce(pause);
    }
}

void CGridCellArea::StopAutoScroll()
{
    m_autoScroll.Stop();
    m_lastDrag = CPoint(-100000, -100000);
}

void CGridCellArea::OnWheel(wxMouseEvent& event)
{
    CCellGrid& grid = Grid();
    // A zero wheel delta is treated as 120 so the division cannot fail. Example: rotation 120,
    // delta 120 and WheelStep 3 give FirstVisibleRow() − 3; rotation −240 gives +6.
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        return;
    }
    grid.SetSelectionTrigger(SelectionTrigger::MouseMove);
    grid.ScrollToTopRow(grid.FirstVisibleRow() - event.GetWheelRotation() * grid.WheelStep() / delta);
    grid.SetSelectionTrigger(SelectionTrigger::Keyboard);
}

void CGridCellArea::FollowCompositions()
{
    // wx makes the window's input context as it realises the window, which may come before the
    // window takes the keyboard or after (the list's grid as the program starts).
    if (m_followsCompositions) {
        return;
    }
    // The flag holds only a successful registration, so a failed one is tried again on the next
    // focus.
    m_followsCompositions =
        InputMethod::FollowCompositions(*this, [this](InputMethod::CompositionChange change) {
            // Known at once, so that keys and an edit opening meanwhile see it; acted on once the
            // input method is done telling.
            if (change != InputMethod::CompositionChange::kChanged) {
                // kChanged leaves the flag as it is; only start and end change it.
                m_composing = change == InputMethod::CompositionChange::kStarted;
            }
            CallAfter([this, change] { OnComposition(change); });
        });
}

void CGridCellArea::OnRealised(wxWindowCreateEvent& event)
{
    // Skipped first so the event still reaches other handlers; only this window's own creation
    // starts following.
    event.Skip();
    if (event.GetWindow() == this) {
        FollowCompositions();
    }
}

void CGridCellArea::OnSetFocus(wxFocusEvent& event)
{
    CCellGrid& grid = Grid();
    FollowCompositions();
    // An edit left open without the keyboard (its composition ended while the focus was away)
    // takes it, so that keys do not stay with the idle cell.
    if (grid.IsEditing() && !m_composing) {
        auto* edit = dynamic_cast<CCellEditBase*>(grid.ActiveEditWindow());
        if (edit != nullptr && !edit->HasFocus() && !edit->IsWaitingForFocus()) {
            // Deferred and checked again when it runs, because the edit or the focus may change
            // before then.
            CallAfter([this] {
                auto* open = dynamic_cast<CCellEditBase*>(Grid().ActiveEditWindow());
                if (Grid().IsEditing() && open != nullptr && FindFocus() == this) {
                    open->TakeKeyboard();
                }
            });
        }
    }
    m_hasFocus = true;
    // A press held by a cell type, or a key repeat, does not survive losing the focus.
    m_typeHasMouse = false;
    m_repeat.Reset();
    grid.OnGridSetFocus(GridSection::CellArea);
    // The current cell is repainted so its look follows the focus; the same holds in OnKillFocus.
    if (grid.CurrentColumn() >= 0 && grid.CurrentRow() >= 0) {
        grid.RepaintCell(grid.CurrentColumn(), grid.CurrentRow());
    }
    event.Skip();
}

void CGridCellArea::OnKillFocus(wxFocusEvent& event)
{
    CCellGrid& grid = Grid();
    m_hasFocus = false;
    grid.OnGridKillFocus(GridSection::CellArea);
    if (grid.CurrentColumn() >= 0 && grid.CurrentRow() >= 0) {
        grid.RepaintCell(grid.CurrentColumn(), grid.CurrentRow());
    }
    event.Skip();
}

// The flags are cleared first, so any early return leaves them false and a later press moves the
// cursor as usual.
const wxCursor& CGridCellArea::UpdateBlockZone(CPoint point)
{
    CCellGrid& grid = Grid();
    static const wxCursor arrow(wxCURSOR_ARROW);
    m_onBlockEdge = m_onBlockCorner = false;
    if (!grid.HasBlockCursors() || grid.IsEditing() || m_typeHasMouse ||
        grid.CurrentSheet()->selection.GetBlockCount() > 2) {
        return arrow;
    }
    int column, row;
    CRect cell;
    // A pointer over a button drawn in the cell keeps the arrow, so the button takes the press
    // instead of the block.
    if (CellAt(point, column, row, cell) &&
        grid.GetCellTypeAt(column, row)->IsOnButton(column, row, cell, point)) {
        return arrow;
    }
    int left, top, right, bottom;
    if (grid.FirstSelectedBlock(left, top, right, bottom) != 0) {
        return arrow;
    }
    CRect block;
    grid.GetRangeRect(left, top, right, bottom, block);
    switch (CGridHitZones::BlockZone(block, point)) {
    case CGridHitZones::Block::Corner:
        if (grid.BlockCornerCursor().IsOk()) {
            m_onBlockCorner = true;
            return grid.BlockCornerCursor();
        }
        // A corner without its own cursor is treated as an edge.
        [[fallthrough]];
    case CGridHitZones::Block::Edge:
        if (grid.BlockEdgeCursor().IsOk()) {
            m_onBlockEdge = true;
            return grid.BlockEdgeCursor();
        }
        return arrow;
    default:
        return arrow;
    }
}

void CGridCellArea::OnSetCursor(wxSetCursorEvent& event)
{
    event.SetCursor(UpdateBlockZone(CPoint(event.GetX(), event.GetY())));
}

void CGridCellArea::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    StopAutoScroll();
    m_typeHasMouse = false;
}

void CGridCellArea::UpdateTip(CPoint point)
{
    CCellGrid& grid = Grid();
    int column, row;
    if (grid.HitTestCell(point.x, point.y, column, row) != 0) {
        column = row = -1;
    }
    // The tip is only redone when the pointer reaches another cell, or leaves or re-enters the
    // cells.
    if (column == m_tipColumn && row == m_tipRow) {
        return;
    }
    m_tipColumn = column;
    m_tipRow = row;
    CString text;
    // A tip is shown only when the owner returns 1 with text for the cell; otherwise any earlier
    // tip is removed.
    if (column >= 0 && grid.OnGetHintText(column, row, GridSection::CellArea, text) == 1) {
        SetToolTip(ToWx(text));
    } else {
        UnsetToolTip();
    }
}
