/*
 * Carries out the list document's menu commands by handing them to the document's dialogs,
 * feedback, host and undo services. Commands that open a dialog run inside Guarded, which turns
 * any std::exception into an error report that names the handler's place. Commands that filter or
 * reorder the shown rows go through ChangeDisplay, which brackets the change with two undo
 * snapshots and repaints every row between them. Bulk photo import loads the placed photos first
 * and only afterwards adds them as rows, inside one undo step.
 */
#include "list/ListCommands.h"

#include "list/BulkImportLayout.h"
#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/IListView.h"
#include "list/PhotoBatchImport.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "res/menus/CommandIds.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

constexpr char kCsvExtension[] = "csv";
constexpr char kCsvFilter[] = "ﾃｷｽﾄﾌｧｲﾙ(*.csv;*.txt)|*.csv;*.txt|全てのﾌｧｲﾙ(*.*)|*.*||";

// This treats ID_FILE_PREVIEW_LIST to ID_FILE_PRINT_SHEET as one range of consecutive ids, each of
// which names a print mode.
bool IsPrintMode(int commandId)
{
    return commandId >= ID_FILE_PREVIEW_LIST && commandId <= ID_FILE_PRINT_SHEET;
}

} // namespace

CListCommands::CListCommands(CZantobyDoc& doc) : m_doc(doc) {}

// Because where is a default argument, it takes the place of the call to Guarded, so the report
// names the command handler and not this template.
template <typename Action> void CListCommands::Guarded(Action action, std::source_location where)
{
    try {
        action();
    } catch (const std::exception&) {
        // Only std::exception is caught, and it is reported with no message of its own, just the
        // place.
        m_doc.Feedback().ReportErrorAt(nullptr, where);
    }
}

template <typename Change> void CListCommands::ChangeDisplay(Change change)
{
    // The snapshots with last argument 0 and 1 bracket the change as one undo step, and the views
    // are repainted between them.
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    change();
    m_doc.UpdateAllViews(nullptr, kHintAllRows);
    m_doc.Undo().SaveSnapshot(1, -1, 1);
}

void CListCommands::OnListProperties()
{
    Guarded([this] { m_doc.Dialogs().RunListPropertiesDialog(m_doc); });
}

void CListCommands::OnBackup()
{
    Guarded([this] { m_doc.RunBackup(); });
}

void CListCommands::OnImportCsv()
{
    // The grid is disabled before Guarded and enabled after it returns, so it comes back even when
    // the import throws.
    m_doc.UpdateAllViews(nullptr, kHintDisableGrid);
    Guarded([this] {
        m_doc.Dialogs().RunImportCsvDialog(m_doc, kCsvExtension, kCsvFilter);
        m_doc.UpdateAllViews(nullptr, kHintColumnsAndRows);
    });
    m_doc.UpdateAllViews(nullptr, kHintEnableGrid);
}

void CListCommands::OnExportCsv()
{
    Guarded([this] { m_doc.Dialogs().RunExportCsvDialog(m_doc, kCsvExtension, kCsvFilter); });
}

void CListCommands::OnPrint(int commandId)
{
    // A print-mode id becomes the kept mode and then prints. ID_PRINT_IN_MODE prints in the mode
    // already kept, and any other id does nothing.
    if (IsPrintMode(commandId)) {
        m_doc.Host().SetPrintMode(commandId);
    } else if (commandId != ID_PRINT_IN_MODE) {
        return;
    }
    m_doc.UpdateAllViews(nullptr, kHintPrint);
}

void CListCommands::OnPageSetup()
{
    Guarded([this] {
        const int result = m_doc.Dialogs().RunPageSetupDialog(m_doc);
        // The dialog's result doubles as a command id: a print-mode id prints in that mode, and
        // any other result prints nothing.
        if (IsPrintMode(result)) {
            OnPrint(result);
        }
    });
}

