/*
 * Tests the text helper for CP932 strings, where a lead byte and the byte after it form one
 * character that every operation must keep whole. Small wrappers build a helper from a literal and
 * return the result of one call. The tests cover half-width kana, wildcard matching with ?, *, #
 * and bracket sets, list lookup and natural ordering with numbers compared by value. They also
 * cover backslash and HTML escaping, number conversion, blank-value formatting, byte-counted cuts,
 * case and conversion from wide text.
 */
#include "foundation/TextHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

CString HalfWidth(const char* text)
{
    CTextHelper helper(text);
    helper.ToHalfWidthKana();
    return helper;
}

bool Matches(const char* subject, const char* pattern)
{
    return CTextHelper(subject).MatchPattern(pattern);
}

int Natural(const char* a, const char* b)
{
    return CTextHelper(a).CompareNatural(b);
}

CString Escaped(const std::string& text)
{
    return CTextHelper::GetEscapedText(text.c_str());
}

CString Unescaped(const char* text)
{
    CTextHelper helper(text);
    helper.UnescapeBackslash();
    return helper;
}

} // namespace

TEST(TextHelperHalfWidth, VoicedKatakanaGainTheirMark)
{
    // A voiced katakana becomes two half-width bytes, the base kana and then its mark; an unvoiced
    // one becomes a single byte.
    EXPECT_EQ(HalfWidth("ガ"), "\xB6\xDE");
    EXPECT_EQ(HalfWidth("ポ"), "\xCE\xDF");
    EXPECT_EQ(HalfWidth("ヴ"), "\xB3\xDE");
    EXPECT_EQ(HalfWidth("カ"), "\xB6");
}

TEST(TextHelperHalfWidth, KeepsWhatHasNoHalfWidthForm)
{
    EXPECT_EQ(HalfWidth("ぱ"), "ぱ");
    EXPECT_EQ(HalfWidth("漢字"), "漢字");
    // Full-width letters, digits and the ideographic space become ASCII, while hiragana and kanji
    // stay as they are.
    EXPECT_EQ(HalfWidth("Ａ１"), "A1");
    EXPECT_EQ(HalfWidth("a　b"), "a b");
    // A lead byte cut off at the end is copied, never read past.
    EXPECT_EQ(HalfWidth("x\x83"), "x\x83");
}

TEST(TextHelperHalfWidth, DoubleByteDetection)
{
    EXPECT_TRUE(CTextHelper("abc表").HasDoubleByte());
    // A single high byte that is not a lead byte does not count as double-byte.
    EXPECT_FALSE(CTextHelper("abc\xB1").HasDoubleByte());
}

TEST(TextHelperMatchPattern, WildcardsOfTheListSearch)
{
    EXPECT_TRUE(Matches("abc", "ab*"));
    EXPECT_TRUE(Matches("abc", "*c"));
    EXPECT_TRUE(Matches("abc", "a?c"));
    EXPECT_TRUE(Matches("abc", "ab?"));
    EXPECT_TRUE(Matches("abcd", "ab?")); // the subject may go on after a final "?"
    // # matches exactly one digit.
    EXPECT_TRUE(Matches("a1c", "a#c"));
    EXPECT_FALSE(Matches("abc", "a#c"));
    EXPECT_TRUE(Matches("bx", "[ab]x"));
    EXPECT_FALSE(Matches("cx", "[ab]x"));
    // [! ... ] matches one character outside the set.
    EXPECT_TRUE(Matches("cx", "[!ab]x"));
    EXPECT_FALSE(Matches("ax", "[!ab]x"));
    EXPECT_TRUE(Matches("abcd", "*b*d"));
    EXPECT_TRUE(Matches("", ""));
    EXPECT_TRUE(Matches("x", ""));
    EXPECT_FALSE(Matches("", "?"));
    EXPECT_TRUE(Matches("", "*"));
    EXPECT_FALSE(Matches("abc", "ab"));
    EXPECT_FALSE(Matches("xabc", "abc"));
    // Plain text and digits before a final "*", the shape of nearly every key pattern.
    EXPECT_TRUE(Matches("r0012x", "r####*"));
    EXPECT_FALSE(Matches("r00a2", "r####*"));
    EXPECT_FALSE(Matches("r001", "r####*"));
    // # still needs a digit when a * follows it.
    EXPECT_FALSE(Matches("cx", "c#*"));
    EXPECT_TRUE(Matches("a1x", "a#")); // as after a final "?", the subject may go on
    // * may skip text between fixed parts and at the end.
    EXPECT_TRUE(Matches("axxb", "a*b*"));
}

