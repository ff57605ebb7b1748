// Cells and photos copied out of a list grid and pasted into lists: texts, photos copied in from
// another list or shared by reference, lines added as needed, photo files dropped on a row.
#include "app/editing/ListGridTransfer.h"
#include "app/editing/ListGridEdits.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ClipTable.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Each test gets two fresh lists, a and b, kept in subfolders of one scratch folder and bound to
// one host, so a test can paste from one list into the other and then read the host's messages and
// beeps.
class ListGridTransferTest : public ::testing::Test
{
  protected:
    // Members are built in declaration order, so scratch and host already exist when these
    // MakeList calls run; declaring a or b above them would hand MakeList an unbuilt folder and
    // host.
    ListGridTransferTest() : a(MakeList("a")), b(MakeList("b")) {}

    std::unique_ptr<CZantobyDoc> MakeList(const char* name)
    {
        // The photo folder and its four subfolders are made on disk before any import. The path
        // name is what a table read back from the private format carries as its sourcePath, as the
        // first test checks.
        auto doc = std::make_unique<CZantobyDoc>(host);
        doc->Place().SetFolder(scratch / name);
        doc->Settings().SetPhotoFolderName("Photo");
        for (const char* sub : {"org", "m", "s", "draw"}) {
            std::filesystem::create_directories(
                FileSystem::ToNative(doc->Place().Folder() + "/Photo/" + sub));
        }
        doc->SetPathName(doc->Place().Folder() + "/list.zbk", false);
        return doc;
    }
    // Writes a 40 by 30 JPEG under the scratch folder and returns its path; a failed write is
    // reported with EXPECT, not ASSERT, so the caller still gets the path.
    CString Jpeg(const char* name)
    {
        const CString path = scratch / name;
        EXPECT_TRUE(TestPhotos::WriteJpeg(path, 40, 30));
        return path;
    }
    // A row typed onto the new-row line with photos taken in from new files.
    void AddRow(CZantobyDoc& doc, const char* text, int photos)
    {
        // In these tests the new-row line is the last display line, so Count() - 1 finds it;
        // typing there gives the line a row of its own and a fresh new-row line below.
        const int line = doc.Display().Count() - 1;
        CListGridEdits(doc).StoreCellText(0, line, text, false);
        for (int k = 0; k < photos; ++k) {
            // The import returns the photo's slot, or a negative value on failure. An ASSERT
            // inside a helper returns only from the helper, so a failed import stops the photos
            // being added but not the test.
            const int slot = doc.Photos().ImportPhotoImage(Jpeg("source.jpg"), -1, CString(), 0);
            ASSERT_GE(slot, 0);
            // Names run text-0, text-1 and so on, so a copied photo can be recognised by name in
            // the other list, as "りんご-0" is.
            TestRecords::Photo(doc, slot).name.Format("%s-%d", text, k);
            ASSERT_TRUE(doc.Photos().AddPhotoToRow(line, -1, slot, 0));
        }
    }
    std::vector<int> Photos(CZantobyDoc& doc, int line)
    {
        // Only the first photoCount entries of the row's photos array are held photos; the row is
        // the one the line shows, found through RowAt.
        const ProductRecord& record = doc.GetRow(doc.Display().RowAt(line));
        return std::vector<int>(record.photos.begin(), record.photos.begin() + record.photoCount);
    }

    ScratchFolder scratch;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> a;
    std::unique_ptr<CZantobyDoc> b;
};

} // namespace

