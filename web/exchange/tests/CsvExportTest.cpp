/*
 * Checks what the CSV export writes by exporting the list through CCsvExporter into a temporary
 * file and comparing the file's bytes as a whole. The fixture's document comes from ExchangeList,
 * and tests edit its columns and rows before each export. The first tests cover heading lines,
 * quoting and cell formats, the middle ones which rows go out and in what order, and the last ones
 * failed writes and ConfirmPath's overwrite question.
 */
#include "list/RowSorter.h"
#include "list/tests/support/ChangeColumn.h"
#include "list/tests/support/FileBytes.h"
#include "platform/MessageBox.h"
#include "web/exchange/CsvExporter.h"
#include "web/exchange/testing/ExchangeList.h"

#include <gtest/gtest.h>

namespace {

class CsvExport : public ::testing::Test, public ExchangeList
{
  protected:
    // Every call writes to the same file name, so each export replaces the last; a failed write is
    // recorded but the test goes on with whatever bytes the file then holds.
    std::string Export(const ExportCsvSettings& settings)
    {
        CString path = temp.Path() + "出力.csv";
        EXPECT_TRUE(CCsvExporter(*doc, settings).Write(path));
        return ReadFileBytes(path);
    }

    // With no arguments this gives a comma delimiter, double-quote quoting and the heading line.
    static ExportCsvSettings Settings(char delimiter = ',', char quote = '"', bool names = true)
    {
        ExportCsvSettings settings;
        settings.breakChar = delimiter;
        settings.quoteChar = quote;
        settings.columnNames = names;
        return settings;
    }
};

TEST_F(CsvExport, RepeatedColumnNamesAreWrittenOnceAndSubNamesMakeASecondHeadingLine)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.name = "A"; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.name = "A"; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.name = "B"; });
    // Column 1 repeats column 0's name A, so the heading writes it as an empty field: "A","","B".
    EXPECT_EQ(Export(Settings()), "\"A\",\"\",\"B\"\r\n") << "an empty list writes only its heading";

    // Once any column has a sub-name, a second heading line follows, with an empty field for each
    // column without one.
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.subName = "小"; });
    EXPECT_EQ(Export(Settings(';', '\'')), "'A';'';'B'\r\n'';'小';''\r\n");
    EXPECT_EQ(Export(Settings(';', 0)), "\"A\";\"\";\"B\"\r\n\"\";\"小\";\"\"\r\n")
        << "the heading is quoted also when the texts are not";
}

TEST_F(CsvExport, QuotesInsideNamesAreDoubled)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.name = "\"特\"価"; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.name = "it's"; });
    ChangeColumn(*doc, 2, [&](ColumnRecord& definition) {
        definition.name = "円\\";
        definition.subName = "\"";
    });
    // The name "特"価 has each of its two quotes doubled before the whole is quoted, and the lone
    // quote of the sub-name becomes four quotes.
    EXPECT_EQ(Export(Settings()), "\"\"\"特\"\"価\",\"it's\",\"円\\\"\r\n\"\",\"\",\"\"\"\"\r\n");
    // With the apostrophe as quote, double quotes stay single while it's becomes 'it''s'.
    EXPECT_EQ(Export(Settings(',', '\'')), "'\"特\"価','it''s','円\\'\r\n'','','\"'\r\n");
}

TEST_F(CsvExport, EachTypeIsWrittenAsTheImportReadsIt)
{
    UseAllTypes();
    // The comma and line feed in the first text come out as backslash escapes inside quotes; the
    // flag 1 becomes true, and numbers and dates go unquoted.
    AddRow({"ねじ,大\n(箱)", "1234567", "2024/03/05 14:30:00", "1", "表"});
    AddRow({"", "", "", "0", ""});
    EXPECT_EQ(Export(Settings(',', '"', false)),
              "\"ねじ\\,大\\n(箱)\",1234567,2024/03/05 14:30:00,true,\"表\"\r\n"
              "\"\",,,false,\"\"\r\n");
}

TEST_F(CsvExport, ShownRowsFollowTheDisplayAndAllRowsTheSortKeys)
{
    AddRow({"b"});
    AddRow({"c"});
    AddRow({"a"});
    // Shown: the second and first rows only, in that order.
    doc->Display().SetRows({1, 0}, true);
    ExportCsvSettings shown = Settings(',', 0, false);
    // Source 1 writes the displayed rows in display order, c then b; the default writes every row
    // sorted, a b c.
    shown.source = 1;
    EXPECT_EQ(Export(shown), "c,,\r\nb,,\r\n");
    EXPECT_EQ(Export(Settings(',', 0, false)), "a,,\r\nb,,\r\nc,,\r\n");
}

// The export of the whole list looks at every row; the walks over the rows after it (saves, the
// input check, extracts) must still stop after the last row in use.
TEST_F(CsvExport, AWholeListExportLeavesTheWalksOverTheRowsAsShortAsTheRowsInUse)
{
    AddRow({"a"});
    AddRow({"b"});
    ASSERT_EQ(doc->RowReach(), 2);
    Export(Settings());
    EXPECT_EQ(doc->RowReach(), 2);
}

TEST_F(CsvExport, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    // The subfolder does not exist, so the file cannot be created.
    CString path = temp.Path() + "無い/出力.csv";
    EXPECT_FALSE(CCsvExporter(*doc, Settings()).Write(path));
    ASSERT_EQ(host.errorReports.size(), 1u);
    EXPECT_NE(host.errorReports[0].Find("CSVﾌｧｲﾙを開くことは出来ませんでした"), -1);
}

TEST_F(CsvExport, ANameWithoutExtensionIsAskedAboutWhenItsCsvFileExists)
{
    CString typed = temp.Path() + "一覧";
    CString path = typed;
    // With no file of that name, ConfirmPath only adds the .csv extension and asks nothing.
    EXPECT_TRUE(CCsvExporter::ConfirmPath(path, host));
    EXPECT_EQ(path, typed + ".csv");
    EXPECT_TRUE(host.messages.empty()) << "nothing there to replace";

    WriteFileBytes(typed + ".csv", "大事");
    // Answering no returns false and leaves the existing file's bytes as they were.
    host.answers = {IDNO};
    path = typed;
    EXPECT_FALSE(CCsvExporter::ConfirmPath(path, host));
    EXPECT_EQ(host.TextOf(kOverwriteExportFile),
              "ﾌｧｲﾙ[" + typed + ".csv]は既に存在します\n\n上書きして構いませんか");
    EXPECT_EQ(ReadFileBytes(typed + ".csv"), "大事");

    host.answers = {IDYES};
    path = typed;
    EXPECT_TRUE(CCsvExporter::ConfirmPath(path, host));
    EXPECT_EQ(path, typed + ".csv");

    // A name with its extension was asked about by the file dialog already.
    host.messages.clear();
    path = typed + ".csv";
    EXPECT_TRUE(CCsvExporter::ConfirmPath(path, host));
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
