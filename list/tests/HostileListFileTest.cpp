// Lists from elsewhere whose photo folder setting names a folder outside their own, and lists
// whose folder went away while they were open: nothing outside the list's folder is read as its
// photos or touched by a save, and a save never writes into a folder that took the list's place.
#include "list/ListFileWriter.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Keeps the texts the open's repair report and the refused save were given.
class ReportingHost : public FakeListHost
{
  public:
    // Reads from a va_copy so the original list reaches FakeListHost::ShowMessageV unread; reading
    // args itself would leave them advanced and the base class would see the wrong texts. For
    // kListFileRepaired the first text argument is skipped and the second kept as repairs; for
    // kListNotSaved the first is the refused folder and the second the refusal text; other
    // messages are only passed on.
    int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) override
    {
        const int id = message.Number();
        va_list copy;
        va_copy(copy, args);
        if (id == kListFileRepaired.Number()) {
            va_arg(copy, const char*);
            repairs = va_arg(copy, const char*);
        } else if (id == kListNotSaved.Number()) {
            refusedFolder = va_arg(copy, const char*);
            refusal = va_arg(copy, const char*);
        }
        va_end(copy);
        return FakeListHost::ShowMessageV(message, flags, args);
    }

    CString repairs;
    CString refusedFolder;
    CString refusal;
};

// Every test works under root: root/lists holds the list, and two decoy trees, root/victim beside
// it and root/lists/victim inside it, each have org, m, s and draw subfolders with a file named as
// a list photo file would be, so a photo folder setting that led into either would find files
// there and any change to them shows in a file tree comparison.
class HostileList : public ::testing::Test
{
  protected:
    HostileList()
    {
        // Path() ends in a separator (the other test appends "list" straight to one), so dropping
        // its last character gives a root to which "/lists" adds exactly one slash.
        root = scratch.Path().Left(scratch.Path().GetLength() - 1);
        folder = root + "/lists";
        FileSystem::CreateFolder(folder);
        // Files named as the list's photo files, where a photo folder setting could lead.
        for (const char* victim : {"/victim", "/lists/victim"}) {
            for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
                FileSystem::CreateFolder(root + victim + sub);
            }
            for (const char* file : {"/org/0001.jpg", "/m/0001m.jpg", "/s/0001s.jpg", "/draw/0001.drw"}) {
                WriteFileBytes(root + victim + file, "someone else's");
            }
        }
    }

    // A.zbk with a text column, a row showing photo 0 and photo 1 that no row shows (a save
    // sets its files aside), its photo folder setting as given.
    CString WriteList(const std::string& photoFolderSetting)
    {
        // A separate host keeps the writer's messages out of the ones the tests check.
        FakeListHost writerHost;
        CZantobyDoc list(writerHost);
        // Undo snapshots go into work, outside root, so they never show in a ReadFileTree(root)
        // comparison.
        list.Place().SetTempFolder(work.Path());
        list.Place().SetFolder(folder);
        list.Settings().SetPhotoFolderName("Photo-A");
        list.Columns().SetCount(1);
        ChangeColumn(list, 0, [&](ColumnRecord& definition) { definition.type = ColumnType::Text; });
        ProductRecord& row = TestRecords::Row(list, 0);
        row.inUse = true;
        row.EditCells().SetText(list.Columns().Get(0).slot, "品");
        // Row 0 shows photo 0 only; photo 1 is in use with no row pointing at it, which is what
        // makes a save set its files aside.
        row.photos[0] = 0;
        row.photoCount = 1;
        for (int slot : {0, 1}) {
            TestRecords::Photo(list, slot).inUse = true;
            TestRecords::Photo(list, slot).width = 32;
            TestRecords::Photo(list, slot).height = 24;
        }
        const CString path = folder + "/A.zbk";
        // The writer stores the name Photo-A; the setting under test is then patched into the
        // written bytes over the first folder='Photo-A', so the open sees a value such as
        // folder='../victim'.
        EXPECT_TRUE(CListFileWriter(list).Write(path));
        std::string bytes = ReadFileBytes(path);
        const std::string stored = "folder='Photo-A'";
        const size_t at = bytes.find(stored);
        EXPECT_NE(at, std::string::npos);
        bytes.replace(at, stored.size(), "folder='" + photoFolderSetting + "'");
        WriteFileBytes(path, bytes);
        return path;
    }

    // Creates lists/Photo-A with the decoys' subfolders; WriteList does not, so a test can open a
    // list whose photo folder is absent.
    void MakeOwnPhotoFolder()
    {
        for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
            FileSystem::CreateFolder(folder + "/Photo-A" + sub);
        }
    }

    std::unique_ptr<CZantobyDoc> Open(const CString& path)
    {
        auto doc = std::make_unique<CZantobyDoc>(host);
        doc->Place().SetTempFolder(work.Path());
        // The open is expected to succeed for every setting: a refused setting is repaired and
        // reported, not a reason to fail.
        EXPECT_TRUE(doc->OnOpenDocument(path));
        return doc;
    }

    TempFolder scratch;
    TempFolder work; // undo snapshots, apart from the tree that is watched
    CString root;
    CString folder;
    ReportingHost host;
};

