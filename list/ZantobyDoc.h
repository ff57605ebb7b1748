#pragma once

#include "list/ColumnRecord.h"
#include "list/DisplayOrder.h"
#include "list/ExtractConditions.h"
#include "list/ListColumns.h"
#include "list/ListCursor.h"
#include "list/ListHintArg.h"
#include "list/ListLimits.h"
#include "list/ListPhotos.h"
#include "list/ListPlace.h"
#include "list/ListRecords.h"
#include "list/ListSettings.h"
#include "list/ListUndo.h"
#include "list/ListViews.h"
#include "list/PhotoRecord.h"
#include "list/ProductRecord.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class IListDialogs;
class IListFeedback;
class IListHost;
class IListView;

// The document of one open list: its rows, cells, columns and photo slots, its settings, the
// order in which its rows are shown, and its undo state. It has no window of its own; views
// follow it through numbered update hints and change it through its operations.
class CZantobyDoc
{
  public:
    explicit CZantobyDoc(IListHost& host);
    ~CZantobyDoc();
    CZantobyDoc(const CZantobyDoc&) = delete;
    CZantobyDoc& operator=(const CZantobyDoc&) = delete;

    // The application, the feedback the list gives through it and the dialogs it asks it for.
    IListHost& Host() const { return m_host; }
    IListFeedback& Feedback() const { return m_feedback; }
    IListDialogs& Dialogs() const { return m_dialogs; }

    // Views
    void AddView(IListView* view);
    void RemoveView(IListView* view);
    // Sends a hint to every view but the sender; arg is null unless the hint carries an object.
    void UpdateAllViews(IListView* sender, int hint, const ListHintArg* arg = nullptr);

    // The path the document is known by (empty before the first save or open), its title in its
    // window (the file name, or the working name of an untitled list): the list's place keeps
    // both. And whether it has unsaved changes.
    const CString& GetPathName() const { return m_place.PathName(); }
    CString GetTitle() const { return m_place.Title(); }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Records by index, to read: rows and photo slots 0..9,999, columns by display index 0..127.
    // Only list/ writes a row or photo record (EditRow, EditPhoto, or the parts it hands its rows
    // and photo slots); elsewhere a change is one of the named operations below or of a part.
    const ProductRecord& GetRow(int index) const { return m_rows[index]; }
    const PhotoRecord& GetPhoto(int index) const { return m_photos[index]; }
    // Whether a row index (photo slot) names a record in use; false for any index outside them.
    bool IsRowInUse(int row) const { return m_rows.IsInUse(row); }
    bool IsPhotoInUse(int slot) const { return m_photos.IsInUse(slot); }
    // One past the last row (photo slot) handed out for writing since the list was last reset
    // (see CListRecords). A read never widens it.
    int RowReach() const { return m_rows.Reach(); }
    int PhotoReach() const { return m_photos.Reach(); }
    // The rows and the photo slots whole, for what walks them (sorts, extracts).
    const CListRows& Rows() const { return m_rows; }
    const CListPhotoSlots& PhotoSlots() const { return m_photos; }
    const CListColumns& Columns() const { return m_columns; }
    CListColumns& Columns() { return m_columns; }

    // Records and layout
    void ResetToNewList();
    // Cell slot and row index of a display position; each -1 when there is none.
    void MapDisplayCell(int displayColumn, int displayRow, int& slot, int& row) const;
    // Lowest free row, reset and marked in use; -1 when all rows are in use.
    int AllocProductRecord();
    bool HasFreeRow() const;
    bool HasFreePhotoSlot() const;
    void AppendNewRowLine();
    void RebuildAutoDropList(int displayColumn);

