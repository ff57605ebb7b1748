#include "platform/ReplacingWrite.h"

#include "platform/DeferredSync.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {

// The permission bits that creating a file takes away, read once: umask can only be read by
// setting it.
mode_t CreationMask()
{
    static const mode_t mask = [] {
        const mode_t read = umask(0);
        umask(read);
        return read;
    }();
    return mask;
}

// Random bytes for the unique endings, taken from the system a few hundred at a time rather than
// once a file: a run writes thousands.
bool RandomBytes(unsigned char* into, size_t count)
{
    thread_local unsigned char pool[256];
    thread_local size_t left = 0;
    if (left < count) {
        if (getrandom(pool, sizeof(pool), 0) != static_cast<ssize_t>(sizeof(pool))) {
            return false;
        }
        left = sizeof(pool);
    }
    std::memcpy(into, pool + sizeof(pool) - left, count);
    left -= count;
    return true;
}

// The name of name in the folder open as folder, for the calls that take only paths; the link
// to the folder is the process's own, and the name itself is not followed by the l- calls.
std::string PathAt(int folder, const std::string& name)
{
    return "/proc/self/fd/" + std::to_string(folder) + "/" + name;
}

// Gives the new file the creation time of the file it replaces.
void KeepCreation(int fd, int folder, const std::string& target, const struct statx& old)
{
    char value[32] = {};
    const ssize_t length = lgetxattr(PathAt(folder, target).c_str(), CReplacingWrite::kCreatedAttribute,
                                     value, sizeof(value) - 1);
    std::time_t created = 0;
    if (length > 0) {
        char* end = nullptr;
        const long long seconds = std::strtoll(value, &end, 10);
        created = end == value + length && seconds > 0 ? static_cast<std::time_t>(seconds) : 0;
    }
    if (created == 0) {
        created = (old.stx_mask & STATX_BTIME) != 0 ? old.stx_btime.tv_sec : old.stx_mtime.tv_sec;
    }
    const std::string note = std::to_string(static_cast<long long>(created));
    // A file system without user attributes only loses the note.
    fsetxattr(fd, CReplacingWrite::kCreatedAttribute, note.data(), note.size(), 0);
}