// The settings cover a parent step, one hidden after a subfolder, the decoy's absolute path, the
// parent and the list's own folder, a step back out of Photo-A, and a name with a trailing slash;
// each is expected to be replaced by Photo-A.
TEST_F(HostileList, APhotoFolderOutsideTheListsFolderIsNeverFollowed)
{
    const std::string outside = (root + "/victim").str();
    for (const std::string& setting :
         {std::string("../victim"), std::string("victim/../../victim"), outside, std::string(".."),
          std::string("."), std::string("Photo-A/../../victim"), std::string("victim/")}) {
        SCOPED_TRACE(setting);
        // A fresh host per setting, so HasMessage and repairs describe only this open.
        host = ReportingHost();
        const CString path = WriteList(setting);
        MakeOwnPhotoFolder();
        // The snapshot covers both decoy trees, so anything the save writes, moves or deletes
        // there shows as a change.
        const FileTree before = ReadFileTree(root);

        auto doc = Open(path);
        EXPECT_EQ(doc->Settings().PhotoFolderName(), "Photo-A") << "the standard name stands in";
        EXPECT_TRUE(host.HasMessage(kListFileRepaired));
        // The repair report quotes the refused setting verbatim.
        EXPECT_NE(host.repairs.Find(CString(setting)), -1) << "the report names the refused setting";
        for (int slot : {0, 1}) {
            // Both the shown photo and the unshown one resolve into lists/Photo-A, never into a
            // decoy.
            EXPECT_TRUE(FileSystem::IsSameOrInside(doc->Photos().GetOriginalPhotoPath(slot).Path(),
                                                   folder + "/Photo-A"));
            EXPECT_TRUE(
                FileSystem::IsSameOrInside(doc->Photos().GetThumbnailPath(slot).Path(), folder + "/Photo-A"));
        }

        // The save sets aside the files of photo 1, which no row shows.
        doc->Settings().SetTitle("変更");
        doc->SetModifiedFlag(true);
        EXPECT_TRUE(doc->DoSave());
        // The save writes the standard name back, so the repair lasts beyond this open.
        EXPECT_NE(ReadFileBytes(path).find("folder='Photo-A'"), std::string::npos);
        const std::vector<std::string> expected = {"~lists/A.zbk", "+lists/A.zbk$"};
        // The third argument leaves lists/Photo-A, where photo 1's files are set aside, out of the
        // comparison; all else changed only in the two entries for A.zbk, so neither decoy was
        // touched.
        EXPECT_EQ(ChangedPaths(before, ReadFileTree(root), {"lists/Photo-A"}), expected);
        doc->OnCloseDocument();
    }
}

// "..x" and "x.." hold dots without being a parent step, and "" is kept as given too; for each,
// the name stands and the repair report lacks the searched text, which it does trivially when no
// repair message came.
TEST_F(HostileList, NamesInsideTheListsFolderStayAsTheyAre)
{
    // 表 ends in the byte of a backslash, which is no separator here.
    for (const char* setting : {"写真表", "Photo-A", "..x", "x..", ""}) {
        SCOPED_TRACE(setting);
        host = ReportingHost();
        // No photo folder is made here; only the open is tested.
        auto doc = Open(WriteList(setting));
        EXPECT_EQ(doc->Settings().PhotoFolderName(), setting);
        EXPECT_EQ(host.repairs.Find("写真保存用"), -1);
        doc->OnCloseDocument();
    }
}

