/*
 * Tests the backup engine with a list of one row holding three photos, each stored as four files,
 * copied into a destination under the temporary folder. The fixture is both the test and the
 * ExchangeList: it writes a one-line list file and the photo files, then runs a CountingBackup.
 * CountingBackup counts copies and refuses one with ENOSPC once a set disk size would be passed.
 * RecordingMonitor keeps the last status text and progress, and can cancel after a set number of
 * checks. The host's scripted answers and onMessage callback let a test act when a box appears,
 * for example by renaming the destination to swap disks.
 */
#include "list/ListFileReader.h"
#include "list/ListFileWriter.h"
#include "list/tests/support/FileBytes.h"
#include "list/tests/support/TestRecords.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ReplacingWrite.h"
#include "platform/tests/support/OddFiles.h"
#include "web/exchange/BackupEngine.h"
#include "web/exchange/IBackupMonitor.h"
#include "web/exchange/testing/ExchangeList.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The photo slots of the fixture's row. With four files a slot, a backup holds 1 + 3 × 4 = 13
// files.
constexpr int kSlots[] = {0, 1, 5};

class RecordingMonitor : public IBackupMonitor
{
  public:
    void ShowBackupStatus(const CString& text) override { status = text; }
    void SetBackupProgress(int position) override { progress = position; }
    // Pre-decrement: callsBeforeCancel = 2 gives 1 on the first check and 0 on the second, which
    // cancels. Starting at -1, it moves further below zero and does not cancel.
    bool IsBackupCancelled() override { return --callsBeforeCancel == 0; }

    CString status;
    int progress = -1;
    int callsBeforeCancel = -1; // never
};

// The backup onto disks of a fixed size: a copy that would overfill the present disk fails as
// a full disk would.
class CountingBackup : public CBackupEngine
{
  public:
    using CBackupEngine::CBackupEngine;

    // With diskSize 0, every copy goes straight through. Otherwise the source's size is added to
    // used, and a copy that would pass diskSize returns ENOSPC without copying.
    int CopyFile(const CFilePlace& source, const CFilePlace& target) override
    {
        ++copies;
        if (diskSize > 0) {
            std::error_code error;
            auto size = static_cast<std::int64_t>(fs::file_size(FileSystem::ToNative(source.Path()), error));
            if (used + size > diskSize) {
                return ENOSPC;
            }
            // used only goes back to zero when a test resets it, in onMessage, as it swaps a disk.
            used += size;
        }
        return CBackupEngine::CopyFile(source, target);
    }

    int copies = 0;
    std::int64_t diskSize = 0;
    std::int64_t used = 0;
};

class Backup : public ::testing::Test, public ExchangeList
{
  protected:
    // The ExchangeList base is built first, so temp and doc exist here. monitor is declared before
    // engine, so the engine is handed a monitor that is already constructed.
    Backup() : destination(temp.Path() + "保存先/2024"), engine(*doc, monitor)
    {
        // The list file is written by hand, so a copy of the unchanged list can be compared with
        // exactly this text.
        WriteFileBytes(ListPath(), "[informations]\n");
        int row = AddRow({"ねじ"});
        for (int slot : kSlots) {
            // Each slot is marked in use and its four files are written, 100 bytes each, before
            // AddPhotoToRow puts it on row 0.
            TestRecords::Photo(*doc, slot).inUse = true;
            for (const CString& file : PhotoFiles(PhotoFolder(), slot)) {
                FileSystem::CreateFolder(GetFolderOf(file));
                WriteFileBytes(file, std::string(100, 'p'));
            }
            doc->Photos().AddPhotoToRow(0, -1, slot, 0);
        }
        EXPECT_EQ(doc->GetRow(row).photoCount, 3);
        doc->Undo().DeleteFiles(0);
        // The modified flag is cleared after the photos are added, so each test starts from an
        // unchanged list.
        doc->SetModifiedFlag(false);
    }
    // The flush hook is global to FileSystem, so it is removed after each test and cannot reach
    // the next one.
    ~Backup() override { FileSystem::SetFlushHook(nullptr); }

