/*
 * Drives the upper pane of a list window: it makes the frame with the grid and photo view, turns
 * the list's update hints into grid work, and fills the grid's columns and lines from the list.
 * OnCreate registers both panes with the list, InitialUpdate builds columns, splitter and rows
 * once the list is read, and OnClose or kHintReset removes both and nulls m_list, after which the
 * guarded methods return early. RefreshGrid refills every line through FillGridRow, which takes
 * each line's fixed height or measures it in AutoRowHeight. Refreshes asked for while an edit
 * disables the grid are kept in m_owedWhileDisabled and done once when it is enabled again.
 */
#include "app/listwindow/ui/GridView.h"

#include "app/frame/ui/MainFrame.h"
#include "app/frame/ui/ZantobyFrame.h"
#include "app/listwindow/ListGridLayout.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/listwindow/ui/PhotoView.h"
#include "app/printing/ui/ListPrintRunner.h"
#include "app/startup/ui/ZantobyApp.h"
#include "foundation/ProgressPace.h"
#include "list/ListLifecycle.h"
#include "list/ListViewRules.h"
#include "list/ZantobyDoc.h"
#include "platform/canvas/Canvas.h"
#include "res/menus/CommandIds.h"

#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Gives the framework the class info by which the document template creates this view.
wxIMPLEMENT_DYNAMIC_CLASS(CGridView, wxView);

namespace {

// The preview opens this long after hint 9, once the command that sent it has ended.
constexpr int kPreviewDelayMs = 300;

// The window of a list built from a pseudo path shows once the list is built, in front.
void ShowBuiltList(CZantobyFrame* frame)
{
    // A frame that is already shown is left as it is, so InitialUpdate can call this for every
    // list and only the hidden pseudo-path windows change.
    if (frame != nullptr && !frame->IsShown()) {
        frame->Show();
        frame->Maximize();
        frame->Activate();
    }
}

} // namespace

bool CGridView::OnCreate(wxDocument* doc, long)
{
    // Only a CListDocument carries a list; any other document fails creation before a frame
    // exists.
    auto* list = dynamic_cast<CListDocument*>(doc);
    if (list == nullptr) {
        return false;
    }
    m_list = &list->List();
    auto* frame = new CZantobyFrame(doc, this, wxGetApp().GetMainFrame());
    // On failure the half-made frame is destroyed, and nothing has been registered with the list
    // yet.
    if (!frame->CreateClient(*this)) {
        frame->Destroy();
        return false;
    }
    SetFrame(frame);
    // Both panes are registered so that each receives the list's hints; OnClose and kHintReset
    // remove the same two.
    m_list->AddView(this);
    m_list->AddView(m_photoView);
    // The timer is the one StartPrinting starts for a preview; its event runs the pending preview.
    Bind(wxEVT_TIMER, &CGridView::OnPreviewTimer, this, m_previewTimer.GetId());
    // A list built from a pseudo path (the organiser's, a template's) shows once it is built:
    // the organiser's dialog comes first, and the pseudo path is no name for a tab.
    const wxString path = doc->GetFilename();
    if (path == CListLifecycle::kAutoPhotoPath || path.StartsWith(CListLifecycle::kTemplatePrefix)) {
        frame->Hide();
        // GTK's notebook would bring the page it was just given to the front on the next idle
        // pass; a hidden page cannot come, and the window in front would take its menus again.
        wxGetApp().GetMainFrame()->m_justInserted = false;
    } else {
        // Ordinary files show at once, maximized, before the list is read.
        frame->Show();
        frame->Maximize();
    }
    return true;
}

bool CGridView::CreatePanes(wxWindow* parent, wxWindow*& upper, wxWindow*& lower)
{
    // m_grid and m_photoView are set before the grid window is created, so both are set even when
    // creation fails.
    auto* grid = new CListGrid(*this);
    m_grid = grid;
    m_photoView = new CPhotoView(parent, *this);
    if (!grid->CreateGridWindow(0, wxRect(0, 0, 100, 500), parent, kGridId)) {
        return false;
    }
    upper = grid;
    lower = m_photoView;
    return true;
}

CZantobyFrame* CGridView::ListFrame() const
{
    // Null before SetFrame in OnCreate, after OnClose sets the frame to null, or when the frame is
    // not a CZantobyFrame.
    return dynamic_cast<CZantobyFrame*>(GetFrame());
}

