/*
 * Tests the model behind the column definition dialog. CListInfoColumns is loaded from a document,
 * edited by grid row and cell, checked and applied. Afterwards the document's column list, every
 * row's values, the sort keys and the undo history reflect the edit. A type change converts each
 * stored value, and CListInfoApply asks the host before a change that loses values and makes the
 * whole set one undo step. The fixture writes rows through SetCellTextAt on the new-row line;
 * later tests cover the summary text, CColumnDetail's per-type field copy and CDropChoiceList's
 * row editing.
 */
#include "list/ColumnDetail.h"
#include "list/DropChoiceList.h"
#include "list/ListInfoApply.h"
#include "list/ListInfoColumns.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the dialog during a set: no pauses, never stopped.
class QuietObserver : public CPhotoReconverter::Observer
{
  public:
    void BeforePhoto(int) override {}
    bool StopRequested() override { return false; }
};

class ColumnDefinitions : public ::testing::Test
{
  protected:
    // temp and host are declared before doc, so both exist when the document is built from host.
    ColumnDefinitions() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(temp.Path());
    }

    // A row whose first three cells hold the texts.
    int AddRow(const char* first, const char* second, const char* third)
    {
        // The last display line is the new-row line. Writing into it creates the row, and
        // AppendNewRowLine adds a fresh new-row line after it, so the returned index is the new
        // row's line.
        const int line = doc->Display().Count() - 1;
        doc->SetCellTextAt(0, line, first);
        doc->SetCellTextAt(1, line, second);
        doc->SetCellTextAt(2, line, third);
        doc->AppendNewRowLine();
        return line;
    }

    // Reads the grid text of a display line, which is how most assertions here compare values.
    CString Cell(int column, int line) const { return doc->GetCellTextAt(column, line, kOutputGrid); }

    // Writes the loaded dialog state into the document with a fixed title. lockedColumns is passed
    // as given and may exceed the column count.
    void Apply(int lockedColumns = 0) { columns.ApplyTo(*doc, "商品一覧", lockedColumns); }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    CListInfoColumns columns;
};

TEST_F(ColumnDefinitions, ChangingATypeConvertsTheCellsOfThatColumn)
{
    // Each column gets a convertible value, a value that converts to nothing, and an empty or no
    // value.
    AddRow("1,234円", "TRUE", "2024/05/01");
    AddRow("abc", "1", "昨日");
    AddRow("", "0", "");
    columns.Load(*doc);
    columns.SetTypeByName(0, "数値");
    columns.SetTypeByName(1, "Yes/No");
    columns.SetTypeByName(2, "日付");
    Apply();

    // 1,234円 becomes 1234: the separator and the trailing unit are dropped, and without thousands
    // the grid shows no comma.
    EXPECT_EQ(Cell(0, 0), "1234");
    EXPECT_EQ(Cell(0, 1), "") << "abc becomes 0, shown blank";
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(1)).GetCell(doc->Columns().Get(0).slot).number.ToInt(), 0);
    // TRUE and 1 become yes, and 0 becomes no.
    EXPECT_EQ(Cell(1, 0), "true");
    EXPECT_EQ(Cell(1, 1), "true");
    EXPECT_EQ(Cell(1, 2), "false");
    EXPECT_EQ(Cell(2, 0), "2024/05/01");
    EXPECT_EQ(Cell(2, 1), "") << "a text that is no date leaves the cell without one";

    // And back: the values read as the new type shows them.
    columns.Load(*doc);
    columns.SetTypeByName(0, "文字");
    Apply();
    // Back as text, the cell holds 1234, the number's grid text, not the original 1,234円.
    EXPECT_EQ(Cell(0, 0), "1234");
}

