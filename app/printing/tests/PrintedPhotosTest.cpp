// Photos on printed pages: in a PDF (as a printer's job) a plain JPEG is the file's own bytes,
// placed where its pixels went; a CMYK or EXIF-turned JPEG, a drawing that changes pixels and
// every picture surface (the preview) still get decoded pixels; photos past the paper's edge are
// never decoded. Decodes are counted at libjpeg's start of decompression (the test links with
// --wrap=jpeg_start_decompress).
#include "app/printing/PrintJob.h"
#include "app/printing/tests/support/JobPdf.h"
#include "foundation/BitmapEx.h"
#include "foundation/tests/support/CommandOutput.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/WallClock.h"
#include "platform/canvas/Canvas.h"
#include "support/FakeListHost.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// libjpeg's headers expect FILE and size_t to be declared first.
#include <jpeglib.h>

namespace {

std::atomic<int> g_decodes{0};

} // namespace

extern "C" boolean __real_jpeg_start_decompress(j_decompress_ptr info);
extern "C" boolean __wrap_jpeg_start_decompress(j_decompress_ptr info)
{
    ++g_decodes;
    return __real_jpeg_start_decompress(info);
}

namespace {

namespace fs = std::filesystem;

// A flat green photo.
Bitmap Green(int width = 320, int height = 240)
{
    Bitmap image;
    image.Create(width, height, 24);
    for (int y = 0; y < height; ++y) {
        std::fill(image.Row(y), image.Row(y) + width, 0x20B040u);
    }
    return image;
}

// Red over blue as stored: which side the red lands on shows how the photo was turned.
Bitmap RedOverBlue(int width, int height)
{
    Bitmap image;
    image.Create(width, height, 24);
    for (int y = 0; y < height; ++y) {
        std::fill(image.Row(y), image.Row(y) + width, y < height / 2 ? 0xFF0000u : 0x0000FFu);
    }
    return image;
}

// Orientation 6: the stored pixels are seen turned a quarter to the right.
constexpr int kTurnedRight = 6;

std::string Quoted(const CString& path)
{
    return "'" + FileSystem::ToNative(path).string() + "'";
}

struct PdfImage
{
    int page = 0;
    int width = 0;
    int height = 0;
    std::string encoding; // "jpeg" for the file's own bytes, "image" for pixels
};

std::vector<PdfImage> ImagesOf(const CString& pdf)
{
    std::istringstream lines(CommandOutput("pdfimages -list " + Quoted(pdf)));
    std::vector<PdfImage> images;
    std::string line;
    for (int skipped = 0; skipped < 2 && std::getline(lines, line); ++skipped) {
    }
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        PdfImage image;
        std::string number, type, color, components, bits;
        if (fields >> image.page >> number >> type >> image.width >> image.height >> color >> components >>
            bits >> image.encoding) {
            images.push_back(image);
        }
    }
    return images;
}

// The JPEG files a PDF holds as they are, by their bytes.
std::multiset<std::string> JpegsIn(const CString& pdf, const ScratchFolder& scratch)
{
    const CString prefix = scratch / "extracted";
    CommandOutput("pdfimages -j " + Quoted(pdf) + " " + Quoted(prefix));
    std::multiset<std::string> jpegs;
    for (const auto& entry : fs::directory_iterator(FileSystem::ToNative(scratch.Path()))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("extracted", 0) == 0) {
            if (entry.path().extension() == ".jpg") {
                jpegs.insert(ScratchFolder::ReadBytes(FileSystem::FromNative(entry.path())));
            }
            fs::remove(entry.path());
        }
    }
    return jpegs;
}

// The page as a picture at 100 dpi.
CBitmapEx Rendered(const CString& pdf, const ScratchFolder& scratch)
{
    const CString stem = scratch / "page";
    CommandOutput("pdftoppm -r 100 -png -singlefile -f 1 -l 1 " + Quoted(pdf) + " " + Quoted(stem));
    CBitmapEx page;
    EXPECT_TRUE(page.LoadPng(stem + ".png"));
    return page;
}

struct Spot
{
    int pixels = 0;
    double x = 0; // centre
    double y = 0;
};

Spot Where(const Bitmap& page, const std::function<bool(int r, int g, int b)>& colour)
{
    Spot spot;
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            const Bitmap::Pixel p = page.Row(y)[x];
            if (colour(static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                       static_cast<int>(p & 0xFF))) {
                ++spot.pixels;
                spot.x += x;
                spot.y += y;
            }
        }
    }
    if (spot.pixels > 0) {
        spot.x /= spot.pixels;
        spot.y /= spot.pixels;
    }
    return spot;
}

