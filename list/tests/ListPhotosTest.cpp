/*
 * Checks the photo store of a list: how slots map to file paths, how photos are registered into
 * slots and rows, and how the middle image, thumbnail and drawing are produced. The fixture gives
 * each test one document whose list folder and working folder are the same temporary folder, with
 * a photo folder that already has its org, m, s and draw subfolders. Helpers write JPEG or drawing
 * source files into the temporary folder and read results back as bytes or pixel sizes.
 * Registration runs through ImportPhotoImage, which copies the original and renders the smaller
 * images from it and its drawing. RotateRight and the thumbnail cache then work on the slot it
 * returns.
 */
#include "foundation/BitmapEx.h"
#include "list/PhotoPlaceholder.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawingData.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Declares `temp` before `doc`, so the document is destroyed before its folder is removed.
class ListPhotos : public ::testing::Test
{
  protected:
    ListPhotos() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(temp.Path());
        // List folder and working folder are the same path, the first without its trailing
        // separator, so PhotoFolder can add "/".
        doc->Place().SetFolder(temp.Path().Left(temp.Path().GetLength() - 1));
        doc->Settings().SetPhotoFolderName("Photo-商品");
        // Subfolders for the nested layout. The flat layout, used by registration below, puts all
        // four files straight in the photo folder.
        for (const char* sub : {"org", "m", "s", "draw"}) {
            fs::create_directories(Native(PhotoFolder() + sub));
        }
    }

    CString PhotoFolder() const
    {
        // Uses the document's own settings, so it follows any change a test makes to the folder or
        // photo folder name.
        return doc->Place().Folder() + "/" + doc->Settings().PhotoFolderName() + "/";
    }
    static fs::path Native(const CString& path) { return FileSystem::ToNative(path); }

    CString Photo(int width, int height, const char* name = "camera.jpg")
    {
        CString path = temp.Path() + name;
        EXPECT_TRUE(TestPhotos::WriteJpeg(path, width, height));
        return path;
    }

    CString Drawing(const char* lines, const char* name = "shapes.drw")
    {
        CString path = temp.Path() + name;
        // Writes the text as given. A file not in drawing format is used to feed a non-JPEG under
        // a .jpg name.
        std::ofstream(Native(path)) << lines;
        return path;
    }

    static CSize JpegSize(const CString& path)
    {
        CBitmapEx image;
        // An unreadable or missing file gives an empty size, so a failed load shows up as a size
        // mismatch rather than a crash.
        return image.LoadJpeg(path) ? CSize(image.Width(), image.Height()) : CSize();
    }

    static std::string Bytes(const CString& path)
    {
        std::ifstream in(Native(path), std::ios::binary);
        // Reads in binary so byte-for-byte comparisons see the file exactly as stored.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListPhotos, SlotSevenNamesItsFourFilesByFourDigitsInBothLayouts)
{
    doc->Place().SetFolder("/lists");
    doc->Settings().SetPhotoFolderName("Photo-A");
    // The slot number is padded to four digits: 7 becomes 0007. Middle and thumbnail add "m" and
    // "s" before the extension.
    EXPECT_EQ(doc->Photos().GetOriginalPhotoPath(7).Path(), "/lists/Photo-A/org/0007.jpg");
    EXPECT_EQ(doc->Photos().GetMiddlePhotoPath(7).Path(), "/lists/Photo-A/m/0007m.jpg");
    EXPECT_EQ(doc->Photos().GetThumbnailPath(7).Path(), "/lists/Photo-A/s/0007s.jpg");
    EXPECT_EQ(doc->Photos().GetDrawingPath(7).Path(), "/lists/Photo-A/draw/0007.drw");
    // The same slot in the flat layout drops the org, m, s and draw subfolders.
    TestRecords::Photo(*doc, 7).flatFiles = true;
    EXPECT_EQ(doc->Photos().GetOriginalPhotoPath(7).Path(), "/lists/Photo-A/0007.jpg");
    EXPECT_EQ(doc->Photos().GetMiddlePhotoPath(7).Path(), "/lists/Photo-A/0007m.jpg");
    EXPECT_EQ(doc->Photos().GetThumbnailPath(7).Path(), "/lists/Photo-A/0007s.jpg");
    EXPECT_EQ(doc->Photos().GetDrawingPath(7).Path(), "/lists/Photo-A/0007.drw");
    // Out-of-range slots such as 10000 and -1 give an empty path rather than a made-up name.
    EXPECT_TRUE(doc->Photos().GetOriginalPhotoPath(10000).IsEmpty());
    EXPECT_TRUE(doc->Photos().GetDrawingPath(-1).IsEmpty());
}

TEST_F(ListPhotos, PhotosGoIntoTheRowAtTheirPositionOrAtTheEnd)
{
    ASSERT_TRUE(doc->Photos().AddPhotoToRow(0, -1, 5, 1));
    const ProductRecord& record = doc->GetRow(doc->Display().RowAt(0));
    EXPECT_TRUE(record.inUse);
    EXPECT_EQ(record.lastChange.GetStatus(), COleDateTime::valid);
    doc->AppendNewRowLine();
    // Insert positions: 99 is past the end and appends, 0 goes first, 1 goes second. From [5],
    // this gives [5,6], then [7,5,6], then [7,8,5,6].
    EXPECT_TRUE(doc->Photos().AddPhotoToRow(0, 99, 6, 1));
    EXPECT_TRUE(doc->Photos().AddPhotoToRow(0, 0, 7, 1));
    EXPECT_TRUE(doc->Photos().AddPhotoToRow(0, 1, 8, 0));
    EXPECT_FALSE(doc->Photos().AddPhotoToRow(2, -1, 9, 1));
    EXPECT_FALSE(doc->Photos().AddPhotoToRow(0, -1, -1, 1));
    ASSERT_EQ(record.photoCount, 4);
    EXPECT_EQ((std::array<int, 5>{record.photos[0], record.photos[1], record.photos[2], record.photos[3],
                                  record.photos[4]}),
              (std::array<int, 5>{7, 8, 5, 6, -1}));
}

TEST_F(ListPhotos, TwentyFirstPhotoGivesError40201AndUndoKeepsWorking)
{
    for (int i = 0; i < kMaxPhotosPerRow; ++i) {
        ASSERT_TRUE(doc->Photos().AddPhotoToRow(0, -1, i, 1));
    }
    doc->AppendNewRowLine();
    // One past the limit fails with a message and leaves the count at 20.
    EXPECT_FALSE(doc->Photos().AddPhotoToRow(0, -1, 20, 1));
    EXPECT_TRUE(host.HasMessage(kNoRoomForPhoto));
    int row = doc->Display().RowAt(0);
    EXPECT_EQ(doc->GetRow(row).photoCount, 20);

    // The failed add must leave the undo history usable: the first undo takes back the cell edit,
    // and the second takes back the last successful photo add, 20 to 19.
    doc->SetCellTextAt(0, 0, "x");
    doc->OnUndo();
    EXPECT_TRUE(doc->GetCellTextAt(0, 0, kOutputGrid).IsEmpty());
    EXPECT_EQ(doc->GetRow(row).photoCount, 20);
    doc->OnUndo();
    EXPECT_EQ(doc->GetRow(row).photoCount, 19);
}

TEST_F(ListPhotos, PhotoOnTheNewRowLineUndoesToAFreeRowAndTheLine)
{
    ASSERT_TRUE(doc->Photos().AddPhotoToRow(0, -1, 3, 1));
    doc->AppendNewRowLine();
    doc->OnUndo();
    EXPECT_FALSE(doc->GetRow(0).inUse);
    EXPECT_EQ(doc->Display().RowAt(0), kNewRowLine);
}

TEST_F(ListPhotos, RegisteringWritesFlatFilesAtTheListSizes)
{
    CString source = Photo(3000, 2000);
    // A source path of 3000x2000 with no drawing goes into the first free slot, 0.
    int slot = doc->Photos().ImportPhotoImage(source, -1, CString(), 0);
    ASSERT_EQ(slot, 0);
    const PhotoRecord& photo = doc->GetPhoto(slot);
    EXPECT_TRUE(photo.inUse);
    EXPECT_TRUE(photo.flatFiles);
    EXPECT_EQ(photo.width, 3000);
    EXPECT_EQ(photo.height, 2000);
    EXPECT_EQ(doc->Photos().GetOriginalPhotoPath(slot).Path(), PhotoFolder() + "0000.jpg");
    // The original is stored unchanged, byte for byte.
    EXPECT_EQ(Bytes(doc->Photos().GetOriginalPhotoPath(slot).Path()), Bytes(source));
    // Middle image 300x200 and thumbnail 90x60: heights 200 and 60 with the 3:2 ratio kept, so
    // 3000*200/2000 = 300 and 3000*60/2000 = 90.
    EXPECT_EQ(JpegSize(doc->Photos().GetMiddlePhotoPath(slot).Path()), CSize(300, 200));
    EXPECT_EQ(JpegSize(doc->Photos().GetThumbnailPath(slot).Path()), CSize(90, 60));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ListPhotos, DrawingComesAlongItsAreaCropsAndAReadOnlyPhotoBecomesWritable)
{
    CString source = Photo(400, 300);
    // Read-only on the source checks that the stored copy is made writable.
    fs::permissions(Native(source), fs::perms::owner_read | fs::perms::group_read);
    // The drawing's area, 100..300 by 50..250, crops the 400x300 photo to 200x200. The photo's
    // recorded size is the cropped size, and the thumbnail is 60x60.
    CString drawing = Drawing("; Zantoby 2.108.0 Drawing Data\nphoto\nselected\n"
                              "area,ps.x1=100,ps.y1=50,ps.x2=300,ps.y2=250,\n");
    int slot = doc->Photos().ImportPhotoImage(source, -1, drawing, 0);
    ASSERT_EQ(slot, 0);
    FileSystem::Info info;
    ASSERT_TRUE(FileSystem::GetInfo(doc->Photos().GetOriginalPhotoPath(slot).Path(), info));
    EXPECT_FALSE(info.readOnly);
    // The drawing file is copied unchanged into the slot's drawing path.
    EXPECT_EQ(Bytes(doc->Photos().GetDrawingPath(slot).Path()), Bytes(drawing));
    EXPECT_EQ(doc->GetPhoto(slot).width, 200);
    EXPECT_EQ(doc->GetPhoto(slot).height, 200);
    EXPECT_EQ(JpegSize(doc->Photos().GetThumbnailPath(slot).Path()), CSize(60, 60));
    CBitmapEx standard;
    ASSERT_TRUE(standard.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()));
    EXPECT_EQ(standard.Width(), 200);
    // Near the crop's corners, the test pattern's top-left and bottom-right colours show that the
    // crop kept the picture's orientation.
    EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(20, 20), TestPhotos::kTopLeft));
    EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(180, 180), TestPhotos::kBottomRight));
}

