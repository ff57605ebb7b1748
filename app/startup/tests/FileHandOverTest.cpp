/*
 * Checks how command-line arguments become absolute paths and messages for a running copy, and how
 * launch ids are read from the environment and passed on. It also checks how the start picks the
 * file argument and the toolkit's arguments, whether the last list opens, and where a saved window
 * rectangle lands on the screens.
 */
#include "app/startup/FileHandOver.h"
#include "app/startup/StartupPlan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

TEST(FileHandOver, RelativeNamesAreResolvedAgainstTheStartingFolder)
{
    CString path;
    ASSERT_TRUE(CFileHandOver::ResolveArgument("lists/春.zbk", "/home/user", path));
    EXPECT_EQ(path, "/home/user/lists/春.zbk");
    // The argument is joined as "/home/user/work/../other//./a.zbk". ".." drops work, and the
    // empty part and "." are skipped, which leaves /home/user/other/a.zbk.
    ASSERT_TRUE(CFileHandOver::ResolveArgument("../other//./a.zbk", "/home/user/work", path));
    EXPECT_EQ(path, "/home/user/other/a.zbk");
    ASSERT_TRUE(CFileHandOver::ResolveArgument("/srv/a.zbk", "/home/user", path));
    EXPECT_EQ(path, "/srv/a.zbk");
    // The first ".." drops home; the other two are already at the root and change nothing.
    ASSERT_TRUE(CFileHandOver::ResolveArgument("../../../a.zbk", "/home", path));
    EXPECT_EQ(path, "/a.zbk");
}

TEST(FileHandOver, PseudoPathsAndEmptyArgumentsAreRefused)
{
    // Set first, to show that a refused argument clears path.
    CString path = "left";
    EXPECT_FALSE(CFileHandOver::ResolveArgument("autophoto:", "/home/user", path));
    EXPECT_EQ(path, "");
    EXPECT_FALSE(CFileHandOver::ResolveArgument("template:/t/a.zbk,/t/web/index.htm", "/home/user", path));
    EXPECT_FALSE(CFileHandOver::ResolveArgument("", "/home/user", path));
    // A file whose name merely contains the word is an ordinary file.
    EXPECT_TRUE(CFileHandOver::ResolveArgument("my template:1.zbk", "/h", path));
    EXPECT_EQ(path, "/h/my template:1.zbk");
}

TEST(FileHandOver, RequestCarriesAnAbsolutePathOrAsksToComeForward)
{
    CString path = "left";
    // A non-ASCII name passes through the request unchanged.
    ASSERT_TRUE(CFileHandOver::ParseRequest(CFileHandOver::FormatRequest("/home/商品.zbk"), path));
    EXPECT_EQ(path, "/home/商品.zbk");
    ASSERT_TRUE(CFileHandOver::ParseRequest(CFileHandOver::FormatRequest(CString()), path));
    EXPECT_EQ(path, "");
}

TEST(FileHandOver, MalformedRequestsAreRefused)
{
    CString path;
    EXPECT_FALSE(CFileHandOver::ParseRequest("", path));
    // An empty name, a relative name, a pseudo path, a second path after a line break, an embedded
    // NUL and an unknown head are each refused.
    EXPECT_FALSE(CFileHandOver::ParseRequest("open\n", path));
    EXPECT_FALSE(CFileHandOver::ParseRequest("open\nrelative.zbk", path));
    EXPECT_FALSE(CFileHandOver::ParseRequest("open\nautophoto:", path));
    EXPECT_FALSE(CFileHandOver::ParseRequest("open\ntemplate:/a,b", path));
    EXPECT_FALSE(CFileHandOver::ParseRequest("open\n/a.zbk\n/b.zbk", path));
    // The length is given so that the NUL stays inside the string.
    EXPECT_FALSE(CFileHandOver::ParseRequest(std::string("open\n/a\0b", 8), path));
    EXPECT_FALSE(CFileHandOver::ParseRequest("print\n/a.zbk", path));
    // Every refused call cleared path, so it is still empty.
    EXPECT_EQ(path, "");
}