    static CString GetFolderOf(const CString& file) { return file.Left(file.ReverseFind('/')); }

    // A new file that a backup killed while it copied file would have left beside it.
    static CString LeftoverOf(const CString& file)
    {
        const std::string name = FileSystem::ToNative(file).filename().native();
        // NewFileName gives the name a replacing write uses for its new file, here with the tag
        // Ab12Cd.
        return GetFolderOf(file) + "/" + FileSystem::FromNative(CReplacingWrite::NewFileName(name, "Ab12Cd"));
    }

    // The four files of a slot under a photo folder.
    static std::vector<CString> PhotoFiles(const CString& folder, int slot)
    {
        CString number;
        // Slots are padded to four digits. Slot 5 gives draw/0005.drw, org/0005.jpg, m/0005m.jpg
        // and s/0005s.jpg, at indexes 0 to 3.
        number.Format("%04d", slot);
        return {folder + "/draw/" + number + ".drw", folder + "/org/" + number + ".jpg",
                folder + "/m/" + number + "m.jpg", folder + "/s/" + number + "s.jpg"};
    }

    // Every file a backup of the list consists of, under the backup folder.
    std::vector<CString> BackupFiles(const CString& folder) const
    {
        // The list file comes first, then the four files of slots 0, 1 and 5 in turn. Index 2 is
        // slot 0's original, 2 + 4 is slot 1's original, and 3 + 4 is slot 1's m picture.
        std::vector<CString> files = {folder + "/商品.zbk"};
        for (int slot : kSlots) {
            for (const CString& file : PhotoFiles(folder + "/" + doc->Settings().PhotoFolderName(), slot)) {
                files.push_back(file);
            }
        }
        return files;
    }

    bool Run(bool changedOnly, bool severalDisks = false, bool settingsChanged = false)
    {
        // The engine takes severalDisks before changedOnly, unlike this helper. Only Completed
        // counts as success, and the outcome is kept for tests to check.
        outcome = engine.Run(destination, severalDisks, changedOnly, settingsChanged);
        return outcome == CBackupEngine::Outcome::Completed;
    }

    CString destination;
    CBackupEngine::Outcome outcome = CBackupEngine::Outcome::NotStarted;
    RecordingMonitor monitor;
    CountingBackup engine;
};

TEST_F(Backup, ADestinationThatIsNoAbsoluteFolderIsRefusedButKept)
{
    destination = "保存先";
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(outcome, CBackupEngine::Outcome::NotStarted);
    EXPECT_TRUE(host.HasMessage(kBackupFolderInvalid));
    EXPECT_EQ(engine.copies, 0);
    // The refused text is still the list's backup folder after the run.
    EXPECT_EQ(doc->Settings().BackupFolder(), "保存先");
}

TEST_F(Backup, TheListsOwnFolderIsRefusedBeforeAnyFileIsTouched)
{
    doc->SetModifiedFlag();
    const std::string before = ReadFileBytes(ListPath());
    for (const CString& folder :
         {doc->Place().Folder(), doc->Place().Folder() + "/", doc->Place().Folder() + "/控え",
          PhotoFolder() + "/org", doc->Place().Folder() + "/控え/.."}) {
        // Each form names the list folder or a place inside it: with a trailing slash, a subfolder
        // not yet made, the photo folder's org, or a path whose '..' leads back.
        destination = folder;
        host.messages.clear();
        EXPECT_FALSE(Run(false)) << folder.GetString();
        EXPECT_EQ(outcome, CBackupEngine::Outcome::NotStarted);
        // The list was marked modified, so a save question asked before the refusal would show as
        // a second message.
        ASSERT_EQ(host.messages.size(), 1u) << "refused before the question to save";
        EXPECT_EQ(host.messages[0].id, kBackupInsideListFolder.Number());
    }
    EXPECT_EQ(engine.copies, 0);
    EXPECT_EQ(ReadFileBytes(ListPath()), before);
    // The subfolder was never made, so nothing was created before the refusal.
    EXPECT_FALSE(FileSystem::Exists(doc->Place().Folder() + "/控え"));
    EXPECT_EQ(doc->Settings().BackupFolder(), doc->Place().Folder() + "/控え/..")
        << "kept for the user to correct";
}

