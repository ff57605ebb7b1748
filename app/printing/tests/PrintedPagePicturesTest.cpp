// Printed pages compared as pictures with the pictures of the same pages kept in tests/data:
// list pages with photos, colours, sub-names and columns past the paper's edge, fitted to the
// width and not, on portrait and landscape paper, and single sheets. A page that looks other
// than it did fails, whatever was changed in how it is drawn.
#include "app/printing/PrintJob.h"
#include "app/printing/tests/support/JobPdf.h"
#include "app/startup/SampleListMaker.h"
#include "foundation/tests/support/CommandOutput.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/FileSystem.h"
#include "platform/WallClock.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fourteen words in kanji, kana, half-width kana, full-width and plain Latin, joined at random
// into cells that wrap.
const char* const kWords[] = {"ステンレス", "木製",       "ＬＥＤ",     "ｶﾞﾗｽ",   "北海道産",
                              "Premium",    "折りたたみ", "ボトル",     "チェア", "ライト",
                              "花瓶",       "Tシャツ",    "クッション", "ケース"};

// The sample list with sixteen more text columns of words that wrap, some cells coloured.
std::unique_ptr<CZantobyDoc> MakeWideList(FakeListHost& host, const ScratchFolder& scratch)
{
    // Returns nullptr when the sample list cannot be made or opened; callers assert against that.
    const CString path = scratch / "wide.zbk";
    if (!CSampleListMaker(host).Make(path, 60, 8)) {
        return nullptr;
    }
    auto doc = std::make_unique<CZantobyDoc>(host);
    if (!doc->OnOpenDocument(path)) {
        return nullptr;
    }
    // The sixteen new columns take slots first to first + 15. Each record is fetched, filled and
    // replaced before the count is raised to take them in.
    const int first = doc->Columns().Count();
    for (int i = 0; i < 16; ++i) {
        ColumnRecord column = doc->Columns().Get(first + i);
        column.slot = first + i;
        column.type = ColumnType::Text;
        // Widths cycle 6, 9, 12, 15, 18; for example, column i = 7 gets 6 + 2 × 3 = 12.
        column.width = 6 + i % 5 * 3;
        column.align = KindOfCode(i % 3, Alignment::Left);
        column.name.Format("項目%d", i + 1);
        column.subName = i % 4 == 1 ? "補足" : "";
        doc->Columns().Replace(first + i, column);
    }
    doc->Columns().SetCount(first + 16);
    // A fixed seed gives the same cells on each run, which the stored pictures depend on. Drawing
    // more or fewer numbers, or in another order, changes every later cell.
    std::mt19937 random(11);
    for (int row = 0; row < doc->Display().Count(); ++row) {
        // Display rows whose RowAt is negative are skipped.
        if (doc->Display().RowAt(row) < 0) {
            continue;
        }
        for (int i = 0; i < 16; ++i) {
            CString text;
            // Zero to four words per cell, each followed by a space one time in three; zero words
            // sets the cell to empty text.
            for (unsigned words = random() % 5; words > 0; --words) {
                text += kWords[random() % std::size(kWords)];
                text += random() % 3 == 0 ? " " : "";
            }
            doc->SetCellTextAt(first + i, row, text);
            // About one cell in 13 gets a back colour and about one in 17 a red text colour.
            if (random() % 13 == 0) {
                doc->SetCellBackColor(first + i, row, RGB(255, 230, 200));
            }
            if (random() % 17 == 0) {
                doc->SetCellTextColor(first + i, row, RGB(200, 0, 0));
            }
        }
    }
    return doc;
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// Pixels that differ between two pictures, -1 when they cannot be compared.
long Differences(const fs::path& a, const fs::path& b)
{
    // ImageMagick's compare with the AE metric writes the count of differing pixels to standard
    // error, which 2>&1 brings into the pipe; null: discards the difference picture.
    const std::string command = "compare -metric AE " + Quoted(a) + " " + Quoted(b) + " null: 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    long pixels = -1;
    // Any output that does not start with a number, such as an error message, gives -1.
    if (std::fscanf(pipe, "%ld", &pixels) != 1) {
        pixels = -1;
    }
    pclose(pipe);
    return pixels;
}

// One picture to compare. The name stems the PDF and PNG files, width and height give the paper
// size passed to PrintJobToPdf, and pages lists the compared pages in ascending order.
struct Picture
{
    const char* name;
    CPrintJob::Form form;
    int width;
    int height;
    bool fitToWidth;
    std::vector<int> pages;
};

} // namespace

