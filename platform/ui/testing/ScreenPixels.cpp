/*
 * Captures the on-screen pixels under a window's client area from the X root window, counts the
 * pixels in which two bitmaps differ, and saves a bitmap as a PNG file in the test output folder.
 * Of and Differences use only the low 24 bits of each pixel, so a capture can be checked against
 * an expected bitmap whatever the top byte holds.
 */
#include "platform/ui/testing/ScreenPixels.h"

#include "platform/ui/WxBitmap.h"

#include <gdk/gdkx.h>
#include <wx/filename.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>

Bitmap ScreenPixels::Of(wxWindow& window)
{
    Bitmap pixels;
    // Under Wayland a client's places are its own, so no screen can be read at them.
    GdkDisplay* shown = gdk_display_get_default();
    const wxSize size = window.GetClientSize();
    if (shown == nullptr || !GDK_IS_X11_DISPLAY(shown) || !window.IsShownOnScreen() || size.x <= 0 ||
        size.y <= 0) {
        return pixels;
    }
    Display* display = gdk_x11_display_get_xdisplay(shown);
    // Has the server handle every request already sent before the screen is read.
    XSync(display, False);
    const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // Clips to the screen's right and bottom edges: a client 300 wide at x 1100 on a 1280-wide
    // screen gives width 180.
    const int width = std::min(size.x, screenWidth - origin.x);
    const int height = std::min(size.y, screenHeight - origin.y);
    if (origin.x < 0 || origin.y < 0 || width <= 0 || height <= 0) {
        return pixels;
    }
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr || !pixels.Create(width, height, 32)) {
        if (image != nullptr) {
            XDestroyImage(image);
        }
        return Bitmap();
    }
    for (int y = 0; y < height; ++y) {
        Bitmap::Pixel* row = pixels.Row(y);
        for (int x = 0; x < width; ++x) {
            // Keeps the low 24 bits, the colour, and drops whatever the server puts above them.
            row[x] = static_cast<Bitmap::Pixel>(XGetPixel(image, x, y) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return pixels;
}

long ScreenPixels::Differences(const Bitmap& shown, const Bitmap& expected, int* firstX, int* firstY)
{
    *firstX = *firstY = -1;
    // Bitmaps of different sizes count as wholly different: 10x10 against 20x10 gives 200, with
    // the first difference at 0,0.
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) {
        *firstX = *firstY = 0;
        return static_cast<long>(
            std::max(shown.Width() * shown.Height(), expected.Width() * expected.Height()));
    }
    long count = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        const Bitmap::Pixel* a = shown.Row(y);
        const Bitmap::Pixel* b = expected.Row(y);
        for (int x = 0; x < shown.Width(); ++x) {
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
                // Only the first differing pixel in row order is reported; firstX and firstY stay
                // -1 when none differs.
                if (count++ == 0) {
                    *firstX = x;
                    *firstY = y;
                }
            }
        }
    }
    return count;
}

CString ScreenPixels::Save(const Bitmap& picture, const char* name)
{
    const char* folder = std::getenv("ZANTOBY_TEST_OUTPUT");
    // An empty string comes back when no output folder is set, the picture is empty, or the folder
    // or file cannot be made.
    if (folder == nullptr || picture.IsEmpty() ||
        !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        return CString();
    }
    const wxString path = wxString(folder) + "/" + name + ".png";
    if (!ToWxImage(picture).SaveFile(path, wxBITMAP_TYPE_PNG)) {
        return CString();
    }
    return CString(std::string(path.utf8_str()));
}
