#include "list/PhotoBatchImport.h"
#include "list/tests/support/ChangeColumn.h"
#include "list/tests/support/DiskSteps.h"
#include "list/tests/support/FileBytes.h"
#include "list/tests/support/FileTree.h"
#include "list/tests/support/TestPhotos.h"
#include "list/tests/support/TestRecords.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/SystemText.h"
#include "platform/WorkerPool.h"
#include "platform/tests/support/OddFiles.h"
#include "web/exchange/CsvExporter.h"
#include "web/exchange/CsvImporter.h"
#include "web/exchange/CsvText.h"
#include "web/exchange/testing/ExchangeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

class CsvImport : public ::testing::Test, public ExchangeList
{
  protected:
    CString WriteCsv(const std::string& bytes, const char* name = "入力.csv")
    {
        CString path = temp.Path() + name;
        WriteFileBytes(path, bytes);
        return path;
    }

    bool Import(const CString& path, int mode = 0, char delimiter = ',', int passRows = 0, int pathMode = 0)
    {
        ImportCsvSettings settings;
        settings.mode = mode;
        settings.breakChar = delimiter;
        settings.passRows = passRows;
        settings.pathMode = pathMode;
        CCsvImporter importer(*doc, settings);
        bool read = importer.Import(path);
        imported = importer.GetRowCount();
        return read;
    }

    CString Shown(int column, int position) const
    {
        return doc->GetCellTextAt(column, position, kOutputFile);
    }

    static CString DataFile(const char* name)
    {
        return CString(std::getenv("ZANTOBY_TEST_DATA")) + "/" + name;
    }

    // Imports a file into columns of every type, replacing the rows, and compares every cell
    // with the rows expected.
    void ExpectFileReadsAs(const CString& path,
                           std::initializer_list<std::initializer_list<const char*>> rows, int pathMode = 0)
    {
        UseAllTypes();
        ASSERT_TRUE(Import(path, 1, ',', 0, pathMode));
        ASSERT_EQ(imported, static_cast<int>(rows.size()));
        ExchangeList expected;
        expected.UseAllTypes();
        for (const auto& row : rows) {
            expected.AddRow(row);
        }
        for (int position = 0; position < imported; ++position) {
            for (int column = 0; column < 5; ++column) {
                EXPECT_EQ(Shown(column, position), expected.doc->GetCellTextAt(column, position, kOutputFile))
                    << "row " << position << ", column " << column;
            }
        }
    }

    int RowsInUse() const
    {
        int count = 0;
        for (int row = 0; row < kMaxRows; ++row) {
            count += doc->GetRow(row).inUse ? 1 : 0;
        }
        return count;
    }

    int imported = 0;
};

// Texts that the field syntax has to carry: quotes at the start and inside, every delimiter,
// line breaks, tabs, backslashes (a path, a yen sign at the end, one alone), a double-byte
// character whose second byte is a backslash (表), and nothing at all.
const char* const kHardTexts[] = {
    "\"引用\"で始まる", "a\"b;c d",          "1,2\t3", "行1\n行2\r\n行3", "C:\\表\\ソ", "it's", "", "末尾\\",
    "'90s ロック",      "C:\\temp\\new.jpg", "\\",     "\\'\\,\\\"",
};

// Column names the heading has to carry: quotes of both kinds, a yen sign at the end, every
// delimiter, and a name repeated from the column before.
void NameColumnsHard(CZantobyDoc& doc)
{
    const char* const names[] = {"品名\"新\"", "価格\\", "入荷 'a';b", "入荷 'a';b", "\"記号,\t"};
    for (int i = 0; i < 5; ++i) {
        ChangeColumn(doc, i, [&](ColumnRecord& definition) { definition.name = names[i]; });
    }
    ChangeColumn(doc, 1, [&](ColumnRecord& definition) { definition.subName = "税込\"円\""; });
}

TEST_F(CsvImport, EveryDelimiterAndQuoteReadsBackWhatWasExportedWithOrWithoutItsHeading)
{
    UseAllTypes();
    NameColumnsHard(*doc);
    for (const char* text : kHardTexts) {
        AddRow({text, "-1234567", "2024/03/05 14:30:00", "1", text});
    }
    // A quote and two quotes side by side, which merged two fields when read as others write.
    AddRow({"\"", "5", "", "0", "\"\""});
    AddRow({"", "", "", "0", ""});
    const int rows = static_cast<int>(std::size(kHardTexts)) + 2;
    for (char delimiter : {',', '\t', ';', ' '}) {
        for (char quote : {'"', '\'', '\0'}) {
            for (int passRows : {-1, 0, 1}) {
                // -1: written without the heading lines.
                SCOPED_TRACE(testing::Message() << "delimiter " << int(delimiter) << ", quote " << int(quote)
                                                << ", lines skipped " << passRows);
                ExportCsvSettings out;
                out.breakChar = delimiter;
                out.quoteChar = quote;
                out.columnNames = passRows >= 0;
                out.source = 1;
                CString path = temp.Path() + "往復.csv";
                ASSERT_TRUE(CCsvExporter(*doc, out).Write(path));

                ExchangeList copy;
                copy.UseAllTypes();
                NameColumnsHard(*copy.doc);
                ImportCsvSettings in;
                in.breakChar = delimiter;
                in.passRows = std::max(passRows, 0);
                in.pathMode = 0;
                CCsvImporter importer(*copy.doc, in);
                ASSERT_TRUE(importer.Import(path));
                ASSERT_EQ(importer.GetRowCount(), rows) << "no heading line taken for a row";
                for (int position = 0; position < rows; ++position) {
                    for (int column = 0; column < 5; ++column) {
                        EXPECT_EQ(copy.doc->GetCellTextAt(column, position, kOutputGrid),
                                  doc->GetCellTextAt(column, position, kOutputGrid))
                            << "row " << position << ", column " << column;
                    }
                }
            }
        }
    }
}