bool CGridView::OnClose(bool deleteWindow)
{
    // When the base class refuses to close, the view stays registered and its frame stays.
    if (!wxView::OnClose(deleteWindow)) {
        return false;
    }
    Activate(false);
    if (m_list != nullptr) {
        m_list->RemoveView(this);
        m_list->RemoveView(m_photoView);
        m_list = nullptr;
    }
    // The grid may outlive the list here, so it is told to drop the document before the view lets
    // go of it.
    if (m_grid != nullptr) {
        m_grid->DropDocument();
    }
    // The position of a list that is gone; a list still open shows its own when activated.
    wxGetApp().ShowRowPosition(-1, 0);
    // SetFrame(nullptr) keeps later ListFrame calls from returning the destroyed frame.
    if (deleteWindow && GetFrame() != nullptr) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CGridView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (m_grid != nullptr) {
        // Done on both activation and deactivation, before the framework's own handling.
        m_grid->IgnoreActivationClick();
    }
    if (activate) {
        wxGetApp().RefreshListFrames(1);
        if (m_list != nullptr && m_grid != nullptr) {
            // The application shows the current row against the grid's row count.
            wxGetApp().ShowRowPosition(m_list->Cursor().CurrentRow(), m_grid->GetRowCount());
        }
    }
    wxView::OnActivateView(activate, activeView, deactiveView);
}

void CGridView::OnChangeFilename()
{
    if (CZantobyFrame* frame = ListFrame()) {
        // The frame's title follows the document's new file name.
        frame->UpdateTitle();
    }
}

void CGridView::InitialUpdate()
{
    // A pseudo-path list hidden in OnCreate shows here, after its list is read and before its grid
    // is built.
    ShowBuiltList(ListFrame());
    BuildGridColumns();
    SetSplitterPos();
    RefreshGrid();
    if (m_grid != nullptr && m_grid->GetRowCount() > 0 && m_grid->GetColCount() > 0) {
        // The stored cursor may lie outside the rebuilt grid and is clamped: with 10 rows a stored
        // row 12 becomes row 9. MoveToCell takes the column first.
        m_grid->MoveToCell(std::clamp(m_list->Cursor().CurrentColumn(), 0, m_grid->GetColCount() - 1),
                           std::clamp(m_list->Cursor().CurrentRow(), 0, m_grid->GetRowCount() - 1));
    }
    // The list's window takes the keyboard as it opens: typing goes into the current cell at once.
    // The cell kept for the first focus is current already; the keyboard may come only after the
    // user, or a command, has moved on from it.
    if (m_grid != nullptr) {
        // The focus cell is cleared before the grid takes the keyboard.
        m_list->Cursor().ClearFocusCell();
        m_grid->SetFocus();
    }
    // A list chosen in a dialog opens once the dialog has gone, when the desktop may have given the
    // keyboard to another window, such as the tutorial's: the main window takes it back.
    if (CMainFrame* main = wxGetApp().GetMainFrame(); main != nullptr && main->IsShown()) {
        main->Raise();
    }
}