// A camera held upright or upside down says so in its EXIF block. The photo is taken in turned
// and mirrored as the block says, stored in its drawing like the user's own turns, and its file
// is kept as it came.
TEST_F(ListPhotos, CameraOrientationBecomesThePhotosFirstTurnAndMirror)
{
    const int width = 60; // the scene as the camera saw it
    const int height = 40;
    const Bitmap scene = TestPhotos::Quadrants(width, height);
    // EXIF orientations 1 to 8 cover all four turns with and without a mirror. StoredAs writes the
    // pixels as a camera would for each, so every case should render back to the same 60x40 scene.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Bitmap stored = TestPhotos::StoredAs(scene, orientation);
        const CString source = temp.Path() + "camera.jpg";
        ASSERT_TRUE(TestPhotos::WriteJpeg(source, stored, orientation));
        // Slots are not freed between loops, so each orientation takes the next slot.
        const int slot = doc->Photos().ImportPhotoImage(source, -1, CString(), 0);
        ASSERT_GE(slot, 0) << orientation;
        EXPECT_EQ(Bytes(doc->Photos().GetOriginalPhotoPath(slot).Path()), Bytes(source))
            << "the original stays as it came";
        EXPECT_EQ(doc->GetPhoto(slot).width, width) << orientation;
        EXPECT_EQ(doc->GetPhoto(slot).height, height) << orientation;
        CBitmapEx standard;
        ASSERT_TRUE(standard.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()));
        // The 60x40 scene is smaller than the middle image size and comes out at its own size.
        // Orientations that swap sides still give 60 wide by 40 high.
        ASSERT_EQ(CSize(standard.Width(), standard.Height()), CSize(width, height)) << orientation;
        EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(15, 10), TestPhotos::kTopLeft)) << orientation;
        EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(45, 10), TestPhotos::kTopRight)) << orientation;
        EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(15, 30), TestPhotos::kBottomLeft)) << orientation;
        EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(45, 30), TestPhotos::kBottomRight)) << orientation;
        // The turn is the drawing's, so the user can turn it on from there.
        EXPECT_EQ(FileSystem::Exists(doc->Photos().GetDrawingPath(slot).Path()), orientation != 1)
            << orientation;
    }
    EXPECT_TRUE(host.messages.empty());

    // A photo that brings its own drawing, from another list, keeps that drawing's turn.
    const CString drawing = Drawing("; Zantoby 2.108.0 Drawing Data\nphoto\nselected\n");
    // Reuses the file from the last loop pass, orientation 8, whose stored pixels are 40 wide and
    // 60 high. The drawing brought along has no turn, so the middle image keeps those stored
    // sides, 40x60.
    const int slot = doc->Photos().ImportPhotoImage(temp.Path() + "camera.jpg", -1, drawing, 0);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(JpegSize(doc->Photos().GetMiddlePhotoPath(slot).Path()), CSize(height, width));
    EXPECT_EQ(Bytes(doc->Photos().GetDrawingPath(slot).Path()), Bytes(drawing));
}

