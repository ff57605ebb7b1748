/*
 * Implements the list document over parts that share its records: the undo history and the photo
 * layer are built on references to the rows, display order, columns, settings, cursor and place,
 * so every edit made here is seen by them. Cell edits map a display position to a cell slot and a
 * row index, parse through CCellCodec, and bracket the write with a before and an after undo
 * snapshot. File work, the life of the list and most commands go to a helper built over the
 * document for that one call. Display operations collect row indices and hand them to the display
 * order whole.
 */
#include "list/ZantobyDoc.h"

#include "list/CellCodec.h"
#include "list/GlobalFindSettings.h"
#include "list/HeaderFooterText.h"
#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/IListView.h"
#include "list/ListCommands.h"
#include "list/ListFileReader.h"
#include "list/ListLifecycle.h"
#include "list/ListSaver.h"
#include "list/RowExtractor.h"
#include "platform/Mbcs.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// Cell slots run 0..kMaxColumns-1; anything else names no cell.
bool IsSlot(int slot)
{
    return slot >= 0 && slot < kMaxColumns;
}

} // namespace

CZantobyDoc::CZantobyDoc(IListHost& host)
    : m_host(host), m_feedback(host.Feedback()), m_dialogs(host.Dialogs()),
      m_undo(m_rows, m_display, m_columns, m_settings, m_cursor, m_place, m_views, m_feedback),
      m_listPhotos(m_photos, m_rows, m_display, m_undo, m_place, m_settings, host)
{
    // The document registers with CListLifecycle only once it already holds a new, empty list; the
    // destructor takes the registration back.
    ResetToNewList();
    CListLifecycle::Register(this);
}

CZantobyDoc::~CZantobyDoc()
{
    CListLifecycle::Unregister(this);
}

void CZantobyDoc::AddView(IListView* view)
{
    m_views.Add(view);
}

void CZantobyDoc::RemoveView(IListView* view)
{
    m_views.Remove(view);
}

void CZantobyDoc::UpdateAllViews(IListView* sender, int hint, const ListHintArg* arg)
{
    m_views.Update(sender, hint, arg);
}

CDateEx CZantobyDoc::Now()
{
    return CDateEx(COleDateTime::GetCurrentTime());
}

void CZantobyDoc::ResetToNewList()
{
    m_place.ResetToNewList();
    ResetAllRows();
    m_photos.Reset();
    m_columns.Reset();
    m_settings.Reset();
    m_cursor.Reset();
    HideAllRows();
    // Existing extract conditions are cleared but kept, and they stay null when no extract has
    // made them.
    if (m_extractConditions) {
        m_extractConditions->Reset();
    }
    // Undo is reset last, after every part its snapshots cover has been reset.
    m_undo.Reset();
}

void CZantobyDoc::MapDisplayCell(int displayColumn, int displayRow, int& slot, int& row) const
{
    // Each result stays -1 unless its half of the position checks out: a column inside both the
    // column count and kMaxColumns, with a type and a valid slot; a display line inside the
    // display whose entry is a row index. The new-row line's entry is no row index, so it maps to
    // row -1; a row index comes back without any check that the row is in use.
    slot = -1;
    row = -1;
    if (displayColumn >= 0 && displayColumn < m_columns.Count() && displayColumn < kMaxColumns &&
        m_columns.Get(displayColumn).type != ColumnType::None && IsSlot(m_columns.Get(displayColumn).slot)) {
        slot = m_columns.Get(displayColumn).slot;
    }
    if (displayRow >= 0 && displayRow < m_display.Count() &&
        CListRows::IsIndex(m_display.RowAt(displayRow))) {
        row = m_display.RowAt(displayRow);
    }
}

int CZantobyDoc::AllocProductRecord()
{
    return m_rows.TakeFree();
}

bool CZantobyDoc::HasFreeRow() const
{
    return m_rows.HasFree();
}

bool CZantobyDoc::HasFreePhotoSlot() const
{
    return m_photos.HasFree();
}

void CZantobyDoc::AppendNewRowLine()
{
    // Views hear of it only when the display reports that it added a line.
    if (m_display.AppendNewRowLine(m_rows)) {
        UpdateAllViews(nullptr, kHintRowsAppended);
    }
}

