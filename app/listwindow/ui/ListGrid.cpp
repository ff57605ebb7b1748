/*
 * Implements the list window's grid. It reads cells through a cell source bound to the list
 * document in OnSetup, and answers the grid control's notifications by storing edits through
 * CListGridEdits, CAutoInput and CListRowEdits. It then refills the touched lines and sends view
 * hints so the other views follow. Cursor moves are passed to the document's cursor and the status
 * bar, and thumbnails are fetched as photo cells are drawn and dropped for rows that leave the
 * visible lines. Clipboard, drag, menu, tip and find work goes to helper objects built with the
 * grid, and the handlers that need the document return early while m_doc is null, as it is before
 * OnSetup and after DropDocument.
 */
#include "app/listwindow/ui/ListGrid.h"

#include "app/editing/AutoInput.h"
#include "app/editing/ListRowEdits.h"
#include "app/listwindow/ListGridLayout.h"
#include "app/listwindow/ui/GridView.h"
#include "app/settings/ConfigForm.h"
#include "app/startup/ui/OutsideLogs.h"
#include "app/startup/ui/ZantobyApp.h"
#include "foundation/ui/SystemServices.h"
#include "grid/GridEditWindow.h"
#include "list/ClipTable.h"
#include "list/ListViewRules.h"
#include "list/ZantobyDoc.h"
#include "photo/batch/ui/SequencePhotoDlg.h"
#include "platform/VirtualKeys.h"

#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <utility>

// Static, so one anchor serves all list grids; -1 means no heading press is waiting for its
// release.
int CListGrid::s_columnAnchor = -1;
int CListGrid::s_lineAnchor = -1;

namespace {

// How near a line boundary a double click on the side heading counts as on it, in pixels.
constexpr int kPointerBoundary = 3;

} // namespace

// The helpers get a reference to this grid; m_doc stays null until OnSetup takes the view's
// document.
CListGrid::CListGrid(CGridView& view)
    : m_view(view), m_clipboard(*this), m_drags(*this), m_menu(*this), m_tips(*this), m_find(*this)
{
}

int CListGrid::DataColumns() const
{
    return m_doc != nullptr ? m_doc->Columns().Count() : 0;
}

// Only data columns count, so a photo column is never a data cell, even on a valid line.
bool CListGrid::IsDataCell(int column, int row) const
{
    return column >= 0 && column < DataColumns() && row >= 0 && row < GetRowCount();
}

int CListGrid::RowOf(int line) const
{
    return m_doc != nullptr ? m_doc->RowInUseAt(line) : -1;
}

void CListGrid::MeasureFont()
{
    const CSize size = Host().GetMeasurer(&m_font).GetTextExtent("A", 1);
    // Both sizes are kept at least 1, so the width division in OnColumnSized never divides by
    // zero.
    m_lineHeight = std::max(static_cast<int>(size.cy), 1);
    m_charWidth = std::max(static_cast<int>(size.cx), 1);
}

void CListGrid::OnSetup()
{
    m_doc = m_view.ListDoc();
    m_cells.SetDocument(m_doc);
    // The cell source is registered with the grid only the first time; a later setup rebinds it to
    // the sheet and the document without registering it again.
    if (m_cells.GetGrid() == nullptr) {
        RegisterDataSource(&m_cells);
    }
    CurrentSheet()->dataSource = &m_cells;
    EnableDoubleBuffer(1);
    m_font = LogFont();
    m_font.faceName = "ＭＳ ゴシック";
    // Example: a font-size setting of 90 gives -MulDiv(90, 96, 720) = -12.
    m_font.height = -MulDiv(wxGetApp().Settings().GetFontSize(), 96, 720);
    SetDefaultFont(&m_font);
    SetSelectionMode(1);
    // Drop target registered afresh, with the list's own clipboard format first.
    EnableDragDrop(0);
    RegisterDropFormat(CClipTable::kFormatName);
    EnableDragDrop(1);
    SetBlockEdgeCursor(wxCursor(wxCURSOR_SIZING));
    SetBlockCornerCursor(wxCursor(wxCURSOR_CROSS));
    SetCustomFocusRect(true, true);
    m_drags.Reset();
    goBackLine = -1;
    EnableGrid(1);
    EnablePopupMenu(1);
    // Column remarks, photo names and row ids show as tips over the cells and headings.
    EnableTips(1);
    // The wheel step comes from the settings, held inside the range the settings form allows.
    SetWheelStep(std::clamp(wxGetApp().Settings().GetWheelDelta(), CConfigForm::kMinWheelDelta,
                            CConfigForm::kMaxWheelDelta));
    MeasureFont();
}

