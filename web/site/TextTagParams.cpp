/*
 * Reads a text tag's parameters and writes the web text of one cell: Parse takes rec and hands
 * every other key to the column key reader, and Emit then places rec and the column within the
 * scope's window to find the record and the column.
 */
#include "web/site/TextTagParams.h"

#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "web/site/WebTagScope.h"

bool CTextTagParams::Parse(const CString& tagText, const CZantobyDoc& doc)
{
    return ForEachParam(tagText, [&](const CString& key, const CString& value) {
        if (key == "rec") {
            rec = ToInt(value);
            return true;
        }
        return TakeColumnKey(key, value, doc);
    });
}

const char* CTextTagParams::Emit(const CWebTagScope& scope, CString& out) const
{
    if (!scope.RowInWindow(rec)) {
        return CWebTagScope::kRecordOutOfRange;
    }
    if (!scope.ColumnInWindow(no)) {
        return CWebTagScope::kNumberOutOfRange;
    }
    const CZantobyDoc& doc = scope.Doc();
    int position = scope.Window().firstRow + rec;
    CString text;
    // A position at or past the page's row count skips the cell, so DataText gets empty text with
    // def.
    if (position < scope.Page().RowCount()) {
        int record = scope.RecordAt(position);
        int column = scope.Window().firstColumn + no;
        // A record number outside the table beeps and also leaves the text empty.
        if (record < 0 || record >= kMaxRows) {
            doc.Feedback().Beep();
        } else if (const ProductRecord* row = scope.RowInUse(record);
                   row != nullptr && column >= 0 && column < kMaxColumns &&
                   doc.Columns().Get(column).type != ColumnType::None) {
            const ColumnRecord& definition = doc.Columns().Get(column);
            if (definition.slot >= 0 && definition.slot < kMaxColumns) {
                text = doc.FormatCellForOutput(column, row->GetCell(definition.slot), kOutputWeb);
            }
        }
    }
    out = CWebTagScope::DataText(text, def);
    return nullptr;
}