TEST_F(ListGridTransferTest, CellsCopiedToAnotherListBringNewPhotosWithTheirNames)
{
    AddRow(*a, "りんご", 1);
    // Photo columns follow the data columns, so this index is the first photo column and +1 the
    // second. A block is given as first column, first line, last column, last line.
    const int photoColumn = a->Columns().Count();
    CClipTable copied;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({{0, 0, photoColumn + 1, 0}}, copied));
    // The row's one photo is listed as a file by its middle photo path, and the empty second photo
    // column gives -1 for its id.
    EXPECT_EQ(copied.GetFileCount(), 1);
    EXPECT_EQ(copied.GetFileName(0), a->Photos().GetMiddlePhotoPath(Photos(*a, 0)[0]).Path());
    EXPECT_EQ(copied.GetPhotoId(photoColumn + 1, 0), -1);

    // Through the clipboard's text, as another list window reads it.
    CClipTable table;
    // The table is written as private-format text and read back, the way another list window would
    // receive it.
    table.ReadPrivateFormat(copied.ToPrivateFormat());
    ASSERT_EQ(table.sourcePath, a->GetPathName());
    const CListGridTransfer::Result result =
        CListGridTransfer(*b).PasteTable(table, a.get(), 0, 0, CListGridTransfer::kCopy);

    EXPECT_EQ(result.lines, (std::vector<int>{0}));
    EXPECT_EQ(b->GetCellTextAt(0, 0, kOutputGrid), "りんご");
    ASSERT_EQ(Photos(*b, 0).size(), 1u);
    const int slot = Photos(*b, 0)[0];
    EXPECT_EQ(b->GetPhoto(slot).name, "りんご-0");
    EXPECT_TRUE(FileSystem::Exists(b->Photos().GetThumbnailPath(slot).Path()));
    // Two lines: the pasted row, which took the new-row line, and a fresh new-row line after it.
    EXPECT_EQ(b->Display().Count(), 2);
    EXPECT_FALSE(b->Undo().IsStepOpen());

    // Without the source list open the photos are passed over.
    CListGridTransfer(*b).PasteTable(table, nullptr, 0, 1, CListGridTransfer::kCopy);
    EXPECT_EQ(b->GetCellTextAt(0, 1, kOutputGrid), "りんご");
    EXPECT_TRUE(Photos(*b, 1).empty());
}

TEST_F(ListGridTransferTest, APasteByReferenceSharesTheSlotAndAddsLinesAsNeeded)
{
    AddRow(*a, "a", 1);
    AddRow(*a, "b", 0);
    const int photoColumn = a->Columns().Count();
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({{photoColumn, 0, photoColumn, 1}}, table));
    table.sourcePath = a->GetPathName();

    // Two rows pasted on the new-row line: one line more is made.
    CListGridTransfer(*a).PasteTable(table, a.get(), photoColumn, 2, CListGridTransfer::kReference);
    // By reference, the new row holds the same slot numbers as row a rather than copies.
    EXPECT_EQ(Photos(*a, 2), Photos(*a, 0));
    EXPECT_EQ(a->Display().Count(), 4);
    // The empty photo cell adds nothing, so its line got no row.
    EXPECT_EQ(a->Display().RowAt(3), kNewRowLine);
    EXPECT_FALSE(a->Undo().IsStepOpen());

    // Undo frees the row the paste made.
    a->OnUndo();
    EXPECT_EQ(a->Display().Count(), 3);
    EXPECT_EQ(a->Display().RowAt(2), kNewRowLine);
    // Counting rows in use after the undo shows that the row the paste made was freed, not left
    // allocated.
    int used = 0;
    for (int row = 0; row < kMaxRows; ++row) {
        used += a->GetRow(row).inUse ? 1 : 0;
    }
    EXPECT_EQ(used, 2);
}

TEST_F(ListGridTransferTest, JpegFilesDroppedOnAPhotoCellGoInFromItsPosition)
{
    AddRow(*a, "a", 1);
    const int first = Photos(*a, 0)[0];
    CStringArray files;
    // The two JPEGs spell their extensions differently and a text file is passed with them; only
    // the JPEGs end up in the row, three photos in all.
    files.Add(Jpeg("one.JPG"));
    files.Add(Jpeg("two.jpeg"));
    files.Add(scratch / "notes.txt");
    // With two photo columns, the drop goes on the second: the row's one photo fills the first,
    // and three photos after the drop need more columns.
    a->Columns().SetPhotoColumns(2);

    const CListGridTransfer::Result result =
        CListGridTransfer(*a).PasteFiles(files, a->Columns().Count() + 1, 0);

    ASSERT_EQ(Photos(*a, 0).size(), 3u);
    EXPECT_EQ(Photos(*a, 0)[0], first);
    EXPECT_TRUE(result.photoColumnsGrew);
    // An empty photo column stays to the right of the row's photos.
    EXPECT_EQ(a->Columns().PhotoColumns(), 4);
    EXPECT_FALSE(a->Undo().IsStepOpen());
}