TEST_F(CsvImport, FilesWrittenByPythonsCsvModuleImportExactly)
{
    // Written by Python's csv module with its defaults, in Shift_JIS and in UTF-8, under a
    // heading of this list's column names: apostrophes at the start of fields and inside,
    // Windows paths, fields ending in a backslash, backslashes before n, t, quotes and commas,
    // and a line break inside a quoted field.
    const char* const expected[][3] = {
        {"'90s ロック", "シングル'クォート", "300"},
        {"C:\\temp\\new.jpg", "末尾\\", "\\\\server\\写真\\表.jpg"},
        {"'", "it's \"quoted\"", "ソ\\n表\\t"},
        {"'a,b'", "\\'\\,\\\\", "行1\r\n'行2'"},
        {"\\", "", "\\\\"},
    };
    for (const char* name : {"/python-cp932.csv", "/python-utf8.csv"}) {
        SCOPED_TRACE(name);
        ExchangeList fresh;
        ImportCsvSettings settings;
        settings.pathMode = 0;
        CCsvImporter importer(*fresh.doc, settings);
        ASSERT_TRUE(importer.Import(CString(std::getenv("ZANTOBY_TEST_DATA")) + name));
        ASSERT_EQ(importer.GetRowCount(), 5) << "the heading left out, no row merged";
        for (int position = 0; position < 5; ++position) {
            for (int column = 0; column < 3; ++column) {
                EXPECT_EQ(fresh.doc->GetCellTextAt(column, position, kOutputFile),
                          CString(expected[position][column]))
                    << "row " << position << ", column " << column;
            }
        }
        EXPECT_TRUE(fresh.host.messages.empty());
    }
}

TEST_F(CsvImport, ASpreadsheetsFileWithQuotesAndLineBreaksInsideFieldsReadsExactly)
{
    // Written by a spreadsheet's CSV writer in Shift_JIS: doubled quotes, line breaks (LF and
    // CR LF) and delimiters inside quoted fields, and its heading line of the column names.
    ExpectFileReadsAs(DataFile("spreadsheet-cp932.csv"),
                      {
                          {"ねじ \"M3\" 表示", "1200", "2024/05/01 09:30:00", "true", "表,裏"},
                          {"ソフト\r\n説明書付き", "35", "", "false", "\""},
                          {"改行\r\nあり", "", "2024/12/31 00:00:00", "", "ｶﾀｶﾅ"},
                          {"", "0", "", "true", ""},
                          {"\"\"", "-7", "", "false", "a,b\r\nc"},
                      });
}

TEST_F(CsvImport, ASpreadsheetsFileQuotedByApostrophesReadsCellForCell)
{
    // Saved by a spreadsheet in Shift_JIS with the apostrophe as its text delimiter: delimiters,
    // line breaks (LF and CR LF) and doubled apostrophes inside quoted fields, a quoted number
    // with its thousands separator and a quoted date, double quotes and an apostrophe inside
    // fields as plain characters, and its heading line of the column names.
    ExpectFileReadsAs(DataFile("spreadsheet-apostrophe-cp932.csv"),
                      {
                          {"ねじ, M3 小", "1200", "2024/05/01 09:30:00", "true", "表,裏"},
                          {"It's ソフト", "35", "", "false", "'"},
                          {"改行\r\nあり", "", "2024/12/31 18:05:00", "", "ｶﾀｶﾅ"},
                          {"O'Neil\r\n2行目", "0", "2025/01/02 00:00:00", "true", ""},
                          {"'引用'", "-7", "", "false", "a,b 'c'"},
                          {"\"表示\"", "1000", "", "true", "O'Brien"},
                      });
    EXPECT_TRUE(host.messages.empty()) << "every field found its column";
    EXPECT_EQ(host.beeps, 0) << "every number and date was read";

    // Under a title line that is skipped, with another delimiter.
    ASSERT_TRUE(Import(WriteCsv("商品一覧\r\n'a;\r\nb';'1';\r\n'c''d';2;\r\n"), 1, ';', 1));
    ASSERT_EQ(imported, 2);
    EXPECT_EQ(Shown(0, 0), "a;\r\nb");
    EXPECT_EQ(Shown(1, 0), "1");
    EXPECT_EQ(Shown(0, 1), "c'd");
    EXPECT_EQ(Shown(1, 1), "2");
}

TEST_F(CsvImport, AnApostropheQuotedFileWithABareCellThatBeginsWithADoubleQuoteReadsCellForCell)
{
    // Saved by a spreadsheet with the apostrophe as its text delimiter, which leaves a cell that
    // begins with a double quote bare ("dq" inside): in Shift_JIS, in UTF-8, and in UTF-8 after
    // its byte order mark. Photo fields are read, and no text may be taken for one.
    const std::string utf8 = ReadFileBytes(DataFile("spreadsheet-apostrophe-dq-utf8.csv"));
    ASSERT_FALSE(utf8.empty());
    for (const CString& path :
         {DataFile("spreadsheet-apostrophe-dq-cp932.csv"), DataFile("spreadsheet-apostrophe-dq-utf8.csv"),
          WriteCsv("\xEF\xBB\xBF" + utf8, "印付き.csv")}) {
        SCOPED_TRACE(path.GetString());
        host.messages.clear();
        ExpectFileReadsAs(path,
                          {
                              {"ボルト, M6", "500", "2024/04/01 08:00:00", "true", "A"},
                              {"\"dq\" inside", "1250", "", "false", "b,c"},
                              {"複数行\r\nの説明", "75", "2024/06/30 12:00:00", "true", ""},
                              {"It's 新品", "0", "", "false", "x\"y"},
                              {"改行\r\nCR LF", "-3", "2025/02/03 04:05:06", "", "ｶﾅ"},
                          },
                          1);
        EXPECT_TRUE(host.messages.empty()) << "every field found its column, none was asked about as a photo";
    }

    // A bare cell wholly in double quotes, which quote nothing that needs them.
    ASSERT_TRUE(Import(WriteCsv("'a, b',,,,\"表示\"\r\n'c\r\nd',,,,x\r\n"), 1));
    ASSERT_EQ(imported, 2);
    EXPECT_EQ(Shown(0, 0), "a, b");
    EXPECT_EQ(Shown(4, 0), "\"表示\"");
    EXPECT_EQ(Shown(0, 1), "c\r\nd");
    EXPECT_EQ(Shown(4, 1), "x");
}

