/*
 * Tests the INI profile file, which reads and writes CRLF text of sections and keys under the
 * reading rules of the Windows profile functions. Writes create the file when missing and keep
 * other lines and the existing spelling of names. New keys go to the end of their section, and
 * names or values holding control characters are refused with the file left byte for byte as it
 * was. Reads match names ignoring case and surrounding blanks, strip one pair of matching quotes
 * and parse numbers from leading digits. Typed wrappers store bools, doubles and dates as text,
 * and a forked test checks that concurrent writers lose no key.
 */
#include "foundation/ProfileFile.h"
#include "foundation/AppBase.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(ProfileFile, ValuesWrittenByOneInstanceAreReadByAnother)
{
    ScratchFolder scratch;
    CProfileFile writer(scratch / "settings/Zantoby.ini");
    ASSERT_TRUE(writer.WriteProfileString("Folder", "Photo", "/home/写真"));
    ASSERT_TRUE(writer.WriteProfileInt("Font", "Size", 90));
    ASSERT_TRUE(writer.WriteProfileInt("MainFrame", "Left", -8));

    CProfileFile reader(scratch / "settings/Zantoby.ini");
    EXPECT_EQ(reader.GetProfileString("Folder", "Photo"), "/home/写真");
    EXPECT_EQ(reader.GetProfileInt("Font", "Size", 0), 90);
    EXPECT_EQ(reader.GetProfileInt("MainFrame", "Left", 0), -8);
    // A blank line separates sections and every line ends in CRLF, the last one included.
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "settings/Zantoby.ini"),
              std::string(
                  "[Folder]\r\nPhoto=/home/写真\r\n\r\n[Font]\r\nSize=90\r\n\r\n[MainFrame]\r\nLeft=-8\r\n"));
}

TEST(ProfileFile, FollowsTheWindowsReadingRules)
{
    ScratchFolder scratch;
    // Written by hand to exercise blanks around header names, keys and values, quoting of both
    // kinds, a comment line, text that is no number and an empty value.
    ScratchFolder::WriteBytes(scratch / "a.ini",
                              "; comment=1\r\n[ auto ]\r\n  NAVIGATE =  5  \r\nQuoted=\"  a b \"\r\n"
                              "Single='x'\r\nOdd=\"x'\r\nWord=abc\r\nLead=12ab\r\nEmpty=\r\n");
    CProfileFile profile(scratch / "a.ini");
    EXPECT_EQ(profile.GetProfileInt("Auto", "Navigate", 0), 5) << "names ignore case and blanks";
    EXPECT_TRUE(profile.GetProfileBool("AUTO", "navigate", false));
    EXPECT_EQ(profile.GetProfileString("Auto", "Quoted"), "  a b ")
        << "quotes are stripped, not the blanks inside";
    EXPECT_EQ(profile.GetProfileString("Auto", "Single"), "x");
    // Quotes are stripped only when both ends carry the same kind.
    EXPECT_EQ(profile.GetProfileString("Auto", "Odd"), "\"x'");
    EXPECT_EQ(profile.GetProfileInt("Auto", "Word", 7), 0) << "not a number reads as 0";
    // Numbers are read from the leading digits, so 12ab gives 12.
    EXPECT_EQ(profile.GetProfileInt("Auto", "Lead", 7), 12);
    EXPECT_EQ(profile.GetProfileInt("Auto", "Empty", 7), 7) << "an empty value gives the default";
    // For strings an empty value is still a value; the default applies only when the key or the
    // section is missing.
    EXPECT_EQ(profile.GetProfileString("Auto", "Empty", "d"), "");
    EXPECT_EQ(profile.GetProfileString("Auto", "Missing", "d"), "d");
    EXPECT_EQ(profile.GetProfileString("None", "Navigate", "d"), "d");
    EXPECT_EQ(profile.GetProfileInt("Auto", "; comment", 3), 3) << "comment lines hold no keys";
    // A missing file reads as all defaults, without error.
    EXPECT_EQ(CProfileFile(scratch / "missing.ini").GetProfileInt("Auto", "Navigate", 1), 1);
}

// A key is looked for in the first section of the name only, up to the next header of any name,
// and a key line before the section or the first one of the section's duplicates wins.
TEST(ProfileFile, KeysAreReadFromTheFirstSectionOfTheirName)
{
    ScratchFolder scratch;
    // The leading Size=1 comes before any header and belongs to no section.
    ScratchFolder::WriteBytes(scratch / "a.ini",
                              "Size=1\r\n[Other]\r\nSize=2\r\n[Font]\r\nName=a\r\nSize=3\r\nsize=4\r\n"
                              "[Next]\r\nLater=5\r\n[font]\r\nLater=6\r\nSize=7\r\n");
    const struct
    {
        const char* section;
        const char* key;
        int value; // 0 when the key is not found there
    } reads[] = {{"Font", "Size", 3}, {"Font", "Later", 0}, {"Next", "Later", 5}, {"Other", "Name", 0}};
    // Font/Size reads 3 because the first [Font] holds Size=3 before its duplicate size=4, and the
    // later [font] section is never searched; for the same reason Font/Later reads 0.
    for (const auto& read : reads) {
        EXPECT_EQ(CProfileFile(scratch / "a.ini").GetProfileInt(read.section, read.key, 0), read.value)
            << read.section << " " << read.key;
    }
}