TEST_F(Backup, PhotosWithoutADrawingAreNoError)
{
    for (int slot : kSlots) {
        // Index 0 of each slot is its drawing.
        fs::remove(FileSystem::ToNative(PhotoFiles(PhotoFolder(), slot)[0]));
    }
    ASSERT_TRUE(Run(false));
    EXPECT_TRUE(host.messages.empty());
    for (const CString& file : BackupFiles(destination)) {
        // Every backup file is present except the three drawings.
        EXPECT_EQ(FileSystem::Exists(file), file.Find("/draw/") < 0) << file.GetString();
    }
}

TEST_F(Backup, CopiesTheListFileBesideItsPhotoFolderWithItsFourSubFolders)
{
    ASSERT_TRUE(Run(false));
    for (const CString& file : BackupFiles(destination)) {
        EXPECT_TRUE(FileSystem::Exists(file)) << file.GetString();
    }
    EXPECT_EQ(ReadFileBytes(destination + "/商品.zbk"), "[informations]\n");
    EXPECT_EQ(monitor.status, "完了しました");
    EXPECT_EQ(monitor.progress, CBackupEngine::kProgressEnd);
    EXPECT_TRUE(host.messages.empty()) << "an unchanged list is not saved first";
}

TEST_F(Backup, ASecondRunOfChangesOnlyCopiesWhatChangedSince)
{
    ASSERT_TRUE(Run(false));
    engine.copies = 0;
    // Nothing is newer than its copy after the full run, so the changed-only run copies no file.
    ASSERT_TRUE(Run(true));
    EXPECT_EQ(engine.copies, 0);

    CString changed = PhotoFiles(PhotoFolder(), 5)[1];
    // Moving slot 5's original an hour into the future makes it newer than its copy, so exactly
    // that one file is copied.
    fs::last_write_time(FileSystem::ToNative(changed),
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(Run(true));
    EXPECT_EQ(engine.copies, 1);
}

TEST_F(Backup, AMissingPhotoFileIsPassedOverForChangesOnlyAndAskedAboutOtherwise)
{
    // Index 2 of slot 1 is its m picture, 0001m.jpg.
    fs::remove(FileSystem::ToNative(PhotoFiles(PhotoFolder(), 1)[2]));
    EXPECT_TRUE(Run(true));
    EXPECT_TRUE(host.messages.empty());

    // No to the stop question skips the missing file and lets the run complete; Yes stops it.
    host.answers = {IDNO};
    EXPECT_TRUE(Run(false)) << "No skips the file";
    EXPECT_NE(host.TextOf(kStopBackupAfterError).Find("0001m.jpg"), -1);

    host.answers = {IDYES};
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(monitor.status, "中断しました");
}

TEST_F(Backup, ChangesAreSavedFirstOnlyWhenTheUserAgrees)
{
    doc->SetModifiedFlag();
    // Cancel to the save question leaves the run unstarted and creates no destination.
    host.answers = {IDCANCEL};
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(outcome, CBackupEngine::Outcome::NotStarted);
    EXPECT_TRUE(host.HasMessage(kSaveBeforeBackup));
    EXPECT_FALSE(FileSystem::Exists(destination));

    doc->SetModifiedFlag(false);
    // The flag is cleared, but settingsChanged is true, so the save question still comes. OK
    // saves, and the copied list file then matches the newly saved one.
    host.answers = {IDOK};
    ASSERT_TRUE(Run(false, false, true)) << "changed settings are saved with the list";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->Settings().SavedChanges());
    EXPECT_EQ(ReadFileBytes(destination + "/商品.zbk"), ReadFileBytes(ListPath()));
    EXPECT_NE(ReadFileBytes(ListPath()), "[informations]\n");
}

