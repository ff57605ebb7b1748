/*
 * Writes lists to disk and reads them back, checking that a saved list reads into the same list
 * and saves again byte for byte, and that awkward texts, numbers of every kind and colours
 * survive. Further tests fix the written layout and the colour and quoting helpers of
 * CListFileFormat. Others edit or hand-write files to show how damaged input is read: values out
 * of range, columns given twice, NUL bytes, bad slots and photo references, and lines the reader
 * skips. The fixture gives every document the same fake host and temporary folder. FillList fills
 * a list, Written saves it and returns the bytes, and WithoutPathComment drops the one line in
 * which two saves to different paths differ.
 */
#include "foundation/StringArrayEx.h"
#include "list/ListFileFormat.h"
#include "list/ListFileReader.h"
#include "list/ListFileWriter.h"
#include "list/ZantobyDoc.h"
#include "platform/FileException.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>

namespace {

// Every line of a file but the comment that names the path it was written to.
std::string WithoutPathComment(std::string text, const CString& path)
{
    // The writer names the path in a line "; path" ended by CR LF; only the first such line is
    // removed, and a text without one comes back unchanged.
    std::string comment = "; " + path.str() + "\r\n";
    size_t at = text.find(comment);
    if (at != std::string::npos) {
        text.erase(at, comment.size());
    }
    return text;
}

// One text with every character the format must handle: a comma, apostrophes, a backslash, a tab,
// CR LF, and 表 and ソ, whose second Shift_JIS byte is the backslash byte.
const char kAwkward[] = "a,b 'c' \\d\te\r\nf 表ソ";

class ListFile : public ::testing::Test
{
  protected:
    ListFile() { doc = NewDoc(); }

    // Every document shares the fixture's host and temporary folder, so one test can write and
    // read several.
    std::unique_ptr<CZantobyDoc> NewDoc()
    {
        auto made = std::make_unique<CZantobyDoc>(host);
        made->Place().SetTempFolder(temp.Path());
        return made;
    }

    // A list that was read is saved, read again and saved again: both files must be the same.
    void ExpectSavedReadsBackTheSame(CZantobyDoc& read)
    {
        CString first = temp.Path() + "first.zbk";
        std::string saved = Written(read, first);
        auto reread = NewDoc();
        ASSERT_TRUE(reread->ReadListFile(first, CListFileReader::ReadAll));
        CString second = temp.Path() + "second.zbk";
        // The two saves go to different paths, so each file's path comment line is dropped before
        // they are compared.
        EXPECT_EQ(WithoutPathComment(Written(*reread, second), second), WithoutPathComment(saved, first));
    }