TEST_F(ColumnDefinitions, AConversionReadsCellsAsTypingReadsThem)
{
    // Column 0 starts as text holding a full-width number and a full-width minus.
    AddRow("１２３", "20240324", "");
    AddRow("－４５", "-7", "");
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) {
        definition.type = ColumnType::Number;
        definition.thousands = true;
    });
    // These are rewritten after the type change so the cells hold numbers; the grid shows
    // 20,240,324.
    doc->SetCellTextAt(1, 0, "20240324");
    doc->SetCellTextAt(1, 1, "-7");
    ASSERT_EQ(Cell(1, 0), "20,240,324");
    columns.Load(*doc);
    columns.SetTypeByName(0, "数値");
    columns.SetTypeByName(1, "日付");
    Apply();

    const int slot = doc->Columns().Get(0).slot;
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(0)).GetCell(slot).number.ToInt(), 123) << "full-width digits";
    EXPECT_EQ(Cell(0, 1), "-45") << "a full-width sign";
    EXPECT_EQ(Cell(1, 0), "2024/03/24") << "a number is read by its value, not its separators";
    // -7 as a number gives no date, so the cell ends empty.
    EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(ColumnDefinitions, EveryTypeChangeLeavesTheRowOnlyTheNewTypesValue)
{
    using Kind = RowCells::Kind;
    struct Type
    {
        const char* name;
        const char* typed; // written under this type
        const char* shown;
    };
    // The outcome table uses this order for both rows and columns: Yes/No, text, mark, number,
    // date. Text and mark both store Kind::Text.
    const Type types[] = {{"Yes/No", "1", "true"},
                          {"文字", "12 個", "12 個"},
                          {"記号", "2024/05/01", "2024/05/01"},
                          {"数値", "1234", "1234"},
                          {"日付", "2024/5/1", "2024/05/01"}};
    // The grid text and the stored kind after a change from a row's type to a column's type.
    struct Outcome
    {
        const char* shown;
        Kind kind;
    };
    const Kind none = Kind::Empty;
    const Kind yes = Kind::YesNo;
    const Kind text = Kind::Text;
    const Kind number = Kind::Number;
    const Kind date = Kind::Date;
    // For example, text to number keeps the leading 12 of "12 個" as a Number, and date to number
    // turns 2024/05/01 into 20240501. Yes/No to number or date leaves Kind::Empty, and every
    // conversion to Yes/No here stores yes. The diagonal is skipped.
    const Outcome outcomes[5][5] = {
        {{}, {"true", text}, {"true", text}, {"", none}, {"", none}},
        {{"true", yes}, {}, {"12 個", text}, {"12", number}, {"", none}},
        {{"true", yes}, {"2024/05/01", text}, {}, {"20240501", number}, {"2024/05/01", date}},
        {{"true", yes}, {"1234", text}, {"1234", text}, {}, {"", none}},
        {{"true", yes}, {"2024/05/01", text}, {"2024/05/01", text}, {"20240501", number}, {}},
    };
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            if (from == to) {
                continue;
            }
            // Each pair starts from a fresh list, so no value of an earlier pair remains.
            doc->ResetToNewList();
            columns.Load(*doc);
            columns.SetTypeByName(0, types[from].name);
            Apply();
            doc->SetCellTextAt(0, 0, types[from].typed);
            ASSERT_EQ(Cell(0, 0), types[from].shown) << types[from].name;

            columns.Load(*doc);
            columns.SetTypeByName(0, types[to].name);
            Apply();
            const RowCells& cells = doc->GetRow(doc->Display().RowAt(0)).Cells();
            EXPECT_EQ(Cell(0, 0), outcomes[from][to].shown) << types[from].name << " to " << types[to].name;
            EXPECT_EQ(cells.KindAt(doc->Columns().Get(0).slot), outcomes[from][to].kind)
                << types[from].name << " to " << types[to].name;
            // After a conversion a row holds one value, or none when it converts to empty, so
            // nothing of the old type is left behind.
            EXPECT_EQ(cells.ValueCount(), outcomes[from][to].kind == Kind::Empty ? 0 : 1);
        }
    }
}