TEST_F(Backup, SeveralDisksAreAskedForInTurnAndTheBackupGoesOnOnTheNext)
{
    int disks = 0;
    // On each insert or full-disk box, the destination filled so far is renamed to destination.0,
    // .1 and so on, as if the disk were taken out. used restarts at zero for the empty next disk.
    host.onMessage = [&](int id) {
        if ((id == kInsertBackupDisk.Number() || id == kBackupDiskFull.Number()) &&
            FileSystem::Exists(destination)) {
            CString full;
            full.Format("%s.%d", destination.GetString(), disks++);
            fs::rename(FileSystem::ToNative(destination), FileSystem::ToNative(full));
            engine.used = 0;
        }
    };
    // 500 bytes a disk: the 13 files, over 1200 bytes in all, need at least three disks.
    engine.diskSize = 500;
    ASSERT_TRUE(Run(false, true));
    // Disks are counted from 1, and a disk that filled up is said to be full.
    EXPECT_EQ(host.CountOf(kInsertBackupDisk), 1);
    ASSERT_GE(host.CountOf(kBackupDiskFull), 2);
    EXPECT_EQ(host.texts[0].second, "ﾄﾞﾗｲﾌﾞ " + destination + " に 1 番目のﾃﾞｨｽｸを挿入してください");
    EXPECT_EQ(host.texts[1].second,
              "ﾃﾞｨｽｸがいっぱいです\n\nﾄﾞﾗｲﾌﾞ " + destination + " に 2 番目のﾃﾞｨｽｸを挿入してください");
    EXPECT_NE(host.texts[2].second.Find("3 番目"), -1) << host.texts[2].second.GetString();
    // Each backup file must be under the destination itself (the last disk) or under one of the
    // renamed folders.
    for (const CString& file : BackupFiles(destination)) {
        bool found = FileSystem::Exists(file);
        for (int disk = 0; disk < disks && !found; ++disk) {
            CString full;
            full.Format("%s.%d", destination.GetString(), disk);
            found = FileSystem::Exists(full + file.Mid(destination.GetLength()));
        }
        EXPECT_TRUE(found) << file.GetString();
    }

    // OK to the first box and Cancel to the next end the run without completion.
    host.answers = {IDOK, IDCANCEL};
    EXPECT_FALSE(Run(false, true)) << "a cancelled prompt ends the run";
}

TEST_F(Backup, EachDiskIsFlushedBeforeTheNextIsAskedForAndTheRunIsDoneOnlyAfterTheLast)
{
    // The folders flushed, with what the window showed then; and how many had been flushed when
    // each full disk was to be taken out.
    std::vector<std::pair<std::filesystem::path, CString>> flushes;
    std::vector<size_t> flushedAtSwap;
    // The hook reports each flush as a success and records the folder with the status shown at
    // that moment.
    FileSystem::SetFlushHook([&](const std::filesystem::path& folder) {
        flushes.emplace_back(folder, monitor.status);
        return 0;
    });
    int disks = 0;
    host.onMessage = [&](int id) {
        // Each time this numbered box comes, the flushes so far are noted and the disk is swapped
        // as in the test above.
        if (id == 20502) {
            flushedAtSwap.push_back(flushes.size());
            CString full;
            full.Format("%s.%d", destination.GetString(), disks++);
            fs::rename(FileSystem::ToNative(destination), FileSystem::ToNative(full));
            engine.used = 0;
        }
    };
    engine.diskSize = 500;
    // severalDisks is false, so boxes come only when a disk fills.
    ASSERT_TRUE(Run(false));
    ASSERT_GE(flushedAtSwap.size(), 2u);
    EXPECT_GT(flushedAtSwap[0], 0u) << "the first disk was flushed before it was taken out";
    for (size_t i = 1; i < flushedAtSwap.size(); ++i) {
        EXPECT_GT(flushedAtSwap[i], flushedAtSwap[i - 1]) << "and every full one after it";
    }
    EXPECT_GT(flushes.size(), flushedAtSwap.back()) << "the last disk too";
    for (const auto& [folder, status] : flushes) {
        // Every flushed folder lies under the destination, and none was flushed after the final
        // status was shown.
        EXPECT_EQ(folder.string().find(FileSystem::ToNative(destination).string()), 0u) << folder;
        EXPECT_NE(status, "完了しました") << "done was said before the copies were on the disk";
    }
    EXPECT_EQ(monitor.status, "完了しました");
}

