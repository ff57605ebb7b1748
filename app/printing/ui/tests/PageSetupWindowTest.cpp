// The page setup dialog of a list window, with three printers of the print system: the paper
// follows the printer, the header sample shows its page numbers, the sheet preview button stores
// the settings and opens the preview, and cancel stores nothing. Without a printer the papers
// that have a number are offered, and the preview shows the one chosen.
#include "app/listwindow/ui/GridView.h"
#include "app/printing/ui/BandSetupPage.h"
#include "app/printing/ui/ListPrintout.h"
#include "app/printing/ui/PageSetupDlg.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/PrintoutPdf.h"
#include "app/testing/ui/SampleListStart.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/PrintSpooler.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/print.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// An office printer with A4 and B5, a photo printer with L size and A4, and a PDF printer.
class ThreePrinters : public PrintSpooler
{
  public:
    bool ListPrinters(std::vector<Printer>& printers) const override
    {
        printers = {{"Office", "", "", "", "", "iso_a4_210x297mm", 1},
                    {"Photo", "", "", "", "", "", 1},
                    {"ZB_PDF", "", "", "", "", "", 1}};
        return true;
    }
    bool ListMedia(const std::string& printer, std::vector<Media>& media) const override
    {
        if (printer == "Office" || printer == "ZB_PDF") {
            media = {{"iso_a4_210x297mm", "A4", 21000, 29700}, {"jis_b5_182x257mm", "B5", 18200, 25700}};
        } else {
            media = {{"oe_photo-l_3.5x5in", Cp932::ToUtf8("L判"), 8890, 12700},
                     {"iso_a4_210x297mm", "A4", 21000, 29700}};
        }
        return true;
    }
    std::string GetDefaultPrinter() const override { return "Office"; }
};

// Runs the page setup command of the list window; steps runs inside the dialog once it shows.
void RunPageSetup(CGridView& view, const std::function<void(CPageSetupDlg&)>& steps)
{
    std::function<void()> whenShown = [&] {
        if (CPageSetupDlg* dialog = ShownWindow<CPageSetupDlg>()) {
            steps(*dialog);
        } else {
            wxTheApp->CallAfter(whenShown);
        }
    };
    wxTheApp->CallAfter(whenShown);
    SendCommand(*view.GetFrame(), ID_FILE_PAGE_SETUP);
}

void Press(CPageSetupDlg& dialog, int id)
{
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(press);
}

void Choose(wxWindow& page, int id, const char* item)
{
    auto* choice = dynamic_cast<wxChoice*>(page.FindWindow(id));
    ASSERT_NE(choice, nullptr);
    choice->SetStringSelection(ToWx(item));
    wxCommandEvent changed(wxEVT_CHOICE, id);
    changed.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(changed);
}

CString Chosen(wxWindow& page, int id)
{
    return FromWx(dynamic_cast<wxChoice*>(page.FindWindow(id))->GetStringSelection());
}

class PageSetupWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        view = StartWithSampleList(12, 4);
        previous = PrintSpooler::Install(std::make_unique<ThreePrinters>());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { PrintSpooler::Install(std::move(previous)); }

    CGridView* view = nullptr;
    std::unique_ptr<PrintSpooler> previous;
};

} // namespace

