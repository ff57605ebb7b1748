/*
 * Tests CDateEx: how SetDateTime carries out-of-range parts into larger units, its null and
 * invalid states, Japanese era and weekday lookup, the FormatDate pattern language, and
 * ParseDateTime. The Date helper builds every value through SetDateTime, so all the carry cases
 * take the same path. GetToday and COleDateTime::GetCurrentTime are checked against a
 * FixedWallClock object set for the test.
 */
#include "foundation/DateEx.h"
#include "platform/WallClock.h"

#include <gtest/gtest.h>

namespace {

// Time parts default to zero, so a plain date starts at midnight.
CDateEx Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    CDateEx date;
    date.SetDateTime(year, month, day, hour, minute, second);
    return date;
}

} // namespace

TEST(DateExNormalise, DaysCarryIntoMonths)
{
    EXPECT_EQ(Date(2024, 1, 32).FormatDate("YYYY-MM-DD"), "2024-02-01");
    // Day 0 is the last day of the month before, 29 in the leap year 2024 and 28 in 2023.
    EXPECT_EQ(Date(2024, 3, 0).FormatDate("YYYY-MM-DD"), "2024-02-29");
    EXPECT_EQ(Date(2023, 3, 0).FormatDate("YYYY-MM-DD"), "2023-02-28");
    // Day 0 of January is 31 December, so day -30 is 1 December of the year before.
    EXPECT_EQ(Date(2024, 1, -30).FormatDate("YYYY-MM-DD"), "2023-12-01");
    EXPECT_EQ(Date(2024, 1, 366).FormatDate("YYYY-MM-DD"), "2024-12-31");
}

TEST(DateExNormalise, MonthsCarryIntoYears)
{
    EXPECT_EQ(Date(2024, 13, 1).FormatDate("YYYY-MM-DD"), "2025-01-01");
    // Month 0 is December of the year before, and month -12 goes back another year.
    EXPECT_EQ(Date(2024, 0, 1).FormatDate("YYYY-MM-DD"), "2023-12-01");
    EXPECT_EQ(Date(2024, -12, 1).FormatDate("YYYY-MM-DD"), "2022-12-01");
    EXPECT_EQ(Date(2024, 25, 1).FormatDate("YYYY-MM-DD"), "2026-01-01");
}

TEST(DateExNormalise, TimeCarriesIntoDays)
{
    // One second before midnight on 1 March falls on 29 February in a leap year.
    EXPECT_EQ(Date(2024, 3, 1, 0, 0, -1).FormatDate("YYYY-MM-DD HH:NN:SS"), "2024-02-29 23:59:59");
    EXPECT_EQ(Date(2024, 12, 31, 23, 59, 60).FormatDate("YYYY-MM-DD HH:NN:SS"), "2025-01-01 00:00:00");
    // 25 hours and 61 minutes become one day plus 2:01.
    EXPECT_EQ(Date(2024, 1, 1, 25, 61, 0).FormatDate("YYYY-MM-DD HH:NN:SS"), "2024-01-02 02:01:00");
    CDateEx date;
    date.SetDate(2024, 1, 1);
    EXPECT_EQ(date.FormatDate("HH:NN:SS"), "00:00:00");
}

TEST(DateExNormalise, ResultsOutsideTheYearsAreInvalid)
{
    // Year 99 is below the supported range, so the date is invalid and formats as empty.
    EXPECT_FALSE(Date(99, 12, 31).IsValid());
    EXPECT_EQ(Date(99, 12, 31).FormatDate("YYYY"), "");
    // Midnight after 9999-12-31 carries into year 10000, out of range.
    EXPECT_FALSE(Date(9999, 12, 31, 24, 0, 0).IsValid());
    // Month 13 of year 99 carries into 1 January of year 100, which is valid.
    EXPECT_TRUE(Date(99, 13, 1).IsValid());
    EXPECT_FALSE(Date(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX).IsValid());
    EXPECT_FALSE(Date(2000, 1, INT_MIN).IsValid());
}

