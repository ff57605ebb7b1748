/*
 * Builds a list document of the largest size, kMaxColumns columns by kMaxRows rows with every cell
 * filled, under folder with a photo folder named Photo-full, and writes it to path. The result is
 * WriteListFile's.
 */
#include "app/testing/ui/FullListFile.h"

#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TestRecords.h"

bool WriteFullListFile(const CString& folder, const CString& path)
{
    FakeListHost host;
    CZantobyDoc doc(host);
    doc.Place().SetFolder(folder);
    doc.Settings().SetPhotoFolderName("Photo-full");
    FileSystem::CreateFolder(folder);
    FileSystem::CreateFolder(folder + "/Photo-full");
    doc.Columns().SetCount(kMaxColumns);
    for (int j = 0; j < kMaxColumns; ++j) {
        ChangeColumn(doc, j, [&](ColumnRecord& definition) {
            // Columns 3, 11, 19 and so on (j % 8 == 3) are numbers, the rest text.
            definition.type = j % 8 == 3 ? ColumnType::Number : ColumnType::Text;
            definition.name.Format("項目%d", j + 1);
        });
    }
    for (int row = 0; row < kMaxRows; ++row) {
        ProductRecord& record = TestRecords::Row(doc, row);
        record.inUse = true;
        for (int j = 0; j < kMaxColumns; ++j) {
            // The definition is read back after ChangeColumn, so the cell goes to the slot the
            // column was given.
            const ColumnRecord& column = doc.Columns().Get(j);
            CellRecord cell;
            if (column.type == ColumnType::Number) {
                // A number cell holds row * 7 + j: row 2, column 3 gives 17.
                cell.number.SetInteger(row * 7 + j);
            } else {
                cell.text.Format("商品%d-%d", row, j);
            }
            record.SetCell(column.slot, column.type, cell);
        }
    }
    doc.ShowAllRows();
    return doc.WriteListFile(path, true);
}
