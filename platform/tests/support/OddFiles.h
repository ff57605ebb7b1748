#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

// What a received archive or another user may leave in a file's place without it being a plain
// file, for tests that make sure the program neither waits on it nor reads, copies or replaces
// it.
namespace OddFiles {

// A named pipe at path.
bool MakePipe(const std::filesystem::path& path);
// A character device at path that reads as /dev/null does (so that a fault shows as an empty
// file read, never as a read without end); false where the test may not make devices (not
// root), and the caller skips that case.
bool MakeDevice(const std::filesystem::path& path);
// A Unix-domain socket's file at path.
bool MakeSocket(const std::filesystem::path& path);

} // namespace OddFiles

// Guards a test against a reader that waits on one of its named pipes: when the test has not
// ended within a time no working run comes near, it opens the pipes' writing side and closes it
// again, over and over, which lets a reader blocked on opening or reading them go on to the end
// of the pipe; the test then fails on Fired() instead of hanging.
class CPipeWatchdog
{
  public:
    explicit CPipeWatchdog(std::vector<std::filesystem::path> pipes, int seconds = 120);
    ~CPipeWatchdog();
    CPipeWatchdog(const CPipeWatchdog&) = delete;
    CPipeWatchdog& operator=(const CPipeWatchdog&) = delete;

    // Whether a reader had to be let go.
    bool Fired() const { return m_fired; }

  private:
    std::vector<std::filesystem::path> m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_stop = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};
