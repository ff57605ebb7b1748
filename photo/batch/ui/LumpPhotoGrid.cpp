/*
 * Shows the bulk import's photos in a fixed-width grid and edits how they are arranged into rows.
 * Each cell holds a photo index from m_cells, or a negative value for an empty cell, and the
 * picture itself comes from m_photos. The grid asks for every cell through OnGetCell and draws its
 * picture. Every editing path first changes m_cells and then repaints: breaking a row, deleting
 * rows or cells, cut, copy, paste, and drag and drop. ShowCells must also run whenever the row
 * count may have changed. Copy, cut and drag all fill a CClipSource from exactly one selected
 * block, while paste and drop both go through InsertPhotos.
 */
#include "photo/batch/ui/LumpPhotoGrid.h"

#include "grid/CellRecord.h"
#include "grid/ui/GridCellArea.h"
#include "list/IListFeedback.h"
#include "list/ListViewRules.h"
#include "list/ui/ClipData.h"
#include "list/ui/ClipSource.h"
#include "photo/batch/ui/LumpPhotoDlg.h"
#include "photo/batch/ui/ZoomPhotoDlg.h"
#include "platform/VirtualKeys.h"

#include <wx/dnd.h>
#include <wx/utils.h>

#include <algorithm>
#include <exception>

namespace {

constexpr int kColumnWidth = 98;
constexpr int kRowHeight = 68;

} // namespace

// The side heading is as wide as the top heading is high, which makes the corner cell square. The
// private clip table format is registered while drag and drop is switched off, and drag and drop
// is switched back on afterwards.
void CLumpPhotoGrid::OnSetup()
{
    EnableDoubleBuffer(1);
    SetColCount(CLumpPhotoCells::kColumns, 0);
    SetSideHeadingWidth(GetTopHeadingHeight());
    for (int column = 0; column < CLumpPhotoCells::kColumns; ++column) {
        SetColumnWidth(column, kColumnWidth);
    }
    SetUniformRowSize(kRowHeight);
    SetSelectionMode(1);
    SetCustomFocusRect(true, false);
    EnableDragDrop(0);
    RegisterDropFormat(CClipTable::kFormatName);
    EnableDragDrop(1);
    // The sizing cursor marks the edge of a selected block, which is the only place OnCellLButton
    // starts a drag.
    SetBlockEdgeCursor(wxCursor(wxCURSOR_SIZING));
}

// The grid's row count is taken from m_cells. Without this call, any change in the number of rows
// would leave the grid showing stale rows.
void CLumpPhotoGrid::ShowCells()
{
    SetRowCount(m_cells.Rows(), 0);
    RepaintGrid();
}

// Nothing moves unless m_cells reports that it split the row. When it does, the cursor goes to the
// first column of the row below.
void CLumpPhotoGrid::BreakRow()
{
    const int row = CurrentRow();
    if (m_cells.BreakRow(CurrentColumn(), row)) {
        ShowCells();
        MoveToCell(0, row + 1);
    }
}

// Works only with exactly one selected block. After the deletion the block is clamped to the rows
// that remain. Example: with 3 rows left and a deleted block covering rows 3 to 4, last is 2, so
// rows 2 to 2 are selected again.
void CLumpPhotoGrid::DeleteRows()
{
    const std::vector<Block> blocks = GetSelectedBlocks();
    if (blocks.size() != 1) {
        return;
    }
    Block block = blocks.front();
    m_cells.DeleteRows(block.top, block.bottom);
    ShowCells();
    DeselectAll();
    if (m_cells.Rows() > 0) {
        const int last = m_cells.Rows() - 1;
        block.top = std::min(block.top, last);
        block.bottom = std::min(block.bottom, last);
        SelectBlock(block.left, block.top, block.right, block.bottom);
        // The current column can be negative when no cell is current, so it is raised to 0.
        MoveToCell(std::max(CurrentColumn(), 0), block.top);
    }
    RepaintGrid();
}

// Only empties the cells of every selected block; the row count stays the same, so a repaint is
// enough.
void CLumpPhotoGrid::DeleteCells()
{
    for (const Block& block : GetSelectedBlocks()) {
        m_cells.DeleteCells(block.left, block.top, block.right, block.bottom);
    }
    RepaintGrid();
}

// A negative index means the cell is empty, so nothing opens.
void CLumpPhotoGrid::Zoom()
{
    const int photo = m_cells.At(CurrentColumn(), CurrentRow());
    if (photo >= 0) {
        CZoomPhotoDlg::Open(m_photos.At(photo).Path());
    }
}

void CLumpPhotoGrid::SelectAll()
{
    DeselectAll();
    if (m_cells.Rows() > 0) {
        SelectBlock(0, 0, CLumpPhotoCells::kColumns - 1, m_cells.Rows() - 1);
        MoveToCell(0, 0);
    }
}

