/*
 * Exercises CProfileSettings against a real profile file held by a CZantobyAppCore. The tests
 * check every default with no file, the stored form of each kind of value, round trips of the
 * records, and fallbacks for values out of range. Raw file text is written and read through
 * ScratchFolder, so a test can plant hand-written lines or compare the file byte for byte. The
 * last test drives a CZantobyDoc and CBackupEngine through SettingsListHost, which routes the
 * list's chosen-folder questions into the settings. It shows that a backup folder holding line
 * breaks leaves the file untouched.
 */
#include "app/startup/ZantobyAppCore.h"
#include "foundation/FileUtility.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ZantobyDoc.h"
#include "list/tests/support/FakeListHost.h"
#include "platform/FileSystem.h"
#include "platform/ShowCommands.h"
#include "res/menus/CommandIds.h"
#include "web/exchange/BackupEngine.h"
#include "web/exchange/IBackupMonitor.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ProfileSettingsTest : public testing::Test
{
  protected:
    ProfileSettingsTest() { app.SetIniFile(""); }

    // Replaces the profile file with these lines (LF ends, as a user's editor may leave them).
    void WriteProfile(const std::string& text) { ScratchFolder::WriteBytes(app.GetIniFile(), text); }
    // Reads at byte level, which lets a test compare the whole file before and after an action.
    std::string ReadProfile() const { return ScratchFolder::ReadBytes(app.GetIniFile()); }

    ScratchFolder scratch;
    CZantobyAppCore app;
    // Members are built in declaration order, so app exists before settings binds to
    // app.Settings(); scratch is built first and destroyed last.
    CProfileSettings& settings = app.Settings();
};

// The application's side of a list whose chosen folders are kept in the settings, as the
// program keeps them.
class SettingsListHost : public FakeListHost
{
  public:
    explicit SettingsListHost(CProfileSettings& settings) : m_settings(settings) {}

    // Every use other than FolderUse::Web is routed to the backup list.
    bool IsChosenFolder(FolderUse use, const CString& folder) override
    {
        return m_settings.IsChosenFolder(use == FolderUse::Web, folder);
    }
    void RememberChosenFolder(FolderUse use, const CString& folder) override
    {
        m_settings.RememberChosenFolder(use == FolderUse::Web, folder);
    }

  private:
    CProfileSettings& m_settings;
};

// Never cancels and drops all status and progress, so a backup run ends only through the engine's
// own checks.
class SilentMonitor : public IBackupMonitor
{
  public:
    void ShowBackupStatus(const CString&) override {}
    void SetBackupProgress(int) override {}
    bool IsBackupCancelled() override { return false; }
};

} // namespace

TEST_F(ProfileSettingsTest, WithoutAProfileFileEverySettingHasItsDefault)
{
    CString documents = GetMyDocumentsFolder();
    // Without a documents folder, the folder checks below would be meaningless.
    ASSERT_FALSE(documents.IsEmpty());

    EXPECT_EQ(settings.GetFontSize(), 90);
    EXPECT_EQ(settings.GetWheelDelta(), 2);
    EXPECT_EQ(settings.GetMainFrameRect(), CRect(0, 0, 800, 600));
    EXPECT_EQ(settings.GetMainFrameShow(), SW_SHOWMAXIMIZED);
    EXPECT_EQ(settings.GetPrintModeSetting(), ID_FILE_PREVIEW_LIST);
    EXPECT_EQ(settings.GetNewEntryFolder(), documents);
    EXPECT_EQ(settings.GetListOpenFolder(), documents);
    EXPECT_EQ(settings.GetPhotoFolder(), documents);
    EXPECT_EQ(settings.GetLastDocument(), "");

    EXPECT_TRUE(settings.GetAutoNavigate());
    EXPECT_TRUE(settings.GetAutoTutorial());
    EXPECT_TRUE(settings.GetAutoOpen());
    EXPECT_TRUE(settings.GetAutoView());
    EXPECT_TRUE(settings.GetAutoInside());
    EXPECT_TRUE(settings.GetAlertMultiDoc());
    EXPECT_FALSE(settings.GetAutoBackup());
    EXPECT_FALSE(settings.GetAutoCheck());
    EXPECT_FALSE(settings.GetViewSubFolder());
}

