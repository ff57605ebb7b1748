#include "platform/FileSystem.h"

#include "platform/Cp932.h"
#include "platform/LinksMet.h"
#include "platform/Mbcs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileSystem {

namespace {

void FillInfo(const struct statx& st, Info& info)
{
    info.isDirectory = S_ISDIR(st.stx_mode);
    info.readOnly = (st.stx_mode & S_IWUSR) == 0;
    info.size = static_cast<std::int64_t>(st.stx_size);
    info.writeTime = st.stx_mtime.tv_sec;
    info.accessTime = (st.stx_mask & STATX_ATIME) != 0 ? st.stx_atime.tv_sec : 0;
    info.creationTime = (st.stx_mask & STATX_BTIME) != 0 ? st.stx_btime.tv_sec : 0;
    info.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    info.inode = st.stx_ino;
}

// An absolute path of printable ASCII with no empty, "." or ".." part and no trailing "/", as the
// program makes its own: already whole, and the same in both encodings.
bool IsWholeAsciiPath(std::string_view path)
{
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') {
        return false;
    }
    if (std::any_of(path.begin(), path.end(), [](char ch) { return ch < 0x20 || ch > 0x7E; })) {
        return false;
    }
    const std::string withEnd = std::string(path) + "/";
    return withEnd.find("//") == std::string::npos && withEnd.find("/./") == std::string::npos &&
           withEnd.find("/../") == std::string::npos;
}

std::time_t ReadKeptCreation(const char* native)
{
    char value[32] = {};
    ssize_t length = getxattr(native, CReplacingWrite::kCreatedAttribute, value, sizeof(value) - 1);
    if (length <= 0) {
        return 0;
    }
    char* end = nullptr;
    long long seconds = std::strtoll(value, &end, 10);
    return end == value + length && seconds > 0 ? static_cast<std::time_t>(seconds) : 0;
}

} // namespace

std::filesystem::path ToNative(const CString& path, bool* lossless)
{
    return std::filesystem::path(Cp932::ToUtf8(path.view(), lossless));
}

CString FromNative(const std::filesystem::path& path, bool* lossless)
{
    return CString(Cp932::FromUtf8(path.native(), lossless));
}

bool ListFolder(const CString& folder, std::vector<Entry>& entries)
{
    entries.clear();
    const std::filesystem::path native = ToNative(folder.IsEmpty() ? CString(".") : folder);
    const int fd = open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 && ListOpenFolder(fd, native, true, entries);
}

bool ListOpenFolder(int fd, const std::filesystem::path& shown, bool followLinks, std::vector<Entry>& entries)
{
    entries.clear();
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        close(fd);
        return false;
    }
    while (dirent* item = readdir(dir)) {
        std::string_view name = item->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        Entry entry;
        entry.native = shown / item->d_name;
        entry.name = CString(Cp932::FromUtf8(name, &entry.lossless));
        unsigned char type = item->d_type;
        if (type == DT_UNKNOWN || (type == DT_LNK && followLinks)) {
            struct stat st
            {
            };
            const bool known =
                fstatat(dirfd(dir), item->d_name, &st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
            type = !known ? DT_UNKNOWN : S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        entry.isDirectory = type == DT_DIR;
        entry.isLink = type == DT_LNK;
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        int order = Mbcs::CompareNoCase(a.name.view(), b.name.view());
        return order != 0 ? order < 0 : a.native < b.native;
    });
    return true;
}

bool GetInfoAt(int folder, const char* name, bool followLink, Info& info)
{
    struct statx st
    {
    };
    if (statx(folder, name, followLink ? 0 : AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) !=
        0) {
        return false;
    }
    info = Info();
    FillInfo(st, info);
    info.isLink = S_ISLNK(st.stx_mode);
    const std::string_view base = std::string_view(name).substr(std::string_view(name).rfind('/') + 1);
    info.hidden = !base.empty() && base[0] == '.';
    return true;
}

bool GetInfo(const std::filesystem::path& native, Info& info)
{
    return GetInfoAt(AT_FDCWD, native.c_str(), true, info);
}

bool GetInfo(const CString& path, Info& info)
{
    return GetInfo(ToNative(path), info);
}

CString GetFullPath(const CString& path)
{
    if (path.IsEmpty() || IsWholeAsciiPath(path.view())) {
        return path;
    }
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(ToNative(path), error);
    if (error) {
        return path;
    }
    full = full.lexically_normal();
    if (full.has_relative_path() && !full.has_filename()) {
        full = full.parent_path(); // no trailing separator
    }
    return FromNative(full);
}

bool Exists(const CString& path)
{
    // Opening a list asks this of several files of every photo: one call, without the path
    // object and the file's details that GetInfo makes.
    struct stat st
    {
    };
    return stat(Cp932::ToUtf8(path.view()).c_str(), &st) == 0;
}