void CListCommands::OnFind()
{
    Guarded([this] {
        // The current cell's text, when it has any, becomes the search keyword; an empty cell
        // leaves the previous keyword in place.
        if (!m_doc.Cursor().CurrentCellText().IsEmpty()) {
            m_doc.Dialogs().SetSearchKeyword(m_doc.Cursor().CurrentCellText());
        }
        if (m_doc.Dialogs().RunSearchDialog() != IDCANCEL) {
            m_doc.UpdateAllViews(nullptr, kHintFind);
        }
    });
}

void CListCommands::OnFindNext()
{
    // The views search on kHintFind with the wrap and direction set here; the keyword stays as the
    // last search left it.
    m_doc.Dialogs().SetSearchWrap(0);
    m_doc.Dialogs().SetSearchForward(true);
    m_doc.UpdateAllViews(nullptr, kHintFind);
}

void CListCommands::OnFindPrevious()
{
    m_doc.Dialogs().SetSearchWrap(0);
    m_doc.Dialogs().SetSearchForward(false);
    m_doc.UpdateAllViews(nullptr, kHintFind);
}

void CListCommands::OnExtract()
{
    Guarded([this] {
        // The dialog and the extract after it read the conditions, made empty on first use.
        m_doc.EditExtractConditions();
        if (m_doc.Dialogs().RunExtractDialog(m_doc) != IDOK) {
            return;
        }
        // Only an OK from the dialog changes the display, so only then is an undo step made.
        ChangeDisplay([this] {
            m_doc.ExtractRows(true);
            m_doc.SortDisplayRows();
        });
    });
}

void CListCommands::OnHideAll()
{
    ChangeDisplay([this] { m_doc.HideAllRows(); });
}

void CListCommands::OnShowAll()
{
    ChangeDisplay([this] {
        // Sorting follows so that the rows shown again take the current sort keys.
        m_doc.ShowAllRows();
        m_doc.SortDisplayRows();
    });
}

void CListCommands::OnSortSettings()
{
    Guarded([this] {
        m_doc.UpdateAllViews(nullptr, kHintBeforeSortSettings);
        if (m_doc.Dialogs().RunSortDetailDialog(m_doc) == IDOK) {
            m_doc.SortDisplayRows();
            m_doc.UpdateAllViews(nullptr, kHintAllRows);
        }
    });
}

bool CListCommands::SortByColumn(int column, bool descending)
{
    // The column must be below both Count() and kMaxColumns; otherwise it beeps and no key or row
    // changes.
    if (column < 0 || column >= m_doc.Columns().Count() || column >= kMaxColumns) {
        m_doc.Feedback().Beep();
        return false;
    }
    ChangeDisplay([this, column, descending] {
        CListSettings::SortKeyArray keys = m_doc.Settings().SortKeys();
        // The keys before the column's own move down one place over it, so that the order of the
        // others stays. Keys read from a damaged file may name the column twice; the passes are
        // bounded so that such keys cannot keep the search going.
        for (int pass = 0; pass < kMaxColumns; ++pass) {
            // The search starts at index 1: a column that is already the first key is simply
            // overwritten with its new direction.
            auto found = std::find_if(keys.begin() + 1, keys.end(),
                                      [column](const SortKeyEntry& key) { return key.column == column; });
            if (found == keys.end()) {
                break;
            }
            // Example: with keys [A, B, C, D] and sorting by C, found is index 2, so A and B shift
            // to indices 1 and 2, giving [A, A, B, D]. keys[0] then becomes C, giving [C, A, B,
            // D].
            std::move_backward(keys.begin(), found, found + 1);
        }
        keys[0] = SortKeyEntry{column, descending};
        m_doc.Settings().SetSortKeys(keys);
        m_doc.SetModifiedFlag();
        m_doc.SortDisplayRows();
    });
    return true;
}

