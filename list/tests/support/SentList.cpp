/*
 * Builds a list document under a throwaway host, fills one row per photo slot and writes it to
 * listPath with the list's own file writer.
 */
#include "SentList.h"

#include "FakeListHost.h"
#include "TestRecords.h"
#include "foundation/PathName.h"
#include "list/ListFileNames.h"
#include "list/ListFileWriter.h"
#include "list/ZantobyDoc.h"

void WriteSentList(const CString& listPath, int photos)
{
    FakeListHost sender;
    CZantobyDoc sent(sender);
    sent.Place().SetFolder(GetFolderOfPath(listPath));
    sent.Settings().SetPhotoFolderName("Photo-A");
    sent.Settings().SetWebFolder(CListFileNames::kDefaultWebFolder);
    WebOutputSettings web = sent.Settings().Web();
    web.listName = "goods";
    sent.Settings().SetWeb(web);
    for (int slot = 0; slot < photos; ++slot) {
        // Each pass writes into the last display line and then appends a new row line, so that
        // line holds the row for this slot.
        const int position = sent.Display().Count() - 1;
        sent.SetCellTextAt(0, position, "品");
        sent.AppendNewRowLine();
        TestRecords::Photo(sent, slot).inUse = true;
        // Each slot is marked in use with a 16×8 size, without any file behind it.
        TestRecords::Photo(sent, slot).width = 16;
        TestRecords::Photo(sent, slot).height = 8;
        ProductRecord& row = TestRecords::Row(sent, sent.Display().RowAt(position));
        // The row takes the slot into its next free photo position, and photoCount counts it.
        row.photos[row.photoCount++] = slot;
    }
    CListFileWriter(sent).Write(listPath);
}