TEST_F(CsvImport, ApostrophesOfFilesInAnyOtherFormStayAsTheyAre)
{
    const struct
    {
        const char* why;
        std::string file;
        std::vector<std::vector<const char*>> rows;
    } cases[] = {
        {"apostrophes at the start of fields that no apostrophe closes",
         "O'Neil,'90s ロック,'24年モデル\r\nit's,'a,b\r\n",
         {{"O'Neil", "'90s ロック", "'24年モデル"}, {"it's", "'a", "b"}}},
        {"fields in apostrophes that need none",
         "'特価',100\r\n'a',''\r\n",
         {{"'特価'", "100"}, {"'a'", "''"}}},
        {"a file quoted by double quotes", "\"'a,b'\",'x, y'\r\n", {{"'a,b'", "'x", " y'"}}},
        {"a file quoted by double quotes whose rows line up when read with apostrophes",
         "\"x, y\",'a, b'\r\n\"p, q\",'c, d'\r\n",
         {{"x, y", "'a", " b'"}, {"p, q", "'c", " d'"}}},
        {"a file quoted by double quotes, one of them doubled inside a field",
         "\"a\",'b, c'\r\n\"\"\"d\"\"\",'e, f'\r\n",
         {{"a", "'b", " c'"}, {"\"d\"", "'e", " f'"}}},
        {"rows that would not line up", "'a, b',c\r\nd\r\n", {{"'a", " b'", "c"}, {"d"}}},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.why);
        ASSERT_TRUE(Import(WriteCsv(file.file), 1));
        ASSERT_EQ(imported, static_cast<int>(file.rows.size()));
        for (size_t position = 0; position < file.rows.size(); ++position) {
            for (size_t column = 0; column < file.rows[position].size(); ++column) {
                EXPECT_EQ(Shown(static_cast<int>(column), static_cast<int>(position)),
                          CString(file.rows[position][column]))
                    << "row " << position << ", column " << column;
            }
        }
    }
}

TEST_F(CsvImport, AUtf8FileIsConvertedWithOrWithoutItsByteOrderMark)
{
    for (const char* mark : {"", "\xEF\xBB\xBF"}) {
        ExchangeList fresh;
        ImportCsvSettings settings;
        settings.pathMode = 0;
        // UTF-8 of "りんご,赤\r\nｶﾞﾑ,表"
        CString path = WriteCsv(std::string(mark) + "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94,\xE8\xB5\xA4\r\n"
                                                    "\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBE\x91,\xE8\xA1\xA8\r\n");
        CCsvImporter importer(*fresh.doc, settings);
        ASSERT_TRUE(importer.Import(path));
        ASSERT_EQ(importer.GetRowCount(), 2);
        EXPECT_EQ(fresh.doc->GetCellTextAt(0, 0, kOutputFile), "りんご");
        EXPECT_EQ(fresh.doc->GetCellTextAt(1, 0, kOutputFile), "赤");
        EXPECT_EQ(fresh.doc->GetCellTextAt(0, 1, kOutputFile), "ｶﾞﾑ");
        EXPECT_EQ(fresh.doc->GetCellTextAt(1, 1, kOutputFile), "表");
        EXPECT_TRUE(fresh.host.messages.empty());
        EXPECT_EQ(CCsvImporter::ReadPreview(path), "りんご,赤\nｶﾞﾑ,表\n") << "the preview shows it so too";
    }
}

TEST_F(CsvImport, AUtf8FileWithCharactersShiftJisLacksIsImportedOnlyWhenTheUserAgrees)
{
    AddRow({"残る"});
    doc->SetModifiedFlag(false);
    // "a", "b😀c,𠮷" and "😀": the emoji and 𠮷 have no Shift_JIS form.
    CString path = WriteCsv("a\nb\xF0\x9F\x98\x80"
                            "c,\xF0\xA0\xAE\xB7\r\n\xF0\x9F\x98\x80\n");
    host.answers = {IDNO};
    EXPECT_FALSE(Import(path));
    const CString question = host.TextOf(kCsvCharactersOutsideShiftJis);
    EXPECT_NE(question.Find("入力.csv"), -1) << question.GetString();
    EXPECT_NE(question.Find("（U+1F600 U+20BB7）"), -1) << "each character once: " << question.GetString();
    EXPECT_NE(question.Find("2行目 : b■c,■\n"), -1) << question.GetString();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Shown(0, 0), "残る");

    host.answers = {IDYES};
    ASSERT_TRUE(Import(path));
    EXPECT_EQ(Shown(0, 0), "a");
    EXPECT_EQ(Shown(0, 1), "b?c");
    EXPECT_EQ(Shown(1, 1), "?");
}

TEST(CsvText, AnUnheldCharacterFarIntoALongLineIsShownWithWhatStandsAroundIt)
{
    std::string line(100, 'x');
    line += "\xF0\x9F\x98\x80";
    line += std::string(100, 'y');
    for (int i = 0; i < 12; ++i) {
        line += "\xF0\x9F\x98" + std::string(1, static_cast<char>(0x81 + i));
    }
    const CCsvText::Unheld unheld = CCsvText::FindUnheld("\xEF\xBB\xBF"
                                                         "ok\r\n" +
                                                         line);
    EXPECT_EQ(unheld.line, 2);
    EXPECT_EQ(unheld.marked, CString("…" + std::string(20, 'x') + "■" + std::string(39, 'y') + "…"));
    EXPECT_EQ(unheld.codes,
              "U+1F600 U+1F601 U+1F602 U+1F603 U+1F604 U+1F605 U+1F606 U+1F607 U+1F608 U+1F609 …")
        << "ten codes at most";
}

