#include "foundation/BitmapEx.h"
#include "foundation/FileStatus.h"
#include "foundation/FileUtility.h"
#include "list/ListFileReader.h"
#include "list/ListFileWriter.h"
#include "list/ListPhotos.h"
#include "list/ListProperties.h"
#include "list/ZantobyDoc.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/LockFile.h"
#include "platform/MessageBox.h"
#include "platform/ReplacingWrite.h"
#include "platform/SystemText.h"
#include "platform/WallClock.h"
#include "support/ChangeColumn.h"
#include "support/DiskSteps.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool Exists(const CString& path)
{
    return FileSystem::Exists(path);
}

// The half-written copies anywhere in a folder: hidden files that carry the writes' mark.
std::vector<std::string> WriteLeftovers(const CString& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileSystem::ToNative(folder))) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(".") && name.find(".zantoby-") != std::string::npos) {
            found.push_back(name);
        }
    }
    return found;
}

// The name of a new file that a write of target killed half way leaves beside it.
CString NewFileName(const char* target, const char* unique)
{
    return CString(CReplacingWrite::NewFileName(target, unique).c_str());
}

void Touch(const CString& path, const char* contents = "jpeg")
{
    WriteFileBytes(path, contents);
}

// Keeps the file and the reason that the boxes of a failed save name, in that order.
class SaveHost : public FakeListHost
{
  public:
    int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) override
    {
        const int id = message.Number();
        if (id == kListFileRepaired.Number()) {
            va_list copy;
            va_copy(copy, args);
            va_arg(copy, const char*);
            repairText = va_arg(copy, const char*);
            va_end(copy);
        }
        if (id == kCannotOpenNamedFileForSaving.Number() || id == kFileNotSaved.Number()) {
            va_list copy;
            va_copy(copy, args);
            failedFile = va_arg(copy, const char*);
            failureReason = va_arg(copy, const char*);
            va_end(copy);
        }
        return FakeListHost::ShowMessageV(message, flags, args);
    }

    CString failedFile;
    CString failureReason;
    CString repairText; // what the open's report of repairs listed
};

class ListSave : public ::testing::Test
{
  protected:
    ListSave() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(work.Path());
        folder = user.Path().Left(user.Path().GetLength() - 1);
    }

    // A saved list A.zbk in the user's folder with its photo folder.
    void MakeSavedList()
    {
        doc->Place().SetFolder(folder);
        doc->Settings().SetPhotoFolderName("Photo-A");
        for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
            FileSystem::CreateFolder(folder + "/Photo-A" + sub);
        }
        doc->SetPathName(folder + "/A.zbk", false);
    }

    int AddRow(const char* text)
    {
        int position = doc->Display().Count() - 1;
        doc->SetCellTextAt(0, position, text);
        doc->AppendNewRowLine();
        return doc->Display().RowAt(position);
    }

    // A photo slot whose four files lie flat in the photo folder.
    void AddFlatPhoto(int slot, int row, bool withStandard = true)
    {
        CString base;
        base.Format("%s/%s/%04d", doc->Place().Folder().GetString(),
                    doc->Settings().PhotoFolderName().GetString(), slot);
        Touch(base + ".jpg");
        if (withStandard) {
            Touch(base + "m.jpg");
        }
        Touch(base + "s.jpg");
        Touch(base + ".drw", "drawing");
        TestRecords::Photo(*doc, slot).inUse = true;
        TestRecords::Photo(*doc, slot).flatFiles = true;
        ProductRecord& record = TestRecords::Row(*doc, row);
        record.photos[record.photoCount++] = slot;
    }

    CString Photo(const char* relative) const { return folder + "/Photo-A/" + relative; }

    // A.zbk saved and held as an opened list is: a row with a photo that has a drawing and one
    // taken in since, a photo the save set aside, a Web folder of pages beside it, and a change.
    // Returns every file of the list as it lies, by path, to be compared after a Save As.
    std::map<std::string, std::string> MakeSavedListWithPhotosAndWebFiles()
    {
        MakeSavedList();
        const int row = AddRow("元の品");
        AddFolderedPhoto(3, true);
        TestRecords::Row(*doc, row).photos[TestRecords::Row(*doc, row).photoCount++] = 3;
        AddFolderedPhoto(8, false);
        for (const char* sub : {"", "/p"}) {
            FileSystem::CreateFolder(folder + "/Web-A" + sub);
        }
        Touch(folder + "/Web-A/list.htm", "<html>list</html>");
        Touch(folder + "/Web-A/p/page.htm", "<html>page</html>");
        doc->Settings().SetWebFolder(folder + "/Web-A");
        doc->Place().Claim(folder + "/A.zbk");
        EXPECT_TRUE(doc->DoSave());
        EXPECT_FALSE(doc->GetPhoto(8).inUse) << "set aside by the save";
        // A photo taken in since lies loose until the next save.
        AddFlatPhoto(4, row);
        doc->SetCellTextAt(0, 0, "変えた品");
        doc->SetModifiedFlag();
        return FilesIn(folder);
    }

    // Every file under a folder by its path, with its bytes (the lock file aside).
    static std::map<std::string, std::string> FilesIn(const CString& top)
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(FileSystem::ToNative(top))) {
            const CString path = FileSystem::FromNative(entry.path());
            if (entry.is_regular_file() && path.Right(1) != "$") {
                files[path.GetString()] = ReadFileBytes(path);
            }
        }
        return files;
    }

    // The files of A as they lay before, those of the photo and Web folders of B kept apart.
    std::map<std::string, std::string> FilesOfA() const
    {
        std::map<std::string, std::string> files = FilesIn(folder);
        std::erase_if(files, [this](const auto& file) {
            return CString(file.first.c_str()).Find(folder + "/A.zbk") != 0 &&
                   CString(file.first.c_str()).Find(folder + "/Photo-A/") != 0 &&
                   CString(file.first.c_str()).Find(folder + "/Web-A/") != 0;
        });
        return files;
    }

    // Whether a list file holds a cell's text.
    static bool Holds(const CString& listFile, const char* text)
    {
        return ReadFileBytes(listFile).find(text) != std::string::npos;
    }

    // A photo slot in use whose files lie in the subfolders of the photo folder.
    void AddFolderedPhoto(int slot, bool withDrawing)
    {
        CString name;
        name.Format("%04d", slot);
        Touch(Photo("org/" + name + ".jpg"));
        Touch(Photo("m/" + name + "m.jpg"));
        Touch(Photo("s/" + name + "s.jpg"));
        if (withDrawing) {
            Touch(Photo("draw/" + name + ".drw"), "drawing");
        }
        TestRecords::Photo(*doc, slot).inUse = true;
    }

    // A photo of a camera's, taken into the row as the import commands take photos in.
    void TakeInPhoto(int row)
    {
        CString source;
        source.Format("%scamera-%d.jpg", work.Path().GetString(), ++camera);
        ASSERT_TRUE(TestPhotos::WriteJpeg(source, 40, 30));
        const int slot = doc->Photos().ImportPhotoImage(source, -1, CString(), 0);
        ASSERT_GE(slot, 0);
        ProductRecord& record = TestRecords::Row(*doc, row);
        record.photos[record.photoCount++] = slot;
        doc->SetModifiedFlag();
    }

    TempFolder work;
    TempFolder user;
    CString folder;
    int camera = 0;
    SaveHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListSave, UntitledListGetsItsFileAndCompanionFolders)
{
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetTitle(), "Zantoby1.zbk");
    int row = AddRow("品");
    AddFlatPhoto(0, row);
    CString webWork = work.Path() + "ZantobyWeb-1";
    FileSystem::CreateFolder(webWork);
    Touch(webWork + "/list.htm", "<html>");
    doc->Settings().SetWebFolder(webWork);
    host.newEntryFolder = "/nowhere";
    host.savePath = folder + "/A.zbk";

    ASSERT_TRUE(doc->DoSave());
    EXPECT_EQ(host.saveDialogInitialPath, "/nowhere/Zantoby1.zbk");
    EXPECT_EQ(host.newEntryFolder, folder);
    EXPECT_FALSE(doc->Place().IsUntitled());
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    EXPECT_EQ(doc->Settings().PhotoFolderName(), "Photo-A");
    EXPECT_EQ(doc->Settings().Web().webFolder, folder + "/Web-A");
    EXPECT_TRUE(Exists(folder + "/Web-A/list.htm"));
    EXPECT_TRUE(Exists(Photo("org/0000.jpg")));
    EXPECT_TRUE(Exists(Photo("draw/0000.drw")));
    EXPECT_FALSE(Exists(Photo("0000.jpg"))) << "loose files go once they are copied";
    EXPECT_FALSE(doc->GetPhoto(0).flatFiles);
    EXPECT_FALSE(Exists(work.Path() + "ZantobyPhoto-1"));
    EXPECT_FALSE(Exists(webWork));
    EXPECT_NE(ReadFileBytes(folder + "/A.zbk").find("folder='Photo-A'"), std::string::npos);
    EXPECT_TRUE(Exists(folder + "/A.zbk$")) << "the saved list is claimed";
    EXPECT_FALSE(doc->IsModified());
    doc->OnCloseDocument();
    EXPECT_FALSE(Exists(folder + "/A.zbk$"));
    EXPECT_EQ(host.lastDocumentPath, folder + "/A.zbk");
}

