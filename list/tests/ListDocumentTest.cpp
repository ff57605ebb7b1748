/*
 * Tests the list document by itself: a new list's defaults, resetting, mapping display cells to
 * column slots and rows, finding columns by slot and name, allocating rows, building the automatic
 * drop list, editing cells on the new-row line, and sending hints to views. The fixture gives the
 * document a fake host and a temp folder. Helpers change column definitions and records directly,
 * without commands.
 */
#include "list/ZantobyDoc.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ListDocument : public ::testing::Test
{
  protected:
    ListDocument() : doc(std::make_unique<CZantobyDoc>(host)) { doc->Place().SetTempFolder(temp.Path()); }

    // Puts rows in use at the front of the display, followed by the new-row line.
    int AddRow(const char* first = "x")
    {
        // The last display line is the new-row line. Typing into it makes it a row, and appending
        // adds a fresh new-row line.
        int position = doc->Display().Count() - 1;
        doc->SetCellTextAt(0, position, first);
        doc->AppendNewRowLine();
        // Returns the record index that the line now shows, which is not necessarily its display
        // position.
        return doc->Display().RowAt(position);
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListDocument, NewListHasThreeTextColumnsTitleAndOnlyTheNewRowLine)
{
    EXPECT_EQ(doc->Settings().Title(), "新規リスト");
    EXPECT_EQ(doc->Columns().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        CString name;
        name.Format("項目%d", i + 1);
        EXPECT_EQ(doc->Columns().Get(i).name, name);
        EXPECT_EQ(doc->Columns().Get(i).type, ColumnType::Text);
        EXPECT_EQ(doc->Columns().Get(i).slot, i);
    }
    EXPECT_EQ(doc->Columns().Get(3).type, ColumnType::None);
    EXPECT_EQ(doc->Display().Count(), 1);
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine);
    EXPECT_FALSE(doc->GetRow(0).inUse);
    // Only the sixth sort key is checked here, and it names column 5.
    EXPECT_EQ(doc->Settings().SortKeys()[5].column, 5);
    EXPECT_EQ(doc->Settings().Print().listFooter.text, "- &p / &P -");
    EXPECT_EQ(doc->Settings().Web().style.headBackColor, 65535u);
}

TEST_F(ListDocument, ResetForgetsRowsColumnsAndDisplay)
{
    AddRow("a");
    // Changes both the type and the name, so that reset has to restore each of them.
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.name = "価格"; });
    doc->Settings().SetTitle("商品");
    doc->ResetToNewList();
    EXPECT_EQ(doc->Settings().Title(), "新規リスト");
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Text);
    EXPECT_EQ(doc->Columns().Get(0).name, "項目1");
    EXPECT_FALSE(doc->GetRow(0).inUse);
    EXPECT_EQ(doc->Display().Count(), 1);
    // Reset also empties the undo history.
    EXPECT_FALSE(doc->Undo().CanUndo());
}

TEST_F(ListDocument, MapDisplayCellOnNewRowLineAndUntypedColumn)
{
    int slot = 0;
    int row = 0;
    // On the new-row line, column 1 maps to its slot, but there is no row yet, so `row` is -1.
    doc->MapDisplayCell(1, 0, slot, row);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(row, -1);
    doc->MapDisplayCell(3, 0, slot, row);
    EXPECT_EQ(slot, -1);
    doc->MapDisplayCell(0, 5, slot, row);
    EXPECT_EQ(row, -1);
    doc->MapDisplayCell(-1, -1, slot, row);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(row, -1);
}

