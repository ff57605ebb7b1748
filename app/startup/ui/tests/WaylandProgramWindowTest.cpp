// The program on a Wayland desktop: weston inside a display of the test's own, the program its
// client, typed into as a user types.
#include "app/startup/SampleListMaker.h"
#include "app/testing/process/ProgramProcess.h"
#include "app/testing/process/ProgramWindows.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "platform/FileSystem.h"
#include "platform/ui/testing/PrivateDisplay.h"
#include "platform/ui/testing/TestDisplay.h"
#include "platform/ui/testing/WaylandCompositor.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ProgramProcess;
using namespace ProgramWindows;

constexpr char kMainTitle[] = "Zantoby";

TEST(WaylandProgramWindowTest,
     TheWindowNamesItsDesktopEntryAndTypingGoesIntoTheCurrentCellWithoutToolkitWarnings)
{
    ScratchFolder scratch;
    const fs::path root = FileSystem::ToNative(scratch.Path());
    fs::create_directories(root / "run");
    chmod((root / "run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    setenv("ZANTOBY_PAINT_LOG", (root / "paint.log").c_str(), 1);
    ScratchFolder::WriteBytes(scratch / "config/zantoby/Zantoby.ini",
                              "[Auto]\r\nNavigate=0\r\nTutorial=0\r\nOpen=0\r\n[MainFrame]\r\nShow=1\r\n");
    FakeListHost host;
    const fs::path list = root / "goods.zbk";
    ASSERT_TRUE(CSampleListMaker(host).Make(FileSystem::FromNative(list), 3, 1));

    PrivateDisplay privateDisplay;
    ASSERT_TRUE(privateDisplay.IsRunning());
    Display* display = TestDisplay::Open();
    ASSERT_NE(display, nullptr);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    WaylandCompositor compositor;
    ASSERT_TRUE(compositor.IsRunning()) << "weston did not start";
    Window weston = 0;
    ASSERT_TRUE(WaitUntil(
        [&] { return (weston = FindShownWindow(display, 0, WaylandCompositor::kWindowTitle)) != 0; }));
    // The display's keyboard goes to the compositor's window before the program starts: while
    // that window has none, the compositor takes the keyboard from the windows it shows.
    ASSERT_TRUE(GiveKeyboard(display, weston));

    // The program sees the compositor alone, as on a Wayland desktop.
    const std::string xDisplay = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    setenv("GDK_BACKEND", "wayland", 1);
    const pid_t copy = Start(ZANTOBY_PROGRAM, {list.string()}, root, {root / "errors.txt"});
    setenv("DISPLAY", xDisplay.c_str(), 1);
    unsetenv("GDK_BACKEND");
    EXPECT_TRUE(WaitUntil([&] { return Lines(root / "paint.log").size() >= 2; })) << "the list never showed";

    // Keys typed into the compositor's window reach the window it has given the keyboard, and
    // none before: the program draws its list before the compositor shows the main window,
    // after the splash that had the keyboard has gone.
    ASSERT_TRUE(WaitUntil([&] { return compositor.HasKeyboard(kMainTitle); }))
        << "the compositor did not give the main window the keyboard";
    EXPECT_EQ(compositor.AppIdOf(kMainTitle), std::optional<std::string>(ZANTOBY_APP_ID))
        << "the desktop finds no entry for the window";
    PressKeys(display, {XK_w, XK_l, XK_7, XK_Return});
    // Saved again, should the first Ctrl+S have come while the program was busy with the cell.
    EXPECT_TRUE(WaitUntil([&] {
        PressKeys(display, {XK_s}, XK_Control_L);
        return WaitUntil(
            [&] {
                return ScratchFolder::ReadBytes(FileSystem::FromNative(list)).find("wl7") !=
                       std::string::npos;
            },
            5);
    })) << "the typed value did not reach the list";

    kill(copy, SIGTERM);
    EXPECT_EQ(WaitForExit(copy), 0);
    const std::string printed = ScratchFolder::ReadBytes(FileSystem::FromNative(root / "errors.txt"));
    EXPECT_EQ(printed.find("CRITICAL"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    XCloseDisplay(display);
    unsetenv("ZANTOBY_PAINT_LOG");
}

} // namespace
