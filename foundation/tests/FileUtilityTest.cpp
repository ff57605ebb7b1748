/*
 * Exercises the file helpers: wildcard matching, listing, deleting, copying, moving and finding
 * standard folders. Each test builds its files under a ScratchFolder, addresses them with its /
 * operator, and checks results through FileSystem and ScratchFolder reads. Paths are CStrings and
 * are converted with FileSystem::ToNative wherever std::filesystem or POSIX calls need them. This
 * lets tests create names that Shift JIS cannot hold, so the helpers' handling of such names can
 * be checked.
 */
#include "foundation/FileUtility.h"
#include "support/ScratchFolder.h"

#include "foundation/PathName.h"
#include "platform/ConfinedFolder.h"
#include "platform/Cp932.h"
#include "platform/DeferredSync.h"
#include "platform/FilePlace.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <utility>

namespace {

bool Exists(const CString& path)
{
    return FileSystem::Exists(path);
}

} // namespace

TEST(FileNamePattern, FollowsTheWindowsWildcardRules)
{
    EXPECT_TRUE(MatchFileName("DSC0001.JPG", "*.jpg")) << "case is ignored";
    EXPECT_TRUE(MatchFileName("README", "*.*")) << "*.* also takes names without a dot";
    EXPECT_TRUE(MatchFileName("Zantoby12", "Zantoby*.*"));
    EXPECT_TRUE(MatchFileName("a.b.c", "*.c"));
    EXPECT_FALSE(MatchFileName("a.jpeg", "*.jpg"));
    EXPECT_TRUE(MatchFileName("0001m.jpg", "????m.jpg"));
    EXPECT_FALSE(MatchFileName("001m.jpg", "????m.jpg"));
    EXPECT_TRUE(MatchFileName("写真1.jpg", "??1.jpg")) << "a double-byte character is one character";
    EXPECT_TRUE(MatchFileName("ＡＢＣ.txt", "ａｂｃ.TXT")) << "full-width letters fold too";
    EXPECT_FALSE(MatchFileName("abc", "*.txt"));
    EXPECT_TRUE(MatchFileName("x081207-0001.jpg", "x081207*.jpg"));
}

TEST(ListFiles, ListsSubFoldersFirstWithRelativeNames)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "a.err", "");
    ScratchFolder::WriteBytes(scratch / "b.txt", "");
    ScratchFolder::WriteBytes(scratch / "sub/b.ERR", "");
    ScratchFolder::WriteBytes(scratch / "sub/deeper/c.err", "");
    CStringArray list;
    // A recursive listing gives names relative to the pattern's folder. Subfolder files come
    // before the folder's own, deeper folders come first, and the extension matches regardless of
    // case.
    EXPECT_EQ(ListFiles(scratch / "*.err", &list, true), 3);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[0], "sub/deeper/c.err");
    EXPECT_EQ(list[1], "sub/b.ERR");
    EXPECT_EQ(list[2], "a.err");

    // Without recursion, only a.err and b.txt match *.*.
    EXPECT_EQ(ListFiles(scratch / "*.*", &list, false), 2) << "folders are not counted";
    // A null list still yields the count.
    EXPECT_EQ(ListFiles(scratch / "*.err", nullptr, false), 1);
    // A folder that does not exist gives 0 and leaves the list empty, not holding the earlier
    // results.
    EXPECT_EQ(ListFiles(scratch / "missing/*.*", &list, false), 0);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(ListFiles, NamesShiftJisCannotHoldAreLeftOutAndNamed)
{
    ScratchFolder scratch;
    const std::filesystem::path root = FileSystem::ToNative(scratch.Path());
    ScratchFolder::WriteBytes(scratch / "a.jpg", "");
    // These names are created through std::filesystem paths because a CString path could not carry
    // them.
    std::ofstream(root / "emoji\xF0\x9F\x98\x80.jpg").put('x');
    std::ofstream(root / "emoji\xF0\x9F\x98\x80.txt").put('x');
    std::filesystem::create_directories(root / "\xF0\xA0\xAE\xB7\xE7\x94\xB0"); // 𠮷田
    std::ofstream(root / "\xF0\xA0\xAE\xB7\xE7\x94\xB0" / "b.jpg").put('x');
    CStringArray list;
    CStringArray unheld;
    // Names that do not fit are left out of the count and the list. They are reported in unheld,
    // with ■ in place of each such character. The .txt name does not match the pattern, so it is
    // not reported.
    EXPECT_EQ(ListFiles(scratch / "*.jpg", &list, true, &unheld), 1);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], "a.jpg");
    ASSERT_EQ(unheld.GetSize(), 2);
    EXPECT_EQ(unheld[0], "■田");
    EXPECT_EQ(unheld[1], "emoji■.jpg");
    // Without recursion the folder is not entered, so only the file name is reported. unheld is
    // refilled rather than appended to.
    EXPECT_EQ(ListFiles(scratch / "*.jpg", &list, false, &unheld), 1);
    ASSERT_EQ(unheld.GetSize(), 1) << "a folder not searched is not named";
}