void CZantobyDoc::RebuildAutoDropList(int displayColumn)
{
    // Only automatic drop lists of a column with a type and a valid slot are rebuilt; other
    // columns keep their entries.
    if (displayColumn < 0 || displayColumn >= kMaxColumns) {
        return;
    }
    const ColumnRecord& column = m_columns.Get(displayColumn);
    if (column.dropType != DropListKind::Automatic || column.type == ColumnType::None ||
        !IsSlot(column.slot)) {
        return;
    }
    // Collects the distinct grid texts of every row in use below the reach, in first-seen row
    // order: rows reading A, B, A give the entries A, B. Each row searches all entries found so
    // far.
    std::vector<CString> entries;
    for (int i = 0; i < m_rows.Reach(); ++i) {
        const ProductRecord& row = m_rows[i];
        if (!row.inUse) {
            continue;
        }
        CString text = FormatCellForOutput(displayColumn, row.GetCell(column.slot), kOutputGrid);
        if (std::find(entries.begin(), entries.end(), text) == entries.end()) {
            entries.push_back(std::move(text));
        }
    }
    m_columns.SetAutoDropEntries(displayColumn, std::move(entries));
}

CString CZantobyDoc::GetCellText(int displayColumn, int slot, int row, int mode) const
{
    // A row not in use (the new-row line's -1 included) or a bad slot gives empty text without
    // reaching the codec.
    if (!IsRowInUse(row) || !IsSlot(slot)) {
        return CString();
    }
    return CCellCodec::Format(m_columns.GetOrEmpty(displayColumn), m_rows[row].Cells(), slot, mode);
}

CString CZantobyDoc::GetCellTextAt(int displayColumn, int displayRow, int mode) const
{
    int slot = -1;
    int row = -1;
    MapDisplayCell(displayColumn, displayRow, slot, row);
    return GetCellText(displayColumn, slot, row, mode);
}

CString CZantobyDoc::SetCellTextAt(int displayColumn, int displayRow, const CString& text, CString* refusal)
{
    int slot = -1;
    int row = -1;
    MapDisplayCell(displayColumn, displayRow, slot, row);
    // With no cell slot, or a line outside the display, nothing is parsed and empty text comes
    // back.
    if (slot < 0 || displayRow < 0 || displayRow >= m_display.Count()) {
        return CString();
    }
    // The text is read before anything changes, so that a refused one leaves no trace.
    CellValue value;
    if (row >= 0) {
        // On the new-row line value stays as constructed, so the codec parses against that instead
        // of a row's cell.
        m_rows[row].Cells().Read(slot, value);
    }
    CString reason;
    CString stored = ParseCellText(displayColumn, value, text, kOutputGrid, &reason);
    // Once parsing has run, refusal is overwritten, with empty text when the column took the text.
    if (refusal != nullptr) {
        *refusal = reason;
    }
    // A refusal returns before BeginCellWrite, so no row is taken, no snapshot is saved and no
    // stamp is set.
    if (!reason.IsEmpty()) {
        return stored;
    }
    int freeRowFrom = 0;
    // freeRowFrom 0 makes the new-row line take the lowest free row.
    row = BeginCellWrite(displayRow, row, freeRowFrom);
    if (row < 0) {
        return CString();
    }
    m_rows.Edit(row).SetCell(slot, m_columns.GetOrEmpty(displayColumn).type, value);
    // This after snapshot closes the one-row step that BeginCellWrite opened with its before
    // snapshot.
    m_undo.SaveSnapshot(1, row, 1);
    return stored;
}

void CZantobyDoc::StoreCellText(int displayColumn, int displayRow, std::string_view text, int& freeRowFrom)
{
    int slot = -1;
    int row = -1;
    MapDisplayCell(displayColumn, displayRow, slot, row);
    if (slot < 0 || displayRow < 0 || displayRow >= m_display.Count()) {
        return;
    }
    const ColumnRecord& column = m_columns.GetOrEmpty(displayColumn);
    CellValue value;
    const bool taken = CCellCodec::ParseValue(column, value, text, m_feedback);
    // A refused text on an existing row returns at once; on the new-row line the row is still made
    // below.
    if (!taken && row >= 0) {
        return;
    }
    // Across calls freeRowFrom moves forward: starting at 0, a first new row found at 3 sets it to
    // 4, and the next search starts there.
    row = BeginCellWrite(displayRow, row, freeRowFrom);
    if (row < 0) {
        return;
    }
    // A refused text leaves the new row's cell empty.
    if (taken) {
        m_rows.Edit(row).SetCell(slot, column.type, value);
    }
    // The step is closed even when the cell stayed empty, since the row was still taken and
    // stamped.
    m_undo.SaveSnapshot(1, row, 1);
}

