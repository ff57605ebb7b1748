/*
 * Sets up the exchange tests' list in its own temporary folder and fills it with columns and rows.
 * The constructor points the document's temp and list folders into the temporary folder, creates
 * the list and photo folders, and names the document after ListPath. UseAllTypes and AddRow then
 * change that document through its own column and cell calls.
 */
#include "ExchangeList.h"

#include "list/tests/support/ChangeColumn.h"
#include "platform/FileSystem.h"

ExchangeList::ExchangeList() : doc(std::make_unique<CZantobyDoc>(host))
{
    doc->Place().SetTempFolder(temp.Path());
    doc->Place().SetFolder(temp.Path() + "list");
    doc->Settings().SetPhotoFolderName("Photo-商品");
    FileSystem::CreateFolder(doc->Place().Folder());
    FileSystem::CreateFolder(PhotoFolder());
    doc->SetPathName(ListPath(), false);
}

void ExchangeList::UseAllTypes()
{
    struct Column
    {
        const char* name;
        ColumnType type;
    };
    const Column columns[] = {
        {"品名", ColumnType::Text},  {"価格", ColumnType::Number}, {"入荷", ColumnType::Date},
        {"在庫", ColumnType::YesNo}, {"記号", ColumnType::Mark},
    };
    int count = 0;
    for (const Column& column : columns) {
        ColumnRecord record = doc->Columns().Get(count);
        record.slot = count;
        record.name = column.name;
        record.type = column.type;
        // Replace is given the position before count goes up, so the five columns land at
        // positions 0 to 4.
        doc->Columns().Replace(count++, record);
    }
    // The count is set only after the five records are written, ending at five.
    doc->Columns().SetCount(count);
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.thousands = true; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.dateKind = DateKind::DateAndTime; });
}

int ExchangeList::AddRow(std::initializer_list<const char*> texts)
{
    // The last display position is taken as the new-row line. The row index is read before
    // AppendNewRowLine adds the next one.
    int position = doc->Display().Count() - 1;
    int column = 0;
    for (const char* text : texts) {
        doc->SetCellTextAt(column++, position, text);
    }
    int row = doc->Display().RowAt(position);
    doc->AppendNewRowLine();
    return row;
}
