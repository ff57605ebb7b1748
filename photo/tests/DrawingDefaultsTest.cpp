/*
 * Checks DrawingDefaults' starting values, and that SetColor changes the shadow and fill targets,
 * with kDefaultColor accepted as a value, but returns false and changes nothing for targets such
 * as ID_WEB_TOP_TEXT_COLOR and IDC_BORDER_WIDTH.
 */
#include "photo/DrawingDefaults.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

TEST(DrawingDefaults, StartAsTheFormatToolbarShowsThemAndChangeByTarget)
{
    DrawingDefaults defaults;
    EXPECT_EQ(defaults.borderWidth, 1);
    EXPECT_EQ(defaults.GetColor(IDC_BORDER_COLOR), RGB(0, 0, 0));
    EXPECT_EQ(defaults.GetColor(IDC_FILL_COLOR), RGB(255, 255, 255));
    EXPECT_EQ(defaults.GetColor(IDC_TEXT_COLOR), RGB(0, 0, 0));
    EXPECT_EQ(defaults.GetColor(IDC_SHADOW_COLOR), kDefaultColor);

    EXPECT_TRUE(defaults.SetColor(IDC_SHADOW_COLOR, 0x808080));
    // Setting the fill to kDefaultColor is accepted, not rejected as "no colour".
    EXPECT_TRUE(defaults.SetColor(IDC_FILL_COLOR, kDefaultColor));
    EXPECT_EQ(defaults.shadowColor, 0x808080u);
    EXPECT_EQ(defaults.fillColor, kDefaultColor);
    // Other targets change nothing.
    EXPECT_FALSE(defaults.SetColor(ID_WEB_TOP_TEXT_COLOR, 0x0000FF));
    EXPECT_FALSE(defaults.SetColor(IDC_BORDER_WIDTH, 0x0000FF));
    // A refused target reads back as kDefaultColor and leaves the border colour as it was.
    EXPECT_EQ(defaults.GetColor(ID_WEB_TOP_TEXT_COLOR), kDefaultColor);
    EXPECT_EQ(defaults.borderColor, RGB(0, 0, 0));
}