TEST_F(Backup, CopiesThatCannotBeFlushedToTheDiskAskWhetherToStop)
{
    // Every flush fails with EIO.
    FileSystem::SetFlushHook([](const std::filesystem::path&) { return EIO; });
    host.answers = {IDYES};
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(outcome, CBackupEngine::Outcome::Stopped);
    EXPECT_NE(host.TextOf(kStopBackupAfterError).Find(destination), -1)
        << host.TextOf(kStopBackupAfterError).GetString();
    EXPECT_EQ(monitor.status, "中断しました");

    host.answers = {IDNO};
    // Each run asks once, so the two runs give two questions.
    EXPECT_TRUE(Run(false)) << "No goes on, as past a file that could not be copied";
    EXPECT_EQ(host.CountOf(kStopBackupAfterError), 2);
}

TEST_F(Backup, WithoutSeveralDisksTheDiskInTheDriveIsTheFirstAndAFullOneAsksForTheSecond)
{
    // Only the full-disk box empties the disk; no insert box is expected, since the first disk is
    // the one in the drive.
    host.onMessage = [&](int id) {
        if (id == kBackupDiskFull.Number()) {
            engine.used = 0;
        }
    };
    engine.diskSize = 500;
    ASSERT_TRUE(Run(false));
    EXPECT_EQ(host.CountOf(kInsertBackupDisk), 0);
    ASSERT_GE(host.CountOf(kBackupDiskFull), 1);
    EXPECT_EQ(host.texts[0].second,
              "ﾃﾞｨｽｸがいっぱいです\n\nﾄﾞﾗｲﾌﾞ " + destination + " に 2 番目のﾃﾞｨｽｸを挿入してください");
}

TEST_F(Backup, AFolderThatCannotBeMadeOrACancelEndsTheRun)
{
    // A plain file sits where a folder of the destination path would have to be made.
    WriteFileBytes(temp.Path() + "ファイル", "x");
    destination = temp.Path() + "ファイル/保存先";
    EXPECT_FALSE(Run(false));
    EXPECT_NE(host.TextOf(kCannotCreateBackupFolder).Find("ファイル"), -1)
        << host.TextOf(kCannotCreateBackupFolder).GetString();
    EXPECT_EQ(monitor.status, "中断しました");

    destination = temp.Path() + "保存先";
    // The monitor cancels on its second check.
    monitor.callsBeforeCancel = 2;
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(monitor.status, "中断しました");
}

TEST_F(Backup, AFolderTheListNamesIsUsedOnlyWhenTheUserSaysSo)
{
    // The list came with its backup folder set: any existing folder of the user's.
    doc->Settings().SetBackup(destination, doc->Settings().BackupOn());
    // No to the question about the list's folder creates nothing and copies nothing.
    host.answers = {IDNO};
    EXPECT_FALSE(Run(false));
    EXPECT_EQ(outcome, CBackupEngine::Outcome::NotStarted);
    EXPECT_NE(host.TextOf(kBackUpToReceivedFolder).Find(destination), -1) << "the question names the folder";
    EXPECT_FALSE(FileSystem::Exists(destination)) << "declined, nothing is made there";
    EXPECT_EQ(engine.copies, 0);

    host.answers = {IDYES};
    ASSERT_TRUE(Run(false));
    host.messages.clear();
    // The second run asks nothing, because the first Yes recorded the folder as chosen in the
    // host.
    ASSERT_TRUE(Run(false));
    EXPECT_TRUE(host.messages.empty()) << "the user's word is kept in their settings";
    EXPECT_TRUE(host.IsChosenFolder(IListHost::FolderUse::Backup, destination));
}

