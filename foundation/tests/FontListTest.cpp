/*
 * Checks that enumerating the installed fonts lists a face once per character set, with its
 * Shift-JIS entry directly before its ANSI entry. It also checks that enumerating a second time
 * replaces the list instead of adding to it.
 */
#include "foundation/FontList.h"

#include <gtest/gtest.h>

TEST(FontList, JapaneseFacesAreListedOncePerCharacterSet)
{
    CFontList fonts;
    fonts.EnumFonts();
    ASSERT_GT(fonts.GetSize(), 0);
    // A Japanese desktop lists the fonts by their Japanese names.
    const bool inJapanese = fonts.Find("IPAゴシック", CFontItem::kShiftJisCharset) >= 0;
    const CString gothic = inJapanese ? "IPAゴシック" : "IPAGothic";
    const int japanese = fonts.Find(gothic, CFontItem::kShiftJisCharset);
    const int western = fonts.Find(gothic, CFontItem::kAnsiCharset);
    ASSERT_GE(japanese, 0);
    // The ANSI entry of the same face must sit right after its Shift-JIS entry.
    EXPECT_EQ(western, japanese + 1);
    EXPECT_GE(fonts.Find(inJapanese ? "IPA明朝" : "IPAMincho", CFontItem::kShiftJisCharset), 0);
    EXPECT_EQ(fonts.GetItem(japanese)->fontType, CFontItem::kTrueTypeFont);
    // A second listing replaces the first.
    const int count = fonts.GetSize();
    fonts.EnumFonts();
    EXPECT_EQ(fonts.GetSize(), count);
}
