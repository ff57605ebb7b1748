#pragma once

#include "platform/CString.h"

class ColumnRecord;
class CZantobyDoc;
struct BulkImportLayout;
struct InputCheckSwitches;

// The dialogs a list asks the application for. The application implements them; the document
// never opens a window itself.
class IListDialogs
{
  public:
    virtual ~IListDialogs() = default;

    // The application's search dialog: its keyword, wrap state (0: the next search starts at the
    // cursor) and direction are kept between runs. RunSearchDialog returns IDOK or IDCANCEL.
    virtual void SetSearchKeyword(const CString& keyword) = 0;
    virtual void SetSearchWrap(int wrap) = 0;
    virtual void SetSearchForward(bool forward) = 0;
    virtual int RunSearchDialog() = 0;

    // Dialogs with the document as their subject. The extract dialog returns IDOK when it stored
    // new extract conditions; page setup IDOK, IDCANCEL or a print command
    // (ID_FILE_PREVIEW_LIST to ID_FILE_PRINT_SHEET); the sort details IDOK when they changed the
    // sort keys.
    virtual int RunExtractDialog(CZantobyDoc& doc) = 0;
    virtual int RunPageSetupDialog(CZantobyDoc& doc) = 0;
    virtual int RunSortDetailDialog(CZantobyDoc& doc) = 0;

    // The dialogs that save, organise and back up a list. The save-file dialog with an initial path, default
    // extension and filter ("label|*.ext|
    // ...||"), prompting before a file is replaced; false when cancelled.
    virtual bool RunSaveFileDialog(const CString& initialPath, const char* extension, const char* filter,
                                   CString& chosenPath) = 0;
    // The automatic organiser builds the new list inside the document; IDOK or IDCANCEL.
    virtual int RunAutoPhotoDialog(CZantobyDoc& doc) = 0;
    // The backup dialog; IDOK when a backup was made.
    virtual int RunBackupDialog(CZantobyDoc& doc) = 0;
    // The input check's options dialog ("ﾘｽﾄ入力内容ﾁｪｯｸ") with the switches preset; on IDOK the
    // switches hold the user's choice.
    virtual int RunCheckListDialog(InputCheckSwitches& switches) = 0;

    // The dialogs of the list's own definition: the list information, the detail dialog of one
    // column's type on the record given, and the list properties. IDOK when the document (or
    // the record) was changed.
    virtual int RunListInfoDialog(CZantobyDoc& doc) = 0;
    virtual int RunColumnDetailDialog(ColumnRecord& column) = 0;
    virtual int RunListPropertiesDialog(CZantobyDoc& doc) = 0;

    // Data exchange and Web output: the CSV import (an open-file dialog) and export (a save-file
    // dialog) with their default extension and filter ("label|*.ext|...||"), the Web file
    // creation, and the input check, false when its options were cancelled or it showed the
    // rows in error.
    virtual int RunImportCsvDialog(CZantobyDoc& doc, const char* extension, const char* filter) = 0;
    virtual int RunExportCsvDialog(CZantobyDoc& doc, const char* extension, const char* filter) = 0;
    virtual int RunCreateWebDialog(CZantobyDoc& doc) = 0;
    virtual bool RunInputCheck(CZantobyDoc& doc) = 0;

    // Photo import: the bulk import dialog fills the layout and answers IDOK when photos were
    // chosen and laid out; the continuous import window (not modal), one for the whole run, made
    // on its first show; the size confirmation window with its top-left corner at a screen
    // point, IDOK when the value holds the size the user accepted.
    virtual int RunBulkImportDialog(CZantobyDoc& doc, BulkImportLayout& layout) = 0;
    virtual bool IsContinuousImportShown() = 0;
    virtual void ShowContinuousImport(bool show) = 0;
    virtual int RunSizeCheckDialog(int& value, int minimum, int maximum, int left, int top) = 0;
};