// A list keeps its backup folder escaped, so a sender can give it a line break: such a folder
// is no folder anyone chose, and is neither offered to the user nor kept in their settings.
TEST_F(Backup, AFolderWithALineBreakThatAListBringsIsRefusedAndNeverChosen)
{
    // The folder text carries a line break and a second line. Written to the list file and read
    // back into a second document, it comes through unchanged.
    const CString brought = destination + "\nWeb1=" + temp.Path();
    doc->Settings().SetBackup(brought, false);
    ASSERT_TRUE(CListFileWriter(*doc).Write(ListPath()));
    CZantobyDoc received(host);
    received.Place().SetTempFolder(temp.Path());
    ASSERT_TRUE(received.ReadListFile(ListPath(), CListFileReader::ReadAll));
    ASSERT_EQ(received.Settings().BackupFolder(), brought) << "the file carries the line break";

    // Yes and OK are queued, so any question would be accepted; the refusal must come before any
    // question is asked.
    host.answers = {IDYES, IDOK};
    CBackupEngine backup(received, monitor);
    EXPECT_EQ(backup.Run(brought, false, false, false), CBackupEngine::Outcome::NotStarted);
    EXPECT_TRUE(host.HasMessage(kBackupFolderInvalid));
    EXPECT_FALSE(host.HasMessage(kBackUpToReceivedFolder));
    EXPECT_TRUE(host.chosenFolders.empty());
    EXPECT_FALSE(FileSystem::Exists(destination));
    received.OnCloseDocument();
}

TEST_F(Backup, LinksInTheBackupOrTheListsFolderAreNotFollowedAndNamedOnce)
{
    const CString outside = temp.Path() + "outside";
    FileSystem::CreateFolder(outside);
    WriteFileBytes(outside + "/secret.txt", "secret");
    // The backup's standard pictures folder leads elsewhere, and an original of the list is a
    // link to a private file.
    fs::create_directories(FileSystem::ToNative(destination + "/" + doc->Settings().PhotoFolderName()));
    // The backup's m folder is a link to a folder outside, and slot 1's original is a link to a
    // file there.
    fs::create_directory_symlink(
        FileSystem::ToNative(outside),
        FileSystem::ToNative(destination + "/" + doc->Settings().PhotoFolderName() + "/m"));
    const CString original = PhotoFiles(PhotoFolder(), 1)[1];
    fs::remove(FileSystem::ToNative(original));
    fs::create_symlink(FileSystem::ToNative(outside + "/secret.txt"), FileSystem::ToNative(original));

    EXPECT_FALSE(Run(false)) << "the backup is not complete";
    EXPECT_EQ(outcome, CBackupEngine::Outcome::Stopped);
    // A single box names the links. The outside folder still holds only its one file, unchanged.
    EXPECT_EQ(host.CountOf(kLinkDuringBackup), 1);
    EXPECT_FALSE(host.HasMessage(kStopBackupAfterError)) << "no question for each file behind a link";
    EXPECT_EQ(std::distance(fs::directory_iterator(FileSystem::ToNative(outside)), fs::directory_iterator()),
              1);
    EXPECT_EQ(ReadFileBytes(outside + "/secret.txt"), "secret");
    EXPECT_FALSE(FileSystem::Exists(BackupFiles(destination)[2 + 4])) << "the linked original is not copied";
    EXPECT_TRUE(FileSystem::Exists(BackupFiles(destination)[2])) << "the other originals are";
}

