/*
 * Checks, inside a running wx application, the message pump, clipboard text, input method modes,
 * printer choice and the document lookup. SetUp makes sure the wx test environment exists before
 * each test. Small PrintSpooler, wxDocument and wxView subclasses supply two fixed printers,
 * documents that open any path without reading it, and views that record the hints they are sent.
 */
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/DocumentLookup.h"
#include "foundation/ui/MessagePump.h"
#include "foundation/ui/PrinterChoice.h"
#include "foundation/ui/SystemServices.h"
#include "platform/Cp932.h"
#include "platform/PrintSpooler.h"
#include "platform/ui/InputMethod.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/dataobj.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>

namespace {

class ServicesWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override { WxTestEnvironment::Ensure(); }
};

} // namespace

TEST_F(ServicesWindowTest, PumpsHoldOffCommandsAndClosingButRunOtherEvents)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pump");
    auto* button = new wxButton(frame, wxID_ANY, "cancel");
    frame->Show();
    int commands = 0;
    int clicks = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++commands; });
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });

    // Both events are queued before the pump runs. The counts show the menu command held off while
    // the button click goes through.
    wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, ID_FILE_CLOSE));
    wxQueueEvent(button, new wxCommandEvent(wxEVT_BUTTON, button->GetId()));
    PumpMessages();
    EXPECT_EQ(commands, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(CMessagePump::IsPumping());

    // A request to close the window during the work is refused.
    bool closed = false;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closed = true;
        event.Skip();
    });
    // Close runs inside the pump, where a false answer means the close was refused before any
    // close handler saw it.
    frame->CallAfter([&] { EXPECT_FALSE(frame->Close()); });
    PumpMessages();
    EXPECT_FALSE(closed);

    // Outside a pump commands run as usual.
    wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, ID_FILE_CLOSE));
    WxTestEnvironment::PumpUntil([&] { return commands == 1; }, 1000);
    EXPECT_EQ(commands, 1);
    frame->Destroy();
}

TEST_F(ServicesWindowTest, PumpingForATimeRunsEventsUntilItEnds)
{
    wxStopWatch watch;
    // A zero duration must return at once, well under 50 ms.
    PumpMessagesFor(0);
    EXPECT_LT(watch.Time(), 50);
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    // A 20 ms timer must fire at least once during a 150 ms pump, which shows that ordinary events
    // run.
    timer.Start(20);
    PumpMessagesFor(150);
    timer.Stop();
    EXPECT_GE(watch.Time(), 150);
    EXPECT_GT(ticks, 0);
}

TEST_F(ServicesWindowTest, ClipboardTextCrossesAsJapaneseText)
{
    // Tabs and Japanese characters must come back unchanged after crossing the clipboard.
    ASSERT_TRUE(CClipboardText::CopyToClipboard("品名\t①髙"));
    CString back;
    ASSERT_TRUE(CClipboardText::ReadFromClipboard(back));
    EXPECT_EQ(back, "品名\t①髙");

    const wxDataFormat format("Zantoby2 Drawing Data");
    std::unique_ptr<wxCustomDataObject> data(CClipboardText::ToGlobalMemory(format, "/tmp/図形.drw"));
    // 13 bytes of CP932 text and the terminator.
    EXPECT_EQ(data->GetSize(), 14u);
    CString path;
    EXPECT_TRUE(CClipboardText::FromGlobalMemory(data.get(), path));
    EXPECT_EQ(path, "/tmp/図形.drw");
    // A null data object answers false.
    EXPECT_FALSE(CClipboardText::FromGlobalMemory(nullptr, path));
}

TEST_F(ServicesWindowTest, ImeModesSwitchTheInputMethodOfTheWindowThatTakesTheKeyboard)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "ime");
    auto* first = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 0));
    auto* second = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 40));
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    // An edit in a second frame, used to show that modes stay with their own window.
    auto* elsewhere = new wxTextCtrl(other, wxID_ANY);
    other->Show();
    frame->Show();
    first->SetFocus();
    // Pumping lets the focus change land before SetImeMode looks up the focused window.
    WxTestEnvironment::PumpFor(50);

    // Mode 1 maps to kClosed in SetImeMode's table.
    SetImeMode(1);
    EXPECT_FALSE(InputMethod::IsOpen(*first));
    // The mode stays with the window: the next edit that takes the keyboard has it too.
    second->SetFocus();
    WxTestEnvironment::PumpFor(50);
    EXPECT_FALSE(InputMethod::IsOpen(*second));
    SetImeMode(0);
    EXPECT_TRUE(InputMethod::IsOpen(*second)) << "0 gives back the input method the program closed";
    SetImeMode(0);
    EXPECT_TRUE(InputMethod::IsOpen(*second)) << "and leaves it as it is";
    SetImeMode(1);
    EXPECT_FALSE(InputMethod::IsOpen(*second));
    // Mode 4 maps to kKatakana, an open mode.
    SetImeMode(4);
    EXPECT_TRUE(InputMethod::IsOpen(*second));
    first->SetFocus();
    WxTestEnvironment::PumpFor(50);
    EXPECT_TRUE(InputMethod::IsOpen(*first));
    // Another window keeps its own.
    EXPECT_TRUE(InputMethod::IsOpen(*elsewhere));
    other->Destroy();
    frame->Destroy();
}

