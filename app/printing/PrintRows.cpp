/*
 * Counts display rows up to the last one whose row is in use.
 */
#include "app/printing/PrintRows.h"

#include "list/ZantobyDoc.h"

int CPrintRows::CountListRows(const CZantobyDoc& doc)
{
    int count = doc.Display().Count();
    // Only trailing rows not in use are dropped; gaps inside are kept.
    while (count > 0 && doc.RowInUseAt(count - 1) < 0) {
        --count;
    }
    return count;
}
