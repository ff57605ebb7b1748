#pragma once

#include "platform/CString.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A replacing write under way: the new file is written beside its target under a name of the
// program's own (see NewFileName) and renamed over the target only once it is complete, so that
// the target holds either its old or its new contents and never a half-written file. A write
// not committed is closed and its file removed. The new file keeps the permissions of the file
// it replaces, as that file is when the write begins (the new file has them from the start),
// and the time that file was first created (see FileSystem::KeptCreationTime). A confined write
// replaces only a plain file: a link, a pipe, a device, a socket or a folder at the target stays
// as it is.
class CReplacingWrite
{
  public:
    // The length of the unique ending of a new file's name.
    static constexpr size_t kUniqueLength = 6;
    // The mark every new file's name carries.
    static constexpr std::string_view kNewFileMark = ".zantoby-";
    // The user attribute that carries the time the first of a file's versions was created.
    static constexpr const char* kCreatedAttribute = "user.zantoby.created";

    CReplacingWrite() = default;
    // Begins the write of the file name in the folder open as folder, whose descriptor it takes
    // over, or only borrows while keeper holds the descriptor's owner; shownPath is the target's
    // whole path, for messages and the disk's flush. A confined write refuses to replace a
    // symbolic link at the target (ELOOP). Not open, with errno set, when the new file could not
    // be made.
    CReplacingWrite(int folder, std::shared_ptr<const void> keeper, std::string name,
                    const CString& shownPath, bool confined);
    ~CReplacingWrite();
    CReplacingWrite(CReplacingWrite&& other) noexcept;
    CReplacingWrite& operator=(CReplacingWrite&& other) noexcept;
    CReplacingWrite(const CReplacingWrite&) = delete;
    CReplacingWrite& operator=(const CReplacingWrite&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The new file's descriptor, for copies made by the kernel.
    int Descriptor() const { return m_fd; }
    // A stream over the new file ("wb", or "w+b" when readable), made on the first call and
    // closed with the write; null with errno set when it cannot be made.
    FILE* Stream(bool readable);
    // Writes all of bytes to the new file; false with errno set.
    bool Write(std::string_view bytes);
    // Puts the complete new file in the target's place: flushed to the disk unless a run waits
    // for the disk at its end (CDeferredSync) or the thread's files wait for a later flush
    // (CUnsyncedFolders::Scope), closed and renamed over the target; in a run that
    // keeps unchanged files, a target with the same bytes stays instead. False with errno set;
    // the new file is then removed and the target left as it was.
    bool Commit();
    // Writes bytes as the whole new file and commits it; false with errno set when the write
    // is not open or either step fails (the new file is then removed).
    bool CommitContents(std::string_view bytes);
    // Closes and removes the new file; errno is kept.
    void Abandon();

    // While a run keeps unchanged files (CDeferredSync): true when the file name in the folder
    // open as folder holds the bytes of the file open as bytes, and so stays in place as it was,
    // its modification time too (a tool that mirrors files by their times passes it by). A link
    // there is never such a file.
    static bool KeepUnchanged(int folder, const char* name, int bytes);

    // The name of a new file for target: hidden, then as much of target's name as fits within a
    // file name's limit (cut between characters), the mark, a fingerprint of target's whole
    // name (eight hex digits, which tells apart targets whose names begin alike) and the
    // unique ending (letters and digits). No user names a file so; the clean-up of killed
    // writes knows its own files by this form and takes nothing else.
    static std::string NewFileName(std::string_view target, std::string_view unique);
    // Whether name has the form of a new file's name; shown is then the part of its target's
    // name that it carries (the whole name, unless the target's name was too long).
    static bool HasNewFileForm(std::string_view name, std::string_view* shown = nullptr);
    // Whether name is that of a new file for target, with any unique ending.
    static bool IsNewFileOf(std::string_view name, std::string_view target);
    // Makes the commit put the new file in place only while nothing lies there, refusing with
    // EEXIST otherwise: a copy made where there was no file must not replace one that appeared
    // meanwhile.
    void RefuseToReplace() { m_createOnly = true; }

  private:
    void Close();
    void LetGoOfFolder();

    int m_folder = -1;
    std::shared_ptr<const void> m_folderKeeper; // while the folder's descriptor is borrowed
    int m_fd = -1;
    FILE* m_stream = nullptr;
    std::string m_temp;
    std::string m_target;
    CString m_shownPath;
    bool m_createOnly = false;
    // The file replaced, as it was when the write began.
    bool m_replacing = false;
    struct statx m_old
    {
    };
};