TEST_F(ListDocument, ColumnMapFollowsSlotsNotDisplayPositions)
{
    // Swaps slots 0 and 7 between columns 0 and 7. `OfSlot` returns the column's own record (the
    // addresses match), not a copy.
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.slot = 7; });
    ChangeColumn(*doc, 7, [&](ColumnRecord& definition) { definition.slot = 0; });
    EXPECT_EQ(&doc->Columns().OfSlot(7), &doc->Columns().Get(0));
    EXPECT_EQ(doc->Columns().DisplayIndexOfSlot(7), 0);
    EXPECT_EQ(doc->Columns().DisplayIndexOfSlot(0), 7);
    // Once no column holds slot 5, its display index is -1 and `OfSlot` gives an untyped record.
    ChangeColumn(*doc, 5, [&](ColumnRecord& definition) { definition.slot = 200; });
    EXPECT_EQ(doc->Columns().DisplayIndexOfSlot(5), -1);
    EXPECT_EQ(doc->Columns().OfSlot(5).type, ColumnType::None);
}

TEST_F(ListDocument, AllocationTakesTheLowestFreeRowAndStopsWhenFull)
{
    EXPECT_EQ(doc->AllocProductRecord(), 0);
    EXPECT_EQ(doc->AllocProductRecord(), 1);
    // Freeing row 0 makes it the lowest free row again, so the next allocation returns 0 rather
    // than 2.
    TestRecords::Row(*doc, 0).inUse = false;
    EXPECT_EQ(doc->AllocProductRecord(), 0);
    // Rows 0 and 1 are already taken, so marking 2 onward fills every row. Allocation then returns
    // -1, while photo slots stay free because they are counted separately.
    for (int i = 2; i < kMaxRows; ++i) {
        TestRecords::Row(*doc, i).inUse = true;
    }
    EXPECT_FALSE(doc->HasFreeRow());
    EXPECT_EQ(doc->AllocProductRecord(), -1);
    EXPECT_TRUE(doc->HasFreePhotoSlot());
}

// Walks over the rows and photos stop where the records handed out reach: a row and a photo at
// the end of the capacity, handed out alone, are found by them and reset with the rest.
TEST_F(ListDocument, RecordsAtTheEndOfTheCapacityAreFoundAndReset)
{
    TestRecords::Row(*doc, kMaxRows - 1).inUse = true;
    TestRecords::Row(*doc, kMaxRows - 1).EditCells().SetText(0, "last");
    TestRecords::Photo(*doc, kMaxPhotos - 1).inUse = true;
    // Show-all must reach the very last record even though no row before it is in use.
    doc->ShowAllRows();
    ASSERT_EQ(doc->Display().Count(), 2);
    EXPECT_EQ(doc->Display().RowAt(0), kMaxRows - 1);
    EXPECT_EQ(doc->Display().RowAt(1), kNewRowLine);
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.dropType = DropListKind::Automatic; });
    doc->RebuildAutoDropList(0);
    ASSERT_EQ(doc->Columns().Get(0).dropEntries.GetSize(), 1);
    EXPECT_EQ(doc->Columns().Get(0).dropEntries[0], "last");

    doc->ResetToNewList();
    EXPECT_FALSE(doc->GetRow(kMaxRows - 1).inUse);
    // Reset also drops the cells that the last row held.
    EXPECT_FALSE(doc->GetRow(kMaxRows - 1).HasCells());
    EXPECT_FALSE(doc->GetPhoto(kMaxPhotos - 1).inUse);
    doc->ShowAllRows();
    EXPECT_EQ(doc->Display().Count(), 1);
    EXPECT_EQ(doc->AllocProductRecord(), 0);
}

TEST_F(ListDocument, EmptyRowsHoldNoCellsUntilWritten)
{
    int row = AddRow("a");
    EXPECT_TRUE(doc->GetRow(row).HasCells());
    // The next record has never been written, so it holds no cells. Reading a cell from it returns
    // empty text and still creates none.
    EXPECT_FALSE(doc->GetRow(row + 1).HasCells());
    EXPECT_TRUE(doc->GetRow(row + 1).GetCell(5).text.IsEmpty());
    EXPECT_FALSE(doc->GetRow(row + 1).HasCells());
}

