/*
 * Counts the open runs in static state under one mutex. Nested runs share one set of unsynced
 * folders, and only the outermost Finish flushes them. m_open makes a second Finish, or the
 * destructor after Finish, a no-op.
 */
#include "platform/DeferredSync.h"

#include <utility>

std::mutex CDeferredSync::s_mutex;
int CDeferredSync::s_runs = 0;
int CDeferredSync::s_keepingRuns = 0;
CUnsyncedFolders CDeferredSync::s_folders;

CDeferredSync::CDeferredSync(Unchanged unchanged) : m_keepsUnchanged(unchanged == Unchanged::Kept)
{
    std::lock_guard lock(s_mutex);
    ++s_runs;
    s_keepingRuns += m_keepsUnchanged ? 1 : 0;
}

CDeferredSync::~CDeferredSync()
{
    Finish();
}

bool CDeferredSync::Defer(int folder, const std::filesystem::path& shownFolder)
{
    std::lock_guard lock(s_mutex);
    if (s_runs == 0) {
        return false;
    }
    s_folders.Note(folder, shownFolder);
    return true;
}

bool CDeferredSync::KeepsUnchanged()
{
    std::lock_guard lock(s_mutex);
    return s_keepingRuns > 0;
}

bool CDeferredSync::Finish()
{
    CUnsyncedFolders folders;
    {
        std::lock_guard lock(s_mutex);
        if (!std::exchange(m_open, false)) {
            return true;
        }
        s_keepingRuns -= m_keepsUnchanged ? 1 : 0;
        // Nested runs leave the folders to the outermost one.
        if (--s_runs > 0) {
            return true;
        }
        // For example, with two runs open, the inner Finish takes the count from 2 to 1 and
        // returns. The outer one takes it to 0, moves the folders out and flushes them outside the
        // lock, so other threads' Defer calls do not wait on the disk.
        folders = std::move(s_folders);
    }
    if (folders.Flush()) {
        return true;
    }
    m_failed = folders.FailedFolder();
    return false;
}