TEST_F(ListGridTransferTest, CopyingNeedsExactlyOneBlock)
{
    CClipTable table;
    // No block posts kNoSelection and two blocks post kSeveralSelections; both times FillTable
    // returns false and the table gets no rows.
    EXPECT_FALSE(CListGridTransfer(*a).FillTable({}, table));
    EXPECT_TRUE(host.HasMessage(kNoSelection));
    EXPECT_FALSE(CListGridTransfer(*a).FillTable({{0, 0, 0, 0}, {1, 1, 1, 1}}, table));
    EXPECT_TRUE(host.HasMessage(kSeveralSelections));
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST_F(ListGridTransferTest, PastedTextsTheCellsRefuseKeepTheirValuesAndAreToldOnce)
{
    // Column 1 takes yes/no values and column 2 numbers, so pasted texts can be refused in two
    // ways.
    ChangeColumn(*a, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::YesNo; });
    ChangeColumn(*a, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    AddRow(*a, "a", 0);
    // The stored "1" reads back as "true", the value that the refused "x" must leave in place.
    CListGridEdits(*a).StoreCellText(1, 0, "1", false);
    CListGridEdits(*a).StoreCellText(2, 0, "5", false);

    CClipTable table;
    table.ReadText("b\tx\t7\r\nc\tfalse\tabc\r\nd\tTRUE\t8");
    CListGridTransfer transfer(*a);
    const CListGridTransfer::Result result =
        transfer.PasteTable(table, nullptr, 0, 0, CListGridTransfer::kCopy);

    // The Yes/No cell keeps yes, the number cell of the next line its nothing; the rest goes in.
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "b");
    EXPECT_EQ(a->GetCellTextAt(1, 0, kOutputGrid), "true");
    EXPECT_EQ(a->GetCellTextAt(2, 0, kOutputGrid), "7");
    EXPECT_EQ(a->GetCellTextAt(1, 1, kOutputGrid), "false");
    EXPECT_EQ(a->GetCellTextAt(2, 1, kOutputGrid), "");
    EXPECT_EQ(a->GetCellTextAt(1, 2, kOutputGrid), "true");
    EXPECT_EQ(result.left.count, 2);
    EXPECT_EQ(result.left.column, 1);
    EXPECT_EQ(result.left.line, 0);
    EXPECT_EQ(result.left.reason, "x はYes/Noとして変換できません");
    EXPECT_FALSE(a->Undo().IsStepOpen());

    // PasteTable itself posts nothing; ReportLeftOut posts a single message for the whole paste
    // when the caller runs it.
    EXPECT_FALSE(host.HasMessage(kPasteKeptUnfitValues)) << "told once the grid shows the paste";
    transfer.ReportLeftOut(result);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.HasMessage(kPasteKeptUnfitValues));

    // A paste that every cell takes says nothing.
    host.messages.clear();
    table.ReadText("e\t0\t9");
    transfer.ReportLeftOut(transfer.PasteTable(table, nullptr, 0, 3, CListGridTransfer::kCopy));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ListGridTransferTest, APasteIntoAListWithoutFreeRowsTakesWhatFitsAndCountsTheRest)
{
    AddRow(*a, "a", 0);
    // Every row taken, the list showing only the first and the new-row line after it.
    while (a->AllocProductRecord() >= 0) {
    }
    // With no free row, only the first pasted line has a place: it lands on row a. The two lines
    // after it are counted in notPasted.rows, and notPasted.columns stays zero.
    CClipTable table;
    table.ReadText("b\r\nc\r\nd");
    CListGridTransfer transfer(*a);
    const CListGridTransfer::Result result =
        transfer.PasteTable(table, nullptr, 0, 0, CListGridTransfer::kCopy);
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "b") << "the row the paste starts on takes its text";
    EXPECT_EQ(result.notPasted.rows, 2);
    EXPECT_EQ(result.notPasted.columns, 0);
    EXPECT_EQ(a->Display().Count(), 2) << "no line is left for the rows left out";
    EXPECT_TRUE(host.messages.empty()) << "nothing is said half way";
    EXPECT_FALSE(a->Undo().IsStepOpen());
    transfer.ReportLeftOut(result);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kPasteCutOff.Number());
}

TEST_F(ListGridTransferTest, AMoveThatNoCellTakesIsRefusedAndChangesNothing)
{
    AddRow(*a, "a", 0);
    AddRow(*a, "b", 0);
    CListGridEdits(*a).StoreCellText(1, 0, "a1", false);
    CListGridEdits(*a).StoreCellText(1, 1, "b1", false);
    // The flag is cleared so that IsModified afterwards shows whether the refused move touched the
    // list.
    a->SetModifiedFlag(false);
    const int photoColumn = a->Columns().Count();
    const CListGridTransfer::Block block{0, 0, 1, 1};
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({block}, table));

    // Onto the second photo column of the new-row line: texts have no place there.
    CListGridTransfer transfer(*a);
    // At the second photo column of the new-row line, both text columns fall on photo columns.
    // That gives notPasted.columns of 2, the move is refused and no line is added.
    const CListGridTransfer::Result result = transfer.MoveTable(table, block, photoColumn + 1, 2);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.notPasted.columns, 2);
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "a");
    EXPECT_EQ(a->GetCellTextAt(1, 1, kOutputGrid), "b1");
    EXPECT_EQ(a->Display().Count(), 3);
    EXPECT_FALSE(a->IsModified());
    EXPECT_TRUE(host.messages.empty()) << "told once the grid shows it";
    EXPECT_TRUE(transfer.ReportLeftOut(result));
    EXPECT_TRUE(host.HasMessage(kPasteCutOff));

    // The last step is still the text typed before.
    a->OnUndo();
    EXPECT_EQ(a->GetCellTextAt(1, 1, kOutputGrid), "");
    EXPECT_EQ(a->GetCellTextAt(0, 1, kOutputGrid), "b");
}