TEST(DateExNull, NoDateFormatsEmpty)
{
    CDateEx date;
    // A default CDateEx is null, with serial 0, empty text and weekday index -1.
    EXPECT_EQ(date.GetStatus(), COleDateTime::null);
    EXPECT_EQ(date.GetSerial(), 0.0);
    EXPECT_EQ(date.FormatDate("YYYY/MM/DD"), "");
    EXPECT_EQ(date.Format("%Y"), "");
    EXPECT_EQ(date.GetWeekdayIndex(), -1);
    EXPECT_EQ(date.GetWeekdayName(true), "");
    EXPECT_EQ(date.GetEraName(), "");
}

TEST(DateExDays, DaysInMonth)
{
    // 1900 is a century year not divisible by 400, so it is not a leap year; 2000 is.
    EXPECT_EQ(GetDaysInMonth(1900, 2), 28);
    EXPECT_EQ(GetDaysInMonth(2000, 2), 29);
    EXPECT_EQ(GetDaysInMonth(2023, 2), 28);
    EXPECT_EQ(GetDaysInMonth(2024, 4), 30);
    EXPECT_EQ(GetDaysInMonth(2024, 12), 31);
    EXPECT_EQ(GetDaysInMonth(2024, 13), 0);
    EXPECT_EQ(GetDaysInMonth(2024, 0), 0);
}

TEST(DateExDays, TodayIsTheClocksDateWithoutItsTime)
{
    FixedWallClock afternoon(2031, 7, 4, 15, 16, 17);
    EXPECT_EQ(GetToday().FormatDate("YYYY/MM/DD HH:NN:SS"), "2031/07/04 00:00:00");
    // GetCurrentTime keeps the clock's time of day, which GetToday strips.
    EXPECT_EQ(CDateEx(COleDateTime::GetCurrentTime()).FormatDate("YYYY/MM/DD HH:NN:SS"),
              "2031/07/04 15:16:17");
}

TEST(DateExEra, BoundariesOfTheEras)
{
    struct Case
    {
        int year, month, day;
        const char* gee;
        const char* name;
    } cases[] = {
        {2019, 5, 1, "R01", "令和"},  {2019, 4, 30, "H31", "平成"},  {1989, 1, 8, "H01", "平成"},
        {1989, 1, 7, "S64", "昭和"},  {1926, 12, 25, "S01", "昭和"}, {1926, 12, 24, "T15", "大正"},
        {1912, 7, 30, "T01", "大正"}, {1912, 7, 29, "M45", "明治"},  {1868, 1, 1, "M01", "明治"},
        {2024, 6, 1, "R06", "令和"},
    };
    // Each pair is an era's first day, whose year is 01, and the day before, which is the last
    // year of the previous era.
    for (const Case& c : cases) {
        CDateEx date = Date(c.year, c.month, c.day);
        EXPECT_EQ(date.FormatDate("GEE"), c.gee) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.GetEraName(), c.name);
    }
}

TEST(DateExEra, BeforeTheEras)
{
    CDateEx date = Date(1867, 12, 31);
    EXPECT_EQ(date.GetEra(), ' ');
    EXPECT_EQ(date.GetEraName(), "");
    EXPECT_EQ(date.GetEraYear(), 0);
    // Before the first era, G is a space, GG and GGG are empty and EE is 00.
    EXPECT_EQ(date.FormatDate("[G][GG][GGG][EE]"), "[ ][][][00]");
}

TEST(DateExEra, NewestEraInPatterns)
{
    EXPECT_EQ(Date(2019, 5, 1).FormatDate("GGGEE年"), "令和01年");
    // GG gives the first character of the era name, and a single E leaves the year unpadded.
    EXPECT_EQ(Date(2019, 5, 1).FormatDate("GG E"), "令 1");
    EXPECT_EQ(Date(2019, 4, 30).FormatDate("GGGE年"), "平成31年");
}

