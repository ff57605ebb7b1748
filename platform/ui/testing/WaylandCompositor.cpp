/*
 * Runs weston as a child process on the current X display, with its socket in XDG_RUNTIME_DIR, and
 * points WAYLAND_DISPLAY at it until destruction. The constructor polls for the socket file; the
 * destructor ends the child, restores WAYLAND_DISPLAY and removes the log. HasKeyboard and AppIdOf
 * first read any newly finished lines of weston's protocol log, and TakeMessage folds each into
 * maps from shell objects to surfaces, from surfaces to titles and app ids, and into the surface
 * that holds the keyboard. A function-local static shares the running compositor's X display with
 * HostDisplay.
 */
#include "platform/ui/testing/WaylandCompositor.h"

#include "platform/ui/testing/QuietChild.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Weston opens its socket within a second; a machine loaded with builds and other displays
// takes longer, which a sanitizer build's tests must stand.
constexpr int kStartLimitMs = 60000;
// The socket is checked every 25 ms, so the limit allows up to 2400 checks.
constexpr int kStartPollMs = 25;

// Holds DISPLAY as it was when a compositor last came up; a destructor clears it only if it still
// holds that instance's display.
std::string& RunningHostDisplay()
{
    static std::string display;
    return display;
}

} // namespace

std::string WaylandCompositor::HostDisplay()
{
    return RunningHostDisplay();
}

WaylandCompositor::WaylandCompositor()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Without a runtime directory or an X display nothing is started and IsRunning stays false.
    if (runtime == nullptr || *runtime == '\0' || std::getenv("DISPLAY") == nullptr) {
        return;
    }
    if (const char* previous = std::getenv("WAYLAND_DISPLAY")) {
        m_previousSocket = previous;
    }
    // The process id keeps the sockets and logs of test processes running side by side apart.
    const std::string socket = "zantoby-wayland-" + std::to_string(getpid());
    const std::filesystem::path path = std::filesystem::path(runtime) / socket;
    m_logPath = path.string() + ".log";
    m_compositor = QuietChild::Fork();
    if (m_compositor == 0) {
        const std::string socketOption = "--socket=" + socket;
        const std::string logOption = "--log=" + m_logPath;
        // The proto logger scope makes weston log every request and event, which ReadLog parses.
        execlp("weston", "weston", "--backend=x11-backend.so", socketOption.c_str(), "--width=1200",
               "--height=900", "--idle-time=0", "--logger-scopes=proto", logOption.c_str(),
               static_cast<char*>(nullptr));
        // Reached only when exec fails; _exit leaves the forked copy without running the parent's
        // exit handlers.
        _exit(127);
    }
    if (m_compositor < 0) {
        return;
    }
    // The socket file appearing is taken as weston being ready for clients.
    for (int waited = 0; waited < kStartLimitMs && !m_running; waited += kStartPollMs) {
        m_running = std::filesystem::exists(path);
        if (!m_running) {
            usleep(kStartPollMs * 1000);
        }
    }
    if (m_running) {
        setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        m_hostDisplay = std::getenv("DISPLAY");
        RunningHostDisplay() = m_hostDisplay;
    }
}

WaylandCompositor::~WaylandCompositor()
{
    if (m_running && RunningHostDisplay() == m_hostDisplay) {
        RunningHostDisplay().clear();
    }
    QuietChild::End(m_compositor);
    if (m_previousSocket) {
        setenv("WAYLAND_DISPLAY", m_previousSocket->c_str(), 1);
    } else {
        unsetenv("WAYLAND_DISPLAY");
    }
    std::error_code ignored;
    std::filesystem::remove(m_logPath, ignored);
}

bool WaylandCompositor::HasKeyboard(const std::string& title)
{
    ReadLog();
    const auto focused = m_toplevels.find(m_keyboardSurface);
    return focused != m_toplevels.end() && focused->second.title.rfind(title, 0) == 0;
}

std::optional<std::string> WaylandCompositor::AppIdOf(const std::string& title)
{
    ReadLog();
    for (const auto& [surface, toplevel] : m_toplevels) {
        if (toplevel.title.rfind(title, 0) == 0) {
            return toplevel.appId;
        }
    }
    return std::nullopt;
}