int CZantobyDoc::BeginCellWrite(int displayRow, int row, int& freeRowFrom)
{
    // An existing row needs only its before image.
    if (row >= 0) {
        m_undo.SaveSnapshot(1, row, 0);
    } else {
        row = m_rows.FindFree(freeRowFrom);
        if (row < 0) {
            // With no free row at or after freeRowFrom nothing has changed yet: no snapshot, no
            // row taken, and the display line is still the new-row line.
            m_feedback.ShowErrorMessage(kNoRoomForRow, 0);
            return -1;
        }
        freeRowFrom = row + 1;
        // The before image is taken while the new row is still free and the display still shows
        // the new-row line, so that undo gives both back.
        m_undo.SaveSnapshot(1, row, 0);
        m_rows.Take(row);
        m_display.SetRow(displayRow, row);
    }
    // Both paths stamp the row, and only after its before snapshot has been taken.
    m_rows.Edit(row).lastChange = Now();
    return row;
}

CString CZantobyDoc::FormatCellForOutput(int displayColumn, const CellValue& cell, int mode) const
{
    return CCellCodec::Format(m_columns.GetOrEmpty(displayColumn), cell, mode);
}

CString CZantobyDoc::ParseCellText(int displayColumn, CellValue& target, const CString& text, int mode,
                                   CString* refusal)
{
    return CCellCodec::Parse(m_columns.GetOrEmpty(displayColumn), target, text, mode, m_feedback, refusal);
}

bool CZantobyDoc::SetCellColor(int displayColumn, int displayRow, COLORREF CellRecord::*which, COLORREF color)
{
    int slot = -1;
    int row = -1;
    MapDisplayCell(displayColumn, displayRow, slot, row);
    // A colour needs a real row index: on the new-row line no row is made and false comes back. No
    // undo step is opened and no stamp is set.
    if (slot < 0 || row < 0) {
        return false;
    }
    RowCells& cells = EditRow(row).EditCells();
    // Both colours are read, the one named by which is replaced, and both are written back: with
    // &CellRecord::backColor the text colour is written unchanged and the back colour becomes
    // color.
    CellRecord colours;
    colours.textColor = cells.TextColor(slot);
    colours.backColor = cells.BackColor(slot);
    colours.*which = color;
    cells.SetColors(slot, colours.textColor, colours.backColor);
    return true;
}

bool CZantobyDoc::SetCellTextColor(int displayColumn, int displayRow, COLORREF color)
{
    return SetCellColor(displayColumn, displayRow, &CellRecord::textColor, color);
}

bool CZantobyDoc::SetCellBackColor(int displayColumn, int displayRow, COLORREF color)
{
    return SetCellColor(displayColumn, displayRow, &CellRecord::backColor, color);
}

CString CZantobyDoc::ExpandHeaderFooter(const CString& text, int page, int pageCount) const
{
    // The current time is read on each call.
    return CHeaderFooterText::Expand(text, m_settings.Title(), Now(), page, pageCount);
}

void CZantobyDoc::OnUndo()
{
    // Undo and Redo return false when there is no step to take; the only answer is a beep.
    if (!m_undo.Undo()) {
        m_feedback.Beep();
    }
}

void CZantobyDoc::OnRedo()
{
    if (!m_undo.Redo()) {
        m_feedback.Beep();
    }
}

bool CZantobyDoc::OnNewDocument()
{
    // Each of these builds a helper over the document for this one call; whatever the helper holds
    // ends with the call, and only the document's own members carry state between calls.
    return CListLifecycle(*this).OnNewDocument();
}

bool CZantobyDoc::OnOpenDocument(const CString& path)
{
    return CListLifecycle(*this).OnOpenDocument(path);
}

bool CZantobyDoc::DoSave(const CString& path)
{
    return CListSaver(*this).DoSave(path);
}

bool CZantobyDoc::DoSaveAs()
{
    return CListSaver(*this).DoSaveAs();
}

bool CZantobyDoc::OnSaveDocument(const CString& path)
{
    return CListSaver(*this).OnSaveDocument(path);
}

