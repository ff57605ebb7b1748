#pragma once

#include "platform/CString.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A replacing write under way: the new file is written beside its target under a unique name
// ("<target>.XXXXXX") and renamed over the target only once it is complete, so that the target
// holds either its old or its new contents and never a half-written file. A write not committed
// is closed and its file removed. The new file keeps the permissions of the file it replaces, as
// that file is when the write begins (the new file has them from the start), and the time that
// file was first created (see FileSystem::KeptCreationTime).
class CReplacingWrite
{
  public:
    // The length of the unique ending, by which the leftovers of killed writes are known.
    static constexpr size_t kUniqueLength = 6;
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
    // for the disk at its end (CDeferredSync), closed and renamed over the target; in a run that
    // keeps unchanged files, a target with the same bytes stays instead. False with errno set;
    // the new file is then removed and the target left as it was.
    bool Commit();
    // Writes bytes as the whole new file and commits it; false with errno set when the write
    // is not open or either step fails (the new file is then removed).
    bool CommitContents(std::string_view bytes);
    // Closes and removes the new file; errno is kept.
    void Abandon();

    // While a run keeps unchanged files (CDeferredSync): true when the file name in the folder
    // open as folder holds the bytes of the file open as bytes, and so stays in place with the
    // time of this write instead of being replaced. A link there is never such a file.
    static bool KeepUnchanged(int folder, const char* name, int bytes);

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
    // The file replaced, as it was when the write began.
    bool m_replacing = false;
    struct statx m_old
    {
    };
};
