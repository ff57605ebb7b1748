/*
 * Copies a true-colour bitmap into a cairo ARGB32 image surface, with pixels of the transparent
 * colour fully see-through and all others opaque, and saves it as a PNG. The surface is flushed
 * before its data is written directly and marked dirty afterwards.
 */
#include "platform/canvas/PngFile.h"

#include <cairo.h>

#include <cstdint>

bool WritePng(const Bitmap& picture, COLORREF transparent, const std::filesystem::path& path)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // This packs the COLORREF as 0xRRGGBB, the layout of the bitmap's pixels, so the two compare
    // directly.
    const Bitmap::Pixel seeThrough =
        (GetRValue(transparent) << 16) | (GetGValue(transparent) << 8) | GetBValue(transparent);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < picture.Width(); ++x) {
            const Bitmap::Pixel pixel = picture.Row(y)[x] & 0xFFFFFF;
            // Premultiplied: a see-through pixel has no colour either.
            row[x] = pixel == seeThrough ? 0 : 0xFF000000 | pixel;
        }
    }
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}