    // A list that uses every kind of column, colours, photos and settings.
    void FillList(CZantobyDoc& list)
    {
        list.Settings().SetTitle(kAwkward);
        list.Columns().SetCount(6);
        const ColumnType types[] = {ColumnType::Text, ColumnType::Mark,  ColumnType::Number,
                                    ColumnType::Date, ColumnType::YesNo, ColumnType::Text};
        // Slots need not follow the display order.
        const int slots[] = {10, 9, 8, 7, 6, 127};
        // Each column starts on the slot equal to its index. Column i then takes slot slots[i]
        // (column 0 takes slot 10), and column slots[i] takes column i's old slot, so no slot is
        // used twice.
        for (int i = 0; i < 6; ++i) {
            ColumnRecord column = list.Columns().Get(i);
            ColumnRecord other = list.Columns().Get(slots[i]);
            column.type = types[i];
            std::swap(column.slot, other.slot);
            column.name.Format("列%d", i + 1);
            list.Columns().Replace(slots[i], other);
            list.Columns().Replace(i, column);
        }
        ChangeColumn(list, 0, [&](ColumnRecord& definition) {
            definition.name = kAwkward;
            definition.subName = "副";
            definition.remark = kAwkward;
            definition.inputMode = InputMode::Hiragana;
            definition.multiLine = true;
        });
        // Column 1 is the Mark column. Its manual drop list of 25 entries needs three m1 lines in
        // the file, and entry 3 is the awkward text.
        ColumnRecord choices = list.Columns().Get(1);
        choices.dropType = DropListKind::Manual;
        for (int i = 0; i < 25; ++i) {
            CString choice;
            choice.Format("選択%d", i);
            choices.dropEntries.Add(i == 3 ? CString(kAwkward) : choice);
        }
        list.Columns().Replace(1, choices);
        ColumnRecord number = list.Columns().Get(2);
        number.thousands = true;
        number.decimals = 2;
        number.hasMax = true;
        // A maximum of 99999.5 and a serial step of 5 give the number column values of its own to
        // save.
        number.maxValue.ParseExpression("99999.5");
        number.serialStep.SetInteger(5);
        list.Columns().Replace(2, number);
        ColumnRecord date = list.Columns().Get(3);
        date.dateKind = DateKind::DateAndTime;
        date.hasMinDate = true;
        date.minDate.SetDate(2000, 1, 2);
        date.datePrintPattern = "GGGEE年";
        list.Columns().Replace(3, date);
        ChangeColumn(list, 4, [&](ColumnRecord& definition) { definition.yesHtml = "○"; });

        // Rows 0, 2 and 4 are used, leaving gaps; the middle one, row 2, holds 1234567.25 and rows
        // 0 and 4 hold -3.
        for (int row = 0; row < 3; ++row) {
            ProductRecord& record = TestRecords::Row(list, row * 2);
            record.inUse = true;
            record.EditCells().SetText(10, row == 0 ? std::string_view(kAwkward) : std::string_view("品"));
            record.EditCells().SetText(9, "http://x");
            CNumber number;
            number.ParseExpression(row == 1 ? "1234567.25" : "-3");
            record.EditCells().SetNumber(8, number.GetValue());
            CDateEx date;
            date.SetDateTime(2008, 12, 7, 10, 20, 30);
            record.EditCells().SetDate(7, date.GetValue());
            // Yes for rows 0 and 2, No for row 4.
            record.EditCells().SetYesNo(6, row != 2);
            record.EditCells().SetText(127, "last");
            record.lastChange.SetDateTime(2009, 1, 2, 3, 4, 5);
        }
        // Row 0 slot 10 has a red background alone, which writes as the code F1; slot 9 and row 2
        // slot 127 get arbitrary RGB colours.
        TestRecords::Row(list, 0).EditCells().SetColors(10, kDefaultColor, RGB(255, 0, 0));
        TestRecords::Row(list, 0).EditCells().SetColors(9, RGB(12, 34, 56), kDefaultColor);
        TestRecords::Row(list, 2).EditCells().SetColors(127, RGB(0, 0, 255), RGB(200, 201, 202));
        for (int i = 0; i < 3; ++i) {
            // Row 2 lists photos 40, 41 and 42, each 300 wide, with heights 200 to 202; the count
            // is set once the list is filled.
            TestRecords::Row(list, 2).photos[i] = 40 + i;
            PhotoRecord& photo = TestRecords::Photo(list, 40 + i);
            photo.inUse = true;
            photo.width = 300;
            photo.height = 200 + i;
            photo.name = i == 0 ? CString(kAwkward) : CString("写真");
        }
        TestRecords::Row(list, 2).photoCount = 3;
        list.Settings().SetPhotoFolderName("Photo-x");
        list.Settings().SetSortKey(0, SortKeyEntry{2, true});
        InputCheckSwitches checks = list.Settings().InputChecks();
        checks.kana = true;
        list.Settings().SetInputChecks(checks);
        // Backup and web folders are raw texts: an apostrophe, and in the web folder a comma too,
        // decide which quote is used.
        list.Settings().SetBackup("/backup/it's", true);
        PhotoSizeSettings sizes = list.Settings().PhotoSizes();
        sizes.shortSide = true;
        sizes.standardPercent = 50;
        list.Settings().SetPhotoSizes(sizes);
        list.Settings().SetWebFolder("/web/it's, here");
        WebOutputSettings web = list.Settings().Web();
        web.outputMode = 2;
        web.message = kAwkward;
        web.sortEntries[1].descending = true;
        web.sortEntries[1].texts[0] = kAwkward;
        list.Settings().SetWeb(web);
        PrintSettings print = list.Settings().Print();
        // The trailing backslash of the device name is dropped on save, as
        // AwkwardTextsSurviveEverywhere expects.
        print.device = "C:\\Printers\\";
        print.orientation = 2;
        print.listHeader.text = kAwkward;
        print.columnPairs[5] = {3, 4};
        list.Settings().SetPrint(print);
        // The display is filled from the rows set above.
        list.ShowAllRows();
    }