void CListGrid::OnGridSetFocus(int)
{
    if (m_doc == nullptr) {
        return;
    }
    // The cell kept for the focus (a list window coming back) becomes current once.
    if (CListCursor& cursor = m_doc->Cursor(); cursor.HasFocusCell()) {
        MoveToCell(cursor.FocusColumn(), cursor.FocusRow());
        cursor.ClearFocusCell();
    }
    // The document, the status bar and the strip follow the cell the grid comes back to.
    OnCellChanged(-1, CurrentColumn(), -1, CurrentRow());
}

bool CListGrid::PreTranslateMessage(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (m_doc != nullptr && (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN)) {
        // A press can come before the window has the keyboard (a desktop gives it a moment
        // later): the cell it chooses is not taken back by the one kept for the first focus.
        m_doc->Cursor().ClearFocusCell();
    }
    // IgnoreActivationClick sets the count to 2. Up to two moves after the activating press are
    // swallowed, and the left release is swallowed and ends the pause. Any other button event ends
    // it but still goes on to the grid.
    if (m_activationCount > 0) {
        if (type == wxEVT_MOTION) {
            --m_activationCount;
            return true;
        }
        if (type == wxEVT_LEFT_UP) {
            m_activationCount = 0;
            return true;
        }
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN ||
            type == wxEVT_RIGHT_UP || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DOWN ||
            type == wxEVT_MIDDLE_UP || type == wxEVT_MIDDLE_DCLICK) {
            m_activationCount = 0;
        }
    }
    // An event the drag helper takes goes no further.
    if (m_drags.FollowPress(event)) {
        return true;
    }
    if (type == wxEVT_MOUSEWHEEL && m_doc != nullptr) {
        const wxPoint screen = wxGetMousePosition();
        if (!GetScreenRect().Contains(screen)) {
            // The wheel turns over the other pane while the grid has the focus: that pane scrolls.
            const auto& wheel = static_cast<wxMouseEvent&>(event);
            ListHintArg arg;
            arg.wheelRotation = wheel.GetWheelRotation();
            arg.pointerX = screen.x;
            arg.pointerY = screen.y;
            // The hint carries the rotation and the screen position so the pane under the pointer
            // can scroll; the grid itself does not.
            m_doc->UpdateAllViews(&m_view, kHintMouseWheel, &arg);
            return true;
        }
    }
    return CGridList::PreTranslateMessage(event);
}

int CListGrid::OnCellTypeNotify(int, int column, int row, const CCellTypeNotification& notification)
{
    if (m_doc == nullptr) {
        return 1;
    }
    switch (notification.Notice()) {
    case CellTypeNotice::CheckToggled:
        // A toggled check box is stored as the text "1" or "0", as an ordinary cell edit.
        CListGridEdits(*m_doc).StoreCellText(column, row, notification.State() != 0 ? "1" : "0", false);
        break;
    case CellTypeNotice::EntryPicked: {
        CString& picked = *notification.PickedText();
        // The picked entry is replaced by the text StoreCellText returns, so the cell shows what
        // was stored.
        picked = CListGridEdits(*m_doc).StoreCellText(column, row, picked, false);
        break;
    }
    case CellTypeNotice::ListOpening:
    case CellTypeNotice::LineChosen:
        break;
    }
    return 1;
}

void CListGrid::OnTopRowChanged(int, int newRow)
{
    // Called with the new top, so the thumbnails are judged against the lines about to show.
    FreeThumbnailsOutOfView(newRow);
}

