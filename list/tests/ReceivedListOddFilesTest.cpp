// A list received with its folder, where a file's place holds what is no plain file (a named
// pipe, which an archive keeps, a device, a socket), and beside whose files the user keeps
// copies of their own: opening and saving the list neither wait on the first nor touch the
// second, and a list whose name fills a file name is saved like any other.
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ReplacingWrite.h"
#include "platform/tests/support/OddFiles.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/SentList.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ReceivedListOddFiles : public ::testing::Test
{
  protected:
    ReceivedListOddFiles() { FileSystem::CreateFolder(folder); }

    ~ReceivedListOddFiles() override
    {
        if (doc) {
            doc->OnCloseDocument();
        }
    }

    CString Received(const CString& relative) const { return folder + "/" + relative; }
    fs::path Native(const CString& relative) const { return FileSystem::ToNative(Received(relative)); }

    // The sender's list at name: three rows with a photo each, every picture in its subfolder.
    void Send(const CString& name = "A.zbk")
    {
        WriteSentList(Received(name), 3);
        for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
            FileSystem::CreateFolder(Received("Photo-A") + sub);
        }
        for (int slot : {0, 1, 2}) {
            for (const char* file : {"org/%04d.jpg", "m/%04dm.jpg", "s/%04ds.jpg"}) {
                CString relative;
                relative.Format(file, slot);
                TestPhotos::WriteJpeg(Received("Photo-A/" + relative), 16, 8);
            }
        }
    }

    CZantobyDoc& Open(const CString& name = "A.zbk")
    {
        if (doc) {
            doc->OnCloseDocument();
        }
        doc = std::make_unique<CZantobyDoc>(host);
        doc->Place().SetTempFolder(scratch.Path());
        host.messages.clear();
        host.texts.clear();
        EXPECT_TRUE(doc->OnOpenDocument(Received(name)));
        return *doc;
    }

    bool Save()
    {
        doc->SetModifiedFlag();
        host.messages.clear();
        host.texts.clear();
        host.answers.assign(10, IDYES);
        return doc->DoSave();
    }

    int RowCount() const
    {
        int rows = 0;
        for (int row = 0; row < doc->RowReach(); ++row) {
            rows += doc->GetRow(row).inUse ? 1 : 0;
        }
        return rows;
    }

    TempFolder scratch;
    CString folder = scratch.Path() + "received";
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ReceivedListOddFiles, APipeOrADeviceInAPhotosPlaceHoldsUpNeitherTheOpenNorTheSave)
{
    Send();
    // The pictures of photos 0 and 1 are missing, so that the open makes them again from the
    // originals, which are a pipe and a device.
    for (const char* gone :
         {"Photo-A/m/0000m.jpg", "Photo-A/s/0000s.jpg", "Photo-A/m/0001m.jpg", "Photo-A/s/0001s.jpg"}) {
        fs::remove(Native(gone));
    }
    fs::remove(Native("Photo-A/org/0000.jpg"));
    ASSERT_TRUE(OddFiles::MakePipe(Native("Photo-A/org/0000.jpg")));
    fs::remove(Native("Photo-A/org/0001.jpg"));
    const bool device = OddFiles::MakeDevice(Native("Photo-A/org/0001.jpg"));
    // A drawing file that is a socket.
    ASSERT_TRUE(OddFiles::MakeSocket(Native("Photo-A/draw/0002.drw")));
    const CPipeWatchdog watchdog({Native("Photo-A/org/0000.jpg")});

    Open();
    EXPECT_FALSE(watchdog.Fired()) << "the open waited on the pipe";
    EXPECT_EQ(host.CountOf(kNotPlainFileMet), 1) << "named once for the open";
    EXPECT_NE(host.TextOf(kNotPlainFileMet).Find(Received("Photo-A/org/0000.jpg")), -1)
        << host.TextOf(kNotPlainFileMet).GetString();
    EXPECT_EQ(RowCount(), 3) << "every row is there";
    for (int slot : {0, 1, 2}) {
        EXPECT_TRUE(doc->GetPhoto(slot).inUse) << "photo " << slot << " stays the list's";
    }
    EXPECT_EQ(ReadFileBytes(Received("Photo-A/m/0002m.jpg")).substr(0, 2), "\xFF\xD8");

    EXPECT_TRUE(Save());
    EXPECT_FALSE(watchdog.Fired()) << "the save waited on the pipe";
    EXPECT_TRUE(fs::is_fifo(Native("Photo-A/org/0000.jpg")));
    EXPECT_TRUE(!device || fs::is_character_file(Native("Photo-A/org/0001.jpg")));
    EXPECT_TRUE(fs::is_socket(Native("Photo-A/draw/0002.drw")));
    Open();
    EXPECT_EQ(RowCount(), 3) << "the saved list keeps its rows";
}