TEST_F(ListSave, AnUntitledListWhoseFirstSaveFailedIsClaimedByItsFile)
{
    ASSERT_TRUE(doc->OnNewDocument());
    AddRow("品");
    host.savePath = folder + "/A.zbk";
    FileSystem::SetCommitHook([](const CString&) { return ENOSPC; });
    EXPECT_FALSE(doc->DoSave());
    FileSystem::SetCommitHook(nullptr);
    EXPECT_TRUE(host.HasMessage(kFileNotSaved));
    ASSERT_EQ(doc->GetPathName(), folder + "/A.zbk") << "the list goes by its file from now on";

    ASSERT_TRUE(doc->DoSave());
    EXPECT_TRUE(Exists(folder + "/A.zbk$")) << "claimed as a list saved at the first try is";
    doc->OnCloseDocument();
    EXPECT_FALSE(Exists(folder + "/A.zbk$"));
}

TEST_F(ListSave, KeepingAnExistingPhotoFolderFailsTheSave)
{
    ASSERT_TRUE(doc->OnNewDocument());
    FileSystem::CreateFolder(folder + "/Photo-A");
    host.savePath = folder + "/A.zbk";
    host.answers = {IDNO};
    EXPECT_FALSE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kOverwritePhotoFolder));
    EXPECT_TRUE(host.HasMessage(kCannotCreatePhotoFolder));
    EXPECT_TRUE(doc->Place().IsUntitled());
    EXPECT_FALSE(Exists(folder + "/A.zbk"));
}

TEST_F(ListSave, ReadOnlyListIsNotSaved)
{
    MakeSavedList();
    doc->Place().MarkReadOnly();
    EXPECT_FALSE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kReadOnlyListNotSaved));
    EXPECT_FALSE(Exists(folder + "/A.zbk"));
}

TEST_F(ListSave, BlankRowsGoAndOneNewRowLineStays)
{
    MakeSavedList();
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    AddRow("");
    int kept = AddRow("残る");
    int zero = AddRow("x");
    doc->SetCellTextAt(0, 2, "");
    doc->SetCellTextAt(1, 2, "0");
    AddRow("");
    ASSERT_EQ(doc->Display().Count(), 5);

    host.answers = {IDCANCEL};
    EXPECT_FALSE(doc->DoSave());
    EXPECT_FALSE(Exists(folder + "/A.zbk"));
    EXPECT_TRUE(doc->GetRow(zero).inUse);

    host.answers = {IDYES};
    ASSERT_TRUE(doc->DoSave());
    EXPECT_FALSE(doc->GetRow(zero).inUse) << "a row holding only the number 0 is blank";
    ASSERT_EQ(doc->Display().Count(), 2);
    EXPECT_EQ(doc->Display().RowAt(0), kept);
    EXPECT_EQ(doc->Display().RowAt(1), kNewRowLine);
    std::string text = ReadFileBytes(folder + "/A.zbk");
    EXPECT_EQ(text.find("\r\nr0000="), std::string::npos);
    EXPECT_NE(text.find("\r\nr0001="), std::string::npos);

    // Nothing blank: nothing asked.
    size_t asked = host.messages.size();
    ASSERT_TRUE(doc->DoSave());
    EXPECT_EQ(host.messages.size(), asked);
}

