#include "list/reading/ListLockClaim.h"

#include "foundation/PathName.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/SystemText.h"

namespace {

// Why the lock file could not be made or taken: what stands in its place, or the system's text.
CString LockFileTrouble(const LockFile& lock)
{
    switch (lock.GetObstacle()) {
    case LockFile::Obstacle::Folder:
        return "ﾛｯｸﾌｧｲﾙの場所に同じ名前のﾌｫﾙﾀﾞがあります";
    case LockFile::Obstacle::Socket:
        return "ﾛｯｸﾌｧｲﾙの場所に同じ名前のｿｹｯﾄがあります";
    case LockFile::Obstacle::Pipe:
        return "ﾛｯｸﾌｧｲﾙの場所に同じ名前の名前付きﾊﾟｲﾌﾟ(FIFO)があります";
    case LockFile::Obstacle::Device:
        return "ﾛｯｸﾌｧｲﾙの場所に同じ名前のﾃﾞﾊﾞｲｽﾌｧｲﾙがあります";
    case LockFile::Obstacle::None:
        break;
    }
    return SystemErrorText(lock.GetFailure());
}

} // namespace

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
    // Nobody holds the list, but it cannot be claimed here: its folder is read-only to this user,
    // or its lock file is of no use.
    const LockFile& lock = m_doc.Place().Lock();
    if (lock.FailedAtFile()) {
        m_doc.Feedback().ShowWarningMessage(kLockFileUnusable, 0, (path + "$").GetString(),
                                            LockFileTrouble(lock).GetString());
        m_doc.Place().MarkReadOnly();
        return true;
    }
    if (lock.GetFailure() != 0) {
        m_doc.Feedback().ShowWarningMessage(kListFolderReadOnly, 0, GetFolderOfPath(path).GetString(),
                                            SystemErrorText(lock.GetFailure()).GetString());
        m_doc.Place().MarkReadOnly();
        return true;
    }
    if (m_doc.Feedback().ShowWarningMessage(kListInUse, MB_YESNO) != IDYES) {
        return false;
    }
    m_doc.Place().MarkReadOnly();
    return true;
}
