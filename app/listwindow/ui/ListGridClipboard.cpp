/*
 * Moves list grid cells between the grid and the clipboard, or into the grid from a drop. Copy and
 * Cut build a heap CClipSource through FillClipSource. FillClipSource has CListGridTransfer fill a
 * table from the selected blocks, then caches the private, picture, file and text formats that fit
 * the selection. Paste and drops both end in PasteCells. PasteCells reads a CClipData, asks about
 * characters it could not keep, and hands a table, a picture or a file list to CListGridTransfer;
 * it then syncs photo columns and refills the rows the result names. While an in-cell edit is
 * open, copy and paste act on the edit's text control instead of the cells.
 */
#include "app/listwindow/ui/ListGridClipboard.h"

#include "app/editing/ListGridTransfer.h"
#include "app/editing/ListRowEdits.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "foundation/BitmapEx.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/DocumentLookup.h"
#include "grid/GridEditWindow.h"
#include "list/ZantobyDoc.h"
#include "list/ui/ClipData.h"
#include "list/ui/ClipSource.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "res/menus/CommandIds.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

#include <exception>
#include <filesystem>
#include <vector>

CZantobyDoc* CListGridClipboard::ListByPath(const CString& path)
{
    // An empty path, or no document manager to search, gives null without any lookup.
    if (path.IsEmpty() || wxGetApp().GetDocManager() == nullptr) {
        return nullptr;
    }
    wxDocument* found = CDocumentLookup::FindDocumentByPath(*wxGetApp().GetDocManager(), path);
    // Only a CListDocument yields a list; a document of any other type found at that path gives
    // null.
    auto* list = dynamic_cast<CListDocument*>(found);
    return list != nullptr ? &list->List() : nullptr;
}

bool CListGridClipboard::FillClipSource(CClipSource& source)
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return false;
    }
    const std::vector<CListGridEdits::Block> blocks = m_grid.SelectedBlocks();
    CListGridTransfer transfer(*doc);
    // FillTable decides first whether the selection can be taken, so blocks[0] below is read only
    // after it has succeeded.
    if (!transfer.FillTable(blocks, source.Table())) {
        return false;
    }
    source.CacheFormat(COleDataObject::Format::Private);
    // A picture format is added only when SinglePhoto names one photo (0 or more) and its
    // middle-size JPEG loads; if the load fails, the picture is left out and the copy still
    // succeeds.
    if (const int photo = transfer.SinglePhoto(blocks); photo >= 0) {
        CBitmapEx image;
        if (image.LoadJpeg(doc->Photos().GetMiddlePhotoPath(photo))) {
            source.CacheDib(image);
        }
    }
    source.CacheFormat(COleDataObject::Format::Files);
    // Text is offered only when the first block starts in a data column. For example, with 5 data
    // columns a block whose left is 5 starts in the first photo column and gets no text form.
    if (blocks[0].left < m_grid.DataColumns()) {
        source.CacheFormat(COleDataObject::Format::Text);
    }
    return true;
}

bool CListGridClipboard::WorksOnOpenEdit(int commandId)
{
    return commandId == ID_EDIT_CUT || commandId == ID_EDIT_COPY || commandId == ID_EDIT_PASTE ||
           commandId == ID_PASTE_REFERENCE;
}

int CListGridClipboard::Copy()
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return 1;
    }
    if (m_grid.IsEditing()) {
        // In an open edit the text control copies its own selection; an edit window that is not a
        // wxTextCtrl copies nothing, yet the result is still 0.
        if (auto* edit = dynamic_cast<wxTextCtrl*>(m_grid.GetEditWindow())) {
            edit->Copy();
        }
        return 0;
    }
    try {
        // The source is deleted here only when filling fails; otherwise it is handed to
        // PutOnClipboard, whose result alone decides 0 or 1.
        auto* source = new CClipSource(doc->Feedback());
        if (!FillClipSource(*source)) {
            delete source;
            return 1;
        }
        return CClipSource::PutOnClipboard(source) ? 0 : 1;
    } catch (const std::exception&) {
        // Any std::exception is reported through the app and counted as a failure.
        wxGetApp().ReportError();
        return 1;
    }
}

int CListGridClipboard::Cut()
{
    if (m_grid.Doc() == nullptr) {
        return 1;
    }
    // In an open edit only its selection is copied; the text stays.
    if (m_grid.IsEditing()) {
        return Copy();
    }
    // The cells are cleared only when the copy succeeded; the grid is repainted in either case.
    const int result = Copy();
    if (result == 0) {
        m_grid.ClearSelection();
    }
    m_grid.RepaintGrid();
    return result;
}

