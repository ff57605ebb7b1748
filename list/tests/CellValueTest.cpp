/*
 * Tests how a list document turns typed or pasted text into a column 0 cell value, turns that
 * value back into text for each output mode, and expands header and footer tokens. The fixture
 * builds a document on a fake host with a temporary folder. Its helpers store the fixture's column
 * definition into the document before each ParseCellText or FormatCellForOutput call, so a test
 * can edit the returned definition between calls. Refusals show up in the host's beep counter and
 * the optional reason string. Stored values are read from the one cell record the tests share.
 */
#include "list/CellCodec.h"
#include "list/HeaderFooterText.h"
#include "list/ZantobyDoc.h"
#include "platform/WallClock.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CellValues : public ::testing::Test
{
  protected:
    // temp and host are declared before doc, so both exist when the document is built from host;
    // the document then keeps its temporary files in this test's own folder.
    CellValues() : doc(std::make_unique<CZantobyDoc>(host)) { doc->Place().SetTempFolder(temp.Path()); }

    // Column 0 with the type; a test changes the definition returned, which Parse and Show put
    // into the list before they read through it.
    ColumnRecord& Column(ColumnType type)
    {
        // Copies the document's current column 0, so settings stored by an earlier Define in the
        // same test carry over unless the test changes them.
        definition = doc->Columns().Get(0);
        definition.type = type;
        Define();
        return definition;
    }
    void Define() { doc->Columns().Replace(0, definition); }

    // Stores the text in a cell of column 0 and returns the parsed text.
    CString Parse(const char* text, int mode = kOutputGrid, CString* refusal = nullptr)
    {
        Define();
        // refusal, when given, receives the reason text. The return is the cell's text after the
        // attempt, which is the old value's text when the input is refused.
        return doc->ParseCellText(0, cell, text, mode, refusal);
    }
    CString Show(int mode = kOutputGrid)
    {
        Define();
        return doc->FormatCellForOutput(0, cell, mode);
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    ColumnRecord definition;
    // One cell shared by every Parse and Show in a test; a refused input leaves its prior value
    // there for the next check.
    CellRecord cell;
};

TEST_F(CellValues, YesNoTextsAndTheirOutput)
{
    ColumnRecord& column = Column(ColumnType::YesNo);
    struct Case
    {
        const char* text;
        bool yes;
    };
    // A text that starts with a nonzero number counts as yes ("12abc", "-3"), and so does true in
    // any case. "yes", "0" and the empty text are no.
    for (const Case& c : {Case{"1", true}, Case{"TRUE", true}, Case{"true", true}, Case{"12abc", true},
                          Case{"-3", true}, Case{"0", false}, Case{"yes", false}, Case{"", false}}) {
        EXPECT_EQ(Parse(c.text), c.yes ? "true" : "false") << c.text;
        EXPECT_EQ(cell.yesNo, c.yes) << c.text;
    }
    // Web output shows * for yes until yesHtml is set, and print output uses yesPrint; file and
    // grid output write true or false.
    Parse("1");
    EXPECT_EQ(Show(kOutputWeb), "*");
    EXPECT_EQ(Show(kOutputFile), "true");
    column.yesHtml = "<B>有</B>";
    column.yesPrint = "有";
    EXPECT_EQ(Show(kOutputWeb), "<B>有</B>");
    EXPECT_EQ(Show(kOutputPrint), "有");
    // A no cell prints as the empty text but shows false in the grid.
    Parse("0");
    EXPECT_EQ(Show(kOutputPrint), "");
    EXPECT_EQ(Show(kOutputGrid), "false");
}

TEST_F(CellValues, PastedTextsAYesNoOrMarkCellCouldNeverHoldAreRefused)
{
    const ColumnRecord& yesNo = Column(ColumnType::YesNo);
    // Paste is stricter than Parse. Surrounding spaces, a sign and blank texts are taken. Trailing
    // letters ("12abc"), a full-width digit, a lone sign, a space before true and words other than
    // true and false are refused.
    for (const char* taken : {"true", "FALSE", "1", " 0 ", "-3", "+1", "", "  "}) {
        EXPECT_EQ(CCellCodec::PasteRefusal(yesNo, taken), "") << taken;
    }
    for (const char* refused : {"x", "yes", "12abc", "１", "-", " true", "*"}) {
        EXPECT_NE(CCellCodec::PasteRefusal(yesNo, refused), "") << refused;
    }
    EXPECT_EQ(CCellCodec::PasteRefusal(yesNo, "x"), "x はYes/Noとして変換できません");

    const ColumnRecord& mark = Column(ColumnType::Mark);
    // A mark takes any single-line text; only a line break in it is refused.
    EXPECT_EQ(CCellCodec::PasteRefusal(mark, "http://example.jp/"), "");
    EXPECT_EQ(CCellCodec::PasteRefusal(mark, "a\r\nb"), "記号の項目には改行を入力できません");
    // Text columns take every text; numbers and dates refuse in Parse, with their reasons.
    EXPECT_EQ(CCellCodec::PasteRefusal(Column(ColumnType::Text), "x\r\ny"), "");
    EXPECT_EQ(CCellCodec::PasteRefusal(Column(ColumnType::Number), "abc"), "");
}

TEST_F(CellValues, APastedTextIsTriedWithoutABeepForEveryReasonACellRefusesIt)
{
    // PastedTextRefusal adds the number and date checks that PasteRefusal leaves out. Each gives
    // the same reason text Parse would, and none beeps, as the zero beep count at the end
    // confirms.
    EXPECT_EQ(CCellCodec::PastedTextRefusal(Column(ColumnType::YesNo), "x"),
              "x はYes/Noとして変換できません");
    EXPECT_EQ(CCellCodec::PastedTextRefusal(Column(ColumnType::Number), "abc"),
              "abc は数値として変換できません");
    EXPECT_EQ(CCellCodec::PastedTextRefusal(Column(ColumnType::Date), "2024/2/30"),
              "2024/2/30 は日付として変換できません");
    // Empty text is refused for none of these types, matching Parse, where blank text stores zero
    // or clears the date.
    for (ColumnType type : {ColumnType::Number, ColumnType::Date, ColumnType::Text}) {
        EXPECT_EQ(CCellCodec::PastedTextRefusal(Column(type), ""), "") << CodeOf(type);
    }
    // An expression counts as a number, since Parse evaluates it.
    EXPECT_EQ(CCellCodec::PastedTextRefusal(Column(ColumnType::Number), "1+2"), "");
    // A number past the column's bound would go in as the bound.
    ColumnRecord& bounded = Column(ColumnType::Number);
    bounded.hasMax = true;
    bounded.maxValue = CNumber(10);
    EXPECT_EQ(CCellCodec::PastedTextRefusal(bounded, "99"), "");
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(CellValues, NumberExpressionsFormatByTheColumn)
{
    ColumnRecord& column = Column(ColumnType::Number);
    column.thousands = true;
    // 1200*1.05 evaluates to 1260, shown as 1,260 with thousands on. The stored units are
    // 12600000, so one whole number is 10000 units.
    EXPECT_EQ(Parse("1200*1.05"), "1,260");
    EXPECT_EQ(cell.number.GetValue().GetUnits(), 12600000);
    EXPECT_EQ(Show(kOutputGrid), "1,260");
    // CGI output ignores the thousands separator.
    EXPECT_EQ(Show(kOutputCgi), "1260");
    EXPECT_EQ(host.beeps, 0);

    // With two decimals, ROUND(2.345,2) gives 2.35 and the grid shows exactly two places.
    column.decimals = 2;
    Parse("ROUND(2.345,2)");
    EXPECT_EQ(Show(), "2.35");
}

TEST_F(CellValues, ZeroShowsOnlyWhereAsked)
{
    Column(ColumnType::Number);
    // Blank text stores a valid zero, not an invalid number. The grid hides zero because showZero
    // is off, while CGI and find output write 0.
    EXPECT_EQ(Parse(""), "");
    EXPECT_TRUE(cell.number.IsValid());
    EXPECT_EQ(Show(kOutputGrid), "");
    EXPECT_EQ(Show(kOutputCgi), "0");
    EXPECT_EQ(Show(kOutputFind), "0");
    // Parsing in find mode returns the find-mode text, so zero comes back as 0.
    EXPECT_EQ(Parse("0", kOutputFind), "0");
}

TEST_F(CellValues, RefusedNumbersKeepTheOldValueWithABeepAndAReason)
{
    ColumnRecord& column = Column(ColumnType::Number);
    column.thousands = true;
    Parse("1200");
    CString reason = "stale";
    // A refused text returns the old value formatted by the column (1,200 with thousands), writes
    // the reason over the stale one and beeps once. The stored 12000000 units are still the
    // earlier 1200.
    EXPECT_EQ(Parse("abc", kOutputGrid, &reason), "1,200");
    EXPECT_EQ(reason, "abc は数値として変換できません");
    EXPECT_EQ(cell.number.GetValue().GetUnits(), 12000000);
    EXPECT_EQ(host.beeps, 1);
    // Division by zero, exponent notation, a malformed separator pattern and the full-width
    // division sign are each refused with one beep, which brings the count to 5.
    for (const char* refused : {"5/0", "1e3", "1,2.3.4", "１０÷２"}) {
        Parse(refused, kOutputGrid, &reason);
        EXPECT_FALSE(reason.IsEmpty()) << refused;
        EXPECT_EQ(cell.number.GetValue().GetUnits(), 12000000) << refused;
    }
    EXPECT_EQ(host.beeps, 5);
    // Full-width digits and the full-width slash read as 10/2 = 5, and an accepted text clears the
    // reason.
    EXPECT_EQ(Parse("１０／２", kOutputGrid, &reason), "5");
    EXPECT_TRUE(reason.IsEmpty());
    // Blank text is no refusal: it stores 0.
    EXPECT_EQ(Parse(" ", kOutputGrid, &reason), "");
    EXPECT_TRUE(reason.IsEmpty());
    EXPECT_EQ(cell.number.GetValue().GetUnits(), 0);
    EXPECT_EQ(host.beeps, 5);
}

TEST_F(CellValues, NumbersOutsideTheBoundsStoreTheBound)
{
    ColumnRecord& column = Column(ColumnType::Number);
    column.hasMax = true;
    column.maxValue = CNumber(100);
    column.hasMin = true;
    column.minValue = CNumber(-5);
    // 250 above the maximum of 100 stores 100, and -7 below the minimum of -5 stores -5. Each
    // clamp beeps once, while 50 inside the bounds adds no beep.
    EXPECT_EQ(Parse("250"), "100");
    EXPECT_EQ(Parse("-7"), "-5");
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(Parse("50"), "50");
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(CellValues, OnlyTheFieldOfTheColumnTypeChanges)
{
    // Fields of other types are set first, to show that parsing writes only the field of the
    // column's type.
    cell.text = "残す";
    cell.yesNo = true;
    Column(ColumnType::Number);
    Parse("3");
    EXPECT_EQ(cell.text, "残す");
    EXPECT_TRUE(cell.yesNo);
    // A column of type None stores nothing: Parse returns the empty text and the number keeps
    // 30000 units, the 3 stored above.
    Column(ColumnType::None);
    EXPECT_EQ(Parse("9"), "");
    EXPECT_EQ(cell.number.GetValue().GetUnits(), 30000);
}

TEST_F(CellValues, DateKindsWithoutPatternUseTheirDefaults)
{
    ColumnRecord& column = Column(ColumnType::Date);
    // With no pattern, a date-and-time column zero-pads month and day, and grid and file output
    // get the same text.
    column.dateKind = DateKind::DateAndTime;
    EXPECT_EQ(Parse("2008/3/4 14:07:09"), "2008/03/04 14:07:09");
    EXPECT_EQ(Show(kOutputGrid), "2008/03/04 14:07:09");
    EXPECT_EQ(Show(kOutputFile), "2008/03/04 14:07:09");
    // File output of a Date kind writes only the date part.
    column.dateKind = DateKind::Date;
    EXPECT_EQ(Show(kOutputFile), "2008/03/04");
    // datePattern drives grid output and the text Parse returns, while CGI and web output keep the
    // default form. datePrintPattern drives print output only.
    column.datePattern = "GGGEE年M月D日(WW)";
    EXPECT_EQ(Show(kOutputGrid), "平成20年3月4日(火)");
    EXPECT_EQ(Show(kOutputCgi), "2008/03/04");
    column.datePrintPattern = "M/D";
    EXPECT_EQ(Show(kOutputPrint), "3/4");
    EXPECT_EQ(Show(kOutputWeb), "2008/03/04");
    // A date with other separators is accepted and returned in the column's pattern.
    EXPECT_EQ(Parse("2008-03-04"), "平成20年3月4日(火)");
}

TEST_F(CellValues, MidnightIsATimeNotAnEmptyCell)
{
    Column(ColumnType::Date).dateKind = DateKind::Time;
    // Midnight parses to a valid time and is written as 00:00:00 in both file and grid output.
    EXPECT_EQ(Parse("00:00:00"), "00:00:00");
    EXPECT_TRUE(cell.date.IsValid());
    EXPECT_EQ(Show(kOutputFile), "00:00:00");
    EXPECT_EQ(Show(kOutputGrid), "00:00:00");
}

TEST_F(CellValues, TextThatIsNoDateKeepsTheOldDate)
{
    ColumnRecord& column = Column(ColumnType::Date);
    Parse("2008/03/04");
    CString reason;
    // Each refused text returns the last good date, beeps, and gets the date reason built from the
    // text itself. Impossible days such as 11/31 and 2/30, and month 13, are refused rather than
    // rolled over.
    for (const char* refused : {"昨日", "2024/11/31", "2024/2/30", "2024/13/1", "R1.4.30"}) {
        EXPECT_EQ(Parse(refused, kOutputGrid, &reason), "2008/03/04") << refused;
        EXPECT_EQ(reason, CString(refused) + " は日付として変換できません");
    }
    EXPECT_EQ(host.beeps, 5);
    // A time column uses its own reason, and the refused 25:00 is the sixth beep.
    column.dateKind = DateKind::Time;
    Parse("25:00", kOutputGrid, &reason);
    EXPECT_EQ(reason, "25:00 は時刻として変換できません");
    // A blank text empties the cell without a word.
    column.dateKind = DateKind::Date;
    // The count staying at 6 shows that blank text adds no beep.
    EXPECT_EQ(Parse("  ", kOutputGrid, &reason), "");
    EXPECT_TRUE(reason.IsEmpty());
    EXPECT_FALSE(cell.date.IsValid());
    EXPECT_EQ(host.beeps, 6);
}

TEST_F(CellValues, DatesAsPeopleTypeThemAndAsTheColumnShowsThem)
{
    ColumnRecord& column = Column(ColumnType::Date);
    column.datePattern = "GGGEE年M月D日(WW)";
    // Era names, the era letter with dots, full-width digits and slashes, eight bare digits and
    // the column's own display form with weekday all parse to the same day. That day is shown in
    // the pattern with a two-digit era year.
    for (const char* typed :
         {"令和6年3月5日", "R6.3.5", "２０２４／３／５", "20240305", "令和06年3月5日(火)"}) {
        EXPECT_EQ(Parse(typed), "令和06年3月5日(火)") << typed;
    }
    // Parsing the shown text gives the same text back, so the display pattern round-trips.
    EXPECT_EQ(Parse(Show()), "令和06年3月5日(火)");
    // The first-year word parses as era year 1 and is shown as 01.
    EXPECT_EQ(Parse("令和元年5月1日"), "令和01年5月1日(水)");
    column.datePattern.Empty();
    column.dateKind = DateKind::Time;
    // In a time column four bare digits read as hours and minutes, and time words and full-width
    // colons are accepted; seconds default to 00.
    EXPECT_EQ(Parse("0905"), "09:05:00");
    EXPECT_EQ(Parse("10時30分"), "10:30:00");
    EXPECT_EQ(Parse("１０：３０"), "10:30:00");
    EXPECT_EQ(host.beeps, 0);
    column.dateKind = DateKind::Date;
    CString reason;
    Parse("0905", kOutputGrid, &reason);
    EXPECT_FALSE(reason.IsEmpty()) << "bare digits are a time only in a time column";
}

TEST_F(CellValues, RefusedTextLeavesTheRowAlone)
{
    ColumnRecord& column = Column(ColumnType::Number);
    column.showZero = true;
    Define();
    doc->Display().SetRows({}, true);
    CString reason;
    // A refused text on the new-row line returns the text of a zero cell, which is 0 with showZero
    // on.
    EXPECT_EQ(doc->SetCellTextAt(0, 0, "abc", &reason), "0");
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine) << "no row is taken for a refused text";
    EXPECT_FALSE(doc->Undo().CanUndo());

    // An accepted text on the new-row line allocates a row and records one undo step.
    EXPECT_EQ(doc->SetCellTextAt(0, 0, "7", &reason), "7");
    EXPECT_TRUE(reason.IsEmpty());
    const int row = doc->Display().RowAt(0);
    ASSERT_GE(row, 0);
    // Clears the row's change moment so the next check can see whether a refused text touched it.
    TestRecords::Row(*doc, row).lastChange = CDateEx();
    // A trailing operator fails with the format reason rather than the number reason, and the
    // stored 70000 units (7) stay.
    EXPECT_EQ(doc->SetCellTextAt(0, 0, "7+", &reason), "7");
    EXPECT_EQ(reason, "書式を理解することができません");
    EXPECT_EQ(doc->GetRow(row).GetCell(column.slot).number.GetValue().GetUnits(), 70000);
    EXPECT_FALSE(doc->GetRow(row).lastChange.IsValid()) << "a refused text is no change";
    // Undoing removes the row that the accepted text created.
    doc->OnUndo();
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine) << "the one step undone was the accepted text";
    EXPECT_FALSE(doc->Undo().CanUndo());
}

TEST_F(CellValues, DatesOutsideTheBoundsStoreTheBound)
{
    ColumnRecord& column = Column(ColumnType::Date);
    column.hasMinDate = true;
    column.minDate.SetDate(2000, 1, 1);
    column.hasMaxDate = true;
    column.maxDate.SetDate(2010, 12, 31);
    // A date before the minimum stores the minimum and one after the maximum stores the maximum,
    // each with a beep.
    EXPECT_EQ(Parse("1999/05/05"), "2000/01/01");
    EXPECT_EQ(Parse("2020/05/05"), "2010/12/31");
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(CellValues, MarkLinksOnlyOnWebPages)
{
    Column(ColumnType::Mark);
    Parse("http://a.jp");
    // Web output gives a URL a leading $: and wraps it in a link, and a text with @ gets a mailto
    // link. A text that is neither is written as it is.
    EXPECT_EQ(Show(kOutputWeb), "$:<A HREF=\"http://a.jp\">http://a.jp</A>");
    EXPECT_EQ(Show(kOutputGrid), "http://a.jp");
    EXPECT_EQ(Show(kOutputFile), "http://a.jp");
    Parse("info@a.jp");
    EXPECT_EQ(Show(kOutputWeb), "$:<A HREF=\"mailto:info@a.jp\">info@a.jp</A>");
    Parse("A-12");
    EXPECT_EQ(Show(kOutputWeb), "A-12");
}

TEST_F(CellValues, MarkLinksEscapeTheirText)
{
    Column(ColumnType::Mark);
    // Quotes and angle brackets are escaped as entities in both the link target and its text.
    Parse("http://a.jp/?q=\"><script>");
    EXPECT_EQ(Show(kOutputWeb), "$:<A HREF=\"http://a.jp/?q=&quot;&gt;&lt;script&gt;\">"
                                "http://a.jp/?q=&quot;&gt;&lt;script&gt;</A>");
    // The cell's own leading $: and tag stay inside the escaped mailto link.
    Parse("$:<b>@x.jp");
    EXPECT_EQ(Show(kOutputWeb), "$:<A HREF=\"mailto:$:&lt;b&gt;@x.jp\">$:&lt;b&gt;@x.jp</A>");
}

TEST_F(CellValues, CellsOfRowsNotInUseReadEmpty)
{
    // Row 4 gets text directly without being marked in use, and its text is not read until inUse
    // is set.
    TestRecords::Row(*doc, 4).EditCells().SetText(0, "stale");
    EXPECT_EQ(doc->GetCellText(0, 0, 4, kOutputGrid), "");
    TestRecords::Row(*doc, 4).inUse = true;
    EXPECT_EQ(doc->GetCellText(0, 0, 4, kOutputGrid), "stale");
}

TEST(HeaderFooter, TokensAreReplacedOnce)
{
    CDateEx now;
    // Page 2 of 5, the title and this fixed moment feed every expansion below.
    now.SetDateTime(2008, 3, 4, 9, 5, 7);
    auto expand = [&](const char* text) { return CHeaderFooterText::Expand(text, "一覧", now, 2, 5); };
    // &p and &P give the page and the page count. &Y, &M, &D and &h are unpadded, while &m and &s
    // have two digits.
    EXPECT_EQ(expand("- &p / &P -"), "- 2 / 5 -");
    EXPECT_EQ(expand("&Y/&M/&D &h:&m:&s"), "2008/3/4 9:05:07");
    // &y gives the two-digit year, &G&g the era letter and era year, and &W the weekday.
    EXPECT_EQ(expand("&y &G&g &W"), "08 H20 火");
    EXPECT_EQ(expand("&t"), "一覧");
    // && writes a single & and the following D stays literal, so each token is replaced only once.
    EXPECT_EQ(expand("&&D"), "&D");
    EXPECT_EQ(expand("a&x"), "a???");
    EXPECT_EQ(expand("end&"), "end???");
    EXPECT_EQ(expand("&表"), "???");
}

TEST_F(CellValues, DocumentExpandsWithItsTitleAndTheMomentOfPrinting)
{
    doc->Settings().SetTitle("商品");
    // printed fixes the moment the document reads as now, so the header shows that moment beside
    // the document's title.
    FixedWallClock printed(2030, 11, 22, 8, 9, 10);
    EXPECT_EQ(doc->ExpandHeaderFooter("&t &p &Y/&M/&D &h:&m:&s", 1, 1), "商品 1 2030/11/22 8:09:10");
}

} // namespace
