/*
 * Tests the platform file layer. The layer passes names as UTF-8, lists folders sorted without
 * regard to case and makes full paths without dots. CFile writes a new hidden file beside its
 * target and puts it in place only on Close. A CDeferredSync run holds flushing until Finish, can
 * keep files whose bytes are unchanged and names the folder whose flush failed; a CUnsyncedFolders
 * scope records only its own thread's folders. Further tests cover cleaning up the leftovers of
 * killed writes, CStdioFile line reading, and a private temp folder per process, using forked and
 * re-executed copies of this test program.
 */
#include "platform/File.h"
#include "platform/DeferredSync.h"
#include "platform/FileCommitHook.h"
#include "platform/FileException.h"
#include "platform/FileSystem.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ReplacingWrite.h"
#include "platform/StdioFile.h"
#include "platform/UnsyncedFolders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Follows links, and gives an empty string for a missing file.
std::string ReadBytes(const CString& path)
{
    std::ifstream in(FileSystem::ToNative(path), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteBytes(const CString& path, const std::string& bytes)
{
    // A plain ofstream writes in place, so the test setup does not go through the replacing writes
    // under test.
    std::ofstream(FileSystem::ToNative(path), std::ios::binary) << bytes;
}

int CountEntries(const CString& folder)
{
    std::vector<FileSystem::Entry> entries;
    FileSystem::ListFolder(folder, entries);
    return static_cast<int>(entries.size());
}

// A replacing write of target begun in a child process that ends without a word, as a program
// killed during a save does: its new file stays beside the target.
void KillDuringWrite(const CString& target)
{
    // The child ends by _exit, which runs no destructors, so the new file of the write is left
    // behind as a killed program would leave it.
    const pid_t child = fork();
    if (child == 0) {
        CReplacingWrite write = FileSystem::BeginReplace(target);
        // The exit status is 0 only if writing the partial bytes succeeded.
        _exit(write.Write("half") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write began";
}

// The hidden entries of a folder: the new files of writes, killed or under way.
std::vector<std::string> HiddenEntries(const CString& folder)
{
    std::vector<std::string> hidden;
    for (const auto& entry : std::filesystem::directory_iterator(FileSystem::ToNative(folder))) {
        // The new files of writes are the hidden names starting with a dot; any other dot file in
        // the folder is counted too.
        if (entry.path().filename().native().front() == '.') {
            hidden.push_back(entry.path().filename().native());
        }
    }
    return hidden;
}

class FileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each test gets its own folder, named after the test, under this process's private temp
        // folder.
        m_folder = PrivateTempFolder::Get() + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(FileSystem::ToNative(m_folder));
    }
    CString m_folder;
};

} // namespace

TEST_F(FileTest, JapaneseNamesReachTheSystemAsUtf8AndComeBack)
{
    CString path = m_folder + "/写真一覧.txt";
    WriteBytes(path, "x");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(m_folder.GetString()) / u8"写真一覧.txt"));
    std::vector<FileSystem::Entry> entries;
    ASSERT_TRUE(FileSystem::ListFolder(m_folder, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "写真一覧.txt");
    EXPECT_TRUE(entries[0].lossless);
}

TEST_F(FileTest, FullPathsAreAbsoluteWithoutDotsOrDoubleSeparators)
{
    const std::pair<const char*, const char*> paths[] = {{"/a/b/c.zbk", "/a/b/c.zbk"},
                                                         {"/a//b/./c/../d.zbk", "/a/b/d.zbk"},
                                                         {"/a/b/", "/a/b"},
                                                         {"/a/b/..", "/a"},
                                                         {"/a/.", "/a"},
                                                         {"/写真/a.zbk", "/写真/a.zbk"},
                                                         {"", ""}};
    for (const auto& [path, full] : paths) {
        EXPECT_EQ(FileSystem::GetFullPath(path), full) << path;
    }
    EXPECT_EQ(FileSystem::GetFullPath("x.zbk"),
              FileSystem::FromNative(std::filesystem::current_path()) + "/x.zbk");
}

