#include "platform/DeferredSync.h"

#include "platform/FileCommitHook.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Flushes the folder open as folder and, unless done already, its file system; false with errno
// set.
bool Flush(int folder, const std::filesystem::path& shown, std::vector<dev_t>& synced)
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
    // One flush of a whole file system writes every file of the run that lies on it.
    if (std::find(synced.begin(), synced.end(), info.st_dev) == synced.end()) {
        if (syncfs(folder) != 0) {
            return false;
        }
        synced.push_back(info.st_dev);
    }
    return fsync(folder) == 0;
}

} // namespace

std::mutex CDeferredSync::s_mutex;
int CDeferredSync::s_runs = 0;
int CDeferredSync::s_keepingRuns = 0;
std::map<std::string, int> CDeferredSync::s_folders;

CDeferredSync::CDeferredSync(Unchanged unchanged) : m_keepsUnchanged(unchanged == Unchanged::Kept)
{
    std::lock_guard lock(s_mutex);
    ++s_runs;
    s_keepingRuns += m_keepsUnchanged ? 1 : 0;
}

CDeferredSync::~CDeferredSync()
{
    Finish();
}

bool CDeferredSync::Defer(int folder, const std::filesystem::path& shownFolder)
{
    std::lock_guard lock(s_mutex);
    if (s_runs == 0) {
        return false;
    }
    const std::string shown = shownFolder.empty() ? std::string(".") : shownFolder.string();
    if (s_folders.find(shown) == s_folders.end()) {
        // The folder itself, whatever way it was reached; a flush needs more than a path descriptor.
        // One that cannot be read is left to the system's own writing back, as a removed one is.
        s_folders[shown] = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return true;
}

bool CDeferredSync::KeepsUnchanged()
{
    std::lock_guard lock(s_mutex);
    return s_keepingRuns > 0;
}

bool CDeferredSync::Finish()
{
    std::map<std::string, int> folders;
    {
        std::lock_guard lock(s_mutex);
        if (!std::exchange(m_open, false)) {
            return true;
        }
        s_keepingRuns -= m_keepsUnchanged ? 1 : 0;
        // Nested runs leave the folders to the outermost one.
        if (--s_runs > 0) {
            return true;
        }
        folders.swap(s_folders);
    }
    bool ok = true;
    int error = 0;
    std::vector<dev_t> synced;
    for (const auto& [shown, fd] : folders) {
        if (fd < 0) {
            continue;
        }
        if (!Flush(fd, shown, synced) && ok) {
            ok = false;
            error = errno;
            m_failed = shown;
        }
        close(fd);
    }
    if (!ok) {
        errno = error;
    }
    return ok;
}
