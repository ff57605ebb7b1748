#pragma once

#include "platform/CString.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace FileSystem {

// Tests stand in for what the disk would do: the hook is called as each replacing write is about
// to commit (its new file complete beside the target), with the target; a non-zero result makes
// the write fail with that errno (ENOSPC for a full disk), and the hook may end the process there
// as a kill would. An empty hook removes it.
using CommitHook = std::function<int(const CString& target)>;

// The same for the end of a run that waits for the disk once (CDeferredSync::Finish): the hook is
// called with each folder as it is about to be flushed; a non-zero result makes that flush fail
// with that errno (EIO for a disk that could not be written).
using FlushHook = std::function<int(const std::filesystem::path& folder)>;

// The hook of a kind that is set; empty when none is.
template <class Hook> Hook& InstalledHook()
{
    static Hook hook;
    return hook;
}

inline void SetCommitHook(CommitHook hook)
{
    InstalledHook<CommitHook>() = std::move(hook);
}

inline void SetFlushHook(FlushHook hook)
{
    InstalledHook<FlushHook>() = std::move(hook);
}

} // namespace FileSystem
