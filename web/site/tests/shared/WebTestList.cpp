/*
 * Builds the document that the web tests share, in a temporary folder with the title テスト, the list
 * name "list" and four columns: a text 品名, two numbers 寸法 with subnames 幅 and 高さ, and a mark 備考.
 * AddRow allocates a record and parses each given text into the next column; AddPhoto marks a
 * photo slot as used and appends it to a row. The document reports to host, whose messages the
 * tests read back.
 */
#include "WebTestList.h"
#include "support/TestRecords.h"

WebTestList::WebTestList() : doc(std::make_unique<CZantobyDoc>(host))
{
    doc->Place().SetTempFolder(temp.Path());
    doc->Place().SetFolder(Folder());
    doc->Settings().SetPhotoFolderName("Photo-test");
    doc->Settings().SetTitle("テスト");
    const struct
    {
        const char* name;
        const char* subName;
        ColumnType type;
    } columns[] = {{"品名", "", ColumnType::Text},
                   {"寸法", "幅", ColumnType::Number},
                   {"寸法", "高さ", ColumnType::Number},
                   {"備考", "", ColumnType::Mark}};
    doc->Columns().SetCount(4);
    for (int i = 0; i < 4; ++i) {
        ColumnRecord column = doc->Columns().Get(i);
        column.name = columns[i].name;
        column.subName = columns[i].subName;
        column.type = columns[i].type;
        // Column i keeps its cells in slot i; SetCell below finds a cell by its column's slot.
        column.slot = i;
        doc->Columns().Replace(i, column);
    }
    WebOutputSettings web = doc->Settings().Web();
    web.listName = "list";
    doc->Settings().SetWeb(web);
}

int WebTestList::AddRow(std::initializer_list<const char*> texts)
{
    int record = doc->AllocProductRecord();
    int column = 0;
    for (const char* text : texts) {
        CellRecord cell;
        // Texts fill the columns from 0 in the order given, so a shorter list leaves the later
        // cells untouched.
        doc->ParseCellText(column, cell, text, kOutputGrid);
        TestRecords::Row(*doc, record)
            .SetCell(doc->Columns().Get(column).slot, doc->Columns().Get(column).type, cell);
        ++column;
    }
    return record;
}

void WebTestList::AddPhoto(int record, int slot, const char* name)
{
    PhotoRecord& photo = TestRecords::Photo(*doc, slot);
    photo.inUse = true;
    photo.name = name;
    ProductRecord& row = TestRecords::Row(*doc, record);
    // The slot goes at index photoCount, which then grows by one, so the first photo added is
    // number 0 for COMMENT and PHOTO.
    row.photos[static_cast<size_t>(row.photoCount++)] = slot;
}

CString WebTestList::Folder() const
{
    // Drops the temp path's last character, so callers append "/name" themselves.
    return temp.Path().Left(temp.Path().GetLength() - 1);
}