TEST(DescribeUnheldPath, NamesTheCharactersAndShowsWhere)
{
    // A path whose characters all fit gives an empty message.
    EXPECT_EQ(DescribeUnheldPath("/home/u/\xE8\xA1\xA8.zbk"), "");
    const CString message = DescribeUnheldPath("/home/u/\xF0\xA0\xAE\xB7\xE7\x94\xB0/list.zbk");
    // The message names the code point and shows the path with ■ in its place.
    EXPECT_NE(message.Find("U+20BB7"), -1);
    EXPECT_NE(message.Find("/home/u/■田/list.zbk"), -1);

    CStringArray names;
    EXPECT_EQ(DescribeUnheldNames(names), "");
    for (int i = 0; i < 12; ++i) {
        names.Add(i == 0 ? CString("emoji■.jpg") : CString("x"));
    }
    const CString listed = DescribeUnheldNames(names);
    EXPECT_NE(listed.Find("\nemoji■.jpg\n"), -1);
    // Twelve names leave 2 unlisted, so the message lists ten of them.
    EXPECT_NE(listed.Find("ほか 2 件"), -1);
}

TEST(DeletePath, RefusesCatastrophicPaths)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "keep.txt", "x");
    // Both functions refuse each of these: empty or blank paths, the root, bare or relative
    // patterns, and anything with .. or a lone dot.
    for (const char* path : {"", "  ", "/", "//", "*.*", "*", "/*.*", "sub/*.jpg", "/tmp/..", "."}) {
        EXPECT_FALSE(DeletePath(path)) << "'" << path << "'";
        EXPECT_FALSE(DeleteFiles(path)) << "'" << path << "'";
    }
    // The test's home folder is scratch/home, as GetMyDocumentsFolder shows below. Deleting that
    // folder, or everything in it, is refused.
    EXPECT_FALSE(DeletePath(scratch.Path() + "/home")) << "the home folder";
    EXPECT_FALSE(DeletePath(scratch.Path() + "/home/"));
    EXPECT_FALSE(DeletePath(scratch.Path() + "/home/*.*")) << "everything in the home folder";
    EXPECT_FALSE(DeletePath(scratch.Path() + "/../x"));
    EXPECT_TRUE(Exists(scratch / "keep.txt"));
}

TEST(DeletePath, DeletesFilesFoldersAndPatterns)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "Photo-A/org/0000.jpg", "x");
    ScratchFolder::WriteBytes(scratch / "a.jpg", "x");
    ScratchFolder::WriteBytes(scratch / "b.JPG", "x");
    ScratchFolder::WriteBytes(scratch / "c.drw", "x");
    // A folder is removed together with its contents. A pattern deletes the matching files
    // whatever the case of their extension.
    EXPECT_TRUE(DeletePath(scratch / "Photo-A"));
    EXPECT_FALSE(Exists(scratch / "Photo-A"));
    EXPECT_TRUE(DeletePath(scratch / "*.jpg"));
    EXPECT_FALSE(Exists(scratch / "a.jpg"));
    EXPECT_FALSE(Exists(scratch / "b.JPG"));
    EXPECT_TRUE(Exists(scratch / "c.drw"));
    // For DeletePath, having nothing to delete is a failure, unlike DeleteFiles below.
    EXPECT_FALSE(DeletePath(scratch / "missing.txt"));
}

