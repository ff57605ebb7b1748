// The pointer's capture on a program that handles its input late: a press goes to the window
// under the pointer unless a window holds the capture when the press is handled.
#include "platform/ui/PointerCapture.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

namespace {

// A panel that holds the pointer's capture while its button is down, as a toolbar's button does.
class CapturingPanel : public wxPanel
{
  public:
    CapturingPanel(wxWindow* parent, const wxPoint& position)
        : wxPanel(parent, wxID_ANY, position, wxSize(200, 100))
    {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
            ++presses;
            CaptureMouse();
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
            if (HasCapture()) {
                ReleaseMouse();
            }
        });
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    }

    int presses = 0;
};

wxPoint CentreOf(wxWindow& window)
{
    return window.ClientToScreen(wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2));
}

} // namespace

TEST(PointerCaptureWindowTest, APressGivenWhileTheProgramWasBusyReachesTheWindowUnderThePointer)
{
    WxTestEnvironment::Ensure();
    PointerCapture::Install();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "capture", wxPoint(40, 40), wxSize(460, 200));
    auto* toolbar = new CapturingPanel(frame, wxPoint(10, 10));
    auto* canvas = new CapturingPanel(frame, wxPoint(240, 10));
    frame->Show();
    ASSERT_TRUE(UserInput::Focus(*frame));

    // A click on the one and a press on the other, all given before the program takes any in.
    FakeInput::MoveTo(CentreOf(*toolbar));
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    FakeInput::MoveTo(CentreOf(*canvas));
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    UserInput::Settle();
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return toolbar->presses == 1 && canvas->presses == 1; }))
        << "presses: " << toolbar->presses << " on the first, " << canvas->presses << " on the second";
    EXPECT_EQ(wxWindow::GetCapture(), canvas);

    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    UserInput::Settle();
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([] { return wxWindow::GetCapture() == nullptr; }));
    frame->Destroy();
}
