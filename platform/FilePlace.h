#pragma once

#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"

#include <string_view>
#include <utility>

// Where a file lies: a path the user chose, taken as it stands (links and all), or a path
// beneath a confined folder, whose links are never followed. The files of a list, its Web
// folder and its backup are reached by places of the second kind; the file operations take
// either.
class CFilePlace
{
  public:
    CFilePlace() = default;
    // A path as it stands.
    CFilePlace(const CString& path) : m_path(path) {}
    CFilePlace(const char* path) : m_path(path) {}
    // relative beneath folder.
    CFilePlace(CConfinedFolder::Ptr folder, const CString& relative)
        : m_folder(std::move(folder)), m_relative(relative), m_path(m_folder->PathOf(relative))
    {
    }

    // The whole path, for messages and for the user.
    const CString& Path() const { return m_path; }
    bool IsEmpty() const { return m_path.IsEmpty(); }
    bool IsConfined() const { return m_folder != nullptr; }

    // Opens the file with open(2) flags (O_CREAT makes it with mode 0666 less the umask); -1
    // with errno set. A confined place refuses a link (ELOOP), a folder (EISDIR) and, without
    // opening it, a pipe, a device or a socket (FileSystem::kNotPlainFile); a path as it stands
    // opens whatever the user named, a pipe too.
    int Open(int flags) const;
    // The same, refusing for either kind of place what is no plain file: for a file that is
    // copied, which only a plain file can be.
    int OpenPlainFile(int flags) const;
    // Begins a replacing write of the file. A path as it stands replaces the file a link there
    // points to; a confined place refuses the link.
    CReplacingWrite BeginReplace() const;
    bool ReplaceContents(std::string_view bytes) const;
    // Whether a replacing write of the file open as bytes here is left out, the file here holding
    // them already (CReplacingWrite::KeepUnchanged).
    bool KeepUnchanged(int bytes) const;
    bool GetInfo(FileSystem::Info& info) const;
    // What lies at the place, a link there not followed.
    CConfinedFolder::Kind KindOf() const;
    // A file or folder is there (a confined link counts as none).
    bool Exists() const;
    // Removes the file (a link itself, never what it points to).
    bool Remove() const;
    // Lets the owner write the file (a copy from a read-only medium stays replaceable).
    bool AddOwnerWrite() const;
    // Makes the folder that holds the file when it is missing; false with errno set.
    bool MakeFolderAbove() const;

  private:
    CConfinedFolder::Ptr m_folder;
    CString m_relative;
    CString m_path;
};
