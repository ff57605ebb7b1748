/*
 * Tests RowCells, which stores the cells of one row in slots from 0 below kMaxColumns, with at
 * most one value in each slot plus a text colour and a back colour. The tests check that each kind
 * of value reads back, and that empty values and default colours take no room. They check that a
 * value of another kind replaces what a slot held, and that the text storage stays whole through
 * many rewrites and through copies taken from the same row. They also check that Copy and Clear
 * handle colours and values together, that Set chooses the kind from the column type alone, and
 * that slots outside the row are ignored.
 */
#include "list/RowCells.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Slot 127 reads back, so the row holds at least 128 slots. The four written slots give a
// ValueCount of 4.
TEST(RowCells, EachKindReadsBackAndAnUnwrittenSlotReadsEmpty)
{
    RowCells cells;
    COleDateTime date;
    date.SetDateTime(2024, 5, 1, 13, 45, 10);
    cells.SetText(0, "表示テキスト");
    cells.SetNumber(1, COleCurrency(-12345678));
    cells.SetDate(2, date);
    cells.SetYesNo(127, true);

    EXPECT_EQ(cells.Text(0), "表示テキスト");
    EXPECT_EQ(cells.Number(1), COleCurrency(-12345678));
    EXPECT_EQ(cells.Date(2), date);
    EXPECT_TRUE(cells.YesNo(127));
    EXPECT_EQ(cells.ValueCount(), 4);

    // Slot 3 was never written: every field reads as its default, including a null date and
    // kDefaultColor for both colours.
    const CellRecord unwritten = cells.Get(3);
    EXPECT_TRUE(unwritten.text.IsEmpty());
    EXPECT_EQ(unwritten.number.GetValue(), COleCurrency());
    EXPECT_EQ(unwritten.date.GetStatus(), COleDateTime::null);
    EXPECT_FALSE(unwritten.yesNo);
    EXPECT_EQ(unwritten.textColor, kDefaultColor);
    EXPECT_EQ(unwritten.backColor, kDefaultColor);
    // -1 and kMaxColumns lie just outside the row and read as empty text.
    EXPECT_EQ(cells.Get(-1).text, "");
    EXPECT_EQ(cells.Get(kMaxColumns).text, "");
}

// An invalid currency is kept as a value, but a date whose parse failed is not, so only one of the
// two writes counts.
TEST(RowCells, AnInvalidNumberIsKeptAndADateThatFailedIsNone)
{
    RowCells cells;
    cells.SetNumber(0, COleCurrency(0, COleCurrency::invalid));
    COleDateTime failed;
    failed.ParseDateTime("no date");
    cells.SetDate(1, failed);
    EXPECT_EQ(cells.Number(0).GetStatus(), COleCurrency::invalid) << "it sorts apart from a blank 0";
    EXPECT_FALSE(cells.Date(1).IsValid());
    EXPECT_EQ(cells.ValueCount(), 1);
}

TEST(RowCells, EmptyValuesAndDefaultColoursTakeNoRoom)
{
    RowCells cells;
    // Each write stores an empty value: empty text, a zero currency, a null date, false, and
    // default colours. The row therefore stays empty.
    cells.SetText(0, "");
    cells.SetNumber(1, COleCurrency());
    cells.SetDate(2, COleDateTime(0, COleDateTime::null));
    cells.SetYesNo(3, false);
    cells.SetColors(4, kDefaultColor, kDefaultColor);
    EXPECT_TRUE(cells.IsEmpty());

    // A colour is kept apart from the value. Clearing the text leaves a ValueCount of 0 but
    // colours still present. Only resetting both colours empties the row, and no text bytes
    // remain.
    cells.SetText(0, "a");
    cells.SetColors(0, RGB(1, 2, 3), kDefaultColor);
    cells.SetText(0, "");
    EXPECT_EQ(cells.ValueCount(), 0);
    EXPECT_TRUE(cells.HasColours()) << "a colour stays without a value";
    cells.SetColors(0, kDefaultColor, kDefaultColor);
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_EQ(cells.TextBytes(), 0u);
}

// The number replaces the text in slot 5 and drops its four bytes from TextBytes. The yes/no value
// then replaces the number, and the slot still counts once.
TEST(RowCells, AValueOfAnotherKindTakesTheSlotsPlace)
{
    RowCells cells;
    cells.SetText(5, "1234");
    cells.SetNumber(5, COleCurrency(1234 * COleCurrency::kUnitsPerOne));
    EXPECT_EQ(cells.KindAt(5), RowCells::Kind::Number);
    EXPECT_EQ(cells.Text(5), "");
    EXPECT_EQ(cells.TextBytes(), 0u);
    cells.SetYesNo(5, true);
    EXPECT_EQ(cells.Number(5), COleCurrency());
    EXPECT_TRUE(cells.Get(5).yesNo);
    EXPECT_EQ(cells.ValueCount(), 1);
}

