/*
 * Tests CPhotoOutput against one 400 by 300 photo imported as a row and written into an out folder
 * under the temporary folder. Each row names the slot, whether it is checked and a base name.
 * CountingMonitor keeps each progress text, counts the pause after each photo, and can cancel from
 * the first pause on. The tests cover the file names of the four sizes, the free size and its
 * turn, skipped rows, an empty folder setting, a failed copy's question and base names holding a
 * separator.
 */
#include "photo/batch/PhotoOutput.h"
#include "foundation/BitmapEx.h"
#include "list/tests/support/TestPhotos.h"
#include "photo/batch/IPhotoOutputMonitor.h"
#include "photo/batch/testing/PhotoList.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class CountingMonitor : public IPhotoOutputMonitor
{
  public:
    void ShowOutputProgress(const CString& text) override { progress.push_back(text); }
    bool PauseAfterPhoto() override
    {
        ++pauses;
        // The pause answers cancelAfterPause, and IsOutputCancelled turns true from the first
        // pause when it is set.
        return cancelAfterPause;
    }
    bool IsOutputCancelled() override { return cancelAfterPause && pauses > 0; }

    std::vector<CString> progress;
    int pauses = 0;
    bool cancelAfterPause = false;
};

class PhotoOutputTest : public ::testing::Test
{
  protected:
    PhotoOutputTest()
    {
        slot = list.AddPhotoRow(list.WriteJpeg("camera.jpg", 400, 300));
        settings.folder = list.temp.Path() + "out";
        FileSystem::CreateFolder(settings.folder);
    }

    CSize JpegSize(const char* name) const
    {
        CBitmapEx image;
        // An empty size when the file is absent or cannot be loaded, so a size check simply fails.
        return image.LoadJpeg(settings.folder + "/" + name) ? CSize(image.Width(), image.Height()) : CSize();
    }
    bool Written(const char* name) const { return FileSystem::Exists(settings.folder + "/" + name); }

    PhotoList list;
    CountingMonitor monitor;
    PhotoOutputSettings settings;
    int slot = -1;
};

TEST_F(PhotoOutputTest, AnEditedBaseNameNamesAllFourFilesAndAnEmptyOneFallsBackToTheSlot)
{
    settings.sizeOriginal = settings.sizeStandard = settings.sizeThumbnail = settings.sizeFree = true;
    // Length 150 on a 400 by 300 photo gives 200 by 150, its height and short side being the same.
    settings.freeLength = 150;
    CPhotoOutput output(*list.doc, monitor);
    EXPECT_EQ(output.Run({{slot, true, "A"}, {slot, true, ""}}, settings), CPhotoOutput::Result::Completed);
    // The original keeps the base name, and m, s and f mark the standard, thumbnail and free
    // sizes. The row with an empty base name falls back to the slot, 0000.
    for (const char* name :
         {"A.jpg", "Am.jpg", "As.jpg", "Af.jpg", "0000.jpg", "0000m.jpg", "0000s.jpg", "0000f.jpg"}) {
        EXPECT_TRUE(Written(name)) << name;
    }
    EXPECT_EQ(JpegSize("A.jpg"), CSize(400, 300)) << "the original is copied as it is";
    EXPECT_EQ(JpegSize("Af.jpg"), CSize(200, 150));
    // Progress counts rows from 1 over all rows given.
    EXPECT_EQ(monitor.progress.front(), "1/2 [A]を出力中");
    EXPECT_EQ(monitor.pauses, 2);
}

TEST_F(PhotoOutputTest, WithNoSizeCheckedEveryCheckedRowIsVisitedAndNothingWritten)
{
    // With standard cleared, no size is left on.
    settings.sizeStandard = false;
    CPhotoOutput output(*list.doc, monitor);
    EXPECT_EQ(output.Run({{slot, true, ""}, {slot, false, "B"}, {slot, true, "C"}}, settings),
              CPhotoOutput::Result::Completed);
    EXPECT_EQ(monitor.pauses, 2) << "the unchecked row is skipped";
    // The counter runs over all rows, the unchecked one included, so the third row shows 3/3.
    EXPECT_EQ(monitor.progress.back(), "3/3 [C]を出力中");
    EXPECT_FALSE(Written("0000m.jpg"));
    EXPECT_FALSE(Written("Cm.jpg"));
}

