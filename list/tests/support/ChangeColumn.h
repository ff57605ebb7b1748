#pragma once

#include "list/ZantobyDoc.h"

// A test's change to one column of a list: the definition is changed on a copy and put back
// through the list's own operation, so the slot map follows it.
template <class Change> void ChangeColumn(CZantobyDoc& doc, int displayColumn, Change change)
{
    ColumnRecord definition = doc.Columns().Get(displayColumn);
    change(definition);
    doc.Columns().Replace(displayColumn, definition);
}