void CListCommands::OnBulkImport()
{
    // The wait cursor and the progress text are reset after Guarded returns, so they are cleared
    // even when the import throws.
    m_doc.Feedback().SetWaitCursor(true);
    Guarded([this] {
        BulkImportLayout layout;
        if (m_doc.Dialogs().RunBulkImportDialog(m_doc, layout) != IDOK) {
            return;
        }
        m_doc.Feedback().PumpMessages();
        ImportLaidOutPhotos(layout);
    });
    m_doc.Feedback().ClearProgressText();
    m_doc.Feedback().SetWaitCursor(false);
}

void CListCommands::ImportLaidOutPhotos(BulkImportLayout& layout)
{
    // Each grid row becomes a new display line before the new-row line; lines that would not
    // fit into the display are not taken.
    const int count = m_doc.Display().Count();
    const int insertAt = count > 0 && m_doc.Display().RowAt(count - 1) == kNewRowLine ? count - 1 : count;
    const int gridRows = std::max(layout.rows, 0);
    // Rows are limited to the room left in the display. With room for only 2 more lines, a 5-row
    // grid takes 2 rows and the error is shown once.
    const int rows = std::min(gridRows, kMaxDisplayRows - count);
    if (rows < gridRows) {
        m_doc.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
    }

    // Every item is cleared first, so that only items in the rows taken end up placed.
    for (BulkImportLayout::Item& item : layout.items) {
        item.placed = false;
        item.slot = 0;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < layout.columns; ++c) {
            const int item = layout.ItemAt(c, r);
            if (item >= 0) {
                // ItemAt gives a negative index for a cell that holds no item.
                layout.items[static_cast<size_t>(item)].placed = true;
            }
        }
    }
    // The placed photos are made on all cores and taken in in the order of the layout's list.
    std::vector<BulkImportLayout::Item*> placed;
    std::vector<CPhotoBatchImport::Photo> photos;
    for (BulkImportLayout::Item& item : layout.items) {
        if (item.placed) {
            placed.push_back(&item);
            photos.push_back({item.path, CString()});
        }
    }
    bool failed = false;
    int shown = -1;
    CPhotoBatchImport::Steps steps;
    // The progress text is formatted again only when the index moves on, and the callback always
    // returns true.
    steps.waiting = [&](int index) {
        if (index != shown) {
            shown = index;
            CString progress;
            progress.Format("[%s]を読込中...", placed[static_cast<size_t>(index)]->path.GetString());
            m_doc.Feedback().SetProgressText(progress);
        }
        return true;
    };
    // Records each photo's slot on its layout item; a negative slot sets failed and returns false.
    steps.done = [&](int index, int slot) {
        placed[static_cast<size_t>(index)]->slot = slot;
        failed = slot < 0;
        return !failed;
    };
    CPhotoBatchImport(m_doc.Photos()).Run(photos, steps);
    // The check comes before any undo snapshot or display growth, so a load failure adds no rows.
    if (failed) {
        m_doc.Feedback().ShowWarningMessage(kCannotAddPhoto, 0);
        return;
    }

    m_doc.Undo().SaveSnapshot(1, -1, 0);
    // The display is grown by rows lines before any photo is added to them.
    m_doc.Display().GrowTo(count + rows);
    std::vector<int> newRows;
    try {
        bool full = false;
        for (int r = 0; r < rows && !full; ++r) {
            const int line = insertAt + r;
            for (int c = 0; c < layout.columns; ++c) {
                const int item = layout.ItemAt(c, r);
                // The first empty cell ends the grid row, and the cells to its right are not read.
                if (item < 0) {
                    break;
                }
                const int slot = layout.items[static_cast<size_t>(item)].slot;
                // A photo that got no slot is left out of its row.
                if (slot < 0) {
                    continue;
                }
                // The photo that makes the row brings the row's before image into the step.
                const bool makesRow = m_doc.Display().RowAt(line) < 0;
                // A false result means no more photos fit, so both loops stop.
                if (!m_doc.Photos().AddPhotoToRow(line, -1, slot, makesRow ? 2 : 0)) {
                    full = true;
                    break;
                }
                if (makesRow) {
                    newRows.push_back(m_doc.Display().RowAt(line));
                }
            }
        }
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
    }

    // What was added is kept and closes the undo step, whatever stopped the adding.
    bool grew = false;
    for (int r = 0; r < rows; ++r) {
        const int row = m_doc.Display().RowAt(insertAt + r);
        // A row that holds more photos than the columns show widens them: 5 photos with 3 columns
        // gives 5. The views then rebuild the columns as well as the rows.
        if (row >= 0 && row < kMaxRows && m_doc.GetRow(row).photoCount > m_doc.Columns().PhotoColumns()) {
            m_doc.Columns().WidenPhotoColumns(m_doc.GetRow(row).photoCount);
            grew = true;
        }
    }
    m_doc.UpdateAllViews(nullptr, grew ? kHintColumnsAndRows : kHintAllRows);
    m_doc.SetModifiedFlag();
    // The new-row line is appended again before the closing snapshot, so that snapshot holds it.
    m_doc.AppendNewRowLine();
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    // Each created row then gets a snapshot with first argument 2 and its row number.
    for (int row : newRows) {
        m_doc.Undo().SaveSnapshot(2, row, 1);
    }
}