    std::string Written(CZantobyDoc& list, const CString& path)
    {
        // A new writer is made for each call; a failed write is recorded, and the bytes at the
        // path are still returned.
        EXPECT_TRUE(CListFileWriter(list).Write(path));
        return ReadFileBytes(path);
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListFile, WriteReadWriteGivesTheSameFile)
{
    FillList(*doc);
    CString first = temp.Path() + "first.zbk";
    std::string written = Written(*doc, first);

    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(first, CListFileReader::ReadAll));
    CString second = temp.Path() + "second.zbk";
    std::string rewritten = Written(*reread, second);
    EXPECT_EQ(WithoutPathComment(rewritten, second), WithoutPathComment(written, first));
    // A file the writer made needs no repair when it is read.
    EXPECT_FALSE(host.HasMessage(kListFileRepaired));
}

// The last row and photo slot of the capacity are written and read back like the first.
TEST_F(ListFile, LastRowAndPhotoSlotReadBack)
{
    // The expected lines below show that row kMaxRows - 1 and photo kMaxPhotos - 1 are both
    // written under the key r9999.
    ProductRecord& last = TestRecords::Row(*doc, kMaxRows - 1);
    last.inUse = true;
    last.EditCells().SetText(0, "最後");
    last.photos[0] = kMaxPhotos - 1;
    last.photoCount = 1;
    PhotoRecord& photo = TestRecords::Photo(*doc, kMaxPhotos - 1);
    photo.inUse = true;
    photo.width = 30;
    photo.height = 20;
    photo.name = "写真";
    const CString path = temp.Path() + "last.zbk";
    const std::string written = Written(*doc, path);
    // A row line opens with its first cell's quoted text; a photo line holds width, height and
    // quoted name.
    EXPECT_NE(written.find("\r\nr9999='最後',"), std::string::npos);
    EXPECT_NE(written.find("\r\nr9999=30,20,'写真'\r\n"), std::string::npos);

    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
    const ProductRecord& row = reread->GetRow(kMaxRows - 1);
    EXPECT_TRUE(row.inUse);
    EXPECT_EQ(row.GetCell(0).text, "最後");
    ASSERT_EQ(row.photoCount, 1);
    EXPECT_EQ(row.photos[0], kMaxPhotos - 1);
    EXPECT_TRUE(reread->GetPhoto(kMaxPhotos - 1).inUse);
    EXPECT_EQ(reread->GetPhoto(kMaxPhotos - 1).name, "写真");
    // The only row in use is the first one the display shows.
    EXPECT_EQ(reread->Display().RowAt(0), kMaxRows - 1);
}

TEST_F(ListFile, AwkwardTextsSurviveEverywhere)
{
    FillList(*doc);
    CString path = temp.Path() + "awkward.zbk";
    Written(*doc, path);
    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
    EXPECT_EQ(reread->Settings().Title(), kAwkward);
    EXPECT_EQ(reread->Columns().Get(0).name, kAwkward);
    EXPECT_EQ(reread->Columns().Get(0).remark, kAwkward);
    EXPECT_EQ(reread->Columns().Get(1).dropEntries[3], kAwkward);
    EXPECT_EQ(reread->GetRow(0).GetCell(10).text, kAwkward);
    EXPECT_EQ(reread->GetPhoto(40).name, kAwkward);
    EXPECT_EQ(reread->Settings().Web().message, kAwkward);
    EXPECT_EQ(reread->Settings().Web().sortEntries[1].texts[0], kAwkward);
    EXPECT_EQ(reread->Settings().Print().listHeader.text, kAwkward);
    // Raw texts keep apostrophes, commas and trailing backslashes too.
    EXPECT_EQ(reread->Settings().BackupFolder(), "/backup/it's");
    EXPECT_EQ(reread->Settings().Web().webFolder, "/web/it's, here");
    EXPECT_EQ(reread->Settings().Print().device, "C:\\Printers")
        << "a trailing backslash would escape the quote";
    // Values of every type and both kinds of colour.
    EXPECT_EQ(reread->GetRow(2).GetCell(8).number.GetValue().GetUnits(), 12345672500);
    EXPECT_EQ(reread->GetRow(2).GetCell(7).date.Format("%Y/%m/%d %H:%M:%S"), "2008/12/07 10:20:30");
    EXPECT_TRUE(reread->GetRow(0).GetCell(6).yesNo);
    EXPECT_EQ(reread->GetRow(0).GetCell(9).textColor, RGB(12, 34, 56));
    EXPECT_EQ(reread->GetRow(2).GetCell(127).backColor, RGB(200, 201, 202));
    EXPECT_EQ(reread->GetRow(2).GetCell(127).textColor, RGB(0, 0, 255));
    EXPECT_EQ(reread->GetRow(2).photoCount, 3);
    EXPECT_EQ(reread->GetPhoto(42).height, 202);
    EXPECT_EQ(reread->Columns().PhotoColumns(), 4);
}

TEST_F(ListFile, NumbersWithSeparatorsReadAsTheirValue)
{
    FillList(*doc);
    CString path = temp.Path() + "separators.zbk";
    std::string text = Written(*doc, path);
    // The value is written plainly between commas; 12 is the length of ",1234567.25,", which is
    // swapped for a single-quoted text with thousands separators.
    const size_t at = text.find(",1234567.25,");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 12, ",'1,234,567.25',");
    // Row 0's -3 is written with the column's two decimals as -3.00, seven characters with its
    // commas, and is swapped for a double-quoted -1,000.
    const size_t negative = text.find(",-3.00,");
    ASSERT_NE(negative, std::string::npos);
    text.replace(negative, 7, ",\"-1,000\",");
    WriteFileBytes(path, text);
    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
    EXPECT_EQ(reread->GetRow(2).GetCell(8).number.GetValue().GetUnits(), 12345672500);
    // -1,000 reads as -1000, that is -10000000 units.
    EXPECT_EQ(reread->GetRow(0).GetCell(8).number.GetValue().GetUnits(), -10000000);
}