TEST_F(ListGridTransferTest, APartialMoveEmptiesOnlyTheCellsItPlacedAndOneUndoTakesItBack)
{
    const int photoColumn = a->Columns().Count();
    // memo is the last data column and height the one before it; both are made Text so any text
    // fits in them.
    const int memo = photoColumn - 1;
    const int height = photoColumn - 2;
    for (int column : {height, memo}) {
        ChangeColumn(*a, column, [](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    }
    AddRow(*a, "a", 0);
    AddRow(*a, "b", 0);
    CListGridEdits(*a).StoreCellText(height, 0, "12", false);
    CListGridEdits(*a).StoreCellText(memo, 0, "memo", false);
    CListGridEdits(*a).StoreCellText(memo, 1, "old", false);
    const CListGridTransfer::Block block{height, 0, memo, 0};
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({block}, table));

    // One column right on its own line: the memo would land on the first photo column, and the
    // height on the memo that stays; nothing moves.
    CListGridTransfer::Result result = CListGridTransfer(*a).MoveTable(table, block, memo, 0);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.notPasted.columns, 1);
    EXPECT_EQ(a->GetCellTextAt(height, 0, kOutputGrid), "12");
    EXPECT_EQ(a->GetCellTextAt(memo, 0, kOutputGrid), "memo");

    // Onto the next line's memo: the height goes, the memo stays where it was.
    result = CListGridTransfer(*a).MoveTable(table, block, memo, 1);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.notPasted.columns, 1);
    EXPECT_EQ(a->GetCellTextAt(height, 0, kOutputGrid), "");
    EXPECT_EQ(a->GetCellTextAt(memo, 0, kOutputGrid), "memo");
    EXPECT_EQ(a->GetCellTextAt(memo, 1, kOutputGrid), "12");
    // The touched lines come back with the target line first and the source line after it.
    EXPECT_EQ(result.lines, (std::vector<int>{1, 0}));
    EXPECT_FALSE(a->Undo().IsStepOpen());

    // One undo restores both cells and one redo repeats both, so the move was a single step.
    a->OnUndo();
    EXPECT_EQ(a->GetCellTextAt(height, 0, kOutputGrid), "12");
    EXPECT_EQ(a->GetCellTextAt(memo, 1, kOutputGrid), "old");
    a->OnRedo();
    EXPECT_EQ(a->GetCellTextAt(height, 0, kOutputGrid), "");
    EXPECT_EQ(a->GetCellTextAt(memo, 1, kOutputGrid), "12");
}

TEST_F(ListGridTransferTest, AMoveOverItsOwnCellsEmptiesOnlyWhatTheTargetDoesNotCover)
{
    for (int column : {0, 1, 2}) {
        ChangeColumn(*a, column, [](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    }
    AddRow(*a, "p", 0);
    CListGridEdits(*a).StoreCellText(1, 0, "q", false);
    CListGridEdits(*a).StoreCellText(2, 0, "r", false);
    const CListGridTransfer::Block block{0, 0, 1, 0};
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({block}, table));

    // Columns 0 and 1 move one column right onto 1 and 2. Column 0 lies outside the target and is
    // emptied; column 1 is both source and target and takes "p"; "r" is written over. Undo
    // restores all three.
    const CListGridTransfer::Result result = CListGridTransfer(*a).MoveTable(table, block, 1, 0);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "");
    EXPECT_EQ(a->GetCellTextAt(1, 0, kOutputGrid), "p");
    EXPECT_EQ(a->GetCellTextAt(2, 0, kOutputGrid), "q");
    a->OnUndo();
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "p");
    EXPECT_EQ(a->GetCellTextAt(1, 0, kOutputGrid), "q");
    EXPECT_EQ(a->GetCellTextAt(2, 0, kOutputGrid), "r");
}