void CGridView::OnUpdate(int hint, const ListHintArg* arg)
{
    // After OnClose or kHintReset m_list is null, so every hint is ignored from then on.
    if (m_grid == nullptr || m_list == nullptr) {
        return;
    }
    switch (hint) {
    // The cases fall through: a full rebuild sets the grid up again, rebuilds its columns and
    // refills every line; kHintColumnsAndRows skips the setup, and kHintAllRows only refills.
    case kHintRebuildAll:
        m_grid->OnSetup();
        [[fallthrough]];
    case kHintColumnsAndRows:
        BuildGridColumns();
        [[fallthrough]];
    case kHintAllRows:
        // Its own state only: a modal dialog disables the whole frame.
        if (m_grid->IsThisEnabled()) {
            RefreshGrid();
        } else {
            // A full refill also covers the row count, so AllLines replaces whatever was owed.
            m_owedWhileDisabled = Owed::AllLines;
        }
        break;
    case kHintPhotoChanged:
        if (arg != nullptr) {
            m_grid->ReloadThumbnail(arg->photo);
        }
        break;
    case kHintRowsAppended:
        if (m_grid->IsThisEnabled()) {
            m_grid->UpdateRowCount();
        } else {
            // The enumerators are ordered Nothing, RowCount, AllLines, so std::max never lowers an
            // owed AllLines to RowCount.
            m_owedWhileDisabled = std::max(m_owedWhileDisabled, Owed::RowCount);
        }
        break;
    case kHintGoToPosition:
        if (arg != nullptr) {
            GoToPosition(arg->column, arg->row);
        }
        break;
    case kHintPrint:
        StartPrinting();
        break;
    case kHintFind:
        m_grid->FindNext();
        break;
    case kHintMouseWheel:
        // The wheel scrolls the grid only while the pointer is over it; a positive rotation
        // scrolls back, any other forward.
        if (arg != nullptr && m_grid->GetScreenRect().Contains(wxPoint(arg->pointerX, arg->pointerY))) {
            m_grid->ScrollRows(arg->wheelRotation > 0 ? MoveKind::Back : MoveKind::Forward);
        }
        break;
    case kHintDisableGrid:
        m_grid->Enable(false);
        break;
    case kHintEnableGrid:
        m_grid->Enable(true);
        // The debt is reset to Nothing as it is read, so each owed refresh is done once.
        switch (std::exchange(m_owedWhileDisabled, Owed::Nothing)) {
        case Owed::AllLines:
            RefreshGrid();
            break;
        case Owed::RowCount:
            m_grid->UpdateRowCount();
            break;
        case Owed::Nothing:
            break;
        }
        break;
    case kHintSetSplitter:
        SetSplitterPos();
        break;
    case kHintStoreSplitter:
        SaveSplitterPos();
        break;
    case kHintReset:
        // The grid drops the list and is emptied, and the view leaves the list as OnClose does,
        // though its frame stays.
        m_grid->DropDocument();
        m_grid->ResetGrid();
        m_list->RemoveView(this);
        m_list->RemoveView(m_photoView);
        m_list = nullptr;
        break;
    default:
        break;
    }
}

void CGridView::GoToPosition(int column, int line)
{
    // An open cell editor is cancelled, not committed, before the lines are refilled from the
    // list.
    if (m_grid->IsEditing()) {
        m_grid->CancelEdit();
    }
    RefreshGrid();
    // The cursor and selection are cleared first; on a grid with no rows or columns they stay
    // cleared.
    m_grid->MoveToCell(-1, -1);
    m_grid->DeselectAll();
    if (m_grid->GetColCount() > 0 && m_grid->GetRowCount() > 0) {
        m_grid->MoveToCell(std::clamp(column, 0, m_grid->GetColCount() - 1),
                           std::clamp(line, 0, m_grid->GetRowCount() - 1));
    }
    // The other views hear of the change; this view is passed as the sender.
    m_list->UpdateAllViews(this, kHintRowsEdited);
}

void CGridView::BuildGridColumns()
{
    // Both m_grid and m_list must be set; OnUpdate checks them before calling, and this method
    // does not.
    CListGrid& grid = *m_grid;
    // The font is measured first because the line height and the character width that the layout's
    // column widths use both come from it.
    grid.MeasureFont();
    const int lineHeight = grid.LineHeight();
    const CListGridLayout layout(*m_list, grid.CharWidth());
    const int headingRows = layout.HeadingRows();
    grid.ResetGrid();
    // Column -1 is the row heading column; it is as wide as a line is tall.
    grid.SetColumnWidth(-1, lineHeight + CListGrid::kRowMargin);
    grid.SetUniformRowSize(lineHeight + CListGrid::kRowMargin);
    grid.EnableUniformRowHeight(0);
    grid.SetTopHeadingRowCount(headingRows);
    grid.SetTopHeadingHeight(headingRows * (lineHeight + CListGrid::kRowMargin));
    // Heading rows have negative numbers: with two heading rows they are -2 and -1.
    for (int row = -headingRows; row < 0; ++row) {
        grid.SetTopHeadingRowHeight(row, lineHeight + CListGrid::kRowMargin);
    }
    const auto& columns = layout.Columns();
    grid.SetColCount(static_cast<int>(columns.size()));
    // The locked count is clamped to the columns laid out: 5 locked of 3 columns locks 3.
    grid.SetLockedColCount(std::clamp(m_list->Columns().LockedCount(), 0, static_cast<int>(columns.size())));
    for (int j = 0; j < static_cast<int>(columns.size()); ++j) {
        const CListGridLayout::Column& column = columns[j];
        grid.SetColumnWidth(j, column.width);
        CCellRecord cell;
        if (column.align != 0) {
            cell.SetAlignFlags(static_cast<unsigned short>(column.align));
        }
        cell.SetTypeIndex(column.typeIndex);
        if (column.typeStyle != 0) {
            cell.SetTypeStyle(column.typeStyle);
        }
        if (!column.labels.IsEmpty()) {
            cell.SetLabelString(column.labels);
        }
        grid.SetColDefaultCell(j, cell);
        // With two heading rows the upper text goes in row -2 and the lower in row -1; with one,
        // only the upper text is set, in row -1.
        if (headingRows == 2) {
            grid.SetCellText(j, -2, column.upper);
            grid.SetCellText(j, -1, column.lower);
        } else {
            grid.SetCellText(j, -1, column.upper);
        }
    }
    // Each join merges the cell range the layout gives for it.
    for (const CListGridLayout::Join& join : layout.Joins()) {
        grid.MergeCellRange(join.left, join.top, join.right, join.bottom);
    }
}

