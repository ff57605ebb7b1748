#pragma once

#include "platform/CString.h"

#include <mutex>
#include <vector>

// What a run that works in a list's folders (a save, an open, a Web output, a backup, an
// editor's save) tells the user of the symbolic links it would not follow: while one is open,
// every confined operation that meets a link notes it here, and the run names the first in one
// message at its end. A run opened inside another takes the notes until it ends.
class CLinksMet
{
  public:
    CLinksMet();
    ~CLinksMet();
    CLinksMet(const CLinksMet&) = delete;
    CLinksMet& operator=(const CLinksMet&) = delete;

    // The whole path of the first link met since this run opened; empty when none was.
    CString First() const;

    // For the confined operations: notes a link met in the innermost run open, if any.
    static void Note(const CString& link);
    static bool AnyOpen();

  private:
    CString m_first;
    static std::mutex s_mutex;
    static std::vector<CLinksMet*> s_open;
};
