// A list received with its folder, where the sender's archive left symbolic links: opening,
// saving and converting it read and change nothing outside the list's folder, and the user is
// told once.
#include "list/PhotoReconverter.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/SentList.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Under the scratch folder it builds a root with an empty received folder, another list's Photo-B
// folder with the files of three photos, and secret.txt. It records all of these before any test
// runs. Each test then sends list A into received, plants links there, opens and saves the list,
// and compares the outside with that record.
class ReceivedListLinks : public ::testing::Test
{
  protected:
    // The order matters: Outside() is read only after every outside file is written, so later
    // comparisons start from the finished tree.
    ReceivedListLinks()
    {
        root = scratch.Path() + "root";
        // The empty suffix makes root itself, and each folder in the list comes after its parent.
        for (const char* sub : {"", "/received", "/other", "/other/Photo-B"}) {
            FileSystem::CreateFolder(root + sub);
        }
        // Another list of the user's, with its photos, and a private file.
        for (const char* sub : {"org", "m", "s", "draw"}) {
            FileSystem::CreateFolder(root + "/other/Photo-B/" + sub);
        }
        for (int slot : {0, 1, 2}) {
            // Slots 0 to 2 match the three photos that Send asks WriteSentList for, so every file
            // a link can lead to exists with known bytes.
            for (const CString& file : PhotoFiles(root + "/other/Photo-B", slot)) {
                WriteFileBytes(file, "the other list's photo");
            }
        }
        WriteFileBytes(root + "/secret.txt", "secret");
        outsideBefore = Outside();
    }

    // The destructor body runs before any member is destroyed, so an open document is closed while
    // its host and folders still exist.
    ~ReceivedListLinks() override
    {
        if (doc) {
            doc->OnCloseDocument();
        }
    }

    // The slot is written as four digits: slot 2 gives org/0002.jpg, m/0002m.jpg, s/0002s.jpg and
    // draw/0002.drw under the given folder.
    static std::vector<CString> PhotoFiles(const CString& folder, int slot)
    {
        CString number;
        number.Format("%04d", slot);
        return {folder + "/org/" + number + ".jpg", folder + "/m/" + number + "m.jpg",
                folder + "/s/" + number + "s.jpg", folder + "/draw/" + number + ".drw"};
    }

    CString Received(const CString& relative) const { return root + "/received/" + relative; }

    // The sender's list A.zbk: three rows with a photo each, their files in Photo-A unless the
    // test puts links there.
    void Send(bool withPhotoFolder = true)
    {
        // With withPhotoFolder false, only the list file is written and Photo-A does not exist, so
        // a test can put a directory link in its place.
        WriteSentList(Received("A.zbk"), 3);
        if (withPhotoFolder) {
            for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
                FileSystem::CreateFolder(Received("Photo-A") + sub);
            }
            for (int slot : {0, 1, 2}) {
                for (const CString& file : PhotoFiles(Received("Photo-A"), slot)) {
                    WriteFileBytes(file, "own");
                }
            }
        }
    }

    // The open's result is only expected, not asserted, so a failed open still returns the
    // document for further checks. The temporary folder is set before the open.
    CZantobyDoc& Open(const CString& path)
    {
        doc = std::make_unique<CZantobyDoc>(host);
        doc->Place().SetTempFolder(scratch.Path());
        EXPECT_TRUE(doc->OnOpenDocument(path));
        return *doc;
    }

    // Deletes the row of a photo and saves: the photo, now unused, is set aside and its other
    // files deleted.
    void DeleteRowOfPhotoAndSave(int slot)
    {
        // Rows are scanned up to RowReach, and every row in use whose first photo is the slot is
        // taken out of use.
        for (int row = 0; row < doc->RowReach(); ++row) {
            if (doc->GetRow(row).inUse && doc->GetRow(row).photos[0] == slot) {
                TestRecords::Row(*doc, row).inUse = false;
            }
        }
        // The messages are cleared so that CountOf afterwards counts only what the save reports.
        // Ten IDYES answers meet up to ten questions the save may ask.
        doc->SetModifiedFlag();
        host.messages.clear();
        host.answers.assign(10, IDYES);
        EXPECT_TRUE(doc->DoSave());
    }

    // Compares each message's id with the number of the given message, so a message shown twice
    // counts twice.
    int CountOf(NumberedMessage message) const
    {
        return static_cast<int>(
            std::count_if(host.messages.begin(), host.messages.end(),
                          [message](const FakeListHost::Message& m) { return m.id == message.Number(); }));
    }

    // Reads the whole other folder as a tree and adds secret.txt under its own name, so one
    // comparison covers every outside file these tests link to.
    FileTree Outside() const
    {
        FileTree tree = ReadFileTree(root + "/other");
        tree["secret.txt"] = ReadFileBytes(root + "/secret.txt");
        return tree;
    }

    // No file inside the list's folder holds what the files outside hold.
    void ExpectNothingCopiedIn() const
    {
        // Compares contents, not names: a copy made inside received under any name is caught by
        // its bytes.
        for (const auto& [path, bytes] : ReadFileTree(root + "/received")) {
            EXPECT_TRUE(bytes != "secret" && bytes != "the other list's photo") << path;
        }
    }

    // scratch is declared first, because root and the document's temporary folder are both built
    // from its path.
    TempFolder scratch;
    CString root;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    FileTree outsideBefore;
};

