/*
 * Checks the palette through its static calls: which cell takes the mark for a given colour, that
 * ids and FindCell agree with the cell table, that light cells carry a black mark, how tooltips
 * spell the channels and which targets have captions. The tests depend on the cells' ids starting
 * at 1214 in table order, with white first and black at id 1242.
 */
#include "shell/ColorPalette.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <set>

TEST(ColorPalette, CurrentColourMarksItsCellWithAMarkThatShowsOnIt)
{
    // White: the first cell, a black mark.
    EXPECT_EQ(CColorPalette::FindMarkedCell(0xFFFFFF), 0);
    EXPECT_EQ(CColorPalette::GetCellText(0, 0xFFFFFF), "*");
    EXPECT_EQ(CColorPalette::GetCell(0).id, 1214);
    EXPECT_EQ(CColorPalette::GetCell(0).markColor, RGB(0, 0, 0));
    // Black: cell 1242, a white mark.
    const int black = CColorPalette::FindMarkedCell(0x000000);
    // Stops the test here, because GetCell(-1) would throw out of range.
    ASSERT_GE(black, 0);
    EXPECT_EQ(CColorPalette::GetCell(black).id, 1242);
    EXPECT_EQ(CColorPalette::GetCell(black).markColor, RGB(255, 255, 255));
    // Every other cell stays empty.
    for (int index = 0; index < CColorPalette::kCellCount; ++index) {
        if (index != black) {
            EXPECT_EQ(CColorPalette::GetCellText(index, 0x000000), "") << index;
        }
    }
}

TEST(ColorPalette, NoColourAndColoursOutsideThePaletteMarkNoCell)
{
    // kDefaultColor matches no cell's colour, so no cell is marked.
    EXPECT_EQ(CColorPalette::FindMarkedCell(kDefaultColor), -1);
    EXPECT_EQ(CColorPalette::FindMarkedCell(0x123456), -1);
    for (int index = 0; index < CColorPalette::kCellCount; ++index) {
        EXPECT_EQ(CColorPalette::GetCellText(index, kDefaultColor), "");
    }
}

TEST(ColorPalette, ThirtyFiveDistinctCellsWithTheirIdsLightOnesMarkedBlack)
{
    std::set<COLORREF> colors;
    // Counts the cells that carry a black mark; the table gives one to each of its first 21 cells.
    int light = 0;
    for (int index = 0; index < CColorPalette::kCellCount; ++index) {
        const CColorPalette::Cell& cell = CColorPalette::GetCell(index);
        EXPECT_EQ(cell.id, 1214 + index);
        // Compares addresses, so FindCell must point into the same table GetCell reads.
        EXPECT_EQ(CColorPalette::FindCell(cell.id), &cell);
        // insert's second is false for a colour already seen, so this fails on any repeated
        // colour.
        EXPECT_TRUE(colors.insert(cell.color).second) << index;
        light += cell.markColor == RGB(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(light, 21);
    // The ids just outside both ends of the range.
    EXPECT_EQ(CColorPalette::FindCell(1213), nullptr);
    EXPECT_EQ(CColorPalette::FindCell(1249), nullptr);
    // RGB(255, 0, 0) is 0x0000FF in the table's byte order, the colour of cell 1229 at index 15.
    EXPECT_EQ(CColorPalette::GetCell(15).color, RGB(255, 0, 0)); // 1229
}

TEST(ColorPalette, ToolTipNamesRedGreenAndBlueInHex)
{
    EXPECT_EQ(CColorPalette::GetToolTip(1), "R:FF, G:C0, B:C0");           // 0xC0C0FF
    // Index 18 is cell 1232, whose 0xFF0000 is pure blue.
    EXPECT_EQ(CColorPalette::GetToolTip(1232 - 1214), "R:00, G:00, B:FF"); // 0xFF0000
    EXPECT_EQ(CColorPalette::GetToolTip(1236 - 1214), "R:80, G:00, B:00"); // 0x000080
}

TEST(ColorPalette, CaptionFollowsTheTarget)
{
    EXPECT_EQ(CColorPalette::GetCaption(IDC_BORDER_COLOR), "境界線の色");
    EXPECT_EQ(CColorPalette::GetCaption(IDC_SHADOW_COLOR), "影の色");
    EXPECT_EQ(CColorPalette::GetCaption(ID_WEB_TOP_TEXT_COLOR), "先頭行の文字色");
    EXPECT_EQ(CColorPalette::GetCaption(ID_WEB_DETAIL_BACK_COLOR), "明細の背景色");
    // The Web dialog's background and the property dialogs' own buttons have none.
    EXPECT_EQ(CColorPalette::GetCaption(ID_WEB_LIST_BACK_COLOR), "");
    EXPECT_EQ(CColorPalette::GetCaption(1256), "");
}