// A 108-megapixel phone photo is beyond what one bitmap may hold, but its pictures need far less:
// it is decoded reduced. Only a picture that would need more than memory allows is refused, and
// the message says the photo is too large.
TEST_F(ListPhotos, PhotoOf108MegapixelsIsTakenInAndATooLargeOneSaysSo)
{
    const CString source = temp.Path() + "phone.jpg";
    // 12000 x 9000 is 108 million pixels.
    ASSERT_TRUE(TestPhotos::WriteLargeJpeg(source, 12000, 9000));
    const int slot = doc->Photos().ImportPhotoImage(source, -1, CString(), 0);
    ASSERT_EQ(slot, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(doc->GetPhoto(slot).width, 12000);
    EXPECT_EQ(doc->GetPhoto(slot).height, 9000);
    CBitmapEx standard;
    ASSERT_TRUE(standard.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()));
    // The middle image is 200 high, and 12000*200/9000 = 266.7 rounds to 267. The thumbnail is 60
    // high, and 12000*60/9000 = 80.
    EXPECT_EQ(CSize(standard.Width(), standard.Height()), CSize(267, 200));
    EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(200, 150), TestPhotos::kBottomRight));
    EXPECT_EQ(JpegSize(doc->Photos().GetThumbnailPath(slot).Path()), CSize(80, 60));

    // A standard image of the whole photo's size would need every pixel.
    PhotoSizeSettings sizes = doc->Settings().PhotoSizes();
    // At 100 percent the middle image would need the full 12000x9000 bitmap, which exceeds the
    // limit, so the import returns -1.
    sizes.standardPercent = 100;
    doc->Settings().SetPhotoSizes(sizes);
    EXPECT_EQ(doc->Photos().ImportPhotoImage(source, -1, CString(), 0), -1);
    EXPECT_TRUE(host.HasMessage(kPhotoTooLarge));
    // The failure is reported as too large, not as unreadable, and slot 1, the one it would have
    // taken, stays free.
    EXPECT_FALSE(host.HasMessage(kChosenPhotoUnreadable));
    EXPECT_FALSE(doc->GetPhoto(1).inUse);
}