void CZantobyDoc::OnCloseDocument()
{
    CListLifecycle(*this).OnCloseDocument();
}

void CZantobyDoc::SetPathName(const CString& path, bool addToRecentFiles)
{
    CListLifecycle(*this).SetPathName(path, addToRecentFiles);
}

bool CZantobyDoc::ReadListFile(const CString& path, int flags)
{
    return CListFileReader(*this).Read(path, flags);
}

bool CZantobyDoc::WriteListFile(const CString& path, bool keepViews)
{
    return CListSaver(*this).WriteListFile(path, keepViews);
}

bool CZantobyDoc::CreateWorkFolders(const CString& templateSpec)
{
    return CListLifecycle(*this).CreateWorkFolders(templateSpec);
}

bool CZantobyDoc::DeleteWorkFolders()
{
    return CListLifecycle(*this).DeleteWorkFolders();
}

bool CZantobyDoc::RunAutoOrganiser()
{
    return CListLifecycle(*this).RunAutoOrganiser();
}

bool CZantobyDoc::OpenPhotoEditor(int photo)
{
    return CListLifecycle(*this).OpenPhotoEditor(photo);
}

void CZantobyDoc::OnPhotoEdited(int photo)
{
    CListLifecycle(*this).OnPhotoEdited(photo);
}

void CZantobyDoc::OnPhotoEditorClosed(int photo)
{
    CListLifecycle(*this).OnPhotoEditorClosed(photo);
}

int CZantobyDoc::RunBackup()
{
    // Only IDOK notes the backup in the settings; any other modal result is returned as it is.
    int result = m_dialogs.RunBackupDialog(*this);
    if (result == IDOK) {
        m_settings.NoteBackupDone();
    }
    return result;
}

void CZantobyDoc::OnFind()
{
    CListCommands(*this).OnFind();
}

void CZantobyDoc::OnSortSettings()
{
    CListCommands(*this).OnSortSettings();
}

void CZantobyDoc::OnListInfo()
{
    CListCommands(*this).OnListInfo();
}

void CZantobyDoc::OnHideAll()
{
    CListCommands(*this).OnHideAll();
}

void CZantobyDoc::EditColumnInfo(int column)
{
    CListCommands(*this).EditColumnInfo(column);
}

bool CZantobyDoc::SortByColumn(int column, bool descending)
{
    return CListCommands(*this).SortByColumn(column, descending);
}

bool CZantobyDoc::ShowAllRows()
{
    // Every row in use below the reach, in row-index order, then the new-row line.
    std::vector<int> rows;
    for (int i = 0; i < m_rows.Reach(); ++i) {
        if (m_rows[i].inUse) {
            rows.push_back(i);
        }
    }
    m_display.SetRows(rows, true);
    return true;
}

void CZantobyDoc::HideAllRows()
{
    // The display is left with exactly one line.
    m_display.Clear();
    m_display.GrowTo(1);
}

bool CZantobyDoc::ExtractRows(bool appendNewRowLine)
{
    // With no conditions made yet, or a mode other than 0 or 1, rows stays empty and the display
    // shows none of the list's rows.
    std::vector<int> rows;
    if (m_extractConditions) {
        ExtractConditions& conditions = *m_extractConditions;
        CRowExtractor extractor(m_columns, m_rows, m_photos);
        if (conditions.mode == 0) {
            // Without case sensitivity the keywords are upper-cased in the stored conditions
            // themselves, so they keep that form after the extract.
            if (!conditions.caseSensitive) {
                for (CString& keyword : conditions.keywords) {
                    keyword.MakeUpper();
                }
            }
            rows = extractor.ByKeywords(conditions.keywords, conditions.anyMatch != 0, conditions.wholeText,
                                        conditions.caseSensitive);
        } else if (conditions.mode == 1) {
            rows = extractor.ByColumnConditions(conditions);
        }
    }
    m_display.SetRows(rows, appendNewRowLine);
    return true;
}

