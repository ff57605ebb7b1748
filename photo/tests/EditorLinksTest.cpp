// The photo editor's save in a list received with links or pipes in its photo folder: the
// drawing data and the pictures never go where a link points nor wait on a pipe, and the user is
// told once.
#include "list/drawing/DrawBox.h"
#include "platform/FileSystem.h"
#include "platform/tests/support/OddFiles.h"
#include "support/EditorFixture.h"
#include "support/FileBytes.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class EditorLinks : public EditorFixture
{
  protected:
    EditorLinks()
    {
        outside = temp.Path() + "outside";
        fs::create_directories(FileSystem::ToNative(outside + "/draw"));
        WriteFileBytes(outside + "/victim.txt", "the user's own");
        WriteFileBytes(outside + "/draw/0000.drw", "another list's drawing");
    }

    CString Photos(const char* relative) const
    {
        return list->Place().Folder() + "/" + list->Settings().PhotoFolderName() + "/" + relative;
    }

    // Draws a box and saves; the save's outcome.
    bool DrawAndSave()
    {
        auto box = std::make_unique<CDrawBox>();
        box->SetRect(CRect(10, 10, 30, 30));
        model.drawing.shapes.AddShape(std::move(box));
        model.SetModifiedFlag(true);
        host.messages.clear();
        host.reports.clear();
        return model.Save();
    }

    void ExpectOutsideUntouched() const
    {
        EXPECT_EQ(ReadFileBytes(outside + "/victim.txt"), "the user's own");
        EXPECT_EQ(ReadFileBytes(outside + "/draw/0000.drw"), "another list's drawing");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(FileSystem::ToNative(outside)),
                                fs::recursive_directory_iterator()),
                  3)
            << "nothing made there";
    }

    CString outside;
};

TEST_F(EditorLinks, ADrawingFileThatIsALinkIsNotWrittenThrough)
{
    fs::create_directories(FileSystem::ToNative(Photos("draw")));
    fs::create_symlink(FileSystem::ToNative(outside + "/victim.txt"),
                       FileSystem::ToNative(Photos("draw/0000.drw")));
    OpenPhoto();
    EXPECT_FALSE(DrawAndSave());
    EXPECT_EQ(host.messages, std::vector<int>{kDrawingNotSaved.Number()}) << "one message, naming the file";
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(model.IsModified()) << "the drawing is not lost: it stays to be saved";
    ExpectOutsideUntouched();
}

TEST_F(EditorLinks, ADrawingFolderThatIsALinkIsNotWrittenInto)
{
    fs::create_directory_symlink(FileSystem::ToNative(outside + "/draw"),
                                 FileSystem::ToNative(Photos("draw")));
    OpenPhoto();
    EXPECT_FALSE(DrawAndSave());
    EXPECT_EQ(host.messages, std::vector<int>{kDrawingNotSaved.Number()});
    ExpectOutsideUntouched();
}

TEST_F(EditorLinks, APictureThatIsALinkIsNamedOnceAndNotWrittenThrough)
{
    fs::create_symlink(FileSystem::ToNative(outside + "/victim.txt"),
                       FileSystem::ToNative(Photos("m/0000m.jpg")));
    OpenPhoto();
    EXPECT_TRUE(DrawAndSave()) << "the drawing is saved";
    EXPECT_EQ(host.messages, std::vector<int>{kLinkInListFolder.Number()}) << "the link is named, once";
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(FileSystem::Exists(Photos("draw/0000.drw")));
    ExpectOutsideUntouched();
}

TEST_F(EditorLinks, APipeInAPicturesOrTheDrawingsPlaceHoldsUpNoSaveAndIsNamedOnce)
{
    const fs::path picture = FileSystem::ToNative(Photos("m/0000m.jpg"));
    const fs::path drawing = FileSystem::ToNative(Photos("draw/0000.drw"));
    fs::remove(picture);
    ASSERT_TRUE(OddFiles::MakePipe(picture));
    const CPipeWatchdog watchdog({picture, drawing});
    OpenPhoto();
    EXPECT_TRUE(DrawAndSave()) << "the drawing is saved";
    EXPECT_EQ(host.messages, std::vector<int>{kNotPlainFileMet.Number()}) << "the pipe is named, once";
    EXPECT_TRUE(fs::is_fifo(picture));

    fs::remove(drawing);
    ASSERT_TRUE(OddFiles::MakePipe(drawing));
    EXPECT_FALSE(DrawAndSave());
    EXPECT_EQ(host.messages, std::vector<int>{kDrawingNotSaved.Number()});
    EXPECT_TRUE(model.IsModified()) << "the drawing stays to be saved";
    EXPECT_TRUE(fs::is_fifo(drawing));
    EXPECT_FALSE(watchdog.Fired()) << "the save waited on a pipe";
}

TEST_F(EditorLinks, TheSaveFindsThePhotosFilesWhereTheListHasThemNow)
{
    // The list was saved while the editor was open, and its loose files moved into the subfolders.
    TestRecords::Photo(*list, 0).flatFiles = true;
    fs::rename(FileSystem::ToNative(Photos("org/0000.jpg")), FileSystem::ToNative(Photos("0000.jpg")));
    OpenPhoto();
    fs::rename(FileSystem::ToNative(Photos("0000.jpg")), FileSystem::ToNative(Photos("org/0000.jpg")));
    TestRecords::Photo(*list, 0).flatFiles = false;
    ASSERT_TRUE(DrawAndSave());
    EXPECT_TRUE(FileSystem::Exists(Photos("draw/0000.drw")));
    EXPECT_FALSE(FileSystem::Exists(Photos("0000.drw"))) << "no drawing left loose beside the subfolders";
}

} // namespace
