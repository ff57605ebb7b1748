#include "platform/ReplacingWrite.h"

#include "platform/DeferredSync.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/UnsyncedFolders.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

constexpr size_t kFingerprintLength = 8;

// The bytes of a new file's name beside the part of its target's name: the leading dot, the
// mark, the fingerprint and the unique ending.
constexpr size_t kFormLength =
    1 + CReplacingWrite::kNewFileMark.size() + kFingerprintLength + CReplacingWrite::kUniqueLength;

// As much of target's name as a new file's name holds.
std::string_view ShownPart(std::string_view target)
{
    return FileSystem::CutName(target, NAME_MAX - kFormLength);
}

bool IsLetterOrDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// A new file beside target in folder, under a name of its own (CReplacingWrite::NewFileName),
// with the permission bits mode; its descriptor, or -1 with errno set.
int MakeNewFile(int folder, const std::string& target, mode_t mode, std::string& temp)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[CReplacingWrite::kUniqueLength] = {};
        if (!RandomBytes(random, sizeof(random))) {
            return -1;
        }
        std::string unique;
        for (unsigned char byte : random) {
            unique += kLetters[byte % (sizeof(kLetters) - 1)];
        }
        temp = CReplacingWrite::NewFileName(target, unique);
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

std::string CReplacingWrite::NewFileName(std::string_view target, std::string_view unique)
{
    std::string name = ".";
    name += ShownPart(target);
    name += kNewFileMark;
    name += FileSystem::NameFingerprint(target);
    name += unique;
    return name;
}

bool CReplacingWrite::HasNewFileForm(std::string_view name, std::string_view* shown)
{
    if (name.size() <= kFormLength || name.front() != '.') {
        return false;
    }
    const std::string_view unique = name.substr(name.size() - kUniqueLength);
    const std::string_view fingerprint =
        name.substr(name.size() - kUniqueLength - kFingerprintLength, kFingerprintLength);
    const std::string_view mark = name.substr(name.size() - kFormLength + 1, kNewFileMark.size());
    if (mark != kNewFileMark || !std::all_of(unique.begin(), unique.end(), IsLetterOrDigit) ||
        !std::all_of(fingerprint.begin(), fingerprint.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); })) {
        return false;
    }
    if (shown != nullptr) {
        *shown = name.substr(1, name.size() - kFormLength);
    }
    return true;
}

bool CReplacingWrite::IsNewFileOf(std::string_view name, std::string_view target)
{
    std::string_view shown;
    return HasNewFileForm(name, &shown) && shown == ShownPart(target) &&
           name.substr(name.size() - kUniqueLength - kFingerprintLength, kFingerprintLength) ==
               FileSystem::NameFingerprint(target);
}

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
    } else if (m_replacing && !S_ISREG(m_old.stx_mode) && !S_ISDIR(m_old.stx_mode) && confined) {
        // A folder stays too: the rename over it fails.
        CLinksMet::NoteNotPlainFile(m_shownPath);
        error = FileSystem::kNotPlainFile;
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
      m_shownPath(std::move(other.m_shownPath)), m_createOnly(other.m_createOnly),
      m_replacing(other.m_replacing), m_old(other.m_old)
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
        m_createOnly = other.m_createOnly;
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
    // The old file stays only where it is the one file a new one would have become: a plain file
    // of the writer's own that no other name shares. It is looked at without being opened (a
    // device is never opened), then compared through the descriptor looked at, whatever its name
    // may lead to meanwhile; it keeps its time as well as its bytes.
    const int place = openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (place < 0) {
        return false;
    }
    struct stat old
    {
    };
    struct stat written
    {
    };
    bool same = fstat(place, &old) == 0 && S_ISREG(old.st_mode) && old.st_nlink == 1 &&
                old.st_uid == geteuid() && fstat(bytes, &written) == 0 && written.st_size == old.st_size;
    const int fd = same ? FileSystem::Reopen(place, O_RDONLY) : -1;
    close(place);
    if (fd < 0) {
        return false;
    }
    char mine[1 << 15];
    char theirs[sizeof(mine)];
    for (off_t at = 0; same && at < written.st_size;) {
        const ssize_t got = pread(bytes, mine, sizeof(mine), at);
        same = got > 0 && ReadFully(fd, theirs, static_cast<size_t>(got), at) &&
               std::memcmp(mine, theirs, static_cast<size_t>(got)) == 0;
        at += got;
    }
    close(fd);
    return same;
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
    if (m_replacing && m_createOnly) {
        return fail(EEXIST);
    }
    // A new file has no creation time to keep.
    if (m_replacing && S_ISREG(m_old.stx_mode)) {
        KeepCreation(m_fd, m_folder, m_target, m_old);
    }
    // Inside a run of many files the run waits for the disk once, at its end; a thread that
    // writes files which are to wait later has them wait with the others it notes.
    const std::filesystem::path shownFolder = FileSystem::ToNative(m_shownPath).parent_path();
    const bool sync = !CUnsyncedFolders::NoteOnThisThread(m_folder, shownFolder) &&
                      !CDeferredSync::Defer(m_folder, shownFolder);
    if (sync && fsync(m_fd) != 0) {
        return fail(errno);
    }
    const int fd = std::exchange(m_fd, -1);
    FILE* stream = std::exchange(m_stream, nullptr);
    const int closed = stream != nullptr ? std::fclose(stream) : close(fd);
    const auto place = [this] {
        return m_createOnly
                   ? FileSystem::RenameWithoutReplacing(m_folder, m_temp.c_str(), m_folder, m_target.c_str())
                   : renameat(m_folder, m_temp.c_str(), m_folder, m_target.c_str()) == 0;
    };
    if (closed != 0 || !place()) {
        const int error = errno;
        unlinkat(m_folder, m_temp.c_str(), 0);
        errno = error;
        return false;
    }
    return true;
}
