/*
 * Tests how a list document orders and filters the rows shown in its display order. Sorting uses
 * the document's sort keys and CRowSorter, which sorts an inclusive range of row indices in any
 * array. Filtering uses keyword or column extract conditions and, when asked, ends the display
 * with the new-row line. CDisplayOrder is also tested alone for inserting, removing, growing,
 * shrinking and keeping lines. The fixture fills rows by typing into the new-row line, reads
 * column 0 of each display line, and sorts by one column.
 */
#include "list/RowSorter.h"
#include "list/ZantobyDoc.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

class DisplayOrder : public ::testing::Test
{
  protected:
    // temp and host are declared before doc, so both exist when the document is built from host.
    DisplayOrder() : doc(std::make_unique<CZantobyDoc>(host)) { doc->Place().SetTempFolder(temp.Path()); }

    // Makes one row per entry; texts go into columns 0, 1, 2 in order.
    void AddRows(std::initializer_list<std::vector<const char*>> rows)
    {
        for (const auto& texts : rows) {
            // Writes into the current new-row line and then appends a fresh one, so each entry
            // becomes the next row in list order.
            int position = doc->Display().Count() - 1;
            for (size_t column = 0; column < texts.size(); ++column) {
                doc->SetCellTextAt(static_cast<int>(column), position, texts[column]);
            }
            doc->AppendNewRowLine();
        }
    }

    // Column 0 texts of the displayed rows, "|" for the new-row line.
    CString Shown() const
    {
        CString shown;
        for (int i = 0; i < doc->Display().Count(); ++i) {
            if (i > 0) {
                shown += ",";
            }
            // A negative row index marks the new-row line.
            shown += doc->Display().RowAt(i) < 0 ? CString("|") : doc->GetCellTextAt(0, i, kOutputGrid);
        }
        return shown;
    }

    void SortBy(int column, bool descending)
    {
        // Key slot column gets column 0 ascending as a tie breaker, then key 0 gets the chosen
        // column; when column is 0 the second call overwrites the first. For example, SortBy(1,
        // true) sorts by column 1 descending, then by column 0.
        doc->Settings().SetSortKey(column, SortKeyEntry{0, false});
        doc->Settings().SetSortKey(0, SortKeyEntry{column, descending});
        doc->SortDisplayRows();
    }

    ExtractConditions& Conditions()
    {
        // Starts each test from reset conditions and hands out a reference the test edits;
        // ExtractRows reads the conditions when it is called.
        doc->ResetExtractConditions();
        return doc->EditExtractConditions();
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(DisplayOrder, TextSortKeepsTheNewRowLineAndEmptyTextsLast)
{
    AddRows({{"b"}, {""}, {"a"}, {"c"}});
    // Row 1 has an empty column 0 but text elsewhere, so it is a row in use that sorts with the
    // empty texts.
    TestRecords::Row(*doc, 1).EditCells().SetText(1, "keep");
    SortBy(0, false);
    // Empty texts go after the others in both directions, and the new-row line stays last.
    EXPECT_EQ(Shown(), "a,b,c,,|");
    SortBy(0, true);
    EXPECT_EQ(Shown(), "c,b,a,,|");
    // The host received the sorting progress text.
    EXPECT_EQ(host.progressTexts.back(), "表示ﾃﾞｰﾀを並替中");
}

TEST_F(DisplayOrder, TiesKeepRowOrderInBothDirections)
{
    AddRows({{"1", "x"}, {"2", "x"}, {"3", "y"}, {"4", "x"}});
    // Column 1 ties on x for rows 1, 2 and 4. After four alternating sorts ending descending, y
    // leads and the x rows stay 1, 2, 4.
    for (bool descending : {false, true, false, true}) {
        SortBy(1, descending);
    }
    EXPECT_EQ(Shown(), "3,1,2,4,|");
    // Ascending puts the x rows first, still 1, 2, 4, then 3.
    SortBy(1, false);
    EXPECT_EQ(Shown(), "1,2,4,3,|");
}

TEST_F(DisplayOrder, LaterKeysDecideWhereEarlierOnesTie)
{
    AddRows({{"1", "b", "2"}, {"2", "a", "9"}, {"3", "b", "1"}, {"4", "a", "1"}});
    // Column 1 ascending puts a (rows 2, 4) before b (rows 1, 3). Column 2 descending then orders
    // each group, 9 before 1 and 2 before 1, giving 2,4,1,3.
    doc->Settings().SetSortKey(0, SortKeyEntry{1, false});
    doc->Settings().SetSortKey(1, SortKeyEntry{2, true});
    doc->Settings().SetSortKey(2, SortKeyEntry{0, false});
    doc->SortDisplayRows();
    EXPECT_EQ(Shown(), "2,4,1,3,|");
}

TEST_F(DisplayOrder, BlankNumbersAndMissingDatesGoLast)
{
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::Date; });
    // Column 1 holds 0, -5, 7 and a blank; row a has no date.
    AddRows({{"a", "0", ""}, {"b", "-5", "2001/1/1"}, {"c", "7", "1999/1/1"}, {"d", "", "2005/1/1"}});
    // With showZero off, 0 and blank both show empty and go last in both directions, in the order
    // a, d.
    SortBy(1, false);
    EXPECT_EQ(Shown(), "b,c,a,d,|");
    SortBy(1, true);
    EXPECT_EQ(Shown(), "c,b,a,d,|");
    // With showZero on, 0 and blank both sort as the value zero: -5, 0, 0, 7.
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.showZero = true; });
    SortBy(1, false);
    EXPECT_EQ(Shown(), "b,a,d,c,|");
    // Dates sort 1999, 2001, 2005 with the missing one last, and it stays last when descending.
    SortBy(2, false);
    EXPECT_EQ(Shown(), "c,b,d,a,|");
    SortBy(2, true);
    EXPECT_EQ(Shown(), "d,b,c,a,|");
}

