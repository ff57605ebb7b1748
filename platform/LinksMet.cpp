#include "platform/LinksMet.h"

#include <algorithm>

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

void CLinksMet::Note(const CString& link)
{
    std::lock_guard lock(s_mutex);
    if (!s_open.empty() && s_open.back()->m_first.IsEmpty()) {
        s_open.back()->m_first = link;
    }
}

bool CLinksMet::AnyOpen()
{
    std::lock_guard lock(s_mutex);
    return !s_open.empty();
}
