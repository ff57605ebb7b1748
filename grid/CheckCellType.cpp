/*
 * Draws and toggles check box cells whose state is the cell's number value. Draw paints the
 * borders and back colour, then a box placed by BoxRect, then the mark from DrawMark, then the
 * label beside the box. A release of the left button inside the box of the current cell, or Space,
 * goes through Toggle. Toggle writes the next state from NextState to the stored cell, repaints it
 * and sends CheckToggled to the owner.
 */
#include "grid/CheckCellType.h"

#include "grid/CellGridCore.h"
#include "grid/CellRecord.h"
#include "platform/SystemColors.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

namespace {

constexpr COLORREF kLightGrey = RGB(0xE1, 0xE1, 0xE1);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The number value truncated to int: 0 off, 1 on, 2 the third state.
int StateOf(const CCellRecord& record)
{
    return static_cast<int>(record.GetNumberValue());
}

} // namespace

CCheckCellType::CCheckCellType()
{
    m_editable = 0;
    m_overflowAllowed = 0;
    m_drawLabel = 1;
}

CRect CCheckCellType::BoxRect(const CRect& cell, const CCellRecord& record)
{
    // The box is 12 pixels square, smaller in short cells: a cell 10 high gets a 4-pixel box, one
    // 20 high a 12-pixel box.
    const int size = std::min(cell.Height() - 6, 12);
    const std::uint32_t style = record.GetTypeStyle();
    const unsigned short align = record.GetAlignFlags();
    int x = cell.left + 3;
    // Without ByAlignment the box sits 3 pixels from the left and is centred vertically: 20 high
    // with a 12 box gives top + 4.
    int y = cell.top + (cell.Height() - size) / 2;
    if (style & CheckStyle::ByAlignment) {
        if (align & CellAlign::Center) {
            x = cell.left + (cell.Width() - size) / 2;
        } else if (align & CellAlign::Right) {
            x = cell.right - size - 6;
        }
        // 0x8 is the Top alignment bit, so Top takes precedence over Bottom.
        if (align & 0x8) {
            y = cell.top + 3;
        } else if (align & CellAlign::Bottom) {
            y = cell.bottom - size - 6;
        }
    }
    // A negative size from a cell under 6 pixels high gives an empty box, while x and y still use
    // the raw size.
    return CRect(x, y, x + std::max(size, 0), y + std::max(size, 0));
}

int CCheckCellType::NextState(int state, std::uint32_t style)
{
    const int states = (style & CheckStyle::ThreeStates) ? 3 : 2;
    // Adding states before the final modulo keeps the result within 0 to states - 1 for negative
    // or out-of-range values. Two states: 1 gives 0, 0 gives 1. Three states: 2 gives 0. -1 with
    // two states gives (-1 + 2 + 1) % 2 = 0.
    return ((state % states) + states + 1) % states;
}

void CCheckCellType::Draw(Canvas& dc, const CRect& rect, int column, int row, CCellRecord& record,
                          int selected, int current)
{
    const CRect inner = DrawBorders(dc, rect, record);
    COLORREF text, back;
    GetColors(record, selected, current, text, back);
    dc.FillRect(inner, back);
    // The box is placed in the full cell rectangle, not the one inside the borders.
    const CRect box = BoxRect(rect, record);
    const std::uint32_t style = record.GetTypeStyle();
    const int state = StateOf(record);
    // Boxes 5 pixels wide or less, which means cells under 12 pixels high, get no box or mark,
    // only the label.
    if (box.Width() > 5) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        // One-pixel lines: the top and left edges in the first colour, the right and bottom edges
        // in the second.
        auto frame = [&](const CRect& r, COLORREF leftTop, COLORREF rightBottom) {
            dc.FillRect(CRect(r.left, r.top, r.right, r.top + 1), leftTop);
            dc.FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), leftTop);
            dc.FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), rightBottom);
            dc.FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), rightBottom);
        };
        CRect inside = box;
        // A sunken or raised box has two frames and loses 2 pixels on each side. A plain box has
        // one black frame.
        if (style & CheckStyle::Sunken) {
            frame(box, shadow, kLightGrey);
            inside.DeflateRect(1, 1);
            frame(inside, kBlack, face);
            inside.DeflateRect(1, 1);
        } else if (style & CheckStyle::Raised) {
            frame(box, kLightGrey, kBlack);
            inside.DeflateRect(1, 1);
            frame(inside, face, shadow);
            inside.DeflateRect(1, 1);
        } else {
            frame(box, kBlack, kBlack);
            inside.DeflateRect(1, 1);
        }
        if (state == 2 || record.IsReadOnly()) {
            // The checkerboard of the third state and of boxes that cannot change.
            const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
            for (int y = inside.top; y < inside.bottom; ++y) {
                for (int x = inside.left; x < inside.right; ++x) {
                    // The colour alternates with the parity of the offset from the inner top-left,
                    // so neighbouring pixels differ.
                    dc.SetPixel(x, y, ((x - inside.left + y - inside.top) & 1) ? light : face);
                }
            }
        } else {
            dc.FillRect(inside, GetSysColor(COLOR_WINDOW));
        }
        if (state > 0) {
            DrawMark(dc, inside, state, style);
        }
    }
    // With ByAlignment the box may sit anywhere in the cell, so no label is drawn.
    if (!(style & CheckStyle::ByAlignment)) {
        CRect label = inner;
        // The label starts 6 pixels past the box's width: with a 12-pixel box, 18 pixels into the
        // cell.
        label.left = std::max(inner.left, rect.left + box.Width() + 6);
        DrawCellText(dc, label, 0, record, selected, current);
    }
    (void)column;
    (void)row;
}