TEST_F(ListFile, NumbersFinerThanTheirColumnReadBackAsSaved)
{
    // Values a damaged file or an edit of the column's decimals leaves finer than the column.
    FillList(*doc);
    // The column is copied once and changed on every pass, so limits set in the first pass stay
    // for the later ones.
    ColumnRecord column = doc->Columns().Get(2);
    const auto put = [&](int row, int64_t units) {
        TestRecords::Row(*doc, row).EditCells().SetNumber(8, COleCurrency(units));
    };
    // Four passes: zero shown or not, with 0 or 2 decimals.
    for (const bool showZero : {false, true}) {
        column.showZero = showZero;
        for (const int decimals : {0, 2}) {
            column.decimals = decimals;
            put(0, -1);    // -0.0001: shows as zero, never as -0
            put(2, 5000);  // 0.5
            put(4, 15700); // 1.57
            // The column's own limits and serial numbers are saved the same way.
            column.hasMax = true;
            // -40, -1 and -15700 units are -0.004, -0.0001 and -1.57, all finer than two decimals.
            column.maxValue = CNumber(COleCurrency(-40));
            column.minValue = CNumber(COleCurrency(-1));
            column.serialStep = CNumber(COleCurrency(-15700));
            doc->Columns().Replace(2, column);
            const CString path = temp.Path() + "finer.zbk";
            const std::string first = Written(*doc, path);
            auto reread = NewDoc();
            ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
            // Both saves go to the same path, so the path comment lines match and the whole files
            // can be compared.
            EXPECT_EQ(Written(*reread, path), first) << "show zero " << showZero << ", decimals " << decimals;
            // None of the values between -1 and 0 (the cell of -1 units and the limits of -40 and
            // -1 units) is written beginning with -0.
            EXPECT_EQ(first.find(",-0"), std::string::npos);
        }
    }
}