bool IsRed(int r, int g, int b)
{
    return r > 200 && g < 70 && b < 70;
}

bool IsBlue(int r, int g, int b)
{
    return b > 200 && r < 70 && g < 70;
}

bool IsGreen(int r, int g, int b)
{
    return std::abs(r - 0x20) < 24 && std::abs(g - 0xB0) < 24 && std::abs(b - 0x40) < 24;
}

class PrintedPhotos : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::create_directories(FileSystem::ToNative(m_scratch / "list/Photo"));
        m_doc = std::make_unique<CZantobyDoc>(m_host);
        m_doc->ResetToNewList();
        m_doc->Place().SetFolder(m_scratch / "list");
        m_doc->Settings().SetPhotoFolderName("Photo");
        ColumnRecord name = m_doc->Columns().Get(0);
        name.type = ColumnType::Text;
        name.name = "品名";
        m_doc->Columns().Replace(0, name);
        m_doc->Columns().SetCount(1);
        // A column 20 mm wide, then photos 50 mm high: three of 320 x 240 fit beside it on A4.
        PrintSettings print = m_doc->Settings().Print();
        print.columnPairs[name.slot][PrintSettings::kListWidth] = 20;
        print.listPhotoSize = 500;
        m_doc->Settings().SetPrint(print);
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_host.errorReports.empty());
        m_doc->OnCloseDocument();
    }

    // A row of photos taken in from JPEGs of those pictures, stored in the EXIF orientation; the
    // slots.
    std::vector<int> AddRow(const std::vector<Bitmap>& photos, int orientation = 1)
    {
        std::vector<int> slots;
        const int row = m_doc->Display().Count() - 1;
        m_doc->SetCellTextAt(0, row, "商品");
        for (const Bitmap& picture : photos) {
            const CString source = m_scratch / ("source" + std::to_string(m_sources++) + ".jpg").c_str();
            EXPECT_TRUE(TestPhotos::WriteJpeg(source, picture, orientation));
            const int slot = m_doc->Photos().ImportPhotoImage(source, -1, CString(), 0);
            EXPECT_GE(slot, 0);
            EXPECT_TRUE(m_doc->Photos().AddPhotoToRow(row, -1, slot, 1));
            slots.push_back(slot);
        }
        m_doc->AppendNewRowLine();
        return slots;
    }

    CString PrintToPdf(CPrintJob::Form form, const char* name)
    {
        CPrintJob job(*m_doc, form);
        const CString pdf = m_scratch / name;
        EXPECT_GE(PrintJobToPdf(job, pdf), 1);
        return pdf;
    }

    // The first page drawn as the preview draws it, onto a picture at 100 dpi.
    Bitmap PrintToPicture(CPrintJob::Form form)
    {
        Bitmap picture;
        EXPECT_TRUE(picture.Create(827, 1169, 24));
        Canvas canvas(picture);
        canvas.FillRect(CRect(0, 0, 827, 1169), RGB(255, 255, 255));
        canvas.SetResolution(100);
        CPrintJob job(*m_doc, form);
        EXPECT_GE(job.Begin(canvas, {2100, 2970}), 1);
        job.PrintPage(canvas, 1);
        return picture;
    }

    std::string Standard(int slot) const
    {
        return ScratchFolder::ReadBytes(m_doc->Photos().GetMiddlePhotoPath(slot).Path());
    }

    FixedWallClock m_printed{2026, 12, 11, 10, 0, 0};
    ScratchFolder m_scratch;
    FakeListHost m_host;
    std::unique_ptr<CZantobyDoc> m_doc;
    int m_sources = 0;
};

