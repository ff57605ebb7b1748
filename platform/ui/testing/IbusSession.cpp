#include "platform/ui/testing/IbusSession.h"

#include "platform/ui/testing/SessionProcesses.h"
#include "platform/ui/testing/TestDisplay.h"

#include <ibus.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Running
{
    SessionProcesses processes;
    // The test's own connection to the daemon, apart from the program's: a connection of the
    // program's IBus library would be the one the program shares with GTK's IBus module.
    GDBusConnection* connection = nullptr;
    // The daemon's stand-in, which holds the engine while no window has the keyboard.
    std::string standIn;
};

Running& Session()
{
    static Running running;
    return running;
}

// The daemon writes its address into a file of the config folder named by the machine and
// the display.
std::string AddressIn(const fs::path& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("IBUS_ADDRESS=", 0) == 0) {
                return line.substr(13);
            }
        }
    }
    return std::string();
}

GVariant* CallDaemon(GDBusConnection* connection, const char* interface, const char* method,
                     GVariant* parameters, const char* replyType)
{
    if (connection == nullptr || g_dbus_connection_is_closed(connection)) {
        if (parameters != nullptr) {
            g_variant_unref(g_variant_ref_sink(parameters));
        }
        return nullptr;
    }
    return g_dbus_connection_call_sync(connection, "org.freedesktop.IBus", "/org/freedesktop/IBus", interface,
                                       method, parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE,
                                       -1, nullptr, nullptr);
}

std::string CurrentContext(GDBusConnection* connection)
{
    GVariant* reply = CallDaemon(connection, "org.freedesktop.IBus", "CurrentInputContext", nullptr, "(o)");
    if (reply == nullptr) {
        return std::string();
    }
    const gchar* path = nullptr;
    g_variant_get(reply, "(&o)", &path);
    const std::string current = path;
    g_variant_unref(reply);
    return current;
}

bool EngineIsGlobal(GDBusConnection* connection, const char* name)
{
    GVariant* reply = CallDaemon(connection, "org.freedesktop.DBus.Properties", "Get",
                                 g_variant_new("(ss)", "org.freedesktop.IBus", "GlobalEngine"), "(v)");
    if (reply == nullptr) {
        return false;
    }
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    GVariant* serialized = g_variant_get_variant(value);
    IBusSerializable* engine = ibus_serializable_deserialize(serialized);
    const bool global = engine != nullptr && IBUS_IS_ENGINE_DESC(engine) &&
                        std::string(ibus_engine_desc_get_name(IBUS_ENGINE_DESC(engine))) == name;
    if (engine != nullptr) {
        g_object_unref(engine);
    }
    g_variant_unref(serialized);
    g_variant_unref(value);
    g_variant_unref(reply);
    return global;
}

void SetGlobalEngine(GDBusConnection* connection, const char* name)
{
    if (GVariant* reply = CallDaemon(connection, "org.freedesktop.IBus", "SetGlobalEngine",
                                     g_variant_new("(s)", name), "()")) {
        g_variant_unref(reply);
    }
}

// IBus's XIM server names itself on the root window once it takes clients.
bool XimServerListed()
{
    Display* display = TestDisplay::Open();
    if (display == nullptr) {
        return false;
    }
    const Atom servers = XInternAtom(display, "XIM_SERVERS", False);
    const Atom ibus = XInternAtom(display, "@server=ibus", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), servers, 0, 1024, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !listed; ++i) {
            listed = atoms[i] == ibus;
        }
        XFree(data);
    }
    XCloseDisplay(display);
    return listed;
}

bool Fail(const char* why)
{
    std::fprintf(stderr, "IbusSession: %s\n", why);
    return false;
}

// Left alone, anthy starts in Latin input and mozc in direct input.
void SetFirstMode(const fs::path& config, IbusSession::FirstMode mode)
{
    const bool hiragana = mode == IbusSession::FirstMode::kHiragana;
    fs::create_directories(config / "glib-2.0" / "settings");
    std::ofstream(config / "glib-2.0" / "settings" / "keyfile")
        << "[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=" << (hiragana ? 0 : 3) << "\n";
    fs::create_directories(config / "mozc");
    std::ofstream(config / "mozc" / "ibus_config.textproto")
        << "engines {\n  name: \"mozc-jp\"\n  longname: \"Mozc\"\n  layout: \"default\"\n"
           "  layout_variant: \"\"\n  layout_option: \"\"\n  rank: 80\n}\nactive_on_launch: "
        << (hiragana ? "True" : "False") << "\n";
}