TEST_F(ListFile, LayoutOfTheWrittenFile)
{
    FillList(*doc);
    CString path = temp.Path() + "layout.zbk";
    std::string text = Written(*doc, path);
    // rfind from position 0 checks that the file starts with the version line, followed at once by
    // a rule line.
    EXPECT_EQ(text.rfind("ver=210800\r\n;---", 0), 0u);
    EXPECT_NE(text.find("; Zantoby Version 2.108.0\r\n"), std::string::npos);
    // The seven sections in their order, each behind a rule line and followed by an empty line.
    size_t at = 0;
    // Each header must follow the end of a rule line and be followed by an empty line. Each search
    // starts where the previous header was found, so the sections must come in the order of
    // kListFileSections.
    for (const ListFileSection section : kListFileSections) {
        const char* header = CListFileFormat::SectionHeader(section);
        size_t found = text.find(std::string("-\r\n") + header + "\r\n\r\n", at);
        ASSERT_NE(found, std::string::npos) << header;
        at = found;
    }
    // No line ends without CR, and Japanese texts are Shift_JIS bytes.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
        // The file begins with its version line, so no line feed is at index 0 and i - 1 stays in
        // range.
        ASSERT_EQ(text[i - 1], '\r');
    }
    // Column 0's line holds the type, slot 10, then the name and sub-name. The comma, apostrophes,
    // backslash, tab and CR LF are escaped with a backslash, while the backslash bytes inside 表
    // and ソ are left alone.
    EXPECT_NE(text.find("c0=text,10,'a\\,b \\'c\\' \\\\d\\te\\r\\nf 表ソ','副'"), std::string::npos);
    // 25 choices: m lines of 10, 10 and 5.
    std::vector<int> counts;
    // Each line starting with m1= is split with SplitEscaped, so the escaped commas in entry 3 do
    // not split it; 5 skips CR LF and the key.
    for (size_t m = text.find("\r\nm1="); m != std::string::npos; m = text.find("\r\nm1=", m + 1)) {
        size_t start = m + 5;
        CStringArrayEx fields;
        fields.SplitEscaped(CString(text.substr(start, text.find('\r', start) - start)), ',');
        counts.push_back(fields.GetSize());
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 10, 5}));
    // A number column with separators writes its digits plain; a red background alone is "F1".
    EXPECT_NE(text.find(",1234567.25,"), std::string::npos);
    // F1 is the code that ColourCodesKeepOlderReadersWorking checks for a default text colour on
    // red.
    EXPECT_NE(text.find(",F1,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The file ends with one CR LF, not with an empty line.
    EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n") << "[photos] ends with its last key line";
}

TEST_F(ListFile, ColourCodesKeepOlderReadersWorking)
{
    EXPECT_EQ(CListFileFormat::FormatColourField(kDefaultColor, RGB(255, 0, 0)), "F1");
    EXPECT_EQ(CListFileFormat::FormatColourField(RGB(0, 128, 0), RGB(255, 255, 255)), "27");
    EXPECT_EQ(CListFileFormat::FormatColourField(kDefaultColor, kDefaultColor), "");
    CString custom = CListFileFormat::FormatColourField(RGB(1, 2, 3), RGB(0, 0, 255));
    // A custom pair writes F4, the two-character code an older reader takes, then t and the text
    // colour's red, green and blue as two hex digits each.
    EXPECT_EQ(custom, "F4t010203");
    // An older reader looks at the first two characters only: the default, then blue.
    EXPECT_EQ(CListFileFormat::CodeToColour(custom[0]), kDefaultColor);
    COLORREF text = 0;
    COLORREF back = 0;
    CListFileFormat::ParseColourField(custom.view(), text, back);
    EXPECT_EQ(text, RGB(1, 2, 3));
    EXPECT_EQ(back, RGB(0, 0, 255));
    CListFileFormat::ParseColourField("9", text, back);
    EXPECT_EQ(text, kDefaultColor);
    EXPECT_EQ(back, kDefaultColor);
}

TEST_F(ListFile, RawTextsThatCannotReadBackAreRefused)
{
    // Texts go in single quotes; a text holding both an apostrophe and a comma goes in double
    // quotes instead.
    EXPECT_EQ(CListFileFormat::QuoteRaw("Photo-A"), "'Photo-A'");
    EXPECT_EQ(CListFileFormat::QuoteRaw("it's, here"), "\"it's, here\"");
    // A trailing backslash, a line break or a final lead byte is dropped, and IsStorableRawText
    // reports texts holding one as false.
    EXPECT_EQ(CListFileFormat::QuoteRaw("C:\\Web\\"), "'C:\\Web'");
    EXPECT_FALSE(CListFileFormat::IsStorableRawText("C:\\Web\\"));
    EXPECT_TRUE(CListFileFormat::IsStorableRawText(""));
    EXPECT_FALSE(CListFileFormat::IsStorableRawText("a\r\nb"));
    EXPECT_EQ(CListFileFormat::QuoteRaw("it's\r\n"), "'it's'");
    EXPECT_EQ(CListFileFormat::QuoteRaw("a\"b,c 表"), "'a\"b,c 表'");
    EXPECT_EQ(CListFileFormat::QuoteRaw(""), "''");
    // A lead byte without its trail byte would pair with the closing quote.
    EXPECT_EQ(CListFileFormat::QuoteRaw("写真\x82"), "'写真'");
    EXPECT_FALSE(CListFileFormat::IsStorableRawText("\x82\t"));
    EXPECT_EQ(CListFileFormat::QuoteRaw("a\\\\\x82"), "'a\\\\'");
    EXPECT_EQ(CListFileFormat::QuoteRaw("a',b\",c"), "\"a',b\"\"");
}

// Texts whose last byte is a lead byte that lost its trail byte (from a damaged list or a CSV
// line) are saved without that byte, so that the closing quote stays a quote: nothing after them
// shifts.
TEST_F(ListFile, TextsEndingInALeadByteReadBackWithoutShiftingFields)
{
    // 0x82 is a Shift_JIS lead byte, so this text ends in half a character.
    const CString broken("末尾\x82");
    doc->Settings().SetTitle(broken);
    doc->Columns().SetCount(2);
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.name = broken; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.name = "次"; });
    ProductRecord& record = TestRecords::Row(*doc, 0);
    record.inUse = true;
    // Cells are set through each column's slot, whatever that slot is.
    record.EditCells().SetText(doc->Columns().Get(0).slot, broken.view());
    record.EditCells().SetText(doc->Columns().Get(1).slot, "後");
    doc->ShowAllRows();
    const CString path = temp.Path() + "broken.zbk";
    Written(*doc, path);

    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
    EXPECT_EQ(reread->Settings().Title(), "末尾");
    EXPECT_EQ(reread->Columns().Get(0).name, "末尾");
    // Column 1's name and cell read correctly, so no field after the broken text shifted.
    EXPECT_EQ(reread->Columns().Get(1).name, "次");
    EXPECT_EQ(reread->GetRow(0).GetCell(reread->Columns().Get(0).slot).text, "末尾");
    EXPECT_EQ(reread->GetRow(0).GetCell(reread->Columns().Get(1).slot).text, "後");
}

// Web sort entries of columns in use are written; others only when a missing line would read
// back as something else, so saving and reading again keeps every entry.
TEST_F(ListFile, WebSortEntriesOfNoColumnInUseReadBackAsTheyWere)
{
    doc->Columns().SetCount(3);
    WebOutputSettings web = doc->Settings().Web();
    // Entry 1 names no column and entry 2 names a column past the three in use; entry 3 keeps its
    // standard values.
    web.sortEntries[1].column = -1;
    web.sortEntries[2].column = 50;
    web.sortEntries[2].descending = true;
    doc->Settings().SetWeb(web);
    const CString path = temp.Path() + "sort.zbk";
    const std::string written = Written(*doc, path);
    // Entry 3 keeps its standard column 3, which lies outside the three columns, so it needs no
    // line.
    EXPECT_EQ(written.find("sort3="), std::string::npos) << "column 3 has no type";
    // Entry 2 reads back below although no line with the key sort50 is written.
    EXPECT_EQ(written.find("sort50="), std::string::npos);

    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(path, CListFileReader::ReadAll));
    // Entries 0 and 3 read back as their standard columns, which equal their indexes.
    EXPECT_EQ(reread->Settings().Web().sortEntries[0].column, 0);
    EXPECT_EQ(reread->Settings().Web().sortEntries[1].column, -1);
    EXPECT_EQ(reread->Settings().Web().sortEntries[2].column, 50);
    EXPECT_TRUE(reread->Settings().Web().sortEntries[2].descending);
    EXPECT_EQ(reread->Settings().Web().sortEntries[3].column, 3);
}

