/*
 * Draws drop list cells with a button at the right and opens the host's drop list window of
 * choices under a cell. A press on the button, Ctrl+Down or Space records the cell in
 * m_pressedColumn and m_pressedRow and calls OpenList. OpenList makes that cell current, lets the
 * owner edit the choices through ListOpening, then sizes and places the list with ListRect. The
 * list window reports back through Choose, which notifies the owner and stores the text, and
 * through ListClosed. m_pressedColumn is -1 when no list belongs to this type, a cell index while
 * one is pressed or open, and -2 after a list lost the focus elsewhere.
 */
#include "grid/DropListCellType.h"

#include "grid/CellGridCore.h"
#include "grid/CellRecord.h"
#include "grid/GridDropListWindow.h"
#include "platform/SystemColors.h"
#include "platform/VirtualKeys.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

// The button is as wide as the system's vertical scroll bar.
CDropListCellType::CDropListCellType() : m_buttonWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    m_overflowAllowed = 0;
}

int CDropListCellType::AdjustEditRect(CRect& rect)
{
    // The in-cell edit stops one pixel short of the button so that the button stays visible and
    // clickable.
    rect.right -= m_buttonWidth + 1;
    return 0;
}

CRect CDropListCellType::ButtonRect(const CRect& cell) const
{
    return CRect(cell.right - m_buttonWidth, cell.top, cell.right, cell.bottom);
}

bool CDropListCellType::IsListOpen() const
{
    CGridDropListWindow* list = m_grid != nullptr ? m_grid->Host().GetDropList() : nullptr;
    return list != nullptr && list->IsListOpen();
}

// Each choice must end in a newline; text after the last one is dropped. "a\nb\n" gives a and b,
// "a\nb" gives only a. Two newlines in a row give an empty choice.
CStringArray CDropListCellType::ParseChoices(const CString& label)
{
    CStringArray choices;
    int start = 0;
    while (true) {
        const int end = label.Find('\n', start);
        if (end < 0) {
            break;
        }
        choices.Add(label.Mid(start, end - start));
        start = end + 1;
    }
    return choices;
}

CRect CDropListCellType::ListRect(const CRect& cell, int choices, int longest, int lineHeight, int charWidth,
                                  CSize area)
{
    // The list starts 10 pixels right of the cell's left edge, just below the cell, and is at
    // least as wide as the cell.
    CRect rect(cell.left + 10, cell.bottom, cell.right + 10, cell.bottom);
    // Width is a guess from character counts: 10 characters of width 7 need 92 pixels.
    const int wanted = longest * std::max(charWidth, 1) + 22;
    if (rect.Width() < wanted) {
        rect.right = rect.left + wanted;
    }
    // One line more than the choices, capped at kMaxRows lines, plus 2 pixels. For 3 choices under
    // the cap with 16-pixel lines that is 4 * 16 + 2 = 66.
    rect.bottom = rect.top + std::min(choices + 1, kMaxRows) * std::max(lineHeight, 1) + 2;
    if (rect.bottom > area.cy) {
        // A list running past the area's bottom moves up, but never above the area's top. The same
        // rule applies to the right edge.
        rect.OffsetRect(0, -std::min(rect.bottom - area.cy, rect.top));
    }
    if (rect.right > area.cx) {
        rect.OffsetRect(-std::min(rect.right - area.cx, rect.left), 0);
    }
    return rect;
}

bool CDropListCellType::OpenList()
{
    CGridDropListWindow* list = m_grid->Host().GetDropList();
    if (list == nullptr || list->IsListOpen() || m_pressedColumn < 0 || m_pressedRow < 0) {
        return false;
    }
    // The move may be refused or redirected, so the current cell is checked again before opening.
    m_grid->MoveToCell(m_pressedColumn, m_pressedRow);
    const int column = m_grid->CurrentColumn();
    const int row = m_grid->CurrentRow();
    if (column != m_pressedColumn || row != m_pressedRow) {
        return false;
    }
    CCellRecord record;
    m_grid->ReadCellForDisplay(column, row, record);
    CStringArray choices = ParseChoices(record.GetLabel());
    // An owner returning 0 cancels the list. The owner may also have added to or changed the
    // choices.
    if (m_grid->OnCellTypeNotify(m_index, column, row, CCellTypeNotification::ListOpening(choices)) == 0) {
        return false;
    }
    int longest = 0;
    for (int i = 0; i < choices.GetSize(); ++i) {
        longest = std::max(longest, choices[i].GetLength());
    }
    const LogFont* font =
        record.GetFont() != nullptr ? record.GetFont() : m_grid->CurrentSheet()->defaultFont;
    const int fontHeight = font != nullptr && font->height != 0 ? std::abs(font->height) : 12;
    // A font without a width of its own is about half as wide as it is high.
    const int charWidth = font != nullptr && font->width != 0 ? std::abs(font->width) : (fontHeight + 1) / 2;
    // The list's lines may be taller than the font; sized by the font alone the last ones hide.
    const int lineHeight = std::max(fontHeight, list->GetLineHeight(font));
    CRect cell;
    m_grid->GetCellRect(column, row, cell);
    const CGridSheetInfo& sheet = *m_grid->CurrentSheet();
    const CRect rect = ListRect(cell, choices.GetSize(), longest, lineHeight, charWidth,
                                CSize(sheet.areaWidth, sheet.areaHeight));
    // The list opens on the cell's value, so that Enter keeps it and the arrows start from it.
    int current = -1;
    // The loop stops at the first choice equal to the cell's text; with no match no line is
    // selected.
    for (int i = 0; i < choices.GetSize() && current < 0; ++i) {
        current = choices[i] == record.GetText() ? i : -1;
    }
    if (!list->OpenList(*this, rect, font, choices, current)) {
        return false;
    }
    // The button is drawn raised again once the list is showing.
    m_pressed = false;
    m_grid->RepaintCell(column, row);
    return true;
}