TEST_F(PageSetupWindowTest, SheetPreviewButtonStoresTheSettingsAndOpensThePreview)
{
    CZantobyDoc& list = *view->ListDoc();
    list.SetModifiedFlag(false);
    CString sample;
    RunPageSetup(*view, [&](CPageSetupDlg& dialog) {
        wxWindow& layout = *dialog.Page(0);
        EXPECT_EQ(Chosen(layout, 1135), "Office") << "the default printer for a list without one";
        EXPECT_EQ(Chosen(layout, 1137), "A4");
        Choose(layout, 1135, "Photo");
        EXPECT_EQ(Chosen(layout, 1137), "A4") << "A4 stays when the new printer has it";
        auto* header = dynamic_cast<wxTextCtrl*>(dialog.Page(2)->FindWindow(1155));
        header->SetValue("&p/&P");
        sample = static_cast<CBandSetupPage*>(dialog.Page(2))->HeaderSample();
        WxTestEnvironment::PumpFor(200);
        WxTestEnvironment::SaveScreenshot(dialog, "page-setup");
        Press(dialog, 1126);
    });
    EXPECT_EQ(sample, "123/999");
    EXPECT_EQ(list.Settings().Print().device, "Photo");
    EXPECT_EQ(list.Settings().Print().paper, 9);
    EXPECT_EQ(list.Settings().Print().listHeader.text, "&p/&P");
    EXPECT_TRUE(list.IsModified());
    EXPECT_EQ(wxGetApp().GetPrintMode(), ID_FILE_PREVIEW_SHEET);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() != nullptr; }, 3000));
    ShownWindow<wxPreviewFrame>()->Close(true);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 3000));
}

