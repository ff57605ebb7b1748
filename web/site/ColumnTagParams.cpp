/*
 * Reads a column tag's parameters and emits a column's name or subname in a page scope. Parse
 * passes each key and value to TakeColumnKey, which sets no directly or through a lookup by name,
 * and sets def. Emit then takes no relative to the scope's window of columns.
 */
#include "web/site/ColumnTagParams.h"

#include "list/ZantobyDoc.h"
#include "web/site/WebTagScope.h"

bool CColumnTagParams::Parse(const CString& tagText, const CZantobyDoc& doc)
{
    return ForEachParam(
        tagText, [&](const CString& key, const CString& value) { return TakeColumnKey(key, value, doc); });
}

bool CColumnTagParams::TakeColumnKey(const CString& key, const CString& value, const CZantobyDoc& doc)
{
    if (key == "no") {
        no = ToInt(value);
    } else if (key == "name") {
        // The lookup's result decides whether the parameter is taken.
        return doc.Columns().FindByName(value, no);
    } else if (key == "def") {
        def = value;
    } else {
        // Any other key is refused.
        return false;
    }
    return true;
}

const char* CColumnTagParams::Emit(const CWebTagScope& scope, bool subName, CString& out) const
{
    if (!scope.ColumnInWindow(no)) {
        return CWebTagScope::kNumberOutOfRange;
    }
    const CZantobyDoc& doc = scope.Doc();
    // no counts from the window's first column: firstColumn 4 and no 2 name column 6. A column
    // outside the list leaves the text empty for NameText to pair with def.
    int column = scope.Window().firstColumn + no;
    CString text;
    if (column >= 0 && column < doc.Columns().Count() && column < kMaxColumns) {
        text = subName ? doc.Columns().Get(column).subName : doc.Columns().Get(column).name;
    }
    out = CWebTagScope::NameText(text, def);
    return nullptr;
}