TEST_F(ColumnDefinitions, ATypeChangeThatLosesValuesAsksFirstAndIsOneUndoStep)
{
    // Column 0's abc and def cannot become numbers, so this set loses values.
    AddRow("1,234円", "TRUE", "x");
    AddRow("abc", "はい", "y");
    AddRow("", "0", "z");
    AddRow("def", "", "w");
    // Clears the modified flag so the apply starts from an unchanged document.
    doc->SetModifiedFlag(false);
    QuietObserver observer;
    // Each run applies the title 商品一覧 with no locked columns and the document's photo sizes.
    const CListInfoApply::Input input{"商品一覧", 0, doc->Settings().PhotoSizes(), true};
    auto changeTypes = [&] {
        columns.Load(*doc);
        columns.SetTypeByName(0, "数値");
        columns.SetTypeByName(1, "Yes/No");
        columns.SetCellText(2, CListInfoColumns::kName, "備考");
        return CListInfoApply(*doc, columns, observer).Run(input);
    };

    // The fake host answers the one question with No, so Run stays open and applies none of the
    // type changes.
    host.answers = {IDNO};
    EXPECT_EQ(changeTypes(), CListInfoApply::Outcome::StayOpen);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kChangeColumnTypeLosingValues.Number());
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Text) << "No changes nothing";
    EXPECT_EQ(Cell(0, 1), "abc");

    // With Yes, the types, the rename and the title are written, はい converts to no, and the undo
    // step is closed by the time Run returns.
    host.answers = {IDYES};
    EXPECT_EQ(changeTypes(), CListInfoApply::Outcome::CloseOk);
    EXPECT_EQ(Cell(0, 0), "1234");
    EXPECT_EQ(Cell(0, 1), "");
    EXPECT_EQ(Cell(1, 1), "false");
    EXPECT_EQ(doc->Columns().Get(2).name, "備考");
    EXPECT_FALSE(doc->Undo().IsStepOpen());

    // One undo gives back the types, the name and every value; redo makes the change again.
    ASSERT_TRUE(doc->Undo().CanUndo());
    doc->OnUndo();
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Text);
    EXPECT_EQ(doc->Columns().Get(1).type, ColumnType::Text);
    EXPECT_EQ(doc->Columns().Get(2).name, "項目3");
    EXPECT_EQ(doc->Settings().Title(), "新規リスト");
    // The original texts come back exactly, including those that converted to zero or no, so the
    // undo step holds every old value.
    const char* const before[][2] = {{"1,234円", "TRUE"}, {"abc", "はい"}, {"", "0"}, {"def", ""}};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(Cell(0, line), before[line][0]) << "line " << line;
        EXPECT_EQ(Cell(1, line), before[line][1]) << "line " << line;
    }
    doc->OnRedo();
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Number);
    EXPECT_EQ(Cell(0, 0), "1234");
    EXPECT_EQ(Cell(1, 0), "true");
    EXPECT_EQ(doc->Columns().Get(2).name, "備考");
}

TEST_F(ColumnDefinitions, TheQuestionNamesEachColumnThatLosesValuesWithHowManyAndTheFirst)
{
    AddRow("1,234円", "12 個", "2024/05/01");
    AddRow("abc", "3", "昨日");
    AddRow("def", "x", "");
    columns.Load(*doc);
    columns.SetTypeByName(0, "数値");
    columns.SetTypeByName(1, "数値");
    columns.SetTypeByName(2, "日付");
    // Each losing column gets one line with its name, how many values would be lost and the first
    // of them. 1,234円 and 12 個 convert, so abc and def, x, and 昨日 are what is lost; empty cells
    // are not counted.
    EXPECT_EQ(columns.LostValues(*doc),
              "[項目1] 2 個 (例 : abc)\n[項目2] 1 個 (例 : x)\n[項目3] 1 個 (例 : 昨日)\n");

    // Every text goes into a mark, and a Yes/No cell that holds no has nothing to lose.
    columns.Load(*doc);
    columns.SetTypeByName(0, "記号");
    EXPECT_TRUE(columns.LostValues(*doc).IsEmpty());
    // Turns column 0 into Yes/No so its cells hold true and false for the next check.
    columns.SetTypeByName(0, "Yes/No");
    Apply();
    ASSERT_EQ(Cell(0, 0), "true");
    ASSERT_EQ(Cell(0, 1), "false");
    columns.Load(*doc);
    columns.SetTypeByName(0, "日付");
    // Only the yes cell has a value to lose as a date; the no cell counts as nothing.
    EXPECT_EQ(columns.LostValues(*doc), "[項目1] 1 個 (例 : true)\n");
}

