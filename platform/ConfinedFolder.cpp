/*
 * Opens, inspects and changes files only beneath an open folder descriptor, refusing symbolic
 * links on the way. Public methods go through OpenParent or OpenBeneath to Beneath. Beneath
 * converts the CP932 path to UTF-8, refuses absolute paths and ".." with EXDEV, then tries openat2
 * and falls back to a walk that opens one component at a time. An ELOOP result makes NoteLink
 * search for the link and record it in CLinksMet. Parent pairs the folder that holds the last
 * component with that component's name, so that the *at calls act on the name itself without
 * following it.
 */
#include "platform/ConfinedFolder.h"

#include "platform/Cp932.h"
#include "platform/LinksMet.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

// When set, Beneath skips openat2 and always walks. It is atomic because every open reads it.
std::atomic<bool> s_walkOnly{false};

// The components of a relative path, without empty and "." ones; false for a path that would
// lead out: an absolute one, or one with "..".
bool SplitRelative(std::string_view path, std::vector<std::string_view>& parts)
{
    // For example, "a//./b/" gives {"a","b"}, "" gives no parts and true, and "a/../b" gives
    // false. The views point into path, which must outlive parts.
    parts.clear();
    if (!path.empty() && path.front() == '/') {
        return false;
    }
    while (!path.empty()) {
        const size_t end = path.find('/');
        const std::string_view part = path.substr(0, end);
        if (part == "..") {
            return false;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        // Without a further '/', the remainder becomes empty and the loop ends. A trailing slash
        // leaves an empty remainder too.
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    }
    return true;
}

void CloseKeepingErrno(int fd)
{
    // Keeps the errno the caller is about to report from being overwritten by close.
    const int saved = errno;
    close(fd);
    errno = saved;
}

// The walk for kernels without openat2: every folder on the way opened without following a
// link, then the last component with O_NOFOLLOW.
int OpenByWalk(int root, const std::vector<std::string_view>& parts, int flags, mode_t mode)
{
    if (parts.empty()) {
        // No parts means the root itself. O_CREAT and O_EXCL are dropped because "." always
        // exists.
        return openat(root, ".", flags & ~(O_CREAT | O_EXCL), mode);
    }
    int current = root;
    // Stops one component short, so only the folders on the way are opened here. Each one is
    // closed once the next is open, so at most two descriptors are held. root itself is never
    // closed.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next = openat(current, std::string(parts[i]).c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (current != root) {
            CloseKeepingErrno(current);
        }
        if (next < 0) {
            return -1;
        }
        struct stat st
        {
        };
        // O_PATH with O_NOFOLLOW opens a link itself rather than failing, so fstat tells the cases
        // apart. A link gives ELOOP, which makes OpenBeneath note it, and any other non-folder
        // gives ENOTDIR. If fstat itself fails, its errno stays.
        const bool stated = fstat(next, &st) == 0;
        if (!stated || !S_ISDIR(st.st_mode)) {
            if (stated) {
                errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
            }
            CloseKeepingErrno(next);
            return -1;
        }
        current = next;
    }
    int fd = openat(current, std::string(parts.back()).c_str(), flags | O_NOFOLLOW, mode);
    if (fd >= 0 && (flags & O_PATH) != 0) {
        // O_PATH with O_NOFOLLOW opens a link itself.
        struct stat st
        {
        };
        if (fstat(fd, &st) == 0 && S_ISLNK(st.st_mode)) {
            close(fd);
            fd = -1;
            errno = ELOOP;
        }
    }
    if (current != root) {
        CloseKeepingErrno(current);
    }
    return fd;
}

int OpenByResolve(int root, const std::string& path, int flags, mode_t mode)
{
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags);
    // openat2 takes a mode only together with O_CREAT. RESOLVE_BENEATH refuses a way out of root,
    // RESOLVE_NO_SYMLINKS refuses any link component with ELOOP, and an empty path means root
    // itself.
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(syscall(SYS_openat2, root, path.empty() ? "." : path.c_str(), &how, sizeof(how)));
}

