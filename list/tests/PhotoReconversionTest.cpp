/*
 * Tests the reconversion of a list's existing photos when the list-info apply step changes their
 * standard size. It also tests the resume file that records where a stopped conversion got to. The
 * fixture builds a list with non-ASCII folder and file names, imports one 400 by 300 JPEG into
 * slots 0 to 2, and loads the list's columns. A StoppingObserver sees each slot before it is
 * converted and can ask to stop, while the host's queued answers reply to the questions asked, in
 * order.
 */
#include "foundation/BitmapEx.h"
#include "foundation/TextFile.h"
#include "list/ListInfoApply.h"
#include "list/ListInfoColumns.h"
#include "list/PhotoReconverter.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Records the photos converted and asks to stop after a number of them (0: never).
class StoppingObserver : public CPhotoReconverter::Observer
{
  public:
    explicit StoppingObserver(int stopAfter) : m_stopAfter(stopAfter) {}
    void BeforePhoto(int slot) override { slots.push_back(slot); }
    // With a stop after 2, it asks to stop once slots 0 and 1 have been seen.
    bool StopRequested() override { return m_stopAfter > 0 && static_cast<int>(slots.size()) >= m_stopAfter; }

    std::vector<int> slots;

  private:
    int m_stopAfter;
};

class PhotoReconversion : public ::testing::Test
{
  protected:
    PhotoReconversion() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(temp.Path());
        doc->Place().SetFolder(temp.Path().Left(temp.Path().GetLength() - 1));
        doc->Settings().SetPhotoFolderName("Photo-商品");
        std::filesystem::create_directories(FileSystem::ToNative(temp.Path() + "Photo-商品"));
        // The resume file is read back as 商品.cnv, beside this 商品.zbk.
        doc->SetPathName(temp.Path() + "商品.zbk", false);
        const CString source = temp.Path() + "camera.jpg";
        EXPECT_TRUE(TestPhotos::WriteJpeg(source, 400, 300));
        for (int i = 0; i < 3; ++i) {
            // Each import of the same source takes the next slot, 0, 1 then 2.
            EXPECT_EQ(doc->Photos().ImportPhotoImage(source, -1, CString(), 0), i);
        }
        columns.Load(*doc);
    }

    CSize StandardSize(int slot) const
    {
        CBitmapEx image;
        return image.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path())
                   ? CSize(image.Width(), image.Height())
                   : CSize();
    }

    CString ResumeText() const
    {
        CString text;
        // "none" stands for an unreadable or absent resume file.
        return ReadTextFile(text, temp.Path() + "商品.cnv", CFile::modeRead | CFile::typeText)
                   ? text
                   : CString("none");
    }

    CListInfoApply::Input SmallerPhotos() const
    {
        CListInfoApply::Input input{doc->Settings().Title(), 0, doc->Settings().PhotoSizes(), true};
        // Only the standard size differs from the list's current settings.
        input.photoSizes.standardSize = 100;
        return input;
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    CListInfoColumns columns;
};

TEST_F(PhotoReconversion, AStoppedConversionResumesFromTheSlotItWasAt)
{
    // 400 by 300 scaled to 200 high gives 266.7 wide, rounded to 267; at 100 high it becomes 133
    // by 100.
    ASSERT_EQ(StandardSize(2), CSize(267, 200));
    StoppingObserver stopping(2);
    CListInfoApply first(*doc, columns, stopping);
    // IDYES answers the question whether to convert the existing photos.
    host.answers = {IDYES};
    EXPECT_EQ(first.Run(SmallerPhotos()), CListInfoApply::Outcome::StayOpen);
    EXPECT_TRUE(host.HasMessage(kConvertExistingPhotos));
    EXPECT_TRUE(host.HasMessage(kPhotoConversionCutShort));
    EXPECT_TRUE(first.ChangedDocument()) << "the new sizes are the list's already";
    EXPECT_EQ(doc->Settings().PhotoSizes().standardSize, 100);
    // Slot 0 was converted and slot 1 was reached when the stop came, so "1" is stored and slot 2
    // keeps its old size.
    EXPECT_EQ(ResumeText(), "1");
    EXPECT_EQ(StandardSize(0), CSize(133, 100));
    EXPECT_EQ(StandardSize(2), CSize(267, 200));

    // Set again with the sizes unchanged offers the resume; the slot reached is converted again.
    host.messages.clear();
    StoppingObserver quiet(0);
    CListInfoApply second(*doc, columns, quiet);
    host.answers = {IDYES};
    EXPECT_EQ(second.Run(SmallerPhotos()), CListInfoApply::Outcome::CloseOk);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front().id, kResumePhotoConversion.Number());
    // Resuming restarts at slot 1, so slot 1 is converted again and slot 2 follows.
    EXPECT_EQ(quiet.slots, std::vector<int>({1, 2}));
    EXPECT_EQ(StandardSize(2), CSize(133, 100));
    EXPECT_EQ(ResumeText(), "none") << "a completed conversion removes the resume file";
}

TEST_F(PhotoReconversion, AnAbandonedResumeDeletesTheFile)
{
    CPhotoReconverter converter(*doc);
    // "-3" names no slot of the list, so no resume is offered and the unchanged input closes with
    // CloseCancel.
    ASSERT_TRUE(WriteTextFile(converter.ResumeFilePath(), CFile::modeCreate | CFile::modeWrite, "-3"));
    StoppingObserver quiet(0);
    CListInfoApply::Input unchanged{doc->Settings().Title(), 0, doc->Settings().PhotoSizes(), false};
    EXPECT_EQ(CListInfoApply(*doc, columns, quiet).Run(unchanged), CListInfoApply::Outcome::CloseCancel);
    EXPECT_TRUE(host.messages.empty()) << "a slot outside the list offers nothing";

    ASSERT_TRUE(WriteTextFile(converter.ResumeFilePath(), CFile::modeCreate | CFile::modeWrite, "2"));
    // IDNO declines the resume and IDYES confirms stopping it, which deletes the file without
    // converting anything.
    host.answers = {IDNO, IDYES};
    EXPECT_EQ(CListInfoApply(*doc, columns, quiet).Run(unchanged), CListInfoApply::Outcome::CloseOk);
    EXPECT_TRUE(host.HasMessage(kStopPhotoConversion));
    EXPECT_EQ(ResumeText(), "none");
    EXPECT_TRUE(quiet.slots.empty());

    // An untitled list keeps its resume file beside its working file.
    doc->Place().WorkInTempFolder("Zantoby1.zbk");
    // The path is worked out when asked, so the converter built before the list moved to its
    // working file already follows the new name.
    EXPECT_EQ(converter.ResumeFilePath().Path(), temp.Path() + "Zantoby1.cnv");
}

} // namespace