TEST_F(ColumnDefinitions, RenamingAndMovingKeepTheCellsAndTheSortKeys)
{
    AddRow("a", "b", "c");
    // Key 0 sorts column 2 descending and key 2 sorts column 0 ascending, and then column 2 is
    // moved up over column 1.
    doc->Settings().SetSortKey(0, SortKeyEntry{2, true});
    doc->Settings().SetSortKey(2, SortKeyEntry{0, false});
    columns.Load(*doc);
    columns.SetCellText(1, CListInfoColumns::kName, "品名");
    ASSERT_TRUE(columns.MoveUp(2));
    // Asks for 5 locked columns while only 3 exist.
    Apply(5);

    EXPECT_EQ(doc->Columns().Get(0).name, "項目1");
    EXPECT_EQ(doc->Columns().Get(1).name, "項目3");
    EXPECT_EQ(doc->Columns().Get(2).name, "品名");
    EXPECT_EQ(Cell(1, 0), "c");
    EXPECT_EQ(Cell(2, 0), "b");
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, 1) << "the key follows its column";
    EXPECT_TRUE(doc->Settings().SortKeys()[0].descending);
    // After the move, key 1 points at index 2, and key 2 still points at column 0, which did not
    // move.
    EXPECT_EQ(doc->Settings().SortKeys()[1].column, 2);
    EXPECT_EQ(doc->Settings().SortKeys()[2].column, 0);
    EXPECT_EQ(doc->Settings().Title(), "商品一覧");
    EXPECT_EQ(doc->Columns().LockedCount(), 3) << "no more locked columns than columns";
}

TEST_F(ColumnDefinitions, AddedColumnsStartEmptyAndRemovedOnesKeepTheirValues)
{
    AddRow("a", "b", "c");
    columns.Load(*doc);
    ASSERT_EQ(columns.Count(), 4) << "the empty row for a new column";
    // Inserting at 0 shifts the old columns down one row, so Delete(2) removes the old second
    // column, whose cells hold b.
    ASSERT_TRUE(columns.Insert(0));
    columns.SetCellText(0, CListInfoColumns::kName, "新項目");
    ASSERT_TRUE(columns.Delete(2));
    Apply();

    ASSERT_EQ(doc->Columns().Count(), 3);
    EXPECT_EQ(doc->Columns().Get(0).name, "新項目");
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(1, 0), "a");
    EXPECT_EQ(Cell(2, 0), "c");
    EXPECT_EQ(doc->Columns().Get(0).slot, 127) << "a slot of its own";

    // The removed column's values wait in the rows under its slot.
    const int removedSlot = 1;
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(0)).GetCell(removedSlot).text, "b");
    EXPECT_EQ(doc->Columns().DisplayIndexOfSlot(removedSlot), kMaxColumns - 1) << "behind every other column";

    // A name cleared in the grid takes the column out on set.
    columns.Load(*doc);
    columns.ClearCell(0, CListInfoColumns::kName);
    Apply();
    EXPECT_EQ(doc->Columns().Count(), 2);
    EXPECT_EQ(doc->Columns().Get(0).name, "項目1");
}

