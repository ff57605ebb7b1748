/*
 * Makes a named pipe, a character device and a Unix-domain socket file for tests, and runs a
 * watchdog thread that frees readers stuck on named pipes. The thread waits on m_ended for the
 * timeout. The destructor sets m_stop under m_mutex and notifies, so a test that ends in time
 * never fires it.
 */
#include "OddFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace OddFiles {

bool MakePipe(const std::filesystem::path& path)
{
    return mkfifo(path.c_str(), 0644) == 0;
}

bool MakeDevice(const std::filesystem::path& path)
{
    struct stat null
    {
    };
    // The device takes /dev/null's device number, so reading it ends at once, and mknod fails
    // without privilege.
    return stat("/dev/null", &null) == 0 && mknod(path.c_str(), S_IFCHR | 0666, null.st_rdev) == 0;
}

bool MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, hence >=.
    if (path.native().size() >= sizeof(address.sun_path)) {
        // A long path is bound from its folder.
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(path.parent_path());
        // The working directory is process-wide, so it is restored right after the relative bind.
        const bool made = MakeSocket(path.filename());
        std::filesystem::current_path(here);
        return made;
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) {
        close(fd);
    }
    return made;
}

} // namespace OddFiles

CPipeWatchdog::CPipeWatchdog(std::vector<std::filesystem::path> pipes, int seconds)
    : m_pipes(std::move(pipes))
{
    m_thread = std::thread([this, seconds] {
        std::unique_lock lock(m_mutex);
        if (m_ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stop; })) {
            return;
        }
        m_fired = true;
        // After firing, it retries the pipes every 100 ms until the destructor sets m_stop.
        while (!m_ended.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; })) {
            for (const auto& pipe : m_pipes) {
                // Succeeds only while a reader has the pipe open or waits to; closing lets it
                // read the end.
                const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    close(fd);
                }
            }
        }
    });
}

CPipeWatchdog::~CPipeWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_ended.notify_all();
    m_thread.join();
}