TEST_F(ListDocument, NewRowLineIsAppendedOnceAndNeverBeyondTheLimit)
{
    RecordingView view;
    doc->AddView(&view);
    // The display already ends with the new-row line, so this adds nothing.
    doc->AppendNewRowLine();
    EXPECT_EQ(doc->Display().Count(), 1);
    doc->SetCellTextAt(0, 0, "a");
    // The second append finds a new-row line already there, so the count stays 2.
    doc->AppendNewRowLine();
    doc->AppendNewRowLine();
    EXPECT_EQ(doc->Display().Count(), 2);
    EXPECT_EQ(doc->Display().RowAt(1), kNewRowLine);
    ASSERT_FALSE(view.received.empty());
    EXPECT_EQ(view.received.back().hint, kHintRowsAppended);

    std::vector<int> shown;
    // Shows kMaxDisplayRows real rows with no new-row line, so an append would go past the limit
    // and is skipped.
    for (int i = 0; i < kMaxDisplayRows; ++i) {
        TestRecords::Row(*doc, i).inUse = true;
        shown.push_back(i);
    }
    doc->Display().SetRows(shown, false);
    doc->AppendNewRowLine();
    EXPECT_EQ(doc->Display().Count(), kMaxDisplayRows);
    doc->RemoveView(&view);
}

TEST_F(ListDocument, ColumnsAreFoundByNameAndSubName)
{
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.name = "価格"; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) {
        definition.name = "価格";
        definition.subName = "税込";
    });
    int column = -1;
    // A plain name matches only a column without a sub-name, while "name::sub" matches name and
    // sub-name together. Giving column 1 a sub-name therefore leaves the plain name with no match.
    EXPECT_TRUE(doc->Columns().FindByName("価格", column));
    EXPECT_EQ(column, 1);
    EXPECT_TRUE(doc->Columns().FindByName("価格::税込", column));
    EXPECT_EQ(column, 2);
    EXPECT_FALSE(doc->Columns().FindByName("価格::税抜", column));
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.subName = "x"; });
    EXPECT_FALSE(doc->Columns().FindByName("価格", column));
}

TEST_F(ListDocument, TypeNamesByCode)
{
    ColumnRecord column;
    EXPECT_EQ(column.GetTypeName(), "文字");
    EXPECT_EQ(ColumnRecord::TypeName(ColumnType::Date), "日付");
    EXPECT_EQ(ColumnRecord::TypeName(ColumnType::None), "");
    column.SetTypeByName("数値");
    EXPECT_EQ(column.type, ColumnType::Number);
    // An unknown type name sets the type to None instead of keeping the previous one.
    column.SetTypeByName("金額");
    EXPECT_EQ(column.type, ColumnType::None);
}

TEST_F(ListDocument, ColumnResetKeepsSlotRemarkAndChoices)
{
    ColumnRecord column;
    column.slot = 9;
    column.remark = "備考";
    column.dropEntries.Add("A");
    column.type = ColumnType::Number;
    column.decimals = 2;
    column.datePattern = "YYYY";
    column.dateHtmlPattern = "MM";
    // Reset restores the type to Text and clears decimals, the date pattern and the maximum date.
    // It keeps the slot, the remark, the drop entries and the HTML date pattern.
    column.Reset();
    EXPECT_EQ(column.slot, 9);
    EXPECT_EQ(column.remark, "備考");
    EXPECT_EQ(column.dropEntries.GetSize(), 1);
    EXPECT_EQ(column.type, ColumnType::Text);
    EXPECT_EQ(column.decimals, 0);
    EXPECT_TRUE(column.datePattern.IsEmpty());
    EXPECT_EQ(column.dateHtmlPattern, "MM");
    EXPECT_FALSE(column.maxDate.IsValid());
}

