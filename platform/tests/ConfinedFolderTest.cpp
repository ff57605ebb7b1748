// A confined folder reaches what lies inside it and never what a link inside it points to, by
// openat2 and by the walk that stands in for it on older kernels alike.
#include "platform/ConfinedFolder.h"
#include "platform/FilePlace.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ReplacingWrite.h"
#include "support/OddFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file, following any link on the way; a missing file gives an empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// lstat reports the link's own time rather than its target's; 0 means the path could not be read.
std::time_t WriteTime(const fs::path& path)
{
    struct stat st
    {
    };
    return lstat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

// Reads fd to its end and then closes it; given -1, the first read fails and an empty string comes
// back, so a refused open shows up as a mismatch instead of a crash.
std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[256];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return bytes;
}

// A list's folder with a photo folder inside, and beside it the user's own files that links
// inside point to.
class ConfinedFolder : public ::testing::TestWithParam<bool>
{
  protected:
    void SetUp() override
    {
        // The parameter picks the path walk (true) or openat2 (false), so every test in the suite
        // runs once each way.
        CConfinedFolder::UseWalkOnly(GetParam());
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test name carries "/Walk" or "/Openat2" after a slash; that part is cut off, and a W
        // or an R is appended instead, so the two runs of a test never share a folder.
        base = FileSystem::ToNative(PrivateTempFolder::Get()) /
               (name.substr(0, name.find('/')) + (GetParam() ? "W" : "R"));
        // Clears whatever an earlier run left here, so that the entry counts and contents start
        // known.
        fs::remove_all(base);
        fs::create_directories(base / "list/Photo/m");
        fs::create_directories(base / "outside/m");
        WriteBytes(base / "list/Photo/m/0001m.jpg", "own");
        WriteBytes(base / "outside/secret.txt", "secret");
        WriteBytes(base / "outside/m/0001m.jpg", "other list's");
        // root is opened on list, so outside can be reached only through the links that tests make
        // inside it.
        root = CConfinedFolder::Open(FileSystem::FromNative(base / "list"));
        ASSERT_TRUE(root->IsOpen());
    }
    // Turns walk-only off again, so the switch does not carry over into tests outside this suite.
    void TearDown() override { CConfinedFolder::UseWalkOnly(false); }

    // The user's files outside, as they must stay.
    void ExpectOutsideUntouched()
    {
        EXPECT_EQ(ReadBytes(base / "outside/secret.txt"), "secret");
        EXPECT_EQ(ReadBytes(base / "outside/m/0001m.jpg"), "other list's");
        // There must be 3 entries: secret.txt, the m folder and the photo in it; any other count
        // means something was made or removed outside.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(base / "outside")) {
            ++entries;
        }
        EXPECT_EQ(entries, 3) << "nothing made or removed outside";
    }

    fs::path base;
    CConfinedFolder::Ptr root;
};

TEST_P(ConfinedFolder, FilesInsideAreReadWrittenMovedAndRemoved)
{
    // Paths are relative to root, and the file is read through the descriptor that OpenFile
    // returns.
    EXPECT_EQ(ReadAll(root->OpenFile("Photo/m/0001m.jpg", O_RDONLY)), "own");
    EXPECT_EQ(root->KindOf("Photo/m"), CConfinedFolder::Kind::Folder);
    EXPECT_EQ(root->KindOf("Photo/m/0001m.jpg"), CConfinedFolder::Kind::File);
    EXPECT_EQ(root->KindOf("Photo/s/0001s.jpg"), CConfinedFolder::Kind::Missing);

    ASSERT_TRUE(root->MakeFolders("Photo/org/x"));
    // CFilePlace names a file by its confined folder and a relative path; ReplaceContents creates
    // it here and then replaces it again on the next call.
    const CFilePlace copy(root, "Photo/org/x/0001.jpg");
    ASSERT_TRUE(copy.ReplaceContents("new"));
    EXPECT_EQ(ReadBytes(base / "list/Photo/org/x/0001.jpg"), "new");
    EXPECT_EQ(copy.Path(), FileSystem::FromNative(base / "list/Photo/org/x/0001.jpg"));
    ASSERT_TRUE(copy.ReplaceContents("newer"));
    EXPECT_EQ(ReadBytes(base / "list/Photo/org/x/0001.jpg"), "newer");

    // The rename moves the file up out of x, staying under the same root.
    ASSERT_TRUE(root->Rename("Photo/org/x/0001.jpg", "Photo/org/x090101-0000.jpg"));
    ASSERT_TRUE(root->SetWriteTime("Photo/org/x090101-0000.jpg", 1000000000));
    FileSystem::Info info;
    ASSERT_TRUE(root->GetInfo("Photo/org/x090101-0000.jpg", info));
    EXPECT_EQ(info.writeTime, 1000000000);
    // 5 is the length of "newer", so the renamed file kept the last contents written.
    EXPECT_EQ(info.size, 5);
    ASSERT_TRUE(root->Remove("Photo/org/x090101-0000.jpg"));
    EXPECT_FALSE(fs::exists(base / "list/Photo/org/x090101-0000.jpg"));

    // A folder opened from root is confined too, and its paths are relative to Photo.
    const CConfinedFolder::Ptr photos = root->OpenFolder("Photo");
    ASSERT_TRUE(photos->IsOpen());
    EXPECT_EQ(ReadAll(photos->OpenFile("m/0001m.jpg", O_RDONLY)), "own");
}