void CListGrid::FreeThumbnailsOutOfView(int top)
{
    if (m_doc == nullptr) {
        return;
    }
    const int first = top >= 0 ? top : FirstVisibleRow();
    const int last = first + std::max(LastVisibleRow() - FirstVisibleRow(), 0);
    for (int line = 0; line < m_doc->Display().Count(); ++line) {
        if (line >= first && line <= last) {
            continue;
        }
        const int row = RowOf(line);
        if (row < 0) {
            continue;
        }
        const ProductRecord& record = m_doc->GetRow(row);
        for (int k = 0; k < record.photoCount; ++k) {
            const int slot = record.photos[k];
            if (slot >= 0 && slot < kMaxPhotos) {
                m_doc->Photos().DropThumbnail(slot);
            }
        }
    }
}

void CListGrid::ReloadThumbnail(int photo)
{
    if (m_doc == nullptr || photo < 0 || photo >= kMaxPhotos) {
        return;
    }
    m_doc->Photos().DropThumbnail(photo);
    // Dropping first makes the read load the thumbnail again. Then each cell showing the photo is
    // repainted, at column DataColumns() + k for the row's k-th photo.
    m_doc->Photos().GetThumbnailBitmap(photo);
    for (int line = 0; line < GetRowCount(); ++line) {
        const int row = RowOf(line);
        if (row < 0) {
            continue;
        }
        const ProductRecord& record = m_doc->GetRow(row);
        for (int k = 0; k < record.photoCount; ++k) {
            if (record.photos[k] == photo) {
                RepaintCell(DataColumns() + k, line);
            }
        }
    }
}

void CListGrid::UpdateRowCount()
{
    if (m_doc == nullptr) {
        return;
    }
    // The locker holds off repainting until the count and the cell source agree.
    wxWindowUpdateLocker lock(this);
    const int before = GetRowCount();
    SetRowCount(m_doc->Display().Count());
    // The cell source forgets its lines from the old count on, so the added lines start empty.
    m_cells.ForgetLinesFrom(before);
    wxGetApp().ShowRowPosition(CurrentRow(), GetRowCount());
}

void CListGrid::OnColumnSized(int column, int* width)
{
    if (m_doc == nullptr || column < 0 || column >= DataColumns() || width == nullptr) {
        return;
    }
    // Pixels become characters, rounded up after an 8-pixel margin: width 80 with charWidth 7
    // gives (80 + 7 - 9) / 7 = 11. Widths of 8 or less leave the stored width as it was.
    if (*width > 8 && m_charWidth > 0) {
        m_doc->Columns().SetWidth(column, (*width + m_charWidth - 9) / m_charWidth);
        m_doc->SetModifiedFlag();
    }
    const ColumnRecord& record = m_doc->Columns().Get(column);
    // In a multi-line text column the heights of the lines depend on its width, so each line's
    // automatic height is worked out again before a single repaint.
    if (record.type == ColumnType::Text && record.multiLine) {
        for (int line = 0; line < GetRowCount(); ++line) {
            m_view.AutoRowHeight(line, false);
        }
        RepaintGrid();
    }
}

void CListGrid::OnRowSized(int row, int* height)
{
    // The grid's row here is a display line, and the height is stored against the row record it
    // shows. RowOf gives -1 for a line without a row or when there is no document, so both cases
    // store nothing.
    const int record = RowOf(row);
    if (record < 0 || height == nullptr) {
        return;
    }
    m_doc->SetFixedRowHeight(record, *height);
}