TEST(PrintedPagePictures, PagesLookAsTheyDid)
{
    // The list's header shows the day it is printed.
    FixedWallClock printed(2026, 12, 11, 10, 0, 0);
    ScratchFolder scratch;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc = MakeWideList(host, scratch);
    ASSERT_NE(doc, nullptr);
    const fs::path data = std::getenv("ZANTOBY_TEST_DATA");
    // Set to make the pictures anew into tests/data after a change meant to alter the pages.
    const bool remake = std::getenv("ZANTOBY_REMAKE_PAGE_PICTURES") != nullptr;
    const Picture pictures[] = {
        {"list-portrait", CPrintJob::Form::List, 2100, 2970, false, {1, 2, 3}},
        {"list-portrait-fitted", CPrintJob::Form::List, 2100, 2970, true, {1, 2}},
        {"list-landscape", CPrintJob::Form::List, 2970, 2100, false, {1, 4}},
        {"sheet-portrait", CPrintJob::Form::Sheets, 2100, 2970, false, {1, 2}},
    };
    for (const Picture& picture : pictures) {
        // Each picture sets fit-to-width from the table and scale 100, so no setting carries over
        // from the picture before.
        PrintSettings print = doc->Settings().Print();
        print.fitToWidth = picture.fitToWidth;
        print.listScale = 100;
        doc->Settings().SetPrint(print);
        CPrintJob job(*doc, picture.form);
        if (picture.form == CPrintJob::Form::Sheets) {
            job.SetSheetRows({0, 1});
        }
        const fs::path pdf = FileSystem::ToNative(scratch.Path()) / (std::string(picture.name) + ".pdf");
        // The PDF must reach the last listed page, which is taken as the highest.
        ASSERT_GE(PrintJobToPdf(job, FileSystem::FromNative(pdf), picture.width, picture.height),
                  picture.pages.back())
            << picture.name;
        for (int page : picture.pages) {
            const std::string stem = std::string(picture.name) + "-" + std::to_string(page);
            const fs::path shown = pdf.parent_path() / stem;
            const std::string number = std::to_string(page);
            // pdftoppm renders just that page at 60 dpi in grey; -singlefile names the file
            // stem.png with no page suffix.
            ASSERT_EQ(std::system(("pdftoppm -r 60 -gray -png -singlefile -f " + number + " -l " + number +
                                   " " + Quoted(pdf) + " " + Quoted(shown))
                                      .c_str()),
                      0);
            const fs::path expected = data / (stem + ".png");
            // Remaking copies the new render over the stored one first, so the comparison below
            // then passes.
            if (remake) {
                fs::copy_file(shown.string() + ".png", expected, fs::copy_options::overwrite_existing);
            }
            // Any differing pixel fails, and so does -1 when the pictures cannot be compared.
            EXPECT_EQ(Differences(shown.string() + ".png", expected), 0) << stem;
        }
    }
    EXPECT_TRUE(host.errorReports.empty());
    doc->OnCloseDocument();
}

TEST(PrintedPagePictures, ColumnsPastThePapersEdgeAreNotInThePageAtAll)
{
    ScratchFolder scratch;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc = MakeWideList(host, scratch);
    ASSERT_NE(doc, nullptr);
    PrintSettings print = doc->Settings().Print();
    print.fitToWidth = false;
    print.listScale = 100;
    doc->Settings().SetPrint(print);
    CPrintJob job(*doc, CPrintJob::Form::List);
    const fs::path pdf = FileSystem::ToNative(scratch.Path()) / "wide.pdf";
    ASSERT_GE(PrintJobToPdf(job, FileSystem::FromNative(pdf)), 1);
    // The text of the page as the file holds it, cut away or not.
    const std::string text = CommandOutput("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -");
    // MakeWideList added sixteen columns at the end, so the first of them sits sixteen before the
    // count.
    const int first = doc->Columns().Count() - 16;
    // Names are converted from CP932 to UTF-8 to match pdftotext's output. A name missing from the
    // text shows its column is absent from the page content, not merely clipped.
    EXPECT_NE(text.find(Cp932::ToUtf8(doc->Columns().Get(first).name.view())), std::string::npos)
        << "the first added column is on the paper";
    EXPECT_EQ(text.find(Cp932::ToUtf8(doc->Columns().Get(doc->Columns().Count() - 1).name.view())),
              std::string::npos)
        << "the last lies past the paper's edge";
    doc->OnCloseDocument();
}