TEST_F(ProfileSettingsTest, WithoutAProfileFileTheRecordsHaveTheirDefaults)
{
    CString documents = GetMyDocumentsFolder();
    ImportCsvSettings import;
    import.breakChar = '\t';
    import.photoFolder = "x";
    EXPECT_TRUE(settings.LoadImportCsvSettings(import));
    EXPECT_EQ(import.folder, documents);
    EXPECT_EQ(import.mode, 0);
    EXPECT_EQ(import.breakChar, ',');
    EXPECT_EQ(import.passRows, 0);
    EXPECT_EQ(import.pathMode, 2);
    EXPECT_EQ(import.photoFolder, "");

    ExportCsvSettings exportCsv;
    EXPECT_TRUE(settings.LoadExportCsvSettings(exportCsv));
    EXPECT_EQ(exportCsv.folder, documents);
    EXPECT_EQ(exportCsv.source, 0);
    EXPECT_EQ(exportCsv.breakChar, ',');
    EXPECT_EQ(exportCsv.quoteChar, '"');
    EXPECT_TRUE(exportCsv.columnNames);
    EXPECT_FALSE(exportCsv.openAfterwards);

    PhotoOutputSettings output;
    EXPECT_TRUE(settings.LoadPhotoOutputSettings(output));
    EXPECT_EQ(output.folder, documents);
    EXPECT_FALSE(output.sizeOriginal);
    EXPECT_TRUE(output.sizeStandard);
    EXPECT_FALSE(output.sizeThumbnail);
    EXPECT_FALSE(output.sizeFree);
    EXPECT_EQ(output.freeLength, 1280);
    EXPECT_EQ(output.freeBase, 0);
}

TEST_F(ProfileSettingsTest, FolderDefaultFollowsTheUserAtTheTimeOfTheRead)
{
    CString first = settings.GetPhotoFolder();
    // Moving HOME changes what GetMyDocumentsFolder returns, and the absent key must follow it on
    // the next read.
    setenv("HOME", (scratch / "other").GetString(), 1);
    EXPECT_EQ(settings.GetPhotoFolder(), GetMyDocumentsFolder());
    EXPECT_NE(settings.GetPhotoFolder(), first);
}

TEST_F(ProfileSettingsTest, AnyNonZeroBooleanReadsTrueAndIsWrittenBackAsOne)
{
    WriteProfile("[Auto]\nNavigate=5\nOpen=0\n");
    EXPECT_TRUE(settings.GetAutoNavigate());
    EXPECT_FALSE(settings.GetAutoOpen());
    // Writing back the value read turns the stored 5 into 1; Open, never written, keeps its 0.
    settings.SetAutoNavigate(settings.GetAutoNavigate());
    EXPECT_EQ(app.GetProfileString("Auto", "Navigate"), "1");
    EXPECT_EQ(app.GetProfileString("Auto", "Open"), "0");
}

TEST_F(ProfileSettingsTest, SavedShowStateComesBackNormalOrMaximised)
{
    // Raw numbers are used, so values that no case lists, such as 10 and -1, are covered too.
    for (int show : {1, 4, 5, 7, 8, 9}) {
        settings.SetMainFrameShow(show);
        EXPECT_EQ(settings.GetMainFrameShow(), SW_SHOW) << "saved state " << show;
    }
    for (int show : {0, 2, 3, 6, 10, -1}) {
        settings.SetMainFrameShow(show);
        EXPECT_EQ(settings.GetMainFrameShow(), SW_SHOWMAXIMIZED) << "saved state " << show;
    }
}

TEST_F(ProfileSettingsTest, MainFrameRectangleIsStoredAsFourKeys)
{
    // Negative coordinates are kept as stored, and each edge lands in its own key.
    settings.SetMainFrameRect(-1200, 10, -200, 710);
    EXPECT_EQ(settings.GetMainFrameRect(), CRect(-1200, 10, -200, 710));
    EXPECT_EQ(app.GetProfileInt("MainFrame", "Left", 0), -1200);
    EXPECT_EQ(app.GetProfileInt("MainFrame", "Bottom", 0), 710);
}

