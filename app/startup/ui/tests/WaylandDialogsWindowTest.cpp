// The program as a client of a Wayland desktop (weston inside a display of the test's own), in
// this process, opened and typed into as a user does: there GTK takes GNOME's desktop font,
// larger than X11's, and the list information's grid still shows its names in the dialog's own
// font, whole in their rows.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/process/ProgramWindows.h"
#include "app/testing/ui/SampleListStart.h"
#include "grid/GridHost.h"
#include "list/ui/ListInfoDlg.h"
#include "list/ui/ListInfoGrid.h"
#include "platform/TextMeasurer.h"
#include "platform/canvas/LogFont.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/testing/PrivateDisplay.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WaylandCompositor.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace ProgramWindows;

// An X display with weston in it; the program, started later, sees only the compositor.
struct WaylandDesktop
{
    PrivateDisplay display;
    WaylandCompositor compositor;
    std::string xDisplay = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";

    WaylandDesktop()
    {
        unsetenv("DISPLAY");
        setenv("GDK_BACKEND", "wayland", 1);
        // The test's own input (UserInput) as much as the program: no X11 call is made on the
        // Wayland display, which the toolkit would name in a critical before it crashed.
        WxTestEnvironment::FailOnToolkitWarnings();
    }
};

WaylandDesktop& Desktop()
{
    static WaylandDesktop desktop;
    return desktop;
}

} // namespace

TEST(WaylandDialogsWindowTest, TheListInformationsGridShowsItsNamesInTheDialogsFont)
{
    WaylandDesktop& desktop = Desktop();
    ASSERT_TRUE(desktop.display.IsRunning() && desktop.compositor.IsRunning()) << "weston did not start";
    CGridView* view = StartWithSampleList(3, 0);
    ASSERT_NE(view, nullptr);
    Display* display = XOpenDisplay(desktop.xDisplay.c_str());
    ASSERT_NE(display, nullptr);
    unsigned long weston = 0;
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return (weston = FindShownWindow(display, 0, WaylandCompositor::kWindowTitle)) != 0; }));

    // The keyboard of the display is the compositor's, which gives it to the program's window.
    ASSERT_TRUE(GiveKeyboard(display, weston));
    CMainFrame& frame = *wxGetApp().GetMainFrame();
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return frame.IsActive(); }));

    bool menuOpen = false;
    frame.Bind(wxEVT_MENU_OPEN, [&menuOpen](wxMenuEvent& event) {
        menuOpen = true;
        event.Skip();
    });
    PressKeys(display, {XK_f}, XK_Alt_L);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return menuOpen; })) << "the file menu opens";
    // Armed only now, so that the dialog's wait counts from the key that opens it, not from a
    // menu that a busy machine was slow to open.
    bool answered = false;
    UserInput::AnswerNextModal([&](wxWindow* window) {
        auto* dialog = dynamic_cast<CListInfoDlg*>(window);
        ASSERT_NE(dialog, nullptr);
        CListInfoGrid& grid = dialog->Grid();
        const LogFont& font = *grid.CurrentSheet()->defaultFont;
        const wxFont dialogFont = dialog->GetFont();
        const int characters = static_cast<int>(
            std::lround(dialogFont.GetFractionalPointSize() * GtkGlue::FontResolution() / 72.0));
        EXPECT_EQ(-font.height, characters)
            << "the grid's characters are the dialog's " << dialogFont.GetNativeFontInfoDesc().utf8_str();
        const CSize name = grid.Host().GetMeasurer(&font).GetTextExtent("品名", 4);
        EXPECT_LT(name.cy, grid.GetRowSize(0)) << "a name's line fits its row";
        answered = true;
        // The test support's keys reach a Wayland window too.
        UserInput::Press(WXK_ESCAPE);
    });
    PressKeys(display, {XK_i});
    EXPECT_TRUE(UserInput::Finish());
    EXPECT_TRUE(answered);
    XCloseDisplay(display);
}
