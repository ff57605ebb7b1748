#include "platform/UnsyncedFolders.h"

#include "platform/FileCommitHook.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

thread_local CUnsyncedFolders* t_scope = nullptr;

// Flushes the folder open as folder and, unless done already, its file system; false with errno
// set.
bool FlushFolder(int folder, const std::filesystem::path& shown, std::vector<dev_t>& synced)
{
    if (const FileSystem::FlushHook& hook = FileSystem::InstalledHook<FileSystem::FlushHook>(); hook) {
        if (const int error = hook(shown); error != 0) {
            errno = error;
            return false;
        }
    }
    struct stat info
    {
    };
    if (fstat(folder, &info) != 0) {
        return false;
    }
    // One flush of a whole file system writes every file on it that did not wait for the disk.
    if (std::find(synced.begin(), synced.end(), info.st_dev) == synced.end()) {
        if (syncfs(folder) != 0) {
            return false;
        }
        synced.push_back(info.st_dev);
    }
    return fsync(folder) == 0;
}

} // namespace

CUnsyncedFolders::~CUnsyncedFolders()
{
    CloseAll();
}

CUnsyncedFolders::CUnsyncedFolders(CUnsyncedFolders&& other) noexcept
    : m_folders(std::exchange(other.m_folders, {})), m_failed(std::move(other.m_failed))
{
}

CUnsyncedFolders& CUnsyncedFolders::operator=(CUnsyncedFolders&& other) noexcept
{
    if (this != &other) {
        CloseAll();
        m_folders = std::exchange(other.m_folders, {});
        m_failed = std::move(other.m_failed);
    }
    return *this;
}

void CUnsyncedFolders::CloseAll()
{
    for (const auto& [shown, fd] : m_folders) {
        if (fd >= 0) {
            close(fd);
        }
    }
    m_folders.clear();
}

void CUnsyncedFolders::Note(int folder, const std::filesystem::path& shown)
{
    const std::string name = shown.empty() ? std::string(".") : shown.string();
    if (m_folders.find(name) == m_folders.end()) {
        // The folder itself, whatever way it was reached; a flush needs more than a path descriptor.
        // One that cannot be read is left to the system's own writing back, as a removed one is.
        m_folders[name] = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
}

void CUnsyncedFolders::TakeFrom(CUnsyncedFolders& other)
{
    for (auto& [shown, fd] : other.m_folders) {
        if (const auto [at, added] = m_folders.emplace(shown, fd); !added && fd >= 0) {
            close(fd);
        }
    }
    other.m_folders.clear();
}

bool CUnsyncedFolders::Flush()
{
    m_failed.clear();
    int error = 0;
    std::vector<dev_t> synced;
    for (auto at = m_folders.begin(); at != m_folders.end();) {
        const auto& [shown, fd] = *at;
        if (fd >= 0 && !FlushFolder(fd, shown, synced)) {
            if (error == 0) {
                error = errno;
                m_failed = shown;
            }
            ++at;
            continue;
        }
        if (fd >= 0) {
            close(fd);
        }
        at = m_folders.erase(at);
    }
    if (error != 0) {
        errno = error;
    }
    return error == 0;
}

CUnsyncedFolders::Scope::Scope(CUnsyncedFolders& into) : m_outer(std::exchange(t_scope, &into)) {}

CUnsyncedFolders::Scope::~Scope()
{
    t_scope = m_outer;
}

bool CUnsyncedFolders::NoteOnThisThread(int folder, const std::filesystem::path& shown)
{
    if (t_scope == nullptr) {
        return false;
    }
    t_scope->Note(folder, shown);
    return true;
}
