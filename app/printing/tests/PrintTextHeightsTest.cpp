/*
 * Checks CPrintTextHeights, which answers through a CPrintTextHeightCache, against the heights the
 * canvas's own word-wrapping DrawText gives. Texts of many scripts are swept over every width, on
 * a PDF page and on a screen canvas in several faces, and the bounds must hold the laid-out
 * height. Product names must mostly be settled by their bounds alone. Every CP932 character beside
 * sample neighbours is checked so that each break SureLineBreaks calls sure is one Pango also
 * allows.
 */
#include "app/printing/PrintTextHeights.h"
#include "app/printing/PrintTextHeightCache.h"
#include "app/printing/SureLineBreaks.h"
#include "platform/Cp932.h"
#include "platform/FileSystem.h"
#include "platform/Mbcs.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PdfDocument.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Cell texts of every kind: Japanese, Latin that kerns, both mixed, half-width kana, symbols,
// breaks, tabs, spaces, a lead byte cut off at the end, and empty.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts = {"",
                                      "0",
                                      " ",
                                      "   ",
                                      "ステンレスボトル",
                                      "北海道産,限定タオル 120ｃｍ",
                                      "ＬＥＤライト",
                                      "ｶﾞﾗｽ花瓶",
                                      "CottonTシャツ",
                                      "Premiumマグ 7ｃｍ",
                                      "AVAVAVAVAVAVAVAV",
                                      "WAVE To Ty Yo LT fi ffl",
                                      "iiiiiiiiiiiiiiiiiiiiiiii",
                                      "WWWWWWWWWWWW",
                                      "2024/12/31",
                                      "A-0042",
                                      "false",
                                      "①②③㈱№∑√",
                                      "表示　全角空白",
                                      "one\ttab",
                                      "two\r\nlines",
                                      "line\nbreak",
                                      "a long sentence of many words that wraps in narrow cells",
                                      "色違いあり。まとめ買いの割引は店頭でお問い合わせください。",
                                      "チョコレートケーキ、シュークリーム。「ショートケーキ」（ホール）",
                                      "きゅうしゅう産のっぺいじる々と東京都千代田区丸の内",
                                      "Premium Cotton Tシャツ 150ｃｍ 木製 ｶﾞﾗｽ ﾎﾞﾄﾙ",
                                      "supercalifragilisticexpialidocious",
                                      "Premium Cotton LED Premium Cotton LED Premium Cotton LED",
                                      "ｶﾞﾗｽ ﾎﾞﾄﾙ ｶﾞﾗｽ ﾎﾞﾄﾙ ｶﾞﾗｽ ﾎﾞﾄﾙ ｶﾞﾗｽ ﾎﾞﾄﾙ",
                                      "ＬＥＤＬＥＤライトＬＥＤＬＥＤ、ＬＥＤＬＥＤ。ＬＥＤＬＥＤ",
                                      "（ 木製テーブル）「 ステンレス 」 ミニ ( Premium ) ｢ ﾎﾞﾄﾙ ｣",
                                      "ｷｬｯﾁｬｰﾐｯﾄ ｽﾄｯﾌﾟｳｫｯﾁ　ﾊﾟｰﾃｨｰ ﾒｰｶｰ",
                                      "2004/10/21 12:30",
                                      "A-1234,B-5678 ﾃｽﾄ",
                                      std::string("cut\x82", 4)};
    // Each trait is joined to each thing, 7 × 6 = 42 pairs, giving two texts apiece: one without
    // spaces and one with spaces and a size. That adds 84 texts.
    const char* const traits[] = {"木製", "大容量", "Cotton", "ｶﾞﾗｽ", "Premium", "折りたたみ", "ワイド,防水"};
    const char* const things[] = {"チェア", "Tシャツ", "ノート", "クッション", "テーブル", "セット"};
    for (const char* trait : traits) {
        for (const char* thing : things) {
            texts.push_back(std::string(trait) + thing);
            texts.push_back(std::string(trait) + " " + thing + " 150ｃｍ");
        }
    }
    return texts;
}

// Every text in every width from none to past its one-line width, one unit apart, measured by
// the heights and by laying it out, must agree, and the height must lie within the bounds its
// characters give.
LogFont FontOf(const char* faceName, int height)
{
    LogFont font;
    font.faceName = faceName;
    font.height = height;
    return font;
}

