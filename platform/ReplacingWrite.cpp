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

// The permission bits a newly created file gets, read once: umask can only be read by setting it.
mode_t NewFileMode()
{
    static const mode_t mode = [] {
        mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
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

// A new file beside target in folder, under a name of its own (CReplacingWrite::NewFileName);
// its descriptor, or -1 with errno set.
int MakeNewFile(int folder, const std::string& target, std::string& temp)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[CReplacingWrite::kUniqueLength] = {};
        if (getrandom(random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random))) {
            return -1;
        }
        std::string unique;
        for (unsigned char byte : random) {
            unique += kLetters[byte % (sizeof(kLetters) - 1)];
        }
        temp = CReplacingWrite::NewFileName(target, unique);
        const int fd = openat(folder, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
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

CReplacingWrite::CReplacingWrite(int folder, std::string name, const CString& shownPath, bool confined)
    : m_folder(folder), m_target(std::move(name)), m_shownPath(shownPath), m_confined(confined)
{
    if (m_folder < 0) {
        return;
    }
    m_fd = MakeNewFile(m_folder, m_target, m_temp);
    if (m_fd < 0) {
        const int error = errno;
        close(m_folder);
        m_folder = -1;
        errno = error;
    }
}

CReplacingWrite::~CReplacingWrite()
{
    Abandon();
    if (m_folder >= 0) {
        close(m_folder);
    }
}

CReplacingWrite::CReplacingWrite(CReplacingWrite&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1)), m_fd(std::exchange(other.m_fd, -1)),
      m_stream(std::exchange(other.m_stream, nullptr)), m_temp(std::move(other.m_temp)),
      m_target(std::move(other.m_target)), m_shownPath(std::move(other.m_shownPath)),
      m_confined(other.m_confined), m_createOnly(other.m_createOnly)
{
}

CReplacingWrite& CReplacingWrite::operator=(CReplacingWrite&& other) noexcept
{
    if (this != &other) {
        Abandon();
        if (m_folder >= 0) {
            close(m_folder);
        }
        m_folder = std::exchange(other.m_folder, -1);
        m_fd = std::exchange(other.m_fd, -1);
        m_stream = std::exchange(other.m_stream, nullptr);
        m_temp = std::move(other.m_temp);
        m_target = std::move(other.m_target);
        m_shownPath = std::move(other.m_shownPath);
        m_confined = other.m_confined;
        m_createOnly = other.m_createOnly;
    }
    return *this;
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
    struct statx old
    {
    };
    const bool replacing = statx(m_folder, m_target.c_str(), AT_SYMLINK_NOFOLLOW,
                                 STATX_MODE | STATX_BTIME | STATX_MTIME, &old) == 0;
    if (replacing && S_ISLNK(old.stx_mode) && m_confined) {
        CLinksMet::Note(m_shownPath);
        return fail(ELOOP);
    }
    // A folder stays too: the rename over it fails.
    if (replacing && !S_ISREG(old.stx_mode) && !S_ISDIR(old.stx_mode) && m_confined) {
        CLinksMet::NoteNotPlainFile(m_shownPath);
        return fail(FileSystem::kNotPlainFile);
    }
    if (replacing && m_createOnly) {
        return fail(EEXIST);
    }
    const mode_t mode = replacing ? (old.stx_mode & 07777) : NewFileMode();
    // A new file has no creation time to keep.
    if (replacing && S_ISREG(old.stx_mode)) {
        KeepCreation(m_fd, m_folder, m_target, old);
    }
    // Inside a run of many files the run waits for the disk once, at its end; a thread that
    // writes files which are to wait later has them wait with the others it notes.
    const std::filesystem::path shownFolder = FileSystem::ToNative(m_shownPath).parent_path();
    const bool sync = !CUnsyncedFolders::NoteOnThisThread(m_folder, shownFolder) &&
                      !CDeferredSync::Defer(m_folder, shownFolder);
    if (fchmod(m_fd, mode) != 0 || (sync && fsync(m_fd) != 0)) {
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
