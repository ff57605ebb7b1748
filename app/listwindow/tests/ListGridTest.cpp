// The list window's rules without windows: grid columns and headings, editing through the grid
// with undo, find next, and the photo strip.
#include "app/editing/ListGridEdits.h"
#include "app/find/ListFinder.h"
#include "app/listwindow/ListGridLayout.h"
#include "app/listwindow/PhotoStrip.h"
#include "list/ListViewRules.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

namespace {

class ListGrid : public ::testing::Test
{
  protected:
    // edits works on the document that the fixture owns.
    ListGrid() : doc(std::make_unique<CZantobyDoc>(host)), edits(*doc) {}

    // Types a row onto the new-row line, as the grid does.
    void AddRow(const char* a, const char* b = "", const char* c = "")
    {
        const int line = doc->Display().Count() - 1;
        edits.StoreCellText(0, line, a, true);
        edits.StoreCellText(1, line, b, true);
        edits.StoreCellText(2, line, c, true);
    }
    // Maps a display line to its row record so a test can change photos directly.
    ProductRecord& RowOn(int line) { return TestRecords::Row(*doc, doc->Display().RowAt(line)); }

    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    CListGridEdits edits;
};

TEST_F(ListGrid, OneSubNameSwitchesToTwoHeadingRowsAndEqualNamesShareTheUpperHeading)
{
    // No column has a sub-name yet, so there is one heading row.
    EXPECT_EQ(CListGridLayout(*doc, 7).HeadingRows(), 1);

    doc->Columns().SetCount(4);
    ChangeColumn(*doc, 3, [&](ColumnRecord& definition) {
        definition.type = ColumnType::Text;
        definition.name = "備考";
    });
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.name = "商品"; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) {
        definition.name = "寸法";
        definition.subName = "幅";
    });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) {
        definition.name = "寸法";
        definition.subName = "高さ";
    });
    // Four data columns and two photo columns give six grid columns.
    doc->Columns().SetPhotoColumns(2);
    CListGridLayout layout(*doc, 7);

    EXPECT_EQ(layout.HeadingRows(), 2);
    ASSERT_EQ(layout.Columns().size(), 6u);
    EXPECT_EQ(layout.Columns()[1].lower, "幅");
    EXPECT_EQ(layout.Columns()[4].upper, "写真1");
    // The document's thumbnail size here is 60, giving 90 + 8.
    EXPECT_EQ(layout.Columns()[4].width, 60 * 3 / 2 + 8);
    // A width of 10 characters at 7 pixels each, plus the 8-pixel margin.
    EXPECT_EQ(layout.Columns()[0].width, 10 * 7 + 8);
    // "商品" alone over both rows, "寸法" over its two columns, "備考" alone, each photo column.
    std::vector<std::pair<int, int>> joins;
    for (const CListGridLayout::Join& join : layout.Joins()) {
        EXPECT_EQ(join.top, -2);
        // Packs each join as right * 10 + bottom + 2: a join over both rows (bottom -1) ends in 1
        // and one over the upper row only (bottom -2) ends in 0, for example {1,-2,2,-2} gives (1,
        // 20).
        joins.emplace_back(join.left, join.right * 10 + join.bottom + 2);
    }
    EXPECT_EQ(joins, (std::vector<std::pair<int, int>>{{0, 1}, {1, 20}, {3, 31}, {4, 41}, {5, 51}}));
}

TEST_F(ListGrid, ColumnTypesGiveCheckBoxesDropListsAlignmentAndWrap)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.type = ColumnType::YesNo; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) {
        definition.align = Alignment::Right;
        definition.dropType = DropListKind::Manual;
        definition.dropEntries.Add("赤");
        definition.dropEntries.Add("青");
    });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.multiLine = true; });
    CListGridLayout layout(*doc, 7);

    EXPECT_EQ(layout.Columns()[0].typeIndex, CellTypeIndex::CheckBox);
    EXPECT_EQ(layout.Columns()[0].typeStyle, 4096u);
    EXPECT_EQ(layout.Columns()[1].typeIndex, CellTypeIndex::DropList);
    EXPECT_EQ(layout.Columns()[1].align, 10);
    // Each drop entry becomes a label line ended by "\n".
    EXPECT_EQ(layout.Columns()[1].labels, "赤\n青\n");
    EXPECT_EQ(layout.Columns()[2].typeStyle, 2u);
    EXPECT_EQ(layout.Columns()[2].align, 9);
}