TEST_F(PageSetupWindowTest, CancelStoresNothing)
{
    CZantobyDoc& list = *view->ListDoc();
    list.SetModifiedFlag(false);
    const CString device = list.Settings().Print().device;
    RunPageSetup(*view, [](CPageSetupDlg& dialog) {
        Choose(*dialog.Page(0), 1135,
               dialog.Model().Printers().GetItem(1)->printerName == "Photo" ? "Office" : "Photo");
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(list.Settings().Print().device, device);
    EXPECT_FALSE(list.IsModified());
}

TEST_F(PageSetupWindowTest, EveryFieldAndSampleShowsItsTextWhole)
{
    // A drop list or text field shows the bottom of its text ("ZB_PDF" with its underscore) only
    // in the height the toolkit gives its text and frame; a font sample shows all of its text
    // only as large as the text is in its font.
    PrintSettings print = view->ListDoc()->Settings().Print();
    print.device = "ZB_PDF";
    view->ListDoc()->Settings().SetPrint(print);
    std::vector<std::string> cut;
    UserInput::AnswerNextModal([&](wxWindow* dialog) {
        WxTestEnvironment::SaveScreenshot(*dialog, "page-setup-layout");
        for (int tab = 0; tab < 5; ++tab) {
            for (wxWindow* control : static_cast<CPageSetupDlg*>(dialog)->Page(tab)->GetChildren()) {
                wxSize least = GtkGlue::GetMinimumSize(*control);
                if (dynamic_cast<wxStaticText*>(control) != nullptr) {
                    least.IncTo(control->GetTextExtent(control->GetLabel()));
                }
                if (control->GetSize().x < least.x || control->GetSize().y < least.y) {
                    auto* choice = dynamic_cast<wxChoice*>(control);
                    const wxString shown =
                        choice != nullptr ? choice->GetStringSelection() : control->GetLabel();
                    cut.push_back(std::to_string(tab) + ": " + shown.utf8_string() + " " +
                                  std::to_string(control->GetSize().y) + " high of " +
                                  std::to_string(least.y));
                }
            }
        }
        UserInput::Press(WXK_ESCAPE);
    });
    ASSERT_TRUE(
        UserInput::ChooseMenu(*dynamic_cast<wxFrame*>(view->GetFrame()), {"ﾌｧｲﾙ(&F)", "ﾍﾟｰｼﾞ設定(&R)..."}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, the first " << (cut.empty() ? "" : cut[0]);
}

// A font sample shows "あア123AB" whole in every face it can be given: a list from another
// desktop names a face of its own, and the chosen faces are the installed ones. It is as wide as
// its text in that face, since a desktop's faces may draw it wider than any installed here.
TEST_F(PageSetupWindowTest, AFontSampleIsAsWideAsItsTextInEveryFace)
{
    const PrintSettings kept = view->ListDoc()->Settings().Print();
    PrintSettings print = kept;
    print.listFont = print.sheetFont = print.captionFont = "DejaVu Sans";
    view->ListDoc()->Settings().SetPrint(print);
    std::vector<std::string> unfit;
    RunPageSetup(*view, [&](CPageSetupDlg& dialog) {
        wxWindow& layout = *dialog.Page(0);
        WxTestEnvironment::SaveScreenshot(dialog, "page-setup-samples");
        auto* faces = dynamic_cast<wxChoice*>(layout.FindWindow(1128));
        ASSERT_NE(faces, nullptr);
        for (unsigned face = 0; face < faces->GetCount(); ++face) {
            const CString name = FromWx(faces->GetString(face));
            for (const auto& [font, sample] : {std::pair{1128, 1146}, {1131, 1147}, {1139, 1148}}) {
                Choose(layout, font, name.GetString());
                wxWindow& shown = *layout.FindWindow(sample);
                const wxSize text = shown.GetTextExtent(shown.GetLabel());
                constexpr int kRoom = 4; // for the pixels a glyph may draw past its advance
                if (shown.GetSize().x < text.x || shown.GetSize().x > text.x + kRoom ||
                    shown.GetSize().y < text.y) {
                    unfit.push_back(Cp932::ToUtf8(name.str()) + " in " + std::to_string(sample) + ": " +
                                    std::to_string(shown.GetSize().x) + " wide for " +
                                    std::to_string(text.x));
                }
            }
        }
        Press(dialog, IDCANCEL);
    });
    view->ListDoc()->Settings().SetPrint(kept);
    EXPECT_TRUE(unfit.empty()) << unfit.size() << " not as wide as their text, the first "
                               << (unfit.empty() ? "" : unfit[0]);
}

TEST(PageSetupWithoutPrinterWindowTest, ThePaperListOffersNumberedPapersAndThePreviewShowsTheOneChosen)
{
    CGridView* view = StartWithSampleList(12, 4);
    ASSERT_NE(view, nullptr);
    CZantobyDoc& list = *view->ListDoc();
    ASSERT_EQ(list.Settings().Print().paper, 9);
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    unsigned printers = 1;
    unsigned papers = 0;
    // B5 (JIS) chosen by the arrow keys in the paper list, then stored by the store button.
    UserInput::AnswerNextModal([&](wxWindow* dialog) {
        wxWindow& layout = *static_cast<CPageSetupDlg*>(dialog)->Page(0);
        auto* printer = dynamic_cast<wxChoice*>(layout.FindWindow(1135));
        auto* paper = dynamic_cast<wxChoice*>(layout.FindWindow(1137));
        printers = printer->GetCount();
        papers = paper->GetCount();
        const int b5 = paper->FindString(ToWx("B5 (JIS)"));
        paper->SetFocus();
        for (int step = paper->GetSelection(); b5 != wxNOT_FOUND && step < b5; ++step) {
            UserInput::Press(WXK_DOWN);
        }
        wxWindow* store = dialog->FindWindow(1104);
        UserInput::Click(*store, wxPoint(store->GetSize().x / 2, store->GetSize().y / 2));
    });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "ﾍﾟｰｼﾞ設定(&R)..."}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(printers, 0u);
    EXPECT_GT(papers, 10u) << "the papers that have a number";
    EXPECT_EQ(list.Settings().Print().paper, 13);

    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)..."}));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() != nullptr; }));
    wxPreviewFrame& preview = *ShownWindow<wxPreviewFrame>();
    ASSERT_NE(PreviewOf(preview), nullptr);
    auto* printout = dynamic_cast<CListPrintout*>(PreviewOf(preview)->GetPrintout());
    ASSERT_NE(printout, nullptr);
    // The preview's sheet measures in whole points: 182 x 257 mm come to a little less.
    EXPECT_NEAR(printout->Job().Area().pageWidth, 1820, 5) << "B5 (JIS), not A4";
    EXPECT_NEAR(printout->Job().Area().pageHeight, 2570, 5);
    preview.Close(true);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }));
}