// An entry of no column in use that differs from the standard one only by a lead byte without
// its trail byte, which no line holds, writes as the standard entry: no line, as it reads back.
TEST_F(ListFile, WebSortEntryDifferingOnlyByABrokenLeadByteSavesAsItReadsBack)
{
    doc->Columns().SetCount(3);
    WebOutputSettings web = doc->Settings().Web();
    // Entry 5 differs from the standard entry only by a lone lead byte; entry 6 also has an x
    // before its lone byte.
    web.sortEntries[5].texts[1] = "\xFA";
    web.sortEntries[6].texts[0] = "x\x82";
    doc->Settings().SetWeb(web);
    const CString first = temp.Path() + "first.zbk";
    const std::string written = Written(*doc, first);
    EXPECT_EQ(written.find("sort5="), std::string::npos);
    // Entry 6 is written as its column, asc, four option flags and two texts, with the lone byte
    // dropped from x.
    EXPECT_NE(written.find("sort6=6,asc,false,true,true,true,'x',''\r\n"), std::string::npos);

    auto reread = NewDoc();
    ASSERT_TRUE(reread->ReadListFile(first, CListFileReader::ReadAll));
    const CString second = temp.Path() + "second.zbk";
    EXPECT_EQ(WithoutPathComment(Written(*reread, second), second), WithoutPathComment(written, first));
}

// The numbers of the settings are written whole, an int's extremes and negatives included.
TEST_F(ListFile, SettingsNumbersAreWrittenWhole)
{
    PrintSettings print = doc->Settings().Print();
    print.columnPairs[5] = {INT_MIN, -7};
    doc->Settings().SetPrint(print);
    WebOutputSettings web = doc->Settings().Web();
    web.rowCount = INT_MAX;
    doc->Settings().SetWeb(web);
    // Sort key 1 is descending on column INT_MAX.
    doc->Settings().SetSortKey(1, SortKeyEntry{INT_MAX, true});
    ChangeColumn(*doc, 4, [&](ColumnRecord& definition) { definition.slot = -12; });
    const std::string written = Written(*doc, temp.Path() + "numbers.zbk");
    // The c5 line holding two numbers is the print column pair; column lines begin with their
    // type, as c4=none does.
    EXPECT_NE(written.find("\r\nc5=-2147483648,-7\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nrowcount=2147483647\r\n"), std::string::npos);
    // Sort keys write a sign for the direction, then the column: key 1 appears as -2147483647, and
    // keys 0, 2 and 3 as ascending on columns 0, 2 and 3.
    EXPECT_NE(written.find("\r\nsort=+0,-2147483647,+2,+3,"), std::string::npos);
    // A column with no type still writes its slot, here the negative one set above.
    EXPECT_NE(written.find("\r\nc4=none,-12\r\n"), std::string::npos);
    EXPECT_NE(written.find(",+127\r\n"), std::string::npos);
}