TEST_F(DisplayOrder, YesNoSortsNoBeforeYes)
{
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::YesNo; });
    AddRows({{"a", "1"}, {"b", "0"}, {"c", "1"}});
    // No sorts before yes, and the two yes rows keep row order.
    SortBy(1, false);
    EXPECT_EQ(Shown(), "b,a,c,|");
}

TEST_F(DisplayOrder, ManualChoiceListSortsInItsOwnOrder)
{
    ColumnRecord column = doc->Columns().Get(1);
    column.dropType = DropListKind::Manual;
    for (const char* entry : {"大", "中", "小"}) {
        column.dropEntries.Add(entry);
    }
    doc->Columns().Replace(1, column);
    AddRows({{"1", "小"}, {"2", "特"}, {"3", "大"}, {"4", "中"}, {"5", "X"}});
    SortBy(1, false);
    // Listed texts follow the list order 大, 中, 小 (rows 3, 4, 1). Texts not in the list come after,
    // here X before 特.
    EXPECT_EQ(Shown(), "3,4,1,5,2,|");
}

TEST_F(DisplayOrder, MarksSortInNaturalOrder)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.type = ColumnType::Mark; });
    AddRows({{"file10"}, {"file2"}, {"a"}, {"10"}});
    // Digits inside texts compare by value, so file2 precedes file10, and 10 precedes letters.
    SortBy(0, false);
    EXPECT_EQ(Shown(), "10,a,file2,file10,|");
}

TEST_F(DisplayOrder, EmptyDisplaysSortWithoutReadingOutside)
{
    // Sorting succeeds both for a display with no lines and for one with only the new-row line.
    doc->Display().Clear();
    EXPECT_TRUE(doc->SortDisplayRows());
    doc->HideAllRows();
    EXPECT_TRUE(doc->SortDisplayRows());
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine);
    int single = 0;
    // A one-entry range is left as it is.
    CRowSorter(doc->Columns(), doc->Rows(), &single, doc->Settings().SortKeys().data()).QuickSortRows(0, 0);
    EXPECT_EQ(single, 0);
}

TEST_F(DisplayOrder, SorterOrdersAnArrayOfItsOwn)
{
    AddRows({{"b"}, {"c"}, {"a"}});
    std::vector<int> rows = {0, 1, 2};
    std::array<SortKeyEntry, kMaxColumns> keys;
    keys.fill(SortKeyEntry{-1, false});
    keys[0] = SortKeyEntry{0, true};
    // Descending by column 0 gives c (row 1), b (row 0), a (row 2).
    CRowSorter(doc->Columns(), doc->Rows(), rows.data(), keys.data()).QuickSortRows(0, 2);
    EXPECT_EQ(rows, (std::vector<int>{1, 0, 2}));
}

