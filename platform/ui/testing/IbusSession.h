#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A Japanese input method of the test program's own, as our users' desktops have one: IBus with
// anthy or mozc, on a D-Bus session bus and in folders of its own, so that it never
// meets a user's. It starts before the toolkit, which takes the input method from the
// environment it leaves, or later (StartLater), and it ends with the test program.
class IbusSession
{
  public:
    // How the program's windows reach it: GTK's IBus module, or GTK's XIM module through IBus's
    // XIM server (XMODIFIERS=@im=ibus), as on a desktop whose only input method is an XIM server.
    enum class Client
    {
        kIbusModule,
        kXimServer
    };
    enum class Engine
    {
        kAnthy,
        // mozc's server refuses to run as root: its test programs run as UnprivilegedRun.
        kMozc
    };

    // The mode a window's input context begins in: hiragana, as Japanese desktops are often set
    // up, or the engine's own plain input (anthy's Latin input, mozc's direct input), as the
    // engines come, to be turned on with 全角/半角.
    enum class FirstMode
    {
        kHiragana,
        kPlain
    };

    // Starts it once for the test program and waits until the engine takes keys; later calls
    // return the first answer. False (with the reason on stderr) when it could not start.
    static bool Start(Client client, Engine engine = Engine::kAnthy, FirstMode mode = FirstMode::kHiragana);

    // A desktop whose IBus starts after the program, as a session's input method may: the
    // program's windows type through GTK's IBus module from the start, with no IBus there yet.
    // Call before the toolkit starts, and StartLater once the program runs.
    static void TypeThroughIbusModule();
    // Starts it now, with the program running: the daemon writes its address where the
    // program's IBus library looks for it (the program's config folder, for its display), and
    // nothing in the environment names it. As Start otherwise; only one of them starts it.
    static bool StartLater(Engine engine = Engine::kAnthy, FirstMode mode = FirstMode::kHiragana);
    // Ends it now: the daemon, its engines and whatever they started, waiting for them all.
    static void End();
    // The input context the daemon gives the keys to now, empty while no window of the program
    // has it. A window that has just taken the keyboard types through the input method once its
    // context is named here: before, the toolkit may still be making it.
    static std::string FocusedContext();
    // The processes of the session that still run.
    static std::vector<pid_t> Processes();
};
