/*
 * Each operation sends a confined place to its folder with the relative path, and any other place
 * to FileSystem or system calls on its UTF-8 form. In the second case links are followed, except
 * where lstat or unlink act on the entry itself.
 */
#include "platform/FilePlace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int CFilePlace::Open(int flags) const
{
    if (m_folder != nullptr) {
        return m_folder->OpenFile(m_relative, flags);
    }
    // O_CLOEXEC keeps the descriptor from passing to programs the process starts; a file made here
    // gets mode 0666 less the umask.
    return open(FileSystem::ToNative(m_path).c_str(), flags | O_CLOEXEC, 0666);
}

int CFilePlace::OpenPlainFile(int flags) const
{
    return m_folder != nullptr ? m_folder->OpenFile(m_relative, flags)
                               : FileSystem::OpenPlainFile(m_path, flags);
}

CReplacingWrite CFilePlace::BeginReplace() const
{
    return m_folder != nullptr ? m_folder->BeginReplace(m_relative) : FileSystem::BeginReplace(m_path);
}

bool CFilePlace::ReplaceContents(std::string_view bytes) const
{
    return BeginReplace().CommitContents(bytes);
}

bool CFilePlace::KeepUnchanged(int bytes) const
{
    if (m_folder != nullptr) {
        return m_folder->KeepUnchanged(m_relative, bytes);
    }
    const std::filesystem::path native = FileSystem::ToNative(m_path);
    // A bare name such as "list.txt" has no parent path, so its folder is the current one. The
    // O_PATH descriptor only anchors the check and is closed right after it.
    const int folder =
        open(native.has_parent_path() ? native.parent_path().c_str() : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    const bool kept = CReplacingWrite::KeepUnchanged(folder, native.filename().c_str(), bytes);
    close(folder);
    return kept;
}

bool CFilePlace::GetInfo(FileSystem::Info& info) const
{
    return m_folder != nullptr ? m_folder->GetInfo(m_relative, info) : FileSystem::GetInfo(m_path, info);
}

CConfinedFolder::Kind CFilePlace::KindOf() const
{
    if (m_folder != nullptr) {
        return m_folder->KindOf(m_relative);
    }
    struct stat st
    {
    };
    // lstat reports a link as itself, so a link to a folder counts as Link, not Folder; any
    // failure of lstat, not only a missing entry, gives Missing.
    if (lstat(FileSystem::ToNative(m_path).c_str(), &st) != 0) {
        return CConfinedFolder::Kind::Missing;
    }
    return S_ISLNK(st.st_mode)   ? CConfinedFolder::Kind::Link
           : S_ISDIR(st.st_mode) ? CConfinedFolder::Kind::Folder
           : S_ISREG(st.st_mode) ? CConfinedFolder::Kind::File
                                 : CConfinedFolder::Kind::Other;
}

bool CFilePlace::Exists() const
{
    if (m_folder == nullptr) {
        // Unconfined, stat follows links, so a link to something that exists counts and a dangling
        // one does not.
        return FileSystem::Exists(m_path);
    }
    const CConfinedFolder::Kind kind = m_folder->KindOf(m_relative);
    return kind != CConfinedFolder::Kind::Missing && kind != CConfinedFolder::Kind::Link;
}

bool CFilePlace::Remove() const
{
    return m_folder != nullptr ? m_folder->Remove(m_relative)
                               : unlink(FileSystem::ToNative(m_path).c_str()) == 0;
}

bool CFilePlace::AddOwnerWrite() const
{
    if (m_folder != nullptr) {
        return m_folder->AddOwnerWrite(m_relative);
    }
    const int fd = open(FileSystem::ToNative(m_path).c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool changed = FileSystem::AddOwnerWrite(fd);
    // close may change errno, so the failure of AddOwnerWrite is saved and put back for the
    // caller.
    const int error = errno;
    close(fd);
    errno = error;
    return changed;
}

bool CFilePlace::MakeFolderAbove() const
{
    const CString& path = m_folder != nullptr ? m_relative : m_path;
    const int slash = path.ReverseFind('/');
    if (slash <= 0) {
        // The folder of the place is the confined folder itself, or the root or current folder.
        return true;
    }
    const CString folder = path.Left(slash);
    if (m_folder != nullptr) {
        return m_folder->MakeFolder(folder);
    }
    // For "photos/2/list.txt" the folder is "photos/2"; CreateFolder makes only that last level,
    // so it fails when "photos" is missing too.
    return FileSystem::IsDirectory(folder) || FileSystem::CreateFolder(folder);
}
