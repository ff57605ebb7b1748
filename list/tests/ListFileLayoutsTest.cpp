/*
 * Checks that list files saved in older layouts read into the current document with the columns,
 * cells, photos, colours and print and web settings they hold. Each test copies a stored file from
 * the folder named by the ZANTOBY_TEST_DATA environment variable into a temporary folder, then
 * reads it whole with ReadAll, so nothing the read writes lands beside the stored file. The
 * fixture builds one document per test on a fake host. Its helpers fetch a cell by row and slot
 * and turn a date into text for comparison.
 */
#include "foundation/FileUtility.h"
#include "list/ListFileReader.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Files of every older layout, read from a copy so that the lock file lands in the test's folder.
class ListFileLayouts : public ::testing::Test
{
  protected:
    // Members are built in declaration order, so temp and host both exist before the document that
    // is given host is made here.
    ListFileLayouts() : doc(std::make_unique<CZantobyDoc>(host)) { doc->Place().SetTempFolder(temp.Path()); }

    CString Copy(const char* name)
    {
        // The variable must name the data folder; the file name is joined to it with a slash.
        CString source = CString(std::getenv("ZANTOBY_TEST_DATA")) + "/" + name;
        // EXPECT records a failed copy without ending the test; the read that follows then reports
        // its own result.
        EXPECT_TRUE(CopyFiles(source, temp.Path()));
        // Path() is joined to names without a separator here and in every test, so it ends with
        // one.
        return temp.Path() + name;
    }

    bool Read(const char* name) { return doc->ReadListFile(Copy(name), CListFileReader::ReadAll); }

    // The second index is a slot, which picks the cell, not a column's place in the display.
    CellRecord Cell(int row, int slot) const { return doc->GetRow(row).GetCell(slot); }
    // Dates are compared as text down to the second, so a mismatch prints readably.
    CString Date(const CDateEx& date) const { return date.Format("%Y/%m/%d %H:%M:%S"); }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListFileLayouts, FirstLayoutWithoutVersion)
{
    // An original for photo 0 is written under the photo folder's org subfolder, named by its
    // four-digit number, so the read can measure it; photo 1 gets no file.
    FileSystem::CreateFolder(temp.Path() + "写真");
    FileSystem::CreateFolder(temp.Path() + "写真/org");
    ASSERT_TRUE(TestPhotos::WriteJpeg(temp.Path() + "写真/org/0000.jpg", 32, 24));

    // ASSERT ends the test if the read fails, since every check below needs the list that was
    // read.
    ASSERT_TRUE(Read("layout-v0.zbk"));
    // A file with no version line reads as version 0.
    EXPECT_EQ(doc->Place().FileVersion(), 0);
    EXPECT_EQ(doc->Settings().Title(), "旧リスト");
    EXPECT_EQ(doc->Columns().LockedCount(), 1);
    EXPECT_EQ(doc->Columns().Count(), 5);
    EXPECT_EQ(doc->Columns().Get(0).name, "品名");
    EXPECT_EQ(doc->Columns().Get(0).width, 20);
    EXPECT_EQ(doc->Columns().Get(1).align, Alignment::Right);
    EXPECT_TRUE(doc->Columns().Get(1).hasMax);
    EXPECT_EQ(doc->Columns().Get(1).maxValue.ToInt(), 1000);
    EXPECT_EQ(doc->Columns().Get(3).type, ColumnType::None) << "no Yes/No columns yet";
    ASSERT_EQ(doc->Columns().Get(0).dropEntries.GetSize(), 2);
    EXPECT_EQ(doc->Columns().Get(0).dropEntries[1], "表ソ");
    // The automatic drop list is built from the cells.
    ASSERT_EQ(doc->Columns().Get(4).dropEntries.GetSize(), 2);
    EXPECT_EQ(doc->Columns().Get(4).dropEntries[0], "A-1");

    // Row 0 holds a text, a number, a date with no time part and a No in slots 0 to 3.
    EXPECT_EQ(Cell(0, 0).text, "りんご");
    EXPECT_EQ(Cell(0, 1).number.ToInt(), 120);
    EXPECT_EQ(Date(Cell(0, 2).date), "2008/12/07 00:00:00");
    EXPECT_FALSE(Cell(0, 3).yesNo);
    EXPECT_EQ(Cell(3, 0).text, "表ソC:\\dir") << "texts of this layout are raw";
    EXPECT_EQ(Date(doc->GetRow(3).lastChange), "2008/12/08 11:00:00");
    EXPECT_EQ(doc->GetRow(0).photoCount, 2);
    EXPECT_EQ(doc->Settings().PhotoFolderName(), "写真");
    EXPECT_EQ(doc->GetPhoto(0).name, "写真名");
    EXPECT_EQ(doc->GetPhoto(0).width, 32) << "measured from the original";
    EXPECT_EQ(doc->GetPhoto(0).height, 24);
    EXPECT_EQ(doc->GetPhoto(1).width, -1) << "no original to measure";

    EXPECT_EQ(doc->Cursor().FocusColumn(), 1);
    EXPECT_EQ(doc->Settings().SplitterPosition(), 300);
    EXPECT_EQ(doc->Settings().PhotoSizes().standardSize, 180);
    EXPECT_EQ(doc->Settings().PhotoSizes().thumbnailSize, 60);
    EXPECT_TRUE(doc->Settings().SortKeys()[0].descending);
    EXPECT_EQ(doc->Settings().SortKeys()[1].column, 0);

    const WebOutputSettings& web = doc->Settings().Web();
    // Web output settings come from the same file, including a message whose line break reads back
    // as CR LF.
    EXPECT_EQ(web.outputMode, 1);
    EXPECT_EQ(web.fullName, "全項目");
    EXPECT_EQ(web.listName, "layout-v0");
    EXPECT_EQ(web.webFolder, "C:\\Web");
    EXPECT_EQ(web.style.headTextColor, 255u);
    EXPECT_EQ(web.extList, "html");
    EXPECT_EQ(web.message, "一行目\r\n二行目");
    EXPECT_TRUE(web.sortEntries[0].descending);
    EXPECT_TRUE(web.sortEntries[0].options[0]);
    EXPECT_FALSE(web.sortEntries[0].options[2]) << "the third option copies the second";
    EXPECT_TRUE(web.sortEntries[0].options[3]);
    EXPECT_EQ(doc->Settings().Print().orientation, 2);
    EXPECT_EQ(doc->Settings().Print().listPhotoSize, 110);
    EXPECT_EQ(doc->Settings().Print().photosPerLine, 20) << "only a six-value line sets it";
    // All rows shown, the new-row line last.
    EXPECT_EQ(doc->Display().Count(), 3);
    // Rows 0 and 3 are the rows in use, so the display holds two rows and puts the new-row line
    // third, at index 2.
    EXPECT_EQ(doc->Display().RowAt(2), kNewRowLine);
}