namespace {

// A print system with two printers, the second the default.
class TwoPrinters : public PrintSpooler
{
  public:
    bool ListPrinters(std::vector<Printer>& printers) const override
    {
        printers = {{"Office", "", "", "", "", "", 0}, {"Home", "", "", "", "", "", 0}};
        return true;
    }
    bool ListMedia(const std::string&, std::vector<Media>& media) const override
    {
        media.clear();
        return true;
    }
    std::string GetDefaultPrinter() const override { return "Home"; }
};

} // namespace

TEST_F(ServicesWindowTest, APrinterIsChosenByNameOrElseTheDefault)
{
    wxPrintData data;
    data.SetOrientation(wxPORTRAIT);
    // No printers at all: nothing changes.
    auto previous = PrintSpooler::Install(nullptr);
    EXPECT_FALSE(CPrinterChoice::SelectPrinterByName(data, "Office", 9, 2));
    EXPECT_EQ(data.GetOrientation(), wxPORTRAIT);

    PrintSpooler::Install(std::make_unique<TwoPrinters>());
    EXPECT_TRUE(CPrinterChoice::SelectPrinterByName(data, "Office", 9, 2));
    EXPECT_EQ(data.GetPrinterName(), "Office");
    EXPECT_EQ(data.GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(data.GetOrientation(), wxLANDSCAPE);
    // An unknown printer name falls back to the spooler's default printer, "Home".
    EXPECT_TRUE(CPrinterChoice::SelectPrinterByName(data, "Gone", 0, 0));
    EXPECT_EQ(data.GetPrinterName(), "Home");
    EXPECT_EQ(data.GetPaperId(), wxPAPER_A4);
    EXPECT_TRUE(CPrinterChoice::SelectPrinterByName(data, "", 13, 0));
    EXPECT_EQ(data.GetPaperId(), wxPAPER_B5);
    PrintSpooler::Install(std::move(previous));
}

namespace {

// A document that opens any path without reading it.
class PlainDoc : public wxDocument
{
  public:
    bool OnOpenDocument(const wxString& path) override
    {
        // Sets the document's file name from the path without reading the file, so any path opens.
        SetFilename(path, true);
        return true;
    }
    wxDECLARE_DYNAMIC_CLASS(PlainDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(PlainDoc, wxDocument);

class OtherDoc : public PlainDoc
{
    wxDECLARE_DYNAMIC_CLASS(OtherDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(OtherDoc, PlainDoc);

// A view that remembers the hints it was sent.
class HintView : public wxView
{
  public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override
    {
        // Hints of any other kind are ignored, leaving lastHint as it was.
        if (auto* update = dynamic_cast<CUpdateHint*>(hint)) {
            lastHint = update->hint;
        }
    }
    int lastHint = 0;
    wxDECLARE_DYNAMIC_CLASS(HintView);
};
wxIMPLEMENT_DYNAMIC_CLASS(HintView, wxView);

} // namespace

TEST_F(ServicesWindowTest, DocumentsAreFoundByPathAndOpenedByClass)
{
    wxDocManager manager;
    // The constructor registers each template with the manager.
    new wxDocTemplate(&manager, "List", "*.zbk", "", "zbk", "PlainDoc", "HintView", CLASSINFO(PlainDoc),
                      CLASSINFO(HintView));
    new wxDocTemplate(&manager, "Editor", "*.drw", "", "drw", "OtherDoc", "HintView", CLASSINFO(OtherDoc),
                      CLASSINFO(HintView), wxTEMPLATE_INVISIBLE);
    // The invisible template is still found by its document class name.
    EXPECT_NE(CDocumentLookup::FindDocTemplate(manager, "OtherDoc"), nullptr);
    EXPECT_EQ(CDocumentLookup::FindDocTemplate(manager, "CNoSuchDoc"), nullptr);

    // With no class named, the template is chosen for the path, and the .zbk template makes a
    // PlainDoc.
    wxDocument* list = CDocumentLookup::OpenDocumentOfType(manager, "/data/商品.zbk", nullptr);
    ASSERT_NE(list, nullptr);
    // The "?3" suffix makes a path that differs from the first document's, so a second document is
    // opened for it.
    wxDocument* editor = CDocumentLookup::OpenDocumentOfType(manager, "/data/商品.zbk?3", "OtherDoc");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsKindOf(CLASSINFO(OtherDoc)));
    EXPECT_EQ(CDocumentLookup::OpenDocumentOfType(manager, "/x", "CNoSuchDoc"), nullptr);
    // The refused open added nothing, so only the two documents count.
    EXPECT_EQ(CDocumentLookup::GetDocumentCount(manager), 2);
    EXPECT_EQ(CDocumentLookup::FindDocumentByPath(manager, "/data/商品.zbk?3"), editor);
    // The lookup compares paths exactly, so a change of case finds nothing.
    EXPECT_EQ(CDocumentLookup::FindDocumentByPath(manager, "/data/商品.ZBK"), nullptr);

    // Only views of OtherDoc documents get hint 2; with a null class at 817, every document's
    // views are updated.
    CDocumentLookup::UpdateDocumentsOfClass(manager, "OtherDoc", 2, nullptr);
    EXPECT_EQ(static_cast<HintView*>(editor->GetFirstView())->lastHint, 2);
    EXPECT_EQ(static_cast<HintView*>(list->GetFirstView())->lastHint, 0);
    CDocumentLookup::UpdateDocumentsOfClass(manager, nullptr, 17, nullptr);
    EXPECT_EQ(static_cast<HintView*>(list->GetFirstView())->lastHint, 17);
    manager.CloseDocuments(true);
}