int CListGridClipboard::Paste(bool byReference)
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return 1;
    }
    if (m_grid.IsEditing()) {
        if (auto* edit = dynamic_cast<wxTextCtrl*>(m_grid.GetEditWindow())) {
            edit->Paste();
        }
        return 0;
    }
    // Null data makes PasteCells read the clipboard; the paste lands at the current cell, with
    // byReference choosing kReference over kCopy.
    if (!PasteCells(nullptr, m_grid.CurrentColumn(), m_grid.CurrentRow(),
                    byReference ? CListGridTransfer::kReference : CListGridTransfer::kCopy)) {
        return 1;
    }
    // Other views hear of edited rows only after a paste that was not refused.
    doc->UpdateAllViews(&m_grid.View(), kHintRowsEdited);
    return 0;
}

void CListGridClipboard::CopyPhotoFileName()
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return;
    }
    // PhotoAt gives a negative value when the cell holds no photo, and then the clipboard is left
    // untouched.
    if (const int photo = CListRowEdits(*doc).PhotoAt(m_grid.CurrentColumn(), m_grid.CurrentRow());
        photo >= 0) {
        CClipboardText::CopyToClipboard(doc->Photos().GetMiddlePhotoPath(photo).Path());
    }
}

bool CListGridClipboard::PasteCells(const COleDataObject* data, int column, int line, int mode)
{
    CZantobyDoc* doc = m_grid.Doc();
    // The target cell must lie within the data columns plus photo columns, and its line below both
    // the grid's row count and the display count.
    if (doc == nullptr || column < 0 || column >= m_grid.DataColumns() + doc->Columns().PhotoColumns() ||
        line < 0 || line >= m_grid.GetRowCount() || line >= doc->Display().Count()) {
        return false;
    }
    CClipData clip(doc->Feedback());
    // A failed read, or a user who declines the "?" replacement, ends the paste before anything
    // changes.
    if (!clip.Read(data) || !AcceptsReplacedCharacters(clip.GetLostCharacters())) {
        return false;
    }
    CListGridTransfer transfer(*doc);
    CListGridTransfer::Result result;
    CString picture;
    try {
        const CClipTable& table = clip.Table();
        Bitmap image;
        const std::vector<CListGridEdits::Block> moved = m_grid.SelectedBlocks();
        // MoveTable is used only for a move with a non-empty table and exactly one selected block;
        // a move with any other block count goes to PasteTable in kMove mode.
        if (table.GetRowCount() > 0 && mode == CListGridTransfer::kMove && moved.size() == 1) {
            result = transfer.MoveTable(table, moved[0], column, line);
        } else if (table.GetRowCount() > 0) {
            // The table's source list is passed when that list is open, otherwise null.
            result = transfer.PasteTable(table, ListByPath(table.sourcePath), column, line, mode);
        } else if (clip.GetDib(image)) {
            // A picture from another program goes in as a photo through a JPEG of its own.
            picture = doc->Place().TempFolder() + "zantoby.jpg";
            CBitmapEx jpeg;
            // Only the Bitmap part is assigned, so that the CBitmapEx can write the image out as a
            // quality-100 JPEG for PasteFiles.
            static_cast<Bitmap&>(jpeg) = image;
            if (jpeg.SaveJpeg(picture, 100)) {
                CStringArray files;
                files.Add(picture);
                result = transfer.PasteFiles(files, column, line);
            }
        } else if (table.GetFileCount() > 0) {
            CStringArray files;
            for (int i = 0; i < table.GetFileCount(); ++i) {
                files.Add(clip.GetFileName(i));
            }
            result = transfer.PasteFiles(files, column, line);
        }
    } catch (const std::exception&) {
        // After an exception, result keeps whatever had been assigned, and the refresh and report
        // below still run on it.
        wxGetApp().ReportError();
    }
    // The temporary JPEG is removed whether the paste succeeded, failed or threw; a removal error
    // is ignored.
    if (!picture.IsEmpty()) {
        std::error_code ignored;
        std::filesystem::remove(FileSystem::ToNative(picture), ignored);
    }
    if (result.photoColumnsGrew) {
        // Photo columns are synced before the lines are refilled, so that columns the paste added
        // exist when the rows are drawn.
        m_grid.SyncPhotoColumns();
    }
    m_grid.RefillLines(result.lines);
    if (!transfer.ReportLeftOut(result) && result.refused) {
        // A move of nothing but empty cells, refused as a drop onto the block itself is.
        wxBell();
    }
    return !result.refused;
}

bool CListGridClipboard::AcceptsReplacedCharacters(const CString& lost)
{
    // Nothing lost means no question is asked.
    if (lost.IsEmpty()) {
        return true;
    }
    CString message;
    message.Format("貼り付ける文字に、このプログラムでは扱えない文字（%s）があります。\n"
                   "これらの文字を「?」に置き換えて貼り付けますか？",
                   lost.GetString());
    // MB_DEFBUTTON2 makes No the default, so only an explicit Yes lets the paste go on.
    return ShowMessageBox(message, CString(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
