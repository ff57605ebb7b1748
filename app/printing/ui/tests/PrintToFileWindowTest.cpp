// The print commands through the desktop's print dialog and the print system's own printing path
// into files of its file printer, in PostScript, where the pages come turned for landscape paper
// as a print server's do: list pages and single sheets on portrait and landscape paper each
// carry their text and photos on every page. A list printed to a file keeps its own printer, and
// the print queue shows a job under the list's name.
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/printing/ui/ListPrintRunner.h"
#include "app/testing/ui/PrintoutPdf.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/CommandOutput.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/FileSystem.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ui/testing/FilePrinter.h"
#include "platform/ui/testing/PrintDialogInput.h"
#include "platform/ui/testing/SentPrintJobs.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/print.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Files by their stem: the PDF made from the printed PostScript.
int PageCount(const std::string& stem)
{
    const std::string info = CommandOutput("pdfinfo '" + stem + ".pdf'");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The page's text with its layout, UTF-8.
std::string PageText(const std::string& stem, int page)
{
    const std::string number = std::to_string(page);
    return CommandOutput("pdftotext -layout -f " + number + " -l " + number + " '" + stem + ".pdf' -");
}

// The first page is wider than high as it is read.
bool PageIsLandscape(const std::string& stem)
{
    const std::string info = CommandOutput("pdfinfo '" + stem + ".pdf'");
    const size_t at = info.find("Page size:");
    double width = 0;
    double height = 0;
    int turned = 0;
    const size_t rot = info.find("Page rot:");
    if (at == std::string::npos ||
        std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height) != 2) {
        return false;
    }
    if (rot != std::string::npos) {
        std::sscanf(info.c_str() + rot, "Page rot: %d", &turned);
    }
    return (turned % 180 == 0) == (width > height);
}

int PageImages(const std::string& stem, int page)
{
    const std::string number = std::to_string(page);
    const std::string list =
        CommandOutput("pdfimages -list -f " + number + " -l " + number + " '" + stem + ".pdf'");
    int lines = 0;
    for (char c : list) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines - 2; // below two heading lines
}

struct Sheet
{
    const char* name;
    int paper;
    int orientation;
    bool fitToWidth;
};

// The test output folder, where the printed files stay for a look, else a temporary one.
std::string OutputFolder()
{
    const char* folder = std::getenv("ZANTOBY_TEST_OUTPUT");
    const std::string chosen =
        folder != nullptr ? folder : FileSystem::ToNative(PrivateTempFolder::Get()).string();
    std::filesystem::create_directories(chosen);
    return chosen;
}

class PrintToFileWindowTest : public ::testing::Test
{
  protected:
    // Prints by the menu command into the file through the desktop's print dialog, where the
    // file printer is chosen and Print clicked; false when the job did not run.
    bool PrintByMenu(wxFrame& frame, const char* command, const std::string& stem)
    {
        const CString path = FileSystem::FromNative(stem + ".ps");
        std::filesystem::remove(stem + ".ps");
        bool printed = false;
        CListPrintRunner::Printer previous = CListPrintRunner::SetPrinter(
            [&](wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data) {
                if (!FilePrinter::AimAt(data.GetPrintData(), path)) {
                    return false;
                }
                wxPrinter printer(&data);
                PrintDialogInput::ClickPrintInNextDialog();
                printed = printer.Print(parent, &printout, true);
                return false;
            });
        const bool chosen = UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", command});
        WxTestEnvironment::PumpUntil([&] { return printed; }, 20000);
        CListPrintRunner::SetPrinter(previous);
        return chosen && printed && std::system(("ps2pdf '" + stem + ".ps' '" + stem + ".pdf'").c_str()) == 0;
    }

    // Prints the list by its print command as the program does, through the desktop's print
    // dialog, where the user chooses the file printer aimed at the PDF file at path and clicks
    // Print; false when the command did not run.
    static bool PrintThroughDialogByMenu(wxFrame& frame, const std::string& path)
    {
        std::filesystem::remove(path);
        const CListPrintRunner::Printer throughDialog = CListPrintRunner::SetPrinter(nullptr);
        bool ended = false;
        CListPrintRunner::SetPrinter([&](wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data) {
            const bool aimed = FilePrinter::AimAt(data.GetPrintData(), FileSystem::FromNative(path));
            EXPECT_TRUE(aimed);
            PrintDialogInput::ClickPrintInNextDialog();
            const bool printed = aimed && throughDialog(parent, printout, data);
            ended = true;
            return printed;
        });
        const bool chosen = UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "一覧印刷(&1)..."});
        WxTestEnvironment::PumpUntil([&] { return ended; });
        CListPrintRunner::SetPrinter(throughDialog);
        return chosen;
    }
};

} // namespace

