/*
 * Checks three things: that each channel request reads back as it was written and that malformed
 * text is refused, where the tutorial window is placed, and how the launcher finds the viewer
 * program and reports failures to start it. The launcher tests build a scratch layout with the
 * main program's folder "app" and, where needed, a sibling "tutorial" folder. They exercise
 * FindViewer's two places and Start's error reasons without any running viewer.
 */
#include "tutorial/TutorialChannel.h"
#include "tutorial/TutorialLauncher.h"
#include "tutorial/TutorialPlacement.h"

#include "foundation/ShellError.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

TEST(TutorialChannelTest, RequestsReadBackAndAnythingElseIsRefused)
{
    CTutorialChannel::Request request;
    ASSERT_TRUE(CTutorialChannel::Parse(CTutorialChannel::FormatShow(1003), request));
    EXPECT_EQ(request.kind, CTutorialChannel::Request::Kind::Show);
    EXPECT_EQ(request.topic, 1003);
    ASSERT_TRUE(CTutorialChannel::Parse(CTutorialChannel::FormatOwner("x11:0x1a00007"), request));
    EXPECT_EQ(request.kind, CTutorialChannel::Request::Kind::Owner);
    EXPECT_EQ(request.owner, "x11:0x1a00007");
    ASSERT_TRUE(CTutorialChannel::Parse(CTutorialChannel::FormatClose(), request));
    EXPECT_EQ(request.kind, CTutorialChannel::Request::Kind::Close);
    // Each entry fails a different rule: a missing or empty topic, a sign, trailing text, a value
    // above INT_MAX, an extra word after close, an unknown verb, an empty owner, and an owner
    // holding a space or a tab.
    for (const char* bad :
         {"show", "show ", "show -1", "show 12x", "show 2147483648", "show 99999999999", "close now",
          "open /home/a.zbk", "owner", "owner ", "owner x11:1 2", "owner a\tb"}) {
        EXPECT_FALSE(CTutorialChannel::Parse(bad, request)) << bad;
    }
    // One byte over the 64-byte limit on an owner's name.
    EXPECT_FALSE(CTutorialChannel::Parse(CTutorialChannel::FormatOwner(std::string(65, 'x')), request));
}

TEST(TutorialPlacementTest, WindowStandsAtTheWorkAreasBottomRightHalfAgainAsHigh)
{
    const CRect window(100, 100, 400, 300);
    // The 300 by 200 window lands 20 pixels from the right edge and 30 from the bottom: 1280 - 20
    // - 300 = 960 and 994 - 30 - 200 = 664.
    EXPECT_EQ(CTutorialPlacement::Place(window, CRect(0, 0, 1280, 994)), CRect(960, 664, 1260, 964));
    // A panel on the left or at the top does not push the window away from the corner.
    EXPECT_EQ(CTutorialPlacement::Place(window, CRect(64, 27, 1280, 1024)), CRect(960, 694, 1260, 994));
}

// The launcher beside a stand-in main program in a folder of its own, with the viewer's
// channel in a private runtime folder.
struct LauncherFolder
{
    LauncherFolder()
    {
        const CString runtime = scratch / "run";
        mkdir(FileSystem::ToNative(runtime).c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", FileSystem::ToNative(runtime).c_str(), 1);
        mkdir(FileSystem::ToNative(scratch / "app").c_str(), 0755);
    }
    ScratchFolder scratch;
};

TEST(TutorialLauncherTest, MissingViewerIsReportedAndNothingIsThereToClose)
{
    LauncherFolder folder;
    // Neither app/zantoby-tutorial nor tutorial/zantoby-tutorial exists, so FindViewer returns
    // empty. Show's request finds no running copy, and Start turns the empty path into
    // ReasonOf(ENOENT).
    CTutorialLauncher launcher(folder.scratch / "app/zantoby");
    EXPECT_EQ(launcher.GetViewerPath(), "");
    EXPECT_EQ(launcher.Show(1003), CShellError::Text(CShellError::fileNotFound));
    EXPECT_FALSE(launcher.Close());
}

TEST(TutorialLauncherTest, ViewerThatCannotRunIsReportedWithTheReason)
{
    LauncherFolder folder;
    // Found in the build tree's layout: the viewer's folder beside the main program's.
    const CString viewer = folder.scratch / "tutorial/zantoby-tutorial";
    // The length is given explicitly because the string holds a non-text first byte. The file is
    // executable but not a program the kernel can run, so execv fails with ENOEXEC, which ReasonOf
    // reports as badFormat.
    ScratchFolder::WriteBytes(viewer, std::string("\x7f"
                                                  "ELF broken",
                                                  11));
    chmod(FileSystem::ToNative(viewer).c_str(), 0755);
    CTutorialLauncher launcher(folder.scratch / "app/zantoby");
    EXPECT_EQ(launcher.GetViewerPath(), viewer);
    // With topic 0 and no owner, Start passes the viewer no arguments; the failure comes back
    // through SpawnDetached's report pipe.
    EXPECT_EQ(launcher.Show(0), CShellError::Text(CShellError::badFormat));
}

TEST(TutorialLauncherTest, AnInstalledViewerStandsBesideTheMainProgram)
{
    LauncherFolder folder;
    const CString built = folder.scratch / "tutorial/zantoby-tutorial";
    const CString installed = folder.scratch / "app/zantoby-tutorial";
    for (const CString& viewer : {built, installed}) {
        ScratchFolder::WriteBytes(viewer, "#!/bin/sh\n");
        chmod(FileSystem::ToNative(viewer).c_str(), 0755);
    }
    // With both files in place, the one beside the main program wins, because FindViewer checks it
    // first.
    EXPECT_EQ(CTutorialLauncher(folder.scratch / "app/zantoby").GetViewerPath(), installed);
}

} // namespace