// Photo-A is itself a directory link to Photo-B, so every photo path of list A leads into the
// other list's files.
TEST_F(ReceivedListLinks, APhotoFolderThatLeadsToAnotherListsPhotosIsNeitherReadNorChanged)
{
    Send(false);
    fs::create_directory_symlink(FileSystem::ToNative(root + "/other/Photo-B"),
                                 FileSystem::ToNative(Received("Photo-A")));
    Open(Received("A.zbk"));
    EXPECT_EQ(CountOf(kLinkInListFolder), 1) << "the open names the link once";

    // Deleting the row of slot 1 makes the save set its original aside and delete its other files.
    // Through the link, none of this may reach Photo-B.
    DeleteRowOfPhotoAndSave(1);
    EXPECT_EQ(CountOf(kLinkInListFolder), 1) << "the save names it once, not once a file";
    EXPECT_FALSE(doc->GetPhoto(1).inUse);
    EXPECT_TRUE(ChangedPaths(outsideBefore, Outside()).empty()) << "nothing set aside or deleted there";
    EXPECT_NE(ReadFileBytes(Received("A.zbk")).find("[photo"), std::string::npos)
        << "the list itself is saved";
}

TEST_F(ReceivedListLinks, LinksInsideThePhotoFolderAreNotFollowedBySavesAndSetAsides)
{
    Send();
    // A standard picture, an original and a drawing that lead out, and loose files of a photo
    // that an older save did not move yet.
    for (const char* link : {"Photo-A/m/0000m.jpg", "Photo-A/org/0001.jpg", "Photo-A/draw/0002.drw"}) {
        // Each of these three files is replaced by a link to secret.txt, so saves and set-asides
        // would reach it if they followed links.
        fs::remove(FileSystem::ToNative(Received(link)));
        fs::create_symlink(FileSystem::ToNative(root + "/secret.txt"), FileSystem::ToNative(Received(link)));
    }
    fs::create_symlink(FileSystem::ToNative(root + "/other/Photo-B/org/0002.jpg"),
                       FileSystem::ToNative(Received("Photo-A/org/x990101-0000.jpg")));
    Open(Received("A.zbk"));
    EXPECT_EQ(CountOf(kLinkInListFolder), 1);
    DeleteRowOfPhotoAndSave(1);
    EXPECT_TRUE(ChangedPaths(outsideBefore, Outside()).empty());
    ExpectNothingCopiedIn();
    // The photo set aside was a link: it moved as a link, what it points to stayed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileSystem::ToNative(Received("Photo-A/org/0001.jpg")))));
}

TEST_F(ReceivedListLinks, LooseFilesThatAreLinksAreNotCopiedIntoTheSubfolders)
{
    Send();
    // The files of slot 2 in the subfolders are removed, which leaves only the loose links made
    // below.
    for (const CString& file : PhotoFiles(Received("Photo-A"), 2)) {
        fs::remove(FileSystem::ToNative(file));
    }
    // The list says photo 2 lies loose: its files are links to another list's photo.
    for (const char* name : {"0002.jpg", "0002m.jpg", "0002s.jpg"}) {
        fs::create_symlink(FileSystem::ToNative(root + "/other/Photo-B/org/0002.jpg"),
                           FileSystem::ToNative(Received(CString("Photo-A/") + name)));
    }
    Open(Received("A.zbk"));
    // flatFiles marks photo 2 as lying loose, so the save tries to move its files into the
    // subfolders and meets the links.
    TestRecords::Photo(*doc, 2).flatFiles = true;
    doc->SetModifiedFlag();
    host.messages.clear();
    host.answers.assign(10, IDYES);
    EXPECT_TRUE(doc->DoSave());
    EXPECT_FALSE(host.HasMessage(kStopSaveAfterPhotoFailure)) << "no question for every file of a link";
    EXPECT_EQ(CountOf(kLinkInListFolder), 1);
    EXPECT_TRUE(doc->GetPhoto(2).flatFiles) << "the photo stays loose, as it could not be moved";
    ExpectNothingCopiedIn();
    EXPECT_TRUE(ChangedPaths(outsideBefore, Outside()).empty());
}

