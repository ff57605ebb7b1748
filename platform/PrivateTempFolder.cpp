#include "platform/PrivateTempFolder.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kPrefix = "zantoby-";
constexpr size_t kUniqueLength = 6; // the letters and digits mkdtemp puts for "XXXXXX"
// The mark file, locked by the living owner; its name is given only once the lock is held.
constexpr const char* kMark = ".zantoby-owner";
constexpr const char* kMarkBeingMade = ".zantoby-owner-new";

std::vector<std::filesystem::path> Bases()
{
    std::vector<std::filesystem::path> bases;
    for (const char* base : {static_cast<const char*>(std::getenv("TMPDIR")), "/tmp"}) {
        if (base != nullptr && base[0] == '/' &&
            std::find(bases.begin(), bases.end(), std::filesystem::path(base)) == bases.end()) {
            bases.emplace_back(base);
        }
    }
    return bases;
}

bool IsFolderName(std::string_view name)
{
    return name.size() == kPrefix.size() + kUniqueLength && name.starts_with(kPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()), name.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
           });
}

// Locks a new mark file in the folder open as folder and gives it its name; the descriptor that
// holds the lock, or -1.
int MakeMark(int folder)
{
    const int mark = openat(folder, kMarkBeingMade, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0) {
        return -1;
    }
    if (flock(mark, LOCK_EX | LOCK_NB) != 0 || renameat(folder, kMarkBeingMade, folder, kMark) != 0) {
        unlinkat(folder, kMarkBeingMade, 0);
        close(mark);
        return -1;
    }
    return mark;
}

// Removes everything in the folder open as folder, which it closes; links are removed
// themselves, never followed.
void RemoveContents(int folder)
{
    DIR* listing = fdopendir(folder);
    if (listing == nullptr) {
        close(folder);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    const int fd = dirfd(listing);
    for (const std::string& name : names) {
        if (unlinkat(fd, name.c_str(), 0) == 0 || errno != EISDIR) {
            continue;
        }
        const int inside = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inside >= 0) {
            RemoveContents(inside);
            unlinkat(fd, name.c_str(), AT_REMOVEDIR);
        }
    }
    closedir(listing);
}

// Removes the folder name of base when it is an abandoned folder of a copy of the program.
bool RemoveWhenAbandoned(int base, const char* name)
{
    struct stat named = {};
    if (fstatat(base, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(named.st_mode) ||
        named.st_uid != geteuid()) {
        return false;
    }
    const int folder = openat(base, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    struct stat opened = {};
    struct stat markInfo = {};
    const int mark = openat(folder, kMark, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // The folder looked at is the one opened, and its mark a file of this user's that nobody
    // holds: its owner has ended.
    const bool abandoned = fstat(folder, &opened) == 0 && opened.st_dev == named.st_dev &&
                           opened.st_ino == named.st_ino && mark >= 0 && fstat(mark, &markInfo) == 0 &&
                           S_ISREG(markInfo.st_mode) && markInfo.st_uid == geteuid() &&
                           flock(mark, LOCK_EX | LOCK_NB) == 0;
    if (!abandoned) {
        if (mark >= 0) {
            close(mark);
        }
        close(folder);
        return false;
    }
    // Held until the folder is gone, so that no other copy removes it at the same time.
    RemoveContents(folder);
    const bool removed = unlinkat(base, name, AT_REMOVEDIR) == 0;
    close(mark);
    return removed;
}

} // namespace

const CString& PrivateTempFolder::Get()
{
    static PrivateTempFolder folder;
    return folder.m_path;
}

void PrivateTempFolder::RemoveAbandoned()
{
    for (const std::filesystem::path& base : Bases()) {
        RemoveAbandonedIn(base);
    }
}

int PrivateTempFolder::RemoveAbandonedIn(const std::filesystem::path& base)
{
    const int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    DIR* listing = fdopendir(fd);
    if (listing == nullptr) {
        close(fd);
        return 0;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        if (IsFolderName(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    int removed = 0;
    for (const std::string& name : names) {
        removed += RemoveWhenAbandoned(dirfd(listing), name.c_str()) ? 1 : 0;
    }
    closedir(listing);
    return removed;
}

PrivateTempFolder::PrivateTempFolder()
{
    for (const std::filesystem::path& base : Bases()) {
        std::string pattern = (base / (std::string(kPrefix) + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            continue;
        }
        m_path = FileSystem::FromNative(pattern) + "/";
        m_owner = static_cast<int>(getpid());
        if (const int folder = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            folder >= 0) {
            m_mark = MakeMark(folder);
            close(folder);
        }
        return;
    }
    throw std::runtime_error(std::string("cannot create a temporary folder: ") + std::strerror(errno));
}

PrivateTempFolder::~PrivateTempFolder()
{
    if (m_owner == static_cast<int>(getpid())) {
        std::error_code ignored;
        std::filesystem::remove_all(FileSystem::ToNative(m_path), ignored);
    }
    if (m_mark >= 0) {
        close(m_mark);
    }
}