int CDropListCellType::OnLButton(int column, int row, int down, const CRect& rect, CPoint point)
{
    if (m_grid == nullptr) {
        return 0;
    }
    if (!down) {
        // A release after a press this type handled un-presses the button and is consumed.
        if (m_pressed) {
            m_pressed = false;
            m_grid->RepaintCell(column, row);
            return 1;
        }
        return 0;
    }
    if (IsOnButton(column, row, rect, point)) {
        // A press on the button of a cell without an open list opens one. If opening fails, the
        // cell is forgotten again.
        if (m_pressedColumn != column || m_pressedRow != row) {
            m_pressedRect = ButtonRect(rect);
            m_pressed = true;
            m_pressedColumn = column;
            m_pressedRow = row;
            m_grid->RepaintCell(column, row);
            if (!OpenList()) {
                m_pressedColumn = m_pressedRow = -1;
            }
            return 1;
        }
        // The button of the open list's cell closes it.
        m_pressedColumn = m_pressedRow = -1;
        if (CGridDropListWindow* list = m_grid->Host().GetDropList()) {
            list->CloseList();
        }
        return 0;
    }
    // A press off the button after a list lost the focus clears the -2 mark.
    if (m_pressedColumn == -2) {
        m_pressedColumn = m_pressedRow = -1;
    }
    return 0;
}

int CDropListCellType::OnDblClick(int column, int row, const CRect& rect, CPoint point)
{
    if (IsOnButton(column, row, rect, point)) {
        // A double click on the button counts as another press, so it opens or closes the list.
        return OnLButton(column, row, 1, rect, point);
    }
    return 0;
}

int CDropListCellType::OnKeyDown(int column, int row, unsigned int* key)
{
    // Only Ctrl+Down opens the list from the keyboard.
    if (m_grid == nullptr || key == nullptr || *key != VK_DOWN || !m_grid->Host().IsKeyHeld(VK_CONTROL)) {
        return 0;
    }
    m_pressedColumn = column;
    m_pressedRow = row;
    if (!OpenList()) {
        m_pressedColumn = m_pressedRow = -1;
    }
    *key = 0;
    return 1;
}

int CDropListCellType::OnChar(int column, int row, unsigned int* character)
{
    if (m_grid == nullptr || character == nullptr) {
        return 0;
    }
    if (IsSpace(*character)) {
        m_pressedColumn = column;
        m_pressedRow = row;
        if (!OpenList()) {
            m_pressedColumn = m_pressedRow = -1;
        }
        return 1;
    }
    // Enter and '(' are consumed without any action here.
    return *character == '\r' || *character == '(' ? 1 : 0;
}

bool CDropListCellType::IsOnButton(int column, int row, const CRect& rect, CPoint point)
{
    // The button covers the rightmost m_buttonWidth - 1 pixels: right 100 and width 17 put it at x
    // 84 and beyond.
    if (m_grid == nullptr || point.x <= rect.right - m_buttonWidth) {
        return false;
    }
    CCellRecord record;
    m_grid->ReadCellForDisplay(column, row, record);
    // With kDropListButtonOnCurrent, only the cell drawn as current shows a button that can be
    // hit.
    return (record.GetTypeStyle() & kDropListButtonOnCurrent) == 0 || m_grid->IsDrawnCurrent(column, row);
}

int CDropListCellType::OnMouseMove(int, int, CPoint point, unsigned int keyFlags)
{
    // Without the left button held, the move is reported as consumed and nothing is tracked.
    if ((keyFlags & MK_LBUTTON) == 0) {
        return 1;
    }
    if (m_grid != nullptr && m_pressedColumn >= 0) {
        const bool inside = m_pressedRect.PtInRect(point);
        // While the button is held, dragging out of it draws it raised and dragging back draws it
        // sunken; it is repainted only when that changes.
        if (inside != m_pressed) {
            m_pressed = inside;
            m_grid->RepaintCell(m_pressedColumn, m_pressedRow);
        }
    }
    return 0;
}