TEST_F(CsvImport, TheDefaultImportSkipsTheHeadingLinesOfTheDefaultExport)
{
    AddRow({"ねじ", "小"});
    AddRow({"項目1", "項目2", "項目3"}); // a row that reads like the heading, but not first
    for (bool subNames : {false, true}) {
        SCOPED_TRACE(subNames ? "with sub-names" : "names only");
        ChangeColumn(*doc, 1,
                     [&](ColumnRecord& definition) { definition.subName = subNames ? "大きさ" : ""; });
        CString path = temp.Path() + "既定.csv";
        ASSERT_TRUE(CCsvExporter(*doc, ExportCsvSettings()).Write(path));

        ExchangeList copy;
        ChangeColumn(*copy.doc, 1,
                     [&](ColumnRecord& definition) { definition.subName = doc->Columns().Get(1).subName; });
        CCsvImporter importer(*copy.doc, ImportCsvSettings());
        ASSERT_TRUE(importer.Import(path));
        ASSERT_EQ(importer.GetRowCount(), 2);
        EXPECT_EQ(copy.doc->GetCellTextAt(0, 0, kOutputFile), "ねじ");
        EXPECT_EQ(copy.doc->GetCellTextAt(0, 1, kOutputFile), "項目1");

        // Skipping the names line by hand still leaves the sub-names line out.
        ExchangeList skipped;
        ChangeColumn(*skipped.doc, 1,
                     [&](ColumnRecord& definition) { definition.subName = doc->Columns().Get(1).subName; });
        ImportCsvSettings one;
        one.passRows = 1;
        CCsvImporter byHand(*skipped.doc, one);
        ASSERT_TRUE(byHand.Import(path));
        EXPECT_EQ(byHand.GetRowCount(), 2);
        EXPECT_EQ(skipped.doc->GetCellTextAt(0, 0, kOutputFile), "ねじ");
    }
}

TEST_F(CsvImport, AReplacingImportIsOneStepThatUndoTakesBack)
{
    AddRow({"旧1"});
    AddRow({"旧2"});
    CString path = WriteCsv("新1\n新2\n新3\n");
    ASSERT_TRUE(Import(path, 1));
    ASSERT_EQ(RowsInUse(), 3);
    EXPECT_FALSE(doc->Undo().IsStepOpen());

    ASSERT_TRUE(doc->Undo().CanUndo());
    doc->OnUndo();
    EXPECT_EQ(RowsInUse(), 2);
    EXPECT_EQ(Shown(0, 0), "旧1");
    EXPECT_EQ(Shown(0, 1), "旧2");
    EXPECT_EQ(doc->Display().Count(), 3);

    doc->OnRedo();
    EXPECT_EQ(RowsInUse(), 3);
    EXPECT_EQ(Shown(0, 2), "新3");
    doc->OnUndo();
    EXPECT_EQ(Shown(0, 0), "旧1") << "one step, however many rows";
}

TEST_F(CsvImport, QuotedFieldsTakeWhatFollowsTheirClosingQuoteAndEveryRebuiltFieldStaysWhole)
{
    // Text after a closing quote, a doubled quote, a bare line feed inside quotes, 表 (whose
    // second byte is a backslash) in quotes, and last a lead byte that takes the closing quote
    // for its second byte, so that the field runs to the end of the file.
    std::string lines = "\"ab\"cd,\"a\"\"b\",\"行1\n行2\"\r\n\"表\",\"\",x\r\n";
    // Enough fields rebuilt apart from the file's text that their store grows many times.
    for (int i = 0; i < 2000; ++i) {
        lines += "\"" + std::to_string(i) + "\"\"\",\"\"\"\"\r\n";
    }
    lines += "\"end\x81\",z\r\n";
    ASSERT_TRUE(Import(WriteCsv(lines)));
    ASSERT_EQ(imported, 2003);
    EXPECT_EQ(Shown(0, 0), "abcd");
    EXPECT_EQ(Shown(1, 0), "a\"b");
    EXPECT_EQ(Shown(2, 0), "行1\r\n行2");
    EXPECT_EQ(Shown(0, 1), "表");
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(Shown(2, 1), "x");
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(Shown(0, 2 + i), CString(std::to_string(i) + "\"")) << "line " << i + 3;
        ASSERT_EQ(Shown(1, 2 + i), "\"") << "line " << i + 3;
    }
    EXPECT_EQ(Shown(0, 2002), "end\x81\",z\r\n");
}

TEST_F(CsvImport, AValueTheFirstColumnRefusesStillMakesItsRowAndTheLinesAfterItComeIn)
{
    ColumnRecord price = doc->Columns().Get(0);
    price.name = "価格";
    price.type = ColumnType::Number;
    doc->Columns().Replace(0, price);
    ColumnRecord name = doc->Columns().Get(1);
    name.name = "品名";
    name.type = ColumnType::Text;
    doc->Columns().Replace(1, name);
    doc->Columns().SetCount(2);
    ASSERT_TRUE(Import(WriteCsv("100,ねじ\r\n不明,ナット\r\n300,座金\r\n"), 1));
    EXPECT_EQ(imported, 3);
    EXPECT_EQ(Shown(0, 1), "") << "the refused value leaves its cell empty";
    EXPECT_EQ(Shown(1, 1), "ナット");
    EXPECT_EQ(Shown(0, 2), "300");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CsvImport, AnAddingImportTakesTheFreeRowsInTurnWhereverTheyLieAndUndoFreesThemAgain)
{
    for (const char* text : {"残0", "空1", "残2", "空3", "残4"}) {
        AddRow({text});
    }
    TestRecords::Row(*doc, 1).Reset();
    TestRecords::Row(*doc, 3).Reset();
    ASSERT_TRUE(Import(WriteCsv("新1\n新2\n新3\n")));
    ASSERT_EQ(imported, 3);
    EXPECT_EQ(doc->Display().RowAt(0), 1);
    EXPECT_EQ(doc->Display().RowAt(1), 3);
    EXPECT_EQ(doc->Display().RowAt(2), 5);
    EXPECT_EQ(Shown(0, 2), "新3");
    EXPECT_EQ(RowsInUse(), 6);
    EXPECT_EQ(doc->RowReach(), 6) << "the free rows after the last one taken were only counted";

    doc->OnUndo();
    EXPECT_EQ(RowsInUse(), 3);
    EXPECT_FALSE(doc->GetRow(1).inUse);
    EXPECT_FALSE(doc->GetRow(5).inUse);
    EXPECT_EQ(doc->GetCellText(0, doc->Columns().Get(0).slot, 4, kOutputFile), "残4");
}