void CListGrid::OnCellChanged(int oldColumn, int newColumn, int oldRow, int newRow)
{
    if (m_doc == nullptr) {
        return;
    }
    if (oldColumn != newColumn) {
        // Each text column types in the input method mode it was given; other cells take plain
        // keys.
        const bool text = newColumn >= 0 && newColumn < DataColumns() &&
                          m_doc->Columns().Get(newColumn).type == ColumnType::Text;
        SetImeMode(CodeOf(text ? m_doc->Columns().Get(newColumn).inputMode : InputMode::Off));
    }
    CString cellText;
    // The cursor gets the data cell's text. In a photo column it gets the name of the photo in
    // that slot when the photo is in use; otherwise the text stays empty.
    if (IsDataCell(newColumn, newRow)) {
        cellText = GetCellText(newColumn, newRow);
    } else if (const int row = RowOf(newRow); row >= 0 && newColumn >= DataColumns()) {
        const int k = newColumn - DataColumns();
        const ProductRecord& record = m_doc->GetRow(row);
        if (k < record.photoCount && m_doc->IsPhotoInUse(record.photos[k])) {
            cellText = m_doc->GetPhoto(record.photos[k]).name;
        }
    }
    m_doc->Cursor().SetCurrentCell(newColumn, newRow, cellText);
    // A move within a line sends a hint only when the column lands in the photo columns. A line
    // change updates the status bar position and tells the other views the rows changed.
    if (oldRow == newRow) {
        if (oldColumn != newColumn && newColumn >= DataColumns()) {
            m_doc->UpdateAllViews(&m_view, kHintCurrentCellMoved);
        }
        return;
    }
    wxGetApp().ShowRowPosition(newRow, GetRowCount());
    m_doc->UpdateAllViews(&m_view, kHintRowsEdited);
}

void CListGrid::OnCellLButton(int column, int, int down, const CRect&, CPoint point, int processed)
{
    // Only an unhandled press in the cell area, with no in-cell edit open, can start a drag.
    if (m_doc == nullptr || !down || processed || IsEditing() || CellArea() == nullptr) {
        return;
    }
    m_drags.Press(column, point);
}

void CListGrid::OnCellDblClick(int column, int row, const CRect&, CPoint point, int processed)
{
    if (processed || m_doc == nullptr) {
        return;
    }
    if (IsDataCell(column, row)) {
        // On a data cell, a double click on the fill handle runs auto input with endLine -1;
        // anywhere else on the cell it opens the editor on the current cell.
        if (m_drags.IsOnFillHandle(point)) {
            AutoInput(-1);
        } else {
            BeginEditAt(CurrentColumn(), CurrentRow(), 0);
        }
    } else if (column >= DataColumns() && row >= 0) {
        // With Ctrl held the photo opens for editing; otherwise its properties show.
        if (Host().IsKeyHeld(VK_CONTROL)) {
            m_view.PhotoCommands().EditPhoto();
        } else {
            m_view.PhotoCommands().ShowPhotoProperties();
        }
    }
}

void CListGrid::OnTopHeadingLButton(int column, int, int down, const CRect&, CPoint, int)
{
    if (m_doc == nullptr || GetRowCount() == 0 || GetColCount() == 0 || column < 0) {
        return;
    }
    // A press selects the whole column and records it as the anchor. The selection is cleared
    // first unless Ctrl is held.
    const int last = GetRowCount() - 1;
    if (down) {
        if (!Host().IsKeyHeld(VK_CONTROL)) {
            DeselectAll();
        }
        s_columnAnchor = column;
        SelectBlock(column, 0, column, last);
    } else if (s_columnAnchor >= 0) {
        // The press began the block; the release stretches it instead of adding a second one,
        // which copy and drag would refuse as a split selection.
        CurrentSheet()->selection.ExtendBlock(column, last);
        RepaintGrid();
        s_columnAnchor = -1;
    }
}

void CListGrid::OnSideHeadingLButton(int, int row, int down, const CRect&, CPoint, int)
{
    if (m_doc == nullptr || GetRowCount() == 0 || GetColCount() == 0 || row < 0) {
        return;
    }
    // The line block spans every column, photo columns included.
    const int last = GetColCount() - 1;
    if (down) {
        if (!Host().IsKeyHeld(VK_CONTROL)) {
            DeselectAll();
        }
        s_lineAnchor = row;
        SelectBlock(0, row, last, row);
    } else if (s_lineAnchor >= 0) {
        // As with the columns: one block from the press's line to the release's.
        CurrentSheet()->selection.ExtendBlock(last, row);
        RepaintGrid();
        s_lineAnchor = -1;
    }
}