void WaylandCompositor::ReadLog()
{
    std::ifstream log(m_logPath, std::ios::binary);
    // m_logRead is the offset of the first line not yet taken in.
    log.seekg(m_logRead);
    for (std::string line; std::getline(log, line);) {
        // A line without its end is still being written; it is read whole next time.
        if (log.eof()) {
            break;
        }
        // Only after a whole line does the offset move, so a partial line is read again from its
        // start.
        m_logRead = log.tellg();
        TakeMessage(line);
    }
}

// A line of the log: "[time][proto] client <id> rq|ev <interface>@<id>.<message>(<arguments>)",
// rq for a client's request, ev for an event sent to the client.
void WaylandCompositor::TakeMessage(const std::string& line)
{
    constexpr std::string_view kClient = "] client ";
    const size_t start = line.find(kClient);
    if (start == std::string::npos) {
        return;
    }
    std::istringstream words(line.substr(start + kClient.size()));
    std::string client, direction, call;
    words >> client >> direction;
    std::getline(words >> std::ws, call);
    const size_t dot = call.find('.');
    const size_t open = call.find('(');
    // With open found, a missing dot gives npos, which is greater than open, so this also rejects
    // calls without a dot.
    if (dot > open || open == std::string::npos || call.back() != ')') {
        return;
    }
    // Prefixing the client id keeps equal object ids of different clients apart, as in "3
    // wl_surface@16".
    client += ' ';
    const bool request = direction == "rq";
    const std::string object = client + call.substr(0, dot);
    const std::string interface = call.substr(0, call.find('@'));
    const std::string name = call.substr(dot + 1, open - dot - 1);
    const std::string arguments = call.substr(open + 1, call.size() - open - 2);
    // The objects among the arguments ("new id xdg_surface@17", "wl_surface@16").
    std::vector<std::string> objects;
    std::istringstream argumentWords(arguments);
    for (std::string word; argumentWords >> word;) {
        if (word.back() == ',') {
            word.pop_back();
        }
        const size_t at = word.find('@');
        // Keeps words of the form name@digits: "wl_surface@16" passes, while "@16" or a quoted
        // title does not.
        if (at != std::string::npos && at > 0 && at + 1 < word.size() &&
            word.find_first_not_of("0123456789", at + 1) == std::string::npos) {
            objects.push_back(client + word);
        }
    }

    // For "new id xdg_surface@17, wl_surface@16" from client 3, "3 xdg_surface@17" maps to "3
    // wl_surface@16".
    if (request && name == "get_xdg_surface" && objects.size() == 2) {
        m_surfaceOf[objects[0]] = objects[1];
    } else if (request && name == "get_toplevel" && objects.size() == 1) {
        // The top-level takes the surface of the xdg_surface it was made from; a new Toplevel
        // clears any earlier title and app id.
        const std::string surface = m_surfaceOf[object];
        m_surfaceOf[objects[0]] = surface;
        m_toplevels[surface] = Toplevel();
    } else if (request && interface == "xdg_toplevel" && (name == "set_title" || name == "set_app_id")) {
        const auto toplevel = m_toplevels.find(m_surfaceOf[object]);
        // The string argument is the text between the first and last double quote.
        const size_t first = arguments.find('"');
        const size_t last = arguments.rfind('"');
        if (toplevel != m_toplevels.end() && first < last) {
            (name == "set_title" ? toplevel->second.title : toplevel->second.appId) =
                arguments.substr(first + 1, last - first - 1);
        }
    } else if (request && interface == "xdg_toplevel" && name == "destroy") {
        m_toplevels.erase(m_surfaceOf[object]);
    } else if (!request && interface == "wl_keyboard" && name == "enter" && objects.size() == 1) {
        // The entered surface is a wl_surface name, the same key m_toplevels uses, which
        // HasKeyboard relies on.
        m_keyboardSurface = objects[0];
    } else if (!request && interface == "wl_keyboard" && name == "leave" && objects.size() == 1 &&
               objects[0] == m_keyboardSurface) {
        m_keyboardSurface.clear();
    }
}