void CCheckCellType::DrawMark(Canvas& dc, const CRect& box, int state, std::uint32_t style) const
{
    // The third state's mark is grey, the checked state's black.
    const COLORREF color = state == 2 ? GetSysColor(COLOR_BTNSHADOW) : kBlack;
    const Canvas::Pen old = dc.SelectPen(Canvas::Pen{PS_SOLID, 0, color});
    // Larger boxes get three more strokes beside the first, so that the mark is bold.
    const CPoint offsets[] = {CPoint(0, 0), CPoint(1, 0), CPoint(0, 1), CPoint(1, 1)};
    // Boxes wider than 9 pixels get all four offsets, which thicken each line by one pixel right
    // and down.
    const int strokes = box.Width() > 9 ? 4 : 1;
    for (int i = 0; i < strokes; ++i) {
        const int dx = offsets[i].x;
        const int dy = offsets[i].y;
        if (style & CheckStyle::Tick) {
            // The tick runs down from near the left edge to a point 3 above the bottom, then up to
            // the top-right corner.
            dc.MoveTo(box.left + 1 + dx, box.bottom - 5 + dy);
            dc.LineTo(box.left + 3 + dx, box.bottom - 3 + dy);
            dc.LineTo(box.right - 1 + dx, box.top + dy);
        } else {
            // Both diagonals of the box less two pixels right and bottom.
            dc.MoveTo(box.left + dx, box.top + dy);
            dc.LineTo(box.right - 2 + dx, box.bottom - 2 + dy);
            dc.MoveTo(box.right - 3 + dx, box.top + dy);
            dc.LineTo(box.left - 1 + dx, box.bottom - 2 + dy);
        }
    }
    // The previous pen is restored so the canvas is left as it was found.
    dc.SelectPen(old);
}

int CCheckCellType::Toggle(int column, int row, const CCellRecord& shown, bool bySpace)
{
    // The stored cell, not the display copy, is what gets written back, so only its number value
    // changes.
    CCellRecord stored;
    m_grid->ReadCell(column, row, stored);
    // Space re-checks read-only on the stored cell as well as the one shown.
    if (bySpace && stored.IsReadOnly()) {
        return 0;
    }
    // Space steps from the stored state, a click from the state shown. The style always comes from
    // the shown record.
    const int state = NextState(StateOf(bySpace ? stored : shown), shown.GetTypeStyle());
    stored.SetNumberValue(state);
    m_grid->WriteCell(column, row, stored);
    // For Space the cell is repainted before the owner hears of the toggle; for a click the owner
    // hears first.
    if (bySpace) {
        m_grid->RepaintCell(column, row);
        m_grid->OnCellTypeNotify(m_index, column, row, CCellTypeNotification::CheckToggled(state));
    } else {
        m_grid->OnCellTypeNotify(m_index, column, row, CCellTypeNotification::CheckToggled(state));
        m_grid->RepaintCell(column, row);
    }
    return 1;
}

int CCheckCellType::OnLButton(int column, int row, int down, const CRect& rect, CPoint point)
{
    // Only a release toggles, and only in the current cell, so the press that makes a cell current
    // does not also toggle it.
    if (down || m_grid == nullptr || column != m_grid->CurrentColumn() || row != m_grid->CurrentRow()) {
        return 0;
    }
    CCellRecord shown;
    m_grid->ReadCellForDisplay(column, row, shown);
    if (shown.IsReadOnly() || !BoxRect(rect, shown).PtInRect(point)) {
        return 0;
    }
    return Toggle(column, row, shown, false);
}

int CCheckCellType::OnDblClick(int column, int row, const CRect& rect, CPoint point)
{
    // The second press of a double click toggles nothing.
    OnLButton(column, row, 1, rect, point);
    return 0;
}

int CCheckCellType::OnChar(int column, int row, unsigned int* character)
{
    // Both a normal and a full-width space count, through IsSpace.
    if (m_grid == nullptr || character == nullptr || !IsSpace(*character)) {
        return 0;
    }
    CCellRecord shown;
    m_grid->ReadCellForDisplay(column, row, shown);
    if (shown.IsReadOnly()) {
        return 0;
    }
    return Toggle(column, row, shown, true);
}