TEST(TextHelperMatchPattern, DoubleByteCharactersAreWhole)
{
    // ? takes a double-byte character as one character.
    EXPECT_TRUE(Matches("表x", "?x"));
    EXPECT_TRUE(Matches("表", "[表]"));
    // A set holding only the backslash must not match the second byte of 表 on its own.
    EXPECT_FALSE(Matches("表", "[\\]"));
    // 表 ends in the byte of a backslash, and ゾ (83 5D) in the byte of "]".
    EXPECT_FALSE(Matches("表", "*\\"));
    EXPECT_FALSE(Matches("表a", "*\\a*"));
    EXPECT_TRUE(Matches("ゾ", "[ゾ]"));
    // An unclosed "[" is an ordinary character.
    EXPECT_TRUE(Matches("a[b", "a[b"));
    EXPECT_TRUE(Matches("x[", "*["));
    // ー (81 5B) ends in the byte of "[", which must not end the pattern's leading text.
    EXPECT_TRUE(Matches("ーx", "ー?"));
    EXPECT_FALSE(Matches("ーx", "ー#"));
    EXPECT_FALSE(Matches("ア", "ー*"));
    // A double-byte prefix must match whole before the *.
    EXPECT_TRUE(Matches("表x", "表*"));
    EXPECT_FALSE(Matches("x", "表*"));
    // A lead byte takes the "*" or "#" behind it as its trail byte.
    EXPECT_FALSE(Matches("\x81x", "\x81*"));
    EXPECT_TRUE(Matches("\x81*", "\x81*"));
    EXPECT_FALSE(Matches("\x81"
                         "1",
                         "\x81#"));
}

TEST(TextHelperMatchPattern, EndingMustFollowWhatWasMatched)
{
    // The final fixed part must come after what was already matched: in a the single a cannot
    // serve both *a and the ending a, while aa has one for each.
    EXPECT_FALSE(Matches("a", "*a*a"));
    EXPECT_TRUE(Matches("aa", "*a*a"));
    EXPECT_FALSE(Matches("abc", "*bc*bc"));
}

TEST(TextHelperMatchPattern, FirstMatchingPatternOfAList)
{
    const char* patterns[] = {"x*", "*.jpg", "*", nullptr};
    // The first matching pattern in list order wins, here *.jpg at index 1 before * at index 2.
    EXPECT_EQ(CTextHelper("a.jpg").MatchPatternList(patterns, 0), 1);
    EXPECT_EQ(CTextHelper("a.png").MatchPatternList(patterns, 2), -1);
}

// Keys of a list file's tables share their leading text; each is told apart where it differs,
// a key shorter than the pattern's text matches none, and an unclosed "[" is text.
TEST(TextHelperMatchPattern, KeysSharingLeadingTextFindTheirOwnPattern)
{
    const char* patterns[] = {"list.widthunit*", "list.width*", "r####*", "[x", "c*", nullptr};
    // List order matters, because list.width* would also match list.widthunit.
    EXPECT_EQ(CTextHelper("list.widthunit").MatchPatternList(patterns, 0), 0);
    EXPECT_EQ(CTextHelper("list.width").MatchPatternList(patterns, 0), 1);
    EXPECT_EQ(CTextHelper("list.wid").MatchPatternList(patterns, 0), -1);
    EXPECT_EQ(CTextHelper("r0012").MatchPatternList(patterns, 0), 2);
    EXPECT_EQ(CTextHelper("r12").MatchPatternList(patterns, 0), -1);
    EXPECT_EQ(CTextHelper("[x").MatchPatternList(patterns, 0), 3);
    EXPECT_EQ(CTextHelper("c").MatchPatternList(patterns, 0), 4);
    EXPECT_EQ(CTextHelper("").MatchPatternList(patterns, 0), -1);
}