// late: the program runs already and finds the daemon as a desktop's programs do, by the
// address file in their config folder.
bool StartOnce(IbusSession::Client client, IbusSession::Engine engine, IbusSession::FirstMode mode, bool late)
{
    Running& session = Session();
    if (!session.processes.MakeFolder("zantoby-ibus")) {
        return Fail("no folder");
    }
    // A daemon started before the program keeps its files to itself and is named to the
    // program in the environment; a late one writes its address where the program looks.
    const fs::path config = late ? fs::path(g_get_user_config_dir()) : session.processes.ConfigFolder();
    SetFirstMode(config, mode);

    const bool xim = client == IbusSession::Client::kXimServer;
    // The memory config and the key file settings need no desktop's settings service.
    std::vector<std::string> daemon = {"env",
                                       "GSETTINGS_BACKEND=keyfile",
                                       "XDG_CONFIG_HOME=" + config.string(),
                                       "ibus-daemon",
                                       "--replace",
                                       "--config=/usr/libexec/ibus-memconf",
                                       "--cache=refresh",
                                       "--panel=disable"};
    if (xim) {
        daemon.emplace_back("--xim");
    }
    if (!session.processes.Start(daemon)) {
        return Fail("no process");
    }

    std::string address;
    if (!SessionProcesses::WaitUntil(
            [&] { return !(address = AddressIn(config / "ibus" / "bus")).empty(); })) {
        return Fail("the daemon wrote no address");
    }
    ibus_init();
    const char* name = engine == IbusSession::Engine::kMozc ? "mozc-jp" : "anthy";
    const bool ready = SessionProcesses::WaitUntil([&] {
        if (session.connection == nullptr) {
            session.connection = g_dbus_connection_new_for_address_sync(
                address.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
        }
        SetGlobalEngine(session.connection, name);
        return EngineIsGlobal(session.connection, name);
    });
    // No window has the keyboard yet: a late daemon has not been met by the program, which
    // takes it in only from its event loop.
    session.standIn = CurrentContext(session.connection);
    if (!ready) {
        return Fail("the engine did not start");
    }
    if (late) {
        return true;
    }
    setenv("IBUS_ADDRESS", address.c_str(), 1);
    if (xim) {
        setenv("XMODIFIERS", "@im=ibus", 1);
        setenv("GTK_IM_MODULE", "xim", 1);
        if (!SessionProcesses::WaitUntil(XimServerListed)) {
            return Fail("the XIM server did not start");
        }
    } else {
        setenv("GTK_IM_MODULE", "ibus", 1);
    }
    return true;
}

std::optional<bool>& Started()
{
    static std::optional<bool> started;
    return started;
}

} // namespace

bool IbusSession::Start(Client client, Engine engine, FirstMode mode)
{
    if (!Started()) {
        Started() = StartOnce(client, engine, mode, false);
    }
    return *Started();
}

void IbusSession::TypeThroughIbusModule()
{
    setenv("GTK_IM_MODULE", "ibus", 1);
    unsetenv("IBUS_ADDRESS");
}

bool IbusSession::StartLater(Engine engine, FirstMode mode)
{
    if (!Started()) {
        Started() = StartOnce(Client::kIbusModule, engine, mode, true);
    }
    return *Started();
}

void IbusSession::End()
{
    if (Session().connection != nullptr) {
        g_dbus_connection_close_sync(Session().connection, nullptr, nullptr);
        g_object_unref(Session().connection);
        Session().connection = nullptr;
    }
    Session().processes.End();
}

std::string IbusSession::FocusedContext()
{
    const std::string current = CurrentContext(Session().connection);
    return current == Session().standIn ? std::string() : current;
}

std::vector<pid_t> IbusSession::Processes()
{
    return Session().processes.Running();
}
