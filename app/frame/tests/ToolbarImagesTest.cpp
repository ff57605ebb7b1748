/*
 * Checks the fixed image numbers that CToolbarImages returns and the toolbars that CToolbarChoice
 * shows for each kind of window. The choice tests cover the wanted flags and the case where no
 * document is active while a list stays open.
 */
#include "app/frame/ToolbarImages.h"
#include "app/frame/ToolbarChoice.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

TEST(ToolbarImages, PrintButtonShowsThePrintMode)
{
    EXPECT_EQ(CToolbarImages::GetPrintImage(ID_FILE_PRINT_LIST), 7);
    EXPECT_EQ(CToolbarImages::GetPrintImage(ID_FILE_PRINT_SHEET), 8);
    // The preview list has no case of its own and falls to the default 9, the same as the unknown
    // command 0.
    EXPECT_EQ(CToolbarImages::GetPrintImage(ID_FILE_PREVIEW_LIST), 9);
    EXPECT_EQ(CToolbarImages::GetPrintImage(ID_FILE_PREVIEW_SHEET), 10);
    EXPECT_EQ(CToolbarImages::GetPrintImage(0), 9);
}

TEST(ToolbarImages, ColourButtonsShowTheColourOrTheirDefault)
{
    // Same order as the lookup table, so position i must give image 28 + i and 36 + i.
    const COLORREF bright[] = {0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(CToolbarImages::GetTextColorImage(bright[i]), 28 + i);
        EXPECT_EQ(CToolbarImages::GetBackColorImage(bright[i]), 36 + i);
    }
    EXPECT_EQ(CToolbarImages::GetTextColorImage(0xFFFFFF), 34);
    EXPECT_EQ(CToolbarImages::GetBackColorImage(0x000000), 35);
    // Black text, white background, no colour and colours without an image show the default.
    for (COLORREF other : {kDefaultColor, COLORREF(0x123456), COLORREF(0x00FF00)}) {
        EXPECT_EQ(CToolbarImages::GetTextColorImage(other), 27);
        EXPECT_EQ(CToolbarImages::GetBackColorImage(other), 42);
    }
    // Only white text and black background have special images; black text and white background
    // fall back to the defaults.
    EXPECT_EQ(CToolbarImages::GetTextColorImage(0x000000), 27);
    EXPECT_EQ(CToolbarImages::GetBackColorImage(0xFFFFFF), 42);
}

TEST(ToolbarImages, WidthSwatchFollowsTheDots)
{
    EXPECT_EQ(CToolbarImages::GetWidthBitmap(0), 335);
    EXPECT_EQ(CToolbarImages::GetWidthBitmap(5), 340);
    EXPECT_EQ(CToolbarImages::GetWidthBitmap(8), 343);
    EXPECT_EQ(CToolbarImages::GetWidthBitmap(12), 343);
    EXPECT_EQ(CToolbarImages::GetWidthBitmap(-1), 335);
}

TEST(ToolbarChoice, EachKindOfWindowShowsItsWantedToolbars)
{
    using C = CToolbarChoice;
    C choice;
    const C::Visibility all = {true, true, true, true};
    // Visibility lists the open, main, editor and format bars in that order.
    EXPECT_EQ(choice.Choose(C::kNoDocument, false, all), (C::Visibility{true, false, false, false}));
    EXPECT_EQ(choice.Choose(C::kList, false, all), (C::Visibility{false, true, false, false}));
    EXPECT_EQ(choice.Choose(C::kPhotoEditor, false, all), (C::Visibility{false, false, true, true}));
    // An unknown kind of window shows no toolbar at all.
    EXPECT_EQ(choice.Choose(7, false, all), (C::Visibility{false, false, false, false}));

    // With main and format unwanted, a list shows no bar, while the photo editor still shows the
    // editor bar but loses the format bar.
    choice.SetWanted(C::kMainBar, false);
    choice.SetWanted(C::kFormatBar, false);
    EXPECT_FALSE(choice.IsWanted(C::kMainBar));
    EXPECT_EQ(choice.Choose(C::kList, false, all), (C::Visibility{false, false, false, false}));
    EXPECT_EQ(choice.Choose(C::kPhotoEditor, false, all), (C::Visibility{false, false, true, false}));
}

TEST(ToolbarChoice, NoDocumentWhileAListIsStillOpenLeavesTheToolbarsAsTheyAre)
{
    CToolbarChoice choice;
    const CToolbarChoice::Visibility current = {false, true, false, false};
    // Passing true for a list still being open makes Choose return the given visibility unchanged.
    EXPECT_EQ(choice.Choose(CToolbarChoice::kNoDocument, true, current), current);
}
