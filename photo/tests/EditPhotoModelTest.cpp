/*
 * Tests CEditPhotoModel on a photo from the fixture's list. A photo is opened by the list's path
 * plus "?" and the slot index, or by a JPEG's own path. The tests cover refusing bad input, saving
 * the drawing with the middle and thumbnail JPEGs and updating the list, cropping to an area,
 * refusing to save a read-only list or a lone JPEG, and an undo history kept as temporary files.
 */
#include "foundation/BitmapEx.h"
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "photo/ShapeCommands.h"
#include "platform/FileSystem.h"
#include "support/EditorFixture.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

namespace {

class EditPhotoModel : public EditorFixture
{
  protected:
    // The box is added straight to the shape list; marking the model modified afterwards is what
    // the undo test counts as one step per box.
    void AddBox(const CRect& rect)
    {
        auto box = std::make_unique<CDrawBox>();
        box->SetRect(rect);
        model.drawing.shapes.AddShape(std::move(box));
        model.SetModifiedFlag(true);
    }

    static CSize JpegSize(const CString& path)
    {
        CBitmapEx image;
        // An unreadable JPEG gives an empty size, which fails any size comparison.
        return image.LoadJpeg(path) ? CSize(image.Width(), image.Height()) : CSize();
    }
};

TEST_F(EditPhotoModel, OpensAListPhotoWithItsPathsSizesAndComment)
{
    PhotoSizeSettings sizes = list->Settings().PhotoSizes();
    sizes.standardSize = 20;
    list->Settings().SetPhotoSizes(sizes);
    OpenPhoto();
    EXPECT_EQ(model.photoIndex, 0);
    EXPECT_EQ(model.listPath, list->GetPathName());
    EXPECT_EQ(model.originalPath.Path(), list->Photos().GetOriginalPhotoPath(0).Path());
    EXPECT_EQ(model.drawing.path.Path(), list->Photos().GetDrawingPath(0).Path());
    EXPECT_EQ(model.comment, "表紙");
    EXPECT_EQ(model.sizes.standardSize, 20);
    // The display size stays the photo's own 80 x 40; standardSize affects only the written middle
    // JPEG.
    EXPECT_EQ(model.GetDisplaySize(), CSize(80, 40));
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(model.UndoSteps().GetCurrent(), 0);
}

TEST_F(EditPhotoModel, RefusesAnUnknownListAnUnusedSlotAndAnUnreadablePhoto)
{
    CEditPhotoModel other(host);
    EXPECT_FALSE(other.Open("/nowhere/list.zbk?0"));
    EXPECT_TRUE(host.HasMessage(kCallingListUnknown));
    // An unused slot, an index of 10000 and the non-numeric "x" each end as kEditorPhotoMissing,
    // three messages in all.
    EXPECT_FALSE(other.Open(EditorPath(1)));
    EXPECT_FALSE(other.Open(list->GetPathName() + "?10000"));
    EXPECT_FALSE(other.Open(list->GetPathName() + "?x"));
    EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), kEditorPhotoMissing.Number()), 3);
    // A plain path that does not exist is reported as unreadable, not as missing.
    EXPECT_FALSE(other.Open(temp.Path() + "missing.jpg"));
    EXPECT_TRUE(host.HasMessage(kEditorPhotoUnreadable));
    // Beyond what memory allows at full size: the photo is too large, not unreadable.
    ASSERT_TRUE(TestPhotos::WriteLargeJpeg(temp.Path() + "phone.jpg", 12000, 9000));
    EXPECT_FALSE(other.Open(temp.Path() + "phone.jpg"));
    EXPECT_TRUE(host.HasMessage(kPhotoTooLarge));
    // Still one unreadable message: the oversized photo added only kPhotoTooLarge.
    EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), kEditorPhotoUnreadable.Number()), 1);
}

TEST_F(EditPhotoModel, SaveWritesTheDrawingBothJpegsAndTellsTheList)
{
    PhotoSizeSettings sizes = list->Settings().PhotoSizes();
    sizes.standardSize = 20;
    sizes.thumbnailSize = 10;
    list->Settings().SetPhotoSizes(sizes);
    RecordingView view;
    list->AddView(&view);
    OpenPhoto();
    AddBox(CRect(10, 10, 30, 30));
    model.comment = "新しい";
    ASSERT_TRUE(model.Save());

    EXPECT_TRUE(FileSystem::Exists(list->Photos().GetDrawingPath(0).Path()));
    // With standardSize 20 and thumbnailSize 10, the 80 x 40 photo gives a 40 x 20 middle JPEG and
    // a 20 x 10 thumbnail, both keeping its 2:1 shape.
    EXPECT_EQ(JpegSize(list->Photos().GetMiddlePhotoPath(0).Path()), CSize(40, 20));
    EXPECT_EQ(JpegSize(list->Photos().GetThumbnailPath(0).Path()), CSize(20, 10));
    EXPECT_EQ(list->GetPhoto(0).name, "新しい");
    EXPECT_EQ(list->GetPhoto(0).width, 80);
    EXPECT_TRUE(list->IsModified());
    EXPECT_FALSE(view.received.empty());
    EXPECT_FALSE(model.IsModified());

    CDrawingData reread;
    ASSERT_TRUE(reread.Read(list->Photos().GetDrawingPath(0).Path(), host));
    ASSERT_EQ(reread.shapes.GetSize(), 1);
    EXPECT_EQ(reread.shapes.GetShape(0)->GetRect(), CRect(10, 10, 30, 30));
    list->RemoveView(&view);
}