TEST_F(ListFileLayouts, Version14)
{
    // This layout adds column remarks, unique values, input modes, Yes/No columns and time-only
    // dates with their limits.
    ASSERT_TRUE(Read("layout-v14.zbk"));
    const ColumnRecord& name = doc->Columns().Get(0);
    EXPECT_EQ(name.remark, "備考");
    EXPECT_TRUE(name.unique);
    EXPECT_EQ(name.inputMode, InputMode::HalfWidthKatakana);
    const ColumnRecord& stock = doc->Columns().Get(1);
    EXPECT_EQ(stock.type, ColumnType::YesNo);
    EXPECT_EQ(stock.noPrint, "×");
    const ColumnRecord& arrival = doc->Columns().Get(2);
    EXPECT_EQ(arrival.dateKind, DateKind::Time);
    EXPECT_EQ(arrival.datePattern, "HH:NN");
    EXPECT_TRUE(arrival.hasMaxDate);
    // A time-only column keeps its limit as a time of day, so only the clock part is compared.
    EXPECT_EQ(arrival.maxDate.Format("%H:%M:%S"), "12:00:00");
    EXPECT_EQ(Cell(0, 0).text, "ソフト");
    EXPECT_TRUE(Cell(0, 1).yesNo);
    EXPECT_EQ(Cell(0, 2).date.Format("%H:%M"), "09:30");
    // A row's photo list holds photo numbers, so its first entry can point at photo 5, whose size
    // and name come from the photo table.
    EXPECT_EQ(doc->GetRow(0).photos[0], 5);
    EXPECT_EQ(doc->GetPhoto(5).width, 640);
    EXPECT_EQ(doc->GetPhoto(5).name, "カメラ");
}

TEST_F(ListFileLayouts, Version2001)
{
    ASSERT_TRUE(Read("layout-v2001.zbk"));
    EXPECT_EQ(doc->Columns().Get(0).inputMode, InputMode::Hiragana);
    EXPECT_FALSE(doc->Columns().Get(0).required);
    const ColumnRecord& day = doc->Columns().Get(1);
    EXPECT_EQ(day.dateKind, DateKind::DateAndTime);
    EXPECT_EQ(day.datePrintPattern, "GG");
    EXPECT_TRUE(day.hasMinDate);
    const ColumnRecord& count = doc->Columns().Get(2);
    EXPECT_EQ(count.decimals, 2);
    EXPECT_TRUE(count.hasMin);
    EXPECT_EQ(count.minValue.ToInt(), -5);
    // A backslash in a cell of this layout reads back as one backslash, not as the start of an
    // escape.
    EXPECT_EQ(Cell(2, 0).text, "C:\\dir");
    EXPECT_EQ(Date(Cell(2, 1).date), "2001/02/03 04:05:06");
    // Units are ten-thousandths: 125000 units is 12.5.
    EXPECT_EQ(Cell(2, 2).number.GetValue().GetUnits(), 125000);
    EXPECT_EQ(doc->Settings().PhotoSizes().standardSize, 150);
}

