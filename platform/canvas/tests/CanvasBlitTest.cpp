/*
 * Tests Canvas drawing of bitmaps into in-memory Bitmaps: one-to-one copies, palette lookup,
 * nearest and halftone stretching, reversed rectangles, and a child canvas that maps a source
 * rectangle onto a destination in its parent. Further tests check that PlaceJpeg embeds a JPEG's
 * own bytes only on a PDF page. They also check that PdfDocument writes pages through a canvas in
 * MM_LOMETRIC. Results are read back with ColorAt, InkBounds and InkCount against a white
 * background.
 */
#include "platform/Cp932.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PdfDocument.h"
#include "support/CanvasTestSupport.h"

#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Alternates black and white pixel by pixel, black where x + y is even, so any even-sized block
// holds as much black as white and averages to mid-gray.
Bitmap Checker(int width, int height)
{
    Bitmap image;
    image.Create(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Row(y)[x] = ((x + y) % 2 == 0) ? 0x000000 : 0xFFFFFF;
        }
    }
    return image;
}

} // namespace

// The bounds (3,2)-(5,4) show the 2x2 image lands at its destination unscaled; row values are
// 0xRRGGBB, as RGB(0x11, 0x22, 0x33) read back shows.
TEST(CanvasBlit, DrawBitmapCopiesPixelsOneToOne)
{
    Bitmap image;
    image.Create(2, 2, 32);
    image.Row(0)[0] = 0x112233;
    image.Row(1)[1] = 0xAABBCC;
    Bitmap target = FilledBitmap(6, 6, kWhite);
    {
        Canvas canvas(target);
        canvas.DrawBitmap(image, 3, 2);
    }
    EXPECT_EQ(ColorAt(target, 3, 2), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(ColorAt(target, 4, 3), RGB(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(InkBounds(target, kWhite), CRect(3, 2, 5, 4));
}

// In the 1-bit image pixel 0 keeps index 0 and pixel 1 is set to index 1, so both colours can come
// only from the palette.
TEST(CanvasBlit, IndexedBitmapsDrawThroughTheirPalette)
{
    Bitmap image;
    image.Create(2, 1, 1);
    image.Palette()[0] = 0xFF0000;
    image.Palette()[1] = 0x0000FF;
    image.IndexRow(0)[1] = 1;
    Bitmap target = FilledBitmap(4, 4, kWhite);
    {
        Canvas canvas(target);
        canvas.DrawBitmap(image, 0, 0);
    }
    EXPECT_EQ(ColorAt(target, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(target, 1, 0), RGB(0, 0, 255));
}

// A 2x2 checker stretched to 8x8 makes each source pixel a 4x4 block: (3,3) is in the black
// top-left block, (4,3) in the white top-right one, and (7,7) in the bottom-right block, black
// since 1 + 1 is even.
TEST(CanvasBlit, NearestStretchRepeatsPixels)
{
    Bitmap image = Checker(2, 2);
    Bitmap target = FilledBitmap(8, 8, RGB(1, 2, 3));
    {
        Canvas canvas(target);
        canvas.SetStretchBltMode(COLORONCOLOR);
        canvas.StretchBitmap(image, CRect(0, 0, 8, 8), CRect(0, 0, 2, 2));
    }
    EXPECT_EQ(ColorAt(target, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(target, 3, 3), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(target, 4, 3), RGB(255, 255, 255));
    EXPECT_EQ(ColorAt(target, 7, 7), RGB(0, 0, 0));
}

// Each destination pixel covers a 4x4 block of eight black and eight white pixels, so halftone
// averages to 128 gray while a canvas left in its default mode picks single pixels, pure black or
// white.
TEST(CanvasBlit, HalftoneReductionAveragesAndNearestDoesNot)
{
    Bitmap image = Checker(16, 16);
    Bitmap halftone = FilledBitmap(4, 4, kWhite);
    Bitmap nearest = FilledBitmap(4, 4, kWhite);
    {
        Canvas canvas(halftone);
        canvas.SetStretchBltMode(HALFTONE);
        canvas.StretchBitmap(image, CRect(0, 0, 4, 4), CRect(0, 0, 16, 16));
        Canvas plain(nearest);
        plain.StretchBitmap(image, CRect(0, 0, 4, 4), CRect(0, 0, 16, 16));
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(ColorAt(halftone, x, y), RGB(128, 128, 128));
            COLORREF picked = ColorAt(nearest, x, y);
            EXPECT_TRUE(picked == RGB(0, 0, 0) || picked == kWhite);
        }
    }
}

// Scaled from 2x2 to a million pixels square, pixels (0,0) to (9,9) lie deep inside the first
// black source pixel, so smoothing that blends only near pixel borders leaves them black.
TEST(CanvasBlit, HalftoneEnlargementSmoothsWithoutAveragingTheWholeDestination)
{
    Bitmap image = Checker(2, 2);
    Bitmap target = FilledBitmap(10, 10, kWhite);
    {
        Canvas canvas(target);
        canvas.SetStretchBltMode(HALFTONE);
        canvas.StretchBitmap(image, CRect(0, 0, 1'000'000, 1'000'000), CRect(0, 0, 2, 2));
    }
    EXPECT_EQ(ColorAt(target, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(target, 9, 9), RGB(0, 0, 0));
}

// The destination corners are normalised to (2,1)-(6,3), and source columns 2 and 3 stretch to two
// columns each, red on the left and green on the right; mirroring would swap them.
TEST(CanvasBlit, StretchTakesTheSourceRectangleAndNeverMirrors)
{
    Bitmap image;
    image.Create(4, 1, 24);
    image.Row(0)[2] = 0xFF0000;
    image.Row(0)[3] = 0x00FF00;
    Bitmap target = FilledBitmap(6, 3, kWhite);
    {
        Canvas canvas(target);
        canvas.StretchBitmap(image, CRect(6, 3, 2, 1), CRect(2, 0, 4, 1)); // corners given backwards
    }
    EXPECT_EQ(ColorAt(target, 2, 1), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(target, 5, 2), RGB(0, 255, 0));
    EXPECT_EQ(InkBounds(target, kWhite), CRect(2, 1, 6, 3));
}

TEST(CanvasBlit, DrawingOverAPictureTakesItsPixelsAndStaysInsideIt)
{
    Bitmap target = FilledBitmap(12, 8, kWhite);
    {
        Canvas canvas(target);
        {
            // Pixels 4 to 8 across and 2 to 4 down of a picture fill (2, 1) to (10, 5).
            Canvas over(canvas, CRect(2, 1, 10, 5), CRect(4, 2, 8, 4));
            ASSERT_TRUE(over.IsValid());
            // The oversized fill is clipped to the 8x4 destination, which gives the 32 inked
            // pixels counted below, plus one green pixel.
            over.FillRect(CRect(0, 0, 20, 20), RGB(0, 0, 255));
            over.FillRect(CRect(5, 3, 6, 4), RGB(255, 0, 0));
        }
        canvas.FillRect(CRect(0, 7, 1, 8), RGB(0, 255, 0));
    }
    EXPECT_EQ(ColorAt(target, 4, 3), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(target, 5, 4), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(target, 6, 3), RGB(0, 0, 255));
    EXPECT_EQ(ColorAt(target, 0, 7), RGB(0, 255, 0)) << "the canvas under draws everywhere again";
    EXPECT_EQ(InkBounds(target, kWhite), CRect(0, 1, 10, 8));
    EXPECT_EQ(InkCount(target, kWhite), 8 * 4 + 1);
}

// A JPEG of one gray pixel as far as a page needs to know it: its frame header.
std::string OnePixelJpeg()
{
    return std::string("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00\xFF\xD9", 17);
}

// PlaceJpeg returns false and draws nothing on a bitmap and on a recording surface. On a PDF
// context it returns true, and the file holds a DCTDecode stream containing the unchanged input
// bytes.
TEST(CanvasBlit, AJpegIsPlacedAsItsBytesOnlyOnPagesThatKeepFiles)
{
    const std::string bytes = OnePixelJpeg();
    const auto jpeg = std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
    Bitmap target = FilledBitmap(4, 4, kWhite);
    {
        Canvas canvas(target);
        EXPECT_FALSE(canvas.PlaceJpeg(jpeg, CSize(1, 1), CRect(0, 0, 4, 4), CRect(0, 0, 1, 1)));
    }
    EXPECT_EQ(InkCount(target, kWhite), 0);
    // The preview records its pages and shows them as pixels.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* context = cairo_create(recording);
    {
        Canvas canvas(context);
        EXPECT_FALSE(canvas.PlaceJpeg(jpeg, CSize(1, 1), CRect(0, 0, 4, 4), CRect(0, 0, 1, 1)));
    }
    cairo_destroy(context);
    cairo_surface_destroy(recording);

    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
    char folder[] = "/tmp/canvas-jpeg-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/page.pdf";
    PdfDocument pdf;
    ASSERT_TRUE(pdf.Create(CString(path), 2100, 2970));
    {
        Canvas canvas(pdf.Context());
        EXPECT_TRUE(canvas.PlaceJpeg(jpeg, CSize(1, 1), CRect(100, 100, 400, 400), CRect(0, 0, 1, 1)));
    }
    ASSERT_TRUE(pdf.Close());
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("/DCTDecode"), std::string::npos);
    EXPECT_NE(written.find(bytes), std::string::npos) << "the file's own bytes";
    std::remove(path.c_str());
    rmdir(folder);
}

// Create takes the page in tenths of a millimetre and reports it in 600 dpi pixels: 210 / 25.4 *
// 600 = 4960.6 gives 4961, and 297 mm gives 7016.
TEST(PdfDocument, WritesPagesThroughACanvas)
{
    char folder[] = "/tmp/canvas-pdf-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The path is reopened through Cp932::ToUtf8 below, so Create takes the CP932 form of the
    // name.
    std::string path = std::string(folder) + "/印刷.pdf";
    {
        PdfDocument pdf;
        ASSERT_TRUE(pdf.Create(CString(path), 2100, 2970));
        EXPECT_EQ(pdf.PageSize(), CSize(4961, 7016)); // A4 at 600 dpi
        for (int page = 0; page < 2; ++page) {
            Canvas canvas(pdf.Context());
            canvas.SetResolution(PdfDocument::kDotsPerInch);
            canvas.SetMapMode(MM_LOMETRIC);
            // At 600 dpi, 254 tenths of a millimetre is one inch, 600 pixels; logical y grows
            // upward, so -254 maps to +600.
            EXPECT_EQ(canvas.LPtoDP(CPoint(254, -254)), CPoint(600, 600));
            LogFont font;
            font.faceName = "ＭＳ 明朝";
            font.height = 100;
            canvas.SelectFont(font);
            CRect line(0, 0, 1000, 0);
            EXPECT_NEAR(canvas.DrawText("一覧", line, DT_CALCRECT), 100, 2)
                << "text keeps its size on the scaled page";
            font.height = -50;
            canvas.SelectFont(font);
            // Logical y runs upward here, so the top -200 is above the bottom -250.
            CRect header(200, -200, 1900, -250);
            canvas.DrawText("一覧印刷", header, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            canvas.Rectangle(200, -300, 1900, -800);
            canvas.SetStretchBltMode(HALFTONE);
            canvas.StretchBitmap(Checker(8, 8), CRect(200, -900, 400, -1100), CRect(0, 0, 8, 8));
            pdf.NextPage();
        }
        EXPECT_TRUE(pdf.Close());
    }
    std::string utf8Path = Cp932::ToUtf8(path);
    std::ifstream file(utf8Path, std::ios::binary);
    std::string head(5, '\0');
    file.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    std::remove(utf8Path.c_str());
    rmdir(folder);

    // Create fails for a folder that does not exist and leaves Context null.
    PdfDocument nowhere;
    EXPECT_FALSE(nowhere.Create("/nonexistent-folder/x.pdf", 2100, 2970));
    EXPECT_EQ(nowhere.Context(), nullptr);
}
