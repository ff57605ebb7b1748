// A block of cells moved by its edge in the list grid where the target cannot take all of it:
// onto the photo columns, partly beside the data columns, over cells of its own. What the target
// does not take stays where it was, and one undo takes the move back.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/SampleListStart.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/ui/testing/ShownBoxTexts.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kName = 0;
constexpr int kPrice = 3;
constexpr int kHeight = 6;
constexpr int kMemo = 7;
constexpr int kFirstPhoto = 8;

CGridView& View()
{
    CGridView* view = StartWithSampleList(8, 0);
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

CString Text(CZantobyDoc& list, int column, int line)
{
    return list.GetCellTextAt(column, line, kOutputGrid);
}

// The texts of a block of data cells, line by line.
std::vector<CString> Texts(CZantobyDoc& list, int left, int top, int right, int bottom)
{
    std::vector<CString> texts;
    for (int line = top; line <= bottom; ++line) {
        for (int column = left; column <= right; ++column) {
            texts.push_back(Text(list, column, line));
        }
    }
    return texts;
}

// The first line from a line on whose memo is not empty, with a line below it; -1 when none.
int LineWithMemo(CZantobyDoc& list, int from)
{
    for (int line = from; line + 2 < list.Display().Count(); ++line) {
        if (!Text(list, kMemo, line).IsEmpty()) {
            return line;
        }
    }
    return -1;
}

wxPoint Middle(CListGrid& grid, int column, int line)
{
    CRect rect;
    grid.GetCellRect(column, line, rect);
    return wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Selects a block by dragging over it.
void SelectBlock(CListGrid& grid, int left, int top, int right, int bottom)
{
    GridInput::Drag(grid, left, top, right, bottom);
}

// Drags the selected block by its top edge over its first cell and drops it with the pointer
// on a cell, where that first cell lands.
void DropBlock(CListGrid& grid, int left, int top, int column, int line)
{
    CRect first;
    grid.GetCellRect(left, top, first);
    UserInput::Drag(*grid.CellArea(), wxPoint(first.left + 10, first.top + 2), *grid.CellArea(),
                    Middle(grid, column, line));
}

// Answers the next message box with Return and keeps its text.
void AnswerNextBox(std::vector<CString>& texts, ShownBoxTexts& shown)
{
    UserInput::AnswerNextModal([&texts, &shown](wxWindow*) {
        if (!shown.texts.empty()) {
            texts.push_back(shown.texts.back());
        }
        UserInput::Press(WXK_RETURN);
    });
}

} // namespace

TEST(BlockMoveWindowTest, ABlockDroppedOntoThePhotoColumnsStaysWhereItWas)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ASSERT_GT(grid.GetColCount(), kFirstPhoto + 1);
    const std::vector<CString> before = Texts(list, kName, 0, kPrice, 1);
    const std::vector<CString> target = Texts(list, kName, 3, kPrice, 4);

    // 品名..価格 of two lines onto 写真2 of another line.
    ShownBoxTexts shown;
    std::vector<CString> boxes;
    SelectBlock(grid, kName, 0, kPrice, 1);
    AnswerNextBox(boxes, shown);
    DropBlock(grid, kName, 0, kFirstPhoto + 1, 3);
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Find("右側の 4 列"), -1) << boxes[0].GetString();
    EXPECT_EQ(Texts(list, kName, 0, kPrice, 1), before);
    EXPECT_EQ(Texts(list, kName, 3, kPrice, 4), target);
    EXPECT_EQ(grid.GetCellText(kName, 0), before[0]) << "the grid shows them where they were";
    EXPECT_FALSE(list.Undo().CanUndo()) << "nothing changed, nothing to undo";
}

TEST(BlockMoveWindowTest, APartialMoveLeavesWhatFoundNoPlaceAndOneUndoTakesItBack)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    const int line = LineWithMemo(list, 0);
    ASSERT_GE(line, 0);
    const CString height = Text(list, kHeight, line);
    const CString memo = Text(list, kMemo, line);
    const CString nextMemo = Text(list, kMemo, line + 1);
    ASSERT_FALSE(height.IsEmpty());

    // 高さ..備考 one column right onto the next line: 備考 would land on 写真1.
    ShownBoxTexts shown;
    std::vector<CString> boxes;
    SelectBlock(grid, kHeight, line, kMemo, line);
    AnswerNextBox(boxes, shown);
    DropBlock(grid, kHeight, line, kMemo, line + 1);
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Find("右側の 1 列"), -1) << boxes[0].GetString();
    EXPECT_EQ(Text(list, kHeight, line), "");
    EXPECT_EQ(Text(list, kMemo, line), memo) << "the memo that found no place stays";
    EXPECT_EQ(Text(list, kMemo, line + 1), height);
    EXPECT_EQ(grid.GetCellText(kMemo, line), memo);

    UserInput::Press('z', wxMOD_CONTROL);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return Text(list, kHeight, line) == height; }));
    EXPECT_EQ(Text(list, kMemo, line), memo);
    EXPECT_EQ(Text(list, kMemo, line + 1), nextMemo);
    EXPECT_FALSE(list.Undo().CanUndo()) << "one step took the whole move back";
}

TEST(BlockMoveWindowTest, AMoveOverItsOwnCellsKeepsTheTextsThatCannotMove)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    const int line = LineWithMemo(list, 1);
    ASSERT_GE(line, 1);
    const std::vector<CString> block = Texts(list, kHeight, line, kMemo, line + 1);

    // 高さ..備考 of a line with a memo and the next, with their first cell onto 備考 of the line
    // above: the next line's height would cover the memo, which cannot move, so it stays too.
    ShownBoxTexts shown;
    std::vector<CString> boxes;
    SelectBlock(grid, kHeight, line, kMemo, line + 1);
    AnswerNextBox(boxes, shown);
    DropBlock(grid, kHeight, line, kMemo, line - 1);
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Text(list, kMemo, line - 1), block[0]);
    EXPECT_EQ(Text(list, kHeight, line), "");
    EXPECT_EQ(Text(list, kMemo, line), block[1]);
    EXPECT_EQ(Text(list, kHeight, line + 1), block[2]);
    EXPECT_EQ(Text(list, kMemo, line + 1), block[3]);
}

TEST(BlockMoveWindowTest, AMoveThatFitsIsOneUndoStepAndRedoesAsOne)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    const std::vector<CString> names = Texts(list, kName, 0, kName, 7);

    ShownBoxTexts shown;
    SelectBlock(grid, kName, 2, kName, 3);
    DropBlock(grid, kName, 2, kName, 6);
    EXPECT_TRUE(shown.texts.empty());
    std::vector<CString> moved = names;
    moved[2] = moved[3] = "";
    moved[6] = names[2];
    moved[7] = names[3];
    EXPECT_EQ(Texts(list, kName, 0, kName, 7), moved);

    UserInput::Press('z', wxMOD_CONTROL);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return Texts(list, kName, 0, kName, 7) == names; }));
    UserInput::Press('y', wxMOD_CONTROL);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return Texts(list, kName, 0, kName, 7) == moved; }));
    EXPECT_EQ(grid.GetCellText(kName, 6), names[2]);
}
