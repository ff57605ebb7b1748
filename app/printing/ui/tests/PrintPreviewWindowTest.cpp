// Printing from a list window without a printer: the preview commands open the preview window a
// moment after the command, showing the list's pages drawn by the print engine.
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/printing/ui/ListPrintRunner.h"
#include "app/printing/ui/ListPrintout.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/PrintoutPdf.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/CommandOutput.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/print.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The left edge in millimetres of the leftmost word on the first page of a PDF file.
double LeftmostWordMm(const CString& path)
{
    // pdftotext runs through the shell with the path in single quotes; -bbox writes each word of
    // page one (-f 1 -l 1) as an HTML word element with its box, and "-" sends that to standard
    // output.
    const std::string command = "pdftotext -bbox -f 1 -l 1 '" + FileSystem::ToNative(path).string() + "' -";
    const std::string html = CommandOutput(command);
    // A value of -1 means no word has been seen yet, and it is returned as is when the page has no
    // words, so any margin check on an empty page fails.
    double left = -1;
    const std::string mark = "<word xMin=\"";
    for (size_t at = html.find(mark); at != std::string::npos; at = html.find(mark, at + 1)) {
        // xMin is in PDF points, so it is turned into millimetres by 25.4/72; for example, 56.7 pt
        // becomes 20.0 mm. Sixteen characters are enough for the number, and stod stops at the
        // closing quote.
        const double x = std::stod(html.substr(at + mark.size(), 16)) * 25.4 / 72;
        // The first word sets left, and every later word keeps whichever is smaller.
        left = left < 0 ? x : std::min(left, x);
    }
    return left;
}

CString OutputFolder()
{
    // The folder comes from the ZANTOBY_TEST_OUTPUT environment variable and is turned into the
    // program's own path form, so the PDFs stay there to be looked at.
    return FileSystem::FromNative(std::getenv("ZANTOBY_TEST_OUTPUT"));
}

} // namespace

TEST(PrintPreviewWindowTest, ListPreviewOpensAMomentAfterItsCommandWithTheListsPages)
{
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    // The command only records the print mode; the preview window is made after the command
    // returns and events are pumped.
    SendCommand(*view->GetFrame(), ID_FILE_PREVIEW_LIST);
    EXPECT_EQ(wxGetApp().GetPrintMode(), ID_FILE_PREVIEW_LIST);
    EXPECT_EQ(ShownWindow<wxPreviewFrame>(), nullptr) << "the preview waits until the command has ended";

    // Events are pumped for at most 3000 ms until a preview frame is shown.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() != nullptr; }, 3000));
    wxPreviewFrame* frame = ShownWindow<wxPreviewFrame>();
    wxPrintPreviewBase* preview = PreviewOf(*frame);
    ASSERT_NE(preview, nullptr);
    auto* printout = dynamic_cast<CListPrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(printout->Job().GetForm(), CPrintJob::Form::List);
    // Forty sample rows fill at least two list pages.
    EXPECT_GE(preview->GetMaxPage(), 2);
    // The page width is in tenths of a millimetre, so 2100 is 210 mm, the width of A4.
    EXPECT_NEAR(printout->Job().Area().pageWidth, 2100, 1) << "A4 from the list's page settings";
    // The wait gives the preview time to draw its pages before the screenshot is taken.
    WxTestEnvironment::PumpFor(500);
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(*frame, "print-preview").IsEmpty());
    // The close is forced, and the test waits until the frame is gone so that no preview is left
    // open.
    frame->Close(true);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 3000));
}

TEST(PrintPreviewWindowTest, SheetPreviewShowsTheSelectedRowsAndAnEmptySelectionSaysSo)
{
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    CListGrid& grid = *view->Grid();
    // The second argument is the row: row 2 becomes current, and the first sheet page must be the
    // record that the display puts at row 2.
    grid.MoveToCell(0, 2);
    SendCommand(*view->GetFrame(), ID_FILE_PREVIEW_SHEET);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() != nullptr; }, 3000));
    wxPreviewFrame* frame = ShownWindow<wxPreviewFrame>();
    auto* printout = dynamic_cast<CListPrintout*>(PreviewOf(*frame)->GetPrintout());
    ASSERT_NE(printout, nullptr);
    ASSERT_FALSE(printout->Job().SheetLayout().Pages().empty());
    EXPECT_EQ(printout->Job().SheetLayout().Pages()[0].record, view->ListDoc()->Display().RowAt(2));
    frame->Close(true);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 3000));

    // On the new-row line there is no row to print: a warning instead of a preview.
    std::vector<CString> boxes;
    // Each message box's text is recorded and answered with IDOK instead of being shown; the
    // handler it replaces is put back after the wait.
    MessageBoxHandler previous = SetMessageBoxHandler([&](const CString& text, const CString&, unsigned) {
        boxes.push_back(text);
        return IDOK;
    });
    // The last grid row is the new-row line, which has no record behind it.
    grid.MoveToCell(0, grid.GetRowCount() - 1);
    SendCommand(*view->GetFrame(), ID_FILE_PREVIEW_SHEET);
    // The result of this wait is not checked; if it times out, the size check below fails.
    WxTestEnvironment::PumpUntil([&] { return !boxes.empty(); }, 5000);
    SetMessageBoxHandler(previous);
    EXPECT_EQ(ShownWindow<wxPreviewFrame>(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "印刷するﾃﾞｰﾀがありません");
}