TEST_F(ListFile, SettingsOfADamagedFileAreBroughtIntoTheirRanges)
{
    // Nine text columns give the widths and the locked count columns to apply to.
    doc->Columns().SetCount(9);
    for (int i = 0; i < 9; ++i) {
        ChangeColumn(*doc, i, [&](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    }
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.width = -5; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.width = 100000; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.width = 40; });
    doc->Settings().SetPhotoSizes(PhotoSizeSettings{0, 250, 0, false});
    PrintSettings print = doc->Settings().Print();
    print.listScale = 0;
    print.photosPerLine = 0;
    print.listFontSize = 5000;
    print.sheetPhotoSize = -1;
    print.pageFooter.fontSize = 0;
    print.margins = {-3, 100000, 200, 100, 50, 40};
    print.columnPairs[2] = {-9, 1};
    print.columnPairs[3] = {500, 0};
    doc->Settings().SetPrint(print);
    WebOutputSettings web = doc->Settings().Web();
    web.rowCount = 5000;
    web.style.listWidth = 99999;
    web.style.cellSpace = -7;
    web.style.borderWidth = 200;
    web.style.photoMaxCount = 99;
    web.style.photoBlankX = -1;
    doc->Settings().SetWeb(web);
    CString path = temp.Path() + "damaged.zbk";
    // The bad values go into the file; the expectations below show what the reader makes of each.
    std::string text = Written(*doc, path);
    // The list keeps its locked columns within its columns; only a file can lock more.
    const size_t locks = text.find("\r\nlocks=0\r\n");
    ASSERT_NE(locks, std::string::npos);
    text.replace(locks + 2, 7, "locks=99");
    WriteFileBytes(path, text);

    auto read = NewDoc();
    ASSERT_TRUE(read->ReadListFile(path, CListFileReader::ReadAll));
    EXPECT_EQ(read->Columns().Count(), 9);
    // 99 locks come down to the nine columns.
    EXPECT_EQ(read->Columns().LockedCount(), 9);
    // Out-of-range widths come down to 0 or 128.
    EXPECT_EQ(read->Columns().Get(0).width, 0);
    EXPECT_EQ(read->Columns().Get(1).width, 128);
    EXPECT_EQ(read->Columns().Get(2).width, 40) << "a width in range stays";
    EXPECT_EQ(read->Settings().PhotoSizes(), (PhotoSizeSettings{100, 100, 20, false}));
    const PrintSettings& printed = read->Settings().Print();
    // Bad values go to a limit or to a set value. A list font size of 5000 reads as 120, a row
    // count of 5000 as 100, a list width of 99999 as 2048, and a pair start of -9 as -1, the
    // automatic setting.
    EXPECT_EQ(printed.listScale, 10);
    EXPECT_EQ(printed.photosPerLine, 1);
    EXPECT_EQ(printed.listFontSize, 120);
    EXPECT_EQ(printed.sheetPhotoSize, 200);
    EXPECT_EQ(printed.pageFooter.fontSize, 60);
    EXPECT_EQ(printed.margins, (std::array<int, 6>{30, 990, 200, 100, 50, 40}));
    EXPECT_EQ(printed.columnPairs[2][0], -1) << "automatic";
    EXPECT_EQ(printed.columnPairs[3][0], 100);
    const WebOutputSettings& out = read->Settings().Web();
    EXPECT_EQ(out.rowCount, 100);
    EXPECT_EQ(out.style.listWidth, 2048);
    EXPECT_EQ(out.style.cellSpace, -1) << "no attribute written";
    EXPECT_EQ(out.style.borderWidth, 64);
    EXPECT_EQ(out.style.photoMaxCount, 20);
    EXPECT_EQ(out.style.photoBlankX, 0);

    // A template gives a new list its settings in range as well.
    auto made = NewDoc();
    // ReadSettings, as for a template, brings the settings into range the same way.
    ASSERT_TRUE(made->ReadListFile(path, CListFileReader::ReadSettings));
    EXPECT_EQ(made->Settings().PhotoSizes().thumbnailSize, 20);
}

// A damaged file may give a column twice, the second time unused: the list ends at its last
// column in use, and the locked columns with it, so the list saves as it reads back.
TEST_F(ListFile, AColumnGivenAgainAsUnusedNoLongerCounts)
{
    doc->Columns().SetCount(3);
    for (int i = 0; i < 3; ++i) {
        ChangeColumn(*doc, i, [&](ColumnRecord& definition) { definition.type = ColumnType::Text; });
    }
    doc->Columns().SetLockedCount(3);
    CString path = temp.Path() + "given-twice.zbk";
    std::string text = Written(*doc, path);
    // Before each of the c3= and c2= lines goes a line giving the column before it again as none;
    // for c3= that is c2=none,9. The c2= search finds the first c2 line, so the file reads c0, c1,
    // c1=none, c2, c2=none, c3.
    for (const char* column : {"c3=", "c2="}) {
        const size_t at = text.find(CString("\r\n") + column);
        ASSERT_NE(at, std::string::npos) << column;
        text.insert(at, "\r\nc" + std::to_string(column[1] - '0' - 1) + "=none,9");
    }
    WriteFileBytes(path, text);

    auto read = NewDoc();
    ASSERT_TRUE(read->ReadListFile(path, CListFileReader::ReadAll));
    // Column 1 given as unused ends the list after column 0, so one column remains and the three
    // locks come down to one.
    EXPECT_EQ(read->Columns().Count(), 1);
    EXPECT_EQ(read->Columns().LockedCount(), 1);
    ExpectSavedReadsBackTheSame(*read);
}

// NUL bytes in a damaged list would cut a text short where it is saved again.
TEST_F(ListFile, NulBytesOfADamagedLineAreNotRead)
{
    WebOutputSettings web = doc->Settings().Web();
    // Entry 1 gets column 1 and the text ab, so the file holds a quoted 'ab' to damage.
    web.sortEntries[1].column = 1;
    web.sortEntries[1].texts[1] = "ab";
    doc->Settings().SetWeb(web);
    CString path = temp.Path() + "nul.zbk";
    std::string text = Written(*doc, path);
    const size_t at = text.find("'ab'");
    ASSERT_NE(at, std::string::npos);
    // The four bytes 'ab' become six: the quotes, a, two NUL bytes and b; the explicit length
    // keeps the NULs in the std::string.
    text.replace(at, 4, std::string("'a\0\0b'", 6));
    WriteFileBytes(path, text);

    auto read = NewDoc();
    ASSERT_TRUE(read->ReadListFile(path, CListFileReader::ReadAll));
    // The NULs are skipped rather than ending the text.
    EXPECT_EQ(read->Settings().Web().sortEntries[1].texts[1], "ab");
    ExpectSavedReadsBackTheSame(*read);
}