TEST(FileHandOver, TheDesktopsLaunchIdsTravelAheadOfTheRequestAndOnlySoundOnes)
{
    // setenv and unsetenv change this process's environment. The variables are removed again, so
    // the second read finds neither.
    setenv("DESKTOP_STARTUP_ID", "xfce-launch-42-host-zantoby-0_TIME123456", 1);
    // The space and the line break make this token unsound.
    setenv("XDG_ACTIVATION_TOKEN", "bad token\nopen", 1);
    const CFileHandOver::Launch fromEnvironment = CFileHandOver::LaunchFromEnvironment();
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(fromEnvironment.startupId, "xfce-launch-42-host-zantoby-0_TIME123456");
    EXPECT_EQ(fromEnvironment.activationToken, "") << "a value with spaces or line breaks stays behind";
    EXPECT_TRUE(CFileHandOver::LaunchFromEnvironment().IsEmpty());

    CFileHandOver::Launch launch;
    ASSERT_TRUE(
        CFileHandOver::ParseLaunch(CFileHandOver::FormatLaunch({"id_TIME7", "wayland-token"}), launch));
    EXPECT_EQ(launch.startupId, "id_TIME7");
    EXPECT_EQ(launch.activationToken, "wayland-token");
    // An empty id writes no line, so only the token comes back.
    ASSERT_TRUE(CFileHandOver::ParseLaunch(CFileHandOver::FormatLaunch({"", "only-token"}), launch));
    EXPECT_EQ(launch.startupId, "");
    EXPECT_EQ(launch.activationToken, "only-token");

    // Names it does not know and unsound ids are passed over; anything else is no launch message.
    ASSERT_TRUE(CFileHandOver::ParseLaunch(
        "launch\nLATER_ID=x\nDESKTOP_STARTUP_ID=\x1B[2J\nXDG_ACTIVATION_TOKEN=" + std::string(600, 'a') +
            "\n",
        launch));
    // The escape byte is below '!' and 600 bytes exceed kMaxLaunchId, so nothing is kept.
    EXPECT_TRUE(launch.IsEmpty());
    EXPECT_FALSE(CFileHandOver::ParseLaunch("open\n/a.zbk", launch));
    // The message is shorter than the head, so it cannot begin with "launch\n".
    EXPECT_FALSE(CFileHandOver::ParseLaunch("launc", launch));
}

TEST(FileHandOver, RequestsOfEitherVersionAreToldApart)
{
    // A running copy of an earlier version takes the request and leaves the launch message,
    // which it cannot read as one; this version reads both, and requests without one.
    CString path;
    CFileHandOver::Launch launch;
    const std::string launchMessage = CFileHandOver::FormatLaunch({"id_TIME7", ""});
    // A launch message begins with neither request head, so it is no request.
    EXPECT_FALSE(CFileHandOver::ParseRequest(launchMessage, path));
    EXPECT_FALSE(CFileHandOver::ParseLaunch(CFileHandOver::FormatRequest("/a.zbk"), launch));
    EXPECT_FALSE(CFileHandOver::ParseLaunch(CFileHandOver::FormatRequest(CString()), launch));
    EXPECT_TRUE(CFileHandOver::ParseRequest("open\n/a.zbk", path));
    EXPECT_TRUE(CFileHandOver::ParseRequest("raise\n", path));
}

TEST(StartupPlan, FirstArgumentThatIsNoSwitchNamesTheFile)
{
    EXPECT_EQ(CStartupPlan::FindFileArgument({}), "");
    // Switches are skipped, and of two file names the first one counts.
    EXPECT_EQ(CStartupPlan::FindFileArgument({"-p", "list.zbk"}), "list.zbk");
    EXPECT_EQ(CStartupPlan::FindFileArgument({"/home/u/a.zbk", "b.zbk"}), "/home/u/a.zbk");
    EXPECT_EQ(CStartupPlan::FindFileArgument({"-p"}), "");
    // Names arrive as UTF-8 and are kept as Shift_JIS inside.
    EXPECT_EQ(CStartupPlan::FindFileArgument({"\xE5\x95\x86\xE5\x93\x81.zbk"}), "商品.zbk");
    EXPECT_EQ(CStartupPlan::DescribeUnheldArgument({"-p", "\xE5\x95\x86\xE5\x93\x81.zbk"}), "");
    const CString unheld = CStartupPlan::DescribeUnheldArgument({"\xF0\xA0\xAE\xB7\xE7\x94\xB0/a.zbk"});
    EXPECT_NE(unheld.Find("■田/a.zbk"), -1) << "the folder is named";
}

TEST(StartupPlan, TheToolkitIsGivenOnlyTheArgumentsItCanRead)
{
    // The locale name is copied because setlocale may overwrite the text it returned. C.UTF-8
    // makes mbstowcs judge the arguments as UTF-8, and the old locale comes back before any
    // expectation.
    const std::string kept = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // 商品 in Shift_JIS, as a Japanese Windows archive names its folders, and in UTF-8.
    const std::string shiftJis = "/home/u/\x8F\xA4\x95\x69/a.zbk";
    const std::string utf8 = "/home/u/\xE5\x95\x86\xE5\x93\x81/a.zbk";
    const std::vector<std::string> given = CStartupPlan::ToolkitArguments({"--display=:1", shiftJis, utf8});
    std::setlocale(LC_CTYPE, kept.c_str());
    // The Shift_JIS name is dropped, and the switch and the UTF-8 name keep their order.
    EXPECT_EQ(given, (std::vector<std::string>{"--display=:1", utf8}));
    // The program still finds the file among all its arguments, as bytes.
    EXPECT_EQ(CStartupPlan::DescribeUnheldArgument({"--display=:1", shiftJis}).IsEmpty(), false);
}