TEST(ListViewRules, SelectedCellsAreTheirFillHalvedAndBluer)
{
    EXPECT_EQ(CListViewRules::SelectedFillColor(0xFFFFFF), 0xBF7F7Fu);
    EXPECT_EQ(CListViewRules::SelectedFillColor(0x000000), 0x400000u);
    EXPECT_EQ(CListViewRules::SelectedFillColor(0x0000FF), 0x40007Fu);
}

TEST(ListViewRules, EnterOnTheLastCellAddsALineExceptAtTenThousandLines)
{
    auto move = CListViewRules::MoveOnEnter(2, 4, 5, 10);
    EXPECT_EQ(std::make_pair(move.column, move.line), std::make_pair(3, 4));
    move = CListViewRules::MoveOnEnter(4, 4, 5, 10);
    EXPECT_EQ(std::make_tuple(move.column, move.line, move.addLine), std::make_tuple(0, 5, false));
    move = CListViewRules::MoveOnEnter(4, 9, 5, 10);
    EXPECT_EQ(std::make_tuple(move.column, move.line, move.addLine), std::make_tuple(0, 10, true));
    // At 10000 lines Enter on the last cell stays where it is and adds no line.
    move = CListViewRules::MoveOnEnter(4, 9999, 5, 10000);
    EXPECT_EQ(std::make_tuple(move.column, move.line, move.addLine), std::make_tuple(4, 9999, false));
}

TEST(ListViewRules, TheGridPaneLeavesThePhotoSizeBelowUnlessAPositionIsStored)
{
    // No stored position (-1) and a stored 9984 give the same height, while 9983 is kept as
    // stored.
    EXPECT_EQ(CListViewRules::GridPaneHeight(-1, 200), 9768);
    EXPECT_EQ(CListViewRules::GridPaneHeight(9984, 200), 9768);
    EXPECT_EQ(CListViewRules::GridPaneHeight(9983, 200), 9983);
    EXPECT_EQ(CListViewRules::GridPaneHeight(0, 5000), 5000);
}

TEST_F(ListGrid, ClearingPhotoCellsKeepsTheOtherPhotosInOrder)
{
    AddRow("a");
    AddRow("b");
    ProductRecord& five = RowOn(0);
    for (int k = 0; k < 5; ++k) {
        // Photos 100 to 104 fill row 0's five slots.
        five.photos[k] = 100 + k;
    }
    five.photoCount = 5;
    ProductRecord& two = RowOn(1);
    two.photos[0] = 200;
    two.photos[1] = 201;
    two.photoCount = 2;
    // Five photo columns, so after three data columns the photos are grid columns 3 to 7.
    doc->Columns().SetPhotoColumns(5);

    // The cells of photos 2 and 3 (headed 写真3 and 写真4) are grid columns 5 and 6 after three
    // data columns; the block reaches into a second row that shows only two photos.
    const auto lines = edits.ClearCells({{5, 0, 6, 1}});

    // Both lines the block touched are reported.
    EXPECT_EQ(lines, (std::vector<int>{0, 1}));
    EXPECT_EQ(five.photoCount, 3);
    // The remaining photos close up in order, and the freed slot becomes -1.
    EXPECT_EQ(std::vector<int>(five.photos.begin(), five.photos.begin() + 4),
              (std::vector<int>{100, 101, 104, -1}));
    // A row with fewer photos than the block's columns loses none that it does not show.
    EXPECT_EQ(two.photoCount, 2);
    EXPECT_EQ(two.photos[1], 201);
    EXPECT_EQ(two.photos[2], -1);
    // The clear is one closed step, so a single undo brings back all five photos.
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    doc->OnUndo();
    EXPECT_EQ(RowOn(0).photoCount, 5);
}