TEST_F(ListGridTransferTest, AMovedTextItsCellRefusesStaysWhereItWas)
{
    ChangeColumn(*a, 1, [](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    AddRow(*a, "abc", 0);
    AddRow(*a, "b", 0);
    const CListGridTransfer::Block block{0, 0, 0, 0};
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({block}, table));

    const CListGridTransfer::Result result = CListGridTransfer(*a).MoveTable(table, block, 1, 1);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.left.count, 1);
    EXPECT_EQ(result.left.reason, "abc は数値として変換できません");
    EXPECT_EQ(a->GetCellTextAt(0, 0, kOutputGrid), "abc");
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ListGridTransferTest, MovedPhotosTakeTheirPlacesAndThoseWithoutOneStay)
{
    AddRow(*a, "a", 3);
    AddRow(*a, "b", 0);
    const std::vector<int> photos = Photos(*a, 0);
    const int photoColumn = a->Columns().Count();
    a->Columns().SetPhotoColumns(3);

    // The first photo onto the third, in its own row: it goes behind the two others.
    CClipTable first;
    const CListGridTransfer::Block firstPhoto{photoColumn, 0, photoColumn, 0};
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({firstPhoto}, first));
    // Moved past the other photos of its own row, the first photo does not leave a gap: the others
    // close up and it ends up last.
    EXPECT_FALSE(CListGridTransfer(*a).MoveTable(first, firstPhoto, photoColumn + 2, 0).refused);
    EXPECT_EQ(Photos(*a, 0), (std::vector<int>{photos[1], photos[2], photos[0]}));

    // The last two one column left onto the next row: the first lands on the last data column.
    CClipTable two;
    const CListGridTransfer::Block lastTwo{photoColumn + 1, 0, photoColumn + 2, 0};
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({lastTwo}, two));
    const CListGridTransfer::Result result =
        CListGridTransfer(*a).MoveTable(two, lastTwo, photoColumn - 1, 1);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.notPasted.leftColumns, 1);
    EXPECT_EQ(Photos(*a, 0), (std::vector<int>{photos[1], photos[2]}));
    EXPECT_EQ(Photos(*a, 1), (std::vector<int>{photos[0]}));
    EXPECT_EQ(result.notPasted.columns, 0);

    // Nor does a copied one write over a text.
    ChangeColumn(*a, photoColumn - 1, [](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    CListGridEdits(*a).StoreCellText(photoColumn - 1, 1, "memo", false);
    // With that column now Text and holding "memo", pasting the same table as a copy leaves the
    // text in place.
    CListGridTransfer(*a).PasteTable(two, a.get(), photoColumn - 1, 1, CListGridTransfer::kCopy);
    EXPECT_EQ(a->GetCellTextAt(photoColumn - 1, 1, kOutputGrid), "memo");
}

TEST_F(ListGridTransferTest, APhotoMovedIntoAFullRowStaysAndTheListSaysWhy)
{
    AddRow(*a, "full", kMaxPhotosPerRow);
    AddRow(*a, "one", 1);
    const int photoColumn = a->Columns().Count();
    const std::vector<int> one = Photos(*a, 1);
    const CListGridTransfer::Block block{photoColumn, 1, photoColumn, 1};
    CClipTable table;
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({block}, table));

    // Row "full" already holds kMaxPhotosPerRow photos, so the move is refused with
    // kNoRoomForPhoto and both rows keep their photos.
    const CListGridTransfer::Result result = CListGridTransfer(*a).MoveTable(table, block, photoColumn, 0);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(Photos(*a, 1), one);
    EXPECT_EQ(Photos(*a, 0).size(), static_cast<size_t>(kMaxPhotosPerRow));
    EXPECT_TRUE(host.HasMessage(kNoRoomForPhoto));

    // Within the full row itself there is room for its own photo.
    const CListGridTransfer::Block own{photoColumn, 0, photoColumn, 0};
    const int moved = Photos(*a, 0)[0];
    // FillTable refills the same table, now with the full row's first photo.
    ASSERT_TRUE(CListGridTransfer(*a).FillTable({own}, table));
    // Moved to the fifth photo column within its own row, the photo needs no new place: it lands
    // at index 4 and the count stays at the maximum.
    EXPECT_FALSE(CListGridTransfer(*a).MoveTable(table, own, photoColumn + 4, 0).refused);
    EXPECT_EQ(Photos(*a, 0)[4], moved);
    EXPECT_EQ(Photos(*a, 0).size(), static_cast<size_t>(kMaxPhotosPerRow));
}
