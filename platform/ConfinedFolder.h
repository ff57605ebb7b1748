#pragma once

#include "platform/CString.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A folder whose insides are reached without following symbolic links: a list's folder, its Web
// folder or its backup folder. Every path given to it is relative and resolved beneath it from
// its descriptor, one component at a time (openat2 with RESOLVE_BENEATH and RESOLVE_NO_SYMLINKS,
// or a walk with O_NOFOLLOW where the kernel lacks it), so that neither a link nor ".." inside
// leads out. A link met is refused with ELOOP and noted for the run (CLinksMet). The folder
// itself is reached as its path says: the links above it are the user's own.
class CConfinedFolder : public std::enable_shared_from_this<CConfinedFolder>
{
  public:
    using Ptr = std::shared_ptr<const CConfinedFolder>;

    // The folder at path, reached through whatever links the path holds. Not open (the reason
    // in Error()) when there is no folder there.
    static Ptr Open(const CString& path);
    // The folder at relative beneath this one, reached without links.
    Ptr OpenFolder(const CString& relative) const;

    ~CConfinedFolder();
    CConfinedFolder(const CConfinedFolder&) = delete;
    CConfinedFolder& operator=(const CConfinedFolder&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The errno that kept the folder from being opened.
    int Error() const { return m_error; }
    // The folder's whole path, for messages.
    const CString& Path() const { return m_path; }
    // The whole path of relative, for messages.
    CString PathOf(const CString& relative) const;

    enum class Kind
    {
        Missing, // nothing there, or the way there is barred (a link above it is noted)
        File,
        Folder,
        Link,
        Other, // a device, a pipe or a socket
    };
    // What lies at relative, the last component not followed either; a link is noted.
    Kind KindOf(const CString& relative) const;
    // The details of what lies at relative; false with errno set (ELOOP for a link).
    bool GetInfo(const CString& relative, FileSystem::Info& info) const;
    // The entries of the folder at relative, as FileSystem::ListFolder gives them; a link is an
    // entry marked isLink and never a folder.
    bool List(const CString& relative, std::vector<FileSystem::Entry>& entries) const;

    // Opens the plain file at relative with open(2) flags (O_CREAT makes it with mode 0666 less
    // the umask); a link at the last component too is refused (ELOOP), a folder (EISDIR), and,
    // without opening it, a pipe, a device or a socket (FileSystem::kNotPlainFile, noted for
    // the run). -1 with errno set.
    int OpenFile(const CString& relative, int flags) const;
    // Makes the folder at relative; true when made or already a folder.
    bool MakeFolder(const CString& relative) const;
    // Makes the folder at relative and every missing folder on the way.
    bool MakeFolders(const CString& relative) const;
    // Removes the file at relative; a link there is removed itself, never what it points to.
    bool Remove(const CString& relative) const;
    // Moves from to to within the folder; whatever lies at to stays (EEXIST).
    bool Rename(const CString& from, const CString& to) const;
    // Sets the last-write time of the plain file at relative, or lets its owner write it: the
    // file looked at is the file changed, whatever its name leads to meanwhile.
    bool SetWriteTime(const CString& relative, std::time_t time) const;
    bool AddOwnerWrite(const CString& relative) const;
    // Begins a replacing write of the file at relative, which refuses a link there.
    CReplacingWrite BeginReplace(const CString& relative) const;
    // Whether a replacing write of the file open as bytes to relative is left out, the file there
    // holding them already (CReplacingWrite::KeepUnchanged).
    bool KeepUnchanged(const CString& relative, int bytes) const;
    // Removes the new files that replacing writes into the folder at relative left behind when
    // the process was killed before they were committed or abandoned: those of the targets
    // whose names isTarget takes.
    void RemoveReplaceLeftovers(const CString& relative,
                                const std::function<bool(std::string_view target)>& isTarget) const;

    // Tests run the walk that stands in for openat2 on kernels without it.
    static void UseWalkOnly(bool on);

  private:
    CConfinedFolder(int fd, const CString& path, int error);

    // The folder that holds the last component of a relative path, open, and that component.
    struct Parent;
    bool OpenParent(const CString& relative, Parent& parent) const;
    // Opens relative beneath the folder; -1 with errno set, a link met noted.
    int OpenBeneath(const CString& relative, int flags) const;
    // Notes the first component of relative that is a link, after an operation refused it.
    void NoteLink(const CString& relative) const;
    // Calls change with a descriptor (O_PATH) of what lies at relative, reached without links.
    bool ChangeFile(const CString& relative, const std::function<bool(int fd)>& change) const;

    int m_fd = -1;
    int m_error = 0;
    CString m_path;
};