void CListGrid::OnSideHeadingDblClick(int, int row, const CRect& rect, CPoint point, int)
{
    // Only on a line boundary: the line above it when the pointer is in the upper half.
    const bool onBoundary =
        point.y - rect.top <= kPointerBoundary || rect.bottom - point.y <= kPointerBoundary;
    if (m_doc == nullptr || !onBoundary) {
        return;
    }
    // Example: with a rect from 100 to 120, a pointer at 102 is within 3 pixels of the top and
    // above the middle, 110, so the line above (row - 1) is resized; at 118 the row itself is. On
    // the first line's top edge the line is -1 and nothing happens.
    const int line = point.y < (rect.top + rect.bottom) / 2 ? row - 1 : row;
    if (line >= 0) {
        m_view.AutoRowHeight(line, true);
        RepaintGrid();
    }
}

void CListGrid::SelectAllCells()
{
    // A move starts a selection of its own: the cell becomes current first, then the block
    // takes the place of whatever the move selected.
    if (GetColCount() > 0 && GetRowCount() > 0) {
        MoveToCell(0, 0);
    }
    DeselectAll();
    if (GetColCount() > 0 && GetRowCount() > 0) {
        SelectBlock(0, 0, GetColCount() - 1, GetRowCount() - 1);
    }
}

void CListGrid::OnCornerLButton(int down, const CRect&, CPoint, int)
{
    // Only the press selects; the release does nothing.
    if (down) {
        SelectAllCells();
    }
}

std::vector<CListGridEdits::Block> CListGrid::SelectedBlocks()
{
    std::vector<CListGridEdits::Block> blocks;
    for (const Block& block : GetSelectedBlocks()) {
        // Each grid block is copied field by field into the edit layer's block type, in selection
        // order.
        blocks.push_back({block.left, block.top, block.right, block.bottom});
    }
    return blocks;
}

void CListGrid::RefillLines(const std::vector<int>& lines)
{
    if (m_doc == nullptr) {
        return;
    }
    // Edits can add display lines, so the row count is brought into step before refilling; lines
    // past the count are skipped.
    if (GetRowCount() != m_doc->Display().Count()) {
        UpdateRowCount();
    }
    for (int line : lines) {
        if (line < GetRowCount()) {
            m_view.FillGridRow(line, false);
        }
    }
    FreeThumbnailsOutOfView();
    RepaintGrid();
}

void CListGrid::ClearSelection()
{
    if (m_doc == nullptr) {
        return;
    }
    CListGridEdits edits(*m_doc);
    // ClearCells returns the lines it emptied, and only those are refilled.
    const std::vector<int> lines = edits.ClearCells(SelectedBlocks());
    m_doc->SetModifiedFlag();
    RefillLines(lines);
    m_doc->UpdateAllViews(&m_view, kHintRowsEdited);
}

void CListGrid::OnGridKeyDown(unsigned int* key, int)
{
    // Delete clears the selected cells only when no in-cell edit is open.
    if (key != nullptr && *key == VK_DELETE && m_doc != nullptr && !IsEditing()) {
        ClearSelection();
    }
}

void CListGrid::OnGridChar(unsigned int* character, int processed)
{
    if (character == nullptr || m_doc == nullptr || IsEditing()) {
        return;
    }
    const unsigned int typed = *character;
    // Tab and escape are swallowed by zeroing the character.
    if (typed == '\t' || typed == 0x1B) {
        *character = 0;
        return;
    }
    if (typed == '\r' || typed == '\n') {
        *character = 0;
        // Enter moves where CListViewRules decides. When the move asks for a new line, the display
        // grows by one and the grid takes the new count before the move, so the target line
        // exists.
        const CListViewRules::EnterMove move =
            CListViewRules::MoveOnEnter(CurrentColumn(), CurrentRow(), GetColCount(), GetRowCount());
        if (move.addLine) {
            m_doc->Display().GrowTo(m_doc->Display().Count() + 1);
            UpdateRowCount();
        }
        MoveToCell(move.column, move.line);
        return;
    }
    // Characters the grid left unhandled on a cell outside the data cells, such as a photo column,
    // are swallowed.
    if (!processed && !IsDataCell(CurrentColumn(), CurrentRow())) {
        *character = 0;
    }
}