TEST(StartupPlan, LastListOpensOnlyWithoutNavigatorAndShiftWhenWantedAndKnown)
{
    EXPECT_TRUE(CStartupPlan::ShouldOpenLastDocument(false, false, true, "/l/a.zbk"));
    EXPECT_FALSE(CStartupPlan::ShouldOpenLastDocument(true, false, true, "/l/a.zbk"));
    EXPECT_FALSE(CStartupPlan::ShouldOpenLastDocument(false, true, true, "/l/a.zbk"));
    EXPECT_FALSE(CStartupPlan::ShouldOpenLastDocument(false, false, false, "/l/a.zbk"));
    EXPECT_FALSE(CStartupPlan::ShouldOpenLastDocument(false, false, true, ""));
}

TEST(StartupPlan, SavedRectangleNeedsAScreenThatHoldsPartOfIt)
{
    const std::vector<CRect> screens = {CRect(0, 0, 1280, 1024), CRect(1280, 0, 2560, 1024)};
    CRect placed;
    // The rectangle lies wholly on the first screen, so it is kept.
    EXPECT_TRUE(CStartupPlan::PlaceSavedRect(CRect(10, 20, 810, 620), screens, placed));
    EXPECT_EQ(placed, CRect(10, 20, 810, 620)) << "a rectangle on a screen stays as it is";
    // A window left on a third screen that is gone, or touching a screen only at its edge.
    EXPECT_FALSE(CStartupPlan::PlaceSavedRect(CRect(2600, 0, 3400, 600), screens, placed));
    // Its right edge is 0, the first screen's left edge, so the overlap is 0 wide.
    EXPECT_FALSE(CStartupPlan::PlaceSavedRect(CRect(-800, 0, 0, 600), screens, placed));
    // With no screens at all, nothing can hold the rectangle.
    EXPECT_FALSE(CStartupPlan::PlaceSavedRect(CRect(0, 0, 800, 600), {}, placed));
}

TEST(StartupPlan, SavedRectangleComesWhollyOnTheScreenThatHoldsMostOfIt)
{
    const std::vector<CRect> screens = {CRect(0, 0, 1280, 1024), CRect(1280, 0, 2560, 1024)};
    CRect placed;
    // Mostly on the second screen, hanging out below and to the right.
    ASSERT_TRUE(CStartupPlan::PlaceSavedRect(CRect(2000, 500, 3000, 1200), screens, placed));
    // It overlaps only the second screen. 1000 by 700 fits, and clamping moves left to 2560 - 1000
    // = 1560 and top to 1024 - 700 = 324.
    EXPECT_EQ(placed, CRect(1560, 324, 2560, 1024));
    // Only its corner on the first screen: all of it comes into view there.
    ASSERT_TRUE(CStartupPlan::PlaceSavedRect(CRect(-700, -500, 100, 100), screens, placed));
    // Only 100 by 100 overlaps the first screen, and clamping raises left and top to 0.
    EXPECT_EQ(placed, CRect(0, 0, 800, 600));
    // Larger than the screen: it shrinks to the screen.
    ASSERT_TRUE(CStartupPlan::PlaceSavedRect(CRect(-50, -50, 1400, 1100), screens, placed));
    // 1450 by 1150 shrinks to 1280 by 1024, and the first screen holds most of it.
    EXPECT_EQ(placed, CRect(0, 0, 1280, 1024));
}

TEST(StartupPlan, ASavedWindowTooSmallToUseIsNotRestored)
{
    const std::vector<CRect> screens = {CRect(0, 0, 1280, 1024)};
    CRect placed;
    // A window collapsed to its menu bar.
    EXPECT_FALSE(CStartupPlan::PlaceSavedRect(CRect(0, 0, 4, 26), screens, placed));
    EXPECT_FALSE(
        CStartupPlan::PlaceSavedRect(CRect(0, 0, 1000, CStartupPlan::kMinimumHeight - 1), screens, placed));
    // Exactly the minimum is accepted, as only smaller sizes are refused.
    EXPECT_TRUE(CStartupPlan::PlaceSavedRect(
        CRect(0, 0, CStartupPlan::kMinimumWidth, CStartupPlan::kMinimumHeight), screens, placed));
}