TEST_F(ProfileSettingsTest, PrintModeIsStoredByNameAndReadExactly)
{
    const std::pair<const char*, int> modes[] = {
        {"list", ID_FILE_PRINT_LIST},
        {"page", ID_FILE_PRINT_SHEET},
        {"previewlist", ID_FILE_PREVIEW_LIST},
        {"previewpage", ID_FILE_PREVIEW_SHEET},
    };
    for (const auto& [name, command] : modes) {
        settings.SetPrintModeSetting(command);
        EXPECT_EQ(app.GetProfileString("Print", "Mode"), name);
        EXPECT_EQ(settings.GetPrintModeSetting(), command) << name;
    }
    // Names that differ only in case, a bare prefix, and the empty name all read as the list
    // preview.
    for (const char* other : {"List", "PAGE", "preview", ""}) {
        app.WriteProfileString("Print", "Mode", other);
        EXPECT_EQ(settings.GetPrintModeSetting(), ID_FILE_PREVIEW_LIST) << other;
    }
    // A command outside the table is written as previewlist.
    settings.SetPrintModeSetting(ID_PRINT_IN_MODE);
    EXPECT_EQ(app.GetProfileString("Print", "Mode"), "previewlist");
}

TEST_F(ProfileSettingsTest, ListFolderSectionsStayApartFromThePhotoFolder)
{
    settings.SetNewEntryFolder("/a/新規");
    settings.SetListOpenFolder("/b/開く");
    settings.SetPhotoFolder("/c/写真");
    EXPECT_EQ(settings.GetNewEntryFolder(), "/a/新規");
    EXPECT_EQ(settings.GetListOpenFolder(), "/b/開く");
    EXPECT_EQ(settings.GetPhotoFolder(), "/c/写真");
    EXPECT_EQ(app.GetProfileString("NewEntry", "Folder"), "/a/新規");
    EXPECT_EQ(app.GetProfileString("ListOpen", "Folder"), "/b/開く");
    EXPECT_EQ(app.GetProfileString("Folder", "Photo"), "/c/写真");
    // Proves that GetPhotoFolder reads section Folder, key Photo, and not the key/section order
    // the other folder settings use.
    EXPECT_EQ(app.GetProfileString("Folder", "Folder", "none"), "none");
}

TEST_F(ProfileSettingsTest, SingleSettingsKeepWhatWasWritten)
{
    // Every value differs from its default, so each read proves that its write reached the file.
    settings.SetFontSize(120);
    settings.SetWheelDelta(5);
    settings.SetViewSubFolder(true);
    settings.SetAutoOpen(false);
    settings.SetAutoView(false);
    settings.SetAutoBackup(true);
    settings.SetAutoCheck(true);
    settings.SetAutoInside(false);
    settings.SetAlertMultiDoc(false);
    settings.SetLastDocument("/home/u/ﾘｽﾄ/商品.zbk");
    EXPECT_EQ(settings.GetFontSize(), 120);
    EXPECT_EQ(settings.GetWheelDelta(), 5);
    EXPECT_TRUE(settings.GetViewSubFolder());
    EXPECT_FALSE(settings.GetAutoOpen());
    EXPECT_FALSE(settings.GetAutoView());
    EXPECT_TRUE(settings.GetAutoBackup());
    EXPECT_TRUE(settings.GetAutoCheck());
    EXPECT_FALSE(settings.GetAutoInside());
    EXPECT_FALSE(settings.GetAlertMultiDoc());
    EXPECT_EQ(settings.GetLastDocument(), "/home/u/ﾘｽﾄ/商品.zbk");
    // The tutorial viewer writes this key; the program only reads it.
    app.WriteProfileBool("Auto", "Tutorial", false);
    EXPECT_FALSE(settings.GetAutoTutorial());
}

TEST_F(ProfileSettingsTest, RecordsSurviveARoundTrip)
{
    // The braced values follow the records' field order; the Tab break character is stored as its
    // code, 9.
    ImportCsvSettings import{"/in", 1, '\t', 3, 1, "/写真"};
    ASSERT_TRUE(settings.SaveImportCsvSettings(import));
    ImportCsvSettings importRead;
    settings.LoadImportCsvSettings(importRead);
    EXPECT_EQ(importRead.folder, "/in");
    EXPECT_EQ(importRead.mode, 1);
    EXPECT_EQ(importRead.breakChar, '\t');
    EXPECT_EQ(importRead.passRows, 3);
    EXPECT_EQ(importRead.pathMode, 1);
    EXPECT_EQ(importRead.photoFolder, "/写真");
    EXPECT_EQ(app.GetProfileString("ImportCsv", "BreakChar"), "9");

    // A quote character of 0 means no quotes and must not turn into the default.
    ExportCsvSettings exportCsv{"/out", 1, ';', '\0', false, true};
    ASSERT_TRUE(settings.SaveExportCsvSettings(exportCsv));
    ExportCsvSettings exportRead;
    settings.LoadExportCsvSettings(exportRead);
    EXPECT_EQ(exportRead.folder, "/out");
    EXPECT_EQ(exportRead.source, 1);
    EXPECT_EQ(exportRead.breakChar, ';');
    EXPECT_EQ(exportRead.quoteChar, '\0');
    EXPECT_FALSE(exportRead.columnNames);
    EXPECT_TRUE(exportRead.openAfterwards);

    PhotoOutputSettings output{"/photos", true, false, true, true, 640, 1};
    ASSERT_TRUE(settings.SavePhotoOutputSettings(output));
    PhotoOutputSettings outputRead;
    settings.LoadPhotoOutputSettings(outputRead);
    EXPECT_EQ(outputRead.folder, "/photos");
    EXPECT_TRUE(outputRead.sizeOriginal);
    EXPECT_FALSE(outputRead.sizeStandard);
    EXPECT_TRUE(outputRead.sizeThumbnail);
    EXPECT_TRUE(outputRead.sizeFree);
    EXPECT_EQ(outputRead.freeLength, 640);
    EXPECT_EQ(outputRead.freeBase, 1);
}

