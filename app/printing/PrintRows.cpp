#include "app/printing/PrintRows.h"

#include "list/ZantobyDoc.h"

#include <algorithm>

int CPrintRows::RecordOf(const CZantobyDoc& doc, int displayRow)
{
    if (displayRow < 0 || displayRow >= doc.Display().Count()) {
        return -1;
    }
    const int record = doc.Display().RowAt(displayRow);
    return record >= 0 && record < kMaxRows && doc.GetRow(record).inUse ? record : -1;
}

int CPrintRows::CountListRows(const CZantobyDoc& doc)
{
    int count = doc.Display().Count();
    while (count > 0 && RecordOf(doc, count - 1) < 0) {
        --count;
    }
    return count;
}
