/*
 * Opens and reads a compiled help file only inside a forked child process, so that a crash, hang
 * or runaway allocation while reading cannot stop the application. Each call forks anew: the child
 * opens the file with CChmReader under a time limit and an address-space limit, runs one piece of
 * work and writes its result into a pipe. The parent collects those bytes and keeps them only if
 * the child exited with status 0. Open records the native path and checks that the child can open
 * the file; HasObject and ReadObject return false until Open has succeeded.
 */
#include "tutorial/ChmFile.h"

#include "tutorial/ChmReader.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child reading a sound help file needs a fraction of these.
constexpr unsigned kChildSeconds = 10;
// One GiB on top of what the process already maps.
constexpr unsigned long long kChildMemory = 1ULL << 30;

// What the process maps already: the child may map kChildMemory more (a sanitizer build maps
// terabytes of shadow memory from its start).
unsigned long long MappedBytes()
{
    unsigned long long pages = 0;
    // The first field of statm is the total size in pages; if it cannot be read, pages stays 0 and
    // the limit is kChildMemory alone.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%llu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; on
        // EINTR, written is -1 and adds nothing.
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) {
            return false;
        }
        done += written > 0 ? static_cast<size_t>(written) : 0;
    }
    return true;
}

using ChmWork = std::function<bool(const CChmReader& reader, std::string& out)>;

// Opens the help file in a child process and runs work on it there; true, with what work put
// out, when the child ended well within its limits.
bool RunInChild(const std::string& nativePath, const ChmWork& work, std::string& out)
{
    out.clear();
    int channel[2];
    // O_CLOEXEC keeps the pipe's ends from passing into any program the process executes.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        return false;
    }
    // Measured in the parent just before the fork; the child starts with the same mappings.
    const unsigned long long memory = MappedBytes() + kChildMemory;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return false;
    }
    if (child == 0) {
        // The child only writes, so it drops the read end.
        close(channel[0]);
        const rlimit addressSpace{memory, memory};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_AS, &addressSpace);
        setrlimit(RLIMIT_CORE, &noCore);
        // With the default action SIGALRM ends the child, so one still running after kChildSeconds
        // dies by signal and the parent sees no normal exit.
        std::signal(SIGALRM, SIG_DFL);
        alarm(kChildSeconds);
        CChmReader reader;
        std::string bytes;
        // Short-circuits: a failed open, failed work or failed write gives exit status 1.
        const bool done = reader.Open(nativePath) && work(reader, bytes) && WriteAll(channel[1], bytes);
        // _exit skips exit handlers and stdio flushing copied from the parent, so its buffers are
        // not written twice.
        _exit(done ? 0 : 1);
    }
    // The parent must close its write end, or read would never see end-of-file after the child
    // exits.
    close(channel[1]);
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got > 0) {
            out.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(channel[0]);
    int status = 0;
    // Retried on EINTR so that status holds the child's real end.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal or the memory limit, or one that exited nonzero, has its partial
    // output thrown away.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace

bool CChmFile::Open(const CString& path)
{
    Close();
    m_nativePath = FileSystem::ToNative(path);
    std::string nothing;
    m_open = RunInChild(
        m_nativePath, [](const CChmReader&, std::string&) { return true; }, nothing);
    return m_open;
}

void CChmFile::Close()
{
    // No child outlives a call, so closing only forgets the path.
    m_nativePath.clear();
    m_open = false;
}

bool CChmFile::HasObject(const CString& objectPath) const
{
    std::string nothing;
    return m_open &&
           RunInChild(
               m_nativePath,
               [&objectPath](const CChmReader& reader, std::string&) { return reader.HasObject(objectPath); },
               nothing);
}

bool CChmFile::ReadObject(const CString& objectPath, std::string& bytes, std::uint64_t maxSize) const
{
    return m_open && RunInChild(
                         m_nativePath,
                         [&objectPath, maxSize](const CChmReader& reader, std::string& out) {
                             return reader.ReadObject(objectPath, out, maxSize);
                         },
                         bytes);
}