bool IsSameOrInside(const CString& path, const CString& folder)
{
    if (path.IsEmpty() || folder.IsEmpty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::path inner =
        std::filesystem::weakly_canonical(std::filesystem::absolute(ToNative(path), error), error);
    if (error) {
        return false;
    }
    std::filesystem::path outer =
        std::filesystem::weakly_canonical(std::filesystem::absolute(ToNative(folder), error), error);
    if (error) {
        return false;
    }
    auto innerPart = inner.begin();
    for (const auto& part : outer) {
        // A trailing separator leaves an empty last element.
        if (part.empty()) {
            continue;
        }
        if (innerPart == inner.end() || *innerPart != part) {
            return false;
        }
        ++innerPart;
    }
    return true;
}

bool CreateFolder(const CString& path)
{
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::create_directory(ToNative(path), error) && !error;
}

bool IsDirectory(const CString& path)
{
    Info info;
    return GetInfo(path, info) && info.isDirectory;
}

FILE* OpenStream(const CString& path, const char* mode)
{
    return std::fopen(Cp932::ToUtf8(path.view()).c_str(), mode);
}

namespace {

// The name through which a call that takes only paths reaches the very file open as fd.
std::string DescriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

int RefuseNotPlainFile(const CString& path)
{
    CLinksMet::NoteNotPlainFile(path);
    errno = kNotPlainFile;
    return -1;
}

void CloseKeepingErrno(int fd)
{
    const int error = errno;
    close(fd);
    errno = error;
}

// Keeps fd only when it is a plain file, st telling what it is; otherwise closes it and gives
// false: EISDIR for a folder, which fails as ever, and for a pipe, a device or a socket the place
// noted.
bool KeepOnlyPlainFile(int fd, struct stat& st, const CString& path)
{
    if (fstat(fd, &st) != 0) {
        CloseKeepingErrno(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
        } else {
            RefuseNotPlainFile(path);
        }
        return false;
    }
    return true;
}

// Keeps fd, opened with O_NONBLOCK, only when it is a plain file, then blocking as flags say.
// An open that met a socket or a pipe nobody reads (ENXIO) is refused alike.
int KeepPlainFile(int fd, int flags, const CString& path)
{
    if (fd < 0) {
        return errno == ENXIO ? RefuseNotPlainFile(path) : -1;
    }
    struct stat st
    {
    };
    if (!KeepOnlyPlainFile(fd, st, path)) {
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0) {
        const int status = fcntl(fd, F_GETFL);
        if (status >= 0) {
            fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
        }
    }
    return fd;
}

bool IsPlainFile(int fd)
{
    struct stat st
    {
    };
    if (fstat(fd, &st) != 0) {
        return false;
    }
    errno = S_ISREG(st.st_mode) ? 0 : S_ISDIR(st.st_mode) ? EISDIR : kNotPlainFile;
    return S_ISREG(st.st_mode);
}

} // namespace

int OpenPlainFile(const std::function<int(int flags)>& openAt, int flags, const CString& path)
{
    if ((flags & O_CREAT) != 0) {
        return KeepPlainFile(openAt(flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), flags, path);
    }
    const int place = openAt(O_PATH | O_CLOEXEC);
    if (place < 0) {
        return -1;
    }
    struct stat looked
    {
    };
    if (!KeepOnlyPlainFile(place, looked, path)) {
        return -1;
    }
    int fd = Reopen(place, flags);
    if (fd < 0 && errno == ENOENT) {
        // Without /proc the name is opened again, without waiting, and must still lead to the
        // file looked at.
        fd = KeepPlainFile(openAt(flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), flags, path);
        struct stat opened
        {
        };
        if (fd >= 0 &&
            (fstat(fd, &opened) != 0 || opened.st_dev != looked.st_dev || opened.st_ino != looked.st_ino)) {
            close(fd);
            fd = -1;
            errno = EAGAIN;
        }
    }
    CloseKeepingErrno(place);
    return fd;
}

int Reopen(int place, int flags)
{
    return open(DescriptorPath(place).c_str(),
                (flags & ~(O_NOFOLLOW | O_EXCL | O_DIRECTORY)) | O_NOCTTY | O_CLOEXEC);
}

int OpenPlainFile(const CString& path, int flags)
{
    const std::filesystem::path native = ToNative(path);
    return OpenPlainFile([&native](int openFlags) { return open(native.c_str(), openFlags, 0666); }, flags,
                         path);
}

bool AddOwnerWrite(int fd)
{
    struct stat st
    {
    };
    return IsPlainFile(fd) && fstat(fd, &st) == 0 &&
           fchmodat(AT_FDCWD, DescriptorPath(fd).c_str(), (st.st_mode & 07777) | S_IWUSR, 0) == 0;
}

bool RenameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system without RENAME_NOREPLACE: a link at the new name never replaces either.
    if ((errno != EINVAL && errno != ENOSYS) || linkat(fromFolder, from, toFolder, to, 0) != 0) {
        return false;
    }
    unlinkat(fromFolder, from, 0);
    return true;
}

bool SetWriteTime(int fd, std::time_t time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time, 0}};
    return IsPlainFile(fd) && utimensat(AT_FDCWD, DescriptorPath(fd).c_str(), times, 0) == 0;
}