TEST_F(ColumnDefinitions, AColumnAddedToAFullListReadsEmptyAndHoldsNothing)
{
    // Fills every row slot directly with a name in column 0's slot, so the list has no free row.
    for (int i = 0; i < kMaxRows; ++i) {
        CString text;
        text.Format("商品%d", i);
        TestRecords::Row(*doc, doc->AllocProductRecord())
            .EditCells()
            .SetText(doc->Columns().Get(0).slot, text.view());
    }
    doc->ShowAllRows();
    ASSERT_EQ(doc->Display().Count(), kMaxRows) << "a full list has no line for new rows";
    columns.Load(*doc);
    // A number column inserted at 1 must not give any row a value, since the rows are full and the
    // name is their only value.
    ASSERT_TRUE(columns.Insert(1));
    columns.SetCellText(1, CListInfoColumns::kName, "価格");
    columns.SetTypeByName(1, "数値");
    Apply();

    ASSERT_EQ(doc->Columns().Count(), 4);
    const int slot = doc->Columns().Get(1).slot;
    int filled = 0;
    int lost = 0;
    for (int line = 0; line < kMaxRows; ++line) {
        const RowCells& cells = doc->GetRow(doc->Display().RowAt(line)).Cells();
        // A row counts as filled if the new column shows text or stores any kind in its slot. It
        // counts as lost if its value count is not 1 or its name changed.
        filled += !Cell(1, line).IsEmpty() || cells.KindAt(slot) != RowCells::Kind::Empty;
        lost += cells.ValueCount() != 1 || Cell(0, line) != "商品" + std::to_string(line);
    }
    EXPECT_EQ(filled, 0) << "the new column is empty in every row and takes no room";
    EXPECT_EQ(lost, 0) << "every row keeps its name";

    // The last line still accepts a value in the new column after the set.
    doc->SetCellTextAt(1, kMaxRows - 1, "1200");
    EXPECT_EQ(Cell(1, kMaxRows - 1), "1200");
}

TEST_F(ColumnDefinitions, AColumnInsertedAfterADeleteStartsEmpty)
{
    AddRow("a", "b", "c");
    AddRow("d", "e", "f");
    columns.Load(*doc);
    // Deleting column 1 (b, e) and inserting a column at 0 in the same session must not give the
    // new column the deleted values.
    ASSERT_TRUE(columns.Delete(1));
    ASSERT_TRUE(columns.Insert(0));
    columns.SetCellText(0, CListInfoColumns::kName, "新項目");
    // The new column is typed in the empty row too, with the dialog still open.
    columns.SetCellText(3, CListInfoColumns::kName, "末尾");
    Apply();

    ASSERT_EQ(doc->Columns().Count(), 4);
    EXPECT_EQ(doc->Columns().Get(0).name, "新項目");
    EXPECT_EQ(doc->Columns().Get(3).name, "末尾");
    for (int line = 0; line < 2; ++line) {
        EXPECT_EQ(Cell(0, line), "") << "nothing of the deleted column shows";
        EXPECT_EQ(Cell(3, line), "");
    }
    // 項目1 moves to index 1, while 項目3 ends up back at index 2.
    EXPECT_EQ(Cell(1, 0), "a");
    EXPECT_EQ(Cell(2, 1), "f");

    // Reopened, the columns keep their values.
    doc->SetCellTextAt(0, 0, "x");
    columns.Load(*doc);
    columns.SetCellText(0, CListInfoColumns::kName, "改名");
    Apply();
    EXPECT_EQ(Cell(0, 0), "x");
}