TEST_F(ListSave, UnusedPhotosAreSetAsideInTheOriginalsFolder)
{
    MakeSavedList();
    int row = AddRow("写真あり");
    TestRecords::Photo(*doc, 5).inUse = true;
    TestRecords::Row(*doc, row).photos[0] = 5;
    TestRecords::Row(*doc, row).photoCount = 1;
    for (int slot : {3, 7}) {
        AddFolderedPhoto(slot, false);
    }
    FixedWallClock today(2031, 5, 6, 12, 0, 0);
    // An original taken in long ago is kept two days from now, not from its own date.
    std::filesystem::last_write_time(FileSystem::ToNative(Photo("org/0003.jpg")),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(24 * 400));
    const CString tag = "x310506";
    Touch(Photo("org/" + tag + "-0000.jpg"));
    Touch(Photo("org/x010101-0000.jpg"));
    std::filesystem::last_write_time(FileSystem::ToNative(Photo("org/x010101-0000.jpg")),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(24 * 30));

    ASSERT_TRUE(doc->DoSave());
    EXPECT_TRUE(Exists(Photo("org/" + tag + "-0001.jpg")));
    EXPECT_TRUE(Exists(Photo("org/" + tag + "-0002.jpg")));
    EXPECT_FALSE(Exists(Photo("org/0003.jpg")));
    EXPECT_FALSE(Exists(Photo("m/0007m.jpg")));
    EXPECT_FALSE(Exists(Photo("org/x010101-0000.jpg"))) << "older than two days";
    EXPECT_FALSE(doc->GetPhoto(3).inUse);
    EXPECT_FALSE(doc->GetPhoto(7).inUse);
    EXPECT_TRUE(doc->GetPhoto(5).inUse);
}

TEST_F(ListSave, LoosePhotoThatCannotBeCopiedKeepsItsFiles)
{
    MakeSavedList();
    int row = AddRow("a");
    AddFlatPhoto(1, row);
    AddFlatPhoto(2, row, false); // its standard image is missing

    // Stopping at the failure writes no file.
    host.answers = {IDYES};
    EXPECT_FALSE(doc->DoSave());
    EXPECT_FALSE(Exists(folder + "/A.zbk"));
    EXPECT_TRUE(Exists(Photo("0002.jpg")));

    host.answers = {IDNO};
    ASSERT_TRUE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kStopSaveAfterPhotoFailure));
    EXPECT_TRUE(Exists(Photo("org/0001.jpg")));
    EXPECT_FALSE(Exists(Photo("0001.jpg")));
    EXPECT_TRUE(doc->GetPhoto(2).flatFiles);
    EXPECT_TRUE(Exists(Photo("0002.jpg"))) << "nothing of a photo that was not copied is deleted";
    EXPECT_TRUE(Exists(Photo("0002s.jpg")));

    // Reading the list again finds the photo where it still lies.
    auto reread = std::make_unique<CZantobyDoc>(host);
    doc->Place().ReleaseLock();
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    EXPECT_TRUE(reread->GetPhoto(2).flatFiles);
    EXPECT_FALSE(reread->GetPhoto(1).flatFiles);
}

