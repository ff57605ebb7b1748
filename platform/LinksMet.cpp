/*
 * Keeps a process-wide registry of open runs, guarded by one mutex. Each run adds itself when
 * constructed and removes itself when destroyed, and notes go to the run opened last that is still
 * open. The same mutex guards each run's noted paths, so noting and reading never overlap.
 */
#include "platform/LinksMet.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>

std::mutex CLinksMet::s_mutex;
std::vector<CLinksMet*> CLinksMet::s_open;

CLinksMet::CLinksMet()
{
    std::lock_guard lock(s_mutex);
    s_open.push_back(this);
}

CLinksMet::~CLinksMet()
{
    std::lock_guard lock(s_mutex);
    std::erase(s_open, this);
}

CString CLinksMet::First() const
{
    std::lock_guard lock(s_mutex);
    return m_first;
}

CString CLinksMet::FirstNotPlainFile() const
{
    std::lock_guard lock(s_mutex);
    return m_firstNotPlain;
}

void CLinksMet::NoteFirst(CString CLinksMet::*first, const CString& path)
{
    std::lock_guard lock(s_mutex);
    // The back of s_open is the run opened last that has not ended. A path already noted is kept,
    // so later links in the same run change nothing.
    if (!s_open.empty() && (s_open.back()->*first).IsEmpty()) {
        s_open.back()->*first = path;
    }
}

void CLinksMet::Note(const CString& link)
{
    NoteFirst(&CLinksMet::m_first, link);
}

void CLinksMet::NoteNotPlainFile(const CString& path)
{
    NoteFirst(&CLinksMet::m_firstNotPlain, path);
}

bool CLinksMet::AnyOpen()
{
    std::lock_guard lock(s_mutex);
    return !s_open.empty();
}

bool CLinksMet::IsNoted(int error)
{
    return error == ELOOP || error == FileSystem::kNotPlainFile;
}