// The position is shown one-based, so cell (0,0) reads X:1 Y:1. A negative column or row sends
// empty text, which clears the display.
void CLumpPhotoGrid::OnCellChanged(int, int newColumn, int, int newRow)
{
    CString position;
    if (newColumn >= 0 && newRow >= 0) {
        position.Format("X:%d Y:%d", newColumn + 1, newRow + 1);
    }
    m_dialog.ShowPosition(position);
}

void CLumpPhotoGrid::OnCellDblClick(int, int, const CRect&, CPoint, int)
{
    Zoom();
}

// Pressing a heading selects that whole column and records it as the anchor. Releasing selects
// every column from the anchor to the released one; for example, press on 2 and release on 5
// selects columns 2 to 5 over all rows. An anchor of -1 means no press was recorded, so the
// release is ignored.
void CLumpPhotoGrid::OnTopHeadingLButton(int column, int, int down, const CRect&, CPoint, int)
{
    if (m_cells.Rows() == 0 || column < 0) {
        return;
    }
    const int last = m_cells.Rows() - 1;
    if (down) {
        m_columnAnchor = column;
        MoveToCell(column, 0);
        DeselectAll();
        SelectBlock(column, 0, column, last);
    } else if (m_columnAnchor >= 0) {
        DeselectAll();
        SelectBlock(std::min(m_columnAnchor, column), 0, std::max(m_columnAnchor, column), last);
        m_columnAnchor = -1;
    }
}

// Works like the column heading, but selects whole rows across every column, from the anchored row
// to the released one.
void CLumpPhotoGrid::OnSideHeadingLButton(int, int row, int down, const CRect&, CPoint, int)
{
    if (m_cells.Rows() == 0 || row < 0) {
        return;
    }
    const int last = CLumpPhotoCells::kColumns - 1;
    if (down) {
        m_rowAnchor = row;
        MoveToCell(0, row);
        DeselectAll();
        SelectBlock(0, row, last, row);
    } else if (m_rowAnchor >= 0) {
        DeselectAll();
        SelectBlock(0, std::min(m_rowAnchor, row), last, std::max(m_rowAnchor, row));
        m_rowAnchor = -1;
    }
}

void CLumpPhotoGrid::OnCornerLButton(int down, const CRect&, CPoint, int)
{
    if (down) {
        SelectAll();
    }
}

// Setting *key to 0 marks a key as handled. Every case that returns early leaves the key to the
// grid's own handling, including plain Return and C, V or X without Ctrl. With Ctrl held, Delete
// removes whole rows; without it, Delete only empties cells.
void CLumpPhotoGrid::OnGridKeyDown(unsigned int* key, int)
{
    if (key == nullptr) {
        return;
    }
    const bool control = Host().IsKeyHeld(VK_CONTROL);
    switch (*key) {
    case VK_RETURN:
        if (!control) {
            return;
        }
        BreakRow();
        break;
    case VK_DELETE:
        if (control) {
            DeleteRows();
        } else {
            DeleteCells();
        }
        break;
    case VK_SPACE:
        Zoom();
        break;
    case 'C':
    case 'V':
    case 'X':
        if (!control) {
            return;
        }
        if (*key == 'C') {
            Copy();
        } else if (*key == 'V') {
            Paste();
        } else {
            Cut();
        }
        break;
    default:
        return;
    }
    *key = 0;
}

// Negative coordinates are headings and are left as they are. The record keeps a pointer into
// m_photos, so the picture must stay in m_photos while the grid draws it.
void CLumpPhotoGrid::OnGetCell(int column, int row, CCellRecord& record)
{
    if (column < 0 || row < 0) {
        return;
    }
    record.SetSelectedFillColor(CListViewRules::SelectedFillColor(record.GetFillColor()));
    const int photo = m_cells.At(column, row);
    if (photo >= 0) {
        record.SetPicture(&m_photos.At(photo).Picture());
    }
}

// Requires exactly one selected block; no selection and several selections each show their own
// warning. The block is written as a table in three cached formats: private, text and files.
bool CLumpPhotoGrid::FillClipSource(CClipSource& source)
{
    const std::vector<Block> blocks = GetSelectedBlocks();
    if (blocks.empty()) {
        m_dialog.Feedback().ShowWarningMessage(kNoSelection, 0);
        return false;
    }
    if (blocks.size() > 1) {
        m_dialog.Feedback().ShowWarningMessage(kSeveralSelections, 0);
        return false;
    }
    const Block& block = blocks.front();
    m_cells.FillTable(block.left, block.top, block.right, block.bottom, m_photos, source.Table());
    source.CacheFormat(COleDataObject::Format::Private);
    source.CacheFormat(COleDataObject::Format::Text);
    source.CacheFormat(COleDataObject::Format::Files);
    return true;
}