TEST_F(ColumnDefinitions, GridRowsEndInAnEmptyRowUntil128Columns)
{
    columns.Load(*doc);
    // The empty last row shows the defaults a new column would get: type text and width 10.
    EXPECT_EQ(columns.GetCellText(3, CListInfoColumns::kType), "文字");
    EXPECT_EQ(columns.GetCellText(3, CListInfoColumns::kWidth), "10");
    // Any text in the last row, here a sub-name, makes it a column and adds a fresh empty row.
    columns.SetCellText(3, CListInfoColumns::kSubName, "補助");
    EXPECT_EQ(columns.Count(), 5) << "a named last row brings a new empty one";
    // A negative width is refused, and the cell reads empty.
    columns.SetCellText(3, CListInfoColumns::kWidth, "-4");
    EXPECT_EQ(columns.GetCellText(3, CListInfoColumns::kWidth), "");
    // A row without a type has no summary.
    columns.ClearCell(3, CListInfoColumns::kType);
    EXPECT_EQ(columns.GetCellText(3, CListInfoColumns::kSummary), "") << "a row without a type";

    // Naming the empty row again and again adds rows up to the limit. At kMaxColumns a named last
    // row adds no empty one, and Insert fails.
    while (columns.Count() < kMaxColumns) {
        columns.SetCellText(columns.Count() - 1, CListInfoColumns::kName, "x");
    }
    columns.SetCellText(kMaxColumns - 1, CListInfoColumns::kName, "x");
    EXPECT_EQ(columns.Count(), kMaxColumns);
    EXPECT_FALSE(columns.Insert(0));
}

TEST_F(ColumnDefinitions, NamesAreCheckedBeforeAnythingIsApplied)
{
    columns.Load(*doc);
    int number = 0;
    CString text;
    // Validate finds no problem in the loaded default columns. When it fails, number receives the
    // 1-based column number and text receives the offending text.
    EXPECT_FALSE(columns.Validate(number, text).has_value());
    columns.SetCellText(2, CListInfoColumns::kName, "");
    columns.SetCellText(2, CListInfoColumns::kSubName, "色");
    // Row index 2 has a sub-name but no name, which is reported as column 3.
    EXPECT_EQ(columns.Validate(number, text), kColumnNameMissing);
    EXPECT_EQ(number, 3);
    columns.SetCellText(1, CListInfoColumns::kSubName, "a::b");
    // The forbidden :: in row 1's sub-name is reported as column 2, ahead of column 3, so the
    // first failing column is the one reported.
    EXPECT_EQ(columns.Validate(number, text), kColumnNameHasForbiddenText);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(text, "::");

    QuietObserver observer;
    CListInfoApply apply(*doc, columns, observer);
    CListInfoApply::Input input{"新しい題", 0, doc->Settings().PhotoSizes(), true};
    // Run validates before applying anything: it shows the message, stays open, and leaves the
    // title and the document untouched.
    EXPECT_EQ(apply.Run(input), CListInfoApply::Outcome::StayOpen);
    EXPECT_TRUE(host.HasMessage(kColumnNameHasForbiddenText));
    EXPECT_EQ(doc->Settings().Title(), "新規リスト");
    EXPECT_FALSE(apply.ChangedDocument());
}

TEST_F(ColumnDefinitions, SetWithoutChangesClosesAsCancelled)
{
    columns.Load(*doc);
    QuietObserver observer;
    CListInfoApply apply(*doc, columns, observer);
    // A run whose last input flag is false over an unchanged grid closes as cancelled, writes no
    // title and shows no message.
    EXPECT_EQ(apply.Run({"x", 0, doc->Settings().PhotoSizes(), false}), CListInfoApply::Outcome::CloseCancel);
    EXPECT_EQ(doc->Settings().Title(), "新規リスト");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ColumnDefinitions, SummaryNamesTheSettingsOfEachType)
{
    ColumnRecord number;
    // A number summary lists alignment, zero, comma and decimal settings, then the maximum check
    // with its value formatted by the column: 1000 as 1,000.00.
    number.type = ColumnType::Number;
    number.align = Alignment::Right;
    number.showZero = true;
    number.thousands = true;
    number.decimals = 2;
    number.hasMax = true;
    number.maxValue = CNumber(1000);
    EXPECT_EQ(CListInfoColumns::Summary(number), "右詰,ｾﾞﾛ表示,ｶﾝﾏ表示,小数点2桁,最大値ﾁｪｯｸ(1,000.00)");

    ColumnRecord text;
    // A default text column lists its alignment, then the drop-list kind and the input mode.
    text.dropType = DropListKind::Manual;
    text.inputMode = InputMode::Katakana;
    EXPECT_EQ(CListInfoColumns::Summary(text), "左詰,手動ﾄﾞﾛｯﾌﾟﾘｽﾄ,カタカナ");

    ColumnRecord date;
    date.type = ColumnType::Date;
    // A time column names its kind and formats the minimum as hh:mm:ss.
    date.dateKind = DateKind::Time;
    date.hasMinDate = true;
    date.minDate.ParseDateTime("9:30");
    EXPECT_EQ(CListInfoColumns::Summary(date), "左詰,時刻,最小値ﾁｪｯｸ(09:30:00)");
}

