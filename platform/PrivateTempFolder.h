#pragma once

#include "platform/CString.h"

#include <filesystem>

// Owns the temporary folder of this process: made (mkdtemp) on first use and removed with
// everything in it when the process ends normally. No other process writes into it, so two
// copies of the program never delete each other's working files. While the process lives, it
// holds a lock (flock) on a mark file in the folder: a folder whose mark nobody holds belongs to
// a copy that was killed, and the next copy to start removes it.
class PrivateTempFolder
{
  public:
    // The folder's CP932 path with a trailing "/". Throws std::runtime_error when no folder can
    // be made under $TMPDIR or /tmp.
    static const CString& Get();

    // Removes the folders that copies of the program which ended without removing their own
    // (killed, or crashed) left under $TMPDIR and /tmp.
    static void RemoveAbandoned();
    // The same under one folder; the number of folders removed. Only folders of the exact name
    // this class gives them, that are folders (no link), are this user's and hold a mark that no
    // running copy holds are removed, and nothing in them is followed out of them. A folder
    // without a mark (made by a version without one, or being made now) is left alone.
    static int RemoveAbandonedIn(const std::filesystem::path& base);

  private:
    PrivateTempFolder();
    ~PrivateTempFolder();

    CString m_path;
    int m_owner = 0; // the process that made it; a forked child must not remove it
    int m_mark = -1; // the mark file, locked while the process lives
};