TEST(ProfileFile, WritesKeepTheRestOfTheFile)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "a.ini",
                              "; settings\r\n[Auto]\r\nNavigate=1\r\n\r\n[Recent File List]\r\n"
                              "File1=/a.zbk\r\n");
    CProfileFile profile(scratch / "a.ini");
    // Lowercase names find the existing section and key, and Navigate keeps its capital N while
    // its value changes.
    ASSERT_TRUE(profile.WriteProfileInt("auto", "navigate", 0));
    // The new key goes after Navigate, before the blank line that ends the section.
    ASSERT_TRUE(profile.WriteProfileInt("Auto", "Open", 1));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "a.ini"),
              "; settings\r\n[Auto]\r\nNavigate=0\r\nOpen=1\r\n\r\n[Recent File List]\r\nFile1=/a.zbk\r\n")
        << "the key keeps its spelling and a new key joins the end of its section";

    // A null value deletes one key; a null key deletes the whole section and leaves the others in
    // place.
    ASSERT_TRUE(profile.WriteProfileString("Auto", "Navigate", nullptr));
    EXPECT_EQ(profile.GetProfileInt("Auto", "Navigate", 9), 9);
    ASSERT_TRUE(profile.WriteProfileString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", "gone"), "gone");
    EXPECT_EQ(profile.GetProfileInt("Auto", "Open", 0), 1);
}

// A line break in a name or a value would end its line and begin another, a key or a section of
// the writer's making: a folder a received list named could plant a chosen folder of its own.
// Nothing of such a write reaches the file.
TEST(ProfileFile, NamesAndValuesTheFileCannotHoldAreRefusedAndTheFileStaysAsItWas)
{
    ScratchFolder scratch;
    const CString path = scratch / "a.ini";
    CProfileFile profile(path);
    ASSERT_TRUE(profile.WriteProfileString("ChosenFolders", "Backup1", "/home/保存"));
    const std::string before = ScratchFolder::ReadBytes(path);
    // Covers each kind of line break in a value and tab, DEL and escape bytes, then keys holding
    // '=', a line break, an opening '[' or ';'. It also covers section names holding ']' or a line
    // break, and deletions whose names hold such bytes.
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"ChosenFolders", "Backup2", "/tmp/x\r\nWeb1=/home"},
        {"ChosenFolders", "Backup2", "/tmp/x\nWeb1=/home"},
        {"ChosenFolders", "Backup2", "/tmp/x\rWeb1=/home"},
        {"ChosenFolders", "Backup2", "/tmp/x\n[Auto]\nNavigate=0"},
        {"ChosenFolders", "Backup2", "a\tb"},
        {"ChosenFolders", "Backup2", "a\x7f"},
        {"ChosenFolders", "Backup2", "a\x1b[0m"},
        {"ChosenFolders", "Web1=/home", "x"},
        {"ChosenFolders", "Backup2\nWeb1", "/home"},
        {"ChosenFolders", "[Auto]", "x"},
        {"ChosenFolders", ";Web1", "x"},
        {"ChosenFolders", "Backup1\n", nullptr},
        {"Chosen]\n[Auto", "Navigate", "0"},
        {"Chosen\nFolders", "Backup2", "x"},
        {"Chosen]Folders", nullptr, nullptr},
    };
    // Each write must fail, and comparing the bytes after every attempt shows that not even part
    // of it reached the file.
    for (const auto& write : refused) {
        EXPECT_FALSE(profile.WriteProfileString(write.section, write.key, write.value))
            << write.section << " " << (write.key ? write.key : "(section)") << " "
            << (write.value ? write.value : "(deleted)");
        EXPECT_EQ(ScratchFolder::ReadBytes(path), before) << "byte for byte";
    }
    // Had any write got through, Web1 or a changed Navigate would now be readable.
    EXPECT_EQ(profile.GetProfileString("ChosenFolders", "Web1", "none"), "none");
    EXPECT_TRUE(profile.GetProfileBool("Auto", "Navigate", true));

    // Double-byte characters never hold a control byte, whatever their trail byte.
    ASSERT_TRUE(profile.WriteProfileString("ChosenFolders", "Backup2", "/home/ソ表 能 (2)"));
    // The value holds characters whose second byte lies in the ASCII range; it must be accepted
    // and read back unchanged.
    EXPECT_EQ(profile.GetProfileString("ChosenFolders", "Backup2"), "/home/ソ表 能 (2)");
}

