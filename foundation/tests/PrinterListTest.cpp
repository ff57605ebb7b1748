/*
 * Tests the printer and paper lists against a scripted print spooler, and the table that maps
 * stored Windows paper numbers to media keywords and sizes. The fixture installs a fake spooler
 * and a message box handler that records texts, and restores both afterwards. Printer listing
 * keeps the spooler's order and replaces earlier results. Paper listing gives known papers their
 * Windows numbers and numbers the printer's own papers from 256. It also picks a readable name,
 * merges variants of one paper and asks the spooler only once per printer.
 */
#include "foundation/PrinterList.h"
#include "foundation/PaperCodes.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/PrintSpooler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A print system with scripted printers and papers.
class FakeSpooler : public PrintSpooler
{
  public:
    // Returned as they stand by ListPrinters; the first one also serves as the default printer.
    std::vector<Printer> printers;
    std::vector<Media> media;
    // When false, both list calls still fill their output but report failure, as an unreachable
    // print system would.
    bool reachable = true;
    // Counts ListMedia calls so a test can see that a printer's papers are fetched only once; it
    // is mutable because the list calls are const.
    mutable int mediaQueries = 0;

    bool ListPrinters(std::vector<Printer>& out) const override
    {
        out = printers;
        return reachable;
    }
    bool ListMedia(const std::string&, std::vector<Media>& out) const override
    {
        ++mediaQueries;
        out = media;
        return reachable;
    }
    std::string GetDefaultPrinter() const override { return printers.empty() ? "" : printers[0].name; }
};

// Installs a fake spooler and records boxes for one test.
class PrinterListTest : public ::testing::Test
{
  protected:
    // Keeps whatever spooler and handler were installed before, so TearDown can put them back and
    // later tests see the system unchanged.
    void SetUp() override
    {
        auto fake = std::make_unique<FakeSpooler>();
        spooler = fake.get();
        previousSpooler = PrintSpooler::Install(std::move(fake));
        // Every box text is recorded and answered with IDOK, so no dialog waits for a user.
        previousBox = SetMessageBoxHandler([this](const CString& text, const CString&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        PrintSpooler::Install(std::move(previousSpooler));
        SetMessageBoxHandler(previousBox);
    }

    // Points at the fake owned by the installed spooler; it is only usable until TearDown installs
    // the previous spooler again.
    FakeSpooler* spooler = nullptr;
    std::vector<CString> boxes;

  private:
    std::unique_ptr<PrintSpooler> previousSpooler;
    MessageBoxHandler previousBox;
};

} // namespace

TEST(PaperCodeTable, StoredWindowsNumbersMapToMediaNamesAndBack)
{
    // A known number gives its media keyword; an unknown one gives an empty string rather than
    // null.
    EXPECT_STREQ(CPaperCodes::ToMediaName(9), "iso_a4_210x297mm");
    EXPECT_STREQ(CPaperCodes::ToMediaName(13), "jis_b5_182x257mm");
    EXPECT_STREQ(CPaperCodes::ToMediaName(4711), "");
    EXPECT_EQ(CPaperCodes::FromMedia("iso_a4_210x297mm", 0, 0), 9);
    EXPECT_EQ(CPaperCodes::FromMedia("jpn_hagaki_100x148mm", 0, 0), 43);
    // Sizes here are in tenths of a millimetre, A4 being 2100 by 2970, while FromMedia takes
    // hundredths, 21000 by 29700.
    EXPECT_EQ(CPaperCodes::GetSize(9), CSize(2100, 2970));
}

TEST(PaperCodeTable, UnnamedMediaAreFoundBySizeInEitherOrientation)
{
    // A driver's own name for A4, in hundredths of a millimetre, and A4 turned.
    EXPECT_EQ(CPaperCodes::FromMedia("A4.Borderless", 21000, 29700), 9);
    EXPECT_EQ(CPaperCodes::FromMedia("custom", 29700, 21000), 9);
    // ISO B5 and JIS B5 differ: each keeps its own number.
    EXPECT_EQ(CPaperCodes::FromMedia("x", 17600, 25000), 34);
    EXPECT_EQ(CPaperCodes::FromMedia("x", 18200, 25700), 13);
    // A size that matches no table entry gives 0.
    EXPECT_EQ(CPaperCodes::FromMedia("x", 12345, 23456), 0);
}

TEST_F(PrinterListTest, AMachineWithoutPrintersGivesAnEmptyListAndNoBox)
{
    CPrinterList list;
    // Having no printers counts as success, so no box is shown.
    EXPECT_TRUE(list.EnumPrinters());
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrinterListTest, PrintersKeepTheSystemOrderAndTheirDetails)
{
    // Comment and location arrive in UTF-8 and the list holds them in CP932, as the comparison
    // with a plain literal shows; the default paper keyword becomes its Windows number, 9.
    spooler->printers = {{"Office", "ipp://office/ipp", "", Cp932::ToUtf8("二階の複合機"),
                          Cp932::ToUtf8("二階"), "iso_a4_210x297mm", 1},
                         {"PDF", "cups-pdf:/", "", "", "", "", 0}};
    CPrinterList list;
    ASSERT_TRUE(list.EnumPrinters());
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetItem(0)->printerName, "Office");
    EXPECT_EQ(list.GetItem(0)->comment, "二階の複合機");
    EXPECT_EQ(list.GetItem(0)->defaultPaper, 9);
    EXPECT_EQ(list.GetItem(1)->portName, "cups-pdf:/");
    EXPECT_EQ(list.FindPrinter("PDF"), 1);
    // Printer names are matched with case.
    EXPECT_EQ(list.FindPrinter("pdf"), -1);
    // Listing again replaces the list.
    spooler->printers.pop_back();
    list.EnumPrinters();
    EXPECT_EQ(list.GetSize(), 1);
}