void CListGrid::OnGetCell(int column, int row, CCellRecord& record)
{
    // Heading cells (negative indices) are drawn as they are.
    if (column < 0 || row < 0) {
        return;
    }
    // Every cell gets a selected fill derived from its own fill colour.
    record.SetSelectedFillColor(CListViewRules::SelectedFillColor(record.GetFillColor()));
    if (m_doc == nullptr || column < DataColumns() || record.GetPicture() != nullptr) {
        return;
    }
    const int k = column - DataColumns();
    const int product = RowOf(row);
    if (product < 0 || k >= m_doc->GetRow(product).photoCount) {
        return;
    }
    // A photo cell without a picture takes the row's k-th thumbnail; a null bitmap leaves the cell
    // without one.
    if (const CBitmapEx* thumbnail = m_doc->Photos().GetThumbnailBitmap(m_doc->GetRow(product).photos[k])) {
        record.SetPicture(thumbnail);
    }
}

void CListGrid::OnPrepareDC(Canvas* dc, Canvas* bufferDc, int section)
{
    CGridList::OnPrepareDC(dc, bufferDc, section);
    // std::exchange sets the flag and yields its old value, so only the first cell-area drawing of
    // this grid logs. CallAfter delays the log until after the current event, with the path copied
    // into the lambda.
    if (section == GridSection::CellArea && m_doc != nullptr && !std::exchange(m_shownLogged, true)) {
        CallAfter([path = m_doc->GetPathName()] { COutsideLogs::ListShown(path); });
    }
}

int CListGrid::OnEditFinish(int column, int row, CGridEditWindow* edit, CString& text, int cancelled)
{
    if (m_doc == nullptr || cancelled) {
        return 1;
    }
    auto* control = dynamic_cast<wxTextCtrl*>(edit);
    // The edit counts as changed when the text control reports a change or the text differs from
    // the cell's recorded text; an unchanged edit stores nothing.
    const bool modified = (control != nullptr && control->IsModified()) || text != EditRecord().GetText();
    if (!modified) {
        return 1;
    }
    CListGridEdits edits(*m_doc);
    // A column with an automatic drop list has its labels rebuilt after a successful store.
    const bool dropListGrew = m_doc->Columns().Get(column).dropType == DropListKind::Automatic;
    CString refusal;
    // StoreCellText may alter the text, and the editor gets the stored form back through the
    // reference.
    text = edits.StoreCellText(column, row, text, true, &refusal);
    // A refusal keeps the cell's value; the status bar says why without stopping the typing.
    wxGetApp().ShowStatusNotice(refusal);
    if (!refusal.IsEmpty()) {
        return 1;
    }
    if (dropListGrew) {
        RebuildDropLabels(column);
    }
    // After a store, the line's height follows the new text.
    m_view.AutoRowHeight(row, false);
    FreeThumbnailsOutOfView();
    return 1;
}

bool CListGrid::IsEditCommand(int commandId) const
{
    return CListGridClipboard::WorksOnOpenEdit(commandId);
}

void CListGrid::RebuildDropLabels(int column)
{
    if (m_doc == nullptr || column < 0 || column >= DataColumns()) {
        return;
    }
    CCellRecord record;
    // The column's default cell is read, its label string is replaced with the drop entries, and
    // the cell is written back.
    GetColDefaultCell(column, record);
    record.SetLabelString(CListGridLayout::DropLabels(m_doc->Columns().Get(column).dropEntries));
    SetColDefaultCell(column, record);
}

void CListGrid::SyncPhotoColumns()
{
    if (m_doc == nullptr) {
        return;
    }
    const int headingRows = CurrentSheet()->TopHeadingRowCount();
    // Adds grid columns until the count reaches the data columns plus the photo columns; none are
    // removed when the document has fewer.
    for (int column = GetColCount(); column < DataColumns() + m_doc->Columns().PhotoColumns(); ++column) {
        // A new column copies its left neighbour's width; only a grid with no columns falls back
        // to PhotoColumnWidth(60).
        const int width = column > 0 ? GetColumnWidth(column - 1) : CListGridLayout::PhotoColumnWidth(60);
        SetColCount(column + 1);
        SetColumnWidth(column, width);
        const CString heading = CListGridLayout::PhotoHeading(column - DataColumns());
        SetCellText(column, -headingRows, heading);
        // The heading is written in the top heading row; with two heading rows it is merged down
        // over both.
        if (headingRows == 2) {
            MergeCellRange(column, -2, column, -1);
        }
    }
}