TEST_F(ListFile, FailedWriteLeavesTheOldFileWhole)
{
    FillList(*doc);
    CString path = temp.Path() + "kept.zbk";
    std::string before = Written(*doc, path);
    doc->Settings().SetTitle("変更後");
    CListFileWriter writer(*doc);
    // failAfterBytes is set to 1000 so that this write throws CFileException.
    writer.failAfterBytes = 1000;
    EXPECT_THROW(writer.Write(path), CFileException);
    // The file on disk still holds the first save, so the failed write never replaced it.
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(temp.CountFiles("kept.zbk"), 1) << "no temporary file left beside it";
}

TEST_F(ListFile, LinesTheReaderSkipsAndRowsWithTooManyPhotos)
{
    CString path = temp.Path() + "odd.zbk";
    std::string photos;
    std::string photoLines;
    // There are 25 photo numbers, 0 to 24 with 10000 in place of 2, and photo lines r0000 to
    // r0024, so every other number names a photo.
    for (int i = 0; i < 25; ++i) {
        photos += "," + std::to_string(i == 2 ? 10000 : i);
        photoLines += "r" + std::string(i < 10 ? "000" : "00") + std::to_string(i) + "=30,20,'p'\r\n";
    }
    // Lines without an equals sign or with an empty key are skipped, the titleAndMore line also
    // sets the title and wins as the later one, c200 is ignored, and the row gives 256 fields
    // before its date.
    WriteFileBytes(
        path, "ver=210800\r\n[informations]\r\nno equals sign\r\n=value\r\ntitle='t'\r\n"
              "titleAndMore='later wins'\r\n[columns]\r\nc0=text,0,'n','','',false,false,left,10,none,"
              "false,none\r\nc200=text,0,'x'\r\n[products]\r\nr0001='x'" +
                  std::string(256, ',') + "2008/01/02 03:04:05" + photos + "\r\n[photos]\r\n" + photoLines);
    ASSERT_TRUE(doc->ReadListFile(path, CListFileReader::ReadAll));
    EXPECT_EQ(doc->Settings().Title(), "later wins");
    EXPECT_EQ(doc->Columns().Count(), 1);
    const ProductRecord& row = doc->GetRow(1);
    EXPECT_EQ(row.GetCell(0).text, "x");
    // Without 10000, 24 numbers remain and the first 20 are kept: 0, 1, then 3 onward, so entry 19
    // is 20.
    ASSERT_EQ(row.photoCount, 20);
    EXPECT_EQ(row.photos[1], 1);
    EXPECT_EQ(row.photos[2], 3) << "10000 is no photo number";
    EXPECT_EQ(row.photos[19], 20);
    EXPECT_EQ(doc->Columns().PhotoColumns(), 20);
    // None of this counts as a repair.
    EXPECT_FALSE(host.HasMessage(kListFileRepaired));
}

TEST_F(ListFile, DamagedSlotsAndPhotoReferencesAreRepairedAndReported)
{
    CString path = temp.Path() + "damaged.zbk";
    // Every column line but the last shares this tail after its name.
    const std::string rest = ",'','',false,false,left,10,none,false,none\r\n";
    // Column 0 has slot 200, columns 1 and 2 both have slot 1, and the unused column 3 has slot 2.
    // The row names photos 1 and 7, but only photo 1 has a line.
    WriteFileBytes(path, "ver=210800\r\n[columns]\r\nc0=text,200,'a'" + rest + "c1=text,1,'b'" + rest +
                             "c2=text,1,'c'" + rest + "c3=none,2\r\n[products]\r\nr0000='A','B','C'" +
                             std::string(254, ',') +
                             "2008/01/02 03:04:05,1,7\r\n[photos]\r\nr0001=10,10,'p'\r\n");
    ASSERT_TRUE(doc->ReadListFile(path, CListFileReader::ReadAll));
    // Slot 200 becomes 0, and column 2's duplicate slot 1 becomes 3, since 0, 1 and 2 are taken.
    EXPECT_EQ(doc->Columns().Get(0).slot, 0);
    EXPECT_EQ(doc->Columns().Get(1).slot, 1);
    EXPECT_EQ(doc->Columns().Get(2).slot, 3);
    std::vector<bool> used(kMaxColumns, false);
    // Every one of the kMaxColumns column records is checked, not only those in use, for a slot in
    // range and used once.
    for (int i = 0; i < kMaxColumns; ++i) {
        int slot = doc->Columns().Get(i).slot;
        ASSERT_TRUE(slot >= 0 && slot < kMaxColumns && !used[slot]) << "column " << i;
        used[slot] = true;
    }
    // Cells follow the repaired slots: A and B land in slots 0 and 1.
    EXPECT_EQ(doc->GetRow(0).GetCell(0).text, "A");
    EXPECT_EQ(doc->GetRow(0).GetCell(1).text, "B");
    ASSERT_EQ(doc->GetRow(0).photoCount, 1) << "photo 7 has no line and no file";
    EXPECT_EQ(doc->GetRow(0).photos[0], 1);
    // Unlike the skipped lines of the test before, these changes are reported.
    EXPECT_TRUE(host.HasMessage(kListFileRepaired));
}

} // namespace