TEST_F(ReceivedListOddFiles, ALoosePhotoThatIsAPipeStaysLooseAndTheRestIsSaved)
{
    Send();
    Open();
    // A photo registered since the last save lies loose in the photo folder; its original there
    // has become a pipe.
    TestRecords::Photo(*doc, 2).flatFiles = true;
    for (const char* file : {"0002.jpg", "0002m.jpg", "0002s.jpg"}) {
        TestPhotos::WriteJpeg(Received(CString("Photo-A/") + file), 16, 8);
    }
    fs::remove(Native("Photo-A/0002.jpg"));
    ASSERT_TRUE(OddFiles::MakePipe(Native("Photo-A/0002.jpg")));
    const CPipeWatchdog watchdog({Native("Photo-A/0002.jpg")});
    EXPECT_TRUE(Save());
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_FALSE(host.HasMessage(kStopSaveAfterPhotoFailure)) << "no question for a file that is none";
    EXPECT_EQ(host.CountOf(kNotPlainFileMet), 1);
    EXPECT_TRUE(doc->GetPhoto(2).flatFiles) << "the photo stays where it is";
    EXPECT_TRUE(fs::is_fifo(Native("Photo-A/0002.jpg")));
}

TEST_F(ReceivedListOddFiles, TheUsersOwnCopiesBesideTheListAndItsPhotosSurviveOpenAndSave)
{
    Send();
    // A photo registered since the last save lies loose, and is moved into the subfolders by
    // the save.
    fs::rename(Native("Photo-A/org/0002.jpg"), Native("Photo-A/0002.jpg"));
    fs::rename(Native("Photo-A/m/0002m.jpg"), Native("Photo-A/0002m.jpg"));
    fs::rename(Native("Photo-A/s/0002s.jpg"), Native("Photo-A/0002s.jpg"));
    std::vector<CString> mine;
    for (const CString target :
         {"A.zbk", "Photo-A/org/0000.jpg", "Photo-A/m/0000m.jpg", "Photo-A/s/0001s.jpg",
          "Photo-A/draw/0000.drw", "Photo-A/0002.jpg", "Photo-A/org/0002.jpg", "Photo-A/org/0001.jpg"}) {
        for (const char* ending : {".backup", ".before", ".AbC123"}) {
            mine.push_back(target + ending);
            WriteFileBytes(Received(target + ending), "the user's");
        }
    }
    // What a save killed half way left is the list's own, and goes.
    const CString leftover =
        "Photo-A/m/" + CString(CReplacingWrite::NewFileName("0000m.jpg", "Zz12Yy").c_str());
    WriteFileBytes(Received(leftover), "half");

    Open();
    TestRecords::Photo(*doc, 2).flatFiles = true;
    // Photo 1 loses its row: its original is set aside and its other files removed.
    for (int row = 0; row < doc->RowReach(); ++row) {
        if (doc->GetRow(row).inUse && doc->GetRow(row).photos[0] == 1) {
            TestRecords::Row(*doc, row).inUse = false;
        }
    }
    EXPECT_TRUE(Save());
    EXPECT_FALSE(doc->GetPhoto(2).flatFiles);
    EXPECT_FALSE(fs::exists(Native("Photo-A/s/0001s.jpg")));
    for (const CString& name : mine) {
        EXPECT_EQ(ReadFileBytes(Received(name)), "the user's") << name.GetString();
    }
    EXPECT_FALSE(fs::exists(Native(leftover)));
}

TEST_F(ReceivedListOddFiles, AListWhoseNameFillsAFileNameIsSavedAndOpensAgain)
{
    const CString name = CString(std::string(251, 'n').c_str()) + ".zbk";
    ASSERT_EQ(FileSystem::ToNative(name).native().size(), 255u);
    Send(name);
    Open(name);
    EXPECT_FALSE(doc->Place().IsReadOnly());
    doc->SetCellTextAt(0, 0, "書き換え");
    EXPECT_TRUE(Save());
    EXPECT_FALSE(host.HasMessage(kCannotOpenNamedFileForSaving));
    EXPECT_NE(ReadFileBytes(Received(name)).find("書き換え"), std::string::npos) << "the list is written";
    Open(name);
    EXPECT_EQ(RowCount(), 3);
}

} // namespace