TEST_F(PrintToFileWindowTest, ListsAndSheetsPrintTextAndPhotosOnEveryPageOnPortraitAndLandscapePaper)
{
    CGridView* view = StartWithSampleList(24, 24);
    ASSERT_NE(view, nullptr);
    FilePrinter::UseAlone();
    CZantobyDoc& doc = *view->ListDoc();
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    for (const Sheet& sheet : {Sheet{"a4-landscape", 9, 2, true}, Sheet{"a4-landscape-unfitted", 9, 2, false},
                               Sheet{"b5-landscape", 13, 2, true}, Sheet{"a4-portrait", 9, 1, true},
                               Sheet{"b5-portrait-unfitted", 13, 1, false}}) {
        PrintSettings print = doc.Settings().Print();
        print.paper = sheet.paper;
        print.orientation = sheet.orientation;
        print.fitToWidth = sheet.fitToWidth;
        print.listScale = 100;
        doc.Settings().SetPrint(print);

        const std::string list = OutputFolder() + "/list-" + sheet.name;
        ASSERT_TRUE(PrintByMenu(frame, "一覧印刷(&1)...", list)) << sheet.name;
        const int listPages = PageCount(list);
        EXPECT_EQ(PageIsLandscape(list), sheet.orientation == 2) << sheet.name;
        EXPECT_GE(listPages, 1) << sheet.name;
        for (int page = 1; page <= listPages; ++page) {
            const std::string text = PageText(list, page);
            EXPECT_NE(text.find(Cp932::ToUtf8("品名")), std::string::npos)
                << sheet.name << " page " << page << ": " << text;
            EXPECT_GE(PageImages(list, page), 1) << sheet.name << " page " << page;
        }
        EXPECT_NE(PageText(list, 1).find(Cp932::ToUtf8(doc.Settings().Title().view())), std::string::npos)
            << sheet.name;

        // The current row alone as a single sheet.
        view->Grid()->MoveToCell(0, 0);
        const std::string one = OutputFolder() + "/sheet-" + sheet.name;
        UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
        ASSERT_TRUE(PrintByMenu(frame, "単票印刷(&2)...", one)) << sheet.name;
        EXPECT_TRUE(UserInput::Finish());
        const int sheetPages = PageCount(one);
        ASSERT_GE(sheetPages, 1) << sheet.name;
        EXPECT_NE(PageText(one, 1).find(Cp932::ToUtf8("品名")), std::string::npos) << sheet.name;
        int photos = 0;
        for (int page = 1; page <= sheetPages; ++page) {
            photos += PageImages(one, page);
        }
        EXPECT_GE(photos, 1) << sheet.name;
    }
}

TEST_F(PrintToFileWindowTest, PrintingToAFileLeavesTheListsPrinterAndTheListUnchanged)
{
    CGridView* view = StartWithSampleList(6, 2);
    ASSERT_NE(view, nullptr);
    FilePrinter::UseAlone();
    CZantobyDoc& doc = *view->ListDoc();
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    const PrintSettings before = doc.Settings().Print();
    doc.SetModifiedFlag(false);
    const std::string stem = OutputFolder() + "/list-to-file";
    ASSERT_TRUE(PrintThroughDialogByMenu(frame, stem + ".pdf"));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return PageCount(stem) >= 1; }))
        << "the pages are in the file";

    EXPECT_EQ(doc.Settings().Print().device, before.device) << "a file is no printer the list prints on";
    EXPECT_EQ(doc.Settings().Print().paper, before.paper);
    EXPECT_EQ(doc.Settings().Print().orientation, before.orientation);
    EXPECT_FALSE(doc.IsModified()) << "a list that was only printed has nothing to save";
}

TEST_F(PrintToFileWindowTest, AJobIsQueuedUnderTheListsNameFromThePrintCommandAndFromThePreview)
{
    CGridView* view = StartWithSampleList(6, 2);
    ASSERT_NE(view, nullptr);
    FilePrinter::UseAlone();
    CZantobyDoc& doc = *view->ListDoc();
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    const std::string name = Cp932::ToUtf8(doc.GetTitle().view());
    ASSERT_FALSE(name.empty());
    const std::string stem = OutputFolder() + "/named-job";
    SentPrintJobs jobs;

    // The print command, through the desktop's print dialog.
    ASSERT_TRUE(PrintThroughDialogByMenu(frame, stem + "-list.pdf"));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return jobs.Names().size() == 1; }));

    // The preview's print button, through the same dialog.
    std::filesystem::remove(stem + "-preview.pdf");
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)..."}));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() != nullptr; }));
    wxPreviewFrame& preview = *ShownWindow<wxPreviewFrame>();
    wxPrintPreviewBase* shown = PreviewOf(preview);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(FilePrinter::AimAt(shown->GetPrintDialogData().GetPrintData(),
                                   FileSystem::FromNative(stem + "-preview.pdf")));
    wxWindow* print = preview.FindWindow(wxID_PREVIEW_PRINT);
    ASSERT_NE(print, nullptr);
    PrintDialogInput::ClickPrintInNextDialog();
    UserInput::Click(*print, wxPoint(print->GetSize().x / 2, print->GetSize().y / 2));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return jobs.Names().size() == 2; }));
    preview.Close(true);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }));

    EXPECT_EQ(jobs.Names(), (std::vector<std::string>{name, name})) << "as the print queue shows them";
}