// Saves the list in a child process whose files may not grow past a few hundred bytes, as on a
// full disk: the list file fails halfway. The child's exit code: 0 when the save failed and the
// list still holds its photo slots, 1 otherwise.
int SaveWithFileSizeLimit(CZantobyDoc& doc, int keptSlot)
{
    pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{300, 300};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool saved = doc.DoSave();
        _exit(!saved && doc.GetPhoto(keptSlot).inUse ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ListSave, ASaveThatFailsHalfwayLeavesTheOldListWithEveryPhotoAndDrawing)
{
    MakeSavedList();
    int row = AddRow("写真二枚");
    for (int slot : {3, 7}) {
        AddFolderedPhoto(slot, true);
        TestRecords::Photo(*doc, slot).width = 640;
        TestRecords::Photo(*doc, slot).height = 480;
        ProductRecord& record = TestRecords::Row(*doc, row);
        record.photos[record.photoCount++] = slot;
    }
    ASSERT_TRUE(doc->DoSave());
    const std::string saved = ReadFileBytes(folder + "/A.zbk");

    // The row lets go of photo 7, so the next save sets it aside: but that save fails.
    TestRecords::Row(*doc, row).photos[1] = -1;
    TestRecords::Row(*doc, row).photoCount = 1;
    doc->SetModifiedFlag();
    EXPECT_EQ(SaveWithFileSizeLimit(*doc, 7), 0) << "the save failed and the list kept photo 7";

    EXPECT_EQ(ReadFileBytes(folder + "/A.zbk"), saved);
    EXPECT_EQ(user.CountFiles("A.zbk."), 0) << "no temporary file left beside the list";
    for (const char* file : {"org/0007.jpg", "m/0007m.jpg", "s/0007s.jpg", "draw/0007.drw"}) {
        EXPECT_TRUE(Exists(Photo(file))) << file;
    }
    doc->Place().ReleaseLock();
    auto reread = std::make_unique<CZantobyDoc>(host);
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    EXPECT_FALSE(host.HasMessage(kListFileRepaired)) << "nothing to repair";
    const ProductRecord& again = reread->GetRow(row);
    ASSERT_EQ(again.photoCount, 2);
    EXPECT_TRUE(reread->GetPhoto(7).inUse);
    EXPECT_EQ(ReadFileBytes(reread->Photos().GetDrawingPath(7).Path()), "drawing");
    reread->OnCloseDocument();

    // Once a save succeeds, the photo is set aside after the file no longer names it.
    ASSERT_TRUE(doc->DoSave());
    EXPECT_FALSE(doc->GetPhoto(7).inUse);
    EXPECT_FALSE(Exists(Photo("org/0007.jpg")));
    EXPECT_FALSE(Exists(Photo("draw/0007.drw")));
    EXPECT_TRUE(Exists(Photo("org/0003.jpg")));
}

TEST_F(ListSave, TemporaryFilesOfAKilledSaveAreClearedByTheNextSaveOrOpen)
{
    MakeSavedList();
    AddRow("a");
    const CString leftovers[] = {folder + "/" + NewFileName("A.zbk", "Ab12Cd"),
                                 folder + "/" + NewFileName("A.zbk", "zzzzzz")};
    // The user's own copies, whatever they look like, and what a save of another list left.
    const CString others[] = {folder + "/A.zbk.bak", folder + "/A.zbk.Ab12Cd", folder + "/A.zbk.before",
                              folder + "/" + NewFileName("B.zbk", "Ab12Cd")};
    auto plant = [&] {
        for (const CString& file : leftovers) {
            Touch(file, "half");
        }
        for (const CString& file : others) {
            Touch(file, "other");
        }
    };
    plant();
    // A folder named like one is no file of a save.
    std::filesystem::create_directory(FileSystem::ToNative(folder + "/" + NewFileName("A.zbk", "Fold3r")));
    ASSERT_TRUE(doc->DoSave());
    EXPECT_TRUE(FileSystem::IsDirectory(folder + "/" + NewFileName("A.zbk", "Fold3r")));
    for (const CString& file : leftovers) {
        EXPECT_FALSE(Exists(file)) << file.GetString();
    }
    for (const CString& file : others) {
        EXPECT_TRUE(Exists(file)) << "not a leftover of this list: " << file.GetString();
    }

    plant();
    doc->Place().ReleaseLock();
    auto reread = std::make_unique<CZantobyDoc>(host);
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    for (const CString& file : leftovers) {
        EXPECT_FALSE(Exists(file)) << file.GetString();
    }
    reread->OnCloseDocument();

    // A list opened read-only is someone else's to tidy.
    plant();
    auto readOnly = std::make_unique<CZantobyDoc>(host);
    readOnly->Place().MarkReadOnly();
    ASSERT_TRUE(readOnly->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    EXPECT_TRUE(Exists(leftovers[0]));
}

// A CSV import or a save killed part-way leaves photo copies of slots the list's file never
// named, loose in the photo folder and in its subfolders. The next save, and the next open by
// the list's holder, set them aside as the save sets aside photos that no row shows; the user's
// own files there stay, and so do the files of every photo the list holds or has open in the
// photo editor.
TEST_F(ListSave, PhotoCopiesThatAKilledImportLeftGoWithTheNextSaveOrOpen)
{
    MakeSavedList();
    const int row = AddRow("写真あり");
    AddFlatPhoto(2, row);
    AddFolderedPhoto(4, true);
    TestRecords::Row(*doc, row).photos[TestRecords::Row(*doc, row).photoCount++] = 4;
    ASSERT_TRUE(doc->DoSave());
    FixedWallClock today(2031, 5, 6, 12, 0, 0);
    const char* const own[] = {"notes.txt",    "IMG_0001.jpg", "0010.jpg.bak", "0010a.jpg",    "12345.jpg",
                               "org/表紙.jpg", "m/0009.jpg",   "s/0011m.jpg",  "draw/0012.jpg"};
    auto plant = [&] {
        for (int slot = 10; slot < 460; ++slot) {
            CString base;
            base.Format("%04d", slot);
            Touch(Photo(base + ".jpg"));
            Touch(Photo(base + "s.jpg"));
            if (slot % 2 == 0) {
                Touch(Photo(base + "m.jpg"));
            }
        }
        for (const char* file : {"org/0009.jpg", "m/0009m.jpg", "s/0009s.jpg", "draw/0009.drw"}) {
            Touch(Photo(file));
        }
        for (const char* file : {"org/0008.jpg", "m/0008m.jpg", "s/0008s.jpg"}) {
            Touch(Photo(file), "open in the editor");
        }
        for (const char* file : own) {
            Touch(Photo(file), "the user's");
        }
    };
    // The photo files of slots other than those the list holds (2, 4) or has in the editor (8),
    // but for the user's files named like a photo file of another kind than their folder's.
    auto strays = [&] {
        const std::filesystem::path photos = FileSystem::ToNative(Photo(""));
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(photos)) {
            const std::string name = entry.path().filename().string();
            const std::string relative = entry.path().lexically_relative(photos).string();
            if (entry.is_regular_file() && CListPhotos::IsPhotoFileName(name) && !name.starts_with("0002") &&
                !name.starts_with("0004") && !name.starts_with("0008") &&
                std::find(std::begin(own), std::end(own), relative) == std::end(own)) {
                found.push_back(relative);
            }
        }
        return found;
    };
    auto expectTidy = [&] {
        EXPECT_EQ(strays(), std::vector<std::string>());
        for (const char* file : own) {
            EXPECT_EQ(ReadFileBytes(Photo(file)), "the user's") << file;
        }
        for (const char* file : {"org/0002.jpg", "m/0002m.jpg", "s/0002s.jpg", "draw/0002.drw",
                                 "org/0004.jpg", "m/0004m.jpg", "s/0004s.jpg", "draw/0004.drw"}) {
            EXPECT_TRUE(Exists(Photo(file))) << file;
        }
        EXPECT_EQ(ReadFileBytes(Photo("m/0008m.jpg")), "open in the editor");
    };
    doc->Place().MarkInEditor(8);
    plant();
    ASSERT_TRUE(doc->DoSave());
    expectTidy();
    // The originals are set aside, as the save's own are, to go two days from now.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FileSystem::ToNative(Photo("org")))) {
        setAside += entry.path().filename().string().starts_with("x310506-") ? 1 : 0;
    }
    EXPECT_EQ(setAside, 451);

    plant();
    doc->Place().ReleaseLock();
    auto reread = std::make_unique<CZantobyDoc>(host);
    reread->Place().MarkInEditor(8);
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    expectTidy();
    reread->OnCloseDocument();

    // A list opened read-only is someone else's to tidy.
    plant();
    auto readOnly = std::make_unique<CZantobyDoc>(host);
    readOnly->Place().MarkReadOnly();
    ASSERT_TRUE(readOnly->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    EXPECT_TRUE(Exists(Photo("0010.jpg")));
    EXPECT_TRUE(Exists(Photo("m/0009m.jpg")));
}

TEST_F(ListSave, TheListKeepsTheDateItWasFirstMadeThroughEverySave)
{
    MakeSavedList();
    AddRow("a");
    ASSERT_TRUE(doc->DoSave());
    CFileStatus first;
    ASSERT_TRUE(GetFileStatus(folder + "/A.zbk", first));
    // A list made long ago, as a copy from another disk might carry it.
    const std::time_t longAgo = first.m_ctime - 400 * 24 * 3600;
    std::string note = std::to_string(static_cast<long long>(longAgo));
    if (setxattr(FileSystem::ToNative(folder + "/A.zbk").c_str(), "user.zantoby.created", note.data(),
                 note.size(), 0) != 0) {
        GTEST_SKIP() << "the file system keeps no user attributes";
    }

    for (int save = 0; save < 2; ++save) {
        doc->SetCellTextAt(0, 0, save == 0 ? "b" : "c");
        ASSERT_TRUE(doc->DoSave());
        CFileStatus status;
        ASSERT_TRUE(GetFileStatus(folder + "/A.zbk", status));
        EXPECT_EQ(status.m_ctime, longAgo) << "save " << save;
    }
    CListProperties properties;
    properties.Collect(*doc);
    std::tm local{};
    localtime_r(&longAgo, &local);
    char expected[32];
    std::strftime(expected, sizeof(expected), "%Y/%m/%d %H:%M:%S", &local);
    EXPECT_EQ(properties.created, expected);
    EXPECT_NE(properties.modified, properties.created);
}

// An old-layout list: its photos lie loose in the photo folder, as older versions kept them, and
// its file is written. Each photo's original, standard picture and thumbnail are real JPEGs.
void MakeOldLayoutList(CZantobyDoc& doc, int row, int photos)
{
    ProductRecord& record = TestRecords::Row(doc, row);
    for (int slot = 0; slot < photos; ++slot) {
        CString base;
        base.Format("%s/%s/%04d", doc.Place().Folder().GetString(),
                    doc.Settings().PhotoFolderName().GetString(), slot);
        ASSERT_TRUE(TestPhotos::WriteJpeg(base + ".jpg", 64, 48));
        ASSERT_TRUE(TestPhotos::WriteJpeg(base + "m.jpg", 32, 24));
        ASSERT_TRUE(TestPhotos::WriteJpeg(base + "s.jpg", 16, 12));
        TestRecords::Photo(doc, slot).inUse = true;
        TestRecords::Photo(doc, slot).flatFiles = true;
        TestRecords::Photo(doc, slot).width = 64;
        TestRecords::Photo(doc, slot).height = 48;
        record.photos[record.photoCount++] = slot;
    }
    ASSERT_TRUE(CListFileWriter(doc).Write(doc.GetPathName()));
}

// Copies every file of a folder tree into another, replacing what is there.
void CopyTreeOver(const CString& from, const CString& to)
{
    std::filesystem::remove_all(FileSystem::ToNative(to));
    std::filesystem::copy(FileSystem::ToNative(from), FileSystem::ToNative(to),
                          std::filesystem::copy_options::recursive);
}

// Saves the list in a child process that is killed as its replacing write number kill is about to
// commit: the write's file is complete beside its target, and nothing after it is done. The
// child's exit code: 9 when it was killed, 0 when the save finished first.
int SaveKilledAtWrite(CZantobyDoc& doc, int kill)
{
    pid_t child = fork();
    if (child == 0) {
        doc.SetModifiedFlag();
        int writes = 0;
        FileSystem::SetCommitHook([&](const CString&) {
            if (writes++ == kill) {
                _exit(9);
            }
            return 0;
        });
        _exit(doc.DoSave() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ListSave, ASaveKilledAtAnyPointWhileItMovesLoosePhotosLeavesEveryPhotoWhole)
{
    MakeSavedList();
    const int row = AddRow("写真三枚");
    constexpr int kPhotos = 3;
    MakeOldLayoutList(*doc, row, kPhotos);
    const CString pristine = work.Path() + "pristine";
    CopyTreeOver(folder, pristine);

    int kill = 0;
    for (;; ++kill) {
        CopyTreeOver(pristine, folder);
        const int outcome = SaveKilledAtWrite(*doc, kill);
        ASSERT_TRUE(outcome == 9 || outcome == 0) << "kill " << kill << ": exit " << outcome;

        host.messages.clear();
        auto reread = std::make_unique<CZantobyDoc>(host);
        ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll)) << "kill " << kill;
        EXPECT_FALSE(host.HasMessage(kListFileRepaired))
            << "kill " << kill << ": a picture had to be made again";
        for (int slot = 0; slot < kPhotos; ++slot) {
            ASSERT_TRUE(reread->GetPhoto(slot).inUse) << "kill " << kill << ", photo " << slot;
            for (const CString& file : {reread->Photos().GetOriginalPhotoPath(slot).Path(),
                                        reread->Photos().GetMiddlePhotoPath(slot).Path(),
                                        reread->Photos().GetThumbnailPath(slot).Path()}) {
                CBitmapEx picture;
                EXPECT_TRUE(picture.LoadJpeg(file)) << "kill " << kill << ": " << file.GetString();
            }
        }
        // The next save takes up the move where the killed one ended, and clears what it left.
        reread->SetPathName(folder + "/A.zbk", false);
        ASSERT_TRUE(reread->DoSave()) << "kill " << kill;
        for (int slot = 0; slot < kPhotos; ++slot) {
            EXPECT_FALSE(reread->GetPhoto(slot).flatFiles) << "kill " << kill << ", photo " << slot;
        }
        EXPECT_EQ(WriteLeftovers(folder + "/Photo-A"), std::vector<std::string>()) << "kill " << kill;
        reread->OnCloseDocument();
        if (outcome == 0) {
            break;
        }
    }
    // Three files of each photo and the list file: every one of them was a point to be killed at.
    EXPECT_EQ(kill, kPhotos * 3 + 1);
}

TEST_F(ListSave, APhotoAnOlderSaveLeftWithoutItsThumbnailGetsItBackOnOpen)
{
    MakeSavedList();
    const int row = AddRow("写真");
    AddFolderedPhoto(4, false);
    ASSERT_TRUE(TestPhotos::WriteJpeg(Photo("org/0004.jpg"), 400, 300));
    ProductRecord& record = TestRecords::Row(*doc, row);
    record.photos[record.photoCount++] = 4;
    ASSERT_TRUE(doc->DoSave());
    // As a kill while the thumbnail was copied left it: none, and the copy's remains beside it.
    std::filesystem::remove(FileSystem::ToNative(Photo("s/0004s.jpg")));
    Touch(Photo("s/" + NewFileName("0004s.jpg", "Ab12Cd")), "half");
    Touch(Photo("s/0004s.jpg.Ab12Cd"), "the user's");

    doc->Place().ReleaseLock();
    auto reread = std::make_unique<CZantobyDoc>(host);
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    CBitmapEx thumbnail;
    ASSERT_TRUE(thumbnail.LoadJpeg(Photo("s/0004s.jpg")));
    EXPECT_LT(thumbnail.Width(), 400) << "made from the original";
    EXPECT_FALSE(Exists(Photo("s/" + NewFileName("0004s.jpg", "Ab12Cd"))));
    EXPECT_TRUE(Exists(Photo("s/0004s.jpg.Ab12Cd"))) << "a file of the user's named like one stays";
    EXPECT_TRUE(host.HasMessage(kListFileRepaired)) << "the repair is told";
    reread->OnCloseDocument();
}

TEST_F(ListSave, AnOpenRemakesAMissingThumbnailFolderAndNamesTheOriginalsItCannotRead)
{
    MakeSavedList();
    const int row = AddRow("写真");
    ProductRecord& record = TestRecords::Row(*doc, row);
    for (int slot = 0; slot < 4; ++slot) {
        AddFolderedPhoto(slot, false);
        CString original;
        original.Format("org/%04d.jpg", slot);
        ASSERT_TRUE(TestPhotos::WriteJpeg(Photo(original), 400, 300));
        record.photos[record.photoCount++] = slot;
    }
    ASSERT_TRUE(doc->DoSave());
    doc->Place().ReleaseLock();
    // A tool that tidies folders took the thumbnails away, and the last original is cut short.
    std::filesystem::remove_all(FileSystem::ToNative(Photo("s")));
    std::filesystem::remove(FileSystem::ToNative(Photo("m/0003m.jpg")));
    const std::string whole = ReadFileBytes(Photo("org/0003.jpg"));
    WriteFileBytes(Photo("org/0003.jpg"), whole.substr(0, whole.size() / 2));
    Touch(Photo("m/0001m.jpg.Xy12Zw"), "half");

    host.repairText.Empty();
    auto reread = std::make_unique<CZantobyDoc>(host);
    ASSERT_TRUE(reread->ReadListFile(folder + "/A.zbk", CListFileReader::ReadAll));
    for (const char* made : {"s/0000s.jpg", "s/0001s.jpg", "s/0002s.jpg"}) {
        CBitmapEx thumbnail;
        EXPECT_TRUE(thumbnail.LoadJpeg(Photo(made))) << made;
    }
    EXPECT_NE(host.repairText.Find(" 3 枚の画像を作り直しました"), -1);
    EXPECT_NE(host.repairText.Find("0003.jpg"), -1) << "the original that cannot be read is named";
    EXPECT_EQ(WriteLeftovers(folder + "/Photo-A"), std::vector<std::string>());
    reread->OnCloseDocument();
}

TEST_F(ListSave, AFullDiskOrAFolderGoneIsNamedAsTheCauseAndTheListStaysAsItWas)
{
    MakeSavedList();
    AddRow("a");
    ASSERT_TRUE(doc->DoSave());
    const std::string saved = ReadFileBytes(folder + "/A.zbk");

    doc->SetCellTextAt(0, 0, "b");
    doc->SetModifiedFlag();
    FileSystem::SetCommitHook([](const CString&) { return ENOSPC; });
    EXPECT_FALSE(doc->DoSave());
    FileSystem::SetCommitHook(nullptr);
    EXPECT_TRUE(host.HasMessage(kFileNotSaved));
    EXPECT_TRUE(host.errorReports.empty()) << "no unexpected error and no error log";
    EXPECT_EQ(host.failedFile, folder + "/A.zbk");
    EXPECT_EQ(host.failureReason, SystemErrorText(ENOSPC));
    EXPECT_EQ(ReadFileBytes(folder + "/A.zbk"), saved);
    EXPECT_EQ(user.CountFiles("A.zbk."), 0) << "no temporary file left beside the list";
    EXPECT_TRUE(doc->IsModified()) << "the change is still there to be saved";

    std::filesystem::remove_all(FileSystem::ToNative(folder));
    EXPECT_FALSE(doc->DoSave());
    EXPECT_TRUE(host.HasMessage(kCannotOpenNamedFileForSaving));
    EXPECT_TRUE(host.errorReports.empty());
    EXPECT_EQ(host.failedFile, folder + "/A.zbk");
    EXPECT_EQ(host.failureReason, SystemErrorText(ENOENT));
}

TEST_F(ListSave, SaveAsGivesASavedListAFileAndFoldersOfItsOwnAndLeavesTheOriginalAsItWas)
{
    const std::map<std::string, std::string> before = MakeSavedListWithPhotosAndWebFiles();
    host.savePath = folder + "/B.zbk";
    ASSERT_TRUE(doc->DoSaveAs());
    EXPECT_EQ(host.saveDialogInitialPath, folder + "/A.zbk") << "the name is asked, from the list's own";

    // The original, its photos (the one set aside too) and its Web files are as they were.
    EXPECT_EQ(FilesOfA(), before);
    EXPECT_FALSE(Exists(folder + "/A.zbk$")) << "the original is let go";
    EXPECT_TRUE(Holds(folder + "/A.zbk", "元の品"));

    // The copy has its own, byte for byte, and the list goes by it.
    EXPECT_EQ(doc->GetPathName(), folder + "/B.zbk");
    EXPECT_EQ(doc->GetTitle(), "B.zbk");
    EXPECT_EQ(doc->Settings().PhotoFolderName(), "Photo-B");
    EXPECT_EQ(doc->Settings().Web().webFolder, folder + "/Web-B");
    EXPECT_TRUE(Exists(folder + "/B.zbk$"));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(host.recentFiles.back(), folder + "/B.zbk");
    EXPECT_NE(ReadFileBytes(folder + "/B.zbk").find("folder='Photo-B'"), std::string::npos);
    for (const char* file : {"org/0003.jpg", "m/0003m.jpg", "s/0003s.jpg", "draw/0003.drw"}) {
        EXPECT_EQ(ReadFileBytes(folder + "/Photo-B/" + file), ReadFileBytes(Photo(file))) << file;
    }
    EXPECT_EQ(ReadFileBytes(folder + "/Photo-B/org/0004.jpg"), ReadFileBytes(Photo("0004.jpg")));
    EXPECT_EQ(ReadFileBytes(folder + "/Photo-B/draw/0004.drw"), ReadFileBytes(Photo("0004.drw")));
    EXPECT_FALSE(Exists(folder + "/Photo-B/0004.jpg")) << "the loose photo is foldered in the copy";
    EXPECT_TRUE(Exists(Photo("0004.jpg"))) << "and stays loose in the original";
    EXPECT_FALSE(Exists(folder + "/Photo-B/org/0008.jpg")) << "a photo no row holds is not the copy's";
    EXPECT_EQ(ReadFileBytes(folder + "/Web-B/list.htm"), "<html>list</html>");
    EXPECT_EQ(ReadFileBytes(folder + "/Web-B/p/page.htm"), "<html>page</html>");
    EXPECT_TRUE(Holds(folder + "/B.zbk", "変えた品"));

    // Saved again, the list writes only its new file.
    doc->SetCellTextAt(0, 0, "また変えた品");
    ASSERT_TRUE(doc->DoSave());
    EXPECT_EQ(FilesOfA(), before);
    EXPECT_TRUE(Holds(folder + "/B.zbk", "また変えた品"));
    doc->OnCloseDocument();
    EXPECT_FALSE(Exists(folder + "/B.zbk$"));
}

TEST_F(ListSave, SaveAsOntoItsOwnNameSavesTheListWhereItIs)
{
    MakeSavedListWithPhotosAndWebFiles();
    host.savePath = folder + "/./A.zbk";
    ASSERT_TRUE(doc->DoSaveAs());
    EXPECT_FALSE(host.HasMessage(kOverwritePhotoFolder)) << "its own photos are never offered for replacing";
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    EXPECT_TRUE(Holds(folder + "/A.zbk", "変えた品"));
    EXPECT_TRUE(Exists(Photo("org/0003.jpg")));
    EXPECT_TRUE(Exists(folder + "/Web-A/list.htm"));
    EXPECT_TRUE(Exists(folder + "/A.zbk$"));
}

TEST_F(ListSave, SaveAsOntoAnotherListReplacesItsFoldersOnlyWhenTheUserAgrees)
{
    const std::map<std::string, std::string> before = MakeSavedListWithPhotosAndWebFiles();
    Touch(folder + "/C.zbk", "ver=210800\r\n");
    FileSystem::CreateFolder(folder + "/Photo-C");
    Touch(folder + "/Photo-C/kept.jpg");
    FileSystem::CreateFolder(folder + "/Web-C");
    host.savePath = folder + "/C.zbk";

    // Its photo folder kept: nothing is saved, and the list stays A.
    host.answers = {IDNO};
    EXPECT_FALSE(doc->DoSaveAs());
    EXPECT_TRUE(host.HasMessage(kCannotCreatePhotoFolder));
    EXPECT_EQ(ReadFileBytes(folder + "/C.zbk"), "ver=210800\r\n");
    EXPECT_TRUE(Exists(folder + "/Photo-C/kept.jpg"));
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    EXPECT_TRUE(Exists(folder + "/A.zbk$"));
    EXPECT_FALSE(Exists(folder + "/C.zbk$"));
    EXPECT_TRUE(doc->IsModified());

    // Both replaced: C is A's copy.
    host.answers = {IDYES, IDYES};
    ASSERT_TRUE(doc->DoSaveAs());
    EXPECT_FALSE(Exists(folder + "/Photo-C/kept.jpg"));
    EXPECT_EQ(ReadFileBytes(folder + "/Photo-C/org/0003.jpg"), ReadFileBytes(Photo("org/0003.jpg")));
    EXPECT_TRUE(Holds(folder + "/C.zbk", "変えた品"));
    EXPECT_EQ(FilesOfA(), before);
}

TEST_F(ListSave, SaveAsNeverTakesAListAnotherHoldsNorTheListsOwnFolders)
{
    const std::map<std::string, std::string> before = MakeSavedListWithPhotosAndWebFiles();

    // C is open in another program.
    Touch(folder + "/C.zbk", "ver=210800\r\n");
    FileSystem::CreateFolder(folder + "/Photo-C");
    LockFile other;
    ASSERT_TRUE(other.Acquire(folder + "/C.zbk$"));
    host.savePath = folder + "/C.zbk";
    EXPECT_FALSE(doc->DoSaveAs());
    EXPECT_TRUE(host.HasMessage(kListInUseNotOverwritten));
    EXPECT_FALSE(host.HasMessage(kOverwritePhotoFolder));
    EXPECT_EQ(ReadFileBytes(folder + "/C.zbk"), "ver=210800\r\n");
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    other.Release();

    // A list whose photos lie in the folder the new name would give its copy keeps them.
    std::filesystem::rename(FileSystem::ToNative(folder + "/Photo-A"),
                            FileSystem::ToNative(folder + "/Photo-D"));
    doc->Settings().SetPhotoFolderName("Photo-D");
    host.savePath = folder + "/D.zbk";
    EXPECT_FALSE(doc->DoSaveAs());
    EXPECT_TRUE(host.HasMessage(kCannotDeletePhotoFolder));
    EXPECT_FALSE(host.HasMessage(kOverwritePhotoFolder));
    EXPECT_TRUE(Exists(folder + "/Photo-D/org/0003.jpg"));
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    std::filesystem::rename(FileSystem::ToNative(folder + "/Photo-D"),
                            FileSystem::ToNative(folder + "/Photo-A"));
    doc->Settings().SetPhotoFolderName("Photo-A");
    EXPECT_EQ(FilesOfA(), before);
}

TEST_F(ListSave, ACancelledOrFailedSaveAsLeavesTheOriginalAsItWas)
{
    const std::map<std::string, std::string> before = MakeSavedListWithPhotosAndWebFiles();

    host.savePath.Empty();
    EXPECT_FALSE(doc->DoSaveAs());
    EXPECT_EQ(FilesIn(folder), before) << "a cancelled name dialog changes nothing";
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    EXPECT_TRUE(doc->IsModified());

    // A photo that cannot be copied, and the user stops.
    host.savePath = folder + "/B.zbk";
    host.answers = {IDYES};
    FileSystem::SetCommitHook(
        [](const CString& target) { return target.Find("/Photo-B/") >= 0 ? ENOSPC : 0; });
    EXPECT_FALSE(doc->DoSaveAs());
    FileSystem::SetCommitHook(nullptr);
    EXPECT_TRUE(host.HasMessage(kStopSaveAfterPhotoFailure));
    EXPECT_FALSE(Exists(folder + "/B.zbk"));
    EXPECT_EQ(doc->GetPathName(), folder + "/A.zbk");
    EXPECT_EQ(doc->Settings().PhotoFolderName(), "Photo-A");
    EXPECT_TRUE(Exists(folder + "/A.zbk$"));
    EXPECT_FALSE(Exists(folder + "/B.zbk$"));
    EXPECT_EQ(FilesOfA(), before);

    // The new list file cannot be written: the original is still whole.
    host.answers = {IDYES}; // the half-made photo folder is replaced
    FileSystem::SetCommitHook([](const CString& target) { return target.Right(5) == "B.zbk" ? ENOSPC : 0; });
    EXPECT_FALSE(doc->DoSaveAs());
    FileSystem::SetCommitHook(nullptr);
    EXPECT_TRUE(host.HasMessage(kFileNotSaved));
    EXPECT_EQ(FilesOfA(), before);
    EXPECT_TRUE(doc->IsModified()) << "the change is still there to be saved";
}

// Photos are taken in, and copied by a save, without waiting for the disk one by one: every save
// has them flushed before the list file that names them takes its place, whichever folders they
// went through (an untitled list's working folder, the photo folder, a Save As's new one).
TEST_F(ListSave, NoListFileTakesItsPlaceBeforeThePhotoFilesItNamesAreFlushed)
{
    ASSERT_TRUE(doc->OnNewDocument());
    const int row = AddRow("品");
    TakeInPhoto(row);
    TakeInPhoto(row);
    host.savePath = folder + "/A.zbk";
    DiskSteps steps;
    ASSERT_TRUE(doc->DoSave());
    ASSERT_TRUE(steps.Wrote(folder + "/A.zbk"));
    EXPECT_EQ(steps.NotFlushedBefore(folder + "/A.zbk", folder + "/Photo-A"), std::vector<std::string>())
        << "the first save of an untitled list";
    EXPECT_TRUE(steps.FlushedAfter(folder + "/A.zbk")) << "and the list file's own name";
    EXPECT_TRUE(Exists(Photo("org/0001.jpg")));

    TakeInPhoto(row);
    steps.Clear();
    ASSERT_TRUE(doc->DoSave());
    ASSERT_TRUE(steps.Wrote(folder + "/A.zbk"));
    EXPECT_EQ(steps.NotFlushedBefore(folder + "/A.zbk", folder + "/Photo-A"), std::vector<std::string>())
        << "a save";
    EXPECT_TRUE(Exists(Photo("m/0002m.jpg")));

    TakeInPhoto(row);
    steps.Clear();
    host.savePath = folder + "/B.zbk";
    ASSERT_TRUE(doc->DoSaveAs());
    ASSERT_TRUE(steps.Wrote(folder + "/B.zbk"));
    EXPECT_EQ(steps.NotFlushedBefore(folder + "/B.zbk", folder + "/Photo-B"), std::vector<std::string>())
        << "a Save As";
    EXPECT_TRUE(Exists(folder + "/Photo-B/s/0003s.jpg"));

    steps.Clear();
    doc->SetCellTextAt(0, 0, "変えた品");
    ASSERT_TRUE(doc->DoSave());
    EXPECT_EQ(steps.Flushed(), std::vector<std::filesystem::path>{FileSystem::ToNative(folder)})
        << "no photo file is new: the list file's folder alone";
}

// The folders that descriptors of the process are open on, beneath top.
std::vector<std::string> FoldersOpenBeneath(const CString& top)
{
    const std::string beneath = FileSystem::ToNative(top).string();
    std::vector<std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(beneath)) {
            open.push_back(target);
        }
    }
    return open;
}