TEST_F(ListPhotos, FailedRegistrationGivesTheNewSlotBackWithItsFiles)
{
    // A missing source gives a "not saved" message. Slot 0 is handed back.
    EXPECT_EQ(doc->Photos().ImportPhotoImage(temp.Path() + "missing.jpg", -1, CString(), 0), -1);
    EXPECT_TRUE(host.HasMessage(kPhotoNotSaved));
    EXPECT_FALSE(doc->GetPhoto(0).inUse);

    // Text saved under a .jpg name reads as no photo. The slot is freed again and its original
    // copy, 0000.jpg in the flat layout, is removed.
    CString notPhoto = Drawing("not a photo", "text.jpg");
    EXPECT_EQ(doc->Photos().ImportPhotoImage(notPhoto, -1, CString(), 0), -1);
    EXPECT_TRUE(host.HasMessage(kChosenPhotoUnreadable));
    EXPECT_FALSE(doc->GetPhoto(0).inUse);
    EXPECT_FALSE(FileSystem::Exists(PhotoFolder() + "0000.jpg"));
}

TEST_F(ListPhotos, RerenderWithoutItsOriginalReportsAndKeepsTheSlotRowsReferTo)
{
    int slot = doc->Photos().ImportPhotoImage(Photo(80, 60), -1, CString(), 0);
    ASSERT_EQ(slot, 0);
    // The row's reference is what must keep the slot taken after the failure below.
    ASSERT_TRUE(doc->Photos().AddPhotoToRow(0, -1, slot, 0));
    // Removing the stored original leaves nothing to render from.
    fs::remove(Native(doc->Photos().GetOriginalPhotoPath(slot).Path()));

    EXPECT_FALSE(doc->Photos().RotateRight(slot));
    EXPECT_TRUE(host.HasMessage(kChosenPhotoUnreadable));
    EXPECT_TRUE(doc->GetPhoto(slot).inUse);
    // The slot stays in use, so a new allocation does not hand it out while a row still refers to
    // it.
    EXPECT_NE(doc->Photos().AllocPhotoRecord(), slot);
}

