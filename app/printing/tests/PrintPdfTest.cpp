// The sample list printed to PDF files as list pages and as single sheets; the files are kept in
// the test output folder for a look.
#include "app/printing/PrintJob.h"
#include "app/printing/tests/support/JobPdf.h"
#include "app/startup/SampleListMaker.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Returns the folder named by ZANTOBY_TEST_OUTPUT, creating it and any missing parents, so the
// PDFs can be looked at after the run; without that variable the files go to the scratch folder.
CString OutputFolder(const ScratchFolder& scratch)
{
    const char* folder = std::getenv("ZANTOBY_TEST_OUTPUT");
    if (folder == nullptr) {
        return scratch.Path();
    }
    std::filesystem::create_directories(folder);
    return FileSystem::FromNative(folder);
}

} // namespace

TEST(PrintPdf, TheSampleListPrintsAsListPagesAndAsSheets)
{
    ScratchFolder scratch;
    FakeListHost host;
    const CString listPath = scratch / "sample.zbk";
    ASSERT_TRUE(CSampleListMaker(host).Make(listPath, 60, 8));
    auto doc = std::make_unique<CZantobyDoc>(host);
    ASSERT_TRUE(doc->OnOpenDocument(listPath));
    // Fit to width is written into the document's settings before either job is constructed, and
    // the scale check below relies on it.
    PrintSettings print = doc->Settings().Print();
    print.fitToWidth = true;
    doc->Settings().SetPrint(print);

    CPrintJob list(*doc, CPrintJob::Form::List);
    const int listPages = PrintJobToPdf(list, OutputFolder(scratch) + "/print-list.pdf");
    EXPECT_EQ(listPages, list.ListLayout().PageCount());
    EXPECT_GE(listPages, 2);
    EXPECT_LT(list.ListLayout().Scale(), 100) << "eight columns and a photo column are wider than A4";

    CPrintJob sheets(*doc, CPrintJob::Form::Sheets);
    std::vector<int> withPhotos; // the first three rows that hold photos
    // Scans display rows until three that hold photos are found. Rows whose RowAt is negative are
    // skipped before GetRow is called. If fewer than three rows hold photos, the sheet page check
    // below fails.
    for (int row = 0; row < doc->Display().Count() && withPhotos.size() < 3; ++row) {
        if (doc->Display().RowAt(row) >= 0 && doc->GetRow(doc->Display().RowAt(row)).photoCount > 0) {
            withPhotos.push_back(row);
        }
    }
    sheets.SetSheetRows(withPhotos);
    const int sheetPages = PrintJobToPdf(sheets, OutputFolder(scratch) + "/print-sheets.pdf");
    EXPECT_EQ(sheetPages, sheets.GetPageCount());
    EXPECT_GE(sheetPages, 3) << "a page or more for each row";
    // The host must have collected no error reports while the list was opened, laid out and
    // printed.
    EXPECT_TRUE(host.errorReports.empty());
    doc->OnCloseDocument();
}