TEST_F(PrintedPhotos, AListPrintHoldsTheStandardJpegsAsTheyAreAndDecodesNone)
{
    const std::vector<int> slots = AddRow({Green(), Green()});
    g_decodes = 0;
    const CString pdf = PrintToPdf(CPrintJob::Form::List, "list.pdf");
    EXPECT_EQ(g_decodes, 0);
    const std::vector<PdfImage> images = ImagesOf(pdf);
    ASSERT_EQ(images.size(), 2u);
    for (const PdfImage& image : images) {
        EXPECT_EQ(image.encoding, "jpeg");
        EXPECT_EQ(image.width, 267) << "the standard picture of 320 x 240";
        EXPECT_EQ(image.height, 200);
    }
    EXPECT_EQ(JpegsIn(pdf, m_scratch), (std::multiset<std::string>{Standard(slots[0]), Standard(slots[1])}));
    // Where the decoded pixels go: 50 mm high, beside the 20 mm column.
    const Spot placed = Where(Rendered(pdf, m_scratch), IsGreen);
    const Spot decoded = Where(PrintToPicture(CPrintJob::Form::List), IsGreen);
    const int high = 500 * 100 / 254;
    EXPECT_NEAR(decoded.pixels, 2 * high * (high * 320 / 240), 2 * high * 4);
    EXPECT_NEAR(placed.pixels, decoded.pixels, 2 * high * 4);
    EXPECT_NEAR(placed.x, decoded.x, 1.5);
    EXPECT_NEAR(placed.y, decoded.y, 1.5);
}

TEST_F(PrintedPhotos, ASheetPrintHoldsTheStandardJpegOrTheOriginalWithItsShapesDrawnOver)
{
    const std::vector<int> slots = AddRow({Green()});
    const CString pdf = PrintToPdf(CPrintJob::Form::Sheets, "sheet.pdf");
    EXPECT_EQ(JpegsIn(pdf, m_scratch), std::multiset<std::string>{Standard(slots[0])});

    // High quality: the original as it is, a red box drawn over it.
    ScratchFolder::WriteBytes(m_doc->Photos().GetDrawingPath(slots[0]).Path(),
                              "; Zantoby 2.108.0 Drawing Data\n"
                              "box,ps.x1=40,ps.y1=40,ps.x2=120,ps.y2=120,bd.w=1,bd.c=255,bk.c=255,"
                              "sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n");
    PrintSettings print = m_doc->Settings().Print();
    print.highQuality = true;
    m_doc->Settings().SetPrint(print);
    g_decodes = 0;
    const CString original = PrintToPdf(CPrintJob::Form::Sheets, "original.pdf");
    EXPECT_EQ(g_decodes, 0);
    EXPECT_EQ(JpegsIn(original, m_scratch), std::multiset<std::string>{ScratchFolder::ReadBytes(
                                                m_doc->Photos().GetOriginalPhotoPath(slots[0]).Path())});
    // As the preview draws the rendering of the original with its drawing applied: a photo 70 mm
    // high, the box a third of its height.
    const CBitmapEx page = Rendered(original, m_scratch);
    const Bitmap picture = PrintToPicture(CPrintJob::Form::Sheets);
    const double scale = 700 * 100.0 / 254 / 240;
    const Spot box = Where(page, IsRed);
    const Spot decodedBox = Where(picture, IsRed);
    EXPECT_NEAR(decodedBox.pixels, 80 * 80 * scale * scale, 80 * 4 * scale);
    EXPECT_NEAR(box.pixels, decodedBox.pixels, 80 * 4 * scale) << "the box is drawn over the photo";
    EXPECT_NEAR(box.x, decodedBox.x, 1);
    EXPECT_NEAR(box.y, decodedBox.y, 1);
    const Spot photo = Where(page, IsGreen);
    const Spot decodedPhoto = Where(picture, IsGreen);
    EXPECT_NEAR(decodedPhoto.pixels + decodedBox.pixels, 320 * 240 * scale * scale, 560 * 2 * scale);
    EXPECT_NEAR(photo.pixels, decodedPhoto.pixels, 560 * 2 * scale);
    EXPECT_NEAR(photo.x, decodedPhoto.x, 1);
    EXPECT_NEAR(photo.y, decodedPhoto.y, 1);
}

TEST_F(PrintedPhotos, PixelsAreDecodedWhereAReaderCouldShowTheFileOtherwise)
{
    // A CMYK standard picture (never written by the list, but a user's tool might) and one that
    // says it is turned: both print decoded, as stored, whatever a reader does with the file.
    const std::vector<int> slots = AddRow({Green(), Green(), Green()});
    const CString standard = m_doc->Photos().GetMiddlePhotoPath(slots[0]).Path();
    ASSERT_EQ(std::system(("convert " + Quoted(standard) + " -colorspace CMYK " + Quoted(standard)).c_str()),
              0);
    ASSERT_TRUE(TestPhotos::WriteJpeg(m_doc->Photos().GetMiddlePhotoPath(slots[1]).Path(),
                                      RedOverBlue(267, 200), kTurnedRight));
    g_decodes = 0;
    const std::vector<PdfImage> images = ImagesOf(PrintToPdf(CPrintJob::Form::List, "list.pdf"));
    EXPECT_EQ(g_decodes, 2);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].encoding, "image");
    EXPECT_EQ(images[1].encoding, "image");
    EXPECT_GT(images[1].width, images[1].height) << "as stored";
    EXPECT_EQ(images[2].encoding, "jpeg");
}

