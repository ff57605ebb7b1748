/*
 * Builds the grid's part windows, either on a fresh window or on one that takes a dialog
 * placeholder's place, and keeps them laid out, painted and focused. Both creation paths run
 * CreateParts and then RaiseSetup, and CreateParts hands the two edits and the host to the core
 * before the first layout. ShowPopupMenu stores the cell and section that OnPopupMenuCommand later
 * passes to OnPopupCommand with the chosen id. The grid's own window only clears to the button
 * face colour and forwards the focus to the cell area.
 */
#include "grid/ui/CellGrid.h"

#include "grid/ui/CellEdit.h"
#include "grid/ui/DropListBox.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/GridCornerButton.h"
#include "grid/ui/GridDropTarget.h"
#include "grid/ui/GridHScrollBar.h"
#include "grid/ui/GridHintWnd.h"
#include "grid/ui/GridSideHeading.h"
#include "grid/ui/GridSizingMarker.h"
#include "grid/ui/GridTopHeading.h"
#include "grid/ui/GridVScrollBar.h"
#include "grid/ui/GridWindowHost.h"
#include "grid/ui/MaskedCellEdit.h"
#include "grid/ui/SheetTabBar.h"
#include "platform/SystemColors.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/WxText.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace {

// Menu ids below this are skipped on to other handlers; ids from here up go to OnPopupCommand.
constexpr int kFirstPopupCommand = 1000;

} // namespace

CCellGrid::CCellGrid() : m_host(std::make_unique<CGridWindowHost>(*this)), m_painter(*this)
{
    m_standardFont.faceName = "ＭＳ Ｐゴシック";
    m_standardFont.height = -12;
    SetStandardFont(&m_standardFont);
}

CCellGrid::~CCellGrid()
{
    // The parts go first, while the model they call is still whole; the model must not reach
    // them while they are torn down.
    CancelEdit();
    SetHost(nullptr);
    SetEditWindows(nullptr, nullptr);
    DestroyChildren();
}

bool CCellGrid::CreateGridWindow(long style, const wxRect& rect, wxWindow* parent, int id)
{
    // If Create fails, no parts are built and RaiseSetup is not raised.
    if (!Create(parent, id, rect.GetPosition(), rect.GetSize(), style | wxCLIP_CHILDREN | wxWANTS_CHARS)) {
        return false;
    }
    CreateParts();
    RaiseSetup();
    return true;
}

bool CCellGrid::AttachToDialogItem(wxWindow* dialog, int id)
{
    wxWindow* item = dialog != nullptr ? dialog->FindWindow(id) : nullptr;
    if (item == nullptr || item == this) {
        return false;
    }
    wxWindow* parent = item->GetParent();
    const wxWindowList& siblings = parent->GetChildren();
    const wxWindowList::compatibility_iterator node = siblings.Find(item);
    // The sibling after the placeholder is taken before the placeholder goes, so that the grid can
    // be put back at its place in the tab order; with no next sibling the grid keeps the position
    // Create gave it.
    wxWindow* next = node != nullptr && node->GetNext() != nullptr ? node->GetNext()->GetData() : nullptr;
    const wxRect rect = item->GetRect();
    const wxFont font = item->GetFont();
    item->Destroy();
    if (!Create(parent, id, rect.GetPosition(), rect.GetSize(),
                wxCLIP_CHILDREN | wxWANTS_CHARS | wxTAB_TRAVERSAL)) {
        return false;
    }
    if (next != nullptr) {
        MoveBeforeInTabOrder(next);
    }
    if (font.IsOk()) {
        m_standardFont.faceName = FromWx(font.GetFaceName());
        // The negated character height of the placeholder's font becomes the standard font's
        // height.
        m_standardFont.height = -GtkGlue::CharacterHeight(font);
        m_standardFont.weight = font.GetNumericWeight();
        m_standardFont.italic = font.GetStyle() == wxFONTSTYLE_ITALIC;
        SetDefaultFont(&m_standardFont);
    }
    CreateParts();
    RaiseSetup();
    return true;
}

void CCellGrid::CreateParts()
{
    // With the paint background style the background is only drawn in OnPaint, not erased
    // beforehand.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_cellArea = new CGridCellArea(*this);
    m_topHeading = new CGridTopHeading(*this);
    m_sideHeading = new CGridSideHeading(*this);
    m_corner = new CGridCornerButton(*this);
    m_tabBar = new CSheetTabBar(*this);
    m_vScrollBar = new CGridVScrollBar(*this);
    m_hScrollBar = new CGridHScrollBar(*this);
    m_hint = new CGridHintWnd(*this);
    m_marker = new CGridSizingMarker(*this);
    m_edit = new CCellEdit(*this);
    m_maskedEdit = new CMaskedCellEdit(*this);
    m_dropList = new CDropListBox(*this);
    // The edits must exist before the core is given them; the host is set and the layout done only
    // after every part exists.
    SetEditWindows(m_edit, m_maskedEdit);
    Bind(wxEVT_SIZE, &CCellGrid::OnSize, this);
    Bind(wxEVT_PAINT, &CCellGrid::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, &CCellGrid::OnSetFocus, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CCellGrid::OnSysColourChanged, this);
    // The popup's commands reach its owner once, through OnPopupCommand, and go no further.
    m_popupMenu.Bind(wxEVT_MENU, &CCellGrid::OnPopupMenuCommand, this);
    SetHost(m_host.get());
    LayoutParts();
}