    // Cell values by column type and output mode (kOutputGrid ... kOutputFind)
    CString GetCellText(int displayColumn, int slot, int row, int mode) const;
    CString GetCellTextAt(int displayColumn, int displayRow, int mode) const;
    // Parses the text into the cell with undo; a new row is made on the new-row line. Returns the
    // text of the stored value. Text that the column refuses changes nothing (see CCellCodec) and
    // returns the text of the value kept; refusal receives the reason.
    CString SetCellTextAt(int displayColumn, int displayRow, const CString& text, CString* refusal = nullptr);
    // The same for an edit that writes many cells (the CSV import), without the text back: a
    // text the column refuses leaves the cell as it was, but the new-row line still gets its
    // row, whose cell stays empty. The new row is the lowest free one at or after freeRowFrom,
    // which the caller knows to have no free row below it; freeRowFrom moves past it.
    void StoreCellText(int displayColumn, int displayRow, std::string_view text, int& freeRowFrom);
    CString FormatCellForOutput(int displayColumn, const CellValue& cell, int mode) const;
    CString ParseCellText(int displayColumn, CellValue& target, const CString& text, int mode,
                          CString* refusal = nullptr);
    bool SetCellTextColor(int displayColumn, int displayRow, COLORREF color);
    bool SetCellBackColor(int displayColumn, int displayRow, COLORREF color);
    // Print header and footer text with its & tokens replaced.
    CString ExpandHeaderFooter(const CString& text, int page, int pageCount) const;

    // The list's undo history, and the undo and redo commands: a beep when there is nothing to
    // undo or redo.
    CListUndo& Undo() { return m_undo; }
    const CListUndo& Undo() const { return m_undo; }
    void OnUndo();
    void OnRedo();

    // Files and the life of the list. A list is new (untitled, working in the temporary folder
    // until its first save), made from a template ("template:" and a spec) or by the automatic
    // organiser ("autophoto:"), or opened from its file; each returns false when the user
    // cancelled or a message has said what failed.
    bool OnNewDocument();
    bool OnOpenDocument(const CString& path);
    // The save command (asks for a file for an untitled list); the path is the list's own when
    // empty.
    bool DoSave(const CString& path = CString());
    // The save-as command: asks for a file and saves the list there with photo and Web folders of
    // its own; the file and folders it came from stay as they were.
    bool DoSaveAs();
    bool OnSaveDocument(const CString& path);
    // Closes the list: photo editors, backup, lock and working files. The document stays to be
    // destroyed by its owner.
    void OnCloseDocument();
    // The path the list is known by, made absolute; an untitled list keeps its working name.
    void SetPathName(const CString& path, bool addToRecentFiles = true);
    // Reads a list file with CListFileReader's flags into a freshly reset document.
    bool ReadListFile(const CString& path, int flags);
    // Tidies the list and writes it; the backup writes through it too.
    bool WriteListFile(const CString& path, bool keepViews);
    bool CreateWorkFolders(const CString& templateSpec);
    bool DeleteWorkFolders();
    bool RunAutoOrganiser();
    bool OpenPhotoEditor(int photo);
    void OnPhotoEdited(int photo);
    void OnPhotoEditorClosed(int photo);
    // The backup dialog; a completed backup clears SavedChanges. Returns its modal result.
    int RunBackup();
    // Commands the grid view calls from its own menus; the rest of the list's commands are
    // CListCommands'.
    void OnFind();
    void OnSortSettings();
    void OnListInfo();
    void OnHideAll();
    void EditColumnInfo(int column);
    bool SortByColumn(int column, bool descending);

    // Display order: the row on each display line. The operations below choose the rows shown.
    const CDisplayOrder& Display() const { return m_display; }
    CDisplayOrder& Display() { return m_display; }
    // The row in use on a display line; -1 for the new-row line, a line not shown or a freed row.
    int RowInUseAt(int line) const
    {
        const int row = line >= 0 && line < m_display.Count() ? m_display.RowAt(line) : kNewRowLine;
        return IsRowInUse(row) ? row : -1;
    }
    bool ShowAllRows();
    void HideAllRows();
    bool ExtractRows(bool appendNewRowLine);
    bool ExtractByGlobalKeywords();
    bool SortDisplayRows();
    // Creates the extract conditions on first use and clears them.
    void ResetExtractConditions();
    // The conditions of the extract, made empty on first use; the extract dialog edits them.
    ExtractConditions& EditExtractConditions();
    // Null until the first extract.
    const ExtractConditions* GetExtractConditions() const { return m_extractConditions.get(); }

