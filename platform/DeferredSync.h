#pragma once

#include "platform/UnsyncedFolders.h"

#include <filesystem>
#include <mutex>

// A run that writes many files waits for the disk once, at its end, instead of once for each file:
// while one is open, replacing writes (CReplacingWrite::Commit) still put only complete files in
// place, so a killed run leaves no half-written file, but they do not wait for the disk; the run's
// end flushes every file system written to and the folders that name the new files. The folders
// are kept open from the first file written into each, so the flush reaches them as they were
// written, without following a path again.
//
// A run that writes an output anew over its last one (Web output) may keep unchanged files: a new
// file whose bytes are those of the file it would replace is dropped, and the old file stays as
// it was, its modification time too. Replacing a file makes the file system free the old one's blocks and, on
// ext4, write the new one at once; most files of a run over the last one are the same.
class CDeferredSync
{
  public:
    enum class Unchanged
    {
        Replaced,
        Kept,
    };

    explicit CDeferredSync(Unchanged unchanged = Unchanged::Replaced);
    // Finishes the run if Finish was not called.
    ~CDeferredSync();
    CDeferredSync(const CDeferredSync&) = delete;
    CDeferredSync& operator=(const CDeferredSync&) = delete;

    // Waits for the disk; false with errno set when a file system or folder could not be
    // flushed. Later calls do nothing and answer true.
    bool Finish();
    // The folder of the first one that failed, for the message.
    const std::filesystem::path& FailedFolder() const { return m_failed; }

    // For CReplacingWrite::Commit: true while a run is open, noting the folder of the new file,
    // open as folder (a descriptor of any kind) and shown as shownFolder.
    static bool Defer(int folder, const std::filesystem::path& shownFolder);
    // For CReplacingWrite::Commit: whether an open run keeps unchanged files.
    static bool KeepsUnchanged();

  private:
    bool m_open = true;
    bool m_keepsUnchanged = false;
    std::filesystem::path m_failed;
    static std::mutex s_mutex;
    static int s_runs;
    static int s_keepingRuns;
    // The folders written to.
    static CUnsyncedFolders s_folders;
};
