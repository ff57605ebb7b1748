/*
 * Hands out writable references to a document's rows and photo slots through its EditRow and
 * EditPhoto.
 */
#include "TestRecords.h"

#include "list/ZantobyDoc.h"

ProductRecord& TestRecords::Row(CZantobyDoc& doc, int row)
{
    return doc.EditRow(row);
}

PhotoRecord& TestRecords::Photo(CZantobyDoc& doc, int slot)
{
    return doc.EditPhoto(slot);
}