TEST_P(ConfinedFolder, AFolderThatIsALinkLeadsNowhere)
{
    // The photo folder of a received list points at another list's photos.
    fs::remove_all(base / "list/Photo");
    // Photo is now a link to outside, where a file with the same relative path exists, so any call
    // that followed the link would succeed and show it.
    fs::create_directory_symlink(base / "outside", base / "list/Photo");
    // While it lives, CLinksMet notes the first link that a call refuses to pass, so the refusal
    // can be reported by name.
    CLinksMet run;
    EXPECT_EQ(root->OpenFile("Photo/m/0001m.jpg", O_RDONLY), -1);
    // ELOOP is the errno for refusing to follow the link, whichever way the path is resolved.
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(run.First(), FileSystem::FromNative(base / "list/Photo")) << "the link is named";

    EXPECT_FALSE(CFilePlace(root, "Photo/m/0001m.jpg").ReplaceContents("written over"));
    EXPECT_FALSE(root->Remove("Photo/m/0001m.jpg"));
    EXPECT_FALSE(root->Rename("Photo/m/0001m.jpg", "taken.jpg"));
    EXPECT_FALSE(root->MakeFolder("Photo/s"));
    EXPECT_FALSE(root->SetWriteTime("Photo/m/0001m.jpg", 0));
    EXPECT_FALSE(root->AddOwnerWrite("Photo/m/0001m.jpg"));
    EXPECT_FALSE(root->OpenFolder("Photo")->IsOpen());
    EXPECT_FALSE(root->OpenFolder("Photo/m")->IsOpen());
    // The link itself is reported as Link, and a path through it as Missing, not as whatever lies
    // beyond it.
    EXPECT_EQ(root->KindOf("Photo"), CConfinedFolder::Kind::Link);
    EXPECT_EQ(root->KindOf("Photo/m/0001m.jpg"), CConfinedFolder::Kind::Missing);
    FileSystem::Info info;
    EXPECT_FALSE(root->GetInfo("Photo/m/0001m.jpg", info));
    std::vector<FileSystem::Entry> entries;
    EXPECT_FALSE(root->List("Photo/m", entries));
    // The clean-up returns nothing; even with a predicate that accepts every name, nothing outside
    // may go, which the last check confirms.
    root->RemoveReplaceLeftovers("Photo/m", [](std::string_view) { return true; });
    EXPECT_FALSE(CFilePlace(root, "Photo/m/0001m.jpg").Exists());
    ExpectOutsideUntouched();
}