TEST_F(CsvImport, BackslashesOfOtherProgramsFilesStayAsTheyAre)
{
    // A yen sign before digits, a Windows path and what would be the export's escapes.
    ASSERT_TRUE(Import(WriteCsv("\"\\1000\",\"C:\\photos\\a.jpg\",\"a\\,b\"\r\nC:\\new\\,\\'x\\',\\\r\n")));
    ASSERT_EQ(imported, 2);
    EXPECT_EQ(Shown(0, 0), "\\1000");
    EXPECT_EQ(Shown(1, 0), "C:\\photos\\a.jpg");
    EXPECT_EQ(Shown(2, 0), "a\\,b");
    EXPECT_EQ(Shown(0, 1), "C:\\new\\") << "a backslash before the delimiter ends no field";
    EXPECT_EQ(Shown(1, 1), "\\'x\\'");
    EXPECT_EQ(Shown(2, 1), "\\");

    // The export's heading in another delimiter, or quoted otherwise, is no sign of the export.
    ASSERT_TRUE(Import(WriteCsv("\"項目1\";\"項目2\";\"項目3\"\r\n'a\\nb',\"項目1\"\r\n"), 1));
    ASSERT_EQ(imported, 2);
    EXPECT_EQ(Shown(0, 1), "'a\\nb'");
    EXPECT_EQ(Shown(1, 1), "項目1");
}

TEST_F(CsvImport, ExtraFieldsBecomeUpToTwentyPhotosAndTheRestIsIgnored)
{
    ASSERT_TRUE(TestPhotos::WriteJpeg(temp.Path() + "写真.jpg", 64, 48));
    std::string six = "a,b,c,写真.jpg,,写真.jpg\n";
    std::string many = "d,e,f";
    for (int i = 0; i < 22; ++i) {
        many += ",写真.jpg";
    }
    CString path = WriteCsv(six + many + "\n");
    ASSERT_TRUE(Import(path, 0, ',', 0, 2));
    ASSERT_EQ(imported, 2);
    const ProductRecord& first = doc->GetRow(doc->Display().RowAt(0));
    const ProductRecord& second = doc->GetRow(doc->Display().RowAt(1));
    EXPECT_EQ(Shown(2, 0), "c");
    EXPECT_EQ(first.photoCount, 2);
    EXPECT_EQ(second.photoCount, kMaxPhotosPerRow);
    EXPECT_EQ(doc->Columns().PhotoColumns(), kMaxPhotosPerRow);
    EXPECT_TRUE(doc->GetPhoto(second.photos[19]).inUse);

    ExchangeList plain;
    ImportCsvSettings noPhotos;
    noPhotos.pathMode = 0;
    CCsvImporter(*plain.doc, noPhotos).Import(path);
    EXPECT_EQ(plain.doc->GetRow(plain.doc->Display().RowAt(1)).photoCount, 0);
    EXPECT_EQ(plain.doc->GetCellTextAt(2, 1, kOutputFile), "f");
}

TEST_F(CsvImport, AMissingPhotoAsksAndNoKeepsTheRowsReadSoFar)
{
    CString path = WriteCsv("a\nb,,,無い.jpg\nc\n");
    host.answers = {IDNO};
    AddRow({"前"});
    ASSERT_TRUE(doc->Undo().CanUndo());
    ASSERT_TRUE(Import(path, 0, ',', 0, 2));
    // The box is a warning with Yes and No: asked as a question, it showed no text.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kPhotoUnreadable.Number());
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(host.messages[0].flags & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(host.TextOf(kPhotoUnreadable),
              "写真ﾌｧｲﾙが読み込めませんでした\n\n写真ﾌｧｲﾙ名 : " + temp.Path() +
                  "無い.jpg\n\nｲﾝﾎﾟｰﾄを続けますか？\n[はい] ... このまま続けます\n"
                  "[いいえ] ... 中断します");
    EXPECT_EQ(imported, 2);
    EXPECT_EQ(Shown(0, 1), "b");
    EXPECT_EQ(doc->Display().Count(), 3) << "the rows read and the new-row line";
    // Stopped early, the list still has to be saved, and one undo takes the whole import back.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    doc->OnUndo();
    EXPECT_EQ(RowsInUse(), 1);
    EXPECT_EQ(Shown(0, 0), "前");
}

TEST_F(CsvImport, YesToAMissingPhotoGoesOnWithTheLinesAfterIt)
{
    CString path = WriteCsv("a\nb,,,無い.jpg,写真.jpg\nc\n");
    ASSERT_TRUE(TestPhotos::WriteJpeg(temp.Path() + "写真.jpg", 64, 48));
    host.answers = {IDYES};
    ASSERT_TRUE(Import(path, 0, ',', 0, 2));
    EXPECT_EQ(host.CountOf(kPhotoUnreadable), 1);
    EXPECT_EQ(imported, 3);
    EXPECT_EQ(Shown(0, 2), "c");
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(1)).photoCount, 1) << "the photo after the missing one";
}