bool CZantobyDoc::ExtractByGlobalKeywords()
{
    // The display is cleared first, so an absent or inactive global find leaves it empty and
    // returns false.
    m_display.Clear();
    GlobalFindSettings* settings = m_host.GetGlobalFindSettings();
    if (settings == nullptr || !settings->IsActive()) {
        return false;
    }
    // As in ExtractRows, the keywords are upper-cased in place, here in the settings the host
    // hands out.
    if (!settings->caseSensitive) {
        for (CString& keyword : settings->keywords) {
            keyword.MakeUpper();
        }
    }
    std::vector<int> rows = CRowExtractor(m_columns, m_rows, m_photos)
                                .ByKeywords(settings->keywords, settings->anyMatch != 0, settings->wholeText,
                                            settings->caseSensitive);
    m_display.SetRows(rows, true);
    return true;
}

bool CZantobyDoc::SortDisplayRows()
{
    // With one display line or none there is nothing to order.
    if (m_display.Count() <= 1) {
        return true;
    }
    m_feedback.SetProgressText("表示ﾃﾞｰﾀを並替中");
    // The sort keys go in as a raw pointer to their entries, with the progress text set before and
    // cleared after.
    m_display.Sort(m_columns, m_rows, m_settings.SortKeys().data());
    m_feedback.ClearProgressText();
    return true;
}

void CZantobyDoc::ResetExtractConditions()
{
    // EditExtractConditions makes them first when they are still null, so after this call they
    // exist.
    EditExtractConditions().Reset();
}

ExtractConditions& CZantobyDoc::EditExtractConditions()
{
    if (!m_extractConditions) {
        m_extractConditions = std::make_unique<ExtractConditions>();
    }
    return *m_extractConditions;
}

void CZantobyDoc::ResetAllRows()
{
    m_rows.Reset();
}

void CZantobyDoc::CopyRow(int from, int to)
{
    const ProductRecord& source = m_rows[from];
    // The target's stamp becomes now rather than the source's; inUse and the source are left as
    // they are.
    ProductRecord& target = EditRow(to);
    target.rowHeight = source.rowHeight;
    target.autoHeight = source.autoHeight;
    target.CopyCellsFrom(source);
    target.photoCount = source.photoCount;
    target.photos = source.photos;
    target.lastChange = Now();
}

void CZantobyDoc::ClearCell(int row, int slot)
{
    ProductRecord& record = EditRow(row);
    // A row without cells is left as it is, though EditRow has already widened the reach to take
    // it in.
    if (record.HasCells()) {
        record.EditCells().Clear(slot);
    }
}

void CZantobyDoc::SetRowCell(int row, int displayColumn, const CellValue& value)
{
    const ColumnRecord& column = m_columns.GetOrEmpty(displayColumn);
    EditRow(row).SetCell(column.slot, column.type, value);
}

void CZantobyDoc::SetRowCellColors(int row, int displayColumn, COLORREF text, COLORREF back)
{
    EditRow(row).EditCells().SetColors(m_columns.GetOrEmpty(displayColumn).slot, text, back);
}

void CZantobyDoc::CompactPhotos(int row)
{
    ProductRecord& record = EditRow(row);
    int count = 0;
    // Keeps, in order, each entry that is a photo slot 0..kMaxPhotos-1 and fills the rest with -1:
    // {5, -1, 7, -1, ...} becomes {5, 7, -1, ...} with photoCount 2. Any out-of-range entry is
    // dropped just like -1.
    for (int k = 0; k < kMaxPhotosPerRow; ++k) {
        const int slot = record.photos[k];
        if (slot >= 0 && slot < kMaxPhotos) {
            record.photos[count++] = slot;
        }
    }
    std::fill(record.photos.begin() + count, record.photos.end(), -1);
    record.photoCount = count;
}

void CZantobyDoc::RemoveRowPhoto(int row, int position, bool stamp)
{
    ProductRecord& record = EditRow(row);
    record.RemovePhotoAt(position);
    // Without stamp the row's last change stays as it was.
    if (stamp) {
        record.lastChange = Now();
    }
}

void CZantobyDoc::SetAllRowHeightsAuto()
{
    // Only rows in use below the reach change, so the reach stays where it is.
    for (int row = 0; row < m_rows.Reach(); ++row) {
        if (m_rows[row].inUse) {
            m_rows.Edit(row).autoHeight = true;
        }
    }
}

void CZantobyDoc::SetFixedRowHeight(int row, int height)
{
    // Turning autoHeight off marks the height as the user's; SetRowHeightAuto or
    // SetAllRowHeightsAuto turn it back on.
    ProductRecord& record = EditRow(row);
    record.autoHeight = false;
    record.rowHeight = height;
}
