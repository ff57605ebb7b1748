#include "platform/ui/testing/FakeInput.h"

#include "platform/ui/testing/WaylandCompositor.h"

#include <wx/defs.h>
#include <wx/mousestate.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// GTK's own connection when the program's windows are on an X display; null under Wayland,
// where a client's places are its own and no X screen knows them.
Display* XDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    return display != nullptr && GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_xdisplay(display)
                                                             : nullptr;
}

// The X display whose keyboard the program's windows take their keys from: GTK's own, or
// under Wayland the display that shows the compositor, whose keyboard is the compositor's
// seat. The connection to the latter is the caller's for one key (a connection kept open
// would outlive the display); null where there is none.
class KeyboardDisplay
{
  public:
    KeyboardDisplay() : m_display(XDisplay())
    {
        const std::string host = WaylandCompositor::HostDisplay();
        if (m_display == nullptr && !host.empty()) {
            m_display = m_own = XOpenDisplay(host.c_str());
        }
    }
    ~KeyboardDisplay()
    {
        if (m_own != nullptr) {
            XSync(m_own, False);
            XCloseDisplay(m_own);
        }
    }
    KeyboardDisplay(const KeyboardDisplay&) = delete;
    KeyboardDisplay& operator=(const KeyboardDisplay&) = delete;

    Display* Get() const { return m_display; }

  private:
    Display* m_display;
    Display* m_own = nullptr;
};

KeySym ToKeySym(int key)
{
    switch (key) {
    case WXK_BACK:
        return XK_BackSpace;
    case WXK_TAB:
        return XK_Tab;
    case WXK_RETURN:
        return XK_Return;
    case WXK_ESCAPE:
        return XK_Escape;
    case WXK_SPACE:
        return XK_space;
    case WXK_DELETE:
        return XK_Delete;
    case WXK_INSERT:
        return XK_Insert;
    case WXK_HOME:
        return XK_Home;
    case WXK_END:
        return XK_End;
    case WXK_PAGEUP:
        return XK_Page_Up;
    case WXK_PAGEDOWN:
        return XK_Page_Down;
    case WXK_LEFT:
        return XK_Left;
    case WXK_RIGHT:
        return XK_Right;
    case WXK_UP:
        return XK_Up;
    case WXK_DOWN:
        return XK_Down;
    case WXK_SHIFT:
        return XK_Shift_L;
    case WXK_CONTROL:
        return XK_Control_L;
    case WXK_ALT:
        return XK_Alt_L;
    default:
        break;
    }
    if (key >= WXK_F1 && key <= WXK_F24) {
        return XK_F1 + (key - WXK_F1);
    }
    // Latin-1 characters are their own key symbols.
    return key > 0 && key < 0x100 ? static_cast<KeySym>(key) : NoSymbol;
}

void KeyEvent(Display* display, KeySym symbol, bool down)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (code != 0) {
        XTestFakeKeyEvent(display, code, down, CurrentTime);
    }
}

// A key code without symbols, given the symbol; 0 when the keyboard has none spare.
KeyCode SpareKeyFor(Display* display, KeySym symbol)
{
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perCode = 0;
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (symbols == nullptr) {
        return 0;
    }
    KeyCode spare = 0;
    // Keyboards leave their highest codes unused.
    for (int code = last; code >= first && spare == 0; --code) {
        const KeySym* own = symbols + (code - first) * perCode;
        if (std::all_of(own, own + perCode, [](KeySym each) { return each == NoSymbol; })) {
            spare = static_cast<KeyCode>(code);
        }
    }
    XFree(symbols);
    if (spare != 0) {
        XChangeKeyboardMapping(display, spare, 1, &symbol, 1);
        XSync(display, False);
    }
    return spare;
}

} // namespace

void FakeInput::MoveTo(const wxPoint& screen)
{
    if (Display* display = XDisplay()) {
        XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
        XFlush(display);
    }
}

void FakeInput::Button(int button, bool down)
{
    const unsigned int number = button == wxMOUSE_BTN_RIGHT ? 3 : button == wxMOUSE_BTN_MIDDLE ? 2 : 1;
    if (Display* display = XDisplay()) {
        XTestFakeButtonEvent(display, number, down, CurrentTime);
        XFlush(display);
    }
}

void FakeInput::Wheel(int notches)
{
    Display* display = XDisplay();
    if (display == nullptr) {
        return;
    }
    // X reports each notch as a click of button 4 (away) or 5 (towards the user).
    const unsigned int number = notches > 0 ? 5 : 4;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        XTestFakeButtonEvent(display, number, True, CurrentTime);
        XTestFakeButtonEvent(display, number, False, CurrentTime);
    }
    XFlush(display);
}

void FakeInput::Key(int key, int modifiers)
{
    const KeyboardDisplay keyboard;
    Display* display = keyboard.Get();
    if (display == nullptr) {
        return;
    }
    const KeySym symbol = ToKeySym(key);
    const KeyCode code = XKeysymToKeycode(display, symbol);
    // A sign that the key gives only with Shift (upper case, "!" ...) asks for Shift.
    if (code != 0 && symbol < 0x100 && XkbKeycodeToKeysym(display, code, 0, 0) != symbol) {
        modifiers |= wxMOD_SHIFT;
    }
    std::vector<KeySym> held;
    if (modifiers & wxMOD_CONTROL) {
        held.push_back(XK_Control_L);
    }
    if (modifiers & wxMOD_ALT) {
        held.push_back(XK_Alt_L);
    }
    if (modifiers & wxMOD_SHIFT) {
        held.push_back(XK_Shift_L);
    }
    for (KeySym modifier : held) {
        KeyEvent(display, modifier, true);
    }
    KeyEvent(display, symbol, true);
    KeyEvent(display, symbol, false);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        KeyEvent(display, *it, false);
    }
    XFlush(display);
}

void FakeInput::Sync()
{
    if (Display* display = XDisplay()) {
        XSync(display, False);
    }
}

void FakeInput::TakeKeyboardFromEveryWindow()
{
    if (Display* display = XDisplay()) {
        XSetInputFocus(display, None, RevertToNone, CurrentTime);
        XSync(display, False);
    }
}

void FakeInput::JapaneseKey(unsigned long keySymbol)
{
    const KeyboardDisplay keyboard;
    Display* display = keyboard.Get();
    if (display == nullptr) {
        return;
    }
    KeyCode code = XKeysymToKeycode(display, keySymbol);
    if (code == 0) {
        code = SpareKeyFor(display, keySymbol);
    }
    if (code != 0) {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}