TEST_F(ListDocument, AutomaticDropListCollectsSortedDistinctTexts)
{
    AddRow("りんご");
    AddRow("みかん");
    AddRow("りんご");
    // The empty text counts as an entry and sorts first, and the repeated "りんご" appears once.
    AddRow("");
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.dropType = DropListKind::Automatic; });
    doc->RebuildAutoDropList(0);
    const CStringArray& entries = doc->Columns().Get(0).dropEntries;
    ASSERT_EQ(entries.GetSize(), 3);
    EXPECT_EQ(entries[0], "");
    EXPECT_EQ(entries[1], "みかん");
    EXPECT_EQ(entries[2], "りんご");

    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) {
        definition.dropType = DropListKind::None;
        definition.dropEntries.Add("keep");
    });
    // A column whose drop type is None keeps its entries when the list is rebuilt.
    doc->RebuildAutoDropList(1);
    EXPECT_EQ(doc->Columns().Get(1).dropEntries.GetSize(), 1);
}

TEST_F(ListDocument, EditOnTheNewRowLineMakesARowAndStampsIt)
{
    // The edit allocates record 0 for the line, marks it in use, stamps its change time and
    // returns the text it stored.
    EXPECT_EQ(doc->SetCellTextAt(1, 0, "品名"), "品名");
    ASSERT_EQ(doc->Display().RowAt(0), 0);
    EXPECT_TRUE(doc->GetRow(0).inUse);
    EXPECT_TRUE(doc->GetRow(0).lastChange.IsValid());
    EXPECT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "品名");
    // The new-row line comes back only when the caller appends it.
    EXPECT_EQ(doc->Display().Count(), 1);
}

TEST_F(ListDocument, EditOnAFullListIsRefusedWithMessage)
{
    for (int i = 0; i < kMaxRows; ++i) {
        TestRecords::Row(*doc, i).inUse = true;
    }
    // With every record taken, the edit returns empty text, shows a message and leaves the line as
    // the new-row line.
    EXPECT_EQ(doc->SetCellTextAt(0, 0, "a"), "");
    EXPECT_TRUE(host.HasMessage(kNoRoomForRow));
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine);
}

TEST_F(ListDocument, EditsOutsideTheListChangeNothing)
{
    EXPECT_EQ(doc->SetCellTextAt(3, 0, "a"), "");
    EXPECT_EQ(doc->SetCellTextAt(0, 4, "a"), "");
    EXPECT_EQ(doc->SetCellTextAt(-1, 0, "a"), "");
    EXPECT_FALSE(doc->GetRow(0).inUse);
    EXPECT_EQ(doc->GetCellTextAt(0, 9999, kOutputGrid), "");
    EXPECT_EQ(doc->GetCellText(0, 0, 10000, kOutputGrid), "");
    EXPECT_EQ(doc->GetCellText(0, 128, 0, kOutputGrid), "");
}

TEST_F(ListDocument, CellColoursNeedARowAndTakeNoUndoStep)
{
    // Before any row exists, the first line is the new-row line, so a colour has nowhere to go.
    EXPECT_FALSE(doc->SetCellTextColor(0, 0, RGB(255, 0, 0)));
    int row = AddRow("a");
    int stepsBefore = doc->Undo().CanUndo();
    EXPECT_TRUE(doc->SetCellTextColor(0, 0, RGB(255, 0, 0)));
    EXPECT_TRUE(doc->SetCellBackColor(0, 0, kDefaultColor));
    EXPECT_EQ(doc->GetRow(row).GetCell(0).textColor, RGB(255, 0, 0));
    // Colour changes leave the undo history as it was.
    EXPECT_EQ(doc->Undo().CanUndo(), stepsBefore);
}

TEST_F(ListDocument, HintsGoToEveryViewButTheSender)
{
    RecordingView first;
    RecordingView second;
    doc->AddView(&first);
    doc->AddView(&second);
    // Adding the same view twice still delivers each hint to it only once.
    doc->AddView(&first);
    ListHintArg arg;
    arg.photo = 12;
    // The sender gets no hint, and the argument reaches the other view unchanged.
    doc->UpdateAllViews(&second, kHintPhotoChanged, &arg);
    ASSERT_EQ(first.received.size(), 1u);
    EXPECT_EQ(first.received[0].arg.photo, 12);
    EXPECT_TRUE(second.received.empty());
    doc->RemoveView(&first);
    doc->RemoveView(&second);
}

} // namespace