TEST_F(ListGrid, EveryEditPathLeavesUndoBalanced)
{
    AddRow("りんご", "1", "x");
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    AddRow("みかん", "2", "y");
    const std::vector<CListGridEdits::Block> both = {{0, 0, 2, 1}};

    edits.StoreCellText(0, 0, "ぶどう", true);
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    // Three columns by two lines make six cells; false sets the text colour, as the third undo
    // below shows.
    EXPECT_EQ(edits.ApplyColor(both, 0x0000FF, false).size(), 6u);
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    // true sets the back colour, which the second undo below takes back.
    EXPECT_EQ(edits.ApplyColor({{1, 1, 1, 1}}, 0xFFFF00, true).size(), 1u);
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    EXPECT_EQ(edits.ClearCells({{1, 0, 1, 0}}).size(), 1u);
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    // An empty selection adds nothing to undo, so the first undo below takes back the clear.
    edits.BeginSelectionUndo({});
    EXPECT_FALSE(doc->Undo().IsStepOpen());

    // Each path was one step: undo takes them back one at a time.
    doc->OnUndo();
    EXPECT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "1");
    doc->OnUndo();
    EXPECT_EQ(RowOn(1).GetCell(1).backColor, kDefaultColor);
    doc->OnUndo();
    EXPECT_EQ(RowOn(0).GetCell(2).textColor, kDefaultColor);
    doc->OnUndo();
    EXPECT_EQ(doc->GetCellTextAt(0, 0, kOutputGrid), "りんご");
    // None of the undos beeped, so each had a step to take back.
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ListGrid, ColoursOnTheNewRowLineOnlyChangeNothing)
{
    AddRow("a");
    doc->SetModifiedFlag(false);
    const bool couldUndo = doc->Undo().CanUndo();

    // A block only on the new-row line changes no row and reports no lines.
    EXPECT_TRUE(edits.ApplyColor({{0, 1, 2, 1}}, 0x0000FF, false).empty());

    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    // No undo step was added or removed.
    EXPECT_EQ(doc->Undo().CanUndo(), couldUndo);
    doc->OnUndo();
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ListGrid, TypingOnTheNewRowLineMakesARowAndANewLineBelow)
{
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.dropType = DropListKind::Automatic; });
    EXPECT_EQ(doc->Display().Count(), 1);

    // Even empty text typed on the new-row line makes a row.
    EXPECT_EQ(edits.StoreCellText(1, 0, "", true), "");

    EXPECT_EQ(doc->Display().Count(), 2);
    EXPECT_EQ(doc->Display().RowAt(1), kNewRowLine);
    EXPECT_TRUE(doc->IsModified());
    // The automatic drop list takes the empty text too.
    ASSERT_EQ(doc->Columns().Get(1).dropEntries.GetSize(), 1);
    EXPECT_FALSE(edits.AddToAutoDropList(1, ""));
    EXPECT_TRUE(edits.AddToAutoDropList(1, "い"));
    EXPECT_TRUE(edits.AddToAutoDropList(1, "あ"));
    // "あ" stands at index 1, ahead of "い", which was added before it.
    EXPECT_EQ(doc->Columns().Get(1).dropEntries[1], "あ");
}

class ListFind : public ::testing::Test
{
  protected:
    // Three lines of three columns; "key" stands where the map says.
    CListFinder Finder()
    {
        // A three-by-three grid in which unmapped cells read "other".
        return CListFinder(3, 3, [this](int column, int line) {
            auto found = cells.find({column, line});
            return found != cells.end() ? found->second : CString("other");
        });
    }
    bool Find(int column, int line)
    {
        return Finder().FindNext(host, settings, column, line, foundColumn, foundLine);
    }

    std::map<std::pair<int, int>, CString> cells;
    // The search text is "KEY", so matching "key" and "Key" depends on case-insensitive
    // comparison.
    ListFindSettings settings{"KEY"};
    FakeListHost host;
    int foundColumn = -1;
    int foundLine = -1;
};

TEST_F(ListFind, FindingUpwardsFromTheFirstColumnGoesOnAtTheEndOfTheLineAbove)
{
    cells[{2, 0}] = "a key";
    settings.downward = false;

    ASSERT_TRUE(Find(0, 1));

    EXPECT_EQ(std::make_pair(foundColumn, foundLine), std::make_pair(2, 0));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ListFind, AMatchInTheFirstCellIsPassedWhenSearchingUpwardsFromIt)
{
    cells[{0, 0}] = "key";
    settings.downward = false;
    // The host answers No to the question about searching again from the start.
    host.answers = {IDNO};

    EXPECT_FALSE(Find(0, 0));

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kSearchAgainFromStart.Number());

    // Yes starts again from the last line and comes round to it.
    host.answers = {IDYES};
    // After Yes the search comes round to (0, 0) and leaves fromStart false.
    ASSERT_TRUE(Find(0, 0));
    EXPECT_EQ(std::make_pair(foundColumn, foundLine), std::make_pair(0, 0));
    EXPECT_FALSE(settings.fromStart);
}

TEST_F(ListFind, OneColumnSearchesStepByLineAndFromTheStartReportsNothingFound)
{
    cells[{1, 2}] = "Key";
    // A one-column search steps down column 1 line by line.
    settings.allColumns = false;
    ASSERT_TRUE(Find(1, 0));
    EXPECT_EQ(std::make_pair(foundColumn, foundLine), std::make_pair(1, 2));

    settings.caseSensitive = true;
    settings.fromStart = true;
    // Case-sensitive "KEY" matches no cell, so the not-found message is shown.
    EXPECT_FALSE(Find(1, 0));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kSearchTextNotFound.Number());
}