TEST_F(ListPhotos, FourRightTurnsComeBackToTheFirstRenderingWithoutTouchingTheOriginal)
{
    // A 40x40 box at 20..60 on a 400x300 photo, with no turn yet.
    CString drawing =
        Drawing("photo\nbox,ps.x1=20,ps.y1=20,ps.x2=60,ps.y2=60,bd.w=1,bd.c=0,bk.c=0,sd.x=0,sd.y=0,"
                "sd.c=-1,sd.s=0\n");
    int slot = doc->Photos().ImportPhotoImage(Photo(400, 300), -1, drawing, 0);
    ASSERT_EQ(slot, 0);
    CString original = doc->Photos().GetOriginalPhotoPath(slot).Path();
    std::string originalBytes = Bytes(original);
    // Time and bytes of the original are kept to show that turning never rewrites it.
    fs::file_time_type originalTime = fs::last_write_time(Native(original));
    std::string firstRendering = Bytes(doc->Photos().GetMiddlePhotoPath(slot).Path());

    ASSERT_TRUE(doc->Photos().RotateRight(slot));
    CDrawingData turned;
    turned.ReadText(Bytes(doc->Photos().GetDrawingPath(slot).Path()).c_str());
    // One right turn leaves rot at 3 in the drawing file.
    EXPECT_EQ(turned.rot, 3);
    // The box turned with the photo: it still covers the same corner of the picture.
    EXPECT_EQ(turned.shapes.GetShape(0)->GetRect(), CRect(240, 20, 280, 60));
    EXPECT_EQ(doc->GetPhoto(slot).height, 400);
    CBitmapEx standard;
    ASSERT_TRUE(standard.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()));
    // The photo is now 300x400, so at height 200 the middle image is 300*200/400 = 150 wide.
    ASSERT_EQ(standard.Width(), 150);
    EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(100, 60), TestPhotos::kTopLeft));
    EXPECT_TRUE(TestPhotos::IsNear(standard.GetPixel(130, 20), 0));

    // Three more turns make four, so rot returns to 0 and the middle image is rendered byte for
    // byte as at first.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(doc->Photos().RotateRight(slot));
    }
    CDrawingData back;
    back.ReadText(Bytes(doc->Photos().GetDrawingPath(slot).Path()).c_str());
    EXPECT_EQ(back.rot, 0);
    EXPECT_EQ(Bytes(doc->Photos().GetMiddlePhotoPath(slot).Path()), firstRendering);
    EXPECT_EQ(Bytes(original), originalBytes);
    EXPECT_EQ(fs::last_write_time(Native(original)), originalTime);
}