// A list closed without saving names none of the photos taken in since: nothing waits for the
// disk for them, and no folder of theirs stays open.
TEST_F(ListSave, AListClosedUnsavedFlushesNothingAndLetsGoOfItsPhotoFolders)
{
    MakeSavedList();
    TakeInPhoto(AddRow("品"));
    EXPECT_NE(FoldersOpenBeneath(folder + "/Photo-A"), std::vector<std::string>())
        << "held until a save flushes it";
    DiskSteps steps;
    doc->OnCloseDocument();
    doc.reset();
    EXPECT_EQ(steps.Flushed(), std::vector<std::filesystem::path>());
    EXPECT_EQ(FoldersOpenBeneath(folder + "/Photo-A"), std::vector<std::string>());
}

// A save reports done only once the new list file is on the disk under its name: then the old
// file is gone, and the photos that only it named are set aside.
TEST_F(ListSave, AListFileWhoseFolderCannotBeFlushedFailsTheSaveAndKeepsThePhotosItsOldFileNamed)
{
    MakeSavedList();
    const int row = AddRow("品");
    AddFolderedPhoto(3, false);
    ProductRecord& record = TestRecords::Row(*doc, row);
    record.photos[record.photoCount++] = 3;
    ASSERT_TRUE(doc->DoSave());
    record.photoCount = 0;
    doc->SetModifiedFlag();

    DiskSteps steps;
    steps.flushError = EIO;
    steps.failing = FileSystem::ToNative(folder);
    EXPECT_FALSE(doc->DoSave());
    EXPECT_NE(host.TextOf(kListNotSaved).Find(folder), -1) << host.TextOf(kListNotSaved).GetString();
    EXPECT_NE(host.TextOf(kListNotSaved).Find(SystemErrorText(EIO)), -1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetPhoto(3).inUse);
    EXPECT_TRUE(Exists(Photo("org/0003.jpg")))
        << "not set aside while the old file may still be the one on the disk";

    steps.flushError = 0;
    ASSERT_TRUE(doc->DoSave());
    EXPECT_FALSE(doc->GetPhoto(3).inUse);
    EXPECT_FALSE(Exists(Photo("org/0003.jpg")));
}

} // namespace