TEST(ProfileFile, TypedValues)
{
    ScratchFolder scratch;
    CProfileFile profile(scratch / "a.ini");
    // Bools are written as 1 and 0.
    ASSERT_TRUE(profile.WriteProfileBool("Auto", "View", true));
    ASSERT_TRUE(profile.WriteProfileBool("Auto", "Check", false));
    EXPECT_EQ(profile.GetProfileString("Auto", "View"), "1");
    EXPECT_EQ(profile.GetProfileString("Auto", "Check"), "0");
    EXPECT_TRUE(profile.GetProfileBool("Auto", "View", false));
    EXPECT_FALSE(profile.GetProfileBool("Auto", "Check", true));
    EXPECT_TRUE(profile.GetProfileBool("Auto", "Missing", true));

    ASSERT_TRUE(profile.WriteProfileDouble("Photo", "Ratio", 1.5));
    // Doubles are written with six decimals, as printf %f gives them.
    EXPECT_EQ(profile.GetProfileString("Photo", "Ratio"), "1.500000");
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("Photo", "Ratio", 0), 1.5);
    ASSERT_TRUE(profile.WriteProfileString("Photo", "Text", "2.25abc"));
    // Like the integer reader, the leading number counts: 2.25abc gives 2.25, and abc gives 0
    // instead of the default.
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("Photo", "Text", 0), 2.25);
    ASSERT_TRUE(profile.WriteProfileString("Photo", "Word", "abc"));
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("Photo", "Word", 4), 0);
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("Photo", "Missing", 4), 4);
}

TEST(ProfileFile, DatesAreWrittenAsTextAndParsedBack)
{
    ScratchFolder scratch;
    CProfileFile profile(scratch / "a.ini");
    CDateEx date;
    date.SetDateTime(2008, 3, 4, 14, 7, 9);
    ASSERT_TRUE(profile.WriteProfileDate("Check", "Last", date));
    EXPECT_EQ(profile.GetProfileString("Check", "Last"), "2008/03/04 14:07:09");
    CDateEx back = profile.GetProfileDate("Check", "Last");
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(back.FormatDate("YYYY/MM/DD HH:NN:SS"), "2008/03/04 14:07:09");

    // A missing key gives null and unparsable text gives invalid; writing an invalid date stores
    // an empty value, which then reads back as null.
    EXPECT_EQ(profile.GetProfileDate("Check", "Missing").GetStatus(), COleDateTime::null);
    ASSERT_TRUE(profile.WriteProfileString("Check", "Bad", "not a date"));
    CDateEx bad = profile.GetProfileDate("Check", "Bad");
    EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
    ASSERT_TRUE(profile.WriteProfileDate("Check", "Bad", bad));
    EXPECT_EQ(profile.GetProfileString("Check", "Bad", "x"), "") << "an invalid date is stored empty";
    EXPECT_EQ(profile.GetProfileDate("Check", "Bad").GetStatus(), COleDateTime::null);
}

TEST(ProfileFile, AppBaseKeepsItsProfileInTheConfigFolder)
{
    ScratchFolder scratch;
    // An empty name selects the default path, a lowercased folder of the program name under the
    // config folder inside the scratch root, holding the program name plus .ini.
    CAppBase app("Zantoby");
    app.SetIniFile("");
    EXPECT_EQ(app.GetIniFile(), scratch / "config/zantoby/Zantoby.ini");
    // The application's profile writes go to that file, read back here through a separate
    // CProfileFile.
    ASSERT_TRUE(app.WriteProfileBool("Auto", "Tutorial", false));
    EXPECT_FALSE(CProfileFile(app.GetIniFile()).GetProfileBool("Auto", "Tutorial", true));
    // A non-empty path replaces the default exactly as given.
    app.SetIniFile(scratch / "other.ini");
    EXPECT_EQ(app.GetIniFile(), scratch / "other.ini");
}

TEST(ProfileFile, TwoProgramsWritingAtOnceLoseNothing)
{
    ScratchFolder scratch;
    CString path = scratch / "shared/Zantoby.ini";
    std::vector<pid_t> children;
    // Four children write ten keys each into one section of the same file; all 40 must be there at
    // the end, so no write may drop keys another process added in between.
    for (int program = 0; program < 4; ++program) {
        pid_t child = fork();
        if (child == 0) {
            CProfileFile profile(path);
            bool ok = true;
            for (int i = 0; i < 10; ++i) {
                CString key;
                key.Format("P%dK%d", program, i);
                // ok carries failure across the loop so the remaining writes still run, and it
                // reaches the parent as exit status 1.
                ok = profile.WriteProfileInt("Shared", key, i) && ok;
            }
            // _exit leaves out the test framework's exit handlers and static destructors, which
            // belong to the parent process.
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        // The parent waits for all four before reading, and each child must have exited normally
        // with status 0.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CProfileFile profile(path);
    for (int program = 0; program < 4; ++program) {
        for (int i = 0; i < 10; ++i) {
            CString key;
            key.Format("P%dK%d", program, i);
            EXPECT_EQ(profile.GetProfileInt("Shared", key, -1), i) << key.GetString();
        }
    }
}