// A new file beside target in folder, under target's name and a unique ending, with the
// permission bits mode; its descriptor, or -1 with errno set.
int MakeNewFile(int folder, const std::string& target, mode_t mode, std::string& temp)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[CReplacingWrite::kUniqueLength] = {};
        if (!RandomBytes(random, sizeof(random))) {
            return -1;
        }
        temp = target + ".";
        for (unsigned char byte : random) {
            temp += kLetters[byte % (sizeof(kLetters) - 1)];
        }
        const int fd = openat(folder, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Bits that creating a file takes away are those of the file replaced.
            if ((mode & CreationMask()) != 0 && fchmod(fd, mode) != 0) {
                const int error = errno;
                close(fd);
                unlinkat(folder, temp.c_str(), 0);
                errno = error;
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Reads exactly size bytes at offset; false at a shorter file or an error.
bool ReadFully(int fd, char* into, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t got = pread(fd, into, size, offset);
        if (got <= 0) {
            return false;
        }
        into += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

} // namespace

CReplacingWrite::CReplacingWrite(int folder, std::shared_ptr<const void> keeper, std::string name,
                                 const CString& shownPath, bool confined)
    : m_folder(folder), m_folderKeeper(std::move(keeper)), m_target(std::move(name)), m_shownPath(shownPath)
{
    if (m_folder < 0) {
        return;
    }
    m_replacing = statx(m_folder, m_target.c_str(), AT_SYMLINK_NOFOLLOW,
                        STATX_MODE | STATX_BTIME | STATX_MTIME, &m_old) == 0;
    int error = ELOOP;
    if (m_replacing && S_ISLNK(m_old.stx_mode) && confined) {
        CLinksMet::Note(m_shownPath);
    } else {
        m_fd = MakeNewFile(
            m_folder, m_target,
            m_replacing ? (m_old.stx_mode & 07777) : static_cast<mode_t>(0666 & ~CreationMask()), m_temp);
        error = errno;
    }
    if (m_fd < 0) {
        LetGoOfFolder();
        errno = error;
    }
}

CReplacingWrite::~CReplacingWrite()
{
    Abandon();
    LetGoOfFolder();
}

CReplacingWrite::CReplacingWrite(CReplacingWrite&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1)), m_folderKeeper(std::move(other.m_folderKeeper)),
      m_fd(std::exchange(other.m_fd, -1)), m_stream(std::exchange(other.m_stream, nullptr)),
      m_temp(std::move(other.m_temp)), m_target(std::move(other.m_target)),
      m_shownPath(std::move(other.m_shownPath)), m_replacing(other.m_replacing), m_old(other.m_old)
{
}

CReplacingWrite& CReplacingWrite::operator=(CReplacingWrite&& other) noexcept
{
    if (this != &other) {
        Abandon();
        LetGoOfFolder();
        m_folder = std::exchange(other.m_folder, -1);
        m_folderKeeper = std::move(other.m_folderKeeper);
        m_fd = std::exchange(other.m_fd, -1);
        m_stream = std::exchange(other.m_stream, nullptr);
        m_temp = std::move(other.m_temp);
        m_target = std::move(other.m_target);
        m_shownPath = std::move(other.m_shownPath);
        m_replacing = other.m_replacing;
        m_old = other.m_old;
    }
    return *this;
}

void CReplacingWrite::LetGoOfFolder()
{
    if (m_folder >= 0 && m_folderKeeper == nullptr) {
        const int saved = errno;
        close(m_folder);
        errno = saved;
    }
    m_folder = -1;
    m_folderKeeper.reset();
}

FILE* CReplacingWrite::Stream(bool readable)
{
    if (m_stream == nullptr && m_fd >= 0) {
        m_stream = fdopen(m_fd, readable ? "w+b" : "wb");
    }
    return m_stream;
}

bool CReplacingWrite::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void CReplacingWrite::Close()
{
    if (m_stream != nullptr) {
        std::fclose(m_stream);
    } else if (m_fd >= 0) {
        close(m_fd);
    }
    m_stream = nullptr;
    m_fd = -1;
}

void CReplacingWrite::Abandon()
{
    if (m_fd < 0) {
        return;
    }
    const int saved = errno;
    Close();
    unlinkat(m_folder, m_temp.c_str(), 0);
    errno = saved;
}

bool CReplacingWrite::CommitContents(std::string_view bytes)
{
    if (!IsOpen()) {
        return false;
    }
    if (!Write(bytes)) {
        Abandon();
        return false;
    }
    return Commit();
}

bool CReplacingWrite::KeepUnchanged(int folder, const char* name, int bytes)
{
    if (!CDeferredSync::KeepsUnchanged()) {
        return false;
    }
    // The old file stays only where it is the one file a new one would have become: a file of
    // the writer's own that no other name shares.
    struct stat old
    {
    };
    struct stat written
    {
    };
    if (fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode) || old.st_nlink != 1 ||
        old.st_uid != geteuid() || fstat(bytes, &written) != 0 || written.st_size != old.st_size) {
        return false;
    }
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool same = true;
    char mine[1 << 15];
    char theirs[sizeof(mine)];
    for (off_t at = 0; same && at < written.st_size;) {
        const ssize_t got = pread(bytes, mine, sizeof(mine), at);
        same = got > 0 && ReadFully(fd, theirs, static_cast<size_t>(got), at) &&
               std::memcmp(mine, theirs, static_cast<size_t>(got)) == 0;
        at += got;
    }
    close(fd);
    const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    return same && utimensat(folder, name, now, AT_SYMLINK_NOFOLLOW) == 0;
}

bool CReplacingWrite::Commit()
{
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    auto fail = [this](int error) {
        Abandon();
        errno = error;
        return false;
    };
    if (m_stream != nullptr && std::fflush(m_stream) != 0) {
        return fail(errno);
    }
    if (const FileSystem::CommitHook& hook = FileSystem::InstalledHook<FileSystem::CommitHook>(); hook) {
        if (const int error = hook(m_shownPath); error != 0) {
            return fail(error);
        }
    }
    if (KeepUnchanged(m_folder, m_target.c_str(), m_fd)) {
        Abandon();
        return true;
    }
    // A new file has no creation time to keep.
    if (m_replacing && S_ISREG(m_old.stx_mode)) {
        KeepCreation(m_fd, m_folder, m_target, m_old);
    }
    // Inside a run of many files the run waits for the disk once, at its end.
    const bool sync = !CDeferredSync::Defer(m_folder, FileSystem::ToNative(m_shownPath).parent_path());
    if (sync && fsync(m_fd) != 0) {
        return fail(errno);
    }
    const int fd = std::exchange(m_fd, -1);
    FILE* stream = std::exchange(m_stream, nullptr);
    const int closed = stream != nullptr ? std::fclose(stream) : close(fd);
    if (closed != 0 || renameat(m_folder, m_temp.c_str(), m_folder, m_target.c_str()) != 0) {
        const int error = errno;
        unlinkat(m_folder, m_temp.c_str(), 0);
        errno = error;
        return false;
    }
    return true;
}