void CListCommands::OnContinuousImport()
{
    // Toggles the window: it is shown when hidden and hidden when shown.
    Guarded([this] { m_doc.Dialogs().ShowContinuousImport(!m_doc.Dialogs().IsContinuousImportShown()); });
}

void CListCommands::OnCreateWeb()
{
    Guarded([this] {
        // An untitled list is refused with a warning before any check. With auto check on, a false
        // result from the input check stops the Web creation.
        if (m_doc.Place().IsUntitled()) {
            m_doc.Feedback().ShowWarningMessage(kSaveBeforeWeb, 0);
            return;
        }
        if (m_doc.Host().GetAutoCheck() && !m_doc.Dialogs().RunInputCheck(m_doc)) {
            return;
        }
        m_doc.Dialogs().RunCreateWebDialog(m_doc);
    });
}

void CListCommands::OnInputCheck()
{
    Guarded([this] { m_doc.Dialogs().RunInputCheck(m_doc); });
}

void CListCommands::OnListInfo()
{
    Guarded([this] {
        if (m_doc.Dialogs().RunListInfoDialog(m_doc) == IDOK) {
            m_doc.UpdateAllViews(nullptr, kHintColumnsAndRows);
            m_doc.SetModifiedFlag();
        }
    });
}

void CListCommands::EditColumnInfo(int column)
{
    // A column out of range is ignored without a beep. An unused column (type None) opens no
    // dialog.
    if (column < 0 || column >= kMaxColumns) {
        return;
    }
    Guarded([this, column] {
        // The dialog edits a copy, so a cancel leaves the definition untouched, and Replace then
        // rebuilds the slot map.
        ColumnRecord working = m_doc.Columns().Get(column);
        if (working.type == ColumnType::None) {
            return;
        }
        if (m_doc.Dialogs().RunColumnDetailDialog(working) != IDOK) {
            return;
        }
        m_doc.Columns().Replace(column, working);
        if (working.dropType == DropListKind::Automatic) {
            // The automatic drop list is rebuilt after Replace, so it follows the new definition.
            m_doc.RebuildAutoDropList(column);
        }
        m_doc.UpdateAllViews(nullptr, kHintColumnsAndRows);
        m_doc.Undo().DeleteFiles(0);
        m_doc.SetModifiedFlag();
    });
}

bool CListCommands::IsPrintModeChecked(int commandId) const
{
    // Checked when the kept print mode equals this command id.
    return m_doc.Host().GetPrintMode() == commandId;
}

bool CListCommands::IsContinuousImportChecked() const
{
    return m_doc.Dialogs().IsContinuousImportShown();
}

bool CListCommands::CanChangeList() const
{
    return !m_doc.Place().IsReadOnly();
}