TEST_P(ConfinedFolder, AFileThatIsALinkIsNeitherReadNorWrittenThrough)
{
    // One link points to an existing file and one dangles, so an O_CREAT open through the dangling
    // one would make a file outside.
    fs::create_symlink(base / "outside/secret.txt", base / "list/Photo/m/0002m.jpg");
    fs::create_symlink(base / "outside/missing.txt", base / "list/Photo/m/0003m.jpg");
    CLinksMet run;
    EXPECT_EQ(root->OpenFile("Photo/m/0002m.jpg", O_RDONLY), -1);
    EXPECT_EQ(errno, ELOOP);
    // O_CREAT must not create the missing file the dangling link names.
    EXPECT_EQ(root->OpenFile("Photo/m/0003m.jpg", O_RDWR | O_CREAT), -1) << "a dangling link makes nothing";
    const CFilePlace linked(root, "Photo/m/0002m.jpg");
    EXPECT_FALSE(linked.ReplaceContents("written over"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(CFilePlace(root, "Photo/m/0003m.jpg").ReplaceContents("made"));
    EXPECT_FALSE(root->AddOwnerWrite("Photo/m/0002m.jpg"));
    EXPECT_FALSE(root->MakeFolder("Photo/m/0003m.jpg"));
    EXPECT_EQ(root->KindOf("Photo/m/0002m.jpg"), CConfinedFolder::Kind::Link);
    EXPECT_FALSE(linked.Exists());
    // The first link met in this run is 0002m.jpg, from the first OpenFile above.
    EXPECT_EQ(run.First(), FileSystem::FromNative(base / "list/Photo/m/0002m.jpg"));

    std::vector<FileSystem::Entry> entries;
    ASSERT_TRUE(root->List("Photo/m", entries));
    // The listing is sorted by name, so entries[0] is the real photo and entries[1] the link to
    // secret.txt, reported as a link and not as what it points to.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].isLink);
    EXPECT_TRUE(entries[1].isLink && !entries[1].isDirectory);

    // Removing or moving a link takes the link, never what it points to.
    EXPECT_TRUE(root->Rename("Photo/m/0003m.jpg", "Photo/m/x.jpg"));
    EXPECT_TRUE(linked.Remove());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(base / "list/Photo/m/x.jpg")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(base / "list/Photo/m/0002m.jpg")));
    ExpectOutsideUntouched();
}

TEST_P(ConfinedFolder, NoPathLeadsAboveTheFolder)
{
    // A parent step out of root, a parent step out of a subfolder and an absolute path: each must
    // fail with EXDEV without touching anything.
    for (const char* path : {"../outside/secret.txt", "Photo/../../outside/secret.txt", "/etc/passwd"}) {
        EXPECT_EQ(root->OpenFile(path, O_RDONLY), -1) << path;
        EXPECT_EQ(errno, EXDEV) << path;
        EXPECT_FALSE(CFilePlace(root, path).ReplaceContents("x")) << path;
        EXPECT_FALSE(root->Remove(path)) << path;
    }
    ExpectOutsideUntouched();
}

TEST_P(ConfinedFolder, TheFolderItselfIsReachedThroughTheUsersOwnLinks)
{
    // A home folder on another disk: the list is opened through the user's link to its folder.
    fs::create_directory_symlink(base / "list", base / "mine");
    // Only a link naming the confined folder itself is followed, when Open is called; links below
    // it are refused, as the tests above show.
    const CConfinedFolder::Ptr mine = CConfinedFolder::Open(FileSystem::FromNative(base / "mine"));
    ASSERT_TRUE(mine->IsOpen());
    EXPECT_EQ(ReadAll(mine->OpenFile("Photo/m/0001m.jpg", O_RDONLY)), "own");
    // 0002m.jpg does not exist yet, so ReplaceContents creates it through the folder opened by way
    // of the link.
    EXPECT_TRUE(CFilePlace(mine, "Photo/m/0002m.jpg").ReplaceContents("new"));
    EXPECT_EQ(ReadBytes(base / "list/Photo/m/0002m.jpg"), "new");
    EXPECT_FALSE(CConfinedFolder::Open(FileSystem::FromNative(base / "missing"))->IsOpen());
}

