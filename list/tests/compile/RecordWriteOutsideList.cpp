// Compiled, never run, by the tests list_RecordChangedThroughTheList, list_RowWrittenOutsideList,
// list_PhotoWrittenOutsideList and list_RowEditedOutsideList: outside list/ a row or photo record
// is only read, and a change is an operation of the list, which keeps what follows its records in
// step (the reach of the walks over the rows). Written as a file of app/ would be.
#include "list/ZantobyDoc.h"

void FreeRow(CZantobyDoc& doc, int row)
{
#if defined(ZANTOBY_WRITE_ROW)
    auto& r = doc.GetRow(row);
    r.inUse = false;
#elif defined(ZANTOBY_WRITE_PHOTO)
    doc.GetPhoto(doc.GetRow(row).photos[0]).width = 0;
#elif defined(ZANTOBY_EDIT_ROW)
    doc.EditRow(row).inUse = false;
#else
    if (doc.IsRowInUse(row)) {
        doc.ReleaseRow(row);
    }
#endif
}
