#include "list/reading/ListLockClaim.h"

#include "foundation/PathName.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/SystemText.h"

bool CListLockClaim::Take(const CString& path)
{
    FileSystem::Info info;
    if (FileSystem::GetInfo(path, info) && info.readOnly) {
        m_doc.Place().MarkReadOnly();
    }
    m_doc.Place().ReleaseLock();
    if (m_doc.Place().IsReadOnly() || m_doc.Place().Claim(path)) {
        return true;
    }
    // Nobody holds the list, but it cannot be claimed here: its folder is read-only to this user.
    if (const int failure = m_doc.Place().ClaimFailure(); failure != 0) {
        m_doc.Feedback().ShowWarningMessage(kListFolderReadOnly, 0, GetFolderOfPath(path).GetString(),
                                            SystemErrorText(failure).GetString());
        m_doc.Place().MarkReadOnly();
        return true;
    }
    if (m_doc.Feedback().ShowWarningMessage(kListInUse, MB_YESNO) != IDYES) {
        return false;
    }
    m_doc.Place().MarkReadOnly();
    return true;
}