TEST(DateExWeekday, NamesByIndex)
{
    // Index 0 is Monday; 3 March 2008 was a Monday.
    CDateEx tuesday = Date(2008, 3, 4);
    EXPECT_EQ(tuesday.GetWeekdayIndex(), 1);
    EXPECT_EQ(tuesday.GetWeekdayName(true), "火");
    EXPECT_EQ(tuesday.GetWeekdayName(false), "Tue");
    const char* english[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const char* japanese[] = {"月", "火", "水", "木", "金", "土", "日"};
    for (int i = 0; i < 7; ++i) {
        CDateEx date = Date(2008, 3, 3 + i);
        EXPECT_EQ(date.GetWeekdayIndex(), i);
        EXPECT_EQ(date.FormatDate("W"), english[i]);
        EXPECT_EQ(date.FormatDate("WW"), japanese[i]);
    }
}

TEST(DateExFormatDate, PatternsOfTheProgram)
{
    CDateEx date = Date(2008, 3, 4, 14, 7, 9);
    EXPECT_EQ(date.FormatDate("YYYY/MM/DD"), "2008/03/04");
    EXPECT_EQ(date.FormatDate("GGGEE年M月D日(WW)"), "平成20年3月4日(火)");
    EXPECT_EQ(date.FormatDate("GEE.MM.DD"), "H20.03.04");
    EXPECT_EQ(date.FormatDate("HH:NN:SS"), "14:07:09");
    EXPECT_EQ(date.FormatDate("H:N:S"), "14:7:9");
    // NNN is minutes since midnight: 14 * 60 + 7 = 847.
    EXPECT_EQ(date.FormatDate("NNN"), "847");
    EXPECT_EQ(date.FormatDate("W"), "Tue");
    EXPECT_EQ(date.FormatDate("YY"), "08");
    EXPECT_EQ(date.FormatDate("GG"), "平");
    // Lower-case letters are not tokens.
    EXPECT_EQ(date.FormatDate("yyyy-mm"), "yyyy-mm");
    // The longest token is taken first, so YYYYY is YYYY followed by a literal Y.
    EXPECT_EQ(date.FormatDate("YYYYY"), "2008Y");
}

TEST(DateExFormatDate, YearsAreSpacePadded)
{
    // A three-digit year is padded with a space, not a zero.
    EXPECT_EQ(Date(999, 1, 1).FormatDate("YYYY"), " 999");
    EXPECT_EQ(Date(2005, 1, 1).FormatDate("YY"), "05");
}

TEST(DateExFormatDate, DoubleByteCharactersNeverMatchTokens)
{
    // The second bytes of 年 and 日 are 'N' and 'u', of 表 a backslash, of ソ 'm'.
    CDateEx date = Date(2008, 3, 4, 14, 7, 9);
    EXPECT_EQ(date.FormatDate("YYYY年NN"), "2008年07");
    EXPECT_EQ(date.FormatDate("表ソ"), "表ソ");
}

TEST(DateExFormatDate, AmpersandQuotesTheNextCharacter)
{
    CDateEx date = Date(2008, 3, 4);
    // &Y outputs a literal Y, YY gives 08, and the single Y left over is not a token.
    EXPECT_EQ(date.FormatDate("&YYYY"), "Y08Y");
    EXPECT_EQ(date.FormatDate("&&"), "&");
    // & quotes a whole double-byte character, both of its bytes.
    EXPECT_EQ(date.FormatDate("&年D"), "年4");
}

TEST(DateExFormatDate, PatternEndsNeverReadPast)
{
    CDateEx date = Date(2008, 3, 4);
    // A trailing & or a lone lead byte at the end is copied as it stands, without reading past the
    // terminator.
    EXPECT_EQ(date.FormatDate("D&"), "4&");
    EXPECT_EQ(date.FormatDate(std::string("D\x94").c_str()), "4\x94");
    EXPECT_EQ(date.FormatDate(std::string("D&\x94").c_str()), "4\x94");
}

TEST(DateExParse, TextIntoADate)
{
    CDateEx date;
    ASSERT_TRUE(date.ParseDateTime("2008/3/4 14:07:09"));
    EXPECT_EQ(date.FormatDate("GGGEE年M月D日 HH:NN:SS"), "平成20年3月4日 14:07:09");
    // Unlike SetDateTime, parsing does not carry 30 February into March; it marks the date
    // invalid.
    EXPECT_FALSE(date.ParseDateTime("2008/2/30"));
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(date.FormatDate("YYYY"), "");
}