TEST_P(ConfinedFolder, LeftoversOfKilledWritesGoButLinksAndUsersFilesNamedLikeThemStay)
{
    const fs::path photos = base / "list/Photo/m";
    // NewFileName gives the name that a replacing write uses for its new file, from the target and
    // a random part; here a file, a link and a folder each carry such a name.
    WriteBytes(photos / CReplacingWrite::NewFileName("0001m.jpg", "Ab12Cd"), "half");
    fs::create_symlink(base / "outside/secret.txt",
                       photos / CReplacingWrite::NewFileName("0001m.jpg", "Zz99Yy"));
    fs::create_directory(photos / CReplacingWrite::NewFileName("0001m.jpg", "Qq77Rr"));
    // These names start with the target's name but do not have NewFileName's form, so they must
    // stay.
    for (const char* mine : {"0001m.jpg.Ab12Cd", "0001m.jpg.backup", "0001m.jpg.before"}) {
        WriteBytes(photos / mine, "the user's");
    }
    // The predicate is asked about target names, so only the leftovers of 0001m.jpg are in reach.
    root->RemoveReplaceLeftovers("Photo/m", [](std::string_view name) { return name == "0001m.jpg"; });
    EXPECT_FALSE(fs::exists(photos / CReplacingWrite::NewFileName("0001m.jpg", "Ab12Cd")));
    // The link with a leftover's name stays, and so does the folder, so only a plain file is taken
    // as a leftover.
    EXPECT_TRUE(
        fs::is_symlink(fs::symlink_status(photos / CReplacingWrite::NewFileName("0001m.jpg", "Zz99Yy"))));
    EXPECT_TRUE(fs::is_directory(photos / CReplacingWrite::NewFileName("0001m.jpg", "Qq77Rr")));
    for (const char* mine : {"0001m.jpg.Ab12Cd", "0001m.jpg.backup", "0001m.jpg.before"}) {
        EXPECT_EQ(ReadBytes(photos / mine), "the user's") << mine;
    }
    EXPECT_EQ(ReadBytes(photos / "0001m.jpg"), "own");
    ExpectOutsideUntouched();
}

TEST_P(ConfinedFolder, APipeADeviceOrASocketInAFilesPlaceIsNeitherWaitedOnNorReadNorReplaced)
{
    const fs::path photos = base / "list/Photo/m";
    ASSERT_TRUE(OddFiles::MakePipe(photos / "0002m.jpg"));
    ASSERT_TRUE(OddFiles::MakeSocket(photos / "0003m.jpg"));
    // Making a device node may be refused to an unprivileged user, so the device's place is tested
    // only when one could be made.
    std::vector<CString> odd = {"Photo/m/0002m.jpg", "Photo/m/0003m.jpg"};
    if (OddFiles::MakeDevice(photos / "0005m.jpg")) {
        odd.push_back("Photo/m/0005m.jpg");
    }
    // A folder in a file's place fails as it always did.
    fs::create_directory(photos / "0004m.jpg");
    // Fired reports whether a reader waited on the pipe; an open for reading of a FIFO with no
    // writer would otherwise block the test.
    const CPipeWatchdog watchdog({photos / "0002m.jpg"});
    CLinksMet run;
    // odd.back() is the device when it could be made and the socket again otherwise; the folder
    // comes first, so the check below still finds FirstNotPlainFile empty after it.
    for (const CString& place : {CString("Photo/m/0004m.jpg"), odd[0], odd[1], odd.back()}) {
        // The folder fails with EISDIR as a plain open does, and each odd file fails with
        // kNotPlainFile.
        const int refused = place == "Photo/m/0004m.jpg" ? EISDIR : FileSystem::kNotPlainFile;
        // The flags include O_TRUNC and O_CREAT, so no open may truncate, create or wait, whatever
        // mode it asks for.
        for (int flags : {O_RDONLY, O_RDWR, O_WRONLY | O_TRUNC, O_RDWR | O_CREAT}) {
            EXPECT_EQ(root->OpenFile(place, flags), -1) << place.GetString() << " " << flags;
            EXPECT_EQ(errno, refused) << place.GetString() << " " << flags;
        }
        EXPECT_FALSE(CFilePlace(root, place).ReplaceContents("written over")) << place.GetString();
        EXPECT_EQ(errno, refused) << place.GetString();
        EXPECT_FALSE(root->AddOwnerWrite(place)) << place.GetString();
        EXPECT_FALSE(root->SetWriteTime(place, 1000000000)) << place.GetString();
        // After the folder nothing has been noted; from the pipe on, a place is noted.
        EXPECT_EQ(run.FirstNotPlainFile().IsEmpty(), refused == EISDIR) << "the folder is not noted";
    }
    EXPECT_EQ(run.FirstNotPlainFile(), FileSystem::FromNative(photos / "0002m.jpg")) << "the first is named";
    EXPECT_TRUE(run.First().IsEmpty()) << "and not as a link";
    EXPECT_TRUE(fs::is_fifo(photos / "0002m.jpg"));
    EXPECT_TRUE(fs::is_socket(photos / "0003m.jpg"));
    EXPECT_TRUE(fs::is_directory(photos / "0004m.jpg") && fs::is_empty(photos / "0004m.jpg"));
    // The folder's time is unchanged, so SetWriteTime refused it as well.
    EXPECT_NE(WriteTime(photos / "0004m.jpg"), 1000000000);
    EXPECT_FALSE(watchdog.Fired()) << "a reader waited on the pipe";

    // The plain file beside them is read and changed as ever.
    EXPECT_EQ(ReadAll(root->OpenFile("Photo/m/0001m.jpg", O_RDONLY)), "own");
    EXPECT_TRUE(root->SetWriteTime("Photo/m/0001m.jpg", 1000000000));
    EXPECT_EQ(WriteTime(photos / "0001m.jpg"), 1000000000);
}