// Only the given range is sorted, whatever row indices it holds.
TEST_F(DisplayOrder, SorterOrdersARangeOfRowsFromAnywhereInTheList)
{
    // Rows at the far end, in the middle and near the start are put in use directly: the last row
    // holds a, 4000 holds c, and 7 holds b.
    for (int row : {kMaxRows - 1, 4000, 7}) {
        TestRecords::Row(*doc, row).inUse = true;
        TestRecords::Row(*doc, row).EditCells().SetText(0, row == 7 ? "b" : (row == 4000 ? "c" : "a"));
    }
    std::vector<int> rows = {4000, kMaxRows - 1, kNewRowLine, 7, 4000};
    std::array<SortKeyEntry, kMaxColumns> keys;
    keys.fill(SortKeyEntry{-1, false});
    keys[0] = SortKeyEntry{0, false};
    CRowSorter sorter(doc->Columns(), doc->Rows(), rows.data(), keys.data());
    // The bounds are inclusive. Entries 1 to 3 become a, b and the new-row line last, and entries
    // 0 and 4 are left alone.
    sorter.QuickSortRows(1, 3);
    EXPECT_EQ(rows, (std::vector<int>{4000, kMaxRows - 1, 7, kNewRowLine, 4000}));
    // Sorting entries 0 to 2 then gives a, b, c.
    sorter.QuickSortRows(0, 2);
    EXPECT_EQ(rows, (std::vector<int>{kMaxRows - 1, 7, 4000, kNewRowLine, 4000}));
}

// The order on its own: lines that move keep every entry there, and lines added past the count
// never show what a shorter order left behind.
TEST(DisplayLines, InsertingIntoAFullOrderDropsTheLastLine)
{
    CDisplayOrder order;
    std::vector<int> rows(kMaxDisplayRows);
    for (int line = 0; line < kMaxDisplayRows; ++line) {
        rows[static_cast<size_t>(line)] = line;
    }
    // A full set of rows leaves no room for the new-row line even when one is asked for.
    order.SetRows(rows, true);
    ASSERT_EQ(order.Count(), kMaxDisplayRows) << "no room for the new-row line";
    // Inserting into a full order keeps the count and pushes the last entry out, so the final line
    // now holds kMaxDisplayRows - 2.
    order.InsertLine(0, kNewRowLine);
    EXPECT_EQ(order.Count(), kMaxDisplayRows);
    EXPECT_EQ(order.Entries().size(), static_cast<size_t>(kMaxDisplayRows));
    EXPECT_EQ(order.RowAt(0), kNewRowLine);
    EXPECT_EQ(order.RowAt(kMaxDisplayRows - 1), kMaxDisplayRows - 2);
    // Removing a line shortens the count, and the freed last entry reads as a new-row line.
    order.RemoveLine(0);
    EXPECT_EQ(order.Count(), kMaxDisplayRows - 1);
    EXPECT_EQ(order.RowAt(kMaxDisplayRows - 1), kNewRowLine);
    // Growing is capped at kMaxDisplayRows.
    order.GrowTo(kMaxDisplayRows + 5);
    EXPECT_EQ(order.Count(), kMaxDisplayRows);
}

TEST(DisplayLines, GrowingAfterShrinkingShowsNewRowLines)
{
    CDisplayOrder order;
    order.SetRows({4, 5, 6}, false);
    order.ShrinkTo(1);
    order.GrowTo(3);
    EXPECT_EQ(std::vector<int>(order.Entries().begin(), order.Entries().begin() + 3),
              (std::vector<int>{4, kNewRowLine, kNewRowLine}));
}