TEST_F(PrinterListTest, AnUnreachablePrintSystemIsReportedWithWhatWasFound)
{
    // With the spooler failing, each list returns false and shows exactly one box with its own
    // message.
    spooler->reachable = false;
    CPrinterList list;
    EXPECT_FALSE(list.EnumPrinters());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "ﾌﾟﾘﾝﾀ一覧が取得できませんでした");
    CPaperList papers;
    EXPECT_FALSE(papers.EnumPapers("Office", ""));
    EXPECT_EQ(boxes.back(), "用紙一覧が取得できませんでした");
}

TEST_F(PrinterListTest, PapersGetWindowsNumbersAndPrinterOwnPapersNumbersFrom256)
{
    spooler->printers = {{"Office", "", "", "", "", "", 0}};
    // Known keywords get their table numbers, and the two that the table lacks get 256 and 257 in
    // listing order.
    spooler->media = {{"iso_a4_210x297mm", "A4", 21000, 29700},
                      {"oe_photo-xl_3.5x5in", "", 8890, 12700},
                      {"jpn_hagaki_100x148mm", Cp932::ToUtf8("はがき"), 10000, 14800},
                      {"oe_square_5x5in", "", 12700, 12700}};
    CPrinterList list;
    list.EnumPrinters();
    CPaperList& papers = list.GetItem(0)->GetPapers();
    ASSERT_EQ(papers.GetSize(), 4);
    EXPECT_EQ(papers.GetItem(0)->paperId, 9);
    EXPECT_EQ(papers.GetItem(0)->name, "A4");
    EXPECT_EQ(papers.GetItem(0)->width, 2100);
    EXPECT_EQ(papers.GetItem(1)->paperId, 256);
    // A media without a display name is named from its size in millimetres: 8890 by 12700
    // hundredths round to 89 x 127.
    EXPECT_EQ(papers.GetItem(1)->name, "89 x 127 mm") << "a raw media keyword is no name";
    EXPECT_EQ(papers.GetItem(2)->name, "はがき");
    EXPECT_EQ(papers.GetItem(3)->paperId, 257);
    // FindPaper takes a paper number and returns the index, here 2 for the postcard number 43.
    EXPECT_EQ(papers.FindPaper(43), 2);
    // The papers are asked once; a second look uses the filled list.
    list.GetItem(0)->GetPapers();
    EXPECT_EQ(spooler->mediaQueries, 1);
}

TEST_F(PrinterListTest, EachPaperIsListedOnceUnderAReadableName)
{
    // Seven media collapse to four: the borderless variants join A4 and the square. The custom
    // size within a millimetre of JIS B5 takes number 13, and the named B5 entry then merges into
    // it at the place where B5 first appeared.
    spooler->media = {{"iso_a4_210x297mm", "iso_a4_210x297mm", 21000, 29700},
                      {"iso_a4_210x297mm_borderless", "iso_a4_210x297mm_borderless", 21000, 29700},
                      {"custom_182.74x256.47mm_182.74x256.47mm", "custom_182.74x256.47mm", 18274, 25647},
                      {"jis_b5_182x257mm", "B5 (JIS)", 18200, 25700},
                      {"jpn_hagaki_100x148mm", Cp932::ToUtf8("ハガキ"), 10000, 14800},
                      {"oe_square_5x5in", "Square 5x5", 12700, 12700},
                      {"oe_square_5x5in_borderless", "", 12700, 12700}};
    CPaperList papers;
    papers.EnumPapers("Office", "");
    ASSERT_EQ(papers.GetSize(), 4);
    // A system name that only repeats the keyword gives way to the table's name.
    EXPECT_EQ(papers.GetItem(0)->name, "A4");
    EXPECT_EQ(papers.GetItem(1)->paperId, 13);
    EXPECT_EQ(papers.GetItem(1)->name, "B5 (JIS)") << "found by its size, named from the paper table";
    EXPECT_EQ(papers.GetItem(2)->name, "ハガキ") << "the print system's Japanese name stays";
    // The square has no Windows number, so it becomes the first own paper, 256, and keeps the
    // system's name.
    EXPECT_EQ(papers.GetItem(3)->paperId, 256);
    EXPECT_EQ(papers.GetItem(3)->name, "Square 5x5");
}