namespace {

// The file a replacing write of native replaces: native itself or what a link there points to;
// empty when that exists but is no plain file.
std::filesystem::path ResolveReplaceTarget(const std::filesystem::path& native)
{
    std::error_code error;
    auto status = std::filesystem::symlink_status(native, error);
    if (error || !std::filesystem::exists(status)) {
        return native;
    }
    std::filesystem::path target = native;
    if (std::filesystem::is_symlink(status)) {
        auto resolved = std::filesystem::weakly_canonical(native, error);
        if (error) {
            return native;
        }
        target = resolved;
        status = std::filesystem::status(target, error);
        if (error || !std::filesystem::exists(status)) {
            return target;
        }
    }
    return std::filesystem::is_regular_file(status) ? target : std::filesystem::path();
}

} // namespace

CString ReplaceTarget(const CString& path)
{
    const std::filesystem::path native = ToNative(path);
    const std::filesystem::path target = ResolveReplaceTarget(native);
    return target == native ? path : FromNative(target);
}

CReplacingWrite BeginReplace(const std::filesystem::path& path)
{
    const std::filesystem::path target = ResolveReplaceTarget(path);
    if (target.empty()) {
        errno = EINVAL; // no plain file: written in place, if at all
        return CReplacingWrite();
    }
    const std::filesystem::path parent = target.parent_path();
    const int folder = open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return CReplacingWrite(folder, nullptr, target.filename().native(), FromNative(target), false);
}

CReplacingWrite BeginReplace(const CString& path)
{
    return BeginReplace(ToNative(path));
}

bool ReplaceContents(const CString& target, std::string_view bytes)
{
    return BeginReplace(target).CommitContents(bytes);
}

void RemoveReplaceLeftoversAt(int fd, const std::function<bool(std::string_view target)>& isTarget)
{
    // Every opening of a list looks here: the folder is read as it stands, without a path object
    // for each of its entries.
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        close(fd);
        return;
    }
    struct Leftover
    {
        std::string name;
        std::string target; // found beside it when its name carries only a part of the target's
    };
    std::vector<Leftover> leftovers;
    bool partOnly = false;
    while (dirent* item = readdir(dir)) {
        std::string_view shown;
        if (CReplacingWrite::HasNewFileForm(item->d_name, &shown)) {
            const bool whole = CReplacingWrite::IsNewFileOf(item->d_name, shown);
            leftovers.push_back({item->d_name, whole ? std::string(shown) : std::string()});
            partOnly = partOnly || !whole;
        }
    }
    // A target whose name was too long to stand whole in its new file's name is known by the
    // file beside it.
    if (partOnly) {
        rewinddir(dir);
        while (dirent* item = readdir(dir)) {
            for (Leftover& leftover : leftovers) {
                if (leftover.target.empty() && CReplacingWrite::IsNewFileOf(leftover.name, item->d_name)) {
                    leftover.target = item->d_name;
                }
            }
        }
    }
    for (const Leftover& leftover : leftovers) {
        if (leftover.target.empty() || !isTarget(leftover.target)) {
            continue;
        }
        // Only a plain file of this user's was made by a write; there is no removal by
        // descriptor, and unlinkat takes the entry itself, never what a link there leads to.
        struct stat st
        {
        };
        if (fstatat(dirfd(dir), leftover.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == geteuid()) {
            unlinkat(dirfd(dir), leftover.name.c_str(), 0);
        }
    }
    closedir(dir);
}

void RemoveReplaceLeftoversIn(const CString& folder,
                              const std::function<bool(std::string_view target)>& isTarget)
{
    const std::filesystem::path native = ToNative(folder);
    const int fd = open(native.empty() ? "." : native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        RemoveReplaceLeftoversAt(fd, isTarget);
    }
}

void RemoveReplaceLeftovers(const CString& target)
{
    CString resolved = ReplaceTarget(target);
    if (resolved.IsEmpty()) {
        return;
    }
    std::filesystem::path native = ToNative(resolved);
    const std::string name = native.filename().native();
    RemoveReplaceLeftoversIn(FromNative(native.parent_path()),
                             [&name](std::string_view leftover) { return leftover == name; });
}

std::string_view CutName(std::string_view name, size_t room)
{
    size_t length = std::min(name.size(), room);
    while (length > 0 && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        --length;
    }
    return name.substr(0, length);
}

std::string NameFingerprint(std::string_view name)
{
    std::uint32_t hash = 0x811c9dc5U;
    for (unsigned char byte : name) {
        hash = (hash ^ byte) * 0x01000193U;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(8, '0');
    for (size_t i = hex.size(); i-- > 0; hash >>= 4) {
        hex[i] = kDigits[hash & 0xF];
    }
    return hex;
}

std::string NameWithEnding(std::string_view name, std::string_view ending)
{
    if (name.size() + ending.size() <= NAME_MAX) {
        return std::string(name) + std::string(ending);
    }
    const std::string fingerprint = NameFingerprint(name);
    return std::string(CutName(name, NAME_MAX - ending.size() - fingerprint.size() - 1)) + "~" + fingerprint +
           std::string(ending);
}

std::time_t KeptCreationTime(const CString& path)
{
    return ReadKeptCreation(ToNative(path).c_str());
}

} // namespace FileSystem