TEST_F(EditPhotoModel, SavingAnAreaStoresItsSizeAndCropsTheJpegs)
{
    PhotoSizeSettings sizes = list->Settings().PhotoSizes();
    // standardSize 1000 keeps the middle JPEG from being scaled down, so the 40 x 30 crop shows at
    // its own size.
    sizes.standardSize = 1000;
    list->Settings().SetPhotoSizes(sizes);
    OpenPhoto();
    auto area = std::make_unique<CDrawArea>();
    area->SetRect(CRect(0, 0, 40, 30));
    // The area is placed at index 0 and hasArea is set by hand, as the area tool does when drawing
    // one.
    model.drawing.shapes.InsertAt(0, area.release());
    model.drawing.shapes.hasArea = true;
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(list->GetPhoto(0).width, 40);
    EXPECT_EQ(list->GetPhoto(0).height, 30);
    EXPECT_EQ(JpegSize(list->Photos().GetMiddlePhotoPath(0).Path()), CSize(40, 30));
}

TEST_F(EditPhotoModel, AReadOnlyListOrAJpegAloneSavesNothing)
{
    OpenPhoto();
    list->Place().MarkReadOnly();
    AddBox(CRect(1, 1, 9, 9));
    EXPECT_FALSE(model.Save());
    EXPECT_TRUE(host.HasMessage(kReadOnlyListNotSaved));
    EXPECT_FALSE(FileSystem::Exists(list->Photos().GetDrawingPath(0).Path()));
    // The refused save keeps the edit, so the model is still modified.
    EXPECT_TRUE(model.IsModified());

    CEditPhotoModel alone(host);
    ASSERT_TRUE(alone.Open(list->Photos().GetOriginalPhotoPath(0).Path()));
    // A JPEG opened on its own has no list slot, shown as photoIndex -1.
    EXPECT_EQ(alone.photoIndex, -1);
    EXPECT_FALSE(alone.Save());
    EXPECT_TRUE(host.HasMessage(kDrawingNotSaved));
}

TEST_F(EditPhotoModel, UndoReachesBackAHundredStepsEachRestoringItsShapes)
{
    OpenPhoto();
    // 101 edits but only 100 undos: one box remains after the last undo, and one temporary file
    // exists for each of the 101 states.
    for (int i = 1; i <= 101; ++i) {
        AddBox(CRect(i, 0, i + 5, 5));
    }
    int steps = 0;
    while (model.Undo()) {
        ++steps;
        EXPECT_EQ(model.drawing.shapes.GetSize(), 101 - steps);
    }
    EXPECT_EQ(steps, 100);
    EXPECT_TRUE(model.Redo());
    EXPECT_EQ(model.drawing.shapes.GetSize(), 2);
    EXPECT_EQ(temp.CountFiles("ZantobyEditPhoto_"), 101);

    // A new edit after undo drops the steps that were undone.
    AddBox(CRect(0, 0, 3, 3));
    EXPECT_FALSE(model.CanRedo());
    model.Close();
    // Closing the model removes all of its temporary files.
    EXPECT_EQ(temp.CountFiles("ZantobyEditPhoto_"), 0);
}

TEST_F(EditPhotoModel, UndoOfAMirrorOnATurnedPhotoRestoresTheShownPhoto)
{
    OpenPhoto();
    CShapeCommands commands(model);
    // Rotate(-1) turns the 80 x 40 photo to 40 x 80, which is why the corners checked below are
    // Row(0)[0] and Row(79)[39].
    commands.Rotate(-1);
    const Bitmap turned = model.GetWorkingBitmap();
    commands.Flip(true);
    EXPECT_TRUE(model.drawing.mirrorHorz);
    ASSERT_TRUE(model.Undo());
    const Bitmap& shown = model.GetWorkingBitmap();
    ASSERT_EQ(shown.Width(), 40);
    EXPECT_TRUE(TestPhotos::IsNear(shown.Row(0)[0], turned.Row(0)[0]));
    EXPECT_TRUE(TestPhotos::IsNear(shown.Row(79)[39], turned.Row(79)[39]));
    ASSERT_TRUE(model.Undo());
    // A second undo takes back the turn as well: 80 x 40 again, with the original top-left colour.
    EXPECT_EQ(model.GetDisplaySize(), CSize(80, 40));
    EXPECT_TRUE(TestPhotos::IsNear(model.GetWorkingBitmap().Row(0)[0], TestPhotos::kTopLeft));
}

} // namespace
