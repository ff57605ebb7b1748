#include "platform/ui/PointerCapture.h"

#include <wx/event.h>
#include <wx/window.h>

#include <X11/extensions/XInput2.h>
#include <gdk/gdkx.h>

namespace {

// The opcode of the X input extension, whose events GDK reads; -1 before it is known.
int& InputExtension()
{
    static int opcode = -1;
    return opcode;
}

bool IsPointerEvent(const XEvent& event)
{
    switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
    case EnterNotify:
    case LeaveNotify:
        return true;
    case GenericEvent:
        if (event.xcookie.extension != InputExtension()) {
            return false;
        }
        switch (event.xcookie.evtype) {
        case XI_ButtonPress:
        case XI_ButtonRelease:
        case XI_Motion:
        case XI_Enter:
        case XI_Leave:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

// GDK gives a pointer event to the window of the last grab it made, even one made and let go
// after the X server sent the event, while it ends its record of that grab only once an event
// sent after the grab's end comes in. A press given while the program was busy, just after a
// click on a toolbar (which grabs the pointer while pressed), thus went to the toolbar. Dated as
// of the requests sent so far, each event meets the grabs as the program holds them when it
// handles the event.
GdkFilterReturn DateAsHandled(GdkXEvent* native, GdkEvent*, gpointer)
{
    auto* event = static_cast<XEvent*>(native);
    if (IsPointerEvent(*event)) {
        const unsigned long handled = NextRequest(event->xany.display) - 1;
        if (event->xany.serial < handled) {
            event->xany.serial = handled;
        }
    }
    return GDK_FILTER_CONTINUE;
}

bool IsWithin(const wxWindow* window, const wxWindow& outer)
{
    for (; window != nullptr; window = window->GetParent()) {
        if (window == &outer) {
            return true;
        }
    }
    return false;
}

} // namespace

void PointerCapture::Install()
{
    static bool installed = false;
    GdkDisplay* display = gdk_display_get_default();
    if (installed || display == nullptr || !GDK_IS_X11_DISPLAY(display)) {
        return;
    }
    installed = true;
    int event = 0;
    int error = 0;
    XQueryExtension(gdk_x11_display_get_xdisplay(display), "XInputExtension", &InputExtension(), &event,
                    &error);
    gdk_window_add_filter(nullptr, DateAsHandled, nullptr);
}

void PointerCapture::EndWithin(wxWindow& closing)
{
    // Captures stack; each one inside the closing window goes.
    for (wxWindow* holder = wxWindow::GetCapture(); IsWithin(holder, closing);
         holder = wxWindow::GetCapture()) {
        holder->ReleaseMouse();
        wxMouseCaptureLostEvent lost(holder->GetId());
        lost.SetEventObject(holder);
        holder->GetEventHandler()->ProcessEvent(lost);
    }
}
