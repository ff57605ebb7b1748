/*
 * Writes a bitmap as a PNG with WritePng and reads it back through cairo. A pixel of the
 * transparent colour must come back fully see-through and every other pixel opaque. A path that
 * cannot be written must make WritePng return false.
 */
#include "platform/canvas/PngFile.h"

#include <cairo.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

std::filesystem::path Folder()
{
    // mkdtemp fills in the Xs in place, so the name must be a writable array; if it fails, the
    // empty path makes the test stop at its first assertion.
    char folder[] = "/tmp/png-file-XXXXXX";
    return mkdtemp(folder) != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

} // namespace

TEST(PngFile, TheTransparentColourIsSeeThroughAndTheRestOpaque)
{
    const std::filesystem::path folder = Folder();
    ASSERT_FALSE(folder.empty());
    const COLORREF transparent = RGB(254, 1, 254);
    Bitmap picture;
    ASSERT_TRUE(picture.Create(2, 1, 32));
    picture.Row(0)[0] = 0xFE01FE;
    // The byte above the colour is no alpha of the picture's and is left out.
    picture.Row(0)[1] = 0xAB123456;
    const std::filesystem::path path = folder / "icon.png";
    ASSERT_TRUE(WritePng(picture, transparent, path));

    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(read), CAIRO_FORMAT_ARGB32);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(read));
    // Cairo stores premultiplied ARGB, so a fully transparent pixel reads back as 0, while the
    // opaque pixel keeps its 0x123456 colour with alpha 0xFF.
    EXPECT_EQ(row[0], 0u);
    EXPECT_EQ(row[1], 0xFF123456u);
    cairo_surface_destroy(read);
    std::filesystem::remove_all(folder);
}

TEST(PngFile, AnUnwritablePathIsReported)
{
    Bitmap picture;
    ASSERT_TRUE(picture.Create(1, 1, 32));
    EXPECT_FALSE(WritePng(picture, RGB(0, 0, 0), "/nonexistent-folder/icon.png"));
}