void CListGrid::EnsurePhotoColumn(int line)
{
    if (m_doc != nullptr && CListRowEdits(*m_doc).EnsurePhotoColumn(line)) {
        SyncPhotoColumns();
    }
}

bool CListGrid::IsSingleRange()
{
    // Up to two blocks count as one range, but an empty selection does not.
    return CurrentSheet()->selection.GetBlockCount() <= 2 && !SelectedBlocks().empty();
}

void CListGrid::AutoInput(int endLine)
{
    if (m_doc == nullptr) {
        return;
    }
    CListGridEdits::Block block{};
    if (endLine < 0) {
        const std::vector<CListGridEdits::Block> blocks = SelectedBlocks();
        if (!IsSingleRange()) {
            return;
        }
        block = blocks[0];
        endLine = GetRowCount() - 2;
    } else {
        block = m_drags.FillBlock();
    }
    // Auto input starts only from a block whose left edge is a data column.
    if (block.left < 0 || block.left >= DataColumns()) {
        return;
    }
    // Whether Ctrl is held is passed to Fill. Drop lists that grew get their labels rebuilt, and
    // any changed lines are refilled and announced to the other views.
    const CAutoInput::Result result = CAutoInput(*m_doc).Fill(block, endLine, Host().IsKeyHeld(VK_CONTROL));
    for (int column : result.dropListsGrew) {
        RebuildDropLabels(column);
    }
    if (!result.lines.empty()) {
        RefillLines(result.lines);
        m_doc->UpdateAllViews(&m_view, kHintRowsEdited);
    }
}

void CListGrid::OnCellRButton(int column, int row, int down, const CRect&, CPoint, int)
{
    CSequencePhotoDlg* files = wxGetApp().GetContinuousImportWindow();
    // Only a press on a line, while the continuous import window exists, takes files.
    if (!down || files == nullptr || m_doc == nullptr || row < 0 || row >= GetRowCount()) {
        return;
    }
    if (m_doc->Place().IsReadOnly()) {
        m_doc->Feedback().ShowWarningMessage(kReadOnlyListTakesNoPhoto, 0);
        return;
    }
    CStringArray paths;
    if (!files->GetSelectedFiles(paths)) {
        m_doc->Feedback().ShowWarningMessage(kChoosePhotoToInsert, 0);
        return;
    }
    // The clicked line becomes current before the import runs, with the column clamped to 0 for a
    // heading press.
    MoveToCell(std::max(column, 0), row);
    if (!m_view.PhotoCommands().ImportPhotos(paths)) {
        return;
    }
    // One file at a time walks down the folder, one photo per right click.
    if (paths.GetSize() == 1) {
        files->SelectNext();
    }
}

// Menu, tip and drag-and-drop notifications are passed straight to their helper objects.
int CListGrid::OnPopupStart(int column, int row, int section)
{
    return m_menu.Start(column, row, section);
}

void CListGrid::OnPopupCommand(int column, int row, int section, unsigned int id)
{
    m_menu.Command(column, row, section, id);
}

int CListGrid::OnGetHintText(int column, int row, int, CString& text)
{
    return m_tips.TextAt(column, row, text);
}

int CListGrid::OnDragEnter(COleDataObject*)
{
    return m_drags.Enter();
}

void CListGrid::OnDragLeave()
{
    m_drags.Leave();
}

int CListGrid::OnDragOver(COleDataObject*, int column, int row)
{
    return m_drags.Over(column, row);
}

int CListGrid::OnDrop(COleDataObject* data, int column, int row)
{
    return m_drags.Drop(data, column, row);
}