// The source is allocated on the heap and deleted here only when it could not be filled. Once
// filled, it is passed to PutOnClipboard and this method does not delete it.
void CLumpPhotoGrid::Copy()
{
    try {
        auto* source = new CClipSource(m_dialog.Feedback());
        if (!FillClipSource(*source)) {
            delete source;
            return;
        }
        CClipSource::PutOnClipboard(source);
    } catch (const std::exception&) {
        m_dialog.Feedback().ReportError();
    }
}

// The cells are emptied only when PutOnClipboard reports success, so a failed clipboard write
// leaves the photos in place.
void CLumpPhotoGrid::Cut()
{
    try {
        auto* source = new CClipSource(m_dialog.Feedback());
        if (!FillClipSource(*source)) {
            delete source;
            return;
        }
        if (CClipSource::PutOnClipboard(source)) {
            DeleteCells();
        }
    } catch (const std::exception&) {
        m_dialog.Feedback().ReportError();
    }
    RepaintGrid();
}

// Passes no data object, whereas a drop passes the dragged one.
void CLumpPhotoGrid::Paste()
{
    InsertPhotos(nullptr, CurrentColumn(), CurrentRow());
}

// The target must be an existing cell, so an empty grid ignores both paste and drop. ShowCells
// runs even after a failure, because the insertion may have added rows.
void CLumpPhotoGrid::InsertPhotos(const COleDataObject* data, int column, int row)
{
    if (column < 0 || column >= CLumpPhotoCells::kColumns || row < 0 || row >= m_cells.Rows()) {
        return;
    }
    try {
        CClipData clip(m_dialog.Feedback());
        if (clip.Read(data)) {
            wxBusyCursor wait;
            m_cells.InsertClip(column, row, clip.Table(), m_photos);
        }
    } catch (const std::exception&) {
        m_dialog.Feedback().ReportError();
    }
    ShowCells();
}

// A drag starts only from a press on the block edge that the grid has not already processed.
void CLumpPhotoGrid::OnCellLButton(int, int, int down, const CRect&, CPoint, int processed)
{
    if (down && !processed && Host().IsPointerOnBlockEdge()) {
        StartDrag();
    }
}

// Mouse capture is released before the drag loop runs. BeginOwnDrag marks the drag as coming from
// this grid. When the drop reports a move, the source block is emptied. EndDrag and the repaint
// run after the drag has finished or thrown, but not when filling the source failed.
void CLumpPhotoGrid::StartDrag()
{
    if (CellArea() != nullptr && CellArea()->HasCapture()) {
        CellArea()->ReleaseMouse();
    }
    try {
        CClipSource source(m_dialog.Feedback());
        if (!FillClipSource(source)) {
            return;
        }
        m_drag.BeginOwnDrag();
        wxDropSource drag(source, CellArea());
        if (drag.DoDragDrop(wxDrag_AllowMove) == wxDragMove) {
            DeleteCells();
        }
    } catch (const std::exception&) {
        m_dialog.Feedback().ReportError();
    }
    m_drag.EndDrag();
    RepaintGrid();
}

// Tells m_drag whether the data holds the private clip table and whether it holds files; it
// decides the effect from those two answers.
int CLumpPhotoGrid::OnDragEnter(COleDataObject* data)
{
    if (data == nullptr) {
        return CLumpDragState::kNone;
    }
    return m_drag.Enter(data->IsDataAvailable(COleDataObject::Format::Private, CClipTable::kFormatName),
                        data->IsDataAvailable(COleDataObject::Format::Files));
}

int CLumpPhotoGrid::OnDragOver(COleDataObject*, int, int)
{
    return m_drag.Over(Host().IsKeyHeld(VK_CONTROL), Host().IsKeyHeld(VK_ESCAPE));
}

// The effect is worked out again at the moment of the drop. When a selection exists, MayDrop
// judges the target cell against the first selected block; a refusal rings the bell and nothing is
// inserted.
int CLumpPhotoGrid::OnDrop(COleDataObject* data, int column, int row)
{
    const int effect = m_drag.Over(Host().IsKeyHeld(VK_CONTROL), Host().IsKeyHeld(VK_ESCAPE));
    if (effect == CLumpDragState::kNone) {
        return effect;
    }
    const std::vector<Block> blocks = GetSelectedBlocks();
    if (!blocks.empty() &&
        !m_drag.MayDrop(column, row, blocks[0].left, blocks[0].top, blocks[0].right, blocks[0].bottom)) {
        wxBell();
        return CLumpDragState::kNone;
    }
    InsertPhotos(data, column, row);
    return effect;
}