TEST_F(CsvImport, APhotoThatIsAPipeOrADeviceIsNamedAtOnceAndTheOtherRowsAndPhotosComeIn)
{
    ASSERT_TRUE(TestPhotos::WriteJpeg(temp.Path() + "写真.jpg", 64, 48));
    const std::filesystem::path pipe = FileSystem::ToNative(temp.Path() + "管.jpg");
    ASSERT_TRUE(OddFiles::MakePipe(pipe));
    const bool device = OddFiles::MakeDevice(FileSystem::ToNative(temp.Path() + "機器.jpg"));
    CString path =
        WriteCsv(device ? "a,,,管.jpg\nb,,,機器.jpg\nc,,,写真.jpg\n" : "a,,,管.jpg\nb\nc,,,写真.jpg\n");
    host.answers.assign(10, IDYES);
    const CPipeWatchdog watchdog({pipe});
    ASSERT_TRUE(Import(path, 0, ',', 0, 2));
    EXPECT_FALSE(watchdog.Fired()) << "the import waited on the pipe";
    auto named = [&](const char* name) {
        return std::any_of(host.texts.begin(), host.texts.end(),
                           [&](const auto& shown) { return shown.second.Find(temp.Path() + name) >= 0; });
    };
    EXPECT_TRUE(named("管.jpg"));
    EXPECT_TRUE(!device || named("機器.jpg"));
    EXPECT_EQ(imported, 3);
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(0)).photoCount, 0);
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(2)).photoCount, 1) << "the photo after them";
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// Rows of photos as a shop's file names them: row i, "r<i>" in the first column, holds i % 3
// photos, photo n being n + 40 pixels wide so that each picture shows whose it is, and the
// photo named bad is no JPEG.
class CsvImportOfPhotos : public CsvImport
{
  protected:
    CString WritePhotosCsv(int rows, int bad = -1)
    {
        std::string lines;
        for (int row = 0; row < rows; ++row) {
            lines += "r" + std::to_string(row) + ",,";
            for (int i = 0; i < row % 3; ++i, ++photos) {
                CString name;
                name.Format("p%03d.jpg", photos);
                if (photos == bad) {
                    WriteFileBytes(temp.Path() + name, "no photo");
                } else {
                    EXPECT_TRUE(TestPhotos::WriteJpeg(temp.Path() + name, 40 + photos, 30));
                }
                lines += "," + std::string(name.view());
            }
            lines += "\r\n";
        }
        return WriteCsv(lines);
    }

    int PhotosInUse() const
    {
        int count = 0;
        for (int slot = 0; slot < kMaxPhotos; ++slot) {
            count += doc->GetPhoto(slot).inUse ? 1 : 0;
        }
        return count;
    }

    int PhotoFilesLeft() const
    {
        int count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(FileSystem::ToNative(PhotoFolder()))) {
            ++count;
        }
        return count;
    }

    // The photos of the row at the position, by the width that names them.
    std::vector<int> PhotosOf(int position) const
    {
        const ProductRecord& row = doc->GetRow(doc->Display().RowAt(position));
        std::vector<int> widths;
        for (int i = 0; i < row.photoCount; ++i) {
            widths.push_back(doc->GetPhoto(row.photos[i]).width - 40);
        }
        return widths;
    }

    int photos = 0;
};

TEST_F(CsvImportOfPhotos, RowsAndTheirPhotosLandInTheOrderOfTheFile)
{
    CString path = WritePhotosCsv(150);
    ASSERT_TRUE(Import(path, 1, ',', 0, 2));
    ASSERT_EQ(imported, 150);
    int photo = 0;
    for (int position = 0; position < 150; ++position) {
        EXPECT_EQ(Shown(0, position), CString("r" + std::to_string(position)));
        std::vector<int> expected;
        for (int i = 0; i < position % 3; ++i) {
            expected.push_back(photo++);
        }
        EXPECT_EQ(PhotosOf(position), expected) << "row " << position;
    }
    EXPECT_EQ(PhotosInUse(), photos);
    EXPECT_TRUE(host.messages.empty());
}

// A photo folder that takes no copy (a read-only folder, a full disk, a file in its place) stops
// the import at the first photo with one message that says why and where: every photo after it
// would fail alike, each with a box of its own.
TEST_F(CsvImportOfPhotos, APhotoFolderThatTakesNoCopyStopsTheImportAtTheFirstPhotoWithOneMessage)
{
    const CString path = WritePhotosCsv(150);
    const CString folder = PhotoFolder();
    struct HookRemoved
    {
        ~HookRemoved() { FileSystem::SetCommitHook(nullptr); }
    } removed;
    auto importOnce = [&] {
        host.messages.clear();
        host.texts.clear();
        host.answers.assign(400, IDYES);
        ASSERT_TRUE(Import(path, 1, ',', 0, 2));
        ASSERT_EQ(host.messages.size(), 1u) << "the first photo's message alone";
        EXPECT_EQ(host.messages[0].id, kPhotoNotSaved.Number());
        EXPECT_NE(host.TextOf(kPhotoNotSaved).Find(folder), -1) << "the folder that took no copy";
        EXPECT_EQ(imported, 2) << "the rows up to the first photo's own";
        EXPECT_EQ(PhotosInUse(), 0);
    };
    for (const int error : {EROFS, ENOSPC}) {
        SCOPED_TRACE(error);
        // The copies are made on other threads: the hook only looks at the path.
        FileSystem::SetCommitHook(
            [folder, error](const CString& target) { return target.Find(folder + "/") == 0 ? error : 0; });
        importOnce();
        EXPECT_NE(host.TextOf(kPhotoNotSaved).Find(SystemErrorText(error)), -1)
            << host.TextOf(kPhotoNotSaved).GetString();
        EXPECT_EQ(PhotoFilesLeft(), 0) << "nothing half made is left";
    }
    FileSystem::SetCommitHook(nullptr);
    std::filesystem::remove_all(FileSystem::ToNative(folder));
    WriteFileBytes(folder, "a file where the photo folder goes");
    importOnce();
    EXPECT_EQ(ReadFileBytes(folder), "a file where the photo folder goes");
}