TEST(TextHelperLookup, FindsEntriesExactlyOrIgnoringCase)
{
    // The exact lookup keeps case; the NoCase lookup ignores it, and full-width letters as well.
    const char* table[] = {"Red", "ＡＢ", "blue", nullptr};
    EXPECT_EQ(CTextHelper("blue").FindInList(table, 0), 2);
    EXPECT_EQ(CTextHelper("red").FindInList(table, 0), -1);
    EXPECT_EQ(CTextHelper("red").FindInListNoCase(table, 0), 0);
    EXPECT_EQ(CTextHelper("ａｂ").FindInListNoCase(table, 3), 1);
    EXPECT_EQ(CTextHelper("blue").FindInList(table, 2), -1);
}

TEST(TextHelperCompareNatural, NumbersCompareByValue)
{
    // Digit runs compare by value, so 2 sorts before 10, and leading zeros do not count.
    EXPECT_LT(Natural("file2", "file10"), 0);
    EXPECT_GT(Natural("file10", "file2"), 0);
    EXPECT_EQ(Natural("file007", "file7"), 0);
    // A number sorts before a letter.
    EXPECT_LT(Natural("10", "a"), 0);
    EXPECT_GT(Natural("a", "10"), 0);
    EXPECT_LT(Natural("9", "10"), 0);
    EXPECT_LT(Natural("a1b2", "a1b10"), 0);
    // A text that is a prefix of the other sorts first.
    EXPECT_LT(Natural("file", "file1"), 0);
    EXPECT_GT(Natural("file1x", "file1"), 0);
}

TEST(TextHelperCompareNatural, EmptySortsFirst)
{
    EXPECT_EQ(Natural("", ""), 0);
    EXPECT_LT(Natural("", "a"), 0);
    EXPECT_LT(Natural("", "0"), 0);
    EXPECT_GT(Natural("a", ""), 0);
}

TEST(TextHelperCompareNatural, LongProductCodesDoNotOverflow)
{
    // Digit runs longer than an int still compare by value, both for 13-digit codes and for runs
    // past 2147483648.
    EXPECT_LT(Natural("4901234567894", "4901234567895"), 0);
    EXPECT_LT(Natural("JAN2147483648", "JAN4901234567894"), 0);
    EXPECT_LT(Natural("99999999999", "100000000000"), 0);
    // Extra leading zeros do not change the result, even before a 13-digit number.
    EXPECT_EQ(Natural("x0004901234567894", "x4901234567894"), 0);
    // After an equal prefix, a half-width kana sorts before a hiragana.
    EXPECT_LT(Natural("品番ｱ", "品番あ"), 0);
}

TEST(TextHelperEscape, EscapesAndUnescapesFieldBytes)
{
    // Backslash, tab, CR, LF, single quote and comma gain a backslash; the double quote stays.
    EXPECT_EQ(Escaped("a\\b\tc\rd\ne'f,g\"h"), "a\\\\b\\tc\\rd\\ne\\'f\\,g\"h");
    EXPECT_EQ(Escaped("表"), "表");
    EXPECT_EQ(Escaped("ソ,"), "ソ\\,");
    // An unknown escape such as \x drops its backslash, and a lone backslash at the end stays.
    EXPECT_EQ(Unescaped("a\\nb\\rc\\td\\\\e\\,f\\x"), "a\nb\rc\td\\e,fx");
    EXPECT_EQ(Unescaped("end\\"), "end\\");
    // Pairs are read from the left, so \\n gives a backslash followed by n, not a newline.
    EXPECT_EQ(Unescaped("\\\\n"), "\\n");
    // The backslash byte inside 表 escapes nothing, and a backslash before a double-byte
    // character keeps the character whole.
    EXPECT_EQ(Unescaped("表n"), "表n");
    EXPECT_EQ(Unescaped("\\表"), "表");
}

TEST(TextHelperEscape, UnescapeUndoesEscapeForAnyBytes)
{
    // Every pair of bytes (texts end at a NUL), then random texts weighted towards the bytes
    // that matter.
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            std::string text{static_cast<char>(a), static_cast<char>(b)};
            CTextHelper round(Escaped(text));
            round.UnescapeBackslash();
            ASSERT_EQ(round.str(), text) << "bytes " << a << " " << b;
        }
    }
    const char alphabet[] = "\\\t\r\n',\"nrta\x81\x95\x5C\xE0\xFC";
    // The fixed seed gives the same random texts on every run.
    std::mt19937 random(932);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 24, ' ');
        for (char& ch : text) {
            bool any = random() % 3 == 0;
            // One byte in three is any nonzero byte; the rest come from the alphabet of escapable
            // bytes, the letters used after a backslash and a few high bytes.
            ch = any ? static_cast<char>(1 + random() % 255) : alphabet[random() % (sizeof(alphabet) - 1)];
        }
        CTextHelper back(Escaped(text));
        back.UnescapeBackslash();
        ASSERT_EQ(back.str(), text);
    }
}