TEST(DeleteFiles, LeavesFoldersAlone)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "Zantoby1.A", "x");
    ScratchFolder::WriteBytes(scratch / "Zantoby-work/list.zbk", "x");
    // The pattern deletes files only. A folder whose name matches is left in place with its
    // contents.
    EXPECT_TRUE(DeleteFiles(scratch / "Zantoby*.*"));
    EXPECT_FALSE(Exists(scratch / "Zantoby1.A"));
    EXPECT_TRUE(Exists(scratch / "Zantoby-work/list.zbk"));
    EXPECT_TRUE(DeleteFiles(scratch / "none*.*")) << "nothing to delete is no failure";
}

TEST(CopyFiles, CopiesFilesFoldersAndPatterns)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "work/Photo/org/0000.jpg", "photo");
    ScratchFolder::WriteBytes(scratch / "work/Photo/m/0000m.jpg", "middle");
    ScratchFolder::WriteBytes(scratch / "work/list.zbk", "list");
    ASSERT_TRUE(CopyFiles(scratch / "work/Photo/*.*", scratch / "saved/Photo-A"));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "saved/Photo-A/org/0000.jpg"), "photo");
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "saved/Photo-A/m/0000m.jpg"), "middle");

    ASSERT_TRUE(CopyFiles(scratch / "work/list.zbk", scratch / "saved"));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "saved/list.zbk"), "list");
    ScratchFolder::WriteBytes(scratch / "work/list.zbk", "newer");
    // Copying onto an existing file replaces it.
    ASSERT_TRUE(CopyFiles(scratch / "work/list.zbk", scratch / "saved/list.zbk"));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "saved/list.zbk"), "newer") << "replaced";

    ASSERT_TRUE(CopyFiles(scratch / "work/Photo", scratch / "backup"));
    EXPECT_TRUE(Exists(scratch / "backup/org/0000.jpg")) << "a folder copied to a new name";
    // A target that lies inside the source is refused.
    EXPECT_FALSE(CopyFiles(scratch / "work", scratch / "work/inside")) << "never into itself";
    EXPECT_FALSE(CopyFiles(scratch / "missing.txt", scratch / "saved"));
}

TEST(CopySingleFile, InARunThatKeepsUnchangedFilesATargetWithTheSameBytesStaysInPlace)
{
    namespace fs = std::filesystem;
    ScratchFolder scratch;
    // The inode shows whether a file was replaced by a new one or left in place.
    auto inode = [](const CString& path) {
        struct stat st
        {
        };
        stat(FileSystem::ToNative(path).c_str(), &st);
        return st.st_ino;
    };
    ScratchFolder::WriteBytes(scratch / "Photo/m/0001m.jpg", "jpeg");
    ScratchFolder::WriteBytes(scratch / "Photo/m/0002m.jpg", "new jpeg");
    // Copies of an hour ago: two as their photos are now, one of a photo since drawn on.
    for (const auto& [copy, bytes] :
         {std::pair{"web/m/0001m.jpg", "jpeg"}, std::pair{"web/m/0002m.jpg", "old jpeg"},
          std::pair{"chosen/0001m.jpg", "jpeg"}}) {
        ScratchFolder::WriteBytes(scratch / copy, bytes);
        // Backdating the copies shows whether a later copy rewrote a file's time.
        fs::last_write_time(FileSystem::ToNative(scratch / copy),
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    const ino_t same = inode(scratch / "web/m/0001m.jpg");
    const fs::file_time_type copied = fs::last_write_time(FileSystem::ToNative(scratch / "web/m/0001m.jpg"));
    const ino_t changed = inode(scratch / "web/m/0002m.jpg");
    const ino_t chosen = inode(scratch / "chosen/0001m.jpg");
    {
        // Within the scope of a CDeferredSync set to keep unchanged files, a target that already
        // has the same bytes is left in place. This holds whether the target is a CConfinedFolder
        // place or a plain path.
        CDeferredSync sync(CDeferredSync::Unchanged::Kept);
        const CConfinedFolder::Ptr web = CConfinedFolder::Open(scratch / "web");
        ASSERT_TRUE(CopySingleFile(scratch / "Photo/m/0001m.jpg", CFilePlace(web, "m/0001m.jpg")));
        ASSERT_TRUE(CopySingleFile(scratch / "Photo/m/0002m.jpg", CFilePlace(web, "m/0002m.jpg")));
        ASSERT_TRUE(CopySingleFile(scratch / "Photo/m/0001m.jpg", scratch / "chosen/0001m.jpg"));
    }
    EXPECT_EQ(inode(scratch / "web/m/0001m.jpg"), same);
    EXPECT_EQ(fs::last_write_time(FileSystem::ToNative(scratch / "web/m/0001m.jpg")), copied)
        << "kept with the time it had";
    EXPECT_EQ(inode(scratch / "chosen/0001m.jpg"), chosen) << "at a path the user chose too";
    // A target with different bytes still becomes a new file with the new contents.
    EXPECT_NE(inode(scratch / "web/m/0002m.jpg"), changed);
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "web/m/0002m.jpg"), "new jpeg");

    // Once the sync has gone out of scope, the same copy makes a new file.
    ASSERT_TRUE(CopySingleFile(scratch / "Photo/m/0001m.jpg", scratch / "chosen/0001m.jpg"));
    EXPECT_NE(inode(scratch / "chosen/0001m.jpg"), chosen) << "outside such a run every copy replaces";
}