// The stored photo folder name is replaced by 300 letters. The open is expected to fall back to
// Photo-A, report a repaired list, and still find the photos there.
TEST_F(ReceivedListLinks, APhotoFolderNameNoFileSystemCanHoldIsReplacedAndTold)
{
    Send();
    std::string text = ReadFileBytes(Received("A.zbk"));
    const std::string stored = "folder='Photo-A'";
    const size_t at = text.find(stored);
    ASSERT_NE(at, std::string::npos);
    // Only the first occurrence of the stored name is replaced.
    text.replace(at, stored.size(), "folder='" + std::string(300, 'P') + "'");
    WriteFileBytes(Received("A.zbk"), text);
    Open(Received("A.zbk"));
    EXPECT_EQ(doc->Settings().PhotoFolderName(), "Photo-A");
    ASSERT_TRUE(host.HasMessage(kListFileRepaired));
    EXPECT_FALSE(doc->Photos().GetThumbnailBitmap(0)->IsEmpty());
    EXPECT_EQ(ReadFileBytes(doc->Photos().GetMiddlePhotoPath(1).Path()), "own") << "the photos are found";
}

// A.zbk$ is a link to a file that does not exist yet, so making a lock through it would create
// made-by-a-link outside. A.cnv is a link to secret.txt.
TEST_F(ReceivedListLinks, ALockFileThatIsALinkOpensTheListReadOnlyAndMakesNothing)
{
    Send();
    fs::create_symlink(FileSystem::ToNative(root + "/other/made-by-a-link"),
                       FileSystem::ToNative(Received("A.zbk$")));
    fs::create_symlink(FileSystem::ToNative(root + "/secret.txt"), FileSystem::ToNative(Received("A.cnv")));
    Open(Received("A.zbk"));
    EXPECT_TRUE(doc->Place().IsReadOnly());
    EXPECT_TRUE(host.HasMessage(kLockFileUnusable)) << "the lock file is named, not the folder";
    EXPECT_FALSE(fs::exists(FileSystem::ToNative(root + "/other/made-by-a-link")));

    // The resume file of a photo conversion is beside the list too.
    WriteFileBytes(root + "/secret.txt", "2");
    // secret.txt now holds "2", so reading through the link would give a resume slot.
    // ReadResumeSlot must still return -1, and DeleteResumeFile must leave the target in place.
    CPhotoReconverter converter(*doc);
    EXPECT_EQ(converter.ReadResumeSlot(), -1) << "the file a link points to is not read";
    converter.DeleteResumeFile();
    EXPECT_EQ(ReadFileBytes(root + "/secret.txt"), "2");
}

// Here the link is the user's own and leads to the whole received folder, while nothing inside
// that folder is a link. The list opens writable, no link is reported, and the save deletes slot
// 1's standard picture.
TEST_F(ReceivedListLinks, AListOpenedThroughTheUsersOwnLinkToItsFolderWorksAsEver)
{
    Send();
    fs::create_directory_symlink(FileSystem::ToNative(root + "/received"),
                                 FileSystem::ToNative(root + "/mine"));
    Open(root + "/mine/A.zbk");
    EXPECT_FALSE(doc->Place().IsReadOnly());
    DeleteRowOfPhotoAndSave(1);
    EXPECT_FALSE(host.HasMessage(kLinkInListFolder));
    EXPECT_FALSE(fs::exists(FileSystem::ToNative(Received("Photo-A/m/0001m.jpg"))));
    bool setAside = false;
    // Any entry in org whose name starts with "x" counts as the set-aside original.
    for (const auto& entry : fs::directory_iterator(FileSystem::ToNative(Received("Photo-A/org")))) {
        setAside = setAside || entry.path().filename().string().starts_with("x");
    }
    EXPECT_TRUE(setAside) << "the original is kept aside in the list's own folder";
}

} // namespace