TEST_F(Backup, TheHalfWrittenCopiesOfAKilledBackupGoWithTheNextOneAndTheUsersCopiesStay)
{
    // A full backup runs first, so the leftovers sit beside real copies.
    ASSERT_TRUE(Run(false));
    const CString org = destination + "/" + doc->Settings().PhotoFolderName() + "/org";
    const std::vector<CString> leftovers = {LeftoverOf(org + "/0001.jpg"),
                                            LeftoverOf(destination + "/商品.zbk")};
    for (const CString& leftover : leftovers) {
        // Each leftover is named by LeftoverOf, the same way the engine names a new file in
        // progress.
        WriteFileBytes(leftover, "half");
    }
    // The user's own copies beside every file of the backup, named as people name them.
    std::vector<CString> mine = {org + "/notes.txt.Ab12Cd"};
    for (const CString& file : BackupFiles(destination)) {
        // Endings like these, and notes.txt.Ab12Cd, are the user's files and must survive both
        // runs.
        for (const char* ending : {".backup", ".before", ".AbC123"}) {
            mine.push_back(file + ending);
        }
    }
    for (const CString& file : mine) {
        WriteFileBytes(file, "the user's");
    }
    // Leftovers must go in both modes, even when changed-only copies nothing.
    for (const bool changedOnly : {true, false}) {
        ASSERT_TRUE(Run(changedOnly));
        for (const CString& leftover : leftovers) {
            EXPECT_FALSE(FileSystem::Exists(leftover)) << leftover.GetString();
        }
        for (const CString& file : mine) {
            EXPECT_EQ(ReadFileBytes(file), "the user's") << file.GetString();
        }
    }
}

TEST_F(Backup, APipeOrADeviceInAFilesPlaceIsNeitherWaitedOnNorCopiedAndIsNamedOnce)
{
    // An original of the list that is a pipe, another that is a device, and in the backup
    // folder a pipe where a standard picture's copy goes.
    const CString pipe = PhotoFiles(PhotoFolder(), 1)[1];
    fs::remove(FileSystem::ToNative(pipe));
    ASSERT_TRUE(OddFiles::MakePipe(FileSystem::ToNative(pipe)));
    const CString device = PhotoFiles(PhotoFolder(), 5)[1];
    fs::remove(FileSystem::ToNative(device));
    // A device may not be creatable; madeDevice lets the check below pass when none was made.
    const bool madeDevice = OddFiles::MakeDevice(FileSystem::ToNative(device));
    const CString copyPlace = PhotoFiles(destination + "/" + doc->Settings().PhotoFolderName(), 0)[2];
    fs::create_directories(FileSystem::ToNative(GetFolderOf(copyPlace)));
    ASSERT_TRUE(OddFiles::MakePipe(FileSystem::ToNative(copyPlace)));
    // Watches both pipes; Fired below reports that the backup waited on one of them.
    const CPipeWatchdog watchdog({FileSystem::ToNative(pipe), FileSystem::ToNative(copyPlace)});

    for (const bool changedOnly : {false, true}) {
        host.texts.clear();
        EXPECT_FALSE(Run(changedOnly)) << "the backup is not complete";
        EXPECT_EQ(outcome, CBackupEngine::Outcome::Stopped);
        EXPECT_FALSE(watchdog.Fired()) << "the backup waited on a pipe";
        // Each run shows one box, and it names the pipe.
        EXPECT_EQ(host.CountOf(kNotPlainFileMet), 1);
        EXPECT_NE(host.TextOf(kNotPlainFileMet).Find(pipe), -1) << host.TextOf(kNotPlainFileMet).GetString();
        EXPECT_FALSE(host.HasMessage(kStopBackupAfterError)) << "no question for each of them";
    }
    // The pipe, the device and the pipe in the backup are left as they were.
    EXPECT_TRUE(fs::is_fifo(FileSystem::ToNative(pipe)));
    EXPECT_TRUE(!madeDevice || fs::is_character_file(FileSystem::ToNative(device)));
    EXPECT_TRUE(fs::is_fifo(FileSystem::ToNative(copyPlace)));
    const std::vector<CString> copies = BackupFiles(destination);
    // Slot 1's original is the pipe, so its copy is absent; slot 0's original and slot 1's m
    // picture are copied in full.
    EXPECT_FALSE(FileSystem::Exists(copies[2 + 4])) << "the pipe is not copied";
    EXPECT_EQ(ReadFileBytes(copies[2]), std::string(100, 'p')) << "the other originals are";
    EXPECT_EQ(ReadFileBytes(copies[3 + 4]), std::string(100, 'p'));
}

} // namespace