    // Rows edited by index; the display lines and undo steps around an edit are the caller's.
    // Frees a row in use.
    void ReleaseRow(int row) { EditRow(row).inUse = false; }
    // Resets every row, the import that replaces them all.
    void ResetAllRows();
    // Makes a row a copy of another: height, cells and photos; its last change is now.
    void CopyRow(int from, int to);
    // Copies the cell of a slot from one row into another.
    void CopyCell(int slot, int from, int to) { EditRow(to).EditCells().Copy(slot, m_rows[from].Cells()); }
    // Empties the cell of a slot.
    void ClearCell(int row, int slot);
    // Stores a value into the cell of a column, and a cell's colours; no undo, no stamp (a list
    // being made).
    void SetRowCell(int row, int displayColumn, const CellValue& value);
    void SetRowCellColors(int row, int displayColumn, COLORREF text, COLORREF back);
    // Puts a photo slot (-1 for none) at a position 0..19 of a row; the count is CompactPhotos'.
    void SetRowPhoto(int row, int position, int photo) { EditRow(row).photos[position] = photo; }
    // Closes the gaps between a row's photos and counts them.
    void CompactPhotos(int row);
    // Takes the photo at a position out of a row; stamp makes its last change now.
    void RemoveRowPhoto(int row, int position, bool stamp);
    // The grid's height of a row: measured from its contents, or set by the user and then kept.
    void SetRowHeightAuto(int row) { EditRow(row).autoHeight = true; }
    void SetAllRowHeightsAuto();
    void SetMeasuredRowHeight(int row, int height) { EditRow(row).rowHeight = height; }
    void SetFixedRowHeight(int row, int height);

    // Photos: slots, rows' photos, the four files of a photo, rendering and thumbnails.
    CListPhotos& Photos() { return m_listPhotos; }
    const CListPhotos& Photos() const { return m_listPhotos; }

    // The settings kept in the list file, and the grid's cursor.
    const CListSettings& Settings() const { return m_settings; }
    CListSettings& Settings() { return m_settings; }
    const CListCursor& Cursor() const { return m_cursor; }
    CListCursor& Cursor() { return m_cursor; }

    // Where the list lives and how it is held: its folder or working file, its lock, its flags.
    const CListPlace& Place() const { return m_place; }
    CListPlace& Place() { return m_place; }

  private:
    // The classes of list/ that fill rows and photo slots and are not handed them: the reader and
    // writer of the list file, the save, the column conversions. TestRecords is the door of tests
    // and benchmarks, which build lists record by record.
    friend class CListFileReader;
    friend class CListFileWriter;
    friend class CListInfoColumns;
    friend class CListSaver;
    friend class TestRecords;

    // A record to write; the reach widens to take it in.
    ProductRecord& EditRow(int index) { return m_rows.Edit(index); }
    PhotoRecord& EditPhoto(int index) { return m_photos.Edit(index); }
    static CDateEx Now();
    bool SetCellColor(int displayColumn, int displayRow, COLORREF CellRecord::*which, COLORREF color);
    // Opens the one-row undo step of a write into a display row that holds row, or that is the
    // new-row line (row -1): that line first takes the lowest free row at or after freeRowFrom,
    // or shows error 40200 and returns -1. The row written, with its last change stamped.
    int BeginCellWrite(int displayRow, int row, int& freeRowFrom);

    IListHost& m_host;
    IListFeedback& m_feedback;
    IListDialogs& m_dialogs;
    CListViews m_views;
    bool m_modified = false;
    CListPlace m_place;
    CListRows m_rows;
    CListPhotoSlots m_photos;
    CListColumns m_columns;
    CListUndo m_undo;
    CListPhotos m_listPhotos;
    CListSettings m_settings;
    CListCursor m_cursor;
    CDisplayOrder m_display;
    std::unique_ptr<ExtractConditions> m_extractConditions;
};