// Every slot first gets a text of 1 to 7 letters. For 50 rounds, every third slot then gets 1 to
// 40 copies of one letter and one slot is cleared, so texts grow, shrink and are freed in mixed
// order.
TEST(RowCells, RewrittenTextsStayWhole)
{
    RowCells cells;
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        cells.SetText(slot, std::string(slot % 7 + 1, static_cast<char>('a' + slot % 26)));
    }
    // Longer and shorter texts over and over, and slots freed among them.
    for (int round = 0; round < 50; ++round) {
        for (int slot = round % 3; slot < kMaxColumns; slot += 3) {
            cells.SetText(slot, std::string((slot + round) % 40 + 1, static_cast<char>('A' + round % 26)));
        }
        cells.SetText((round * 11) % kMaxColumns, "");
    }
    // Each live text must be a single repeated letter, so bytes left over from another text would
    // show as a mixed letter. TextBytes must also equal the sum of the live lengths.
    size_t live = 0;
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        const std::string_view text = cells.Text(slot);
        live += text.size();
        if (!text.empty()) {
            EXPECT_EQ(text.find_first_not_of(text[0]), std::string_view::npos) << "slot " << slot;
        }
    }
    EXPECT_EQ(cells.TextBytes(), live);
    // Round 49 starts at slot 49 % 3 = 1 and steps by 3, so it writes slot 49 last: (49 + 49) % 40
    // + 1 = 19 copies of 'A' + 49 % 26, which is 'X'.
    EXPECT_EQ(cells.Text(49), std::string((49 + 49) % 40 + 1, 'A' + 49 % 26)) << "its last text";
}

// Each SetText is given a view into the row's own storage. The text is copied forward 19 times,
// then slot 0 is set to a part of itself, and both must still read whole.
TEST(RowCells, ATextCanBeCopiedFromTheSameRow)
{
    RowCells cells;
    cells.SetText(0, "とても長い商品の名前、二行にわたる説明つき");
    for (int slot = 1; slot < 20; ++slot) {
        cells.SetText(slot, cells.Text(slot - 1));
    }
    cells.SetText(0, cells.Text(0).substr(3));
    EXPECT_EQ(cells.Text(19), "とても長い商品の名前、二行にわたる説明つき");
    EXPECT_EQ(cells.Text(0), CString("とても長い商品の名前、二行にわたる説明つき").Mid(3).view());
}

// Copy carries a slot's value and both colours. Slot 2 takes the text and colours over its own
// number. Slot 9 becomes empty, though it held text, and takes the green back colour. Clear(2)
// then resets slot 2 alone.
TEST(RowCells, ColoursAndValuesAreCopiedAndClearedTogether)
{
    RowCells from;
    from.SetText(2, "赤");
    from.SetColors(2, RGB(255, 0, 0), RGB(0, 0, 255));
    from.SetColors(9, kDefaultColor, RGB(0, 255, 0));

    RowCells to;
    to.SetNumber(2, COleCurrency(5));
    to.SetText(9, "消える");
    to.Copy(2, from);
    to.Copy(9, from);
    EXPECT_EQ(to.Text(2), "赤");
    EXPECT_EQ(to.TextColor(2), RGB(255, 0, 0));
    EXPECT_EQ(to.BackColor(2), RGB(0, 0, 255));
    EXPECT_EQ(to.KindAt(9), RowCells::Kind::Empty);
    EXPECT_EQ(to.BackColor(9), RGB(0, 255, 0));

    to.Clear(2);
    EXPECT_EQ(to.Get(2).text, "");
    EXPECT_EQ(to.TextColor(2), kDefaultColor);
    EXPECT_EQ(to.BackColor(9), RGB(0, 255, 0)) << "the other slot keeps its colour";
}

// One CellValue holding every kind is set under each column type, so only the type decides what is
// stored: Mark stores text and None stores nothing.
TEST(RowCells, CellsAreStoredByTheColumnTypeOnly)
{
    CellValue value;
    value.text = "text";
    value.number.SetInteger(7);
    value.date.SetDate(2020, 2, 29);
    value.yesNo = true;
    const std::pair<ColumnType, RowCells::Kind> kinds[] = {
        {ColumnType::YesNo, RowCells::Kind::YesNo}, {ColumnType::Text, RowCells::Kind::Text},
        {ColumnType::Mark, RowCells::Kind::Text},   {ColumnType::Number, RowCells::Kind::Number},
        {ColumnType::Date, RowCells::Kind::Date},   {ColumnType::None, RowCells::Kind::Empty}};
    for (const auto& [type, kind] : kinds) {
        RowCells cells;
        cells.Set(0, type, value);
        EXPECT_EQ(cells.KindAt(0), kind) << "type " << CodeOf(type);
        EXPECT_EQ(cells.ValueCount(), kind == RowCells::Kind::Empty ? 0 : 1) << "type " << CodeOf(type);
    }
}

// Writes below 0 or at kMaxColumns, including colours and Clear, leave the row empty.
TEST(RowCells, SlotsOutsideTheRowAreIgnored)
{
    RowCells cells;
    cells.SetText(-1, "x");
    cells.SetNumber(kMaxColumns, COleCurrency(1));
    cells.SetColors(kMaxColumns, RGB(1, 1, 1), RGB(1, 1, 1));
    cells.Clear(-5);
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_EQ(cells.KindAt(kMaxColumns), RowCells::Kind::Empty);
}