TEST(ColumnDetail, EachTypeWritesItsOwnFields)
{
    ColumnRecord yesNo;
    yesNo.type = ColumnType::YesNo;
    yesNo.dropType = DropListKind::Manual;
    ColumnRecord form = yesNo;
    form.name = "在庫";
    form.required = true;
    form.yesHtml = "有";
    // Apply copies the fields of the form's type: the name and yes text arrive, while the drop
    // list kind is reset.
    CColumnDetail::Apply(form, yesNo);
    EXPECT_EQ(yesNo.name, "在庫");
    EXPECT_EQ(yesNo.yesHtml, "有");
    EXPECT_EQ(yesNo.dropType, DropListKind::None);
    EXPECT_FALSE(yesNo.required) << "a Yes/No column has no input rules";

    ColumnRecord text;
    form = text;
    form.dropType = DropListKind::Manual;
    form.dropEntries.Add("赤");
    form.dropEntries.Add("");
    form.dropEntries.Add("青");
    // Input mode row 3 maps to full-width katakana.
    form.inputMode = CColumnDetail::InputModeOfRow(3, text.inputMode);
    CColumnDetail::Apply(form, text);
    ASSERT_EQ(text.dropEntries.GetSize(), 2) << "empty choices are dropped";
    EXPECT_EQ(text.dropEntries[1], "青");
    EXPECT_EQ(text.inputMode, InputMode::Katakana) << "カタカナ is full-width katakana";

    // Half-width katakana has no row in the mode list, so its row is -1, and row -1 maps back to
    // whatever mode is passed in.
    EXPECT_EQ(CColumnDetail::InputModeRow(InputMode::HalfWidthKatakana), -1);
    EXPECT_EQ(CColumnDetail::InputModeOfRow(-1, InputMode::HalfWidthKatakana), InputMode::HalfWidthKatakana)
        << "no row chosen keeps the mode";

    CDateEx moment;
    moment.ParseDateTime("2024/05/01 12:34:56");
    EXPECT_EQ(CColumnDetail::PreviewText(moment, "", "HH:NN"), "12:34")
        << "an empty format previews the display one";
}

TEST(ColumnDetail, DropChoicesMoveAndDropByRow)
{
    CStringArray entries;
    entries.Add("赤");
    entries.Add("青");
    CDropChoiceList choices;
    // Load adds an empty row after the two entries, so Count is 3.
    choices.Load(entries);
    ASSERT_EQ(choices.Count(), 3);
    // Moving the first row up is refused with -1; moving it down returns its new row 1, giving 青
    // then 赤.
    EXPECT_EQ(choices.MoveUp(0), -1);
    EXPECT_EQ(choices.MoveDown(0), 1);
    // Insert(0) puts an empty row at the top, SetText names it 黄, and Delete(1) removes 青 and
    // returns 1, which leaves 黄 and 赤 at the head.
    EXPECT_EQ(choices.Insert(0), 0);
    EXPECT_TRUE(choices.SetText(0, "黄"));
    EXPECT_EQ(choices.Delete(1), 1);
    choices.Store(entries);
    ASSERT_EQ(entries.GetSize(), 3);
    EXPECT_EQ(entries[0], "黄");
    EXPECT_EQ(entries[1], "赤");
    EXPECT_TRUE(choices.IsChanged());
}

} // namespace
