#pragma once

#include "platform/CString.h"
#include "platform/ReplacingWrite.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// File-system calls on the program's CP932 paths ("/" as separator). Every path is converted to
// UTF-8 here, at the system call, and names read from the system come back as CP932.
namespace FileSystem {

// The UTF-8 path that the system sees for a CP932 path. *lossless is cleared when a byte of the
// path has no Unicode mapping (the path then names a different file).
std::filesystem::path ToNative(const CString& path, bool* lossless = nullptr);

// The CP932 form of a system path. *lossless is cleared when the name holds a character that
// CP932 cannot express; such a name cannot be opened again through its CP932 form.
CString FromNative(const std::filesystem::path& path, bool* lossless = nullptr);

// One entry of a folder, with its system name so that it can be reached even when its CP932
// name is not exact.
struct Entry
{
    CString name;
    std::filesystem::path native;
    bool isDirectory = false;
    // A symbolic link, listed where links are not followed (see CConfinedFolder::List).
    bool isLink = false;
    bool lossless = true;
};

// The entries of a folder without "." and "..", sorted by name without regard to case (the
// order a Windows file system lists them in). False when the folder cannot be read.
bool ListFolder(const CString& folder, std::vector<Entry>& entries);
// The same for the folder open as fd, which it closes; shown is its path for the entries'
// system names. Links are followed to tell folders only with followLinks.
bool ListOpenFolder(int fd, const std::filesystem::path& shown, bool followLinks,
                    std::vector<Entry>& entries);

// What a directory lookup tells of a path (links followed). Times are seconds since the epoch;
// creationTime is 0 when the file system does not record it.
struct Info
{
    bool isDirectory = false;
    bool readOnly = false;
    bool hidden = false;
    std::int64_t size = 0;
    std::time_t creationTime = 0;
    std::time_t writeTime = 0;
    std::time_t accessTime = 0;
    // Which file it is: another file, or a folder mounted over the path, has another pair.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // Only where links are not followed (GetInfoAt): the path is a symbolic link.
    bool isLink = false;
};

bool GetInfo(const CString& path, Info& info);
// What a lookup of name in the folder open as folder tells, links at name followed or not.
bool GetInfoAt(int folder, const char* name, bool followLink, Info& info);

// The path made absolute against the current folder, with "." and ".." parts resolved as text
// (links are not followed). An empty path stays empty.
CString GetFullPath(const CString& path);
bool GetInfo(const std::filesystem::path& native, Info& info);
bool Exists(const CString& path);

// Makes one folder, as CreateDirectory does: false when it exists already or its parent is
// missing.
bool CreateFolder(const CString& path);
bool IsDirectory(const CString& path);

// True when path names folder itself or something inside it, after both are made absolute and
// their links, "." and ".." resolved as far as they exist.
bool IsSameOrInside(const CString& path, const CString& folder);

// Opens a file with an fopen mode; null with errno set on failure.
FILE* OpenStream(const CString& path, const char* mode);

// The errno of an operation refused because what lies in a file's place is no plain file nor
// folder: a named pipe, a device or a socket, which the program never opens, reads, copies into
// or replaces where it expects a file (a folder there fails as ever, EISDIR). The kernel gives
// it too for a socket and for a pipe opened to be written that nobody reads.
inline constexpr int kNotPlainFile = ENXIO;
// Opens for flags the plain file at path, where openAt opens what lies there with the flags it
// is given (beneath a confined folder without links, or as a path the user chose). What lies
// there is first looked at through an O_PATH descriptor, so that a pipe, a device or a socket
// is never opened, nor waited on: it is noted for the run (CLinksMet) and refused, -1 with
// errno kNotPlainFile; a folder is refused with EISDIR. A plain file is then opened through that descriptor:
// the file opened is the file looked at. An open that creates the file opens it at once, without waiting, and
// keeps it only when it is a plain file. -1 with errno set.
int OpenPlainFile(const std::function<int(int flags)>& openAt, int flags, const CString& path);
// The same for a path the user chose, links followed.
int OpenPlainFile(const CString& path, int flags);
// Opens for flags the very file open as place (an O_PATH descriptor), whatever its name leads to
// by now; -1 with errno set (ENOENT where /proc is missing).
int Reopen(int place, int flags);
// Changes the plain file open as fd (O_PATH will do) itself, whatever its name leads to by now:
// lets its owner write it, or sets its last-write time. False with errno set.
bool AddOwnerWrite(int fd);
bool SetWriteTime(int fd, std::time_t time);
// Moves from (in the folder open as fromFolder) to to (in toFolder) only while nothing lies at
// to: whatever does stays, and the result is false with EEXIST.
bool RenameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to);

// A replacing write of the file at path (see CReplacingWrite), where path is one the user
// chose: a link there is the user's own, and the file it points to is replaced.
CReplacingWrite BeginReplace(const CString& path);
CReplacingWrite BeginReplace(const std::filesystem::path& path);
// A replacing write of contents known whole, in one write.
bool ReplaceContents(const CString& target, std::string_view bytes);
// Removes the new files that replacing writes of target left behind when the process was
// killed before it could commit or abandon them: plain files of this user's named as
// CReplacingWrite names its new files, and nothing else, whatever its name.
void RemoveReplaceLeftovers(const CString& target);
// The same for every target in a folder whose system name isTarget takes (a pattern of names).
void RemoveReplaceLeftoversIn(const CString& folder,
                              const std::function<bool(std::string_view target)>& isTarget);
// The same in the folder open as fd, which it closes.
void RemoveReplaceLeftoversAt(int fd, const std::function<bool(std::string_view target)>& isTarget);
// As much of a system name as fits in room bytes, cut between two characters.
std::string_view CutName(std::string_view name, size_t room);
// Eight hex digits of a system name (32-bit FNV-1a) that tell apart names that begin alike.
std::string NameFingerprint(std::string_view name);
// The name of a file that belongs to the file name and ends in ending: name and ending when
// they fit within a file name's limit (NAME_MAX bytes), else as much of name as fits, "~" and
// its fingerprint before the ending.
std::string NameWithEnding(std::string_view name, std::string_view ending);

// When a file was first created, as replacing writes carry it from file to file; 0 when the
// file was never replaced or the file system keeps no such note.
std::time_t KeptCreationTime(const CString& path);

// The file that a replacing write of a path the user chose should replace: path itself, or the
// file a symbolic link there points to. Empty when path exists but is not a regular file (a
// device or a pipe), which is then written in place.
CString ReplaceTarget(const CString& path);

} // namespace FileSystem