int Beneath(int root, const CString& relative, int flags, mode_t mode)
{
    static std::atomic<bool> noOpenat2{false};
    const std::string native = Cp932::ToUtf8(relative.view());
    std::vector<std::string_view> parts;
    // The split runs even when openat2 will be used, so ".." and absolute paths are refused with
    // EXDEV the same way on both routes.
    if (!SplitRelative(native, parts)) {
        errno = EXDEV;
        return -1;
    }
    if (!s_walkOnly && !noOpenat2) {
        const int fd = OpenByResolve(root, native, flags, mode);
        // A kernel before 5.6, or a sandbox that forbids the call.
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG)) {
            return fd;
        }
        // ENOSYS or E2BIG latches the walk for every later call. EPERM does not latch, so each
        // later call tries openat2 again first.
        if (errno != EPERM) {
            noOpenat2 = true;
        }
    }
    return OpenByWalk(root, parts, flags, mode);
}

} // namespace

// fd is either the folder's own descriptor (owned false, never closed here) or one opened by
// OpenParent (owned true, closed on destruction with errno kept). Copying is deleted so a
// descriptor is closed once. name is the last component in UTF-8.
struct CConfinedFolder::Parent
{
    int fd = -1;
    bool owned = false;
    std::string name;

    Parent() = default;
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    ~Parent()
    {
        if (owned) {
            CloseKeepingErrno(fd);
        }
    }
};

void CConfinedFolder::UseWalkOnly(bool on)
{
    s_walkOnly = on;
}

CConfinedFolder::CConfinedFolder(int fd, const CString& path, int error)
    : m_fd(fd), m_error(error), m_path(path)
{
}

CConfinedFolder::~CConfinedFolder()
{
    if (m_fd >= 0) {
        close(m_fd);
    }
}