TEST(ListFinder, MatchesWholeOrPartByCharacters)
{
    // The third argument asks for a whole-cell match and the fourth for case-sensitive matching.
    EXPECT_TRUE(CListFinder::Matches("ｱｲｳ表示", "表示", false, false));
    EXPECT_FALSE(CListFinder::Matches("表示", "表", true, false));
    // "表" is 95 5C: the trail byte 5C is never the start of a match for "\".
    EXPECT_FALSE(CListFinder::Matches("表", "\\", false, true));
    EXPECT_TRUE(CListFinder::Matches("abc", "ABC", true, false));
    EXPECT_FALSE(CListFinder::Matches("abc", "ABC", true, true));
}

TEST(PhotoStrip, TenEditHintsInARowRebuildOnceEightTicksAfterTheLast)
{
    CPhotoStrip strip;
    int timerStarts = 0;
    for (int hint = 0; hint < 10; ++hint) {
        // Only the first hint starts the timer; each later one restarts the countdown, so the Tick
        // in the loop never fires.
        timerStarts += strip.Schedule(CPhotoStrip::kEditTicks) ? 1 : 0;
        EXPECT_FALSE(strip.Tick());
    }
    EXPECT_EQ(timerStarts, 1);
    int rebuilds = 0;
    int ticks = 0;
    while (strip.IsPending()) {
        ++ticks;
        rebuilds += strip.Tick() ? 1 : 0;
    }
    EXPECT_EQ(rebuilds, 1);
    // Seven ticks after the loop, plus the one in the last pass, make the eighth tick after the
    // last hint the one that fires.
    EXPECT_EQ(ticks, 7);
    // Once fired, the strip is idle and Tick reports nothing.
    EXPECT_FALSE(strip.Tick());
}

TEST_F(ListGrid, AStripOfARowWithoutPhotosIsEightByTwentyEightAndOfTheNewRowLineEmpty)
{
    AddRow("a");
    CPhotoStrip strip;
    doc->Cursor().SetCurrentCell(0, 0);
    // A row without photos gives the leading gap and the caption space.
    strip.Rebuild(*doc, 300);
    EXPECT_EQ(strip.Extent(), CSize(8, 28));

    doc->Cursor().SetCurrentCell(0, 1);
    // The new-row line has no row, so its strip is empty.
    strip.Rebuild(*doc, 300);
    EXPECT_EQ(strip.Extent(), CSize(0, 0));
    doc->Cursor().SetCurrentCell(0, 0);
    // Zero client height gives an empty strip even on a real row.
    strip.Rebuild(*doc, 0);
    EXPECT_EQ(strip.Extent(), CSize(0, 0));
}

TEST_F(ListGrid, MissingPhotosKeepTheStandardSizeAndTheThirdScrollsIntoViewWithAMargin)
{
    AddRow("a");
    for (int k = 0; k < 3; ++k) {
        RowOn(0).photos[k] = k;
        // The photos are in use but have no JPEG files, so each load fails and keeps the 200-pixel
        // standard size.
        TestRecords::Photo(*doc, k).inUse = true;
    }
    RowOn(0).photoCount = 3;
    doc->Cursor().SetCurrentCell(0, 0);
    CPhotoStrip strip;
    strip.Rebuild(*doc, 300);

    ASSERT_EQ(strip.Items().size(), 3u);
    EXPECT_EQ(strip.Items()[2]->x, 8 + 2 * 208);
    EXPECT_EQ(strip.Items()[2]->photoIndex, -1);
    // 8 + 3 * 208 = 632 wide and 200 + 28 = 228 high.
    EXPECT_EQ(strip.Extent(), CSize(8 + 3 * 208, 228));
    // 229 lies in item 1 (216 to 415); 4 lies in the leading gap.
    EXPECT_EQ(strip.HitTest(8 + 208 + 5), 1);
    EXPECT_EQ(strip.HitTest(4), -1);
    // A view 300 wide shows the second photo 24 pixels short of its right edge, and the third
    // no further than the strip's end.
    EXPECT_EQ(strip.ScrollLeftFor(1, CRect(0, 0, 300, 250)), 216 + 200 + 24 - 300);
    EXPECT_EQ(strip.ScrollLeftFor(2, CRect(0, 0, 300, 250)), 632 - 300);
    // Item 0 at x 8 lies left of the view, and 8 - 24 is held at 0.
    EXPECT_EQ(strip.ScrollLeftFor(0, CRect(500, 0, 800, 250)), 0);
    // Too narrow a view for the photo and its gap stays where it is.
    EXPECT_EQ(strip.ScrollLeftFor(2, CRect(0, 0, 207, 250)), 0);
}

} // namespace