TEST(DisplayLines, KeepingRowsClosesTheOrderWithOneNewRowLine)
{
    // Only rows 5 and 8 are in use.
    auto inUse = [](int row) { return row == 5 || row == 8; };
    CDisplayOrder order;
    order.SetRows({5, 8}, true);
    EXPECT_FALSE(order.KeepRows(inUse)) << "only the closing new-row line went and came back";
    EXPECT_EQ(order.Count(), 3);
    order.SetRows({5, 7, 8}, false);
    // Dropping row 7 returns true and closes the order as 5, 8 and a new-row line; the entry past
    // the count is also a new-row line.
    EXPECT_TRUE(order.KeepRows(inUse));
    EXPECT_EQ(order.Count(), 3);
    EXPECT_EQ(std::vector<int>(order.Entries().begin(), order.Entries().begin() + 4),
              (std::vector<int>{5, 8, kNewRowLine, kNewRowLine}));
    order.SetRows({5, 8}, false);
    EXPECT_FALSE(order.KeepRows(inUse));
    EXPECT_EQ(order.Count(), 2) << "an order with nothing to drop stays as it is";
}

TEST_F(DisplayOrder, HideThenShowAllRestoresRowOrder)
{
    AddRows({{"a"}, {"b"}, {"c"}});
    SortBy(0, true);
    // Hiding leaves only the new-row line. Showing all lists rows in row order, not in the earlier
    // descending sort.
    doc->HideAllRows();
    EXPECT_EQ(Shown(), "|");
    doc->ShowAllRows();
    EXPECT_EQ(Shown(), "a,b,c,|");
}

TEST_F(DisplayOrder, KeywordsMustAllBeFoundUnlessAnyMatch)
{
    AddRows({{"赤い靴", "S"}, {"青い靴", "M"}, {"赤い帽子", "M"}});
    ExtractConditions& conditions = Conditions();
    // Both keywords must be found in a row's texts, and 赤 and a case-insensitive m meet only in
    // 赤い帽子.
    conditions.keywords.Add("赤");
    conditions.keywords.Add("m");
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤い帽子,|");
    // Extraction rewrote the stored keyword m as M.
    EXPECT_EQ(conditions.keywords[1], "M");
    // With anyMatch set, every row has 赤 or M. Passing false leaves out the closing new-row line.
    conditions.anyMatch = 1;
    doc->ExtractRows(false);
    EXPECT_EQ(Shown(), "赤い靴,青い靴,赤い帽子");
    // A case-sensitive m matches none of the upper-case sizes.
    conditions.caseSensitive = true;
    conditions.keywords[1] = "m";
    conditions.anyMatch = 0;
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "|");
}

TEST_F(DisplayOrder, WholeTextKeywordsMatchOnlyEqualTexts)
{
    AddRows({{"靴"}, {"赤い靴"}});
    ExtractConditions& conditions = Conditions();
    // With wholeText, a keyword matches only a column text equal to it.
    conditions.keywords.Add("靴");
    conditions.wholeText = true;
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "靴,|");
}

TEST_F(DisplayOrder, FullWidthKeywordsFindHalfWidthTextsAndTheReverse)
{
    AddRows({{"ｶﾞﾗｽ ABC"}, {"ガラス"}, {"ﾐﾄﾞﾘ"}});
    ExtractConditions& conditions = Conditions();
    // Full-width katakana finds its half-width form and the reverse; the full-width ａｂｃ matches
    // the half-width ABC.
    conditions.keywords.Add("ガラス");
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "ｶﾞﾗｽ ABC,ガラス,|");
    conditions.keywords[0] = "ａｂｃ";
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "ｶﾞﾗｽ ABC,|");
}

TEST_F(DisplayOrder, KeywordNeverMatchesInsideADoubleByteCharacter)
{
    // The second byte of "ア" (83 41) is the letter A.
    AddRows({{"ア"}, {"xA"}});
    ExtractConditions& conditions = Conditions();
    conditions.caseSensitive = true;
    conditions.keywords.Add("A");
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "xA,|");
}

TEST_F(DisplayOrder, KeywordInAPhotoNameTakesTheRow)
{
    AddRows({{"a"}, {"b"}});
    // Photo 3, named IMG_0042.jpg, is attached to row 1 (column text b), and the lower-case
    // keyword finds the row through the photo name.
    TestRecords::Photo(*doc, 3).inUse = true;
    TestRecords::Photo(*doc, 3).name = "IMG_0042.jpg";
    ProductRecord& row = TestRecords::Row(*doc, 1);
    row.photos[0] = 3;
    row.photoCount = 1;
    ExtractConditions& conditions = Conditions();
    conditions.keywords.Add("img_0042");
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "b,|");
}