TEST_F(PrinterListTest, PapersTheSystemNamesOnlyByTheirMediaKeywordGetTheirKnownNames)
{
    // A print system without its own names for these lists the bare keywords.
    spooler->media = {{"iso_a1_594x841mm", "iso_a1_594x841mm", 59400, 84100},
                      {"iso_b5_176x250mm", "iso_b5_176x250mm", 17600, 25000},
                      {"jis_b5_182x257mm", "", 18200, 25700},
                      {"jpn_kaku3_216x277mm", "jpn_kaku3_216x277mm", 21600, 27700},
                      {"na_number-9_3.875x8.875in", "", 9843, 22543},
                      {"iso_c5_162x229mm", "C5 Envelope", 16200, 22900}};
    CPaperList papers;
    papers.EnumPapers("Office", "");
    ASSERT_EQ(papers.GetSize(), 6);
    // An empty name and a name equal to the keyword are treated alike, and both get the known
    // name.
    EXPECT_EQ(papers.GetItem(0)->name, "A1");
    EXPECT_EQ(papers.GetItem(1)->name, "B5 (ISO)") << "ISO B5 is a paper, not only an envelope";
    EXPECT_EQ(papers.GetItem(1)->paperId, 34);
    EXPECT_EQ(papers.GetItem(2)->name, "B5 (JIS)");
    EXPECT_EQ(papers.GetItem(3)->name, "角形3号封筒");
    EXPECT_EQ(papers.GetItem(4)->name, "封筒 #9");
    EXPECT_EQ(papers.GetItem(5)->name, "封筒 C5") << "the Japanese name over the system's English one";
}

TEST_F(PrinterListTest, PapersAQueueNamesOnlyByTheirVariantsGetTheirKnownNames)
{
    // A queue of a photo printer that lists its sizes by source, type and margins.
    spooler->media = {{"iso_b4_250x353mm_borderless", "iso_b4_250x353mm_borderless", 25000, 35300},
                      {"iso_c4_229x324mm_tray-1_stationery", "", 22900, 32400},
                      {"jpn_hagaki_100x148mm__photographic_borderless", "", 10000, 14800},
                      {"oe_photo-l_3.5x5in_borderless", "", 8890, 12700}};
    CPaperList papers;
    papers.EnumPapers("Photo", "");
    // Suffixes after the size part, such as source, type, borderless or an empty part between two
    // underscores, do not stop the paper from being recognised.
    ASSERT_EQ(papers.GetSize(), 4);
    EXPECT_EQ(papers.GetItem(0)->name, "B4 (ISO)");
    EXPECT_EQ(papers.GetItem(1)->name, "封筒 C4");
    EXPECT_EQ(papers.GetItem(2)->name, "はがき");
    EXPECT_EQ(papers.GetItem(2)->paperId, 43);
    EXPECT_EQ(papers.GetItem(3)->name, "L判");
}

TEST_F(PrinterListTest, APrinterWithoutPapersHasAnEmptyListAndLongNamesAreCutWhole)
{
    CPaperList papers;
    // A printer without media succeeds with an empty list.
    EXPECT_TRUE(papers.EnumPapers("Office", ""));
    EXPECT_EQ(papers.GetSize(), 0);

    // 63 single bytes and then a double-byte character: the character does not fit in 64.
    spooler->media = {{"x", Cp932::ToUtf8(std::string(63, 'a') + "用紙"), 1000, 1000}};
    papers.EnumPapers("Office", "");
    ASSERT_EQ(papers.GetSize(), 1);
    // The cut keeps the 63 single bytes and drops the double-byte character whole instead of
    // leaving its first byte.
    EXPECT_EQ(papers.GetItem(0)->name, CString(std::string(63, 'a')));
}