TEST_F(FileTest, ListingIsSortedWithoutRegardToCase)
{
    WriteBytes(m_folder + "/b.txt", "");
    WriteBytes(m_folder + "/A.txt", "");
    WriteBytes(m_folder + "/c.txt", "");
    std::vector<FileSystem::Entry> entries;
    ASSERT_TRUE(FileSystem::ListFolder(m_folder, entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A.txt");
    EXPECT_EQ(entries[2].name, "c.txt");
    EXPECT_FALSE(FileSystem::ListFolder(m_folder + "/missing", entries));
}

TEST_F(FileTest, CreatedFileReplacesTheTargetOnlyWhenClosed)
{
    CString path = m_folder + "/list.zbk";
    WriteBytes(path, "old");
    // The old file gets 0640 so that the test can see whether its mode is carried over to the
    // replacement.
    chmod(FileSystem::ToNative(path).c_str(), 0640);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("new contents", 12);
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(CountEntries(m_folder), 2); // the new file lies beside the old one
        file.Close();
    }
    EXPECT_EQ(ReadBytes(path), "new contents");
    // After Close the new file has taken the target's name, so a single entry remains.
    EXPECT_EQ(CountEntries(m_folder), 1);
    struct stat st
    {
    };
    stat(FileSystem::ToNative(path).c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
}

TEST_F(FileTest, NewFileHasThePermissionsItKeepsWhileItIsWritten)
{
    // The permissions of the new file beside its target while it is written.
    auto writtenMode = [this](const CString& name) {
        // Returns the mode of the new file that lies beside name while it is open, found with
        // IsNewFileOf, or 0 if none was seen.
        CFile file(m_folder + "/" + name, CFile::modeCreate | CFile::modeWrite);
        file.Write("new", 3);
        std::vector<FileSystem::Entry> entries;
        FileSystem::ListFolder(m_folder, entries);
        mode_t mode = 0;
        for (const FileSystem::Entry& entry : entries) {
            struct stat st
            {
            };
            if (CReplacingWrite::IsNewFileOf(entry.name.GetString(), name.GetString()) &&
                stat(entry.native.c_str(), &st) == 0) {
                mode = st.st_mode & 07777;
            }
        }
        file.Close();
        return mode;
    };
    // With umask 022 the expected modes are fixed: a new file gets 0644, and group write on
    // shared.txt is a bit that the mask would strip at creation.
    const mode_t mask = umask(022);
    const CString secret = m_folder + "/secret.txt";
    WriteBytes(secret, "old");
    chmod(FileSystem::ToNative(secret).c_str(), 0600);
    EXPECT_EQ(writtenMode("secret.txt"), 0600u) << "a private file's contents are private while written";
    const CString shared = m_folder + "/shared.txt";
    WriteBytes(shared, "old");
    chmod(FileSystem::ToNative(shared).c_str(), 0664);
    // Group write, which the 022 mask removes at creation, must be given back to the new file.
    EXPECT_EQ(writtenMode("shared.txt"), 0664u) << "bits the creation mask takes are given back";
    EXPECT_EQ(writtenMode("new.txt"), 0644u) << "a new file as the creation mask makes it";
    struct stat st
    {
    };
    ASSERT_EQ(stat(FileSystem::ToNative(shared).c_str(), &st), 0);
    // The replaced file keeps 0664 after Close too.
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    // Restores the process's mask for the tests that follow.
    umask(mask);
}

TEST_F(FileTest, WriteInterruptedByAnExceptionKeepsTheOldFile)
{
    CString path = m_folder + "/list.zbk";
    WriteBytes(path, "old");
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("half", 4);
        // Unwinding out of the scope without Close drops the new file, whereas the plain
        // destruction in FileClosedByItsDestructorIsKept keeps it.
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadBytes(path), "old");
    // One entry: no new file is left beside the target.
    EXPECT_EQ(CountEntries(m_folder), 1);

    CFile aborted(path, CFile::modeCreate | CFile::modeWrite);
    aborted.Write("x", 1);
    // Abort drops the write explicitly, so the old contents stay even after the object is
    // destroyed later.
    aborted.Abort();
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileTest, FilesOfADeferredSyncRunAreWholeAndInPlaceAndAKilledRunLeavesNoHalfFile)
{
    CString done = m_folder + "/done.htm";
    CString half = m_folder + "/half.htm";
    WriteBytes(half, "old page");
    const pid_t child = fork();
    if (child == 0) {
        // Inside a run, the first file is closed and must be in place and whole, even though the
        // run never reaches its end.
        CDeferredSync sync;
        CFile first(done, CFile::modeCreate | CFile::modeWrite);
        first.Write("<html>done</html>", 17);
        first.Close();
        CFile second(half, CFile::modeCreate | CFile::modeWrite);
        second.Write("<html>ha", 8);
        // Flush writes out the buffered bytes but does not close the file, so the half page must
        // not replace the old one.
        second.Flush();
        _exit(0); // killed before the page is complete and before the run's end
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(ReadBytes(done), "<html>done</html>");
    EXPECT_EQ(ReadBytes(half), "old page");

    // Runs nest: the inner run's Finish returns true while the outer run goes on.
    CDeferredSync outer;
    {
        CDeferredSync inner;
        CFile file(half, CFile::modeCreate | CFile::modeWrite);
        file.Write("new page", 8);
        file.Close();
        // Inside a run, a closed file is in place at once, before any Finish.
        EXPECT_EQ(ReadBytes(half), "new page");
        EXPECT_TRUE(inner.Finish());
    }
    std::filesystem::create_directories(FileSystem::ToNative(m_folder + "/gone"));
    CFile(m_folder + "/gone/a.htm", CFile::modeCreate | CFile::modeWrite).Close();
    // The folder written during the run is removed before Finish, which must still succeed.
    std::filesystem::remove_all(FileSystem::ToNative(m_folder + "/gone"));
    EXPECT_TRUE(outer.Finish()) << "a folder removed during the run is no failure";
    // Calling Finish a second time on the same run also returns true.
    EXPECT_TRUE(outer.Finish());
}

TEST_F(FileTest, ARunOfWholeWritesKilledBeforeACommitLeavesEveryFileWhole)
{
    const CString first = m_folder + "/a.htm";
    const CString second = m_folder + "/b.htm";
    WriteBytes(first, "old a, the longer of the two");
    WriteBytes(second, "old b");
    const pid_t child = fork();
    if (child == 0) {
        CDeferredSync sync;
        FileSystem::ReplaceContents(first, "new a");
        // The commit hook is called when a replaced file is about to be put in place; exiting
        // there gives status 0 after the first file was committed and before the second, while
        // status 1 would mean the hook was never reached.
        FileSystem::SetCommitHook([](const CString&) -> int { _exit(0); });
        FileSystem::ReplaceContents(second, "new b");
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The first replacement is whole and the second never happened, so neither file is left half
    // written.
    EXPECT_EQ(ReadBytes(first), "new a");
    EXPECT_EQ(ReadBytes(second), "old b");
}

TEST_F(FileTest, ARunThatKeepsUnchangedFilesLeavesOnlyThoseWithTheSameBytesInPlace)
{
    namespace fs = std::filesystem;
    auto inode = [this](const char* name) {
        struct stat st
        {
        };
        stat(FileSystem::ToNative(m_folder + "/" + name).c_str(), &st);
        return st.st_ino;
    };
    auto modified = [this](const char* name) {
        return fs::last_write_time(FileSystem::ToNative(m_folder + "/" + name));
    };
    const char* const names[] = {"same.htm", "changed.htm", "oneByte.htm", "shared.htm", "plain.htm"};
    for (const char* name : names) {
        // All five files start with the same bytes and a write time an hour back, so a kept file
        // shows by its unchanged time.
        WriteBytes(m_folder + "/" + name, "<html>page</html>");
        fs::last_write_time(FileSystem::ToNative(m_folder + "/" + name),
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // twin.htm is a hard link, so shared.htm has two names.
    fs::create_hard_link(FileSystem::ToNative(m_folder + "/shared.htm"),
                         FileSystem::ToNative(m_folder + "/twin.htm"));
    std::map<std::string, ino_t> before;
    for (const char* name : names) {
        before[name] = inode(name);
    }
    const fs::file_time_type hourAgo = modified("same.htm");
    {
        // Unchanged::Kept makes a write whose bytes match the file's leave the existing file in
        // place instead of replacing it.
        CDeferredSync sync(CDeferredSync::Unchanged::Kept);
        CFile same(m_folder + "/same.htm", CFile::modeCreate | CFile::modeWrite);
        same.Write("<html>page</html>", 17);
        same.Close();
        EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/changed.htm", "<html>new page</html>"));
        // The length is the same and only one byte differs (the case of the last L), so comparing
        // lengths alone would wrongly keep this file.
        EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/oneByte.htm", "<html>page</htmL>"));
        // The bytes match, but the file also has another name through the hard link, so it is
        // replaced and twin.htm keeps the old inode.
        EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/shared.htm", "<html>page</html>"));
        EXPECT_TRUE(sync.Finish());
    }
    EXPECT_EQ(inode("same.htm"), before["same.htm"]) << "the same bytes leave the file in place";
    EXPECT_EQ(modified("same.htm"), hourAgo) << "with the time it had, for tools that mirror by times";
    EXPECT_EQ(ReadBytes(m_folder + "/changed.htm"), "<html>new page</html>");
    EXPECT_EQ(ReadBytes(m_folder + "/oneByte.htm"), "<html>page</htmL>");
    EXPECT_NE(inode("oneByte.htm"), before["oneByte.htm"]);
    EXPECT_NE(inode("shared.htm"), before["shared.htm"]) << "a file with another name is not the one written";
    EXPECT_EQ(inode("twin.htm"), before["shared.htm"]);
    // 6 is the five files plus twin.htm: the kept write's new file was removed.
    EXPECT_EQ(CountEntries(m_folder), 6) << "no new file is left beside a kept one";

    // Other runs, and writes outside a run, replace every file.
    CDeferredSync sync;
    // A run made without Kept replaces a file even when its bytes are identical, which gives a new
    // inode.
    EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/plain.htm", "<html>page</html>"));
    EXPECT_NE(inode("plain.htm"), before["plain.htm"]);
}

TEST_F(FileTest, ARunWhoseDiskCannotBeFlushedSaysWhichFolderAndWhy)
{
    std::filesystem::create_directories(FileSystem::ToNative(m_folder + "/sub"));
    std::vector<std::filesystem::path> flushed;
    // The hook is called with each folder as it is flushed, and its return value is taken as that
    // folder's errno; sub fails with EIO.
    FileSystem::SetFlushHook([&flushed](const std::filesystem::path& folder) {
        flushed.push_back(folder);
        return folder.filename() == "sub" ? EIO : 0;
    });
    CDeferredSync sync;
    for (const char* name : {"/a.htm", "/sub/b.htm", "/sub/c.htm"}) {
        EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + name, "page"));
    }
    // Renamed since it was written, the folder is still the one flushed.
    std::filesystem::rename(FileSystem::ToNative(m_folder + "/sub"),
                            FileSystem::ToNative(m_folder + "/moved"));
    // Finish returns false with errno set to the failure, and FailedFolder names the folder by the
    // path it had when it was written.
    EXPECT_FALSE(sync.Finish());
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(sync.FailedFolder(), FileSystem::ToNative(m_folder + "/sub"));
    // 2 is m_folder and sub, each flushed once even though sub received two files; m_folder is
    // flushed even though sub failed.
    EXPECT_EQ(flushed.size(), 2u) << "each folder once, the others flushed too";
    // Clears the hook so that later tests flush normally.
    FileSystem::SetFlushHook(nullptr);
}

// The photos of an import are written on several threads while the program goes on with other
// files: only the writes of a thread inside a scope wait for the later flush.
TEST_F(FileTest, OnlyTheWritesOfAThreadInsideAScopeWaitForItsFlush)
{
    for (const char* folder : {"/photos", "/other", "/later"}) {
        std::filesystem::create_directories(FileSystem::ToNative(m_folder + folder));
    }
    CUnsyncedFolders unsynced;
    {
        // The scope records the folders of writes made by the thread that opened it, into the
        // shared set.
        CUnsyncedFolders::Scope scope(unsynced);
        EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/photos/0001.jpg", "photo"));
        // A thread started inside the scope is a different thread, so its folder is not recorded.
        std::thread([this] {
            EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/other/a.txt", "a"));
        }).join();
    }
    // The scope has ended, so this write is not recorded either.
    EXPECT_TRUE(FileSystem::ReplaceContents(m_folder + "/later/b.txt", "b"));
    std::vector<std::filesystem::path> flushed;
    // The hook is set only now, so only the flushes done by Flush are seen.
    FileSystem::SetFlushHook([&flushed](const std::filesystem::path& folder) {
        flushed.push_back(folder);
        return 0;
    });
    EXPECT_TRUE(unsynced.Flush());
    FileSystem::SetFlushHook(nullptr);
    EXPECT_EQ(flushed, std::vector<std::filesystem::path>{FileSystem::ToNative(m_folder + "/photos")});
    // Flush empties the set.
    EXPECT_TRUE(unsynced.IsEmpty());
}

TEST_F(FileTest, TheCleanUpOfKilledWritesTakesItsOwnNewFilesAndNeverAUsersFile)
{
    const CString list = m_folder + "/sample.zbk";
    WriteBytes(list, "list");
    WriteBytes(m_folder + "/other.zbk", "another list");
    // The user's own copies, named as people name them, and one named like a new file of the
    // list but for another target.
    const std::vector<CString> mine = {"/sample.zbk.backup", "/sample.zbk.before", "/sample.zbk.AbC123",
                                       "/sample.zbk.zantoby", "/.sample.zbk.zantoby-0123abcdAbC123"};
    for (const CString& name : mine) {
        WriteBytes(m_folder + name, "the user's");
    }
    // Two killed writes of the list and one of other.zbk leave three new files; with the user's
    // own hidden file that makes 4 hidden entries.
    KillDuringWrite(list);
    KillDuringWrite(list);
    KillDuringWrite(m_folder + "/other.zbk"); // another program may be saving that list
    ASSERT_EQ(HiddenEntries(m_folder).size(), 4u);
    for (const std::string& name : HiddenEntries(m_folder)) {
        // Each new file's name fits within the 255-byte limit on a name.
        EXPECT_LE(name.size(), 255u);
        EXPECT_NE(name.find(".zantoby-"), std::string::npos) << name << " carries the program's mark";
    }

    // Cleans up for the list only: its two leftovers go, and the user's files and other.zbk's
    // leftover stay.
    FileSystem::RemoveReplaceLeftovers(list);
    for (const CString& name : mine) {
        EXPECT_EQ(ReadBytes(m_folder + name), "the user's") << name.GetString();
    }
    EXPECT_EQ(ReadBytes(list), "list");
    const std::vector<std::string> left = HiddenEntries(m_folder);
    ASSERT_EQ(left.size(), 2u) << "only the list's own two leftovers went";
    // Of the two remaining hidden entries, the one that is not the user's must be other.zbk's new
    // file.
    EXPECT_TRUE(CReplacingWrite::IsNewFileOf(
        left[0] == ".sample.zbk.zantoby-0123abcdAbC123" ? left[1] : left[0], "other.zbk"));
}

TEST_F(FileTest, AFileOfTheLongestNameIsReplacedAndItsLeftoversAreToldFromThoseOfItsNeighbours)
{
    // Two names of 255 bytes, alike in all but their last letter; the part a new file's name
    // holds ends between two characters.
    CString stem = "a";
    // "a", 82 three-byte characters, "bcd" and "x.zbk" make 1 + 246 + 3 + 5 = 255 bytes, the
    // longest name allowed.
    for (int i = 0; i < 82; ++i) {
        stem += "写";
    }
    stem += "bcd";
    const CString first = m_folder + "/" + stem + "x.zbk";
    const CString second = m_folder + "/" + stem + "y.zbk";
    ASSERT_EQ(FileSystem::ToNative(first).filename().native().size(), 255u);
    for (const CString& path : {first, second}) {
        WriteBytes(path, "old");
        // Even a target with a 255-byte name must be replaceable, so its new file's name has to be
        // shortened to fit.
        EXPECT_TRUE(FileSystem::ReplaceContents(path, "new")) << "errno " << errno;
        EXPECT_EQ(ReadBytes(path), "new");
        KillDuringWrite(path);
    }
    std::vector<FileSystem::Entry> entries;
    ASSERT_TRUE(FileSystem::ListFolder(m_folder, entries));
    for (const FileSystem::Entry& entry : entries) {
        // lossless shows that each name decodes without loss, so no shortened name was cut in the
        // middle of a multibyte character.
        EXPECT_TRUE(entry.lossless) << entry.native << " is cut between characters";
    }
    // Removing first's leftovers must leave second's, even though their shortened parts may look
    // alike.
    FileSystem::RemoveReplaceLeftovers(first);
    const std::vector<std::string> left = HiddenEntries(m_folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(CReplacingWrite::IsNewFileOf(left[0], FileSystem::ToNative(second).filename().native()));
    FileSystem::RemoveReplaceLeftovers(second);
    EXPECT_TRUE(HiddenEntries(m_folder).empty());
}

TEST_F(FileTest, FileClosedByItsDestructorIsKept)
{
    CString path = m_folder + "/a.txt";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    // The scope ended without an exception, so the destructor put the written file in place.
    EXPECT_EQ(ReadBytes(path), "abc");
}

TEST_F(FileTest, WriteThroughALinkReplacesTheLinkedFile)
{
    CString real = m_folder + "/real.txt";
    CString link = m_folder + "/link.txt";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(FileSystem::ToNative(real), FileSystem::ToNative(link));
    CFile file(link, CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Close();
    // The link stays a link, and the file it names is the one replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(FileSystem::ToNative(link)));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST_F(FileTest, OpenFailuresNameTheirCause)
{
    CFile file;
    CFileException error(CFileException::none, 0, "");
    EXPECT_FALSE(file.Open(m_folder + "/missing.txt", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(m_folder + "/no/such/folder.txt", CFile::modeCreate | CFile::modeWrite, &error));
    // Opening a folder for reading fails, with the cause accessDenied.
    EXPECT_FALSE(file.Open(m_folder, CFile::modeRead, &error)) << "a folder is not a file";
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    // Without an exception object to fill, the constructor throws CFileException instead.
    EXPECT_THROW(CFile(m_folder + "/missing.txt", CFile::modeRead), CFileException);
}

TEST_F(FileTest, NoTruncateOpensInPlaceAndCreatesWhenMissing)
{
    CString path = m_folder + "/a.txt";
    WriteBytes(path, "abcdef");
    CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    // modeNoTruncate opens the existing file in place: its 6 bytes are kept, and the write goes
    // after the seek to the end.
    EXPECT_EQ(file.SeekToEnd(), 6);
    file.Write("g", 1);
    file.Close();
    EXPECT_EQ(ReadBytes(path), "abcdefg");
    CFile created(m_folder + "/b.txt", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    // The same flags create a missing file, with length 0.
    EXPECT_EQ(created.GetLength(), 0);
}

TEST_F(FileTest, TextModeStoresLineFeedsAsCrLf)
{
    CString path = m_folder + "/t.txt";
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    // typeText writes each line feed as CR LF.
    out.WriteString("表\n二行目\n");
    out.Close();
    EXPECT_EQ(ReadBytes(path), std::string("表\r\n二行目\r\n"));

    WriteBytes(path, "a\r\nb\rc\nlast");
    // Opened with no type flag, the file still has CR LF end a line, as it does in text mode.
    CStdioFile in(path, CFile::modeRead);
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "b\rc") << "a lone CR stays";
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(in.ReadString(line));
}

// Lines come whole however long they are and whatever bytes they hold; only a CR right before
// the line feed goes, and only in text mode.
TEST_F(FileTest, LinesKeepEveryByteButTheirEnd)
{
    CString path = m_folder + "/t.txt";
    const std::string longLine(100000, 'x');
    // The bytes are "a", NUL, "b", CR, CR LF; then CR LF alone; then a 100000-byte line; then
    // "end" with a trailing CR and no line feed.
    WriteBytes(path, std::string("a\0b\r\r\n\r\n", 8) + longLine + "\nend\r");
    CStdioFile in(path, CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    // Only the CR just before the line feed goes, so "a\0b\r" keeps its NUL and its first CR.
    EXPECT_EQ(line.str(), std::string("a\0b\r", 4));
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line.str(), longLine);
    char buffer[3];
    // A 3-byte buffer takes 2 bytes and the terminating NUL, leaving "d\r" for the next read.
    ASSERT_NE(in.ReadString(buffer, 3), nullptr);
    EXPECT_STREQ(buffer, "en");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "d\r") << "a CR at the end of the file stays";
    EXPECT_FALSE(in.ReadString(line));

    CStdioFile binary(path, CFile::modeRead | CFile::typeBinary);
    ASSERT_TRUE(binary.ReadString(line));
    // In binary mode no CR is dropped: the first line keeps both of its CRs, and the next line is
    // the lone CR.
    EXPECT_EQ(line.str(), std::string("a\0b\r\r", 5));
    ASSERT_TRUE(binary.ReadString(line));
    EXPECT_EQ(line, "\r");
}

TEST_F(FileTest, BufferReadKeepsTheLineFeedAndStopsAtTheLimit)
{
    CString path = m_folder + "/t.txt";
    WriteBytes(path, "abcdef\r\ngh");
    CStdioFile in(path, CFile::modeRead | CFile::typeText);
    char buffer[5];
    // A 5-byte buffer holds at most 4 bytes; a line that fits keeps its line feed, with CR LF
    // turned into "\n".
    ASSERT_NE(in.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "abcd");
    ASSERT_NE(in.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "ef\n");
    ASSERT_NE(in.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "gh");
    // At the end of the file the buffer read returns nullptr.
    EXPECT_EQ(in.ReadString(buffer, 5), nullptr);
}

TEST_F(FileTest, BinaryModeLeavesBytesAlone)
{
    CString path = m_folder + "/b.bin";
    CStdioFile out(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    out.WriteString("a\nb");
    out.Close();
    // Binary mode writes the line feed unchanged.
    EXPECT_EQ(ReadBytes(path), "a\nb");
}

// Run in a second copy of the test program by the test below.
TEST(PrivateTempFolder, SecondCopyOfTheProgram)
{
    // Only the parent test sets this variable, so in a normal run this test skips.
    const char* report = std::getenv("ZANTOBY_TEMP_REPORT");
    if (report == nullptr) {
        GTEST_SKIP() << "runs only as the second copy";
    }
    const CString& theirs = PrivateTempFolder::Get();
    // Uses the same name as the parent's file, so if both copies shared a folder the parent's
    // contents would change.
    std::ofstream(FileSystem::ToNative(theirs + "Zantoby_undo.A")) << "x";
    // Passes the folder's path back to the parent through the report file.
    std::ofstream(report) << theirs.GetString();
}

TEST(PrivateTempFolder, IsPrivateToTheProcessAndRemovedAtItsExit)
{
    const CString& mine = PrivateTempFolder::Get();
    // The path ends with a slash, so names can be appended to it directly.
    ASSERT_EQ(mine.Right(1), "/");
    struct stat st
    {
    };
    ASSERT_EQ(stat(FileSystem::ToNative(mine).c_str(), &st), 0);
    // Mode 0700: the folder is open to its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::ofstream(FileSystem::ToNative(mine + "Zantoby_undo.A")) << "mine";

    CString report = mine + "report.txt";
    pid_t child = fork();
    if (child == 0) {
        setenv("ZANTOBY_TEMP_REPORT", report.GetString(), 1);
        // /proc/self/exe starts this same test program again, filtered to the second-copy test;
        // 127 reports that exec failed.
        execl("/proc/self/exe", "FileTest", "--gtest_filter=PrivateTempFolder.SecondCopyOfTheProgram",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CString theirs(ReadBytes(report));
    ASSERT_FALSE(theirs.IsEmpty());
    EXPECT_NE(theirs, mine);
    // The copy's folder was removed when that copy ended normally.
    EXPECT_FALSE(FileSystem::Exists(theirs)) << "removed when that copy ended";
    EXPECT_EQ(ReadBytes(mine + "Zantoby_undo.A"), "mine") << "ours is untouched";
}

// Run in a copy of the test program by the test below: makes its folder under $TMPDIR with
// working files in it and a link to a file outside, names the folder on descriptor 3 and then
// either ends at once, leaving everything as a killed copy does, or runs on until descriptor 4
// reaches its end.
TEST(PrivateTempFolder, CopyThatEndsWithoutTidying)
{
    const char* end = std::getenv("ZANTOBY_TEMP_COPY");
    if (end == nullptr) {
        GTEST_SKIP() << "runs only as a copy started by the test below";
    }
    const CString& folder = PrivateTempFolder::Get();
    std::filesystem::create_directories(FileSystem::ToNative(folder + "ZantobyPhoto-1/org"));
    WriteBytes(folder + "ZantobyPhoto-1/org/0000.jpg", "jpeg");
    WriteBytes(folder + "Zantoby_undo.A", "undo");
    // This link points to the parent's file; removing the folder must take the link without
    // following it.
    std::filesystem::create_symlink(std::getenv("ZANTOBY_TEMP_OUTSIDE"),
                                    FileSystem::ToNative(folder + "outside"));
    // The line feed tells the parent's read loop where the name ends.
    const std::string named = folder.str() + "\n";
    if (write(3, named.data(), named.size()) != static_cast<ssize_t>(named.size())) {
        _exit(1);
    }
    close(3);
    if (std::string_view(end) == "wait") {
        // Reads until end of file, which comes when the parent closes its end of the pipe or the
        // copy is killed.
        for (char byte = 0; read(4, &byte, 1) > 0;) {
        }
    }
    _exit(0); // no destructor runs, as in a copy that was killed
}

// A copy of the program that was killed leaves its folder; the next copy to start removes it,
// but never the folder of a copy that still runs, nor anything not exactly one of those folders.
TEST(PrivateTempFolder, FoldersOfCopiesThatEndedAreRemovedAndThoseOfRunningOnesKept)
{
    const CString& mine = PrivateTempFolder::Get();
    const std::filesystem::path base = FileSystem::ToNative(mine + "temp");
    std::filesystem::create_directories(base);
    const CString outside = mine + "outside.txt";
    WriteBytes(outside, "the user's");

    struct Copy
    {
        pid_t pid = -1;
        int hold = -1; // closing it lets the copy end
        CString folder;
    };
    auto start = [&](const char* end) {
        int named[2];
        int held[2];
        EXPECT_EQ(pipe(named), 0);
        EXPECT_EQ(pipe(held), 0);
        Copy copy;
        copy.pid = fork();
        if (copy.pid == 0) {
            // The write end of named becomes descriptor 3 and the read end of held descriptor 4,
            // where the copy expects them.
            dup2(named[1], 3);
            dup2(held[0], 4);
            // TMPDIR points at base, so the copy makes its folder under base.
            setenv("TMPDIR", base.c_str(), 1);
            setenv("ZANTOBY_TEMP_COPY", end, 1);
            setenv("ZANTOBY_TEMP_OUTSIDE", FileSystem::ToNative(outside).c_str(), 1);
            execl("/proc/self/exe", "FileTest", "--gtest_filter=PrivateTempFolder.CopyThatEndsWithoutTidying",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent closes its copies of the child's ends, so reading named ends once the child
        // closes descriptor 3, and the child sees end of file on descriptor 4 once hold is closed.
        close(named[1]);
        close(held[0]);
        copy.hold = held[1];
        std::string line;
        for (char byte = 0; read(named[0], &byte, 1) == 1 && byte != '\n';) {
            line += byte;
        }
        close(named[0]);
        copy.folder = CString(line);
        return copy;
    };
    // A signal of 0 sends nothing: closing hold and waiting lets a waiting copy end by itself.
    auto endOf = [](Copy& copy, int signal) {
        if (signal != 0) {
            kill(copy.pid, signal);
        }
        close(copy.hold);
        int status = 0;
        EXPECT_EQ(waitpid(copy.pid, &status, 0), copy.pid);
    };

    Copy killed = start("exit");
    endOf(killed, 0);
    Copy running = start("wait");
    // The killed copy's folder is still there, since that copy exited without tidying.
    ASSERT_TRUE(FileSystem::IsDirectory(killed.folder));
    ASSERT_TRUE(FileSystem::IsDirectory(running.folder));
    // The folder path ends with a slash, so the first parent_path drops only the empty last part
    // and the second one reaches base.
    EXPECT_EQ(FileSystem::ToNative(killed.folder).parent_path().parent_path(), base)
        << "made where TMPDIR says";

    // Left alone: a folder without a mark (an older version's, or one being made), a link in a
    // folder's place, and folders of other names, even with a mark nobody holds.
    const std::filesystem::path kept[] = {base / "zantoby-Old123", base / "zantoby-toolong1",
                                          base / "other-abc123", base / "elsewhere"};
    for (const std::filesystem::path& folder : kept) {
        std::filesystem::create_directories(folder);
        WriteBytes(FileSystem::FromNative(folder / "file"), "kept");
        // kept[0] gets no owner mark, while the other three folders carry one.
        if (folder != kept[0]) {
            WriteBytes(FileSystem::FromNative(folder / ".zantoby-owner"), "");
        }
    }
    // A link named like a folder stands in a folder's place and points to elsewhere.
    std::filesystem::create_directory_symlink(base / "elsewhere", base / "zantoby-Link12");

    // Only the killed copy's folder is removed; the running copy's folder and every kept entry
    // stay.
    EXPECT_EQ(PrivateTempFolder::RemoveAbandonedIn(base), 1);
    EXPECT_FALSE(std::filesystem::exists(FileSystem::ToNative(killed.folder))) << "the killed copy's";
    EXPECT_EQ(ReadBytes(running.folder + "Zantoby_undo.A"), "undo") << "the running copy's";
    EXPECT_EQ(ReadBytes(outside), "the user's") << "a link inside is removed, never followed";
    for (const std::filesystem::path& folder : kept) {
        EXPECT_EQ(ReadBytes(FileSystem::FromNative(folder / "file")), "kept") << folder;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(base / "zantoby-Link12"));
    EXPECT_EQ(ReadBytes(mine + "outside.txt"), "the user's");

    // Once it is killed too, its folder goes at the next start.
    endOf(running, SIGKILL);
    // Once the running copy is killed, its folder goes at the next call, and a third call finds
    // nothing to remove.
    EXPECT_EQ(PrivateTempFolder::RemoveAbandonedIn(base), 1);
    EXPECT_FALSE(std::filesystem::exists(FileSystem::ToNative(running.folder)));
    EXPECT_EQ(PrivateTempFolder::RemoveAbandonedIn(base), 0);
    // This process's own folder is not touched.
    EXPECT_TRUE(FileSystem::IsDirectory(mine)) << "this copy's own";
}

TEST(PrivateTempFolder, ForkedChildLeavesTheFolderToItsParent)
{
    const CString& mine = PrivateTempFolder::Get();
    pid_t child = fork();
    if (child == 0) {
        // std::exit runs the static destructors in the child, which must not remove the folder
        // that the parent still uses.
        std::exit(0); // runs the static destructors
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(FileSystem::IsDirectory(mine));
}