TEST(TextHelperEscape, HtmlEscapeAndRawMarker)
{
    // CRLF becomes <BR> while a lone LF stays, and the single quote is left alone.
    CTextHelper html("a&b \"c\" <d>  e   f\r\ng\nh'");
    html.EscapeHtml();
    EXPECT_EQ(html, "a&amp;b &quot;c&quot; &lt;d&gt;&nbsp;e&nbsp; f<BR>g\nh'");
    CTextHelper raw("$:<b>&</b>");
    raw.EscapeHtml();
    EXPECT_EQ(raw, "<b>&</b>");

    // A lead byte takes the byte behind it, whatever it is; a lone one at the end stays.
    for (const auto& [text, escaped] :
         std::vector<std::pair<const char*, const char*>>{{"\x83<\x83&", "\x83<\x83&"},
                                                          {"\x81  x", "\x81  x"},
                                                          {"\x81   x", "\x81 &nbsp;x"},
                                                          {"\r\r\n\n\r", "\r<BR>\n\r"},
                                                          {"<\x83", "&lt;\x83"},
                                                          {"$", "$"},
                                                          {"", ""}}) {
        // Each piece is escaped on its own; a lone $ is not the raw marker, which needs its colon.
        CTextHelper piece(text);
        piece.EscapeHtml();
        EXPECT_EQ(piece, escaped) << text;
    }
}

TEST(TextHelperConvert, BoolIntDoubleAndNumberChars)
{
    // TRUE in either case or a nonzero number gives true; anything else, empty text included,
    // gives false.
    EXPECT_TRUE(CTextHelper("TRUE").ToBool());
    EXPECT_TRUE(CTextHelper("2").ToBool());
    EXPECT_FALSE(CTextHelper("false").ToBool());
    EXPECT_FALSE(CTextHelper("").ToBool());
    EXPECT_EQ(CTextHelper(" -12ab").ToInt(), -12);
    // A value beyond the int range gives INT_MAX.
    EXPECT_EQ(CTextHelper("99999999999").ToInt(), INT_MAX);
    // A field of a line read in place ends where its view ends, however long it is.
    const std::string line = " 12,true," + std::string(70, '0') + "7,8";
    // The views cut fields out of one line with no NUL after them: 0..3 is " 12", 9..80 is seventy
    // zeros and a 7, and 4..8 is true while 4..7, tru, is false.
    EXPECT_EQ(CTextHelper::ToInt(std::string_view(line).substr(0, 3)), 12);
    EXPECT_EQ(CTextHelper::ToInt(std::string_view(line).substr(9, 71)), 7);
    EXPECT_TRUE(CTextHelper::ToBool(std::string_view(line).substr(4, 4)));
    EXPECT_FALSE(CTextHelper::ToBool(std::string_view(line).substr(4, 3)));
    EXPECT_DOUBLE_EQ(CTextHelper("1.5e2").ToDouble(), 150.0);
    CTextHelper mixed("￥-1,234.5円+");
    // With both flags true the sign characters and the decimal point are kept as well; the
    // currency sign, the comma and 円 are always dropped.
    EXPECT_EQ(mixed.GetNumberChars(false, false), "12345");
    EXPECT_EQ(mixed.GetNumberChars(true, true), "-1234.5+");
}

