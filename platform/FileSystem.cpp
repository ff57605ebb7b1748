#include "platform/FileSystem.h"

#include "platform/Cp932.h"
#include "platform/Mbcs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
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
    while (dirent* item = readdir(dir)) {
        std::string_view name = item->d_name;
        if (name.size() <= CReplacingWrite::kUniqueLength + 1 ||
            name[name.size() - CReplacingWrite::kUniqueLength - 1] != '.' ||
            !std::all_of(name.end() - static_cast<std::ptrdiff_t>(CReplacingWrite::kUniqueLength), name.end(),
                         [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }) ||
            !isTarget(name.substr(0, name.size() - CReplacingWrite::kUniqueLength - 1))) {
            continue;
        }
        struct stat st
        {
        };
        if (fstatat(dirfd(dir), item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            unlinkat(dirfd(dir), item->d_name, 0);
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

std::time_t KeptCreationTime(const CString& path)
{
    return ReadKeptCreation(ToNative(path).c_str());
}

} // namespace FileSystem