TEST_F(PhotoOutputTest, WithoutAFolderNothingIsWritten)
{
    settings.folder.Empty();
    CPhotoOutput output(*list.doc, monitor);
    EXPECT_EQ(output.Run({{slot, true, ""}}, settings), CPhotoOutput::Result::NoFolder);
    EXPECT_TRUE(list.host.HasMessage(kChoosePhotoOutputFolder));
    EXPECT_TRUE(monitor.progress.empty());
}

TEST_F(PhotoOutputTest, AFailedCopyAsksAndNoStopsTheOutput)
{
    // A folder in the way of Xm.jpg makes the first row's standard-size copy fail.
    FileSystem::CreateFolder(settings.folder + "/Xm.jpg"); // a folder where the copy would go
    // The host answers No to the question, so the second row is never written.
    list.host.answers = {IDNO};
    CPhotoOutput output(*list.doc, monitor);
    EXPECT_EQ(output.Run({{slot, true, "X"}, {slot, true, "Y"}}, settings), CPhotoOutput::Result::Stopped);
    EXPECT_TRUE(list.host.HasMessage(kContinuePhotoOutputAfterFailure));
    EXPECT_FALSE(Written("Ym.jpg"));

    // Answering Yes goes on to the second row, and the output as a whole counts as completed.
    list.host.answers = {IDYES};
    EXPECT_EQ(output.Run({{slot, true, "X"}, {slot, true, "Y"}}, settings), CPhotoOutput::Result::Completed);
    EXPECT_TRUE(Written("Ym.jpg"));
}

TEST_F(PhotoOutputTest, ABaseNameWithASeparatorStaysInTheFolder)
{
    CPhotoOutput output(*list.doc, monitor);
    // The separator in the base name is replaced by an underscore, so ../外 becomes .._外 and
    // nothing lands in the parent folder.
    EXPECT_EQ(output.Run({{slot, true, "../外"}}, settings), CPhotoOutput::Result::Completed);
    EXPECT_TRUE(Written(".._外m.jpg"));
    EXPECT_FALSE(FileSystem::Exists(list.temp.Path() + "外m.jpg"));
}

TEST_F(PhotoOutputTest, TheFreeSizeIsOfTheTurnedPhotoWithoutItsColourCorrections)
{
    // The drawing file asks for a turn and a brightness change; only the turn may reach the free
    // size.
    std::ofstream(FileSystem::ToNative(list.doc->Photos().GetDrawingPath(slot).Path()))
        << "photo,rot=1,bright=100\n";
    settings.sizeStandard = false;
    settings.sizeFree = true;
    // 1280 as the height: the turned photo is 300 wide and 400 high, so 300 × 1280 / 400 gives 960
    // by 1280.
    settings.freeLength = 1280;
    CPhotoOutput output(*list.doc, monitor);
    ASSERT_EQ(output.Run({{slot, true, "T"}}, settings), CPhotoOutput::Result::Completed);
    EXPECT_EQ(JpegSize("Tf.jpg"), CSize(960, 1280));
    CBitmapEx image;
    ASSERT_TRUE(image.LoadJpeg(settings.folder + "/Tf.jpg"));
    // A left turn brings the top-right quadrant to the top left; no brightness was added.
    EXPECT_TRUE(TestPhotos::IsNear(image.GetPixel(100, 100), TestPhotos::kTopRight, 24));
}

TEST(PhotoOutputSize, TheShortSideBaseRoundsToTheNearestPixel)
{
    // Short side 1280 on 4000 by 3000: 4000 × 1280 / 3000 = 1706.67, rounded to 1707. The third
    // case uses the height: 3000 × 1280 / 4000 = 960.
    EXPECT_EQ(CPhotoOutput::FreeSize(CSize(4000, 3000), 1280, 1), CSize(1707, 1280));
    EXPECT_EQ(CPhotoOutput::FreeSize(CSize(3000, 4000), 1280, 1), CSize(1280, 1707));
    EXPECT_EQ(CPhotoOutput::FreeSize(CSize(3000, 4000), 1280, 0), CSize(960, 1280));
}

} // namespace