void CGridView::RefreshGrid()
{
    if (m_grid == nullptr || m_list == nullptr) {
        return;
    }
    CZantobyApp& app = wxGetApp();
    {
        // Updates and painting are held off while every line is filled, and the grid is repainted
        // once after the lock ends.
        wxWindowUpdateLocker lock(m_grid);
        m_grid->SetPaintEnabled(0);
        m_grid->SetRowCount(m_list->Display().Count(), 0);
        CProgressPace pace;
        // The wrapped columns are found once for all lines rather than once per line through the
        // two-argument FillGridRow.
        const std::vector<int> wrapped = WrappedColumns();
        for (int line = 0; line < m_list->Display().Count(); ++line) {
            // The progress text, with the line reached, is set at most every 100 lines, and only
            // when the pace allows.
            if (line % 100 == 0 && pace.IsDue()) {
                CString progress;
                progress.Format("一覧を表示中(%d)", line);
                app.SetProgressText(progress);
            }
            FillGridRow(line, false, wrapped);
        }
        m_grid->SetPaintEnabled(1);
    }
    m_grid->RepaintGrid();
    app.ShowRowPosition(m_list->Cursor().CurrentRow(), m_grid->GetRowCount());
    m_list->UpdateAllViews(this, kHintRowsEdited);
    app.ClearProgressText();
    // goBackLine is reset after every full refill.
    m_grid->goBackLine = -1;
}

std::vector<int> CGridView::WrappedColumns() const
{
    std::vector<int> wrapped;
    // Only columns both in the list and in the grid are looked at, so photo columns past the
    // list's columns are never counted as wrapped.
    const int columns = std::min(m_list->Columns().Count(), m_grid->GetColCount());
    for (int column = 0; column < columns; ++column) {
        const ColumnRecord& definition = m_list->Columns().Get(column);
        if (definition.type == ColumnType::Text && definition.multiLine) {
            wrapped.push_back(column);
        }
    }
    return wrapped;
}

void CGridView::FillGridRow(int line, bool redraw)
{
    FillGridRow(line, redraw, WrappedColumns());
}

void CGridView::FillGridRow(int line, bool redraw, const std::vector<int>& wrapped)
{
    CListGrid& grid = *m_grid;
    // The grid reads the line's cells from the document; only its height is the grid's own.
    grid.Cells().ForgetLine(line);
    // A negative row means the line shows no row of the list; such a line takes the grid's default
    // height, -1.
    const int row = m_list->RowInUseAt(line);
    if (row < 0) {
        grid.SetRowSize(line, -1);
    } else if (const ProductRecord& record = m_list->GetRow(row); record.autoHeight) {
        AutoRowHeight(line, false, wrapped);
    } else {
        grid.SetRowSize(line, std::max(record.rowHeight, 8));
    }
    if (redraw) {
        grid.RepaintRow(line);
    }
}

void CGridView::AutoRowHeight(int line, bool force)
{
    AutoRowHeight(line, force, WrappedColumns());
}

