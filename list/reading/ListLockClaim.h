#pragma once

#include "platform/CString.h"

class CListPlace;
class IListFeedback;

// Claims a list being opened through its lock file (the list path with "$"). A list that cannot
// be claimed opens read-only: a read-only file, a folder this user may not write, a lock file
// that cannot be made or taken (something else in its place), or, when the user agrees, a list
// another program holds.
class CListLockClaim
{
  public:
    CListLockClaim(CListPlace& place, IListFeedback& feedback) : m_place(place), m_feedback(feedback) {}

    // False when the user chose not to open a list another program holds.
    bool Take(const CString& path);

  private:
    CListPlace& m_place;
    IListFeedback& m_feedback;
};