TEST_F(DisplayOrder, KeywordModeWithoutKeywordsShowsOnlyTheNewRowLine)
{
    AddRows({{"a"}});
    // Keyword mode with no keywords matches no row.
    Conditions();
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "|");
}

TEST_F(DisplayOrder, NumberKeywordsSearchTheGridText)
{
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) {
        definition.type = ColumnType::Number;
        definition.thousands = true;
    });
    AddRows({{"a", "1234"}, {"b", "99"}});
    ExtractConditions& conditions = Conditions();
    // 1,2 matches 1,234 only as it is displayed, with thousands separators.
    conditions.keywords.Add("1,2");
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "a,|");
}

TEST_F(DisplayOrder, ColumnConditionsByType)
{
    // Five columns, one of each type, so each condition below applies to its own column type.
    doc->Columns().SetCount(5);
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::YesNo; });
    ChangeColumn(*doc, 3, [&](ColumnRecord& definition) { definition.type = ColumnType::Date; });
    ChangeColumn(*doc, 4, [&](ColumnRecord& definition) { definition.type = ColumnType::Mark; });
    AddRows({{"赤", "5", "1", "2001/1/1", "A10"},
             {"青", "15", "0", "2002/1/1", "A2"},
             {"赤い", "25", "1", "", "B1"}});
    ExtractConditions& conditions = Conditions();
    // Mode 1 filters by the column conditions instead of keywords.
    conditions.mode = 1;

    ColumnCondition& number = conditions.columns[1];
    number.useFrom = true;
    // Bounds are parsed like typed cells: 15 and 25 lie within 10 to 30, while 5 does not.
    doc->ParseCellText(1, number.fromValue, "10", kOutputGrid);
    number.useTo = true;
    doc->ParseCellText(1, number.toValue, "30", kOutputGrid);
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "青,赤い,|");

    ColumnCondition& yesNo = conditions.columns[2];
    yesNo.useFrom = true;
    // By default all conditions must hold, and the yes condition leaves only 赤い, which is both yes
    // and 25.
    doc->ParseCellText(2, yesNo.fromValue, "1", kOutputGrid);
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤い,|");

    // With anyMatch and only the date condition left, 赤 (2001/1/1) passes, and 赤い, which has no
    // date, fails.
    conditions.anyMatch = 1;
    number.Reset();
    ColumnCondition& date = conditions.columns[3];
    date.useTo = true;
    doc->ParseCellText(3, date.toValue, "2001/12/31", kOutputGrid);
    yesNo.Reset();
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤,|");

    date.Reset();
    ColumnCondition& mark = conditions.columns[4];
    // Marks compare in natural order regardless of case: A10 lies between a3 and a99, while A2 and
    // B1 do not.
    mark.useFrom = true;
    mark.fromValue.text = "a3";
    mark.useTo = true;
    mark.toValue.text = "a99";
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤,|");

    mark.Reset();
    ColumnCondition& text = conditions.columns[0];
    text.useFrom = true;
    // A text condition's from value matches as a substring until wholeText requires equality.
    text.fromValue.text = "赤";
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤,赤い,|");
    conditions.wholeText = true;
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "赤,|");
}

TEST_F(DisplayOrder, NoActiveConditionTakesEveryRow)
{
    AddRows({{"a"}, {"b"}});
    // Column mode with no active condition takes every row.
    Conditions().mode = 1;
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "a,b,|");
    // A mode value other than those used above shows only the new-row line.
    doc->EditExtractConditions().mode = 7;
    doc->ExtractRows(true);
    EXPECT_EQ(Shown(), "|");
}

TEST_F(DisplayOrder, GlobalKeywords)
{
    AddRows({{"赤い靴"}, {"青い靴"}});
    // Without an active global find, the call returns false and leaves the display with no lines.
    EXPECT_FALSE(doc->ExtractByGlobalKeywords());
    EXPECT_EQ(doc->Display().Count(), 0);
    host.globalFindActive = true;
    // An active global find without keywords still returns false.
    EXPECT_FALSE(doc->ExtractByGlobalKeywords());
    host.globalFind.keywords.Add("青");
    // A global keyword filters like a local one, and the display ends with the new-row line.
    EXPECT_TRUE(doc->ExtractByGlobalKeywords());
    EXPECT_EQ(Shown(), "青い靴,|");
}

} // namespace