wxWindow* CCellGrid::GetScrollBarCtrl(int orientation) const
{
    return orientation == wxVERTICAL ? static_cast<wxWindow*>(m_vScrollBar) : m_hScrollBar;
}

int CCellGrid::EnableDoubleBuffer(int)
{
    // The flag is ignored and 0 is always returned.
    return 0;
}

void CCellGrid::EnableGrid(int flag)
{
    Enable(flag != 0);
}

void CCellGrid::EnableDragDrop(int flag)
{
    if (m_cellArea != nullptr) {
        // The drop target takes the formats registered so far, so formats added later only count
        // after enabling again; the window owns the target and disabling passes null.
        m_cellArea->SetDropTarget(flag ? new CGridDropTarget(*this, m_dropFormats) : nullptr);
    }
}

void CCellGrid::RegisterDropFormat(const CString& name)
{
    // A linear search keeps each name once.
    for (const CString& known : m_dropFormats) {
        if (known == name) {
            return;
        }
    }
    m_dropFormats.Add(name);
}

bool CCellGrid::IsEditCommand(int) const
{
    return false;
}

void CCellGrid::ClearPopupMenu()
{
    while (m_popupMenu.GetMenuItemCount() > 0) {
        // Destroys the first item until none are left.
        m_popupMenu.Destroy(m_popupMenu.FindItemByPosition(0));
    }
}

void CCellGrid::EnablePopupMenu(int flag)
{
    CurrentSheet()->popupMenuEnabled = flag ? 1 : 0;
}

int CCellGrid::ShowPopupMenu(int column, int row, CPoint screenPoint, int section)
{
    if (!CurrentSheet()->popupMenuEnabled) {
        return 1;
    }
    int left, top, right, bottom;
    // A cell inside a joined range (GetJoinRange returning 0) is replaced by the range's top-left
    // cell, so the owner always sees the same cell for the whole range.
    if (column >= 0 && row >= 0 && GetJoinRange(column, row, left, top, right, bottom) == 0) {
        column = left;
        row = top;
    }
    if (!OnPopupStart(column, row, section)) {
        return 2;
    }
    m_popupColumn = column;
    m_popupRow = row;
    m_popupSection = section;
    // With an empty menu nothing is shown, yet 0 is returned and the cell is already stored.
    if (m_popupMenu.GetMenuItemCount() == 0) {
        return 0;
    }
    // 3 when the menu could not be shown.
    return PopupMenu(&m_popupMenu, ScreenToClient(wxPoint(screenPoint.x, screenPoint.y))) ? 0 : 3;
}

void CCellGrid::OnPopupMenuCommand(wxCommandEvent& event)
{
    // Only the low 16 bits of the id are compared and passed on.
    const int id = event.GetId() & 0xFFFF;
    if (id < kFirstPopupCommand) {
        event.Skip();
        return;
    }
    OnPopupCommand(m_popupColumn, m_popupRow, m_popupSection, static_cast<unsigned int>(id));
}

int CCellGrid::SetBlockEdgeCursor(const wxCursor& cursor)
{
    // An unusable cursor leaves the one set before in place.
    if (!cursor.IsOk()) {
        return 1;
    }
    m_blockEdgeCursor = cursor;
    return 0;
}

int CCellGrid::SetBlockCornerCursor(const wxCursor& cursor)
{
    if (!cursor.IsOk()) {
        return 1;
    }
    m_blockCornerCursor = cursor;
    return 0;
}

void CCellGrid::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    // Painting is switched off while the parts move so that none draws a half-done layout, then
    // restored to its earlier state before all parts repaint once.
    const int painting = IsPaintEnabled();
    SetPaintEnabled(0);
    LayoutParts();
    SetPaintEnabled(painting);
    RepaintAllParts();
    event.Skip();
}

void CCellGrid::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc.SetBackground(wxBrush(wxColour(GetRValue(face), GetGValue(face), GetBValue(face))));
    dc.Clear();
}

void CCellGrid::OnSetFocus(wxFocusEvent&)
{
    if (m_cellArea != nullptr) {
        // The grid itself never keeps the keyboard; the cell area takes it.
        m_cellArea->SetFocus();
    }
}

void CCellGrid::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    NotifySysColorChange();
    // Only the current sheet's heading fill follows the new button face colour.
    CurrentSheet()->headingDefault.SetFillColor(GetSysColor(COLOR_BTNFACE));
    RepaintAllParts();
    event.Skip();
}