TEST_F(PrintedPhotos, ATurnedOriginalPrintsUprightFromItsPixels)
{
    // Taken in from a camera's file that says to turn it: its drawing turns it.
    AddRow({RedOverBlue(64, 32)}, kTurnedRight);
    PrintSettings print = m_doc->Settings().Print();
    print.highQuality = true;
    m_doc->Settings().SetPrint(print);
    g_decodes = 0;
    const CString pdf = PrintToPdf(CPrintJob::Form::Sheets, "sheet.pdf");
    EXPECT_EQ(g_decodes, 1);
    const std::vector<PdfImage> images = ImagesOf(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].encoding, "image");
    EXPECT_EQ(images[0].width, 32) << "upright";
    EXPECT_EQ(images[0].height, 64);
    const CBitmapEx page = Rendered(pdf, m_scratch);
    const Spot red = Where(page, IsRed);
    const Spot blue = Where(page, IsBlue);
    ASSERT_GT(red.pixels, 0);
    ASSERT_GT(blue.pixels, 0);
    EXPECT_GT(red.x, blue.x) << "the top as stored is on the right, upright";
    EXPECT_NEAR(red.y, blue.y, 2);
}

TEST_F(PrintedPhotos, ADrawingThatChangesPixelsPrintsTheOriginalDecoded)
{
    const std::vector<int> slots = AddRow({Green()});
    PrintSettings print = m_doc->Settings().Print();
    print.highQuality = true;
    m_doc->Settings().SetPrint(print);
    for (const char* drawing :
         {"shade,ps.x1=0,ps.y1=0,ps.x2=100,ps.y2=100,dot=8\n", "area,ps.x1=0,ps.y1=0,ps.x2=200,ps.y2=240,\n",
          "photo,mirror-vert\n", "photo,bright=40\n"}) {
        ScratchFolder::WriteBytes(m_doc->Photos().GetDrawingPath(slots[0]).Path(),
                                  std::string("; Zantoby 2.108.0 Drawing Data\n") + drawing);
        g_decodes = 0;
        const std::vector<PdfImage> images = ImagesOf(PrintToPdf(CPrintJob::Form::Sheets, "sheet.pdf"));
        EXPECT_EQ(g_decodes, 1) << drawing;
        ASSERT_EQ(images.size(), 1u) << drawing;
        EXPECT_EQ(images[0].encoding, "image") << drawing;
    }
}

// Five photos a row, three a line fitting on the paper: the fourth lies past the edge with a
// line below it, the fifth starts that line.
TEST_F(PrintedPhotos, PhotosPastThePapersEdgeAreNotDecodedAndThePreviewDecodesTheRest)
{
    AddRow({Green(), Green(), Green(), Green(), Green()});
    PrintSettings print = m_doc->Settings().Print();
    print.photosPerLine = 4;
    m_doc->Settings().SetPrint(print);
    const CString pdf = PrintToPdf(CPrintJob::Form::List, "list.pdf");
    EXPECT_EQ(ImagesOf(pdf).size(), 4u) << "the fourth photo is not on the page";
    const Spot placed = Where(Rendered(pdf, m_scratch), IsGreen);

    // The preview draws onto pictures, where every photo on the paper is decoded.
    for (const int perLine : {4, 20}) {
        PrintSettings print = m_doc->Settings().Print();
        print.photosPerLine = perLine;
        m_doc->Settings().SetPrint(print);
        g_decodes = 0;
        const Bitmap picture = PrintToPicture(CPrintJob::Form::List);
        EXPECT_EQ(g_decodes, perLine == 4 ? 4 : 3) << perLine << " photos a line";
        if (perLine == 4) {
            EXPECT_NEAR(Where(picture, IsGreen).pixels, placed.pixels, placed.pixels / 50)
                << "the photos shown alike";
        }
    }
}

} // namespace