// The photos taken in do not wait for the disk one by one: a save has them flushed, with their
// copies in the subfolders, before the list file that names them takes its place. A flush that
// fails fails the save: the old file stays, the photos stay loose with no copy beside them, and a
// later save flushes them after all.
TEST_F(CsvImportOfPhotos, ThePhotosTakenInAreOnTheDiskBeforeTheListFileThatNamesThem)
{
    ASSERT_TRUE(doc->WriteListFile(ListPath(), true));
    const std::string before = ReadFileBytes(ListPath());
    ASSERT_TRUE(Import(WritePhotosCsv(30), 1, ',', 0, 2));
    ASSERT_EQ(PhotosInUse(), photos);
    DiskSteps steps;
    steps.flushError = EIO;

    EXPECT_FALSE(doc->WriteListFile(ListPath(), true));
    EXPECT_TRUE(ReadFileBytes(ListPath()) == before) << "the old file stays";
    EXPECT_NE(host.TextOf(kListNotSaved).Find(PhotoFolder()), -1) << host.TextOf(kListNotSaved).GetString();
    EXPECT_NE(host.TextOf(kListNotSaved).Find(SystemErrorText(EIO)), -1);
    EXPECT_FALSE(steps.Wrote(ListPath()));
    for (int slot = 0; slot < photos; ++slot) {
        EXPECT_TRUE(doc->GetPhoto(slot).flatFiles) << slot;
        EXPECT_TRUE(doc->Photos().GetOriginalPhotoPath(slot).Exists()) << slot;
    }
    EXPECT_EQ(ReadFileTree(PhotoFolder() + "/org"), FileTree())
        << "no copy a reader might take for the photo";

    steps.Clear();
    steps.flushError = 0;
    ASSERT_TRUE(doc->WriteListFile(ListPath(), true));
    ASSERT_TRUE(steps.Wrote(ListPath()));
    EXPECT_EQ(steps.NotFlushedBefore(ListPath(), PhotoFolder()), std::vector<std::string>());
    EXPECT_FALSE(doc->GetPhoto(0).flatFiles);

    steps.Clear();
    ASSERT_TRUE(doc->WriteListFile(ListPath(), true));
    EXPECT_EQ(steps.Flushed(),
              std::vector<std::filesystem::path>{FileSystem::ToNative(ListPath()).parent_path()})
        << "nothing but the list file's folder is left to flush";
}

// Photo 70 is the first of row 71, which stands between rows of photos.
constexpr int kBadPhoto = 70;
constexpr int kBadRow = 71;

// Imports the rows with the photo that cannot be read, answering its question. It is asked in
// its row's turn, with the rows before it in the list and none after it, while only a window of
// photos is made ahead of the rows.
class CsvImportOfABadPhoto : public CsvImportOfPhotos
{
  protected:
    void ImportAnswering(int answer)
    {
        CString path = WritePhotosCsv(150, kBadPhoto);
        const int window = CPhotoBatchImport::Window(WorkerPool::CoreCount());
        host.answers = {IDOK, answer};
        bool asked = false;
        host.onMessage = [&](int id) {
            if (id != kPhotoUnreadable.Number()) {
                return;
            }
            asked = true;
            EXPECT_EQ(Shown(0, kBadRow), CString("r" + std::to_string(kBadRow)));
            EXPECT_TRUE(PhotosOf(kBadRow).empty());
            EXPECT_EQ(PhotosOf(kBadRow - 1), (std::vector<int>{kBadPhoto - 1}));
            EXPECT_EQ(doc->Display().RowAt(kBadRow + 1), kNewRowLine) << "no row after it yet";
            EXPECT_LE(PhotosInUse(), kBadPhoto + window) << "photos are made a window ahead, not all at once";
        };
        ASSERT_TRUE(Import(path, 1, ',', 0, 2));
        host.onMessage = nullptr;
        ASSERT_TRUE(asked);
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].id, kChosenPhotoUnreadable.Number())
            << "the photo's own report comes first";
        EXPECT_NE(host.TextOf(kPhotoUnreadable).Find("p070.jpg"), -1)
            << host.TextOf(kPhotoUnreadable).GetString();
    }
};

TEST_F(CsvImportOfABadPhoto, NoKeepsTheRowsUpToItsOwnAndNothingAfter)
{
    ImportAnswering(IDNO);
    EXPECT_EQ(imported, kBadRow + 1);
    EXPECT_EQ(doc->Display().Count(), kBadRow + 2) << "the rows read and the new-row line";
    EXPECT_EQ(PhotosInUse(), kBadPhoto);
    EXPECT_EQ(PhotoFilesLeft(), kBadPhoto * 3) << "no file of a photo after it is left";
}

TEST_F(CsvImportOfABadPhoto, YesGoesOnWithoutIt)
{
    ImportAnswering(IDYES);
    EXPECT_EQ(imported, 150);
    EXPECT_EQ(PhotosOf(kBadRow), (std::vector<int>{kBadPhoto + 1}));
    EXPECT_EQ(PhotosOf(149), (std::vector<int>{148, 149}));
    EXPECT_EQ(PhotosInUse(), photos - 1);
}

TEST_F(CsvImport, AListWithoutItsPhotoFolderMakesItForTheFirstPhotoButFollowsNoLinkInItsPlace)
{
    ASSERT_TRUE(TestPhotos::WriteJpeg(temp.Path() + "写真.jpg", 64, 48));
    CString path = WriteCsv("a,,,写真.jpg\r\nb,,,写真.jpg\r\n");
    std::filesystem::remove_all(FileSystem::ToNative(PhotoFolder()));
    ASSERT_TRUE(Import(path, 1, ',', 0, 2));
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(imported, 2);
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(1)).photoCount, 1);
    EXPECT_TRUE(FileSystem::Exists(doc->Photos().GetMiddlePhotoPath(1).Path()));

    std::filesystem::remove_all(FileSystem::ToNative(PhotoFolder()));
    const CString elsewhere = temp.Path() + "elsewhere";
    FileSystem::CreateFolder(elsewhere);
    std::filesystem::create_directory_symlink(FileSystem::ToNative(elsewhere),
                                              FileSystem::ToNative(PhotoFolder()));
    host.answers = {IDYES, IDYES, IDYES, IDYES};
    ASSERT_TRUE(Import(path, 1, ',', 0, 2));
    // The folder takes no photo: the import stops at the first, as every other would fail too.
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(host.CountOf(kPhotoNotSaved), 1);
    EXPECT_EQ(host.CountOf(kPhotoUnreadable), 0);
    EXPECT_TRUE(std::filesystem::is_empty(FileSystem::ToNative(elsewhere)))
        << "nothing written behind the link";
}

TEST_F(CsvImport, AddingShowsOnlyTheNewRowsAndReplacingDropsTheOld)
{
    for (int i = 0; i < 50; ++i) {
        AddRow({"既存"});
    }
    CString path = WriteCsv("新1\n新2\n");
    ASSERT_TRUE(Import(path, 0));
    EXPECT_EQ(RowsInUse(), 52);
    EXPECT_EQ(doc->Display().Count(), 3);
    EXPECT_EQ(Shown(0, 0), "新1");

    ASSERT_TRUE(Import(path, 1));
    EXPECT_EQ(RowsInUse(), 2);
    EXPECT_EQ(Shown(0, 1), "新2");
}