void CDropListCellType::OnCellLeft(int, int, CCellRecord&)
{
    // Leaving the cell forgets any pressed or open cell.
    m_pressedColumn = m_pressedRow = -1;
}

void CDropListCellType::Choose(int index, const CString& text)
{
    const int column = m_pressedColumn;
    const int row = m_pressedRow;
    // The pressed cell is cleared before notifying, so nothing the owner does finds it still set.
    m_pressedColumn = m_pressedRow = -1;
    if (m_grid == nullptr || column < 0 || row < 0) {
        return;
    }
    m_grid->OnCellTypeNotify(m_index, column, row, CCellTypeNotification::LineChosen(index));
    CString chosen = text;
    // The owner may rewrite chosen. A return of 0 keeps the cell unchanged.
    if (m_grid->OnCellTypeNotify(m_index, column, row, CCellTypeNotification::EntryPicked(chosen)) != 0) {
        CCellRecord record;
        // The stored record is read so that only its text value changes.
        m_grid->ReadCell(column, row, record);
        record.SetTextValue(chosen);
        m_grid->WriteCell(column, row, record);
        m_grid->RepaintCell(column, row);
    }
}

void CDropListCellType::ListClosed(bool chosen, bool byPressOnCell)
{
    // The press that took the focus from the list comes to this cell next: it must find the
    // list's cell pressed, so that it closes the list instead of opening it again.
    if (!chosen && m_pressedColumn >= 0 && !byPressOnCell) {
        m_pressedColumn = m_pressedRow = -2;
    }
    if (m_grid != nullptr && m_grid->CurrentColumn() >= 0 && m_grid->CurrentRow() >= 0) {
        // The current cell is repainted so its button is redrawn now that the list is gone.
        m_grid->RepaintCell(m_grid->CurrentColumn(), m_grid->CurrentRow());
    }
}

void CDropListCellType::Draw(Canvas& dc, const CRect& rect, int column, int row, CCellRecord& record,
                             int selected, int current)
{
    // Such cells show a button only while current; other cells are drawn as normal cells.
    if ((record.GetTypeStyle() & kDropListButtonOnCurrent) && !current) {
        CCellType::Draw(dc, rect, column, row, record, selected, current);
        return;
    }
    const bool printing = dc.IsPrintedPage();
    // On a printed page the button width and its inset follow m_scale, truncated to whole pixels.
    const double scale = printing ? m_scale : 1.0;
    const CRect inner = DrawBorders(dc, rect, record);
    const int buttonWidth = static_cast<int>(m_buttonWidth * scale);
    CRect button(inner.right - buttonWidth, inner.top, inner.right, inner.bottom);
    if (printing) {
        const int in = static_cast<int>(scale);
        button.DeflateRect(in, in);
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CCellRecord frame;
    // The button is drawn sunken only while pressed in the current cell.
    frame.SetBorderStyle(m_pressed && current ? CellBorder::Sunken : CellBorder::Raised);
    const CRect buttonInner = DrawBorders(dc, button, frame);
    dc.FillRect(buttonInner, face);
    // The one-pixel column just left of the button is also filled with the face colour.
    dc.FillRect(CRect(button.left - 1, button.top, button.left, button.bottom), face);
    if (printing) {
        const int w = button.Width();
        const int h = button.Height();
        // A filled triangle: with w 20 and h 24 the corners are (6, 10), (14, 10) and (10, 14)
        // from the button's top-left.
        const CPoint points[] = {CPoint(button.left + w * 3 / 10, button.top + h * 5 / 12),
                                 CPoint(button.left + w * 7 / 10, button.top + h * 5 / 12),
                                 CPoint(button.left + w / 2, button.top + h * 7 / 12)};
        dc.SelectPen(Canvas::Pen{PS_SOLID, 0, RGB(0, 0, 0)});
        dc.SelectBrush(Canvas::Brush::Solid(RGB(0, 0, 0)));
        dc.Polygon(points, 3);
        dc.MoveTo(button.left, button.top);
        dc.LineTo(button.right, button.top);
    } else {
        // On screen the arrow is three centred rows of 5, 3 and 1 pixels.
        const int x = button.left + (button.Width() - 5) / 2;
        const int y = button.top + (button.Height() - 3) / 2;
        for (int i = 0; i < 3; ++i) {
            dc.FillRect(CRect(x + i, y + i, x + 5 - i, y + i + 1), RGB(0, 0, 0));
        }
    }
    CRect text = inner;
    // The text ends one pixel before the button. max keeps its width from going negative in narrow
    // cells.
    text.right = std::max(text.left, inner.right - buttonWidth - 1);
    DrawCellText(dc, text, 0, record, selected, current);
}