TEST_P(ConfinedFolder, AModeOrATimeChangesOnlyTheFileLookedAtWhileALinkIsSwappedInAndOut)
{
    // Another user who may write into a shared list folder swaps a link to the user's private
    // file in and out of a photo's place as fast as it goes, while the photo is made writable
    // and given its time.
    const fs::path secret = base / "outside/secret.txt";
    // The private file gets a read-only mode and its time is saved, so any change made to it
    // through the link would show.
    fs::permissions(secret, fs::perms::owner_read);
    const std::time_t secretTime = WriteTime(secret);
    const fs::path photo = base / "list/Photo/m/0009m.jpg";
    const fs::path swapped = base / "list/Photo/m/swapped";
    WriteBytes(photo, "photo");
    fs::permissions(photo, fs::perms::owner_read);
    fs::create_symlink(secret, swapped);
    std::atomic<bool> done{false};
    // RENAME_EXCHANGE swaps the two names atomically, so at every instant one name is the photo
    // and the other the link to the private file.
    std::thread swapper([&] {
        while (!done) {
            renameat2(AT_FDCWD, photo.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE);
        }
    });
    int changed = 0;
    // 20000 rounds of both calls race the swapper; each call must either act on the file it looked
    // at or fail, and never reach the private file through the link.
    for (int attempt = 0; attempt < 20000; ++attempt) {
        changed += root->AddOwnerWrite("Photo/m/0009m.jpg") ? 1 : 0;
        root->SetWriteTime("Photo/m/0009m.jpg", 1000000000);
    }
    done = true;
    swapper.join();
    // At least one call must have reached the photo; otherwise the loop proves nothing.
    EXPECT_GT(changed, 0) << "the photo itself was made writable when it stood in its place";
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read) << "the private file keeps its mode";
    EXPECT_EQ(WriteTime(secret), secretTime) << "and its time";
    EXPECT_EQ(ReadBytes(secret), "secret");
}

INSTANTIATE_TEST_SUITE_P(ByResolveAndByWalk, ConfinedFolder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Gives the parameter runs the names Walk and Openat2, which appear
                             // in test names after a slash; SetUp cuts that part off.
                             return info.param ? "Walk" : "Openat2";
                         });

TEST(LinksMet, EachRunNamesTheFirstLinkItMetAndAnInnerRunKeepsItsOwn)
{
    // No run is open yet, so this note belongs to none.
    CLinksMet::Note("/before");
    CLinksMet outer;
    EXPECT_TRUE(outer.First().IsEmpty()) << "a link met outside any run belongs to none";
    CLinksMet::Note("/a");
    CLinksMet::Note("/b");
    {
        CLinksMet inner;
        CLinksMet::Note("/c");
        // The inner run records only what is noted while it is open; the outer run keeps /a, its
        // first, and /c does not replace it.
        EXPECT_EQ(inner.First(), "/c");
    }
    EXPECT_EQ(outer.First(), "/a");
}

} // namespace