TEST(MovePath, RenamesOrMovesIntoAFolder)
{
    ScratchFolder scratch;
    ScratchFolder::WriteBytes(scratch / "org/0003.jpg", "photo");
    ScratchFolder::WriteBytes(scratch / "old.jpg", "old");
    // A new name in the same folder renames the file.
    ASSERT_TRUE(MovePath(scratch / "org/0003.jpg", scratch / "org/x081207-0001.jpg"));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "org/x081207-0001.jpg"), "photo");
    // A folder as target moves the file into it under its own name.
    ASSERT_TRUE(MovePath(scratch / "old.jpg", scratch / "org"));
    EXPECT_EQ(ScratchFolder::ReadBytes(scratch / "org/old.jpg"), "old");
    // The source has already gone, so a second move fails.
    EXPECT_FALSE(MovePath(scratch / "old.jpg", scratch / "org"));
}

TEST(Folders, TempDocumentsAndProgram)
{
    ScratchFolder scratch;
    // The temp folder ends in a slash, so names can be appended to it directly.
    EXPECT_EQ(GetTempFolder().Right(1), "/");
    EXPECT_TRUE(FolderExists(GetTempFolder()));
    EXPECT_FALSE(FolderExists(scratch / "missing"));
    EXPECT_TRUE(GetProgramPath().Find("FileUtilityTest") >= 0);
    // Without a documents folder the home folder is offered.
    EXPECT_EQ(GetMyDocumentsFolder(), scratch / "home");
    // The system writes this file in UTF-8.
    ScratchFolder::WriteBytes(scratch / "config/user-dirs.dirs",
                              Cp932::ToUtf8("XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n"));
    // The folder named in user-dirs.dirs is created before GetMyDocumentsFolder is called again.
    std::filesystem::create_directories(FileSystem::ToNative(scratch / "home/文書"));
    EXPECT_EQ(GetMyDocumentsFolder(), scratch / "home/文書");
}

TEST(Folders, AnInstalledProgramFindsItsDataFolderBesideItsBinFolder)
{
    ScratchFolder scratch;
    const CString program = scratch / "opt/商品/bin/zantoby";
    std::filesystem::create_directories(FileSystem::ToNative(scratch / "opt/商品/bin"));
    // Run from the build folder, nothing is installed beside it.
    EXPECT_EQ(GetInstalledDataFolder(program), "");
    std::filesystem::create_directories(FileSystem::ToNative(scratch / "opt/商品/share/zantoby"));
    // Once a share/zantoby folder lies beside bin, its path is returned: bin/zantoby leads to
    // ../share/zantoby.
    EXPECT_EQ(GetInstalledDataFolder(program), scratch / "opt/商品/share/zantoby");
    EXPECT_EQ(GetProgramFilesFolder(), GetFolderOfPath(GetProgramPath()))
        << "the test runs from its build folder";
}
