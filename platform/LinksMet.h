#pragma once

#include "platform/CString.h"

#include <mutex>
#include <vector>

// What a run that works in a list's folders (a save, an open, a Web output, a backup, an
// editor's save) tells the user of what it found there and left alone: the symbolic links it
// would not follow, and what stands in a file's place without being a plain file or a folder (a
// pipe, a device, a socket), which it would neither open nor replace. While a run is open,
// every confined operation that meets one notes it here, and the run names the first of each in
// one message at its end. A run opened inside another takes the notes until it ends.
class CLinksMet
{
  public:
    CLinksMet();
    ~CLinksMet();
    CLinksMet(const CLinksMet&) = delete;
    CLinksMet& operator=(const CLinksMet&) = delete;

    // The whole path of the first link met since this run opened; empty when none was.
    CString First() const;
    // The whole path of the first thing met in a file's place that is no plain file; empty when
    // none was.
    CString FirstNotPlainFile() const;

    // For the confined operations: notes a link met in the innermost run open, if any.
    static void Note(const CString& link);
    // The same for something in a file's place that is no plain file.
    static void NoteNotPlainFile(const CString& path);
    static bool AnyOpen();
    // Whether an operation failed for what the confined operations note rather than report: a
    // link (ELOOP) or no plain file (FileSystem::kNotPlainFile). The run names it at its end.
    static bool IsNoted(int error);

  private:
    static void NoteFirst(CString CLinksMet::*first, const CString& path);

    CString m_first;
    CString m_firstNotPlain;
    static std::mutex s_mutex;
    static std::vector<CLinksMet*> s_open;
};
