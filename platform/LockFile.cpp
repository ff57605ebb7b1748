#include "platform/LockFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

LockFile::Obstacle ObstacleOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return LockFile::Obstacle::None;
    case S_IFDIR:
        return LockFile::Obstacle::Folder;
    case S_IFSOCK:
        return LockFile::Obstacle::Socket;
    case S_IFIFO:
        return LockFile::Obstacle::Pipe;
    default:
        return LockFile::Obstacle::Device;
    }
}

} // namespace

bool LockFile::Fail(int error, bool atFile, Obstacle obstacle)
{
    m_failure = error;
    m_failedAtFile = atFile;
    m_obstacle = obstacle;
    return false;
}

bool LockFile::Acquire(const CString& path)
{
    Release();
    Fail(0, false);
    std::filesystem::path native = FileSystem::ToNative(path);
    // A lock that could not be removed again would outlive its holder; and what is kept in a
    // folder that cannot be written cannot be changed either.
    const std::filesystem::path folder = native.parent_path().empty() ? "." : native.parent_path();
    if (access(folder.c_str(), W_OK) != 0) {
        return Fail(errno, false);
    }
    // Notes what stands in the lock file's place when it is no file.
    auto inTheWay = [this](mode_t mode) {
        const Obstacle obstacle = ObstacleOf(mode);
        if (obstacle != Obstacle::None) {
            Fail(obstacle == Obstacle::Folder ? EISDIR : EEXIST, true, obstacle);
        }
        return obstacle != Obstacle::None;
    };
    // A holder that releases removes the file while it still holds the lock, so a lock taken
    // on a file that is no longer at the path is worthless: try again on the new file.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A folder, a pipe, a socket or a device in the lock file's place is never opened: a
        // pipe would wait for a writer, a device do what its opening does. A link there, which
        // a list received with its folder could bring, is never followed: it would make or open
        // a file elsewhere.
        struct stat found = {};
        if (lstat(native.c_str(), &found) == 0 && !S_ISLNK(found.st_mode) && inTheWay(found.st_mode)) {
            return false;
        }
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = open(native.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
        if (fd < 0 && errno == EACCES) {
            // Another user's lock file, in a folder shared with them: it locks as well read-only.
            fd = open(native.c_str(), O_RDONLY | kFlags);
            errno = fd < 0 ? EACCES : 0;
        }
        if (fd < 0) {
            return Fail(errno, true);
        }
        struct stat held = {};
        if (fstat(fd, &held) != 0) {
            const int error = errno;
            close(fd);
            return Fail(error, true);
        }
        // Put there between the look and the opening.
        if (inTheWay(held.st_mode)) {
            close(fd);
            return false;
        }
        int locked;
        while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            const int error = errno;
            close(fd);
            return Fail(error == EWOULDBLOCK ? 0 : error, error != EWOULDBLOCK);
        }
        struct stat named = {};
        if (lstat(native.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        close(fd);
    }
    return false;
}

LockFile& LockFile::operator=(LockFile&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_failure = other.m_failure;
        m_path = std::move(other.m_path);
        other.m_path.Empty();
    }
    return *this;
}

void LockFile::Release()
{
    if (m_fd < 0) {
        return;
    }
    // Only the file held is removed: a file that took its name meanwhile is someone else's.
    const std::filesystem::path native = FileSystem::ToNative(m_path);
    struct stat held = {};
    struct stat named = {};
    if (fstat(m_fd, &held) == 0 && lstat(native.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
        unlink(native.c_str());
    }
    close(m_fd); // lets the lock go
    m_fd = -1;
    m_path.Empty();
}