void CGridView::AutoRowHeight(int line, bool force, const std::vector<int>& wrapped)
{
    CListGrid& grid = *m_grid;
    const int row = m_list->RowInUseAt(line);
    if (row < 0) {
        grid.SetRowSize(line, -1);
        return;
    }
    if (force) {
        // With force the row becomes automatic before its record is read, so the measuring below
        // runs.
        m_list->SetRowHeightAuto(row);
    }
    // The const overload is used to read the record.
    const ProductRecord& record = std::as_const(*m_list).GetRow(row);
    if (!record.autoHeight) {
        grid.SetRowSize(line, -1);
        return;
    }
    // A line is at least one text line tall, even when every wrapped cell is empty.
    int height = grid.LineHeight();
    const int thumbnail = m_list->Settings().PhotoSizes().thumbnailSize;
    // The measuring canvas is made only when some wrapped cell has text, and only once per line.
    std::unique_ptr<Canvas> measure;
    for (int column : wrapped) {
        const ColumnRecord& definition = m_list->Columns().Get(column);
        const CString text = m_list->GetCellText(column, definition.slot, row, kOutputGrid);
        if (text.IsEmpty()) {
            continue;
        }
        CRect rect;
        if (!grid.GetCellEditRect(column, line, rect)) {
            // Without an edit rectangle the column's width is used; only the width matters to the
            // measuring.
            rect = CRect(0, 0, grid.GetColumnWidth(column), 0);
        }
        if (!measure) {
            measure = std::make_unique<Canvas>();
            measure->SelectFont(grid.Font());
        }
        CRect calc(0, 0, rect.Width(), 0);
        // DT_CALCRECT measures the wrapped text's height at the given width without drawing it.
        measure->DrawText(text, calc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        height = std::max(height, static_cast<int>(calc.Height()));
    }
    if (record.photoCount > 0) {
        height = std::max(height, thumbnail);
    }
    // The height is capped at five thumbnails before the margin: with a thumbnail of 60 and text
    // needing 400, the line is 300 plus the margin.
    height = std::min(height, thumbnail * 5) + CListGrid::kRowMargin;
    // The list keeps the measured height for the row as well as the grid.
    m_list->SetMeasuredRowHeight(row, height);
    grid.SetRowSize(line, height);
}

void CGridView::SetSplitterPos()
{
    CZantobyFrame* frame = ListFrame();
    if (frame == nullptr || m_list == nullptr) {
        return;
    }
    // The pane height comes from the list's stored splitter position and its standard photo size;
    // SaveSplitterPos stores the pane height back.
    frame->SetGridPaneHeight(CListViewRules::GridPaneHeight(m_list->Settings().SplitterPosition(),
                                                            m_list->Settings().PhotoSizes().standardSize));
}

void CGridView::SaveSplitterPos()
{
    CZantobyFrame* frame = ListFrame();
    if (frame == nullptr || m_list == nullptr) {
        return;
    }
    m_list->Settings().SetSplitterPosition(frame->GetGridPaneHeight());
}

void CGridView::ReportFault(std::source_location where)
{
    // where is the place Guarded was called from, which its default argument takes.
    wxGetApp().ReportErrorAt(nullptr, where);
}

void CGridView::RunCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    // The event goes through this view's handlers, where the edit, view, format and photo command
    // groups bound theirs, as a menu choice would.
    ProcessEvent(command);
}

bool CGridView::IsOnPhotoCell() const
{
    if (m_list == nullptr || m_grid == nullptr) {
        return false;
    }
    const int column = m_grid->CurrentColumn();
    const int line = m_grid->CurrentRow();
    // Photo columns follow the list's columns: with 6 list columns and 2 photo columns, grid
    // columns 6 and 7 are photo cells.
    return column >= m_list->Columns().Count() &&
           column < m_list->Columns().Count() + m_list->Columns().PhotoColumns() && line >= 0 &&
           line < m_grid->GetRowCount();
}

void CGridView::StartPrinting()
{
    const int mode = wxGetApp().GetPrintMode();
    // A preview waits for the timer; a second preview hint while it runs only replaces the pending
    // mode and does not restart it.
    if (mode == ID_FILE_PREVIEW_LIST || mode == ID_FILE_PREVIEW_SHEET) {
        m_pendingPreview = mode;
        if (!m_previewTimer.IsRunning()) {
            m_previewTimer.StartOnce(kPreviewDelayMs);
        }
        return;
    }
    // Other modes print now, and a std::exception thrown is reported.
    Guarded([this, mode] { CListPrintRunner::Run(*m_list, m_grid, wxGetApp().GetMainFrame(), mode); });
}

void CGridView::OnPreviewTimer(wxTimerEvent&)
{
    const int command = m_pendingPreview;
    // The pending mode is cleared before running, so each timer runs at most one preview, and none
    // once the list has closed.
    m_pendingPreview = 0;
    if (command == 0 || m_list == nullptr) {
        return;
    }
    Guarded([this, command] { CListPrintRunner::Run(*m_list, m_grid, wxGetApp().GetMainFrame(), command); });
}