void ExpectHeightsOfALayout(Canvas& canvas, int fontHeight, const char* faceName = "ＭＳ 明朝")
{
    canvas.SelectFont(FontOf(faceName, fontHeight));
    // Each call builds its own cache and heights object for the font just selected.
    CPrintTextHeightCache cache;
    CPrintTextHeights heights(canvas, cache);
    int oneLine = 0;
    int wrapped = 0;
    int boundedWrapped = 0;
    for (const std::string& text : Texts()) {
        const CString cell(text);
        // A right edge of 0x10000 leaves room for one line; DT_CALCRECT then narrows the rectangle
        // to the text's widest line, which bounds the sweep below.
        CRect unlimited(0, 0, 0x10000, 0);
        canvas.DrawText(cell, unlimited, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        // Widths go one unit at a time from 0 to two font heights past that width: a text 300
        // units wide at font height 32 is checked in 365 widths.
        for (int width = 0; width <= unlimited.Width() + 2 * fontHeight; ++width) {
            CRect box(0, 0, width, 0);
            const int laidOut = canvas.DrawText(cell, box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            // ASSERT ends this helper at the first width where the computed height differs from
            // the laid-out one; the message names the text, width, font height and face.
            ASSERT_EQ(heights.Of(cell, width), laidOut)
                << text << " in " << width << " at " << fontHeight << " of " << faceName;
            const CPrintTextHeights::Bounds bounds = heights.BoundsOf(cell, width);
            ASSERT_LE(bounds.atLeast, laidOut) << text << " in " << width << " at " << fontHeight;
            // A negative atMost means no upper bound was given, so only non-negative ones are
            // checked.
            if (bounds.atMost >= 0) {
                ASSERT_GE(bounds.atMost, laidOut) << text << " in " << width << " at " << fontHeight;
            }
            // Heights over one and a half font heights count as wrapped: at font height 32,
            // anything above 48.
            const bool wraps = laidOut > fontHeight + fontHeight / 2;
            (wraps ? wrapped : oneLine) += 1;
            boundedWrapped += wraps && bounds.atMost >= 0 ? 1 : 0;
        }
    }
    // The sweep must have seen one-line layouts, wrapped layouts, and a wrapped layout with an
    // upper bound; otherwise the checks above proved little.
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(wrapped, 0);
    EXPECT_GT(boundedWrapped, 0) << "the bounds tell something of texts that wrap";
}

// A page of a PDF file in the temporary folder, measured as printed pages are: at the printer's
// resolution, in tenths of a millimetre.
class PdfPage
{
  public:
    // Creates a PDF in the temporary folder with a 2100 × 2970 page. If creation fails, m_page
    // stays null, IsOpen is false, and Page must not be called.
    explicit PdfPage(const char* name)
    {
        if (m_pdf.Create(FileSystem::FromNative(std::filesystem::temp_directory_path() / name), 2100, 2970)) {
            m_page = std::make_unique<Canvas>(m_pdf.Context());
            // The PDF's dots per inch becomes the canvas resolution, and MM_LOMETRIC makes one
            // logical unit a tenth of a millimetre.
            m_page->SetResolution(PdfDocument::kDotsPerInch);
            m_page->SetMapMode(MM_LOMETRIC);
        }
    }
    bool IsOpen() const { return m_page != nullptr; }
    Canvas& Page() { return *m_page; }

  private:
    PdfDocument m_pdf;
    std::unique_ptr<Canvas> m_page;
};

} // namespace

TEST(PrintTextHeights, TextsMeasureAsTheirLayoutsInEveryWidthOnAPdfPage)
{
    PdfPage pdf("zantoby-heights.pdf");
    ASSERT_TRUE(pdf.IsOpen());
    Canvas& page = pdf.Page();
    for (int fontHeight : {14, 32, 50}) {
        ExpectHeightsOfALayout(page, fontHeight);
    }
    // A face of proportional widths, and one whose Latin letters kern.
    ExpectHeightsOfALayout(page, 32, "ＭＳ Ｐゴシック");
    ExpectHeightsOfALayout(page, 32, "DejaVu Sans");
}

TEST(PrintTextHeights, TextsMeasureAsTheirLayoutsInEveryWidthOnAScreen)
{
    // Whole-pixel advances, as the preview's pages have.
    Canvas screen;
    screen.SetMapMode(MM_LOMETRIC);
    for (int fontHeight : {14, 32}) {
        ExpectHeightsOfALayout(screen, fontHeight);
    }
    ExpectHeightsOfALayout(screen, 14, "ＭＳ Ｐ明朝");
}

TEST(PrintTextHeights, TheCharactersAloneTellTheHeightOfMostProductNames)
{
    // Names of products, as a shop's list holds them, in the widths of columns of up to twenty
    // characters: their characters' widths tell the height of nearly all without laying them out.
    PdfPage pdf("zantoby-names.pdf");
    ASSERT_TRUE(pdf.IsOpen());
    Canvas& page = pdf.Page();
    page.SelectFont(FontOf("ＭＳ 明朝", 35));
    CPrintTextHeightCache cache;
    CPrintTextHeights heights(page, cache);
    const char* const traits[] = {"ステンレス", "木製",   "ＬＥＤ",     "ｶﾞﾗｽ",
                                  "北海道産",   "Cotton", "折りたたみ", "Premium"};
    const char* const things[] = {"ボトル",   "チェア", "Tシャツ", "クッション",
                                  "テーブル", "ランプ", "ノート",  "ケース"};
    int names = 0;
    int told = 0;
    for (const char* trait : traits) {
        for (const char* thing : things) {
            // The fourth name is the same date for every pair, so it is counted 64 times over.
            for (const std::string& name :
                 {std::string(trait) + thing, std::string(trait) + thing + " 128ｃｍ",
                  std::string(trait) + ",限定" + thing, std::string("2024/05/31")}) {
                // names counts every name and width tried: 8 × 8 pairs, four names each, in the 54
                // widths from 100 to 789, gives 13,824. told counts those whose two bounds meet.
                for (int width = 100; width <= 800; width += 13) {
                    const CPrintTextHeights::Bounds bounds = heights.BoundsOf(CString(name), width);
                    ++names;
                    told += bounds.atLeast == bounds.atMost ? 1 : 0;
                }
            }
        }
    }
    // More than nine in ten must be told: with 13,824 tries, more than 12,441.
    EXPECT_GT(told, names * 9 / 10) << told << " of " << names;
}

TEST(PrintTextHeights, ARepeatedTextKeepsItsHeightInEachWidth)
{
    Canvas screen;
    screen.SetMapMode(MM_LOMETRIC);
    screen.SelectFont(FontOf("ＭＳ ゴシック", 32));
    CPrintTextHeightCache cache;
    CPrintTextHeights heights(screen, cache);
    const CString text("まとめ買いの割引は店頭で");
    // At 100 units the text wraps and at 2000 it fits one line, so the heights differ. Asking each
    // width again must give the same answer whichever width was asked last.
    const int narrow = heights.Of(text, 100);
    const int wide = heights.Of(text, 2000);
    EXPECT_GT(narrow, wide);
    EXPECT_EQ(heights.Of(text, 100), narrow);
    EXPECT_EQ(heights.Of(text, 2000), wide);
    EXPECT_EQ(heights.Of("", 100), 0);
}

TEST(PrintTextHeights, EveryPlaceTakenForASureBreakIsOneForTheTextLayout)
{
    using SureLineBreaks::Kind;
    // Every character of the code page beside characters of every kind, either way round, and
    // after spaces behind them.
    std::vector<std::string> characters;
    // Single bytes 0x20 to 0x7E and 0xA1 to 0xDF each form a character on their own.
    for (unsigned code = 0x20; code < 0x7F; ++code) {
        characters.emplace_back(1, static_cast<char>(code));
    }
    for (unsigned code = 0xA1; code < 0xE0; ++code) {
        characters.emplace_back(1, static_cast<char>(code));
    }
    // Of the 124 × 189 byte pairs, only those with a CP932 lead byte, a trail other than 0x7F and
    // a lossless conversion to UTF-8 are kept.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string character{static_cast<char>(lead), static_cast<char>(trail)};
            bool lossless = false;
            if (Cp932::IsLeadByte(static_cast<unsigned char>(lead)) && trail != 0x7F &&
                !Cp932::ToUtf8(character, &lossless).empty() && lossless) {
                characters.push_back(character);
            }
        }
    }
    // Twenty-four neighbours covering kanji, kana, full- and half-width letters and digits, space,
    // punctuation, long and sound marks, small kana and brackets.
    const std::vector<std::string> neighbours = {"亜", "あ", "ア", "１", "ａ", "a",  "Z",  "7",
                                                 " ",  "、", "。", "ー", "ッ", "「", "」", ",",
                                                 ".",  "-",  "ｶ",  "ﾞ",  "ｯ",  "ｰ",  "（", "("};
    PangoLanguage* japanese = pango_language_from_string("ja");
    // pango_get_log_attrs is given one entry per element plus one. Texts have at most three
    // elements, so four entries suffice, and entry at holds whether a line may break before that
    // element.
    std::vector<PangoLogAttr> attributes(4);
    // Whether the layout may end a line before the character at (of two or three).
    auto layoutBreaksBefore = [&](const std::vector<std::string>& text, size_t at) {
        std::string joined;
        for (const std::string& character : text) {
            joined += character;
        }
        const std::string utf8 = Cp932::ToUtf8(joined);
        pango_get_log_attrs(utf8.data(), static_cast<int>(utf8.size()), -1, japanese, attributes.data(),
                            static_cast<int>(text.size()) + 1);
        return attributes[at].is_line_break != 0;
    };
    auto kindOf = [](const std::string& character) {
        return SureLineBreaks::KindOf(Mbcs::CharCode(character, 0));
    };
    int sure = 0;
    for (const std::string& character : characters) {
        for (const std::string& neighbour : neighbours) {
            for (const auto& [before, after] :
                 {std::pair(character, neighbour), std::pair(neighbour, character)}) {
                // Directly adjacent: when before is not a space and Between calls the pair a sure
                // break, Pango must allow a break before after.
                if (kindOf(before) != Kind::Space &&
                    SureLineBreaks::Between(kindOf(before), kindOf(after), Kind::Other)) {
                    ++sure;
                    ASSERT_TRUE(layoutBreaksBefore({before, after}, 1))
                        << Cp932::ToUtf8(before + "|" + after);
                }
                // With one space between: Between takes Space as the kind just before after, and
                // before's kind as the one ahead of the spaces. Pango must then allow a break
                // after the space.
                if (SureLineBreaks::Between(Kind::Space, kindOf(after), kindOf(before))) {
                    ++sure;
                    ASSERT_TRUE(layoutBreaksBefore({before, " ", after}, 2))
                        << Cp932::ToUtf8(before + " |" + after);
                }
            }
        }
    }
    EXPECT_GT(sure, 100'000) << "kanji and kana break beside each other";
    // Single cases: a sure break after a Latin word, or after a long mark or half-width sound
    // mark; none before a long mark or sound mark; and one after spaces that follow a letter.
    EXPECT_TRUE(SureLineBreaks::Between(Kind::AsciiWord, kindOf("亜"), Kind::Other));
    EXPECT_TRUE(SureLineBreaks::Between(kindOf("ー"), kindOf("亜"), Kind::Other)) << "after a long mark";
    EXPECT_TRUE(SureLineBreaks::Between(kindOf("ﾞ"), kindOf("ｶ"), Kind::Other))
        << "after a half-width sound mark";
    EXPECT_FALSE(SureLineBreaks::Between(kindOf("亜"), kindOf("ー"), Kind::Other))
        << "a long mark does not begin a line";
    EXPECT_FALSE(SureLineBreaks::Between(kindOf("ｶ"), kindOf("ﾞ"), Kind::Other));
    EXPECT_TRUE(SureLineBreaks::Between(Kind::Space, kindOf("1"), kindOf("a")));
    // An opening bracket keeps the word after its spaces on its line.
    EXPECT_FALSE(layoutBreaksBefore({"（", " ", "亜"}, 2));
    // Between must not claim a sure break that Pango, checked just above, does not allow.
    EXPECT_FALSE(SureLineBreaks::Between(Kind::Space, kindOf("亜"), kindOf("（")));
    EXPECT_FALSE(SureLineBreaks::Between(Kind::Space, kindOf("亜"), Kind::Other))
        << "nor spaces that begin the text";
}
