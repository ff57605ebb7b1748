/*
 * Helpers for tests that drive a program from outside through raw Xlib and the XTest extension:
 * they find top-level windows by title, process id and owner, check that a window draws something
 * on screen, and fake pointer and key input. TopLevelWindows merges the root's direct children
 * with the window manager's stacking list, which Property reads as 32-bit items, and the finders
 * walk that merged list. Faked keys go to whichever window has the focus, so GiveKeyboard comes
 * before PressKeys when a given window must get them. Each function takes an open Display and
 * leaves it open.
 */
#include "app/testing/process/ProgramWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

namespace ProgramWindows {

// Reads up to 1024 items of the named property. It returns an empty vector when the property is
// missing, of another type, or not in 32-bit format. Xlib hands back 32-bit data as an array of
// long, hence the cast.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> values;
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actual,
                           &format, &items, &after, &data) == Success &&
        format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    // The data is freed even when the format did not match.
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::vector<Window> TopLevelWindows(Display* display)
{
    std::vector<Window> windows;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree gives the root's children from bottom to top. The managed clients are appended
    // after them, so a window can appear twice; the finders stop at the first match, so duplicates
    // do no harm.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        windows.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    for (unsigned long managed :
         Property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
        windows.push_back(managed);
    }
    return windows;
}

// A pid of 0 turns off the process check. The title is matched as a prefix because rfind starts at
// 0, so "Ab" matches a window named "Abc". Returns 0 when no mapped window matches.
Window FindShownWindow(Display* display, pid_t pid, const std::string& title)
{
    for (Window window : TopLevelWindows(display)) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
            (pid != 0 && Property(display, window, "_NET_WM_PID", XA_CARDINAL) !=
                             std::vector<unsigned long>{static_cast<unsigned long>(pid)})) {
            continue;
        }
        XTextProperty name = {};
        bool found = false;
        // Only _NET_WM_NAME is read, so a window without it is never found.
        if (XGetTextProperty(display, window, &name, XInternAtom(display, "_NET_WM_NAME", False)) != 0 &&
            name.value != nullptr) {
            found = std::string(reinterpret_cast<char*>(name.value)).rfind(title, 0) == 0;
            XFree(name.value);
        }
        if (found) {
            return window;
        }
    }
    return 0;
}

Window FindMainWindow(Display* display, pid_t pid)
{
    return FindShownWindow(display, pid, "Zantoby ");
}

Window FindShownDialogOf(Display* display, Window owner)
{
    // The tutorial viewer, a program of its own, stands with the main window too.
    const std::vector<unsigned long> ownerProcess = Property(display, owner, "_NET_WM_PID", XA_CARDINAL);
    for (Window window : TopLevelWindows(display)) {
        XWindowAttributes attributes;
        // A menu names its window too, but no window manager frames it.
        if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable &&
            !attributes.override_redirect &&
            Property(display, window, "WM_TRANSIENT_FOR", XA_WINDOW) == std::vector<unsigned long>{owner} &&
            Property(display, window, "_NET_WM_PID", XA_CARDINAL) == ownerProcess) {
            return window;
        }
    }
    return 0;
}

bool ShowsContent(Display* display, Window window)
{
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    // Samples a region 40% wide and 30% tall that starts 30% across and 40% down the window,
    // reading from the root, so what is actually on screen counts. For an 800×600 window that is
    // 320×180 pixels at (240, 240).
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
        XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width * 3 / 10,
                              attributes.height * 4 / 10, &x, &y, &child) == 0) {
        return false;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, attributes.width * 4 / 10,
                              attributes.height * 3 / 10, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    // Stops at the first pixel that differs from the top-left one; a region of one colour counts
    // as showing nothing.
    bool varied = false;
    for (int row = 0; row < image->height && !varied; ++row) {
        for (int column = 0; column < image->width && !varied; ++column) {
            varied = XGetPixel(image, column, row) != first;
        }
    }
    XDestroyImage(image);
    return varied;
}

void DoubleClick(Display* display, Window window, int x, int y)
{
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    // Coordinates are relative to the window; the pointer moves there, then two press and release
    // pairs of button 1 follow, and the flush sends them to the server at once.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XFlush(display);
}

bool GiveKeyboard(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    // Moves the pointer to the middle of the window as its attributes give it, then sets the
    // focus; RevertToPointerRoot decides where the focus goes if this window disappears.
    XTestFakeMotionEvent(display, DefaultScreen(display), attributes.x + attributes.width / 2,
                         attributes.y + attributes.height / 2, CurrentTime);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XFlush(display);
    return true;
}

void PressKeys(Display* display, const std::vector<unsigned long>& keys, unsigned long heldKey)
{
    // The held key, such as XK_Alt_L for Alt+f, is pressed before all the keys and released after
    // them. A held keysym of 0, or one with no keycode, is skipped.
    const KeyCode held = heldKey != 0 ? XKeysymToKeycode(display, heldKey) : 0;
    if (held != 0) {
        XTestFakeKeyEvent(display, held, True, CurrentTime);
    }
    for (unsigned long key : keys) {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    if (held != 0) {
        XTestFakeKeyEvent(display, held, False, CurrentTime);
    }
    XFlush(display);
}

FrameRect FrameOf(Display* display, Window window)
{
    // XSync first, so the tree and geometry reflect requests already sent. The loop climbs parents
    // until the parent is the root, and any failed query gives an empty FrameRect.
    XSync(display, False);
    // The frame is the window's ancestor that is a child of the root.
    Window frame = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, frame, &root, &parent, &children, &count) == 0) {
            return {};
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == 0) {
            break;
        }
        frame = parent;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, frame, &attributes) == 0) {
        return {};
    }
    // The size counts the border on both sides, so a frame 400 wide with a border of 1 gives 402.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

bool StackedAbove(Display* display, Window upper, Window lower)
{
    // The window manager's stacking list runs from bottom to top, so the upper window sits later
    // in it; false if either window is missing.
    const std::vector<unsigned long> stacking =
        Property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto top = std::find(stacking.begin(), stacking.end(), upper);
    const auto bottom = std::find(stacking.begin(), stacking.end(), lower);
    return top != stacking.end() && bottom != stacking.end() && top > bottom;
}

} // namespace ProgramWindows
