#pragma once

#include <ios>
#include <map>
#include <optional>
#include <string>

#include <sys/types.h>

// A Wayland compositor (weston) running inside the test's X display while it lives. Its X11
// backend shows the compositor as one window of the display and takes the display's keyboard
// and pointer as its seat, so input given to that window reaches the compositor's clients.
// WAYLAND_DISPLAY names it meanwhile; a program started then with GDK_BACKEND=wayland and no
// DISPLAY is its client. What it tells its clients and hears from them is read from its
// protocol log: which window has the keyboard, which app id a window gave.
class WaylandCompositor
{
  public:
    // Starts it on DISPLAY, in XDG_RUNTIME_DIR, and waits for its socket.
    WaylandCompositor();
    // Ends it and gives WAYLAND_DISPLAY back.
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    bool IsRunning() const { return m_running; }
    // The X display that shows the running compositor, whose keyboard and pointer are the
    // compositor's seat: where input for its clients is given. Empty while none runs.
    static std::string HostDisplay();
    // The title of its window on the X display.
    static constexpr char kWindowTitle[] = "Weston Compositor";

    // Whether the compositor has given the keyboard to a client's top-level window whose title
    // begins with title. Keys that reach the compositor before then go to no window.
    bool HasKeyboard(const std::string& title);
    // The app id that the top-level window whose title begins with title gave the compositor;
    // nothing when there is no such window.
    std::optional<std::string> AppIdOf(const std::string& title);

  private:
    struct Toplevel
    {
        std::string title;
        std::string appId;
    };

    // Takes in the protocol log's lines written since the last look.
    void ReadLog();
    void TakeMessage(const std::string& line);

    pid_t m_compositor = -1;
    bool m_running = false;
    std::optional<std::string> m_previousSocket;
    std::string m_hostDisplay;
    std::string m_logPath;
    std::streamoff m_logRead = 0;
    // Objects are named "<client> <interface>@<id>": the surface of each shell object, the
    // top-level windows by their surface, and the surface that has the keyboard.
    std::map<std::string, std::string> m_surfaceOf;
    std::map<std::string, Toplevel> m_toplevels;
    std::string m_keyboardSurface;
};