TEST(PrintPreviewWindowTest, PrintedPagesStartAtTheMarginWhereverThePrintSystemPutsItsOrigin)
{
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    CZantobyDoc& doc = *view->ListDoc();
    // Margins are stored in tenths of a millimetre, so dividing by 10 gives millimetres, the unit
    // LeftmostWordMm returns.
    const double margin = doc.Settings().Print().margins[PrintSettings::kLeftMargin] / 10.0;
    // A4 as it lies, portrait and landscape. A file printer moves each landscape page's origin
    // into its margins by 186 dots.
    struct Sheet
    {
        const char* name;
        int width, height, originShift;
    };
    // Sizes are in tenths of a millimetre. The landscape sheet shifts the print origin by 186 dots
    // to test that the text still starts at the margin.
    for (const Sheet& sheet :
         {Sheet{"print-portrait.pdf", 2100, 2970, 0}, Sheet{"print-landscape.pdf", 2970, 2100, 186}}) {
        const CString path = OutputFolder() + "/" + sheet.name;
        CListPrintout printout(doc, CPrintJob::Form::List, {});
        // The call returns the number of pages printed, so at least one is required.
        ASSERT_GE(PrintPrintoutToPdf(printout, path, sheet.width, sheet.height, sheet.originShift), 1);
        const double left = LeftmostWordMm(path);
        EXPECT_GE(left, margin) << sheet.name;
        // Together with the line above, this bounds the text to start between the margin and 2 mm
        // inside it.
        EXPECT_LT(left, margin + 2) << sheet.name << ": the text starts just inside the margin";
    }
}

TEST(PrintPreviewWindowTest, SheetPrintingAsksForTheSelectedRowsOrAllRowsFirst)
{
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    CZantobyDoc& doc = *view->ListDoc();
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    CListGrid& grid = *view->Grid();
    std::vector<CString> boxes;
    MessageBoxHandler previousBoxes =
        SetMessageBoxHandler([&](const CString& text, const CString&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
    // The pages go to a PDF file in place of the desktop's print dialog; the records they show
    // are kept.
    std::vector<std::vector<int>> jobs;
    // SetPrinter returns the function it replaces, which is restored at the end. Each job writes
    // sheet-print-N.pdf, where N is the job number, so the first job writes sheet-print-1.pdf. The
    // job's records go through a set, so each is stored once and in ascending order.
    CListPrintRunner::Printer previousPrinter =
        CListPrintRunner::SetPrinter([&](wxWindow*, wxPrintout& printout, wxPrintDialogData&) {
            const CString path =
                OutputFolder() + "/sheet-print-" + std::to_string(jobs.size() + 1).c_str() + ".pdf";
            EXPECT_GE(PrintPrintoutToPdf(printout, path, 2100, 2970), 1);
            std::set<int> records;
            for (const SheetPage& page : dynamic_cast<CListPrintout&>(printout).Job().SheetLayout().Pages()) {
                records.insert(page.record);
            }
            jobs.emplace_back(records.begin(), records.end());
            return false;
        });
    const std::vector<CString> sheetPrint = {"ﾌｧｲﾙ(&F)", "単票印刷(&2)..."};

    // Only the new-row line is selected: the selected rows hold nothing to print.
    grid.MoveToCell(0, grid.GetRowCount() - 1);
    CString question;
    UserInput::AnswerNextModal([&](wxWindow* dialog) {
        // The label of the dialog's control 1501 is captured, and Return accepts the choice the
        // dialog opens with.
        question = FromWx(dialog->FindWindow(1501)->GetLabel());
        UserInput::Press(WXK_RETURN);
    });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, sheetPrint));
    // Finish reports whether the queued modal answer has run.
    EXPECT_TRUE(UserInput::Finish());
    // The new-row line counts as one selected row even though it holds no record, so the refusal
    // message follows.
    EXPECT_EQ(question, "選択した行(&S)  (1行)");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "印刷するﾃﾞｰﾀがありません");
    EXPECT_TRUE(jobs.empty());

    // The selected row, chosen as the dialog opens.
    grid.ScrollToTopRow(0);
    GridInput::Click(grid, 0, 2);
    ASSERT_EQ(grid.CurrentRow(), 2);
    // Return takes the selected-rows choice, which the dialog opens with.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, sheetPrint));
    EXPECT_TRUE(UserInput::Finish());
    // The pages print once the choice's dialog has closed.
    WxTestEnvironment::PumpUntil([&] { return !jobs.empty(); }, 5000);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], std::vector<int>{doc.Display().RowAt(2)});

    // All rows: every row of the list prints.
    UserInput::AnswerNextModal([](wxWindow*) {
        // Down moves the choice to all rows before Return accepts it.
        UserInput::Press(WXK_DOWN);
        UserInput::Press(WXK_RETURN);
    });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, sheetPrint));
    EXPECT_TRUE(UserInput::Finish());
    WxTestEnvironment::PumpUntil([&] { return jobs.size() == 2; }, 5000);
    ASSERT_EQ(jobs.size(), 2u);
    std::vector<int> every;
    for (int row = 0; row < doc.Display().Count(); ++row) {
        // Display rows with a negative RowAt have no record and are skipped. The rest are sorted
        // to match the set order used for each job.
        if (doc.Display().RowAt(row) >= 0) {
            every.push_back(doc.Display().RowAt(row));
        }
    }
    std::sort(every.begin(), every.end());
    EXPECT_EQ(every.size(), 40u);
    EXPECT_EQ(jobs[1], every);
    // The only box so far is the refusal from the new-row case.
    EXPECT_EQ(boxes.size(), 1u) << "nothing was refused";

    // Cancelled, nothing prints.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_ESCAPE); });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, sheetPrint));
    EXPECT_TRUE(UserInput::Finish());
    EXPECT_EQ(jobs.size(), 2u);
    EXPECT_EQ(boxes.size(), 1u);
    CListPrintRunner::SetPrinter(previousPrinter);
    SetMessageBoxHandler(previousBoxes);
}