TEST_F(HostileList, ASaveIntoAFolderThatTookTheListsPlaceWritesNothing)
{
    const CString path = WriteList("Photo-A");
    MakeOwnPhotoFolder();
    auto doc = Open(path);
    doc->Settings().SetTitle("変更");
    doc->SetModifiedFlag(true);
    // Two saves into the folder the list came from show that the document's own writes don't stop
    // later saves there.
    ASSERT_TRUE(doc->DoSave()) << "the folder it was opened from";
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->DoSave()) << "and again";

    // The share is unmounted: an empty folder lies where the list's folder was.
    ASSERT_EQ(std::rename(folder.GetString(), (root + "/mounted").GetString()), 0);
    FileSystem::CreateFolder(folder);
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kListNotSaved));
    // The refused save hands the host the list's folder path and a reason holding the phrase
    // checked next.
    EXPECT_EQ(host.refusedFolder, folder);
    EXPECT_NE(host.refusal.Find("開いた時のﾌｫﾙﾀﾞ"), -1);
    EXPECT_TRUE(ReadFileTree(folder).empty()) << "nothing is written into the empty mount point";
    // The refusal leaves the document modified, so the DoSave after remounting has changes to
    // write without the flag being set again.
    EXPECT_TRUE(doc->IsModified()) << "the changes are still to be saved";

    // Mounted again: the list saves where it came from.
    ASSERT_EQ(std::remove(folder.GetString()), 0);
    ASSERT_EQ(std::rename((root + "/mounted").GetString(), folder.GetString()), 0);
    EXPECT_TRUE(doc->DoSave());
    doc->OnCloseDocument();
}

TEST_F(HostileList, ASaveWhoseListFolderOrPhotoFolderIsGoneWritesNothing)
{
    const CString path = WriteList("Photo-A");
    MakeOwnPhotoFolder();
    auto doc = Open(path);
    const std::string saved = ReadFileBytes(path);
    // With Photo-A moved away the save is refused and A.zbk keeps the exact bytes it had after the
    // open.
    ASSERT_EQ(std::rename((folder + "/Photo-A").GetString(), (root + "/moved").GetString()), 0);
    doc->Settings().SetTitle("変更");
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(doc->DoSave());
    EXPECT_NE(host.refusal.Find("Photo-A"), -1) << "the missing photo folder is named";
    EXPECT_EQ(ReadFileBytes(path), saved);

    ASSERT_EQ(std::rename((root + "/moved").GetString(), (folder + "/Photo-A").GetString()), 0);
    // Photo folder back, list folder gone: the failed save reports a file it cannot open and does
    // not recreate the folder.
    ASSERT_EQ(std::rename(folder.GetString(), (root + "/away").GetString()), 0);
    EXPECT_FALSE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kCannotOpenNamedFileForSaving)) << "the writing names the missing folder";
    EXPECT_FALSE(FileSystem::Exists(folder));
    // Put back before the close.
    ASSERT_EQ(std::rename((root + "/away").GetString(), folder.GetString()), 0);
    doc->OnCloseDocument();
}

// A list opened with no photo folder saves; once it has been saved with Photo-A present, losing
// Photo-A makes the next save fail.
TEST_F(HostileList, AListWithoutPhotoFolderSavesAndThenKeepsTheOneItGets)
{
    auto doc = Open(WriteList("Photo-A"));
    doc->Settings().SetTitle("変更");
    doc->SetModifiedFlag(true);
    EXPECT_TRUE(doc->DoSave()) << "no photo folder when it was opened, none needed";
    MakeOwnPhotoFolder();
    doc->SetModifiedFlag(true);
    EXPECT_TRUE(doc->DoSave());
    ASSERT_EQ(std::rename((folder + "/Photo-A").GetString(), (root + "/moved").GetString()), 0);
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(doc->DoSave()) << "the photo folder it was saved with went away";
    doc->OnCloseDocument();
}

} // namespace