TEST_F(ListFileLayouts, Version2004)
{
    ASSERT_TRUE(Read("layout-v2004.zbk"));
    EXPECT_TRUE(doc->Columns().Get(0).required);
    EXPECT_TRUE(doc->Columns().Get(0).multiLine);
    EXPECT_EQ(doc->Columns().Get(0).inputMode, InputMode::Off);
    // The comma is part of the text, so the field is not split at it.
    EXPECT_EQ(Cell(0, 0).text, "a,b");
    EXPECT_EQ(Cell(0, 1).text, "★");
    // Each cell has its own text and background colour; kDefaultColor marks a colour left at the
    // default.
    EXPECT_EQ(Cell(0, 0).textColor, RGB(0, 0, 0));
    EXPECT_EQ(Cell(0, 0).backColor, RGB(255, 0, 0));
    EXPECT_EQ(Cell(0, 1).textColor, kDefaultColor);
    EXPECT_EQ(Cell(0, 1).backColor, RGB(0, 0, 255));
    EXPECT_EQ(doc->Settings().PhotoSizes().standardSize, 250);
    EXPECT_EQ(doc->Settings().PhotoSizes().thumbnailSize, 80);
    EXPECT_TRUE(doc->Settings().PhotoSizes().shortSide);
}

TEST_F(ListFileLayouts, Version210503)
{
    ASSERT_TRUE(Read("layout-v210503.zbk"));
    // The title keeps its backslash in this layout.
    EXPECT_EQ(doc->Settings().Title(), "C:\\旧");
    const WebOutputSettings& web = doc->Settings().Web();
    EXPECT_EQ(web.outputMode, 2);
    EXPECT_EQ(web.listName, "一覧");
    EXPECT_EQ(web.webTitle, "題\\名");
    EXPECT_EQ(web.message, "改\n行") << "messages were always escaped";
    EXPECT_EQ(web.style.widthUnit, 1);
    EXPECT_EQ(web.style.listWidth, 80);
    EXPECT_EQ(web.style.photoWrapCount, 3);
    EXPECT_EQ(web.pageView, 2);
    EXPECT_EQ(web.findMulti, 1);
    // Entry 3 of the web sort list carries a column, a direction, option flags and texts.
    const OutputSortEntry& entry = web.sortEntries[3];
    EXPECT_EQ(entry.column, 2);
    EXPECT_TRUE(entry.descending);
    EXPECT_FALSE(entry.options[3]);
    EXPECT_EQ(entry.texts[1], "まで");
    const PrintSettings& print = doc->Settings().Print();
    EXPECT_EQ(print.listPhotoSize, 120);
    EXPECT_EQ(print.photosPerLine, 20) << "30 is brought into the range the print takes";
    EXPECT_TRUE(print.listPhotos) << "six values leave the second flag";
    EXPECT_FALSE(print.listHeader.shown);
    EXPECT_EQ(print.listHeader.text, "&t\\x");
    EXPECT_EQ(print.listHeader.align, Alignment::Right);
    EXPECT_EQ(print.listHeader.fontSize, 110);
    EXPECT_TRUE(print.highQuality);
    EXPECT_EQ(print.columnPairs[5][1], 8);
}

TEST_F(ListFileLayouts, Version210699)
{
    ASSERT_TRUE(Read("layout-v210699.zbk"));
    // Names, remarks and drop entries may hold commas and apostrophes and still read as one field
    // each.
    EXPECT_EQ(doc->Columns().Get(0).name, "名,前");
    EXPECT_EQ(doc->Columns().Get(0).remark, "備'考");
    EXPECT_TRUE(doc->Columns().Get(0).required);
    ASSERT_EQ(doc->Columns().Get(0).dropEntries.GetSize(), 2);
    EXPECT_EQ(doc->Columns().Get(0).dropEntries[0], "a,b");
    // Row 9 keeps a tab inside its text and a yellow text colour.
    EXPECT_EQ(Cell(9, 0).text, "x\ty");
    EXPECT_EQ(Cell(9, 0).textColor, RGB(255, 255, 0));
}

TEST_F(ListFileLayouts, Version210799)
{
    ASSERT_TRUE(Read("layout-v210799.zbk"));
    EXPECT_EQ(doc->Columns().Get(0).subName, "税込");
    EXPECT_EQ(doc->Columns().Get(0).nextSerial.ToInt(), 100);
    EXPECT_EQ(Cell(1, 0).text, "左");
    // A high slot, 127, is read as well as slot 0.
    EXPECT_EQ(Cell(1, 127).number.ToInt(), 1234);
    EXPECT_EQ(Cell(1, 0).textColor, RGB(0, 0, 255));
    EXPECT_EQ(Cell(1, 127).backColor, RGB(255, 255, 255));
    EXPECT_EQ(doc->Settings().PhotoSizes().standardSize, 300);
    EXPECT_EQ(doc->Settings().PhotoSizes().standardPercent, 0);
    EXPECT_EQ(doc->Settings().PhotoSizes().thumbnailSize, 90);
}

} // namespace