CConfinedFolder::Ptr CConfinedFolder::Open(const CString& path)
{
    errno = 0;
    const int fd =
        path.IsEmpty() ? -1 : open(FileSystem::ToNative(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int error = fd >= 0 ? 0 : (errno != 0 ? errno : ENOENT);
    return Ptr(new CConfinedFolder(fd, path, error));
}

CConfinedFolder::Ptr CConfinedFolder::OpenFolder(const CString& relative) const
{
    const int fd = OpenBeneath(relative, O_PATH | O_DIRECTORY | O_CLOEXEC);
    // errno is read right after OpenBeneath. The result is always an object, open or not, never
    // null.
    return Ptr(new CConfinedFolder(fd, PathOf(relative), fd >= 0 ? 0 : errno));
}

CString CConfinedFolder::PathOf(const CString& relative) const
{
    if (relative.IsEmpty()) {
        return m_path;
    }
    // For example, "/" with "a/b" gives "/a/b", "/home/x" with "a" gives "/home/x/a", and an empty
    // relative gives the folder's own path.
    return m_path == "/" ? m_path + relative : m_path + "/" + relative;
}

int CConfinedFolder::OpenBeneath(const CString& relative, int flags) const
{
    // A folder that was never opened fails every call with the errno it failed with.
    if (m_fd < 0) {
        errno = m_error;
        return -1;
    }
    // Mode 0666 matters only with O_CREAT, and the umask still applies to it.
    const int fd = Beneath(m_fd, relative, flags, 0666);
    if (fd < 0 && errno == ELOOP) {
        NoteLink(relative);
    }
    return fd;
}

void CConfinedFolder::NoteLink(const CString& relative) const
{
    // Does nothing unless a CLinksMet record is open. errno is saved so the caller still sees its
    // ELOOP.
    if (!CLinksMet::AnyOpen()) {
        return;
    }
    const int saved = errno;
    // "/" is never the trail byte of a double-byte character, so the components split by bytes.
    std::vector<std::string_view> parts;
    // relative already passed the split in Beneath, so the result is not checked.
    SplitRelative(relative.view(), parts);
    int current = m_fd;
    CString walked;
    for (std::string_view part : parts) {
        // walked rebuilds the prefix in CP932 for the message: for parts a, b and c with b a link,
        // PathOf("a/b") is noted. The walk stops at the first component that is missing or not a
        // folder, so at most one link is noted.
        walked += (walked.IsEmpty() ? "" : "/") + CString(part);
        const std::string name = Cp932::ToUtf8(part);
        struct stat st
        {
        };
        const bool found = fstatat(current, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (found && S_ISLNK(st.st_mode)) {
            CLinksMet::Note(PathOf(walked));
        }
        const int next = found && S_ISDIR(st.st_mode)
                             ? openat(current, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                             : -1;
        if (current != m_fd) {
            close(current);
        }
        if (next < 0) {
            break;
        }
        current = next;
    }
    if (current != m_fd) {
        close(current);
    }
    errno = saved;
}

bool CConfinedFolder::OpenParent(const CString& relative, Parent& parent) const
{
    // Trailing slashes are stripped before splitting at the last '/'. For example, "a/b/" gives
    // the parent "a" and the name "b", and "f" uses the folder's own descriptor unowned. An empty
    // name gives ENOENT, and "." or ".." gives EXDEV.
    std::string_view path = relative.view();
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        errno = name.empty() ? ENOENT : EXDEV;
        return false;
    }
    parent.name = Cp932::ToUtf8(name);
    if (slash == std::string_view::npos) {
        if (m_fd < 0) {
            errno = m_error;
            return false;
        }
        parent.fd = m_fd;
        return true;
    }
    // The parent part goes through OpenBeneath, so a link on the way is refused and noted. owned
    // is set only on success, so a failure leaves nothing to close.
    parent.fd = OpenBeneath(CString(path.substr(0, slash)), O_PATH | O_DIRECTORY | O_CLOEXEC);
    parent.owned = parent.fd >= 0;
    return parent.owned;
}

CConfinedFolder::Kind CConfinedFolder::KindOf(const CString& relative) const
{
    Parent parent;
    struct stat st
    {
    };
    // Any failure to reach the parent, including a link above, reads as Missing.
    if (!OpenParent(relative, parent) ||
        fstatat(parent.fd, parent.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return Kind::Missing;
    }
    if (S_ISLNK(st.st_mode)) {
        CLinksMet::Note(PathOf(relative));
        return Kind::Link;
    }
    return S_ISDIR(st.st_mode) ? Kind::Folder : S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

bool CConfinedFolder::GetInfo(const CString& relative, FileSystem::Info& info) const
{
    Parent parent;
    if (!OpenParent(relative, parent) ||
        !FileSystem::GetInfoAt(parent.fd, parent.name.c_str(), false, info)) {
        return false;
    }
    // A link's own details are refused with ELOOP, so a caller never takes them for the target's.
    if (info.isLink) {
        CLinksMet::Note(PathOf(relative));
        errno = ELOOP;
        return false;
    }
    return true;
}

bool CConfinedFolder::List(const CString& relative, std::vector<FileSystem::Entry>& entries) const
{
    // Cleared first, so a failure to open leaves the list empty.
    entries.clear();
    const int fd = OpenBeneath(relative, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 && FileSystem::ListOpenFolder(fd, FileSystem::ToNative(PathOf(relative)), false, entries);
}

int CConfinedFolder::OpenFile(const CString& relative, int flags) const
{
    // Every open that OpenPlainFile makes goes through OpenBeneath, by way of the callback.
    return FileSystem::OpenPlainFile([&](int openFlags) { return OpenBeneath(relative, openFlags); }, flags,
                                     PathOf(relative));
}

bool CConfinedFolder::MakeFolder(const CString& relative) const
{
    Parent parent;
    if (!OpenParent(relative, parent)) {
        return false;
    }
    if (mkdirat(parent.fd, parent.name.c_str(), 0777) == 0) {
        return true;
    }
    // On EEXIST, KindOf tells the cases apart: an existing folder succeeds, a link gives ELOOP and
    // is noted by KindOf, and anything else gives EEXIST.
    if (errno != EEXIST) {
        return false;
    }
    switch (KindOf(relative)) {
    case Kind::Folder:
        return true;
    case Kind::Link:
        errno = ELOOP;
        return false;
    default:
        errno = EEXIST;
        return false;
    }
}

bool CConfinedFolder::MakeFolders(const CString& relative) const
{
    std::vector<std::string_view> parts;
    if (!SplitRelative(relative.view(), parts)) {
        errno = EXDEV;
        return false;
    }
    CString path;
    // For example, "a/b/c" makes "a", then "a/b", then "a/b/c", stopping at the first failure.
    // Folders already there pass. An empty path makes nothing and returns true.
    for (std::string_view part : parts) {
        path += (path.IsEmpty() ? "" : "/") + CString(part);
        if (!MakeFolder(path)) {
            return false;
        }
    }
    return true;
}

bool CConfinedFolder::Remove(const CString& relative) const
{
    Parent parent;
    // unlinkat without AT_REMOVEDIR removes a non-folder only, so a folder fails.
    return OpenParent(relative, parent) && unlinkat(parent.fd, parent.name.c_str(), 0) == 0;
}

bool CConfinedFolder::Rename(const CString& from, const CString& to) const
{
    Parent source;
    Parent target;
    // Each side gets its own Parent, and each closes only the descriptor it opened.
    return OpenParent(from, source) && OpenParent(to, target) &&
           FileSystem::RenameWithoutReplacing(source.fd, source.name.c_str(), target.fd, target.name.c_str());
}

bool CConfinedFolder::ChangeFile(const CString& relative, const std::function<bool(int fd)>& change) const
{
    // Looked at and changed through one descriptor: a link swapped in meanwhile changes nothing.
    const int fd = OpenBeneath(relative, O_PATH | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool changed = change(fd);
    // errno is read before the descriptor is closed. The close keeps errno, so change's error
    // reaches the caller.
    if (!changed && errno == FileSystem::kNotPlainFile) {
        CLinksMet::NoteNotPlainFile(PathOf(relative));
    }
    CloseKeepingErrno(fd);
    return changed;
}

bool CConfinedFolder::SetWriteTime(const CString& relative, std::time_t time) const
{
    return ChangeFile(relative, [time](int fd) { return FileSystem::SetWriteTime(fd, time); });
}

bool CConfinedFolder::AddOwnerWrite(const CString& relative) const
{
    return ChangeFile(relative, [](int fd) { return FileSystem::AddOwnerWrite(fd); });
}

CReplacingWrite CConfinedFolder::BeginReplace(const CString& relative) const
{
    Parent parent;
    if (!OpenParent(relative, parent)) {
        return CReplacingWrite();
    }
    // The write takes over a folder opened for it, and borrows this one's own while it lasts.
    std::shared_ptr<const void> keeper;
    // Clearing owned keeps Parent from closing a descriptor handed to the write. When the folder's
    // own descriptor is used instead, keeper holds this object so m_fd stays open while the write
    // lasts. shared_from_this needs the object to be held by a shared_ptr, as Open and OpenFolder
    // create it.
    if (!std::exchange(parent.owned, false)) {
        keeper = shared_from_this();
    }
    return CReplacingWrite(parent.fd, std::move(keeper), parent.name, PathOf(relative), true);
}

bool CConfinedFolder::KeepUnchanged(const CString& relative, int bytes) const
{
    Parent parent;
    return OpenParent(relative, parent) &&
           CReplacingWrite::KeepUnchanged(parent.fd, parent.name.c_str(), bytes);
}

void CConfinedFolder::RemoveReplaceLeftovers(
    const CString& relative, const std::function<bool(std::string_view target)>& isTarget) const
{
    const int fd = OpenBeneath(relative, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without a report.
    if (fd >= 0) {
        FileSystem::RemoveReplaceLeftoversAt(fd, isTarget);
    }
}