TEST(TextHelperFormat, BlankValuesGiveEmptyText)
{
    CTextHelper text;
    // A value equal to the blank value in the third argument gives empty text; FormatIntOrBlank(0)
    // shows that 0 is not the default blank value.
    EXPECT_STREQ(text.SetInt(0, "%d", 0), "");
    EXPECT_STREQ(text.SetInt(7, "%03d", 0), "007");
    EXPECT_EQ(CTextHelper::FormatIntOrBlank(-1, "%d", -1), "");
    EXPECT_EQ(CTextHelper::FormatIntOrBlank(0), "0");
    EXPECT_STREQ(text.SetText(nullptr), "");
    EXPECT_STREQ(text.SetText(""), "");
    // A value equal to the third argument gives empty text; any other value goes through the
    // format, so an empty value with [%s] still gives [].
    EXPECT_STREQ(text.SetText("-", nullptr, "-"), "");
    EXPECT_STREQ(text.SetText("", "[%s]", "-"), "[]");
    EXPECT_STREQ(text.SetText("x", "[%s]"), "[x]");
    EXPECT_EQ(CTextHelper::FormatTextOrBlank("y"), "y");
    EXPECT_STREQ(text.FormatEx("%s=%d", "n", 3), "n=3");
}

TEST(TextHelperFormat, AppendedIntegersMatchPrintf)
{
    // Each value is compared with snprintf at widths narrower and wider than the number, with
    // space and zero fill, INT_MIN included.
    for (int value : {0, 7, -7, -9, -10, 42, -42, 99, 100, 1999, -1999, 123456, INT_MAX, INT_MIN}) {
        for (int width : {0, 1, 2, 4, 12}) {
            for (char fill : {' ', '0'}) {
                char expected[64];
                std::snprintf(expected, sizeof(expected), fill == '0' ? "%0*d" : "%*d", width, value);
                std::string out = "x";
                // Zero fill goes after the minus sign, where %0*d puts it.
                CTextHelper::AppendInt(out, value, static_cast<size_t>(width), fill);
                EXPECT_EQ(out, std::string("x") + expected) << value << " " << width << " '" << fill << "'";
            }
        }
    }
}

TEST(TextHelperPieces, CutsNeverSplitACharacter)
{
    CTextHelper text("ab表c");
    // Counts are in bytes, and a cut inside 表 drops the character: LeftEx(3) stops before it, and
    // -2 leaves off c and half of 表, so both go.
    EXPECT_EQ(text.LeftEx(3), "ab");
    EXPECT_EQ(text.LeftEx(4), "ab表");
    EXPECT_EQ(text.LeftEx(-1), "ab表");
    EXPECT_EQ(text.LeftEx(-2), "ab");
    EXPECT_EQ(text.LeftEx(99), "ab表c");
    EXPECT_EQ(text.LeftEx(-9), "");
    // From the right, 2 bytes reach into 表, which is dropped, leaving c; a negative count leaves
    // that many bytes off the front, -3 taking ab and half of 表.
    EXPECT_EQ(text.RightEx(2), "c");
    EXPECT_EQ(text.RightEx(3), "表c");
    EXPECT_EQ(text.RightEx(-3), "c");
    EXPECT_EQ(text.RightEx(-2), "表c");
    EXPECT_EQ(text.RightEx(0), "");
    CTextHelper left;
    // At most the given number of bytes is taken, 3 of 表表 keeping only the first character, and a
    // count past the end takes all.
    left.AssignLeft("表表", 3);
    EXPECT_EQ(left, "表");
    left.AssignLeft("abc", 9);
    EXPECT_EQ(left, "abc");
}

TEST(TextHelperPieces, AppendWithSeparator)
{
    CTextHelper list;
    // The separator goes only between non-empty items, so the empty one adds nothing.
    list.AppendWithSeparator(", ", "a");
    list.AppendWithSeparator(", ", "");
    list.AppendWithSeparator(", ", "b");
    EXPECT_EQ(list, "a, b");
}

TEST(TextHelperCase, TrailBytesKeepTheirCase)
{
    CTextHelper text("aヌｚ");
    // The full-width ｚ changes case along with a, while the double-byte ヌ stays untouched in both
    // directions.
    EXPECT_STREQ(text.ToUpper(), "AヌＺ");
    EXPECT_STREQ(text.ToLower(), "aヌｚ");
}

TEST(TextHelperWide, ConvertsWideTextToCp932)
{
    CTextHelper text("old");
    // The wide text replaces the old contents, and a character that CP932 cannot hold becomes ?.
    text.FromWideString(L"表ガa");
    EXPECT_EQ(text, "表ガa");
    text.FromWideString(L"");
    EXPECT_EQ(text, "");
    text.FromWideString(L"\U0001F600");
    EXPECT_EQ(text, "?");
}