TEST_F(CsvImport, AtMostTenThousandRowsAndNoMoreThanTheListHasRoomFor)
{
    std::string lines;
    for (int i = 0; i < 12000; ++i) {
        lines += std::to_string(i) + "\r\n";
    }
    CString path = WriteCsv(lines);
    ASSERT_TRUE(Import(path, 1));
    EXPECT_EQ(imported, kMaxRows);
    EXPECT_EQ(Shown(0, 9999), "9999");
    EXPECT_EQ(host.progressTexts.front(), "CSVﾌｧｲﾙを読込中...0行目");
    EXPECT_EQ(host.progressClears, 1);

    // All but three rows taken: the fourth line finds the list full.
    for (int row = 3; row < kMaxRows; ++row) {
        TestRecords::Row(*doc, row).inUse = true;
    }
    for (int row = 0; row < 3; ++row) {
        TestRecords::Row(*doc, row).Reset();
    }
    host.messages.clear();
    CCsvImporter adding(*doc, ImportCsvSettings());
    ASSERT_TRUE(adding.Import(path));
    EXPECT_EQ(adding.GetRowCount(), 3);
    EXPECT_TRUE(host.messages.empty()) << "nothing is said while the import runs";
    CCsvImporter::ReportLeftOut(host, adding.GetLeftOut());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.TextOf(kCsvCutOff),
              "ﾘｽﾄに入りきらなかったため、CSVﾌｧｲﾙの最後の 11997 行は取り込みませんでした");
}

TEST_F(CsvImport, RowsPastTheListsRoomAndFieldsPastThoseALineTakesAreToldInOneMessage)
{
    // 10,001 lines of five fields into three columns: the last line and two fields of every
    // line taken find no place; empty fields past them hold nothing to lose.
    std::string lines;
    for (int i = 0; i < kMaxRows + 1; ++i) {
        lines += std::to_string(i) + ",b,c,d,e,,\r\n";
    }
    CString path = WriteCsv(lines);
    ImportCsvSettings settings;
    settings.mode = 1;
    settings.pathMode = 0;
    CCsvImporter importer(*doc, settings);
    ASSERT_TRUE(importer.Import(path));
    EXPECT_EQ(importer.GetRowCount(), kMaxRows);
    EXPECT_EQ(Shown(2, kMaxRows - 1), "c");
    EXPECT_TRUE(host.messages.empty());
    CCsvImporter::ReportLeftOut(host, importer.GetLeftOut());
    EXPECT_EQ(host.TextOf(kCsvCutOff),
              "ﾘｽﾄに入りきらなかったため、CSVﾌｧｲﾙの最後の 1 行と、各行の 3 個目より後にある "
              "20000 個のﾌｨｰﾙﾄﾞは取り込みませんでした");

    // With photos taken, a line holds the columns and twenty photo fields (empty ones here).
    ExchangeList photos;
    settings.pathMode = 1;
    CCsvImporter withPhotos(*photos.doc, settings);
    ASSERT_TRUE(withPhotos.Import(WriteCsv("a,b,c" + std::string(kMaxPhotosPerRow, ',') + ",x,y\r\nd\r\n")));
    EXPECT_EQ(withPhotos.GetRowCount(), 2);
    CCsvImporter::ReportLeftOut(photos.host, withPhotos.GetLeftOut());
    EXPECT_EQ(
        photos.host.TextOf(kCsvCutOff),
        "ﾘｽﾄに入りきらなかったため、CSVﾌｧｲﾙの各行の 23 個目より後にある 2 個のﾌｨｰﾙﾄﾞは取り込みませんでした");

    // A file that fits says nothing.
    photos.host.messages.clear();
    ASSERT_TRUE(withPhotos.Import(WriteCsv("a,b,c\r\n")));
    CCsvImporter::ReportLeftOut(photos.host, withPhotos.GetLeftOut());
    EXPECT_TRUE(photos.host.messages.empty());
}

TEST_F(CsvImport, SkippedLinesAreNotReadAndASkipPastTheEndStillMarksTheList)
{
    CString path = WriteCsv("見出し\n1\n2\n3\n4\n");
    ASSERT_TRUE(Import(path, 0, ',', 1));
    EXPECT_EQ(imported, 4);
    EXPECT_EQ(Shown(0, 0), "1");

    doc->SetModifiedFlag(false);
    ASSERT_TRUE(Import(path, 0, ',', 10));
    EXPECT_EQ(imported, 0);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(CsvImport, NoFileOrAnUnreadableOneIsToldAndChangesNothing)
{
    AddRow({"残る"});
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(Import(CString()));
    EXPECT_TRUE(host.HasMessage(kChooseCsvFile));
    EXPECT_FALSE(Import(temp.Path() + "無い.csv"));
    EXPECT_NE(host.TextOf(kCsvUnreadable).Find("無い.csv"), -1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Shown(0, 0), "残る");
}

TEST(CsvPreview, ShowsTheFirstTwentyLinesInPiecesOfAtMost1023Bytes)
{
    TempFolder temp;
    CString shortFile = temp.Path() + "短い.csv";
    WriteFileBytes(shortFile, "一\r\n二\r\n三");
    EXPECT_EQ(CCsvImporter::ReadPreview(shortFile), "一\n二\n三\n");

    std::string lines(1500, 'x');
    lines += "\n";
    for (int i = 0; i < 30; ++i) {
        lines += "行\n";
    }
    CString longFile = temp.Path() + "長い.csv";
    WriteFileBytes(longFile, lines);
    std::string expected = std::string(1023, 'x') + "\n" + std::string(477, 'x') + "\n";
    for (int i = 0; i < 18; ++i) {
        expected += "行\n";
    }
    EXPECT_EQ(CCsvImporter::ReadPreview(longFile), CString(expected));
    EXPECT_TRUE(CCsvImporter::ReadPreview(temp.Path() + "無い.csv").IsEmpty());
}

} // namespace