TEST_F(ListPhotos, ThumbnailIsReadOnceAndThePlaceholderStandsInForAMissingFile)
{
    int slot = doc->Photos().ImportPhotoImage(Photo(300, 200), -1, CString(), 0);
    ASSERT_EQ(slot, 0);
    // The first call reads the thumbnail file and keeps the bitmap in the photo record.
    CBitmapEx* thumbnail = doc->Photos().GetThumbnailBitmap(slot);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 90);
    fs::remove(Native(doc->Photos().GetThumbnailPath(slot).Path()));
    // With the file gone, the same cached pointer comes back unchanged, so the file was not read
    // again.
    EXPECT_EQ(doc->Photos().GetThumbnailBitmap(slot), thumbnail);
    EXPECT_EQ(thumbnail->Width(), 90);

    // Dropping the cache forces a fresh read. The file is missing, so an 80x60 placeholder is
    // returned instead of null.
    TestRecords::Photo(*doc, slot).thumbnail.reset();
    CBitmapEx* placeholder = doc->Photos().GetThumbnailBitmap(slot);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->Height(), 60);
    EXPECT_EQ(placeholder->Width(), 80);

    // Slot 1 is not in use and kMaxPhotos is out of range. Both give null rather than a
    // placeholder.
    EXPECT_EQ(doc->Photos().GetThumbnailBitmap(1), nullptr);
    EXPECT_EQ(doc->Photos().GetThumbnailBitmap(kMaxPhotos), nullptr);
}