TEST_F(ProfileSettingsTest, CharacterCodeThatIsNoByteOrNoDelimiterFallsBackToTheDefault)
{
    // 300 is above a byte and -5 below zero, so both fall back; "abc" is no number.
    WriteProfile("[ExportCsv]\nBreakChar=300\nQuotChar=-5\n[ImportCsv]\nBreakChar=abc\n");
    ExportCsvSettings exportCsv;
    settings.LoadExportCsvSettings(exportCsv);
    EXPECT_EQ(exportCsv.breakChar, ',');
    EXPECT_EQ(exportCsv.quoteChar, '"');
    // Text that is no number reads as 0, which is no delimiter.
    ImportCsvSettings import;
    settings.LoadImportCsvSettings(import);
    EXPECT_EQ(import.breakChar, ',');
}

// A received list may name a backup folder with a line break in it: written into the settings as
// it stands, it would plant a Web folder of its own among the folders the user chose.
TEST_F(ProfileSettingsTest, AListWhoseBackupFolderHoldsALineBreakLeavesTheSettingsAsTheyWere)
{
    // Writes something first so the snapshot is of a file with content, including a backup entry
    // that must survive.
    settings.SetFontSize(100);
    settings.RememberChosenFolder(false, "/home/u/保存");
    const std::string before = ReadProfile();

    SettingsListHost host(settings);
    CZantobyDoc doc(host);
    doc.Place().SetFolder(scratch / "list");
    FileSystem::CreateFolder(doc.Place().Folder());
    doc.SetPathName(doc.Place().Folder() + "/商品.zbk", false);
    SilentMonitor monitor;
    // Each variant tries to end the value early with a different line ending, and the last also
    // opens a new section header.
    for (const char* folder : {"/home/u/x\nWeb1=/home/u", "/home/u/x\r\nWeb1=/home/u",
                               "/home/u/x\rWeb1=/home/u", "/home/u/x\n[ChosenFolders]\nWeb1=/home/u"}) {
        doc.Settings().SetBackup(folder, false);
        host.messages.clear();
        // Answers are queued as if the user agreed, so a refusal can only come from the folder
        // check, not from a dialog answer.
        host.answers = {IDYES, IDOK};
        EXPECT_EQ(CBackupEngine(doc, monitor).Run(folder, false, true, false),
                  CBackupEngine::Outcome::NotStarted);
        EXPECT_TRUE(host.HasMessage(kBackupFolderInvalid)) << "refused as a folder named wrongly";
        EXPECT_FALSE(host.HasMessage(kBackUpToReceivedFolder)) << "never offered to the user";
        // Compared as raw bytes, so even a rewrite holding the same settings would fail this
        // check.
        EXPECT_EQ(ReadProfile(), before) << "byte for byte";
    }
    // The Web1 line carried in the folder text never became a chosen Web folder.
    EXPECT_FALSE(settings.IsChosenFolder(true, "/home/u"));

    // Nor does anything else that would write such a folder reach the file.
    settings.RememberChosenFolder(true, "/home/u/x\nWeb2=/home/u");
    settings.SetLastDocument("/home/u/x\n[Auto]\nNavigate=0.zbk");
    settings.SetPhotoFolder("/home/u/\x1b]写真");
    EXPECT_EQ(ReadProfile(), before);
    // The backup entry written before the runs is still found afterwards.
    EXPECT_TRUE(settings.IsChosenFolder(false, "/home/u/保存"));
}