// One shape of every kind over a mirrored, turned and corrected photo.
constexpr char kEveryKind[] =
    "; Zantoby 2.108.0 Drawing Data\n"
    "photo,mirror-vert,rot=1,bright=10,shade=15,red=10,green=-5,blue=20\n"
    "selected\n"
    "area,ps.x1=20,ps.y1=20,ps.x2=460,ps.y2=620,\n"
    "shade,ps.x1=200,ps.y1=290,ps.x2=280,ps.y2=350,dot=12\n"
    "box,ps.x1=40,ps.y1=40,ps.x2=200,ps.y2=140,bd.w=5,bd.c=255,bk.c=16777152,sd.x=8,sd.y=8,sd.c=6316128,sd.s="
    "0\n"
    "ellipse,ps.x1=60,ps.y1=170,ps.x2=240,ps.y2=280,bd.w=4,bd.c=8388608,bk.c=-1,sd.x=6,sd.y=6,sd.c=8421504,"
    "sd.s=0\n"
    "polygon,ps=280:180,ps=420:200,ps=440:320,ps=330:340,ps=270:280,bd.w=3,bd.c=32768,bk.c=10092441,sd.x=0,"
    "sd.y=0,sd.c=-1,sd.s=0\n"
    "line,ps=50:320,ps=220:440,ar=20:25:1,ar=24:30:0,bd.w=3,bd.c=0,sd.x=4,sd.y=4,sd.c=12632256,sd.s=0\n"
    "freeline,ps=260:380,ps=300:450,ps=360:400,ps=430:480,ar=0:0:0,ar=22:30:1,bd.w=2,bd.c=16711680,sd.x=0,"
    "sd.y=0,sd.c=-1,sd.s=0\n"
    "text,ps=50:500,ft.nm='ＭＳ ゴシック',ft.sz=16:32,rp=0,bo,tx.c=255,sd.x=2,sd.y=2,sd.c=0,sd.s=0,"
    "tx='写真の説明\\r\\nSecond line'\n"
    "group{\n"
    "  box,ps.x1=300,ps.y1=520,ps.x2=420,ps.y2=600,bd.w=1,bd.c=0,bk.c=-1,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
    "  line,ps=300:520,ps=420:600,ar=0:0:0,ar=0:0:0,bd.w=1,bd.c=0,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
    "}\n";

void WritePng(const Bitmap& constImage, const char* name)
{
    // ZANTOBY_TEST_OUTPUT chooses where images go. Otherwise they go under the system temporary
    // folder, so the pictures can be found and looked at after a run.
    const char* folder = std::getenv("ZANTOBY_TEST_OUTPUT");
    fs::path path = folder != nullptr ? folder : fs::temp_directory_path() / "zantoby-test";
    fs::create_directories(path);
    // Copied because cairo takes a non-const pointer to the pixels. The copy must outlive the
    // surface, which it does within this scope.
    Bitmap image = constImage;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.Data(), CAIRO_FORMAT_RGB24, image.Width(), image.Height(), image.Stride());
    EXPECT_EQ(cairo_surface_write_to_png(surface, (path / name).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

// The standard image is left as a picture to look at, with the placeholder beside it.
TEST_F(ListPhotos, EveryShapeAndCorrectionOverARegisteredPhoto)
{
    PhotoSizeSettings sizes = doc->Settings().PhotoSizes();
    // A 300-pixel standard size on the 440x600 area from kEveryKind gives a middle image 300 high
    // and 440*300/600 = 220 wide.
    sizes.standardSize = 300;
    doc->Settings().SetPhotoSizes(sizes);
    int slot = doc->Photos().ImportPhotoImage(Photo(640, 480), -1, Drawing(kEveryKind), 0);
    ASSERT_EQ(slot, 0);
    // The photo's size is the area's, 460 - 20 by 620 - 20, taken on the photo after its turn,
    // since the 640x480 original is wider than it is tall.
    EXPECT_EQ(doc->GetPhoto(slot).width, 440);
    EXPECT_EQ(doc->GetPhoto(slot).height, 600);
    // Thumbnail 60 high: 440*60/600 = 44 wide.
    EXPECT_EQ(JpegSize(doc->Photos().GetThumbnailPath(slot).Path()), CSize(44, 60));
    CBitmapEx standard;
    ASSERT_TRUE(standard.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()));
    EXPECT_EQ(standard.Width(), 220);
    EXPECT_EQ(standard.Height(), 300);
    WritePng(standard, "photo-rendering.png");

    Bitmap placeholder;
    // The placeholder is drawn at 120 and saved beside the rendering for the same visual check.
    CPhotoPlaceholder::Draw(placeholder, 120);
    WritePng(placeholder, "photo-placeholder.png");
}

} // namespace
