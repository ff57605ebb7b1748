#include "list/reading/ListLockClaim.h"

#include "foundation/PathName.h"
#include "list/IListFeedback.h"
#include "list/ListPlace.h"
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
        m_place.MarkReadOnly();
    }
    m_place.ReleaseLock();
    if (m_place.IsReadOnly() || m_place.Claim(path)) {
        return true;
    }
    // Nobody holds the list, but it cannot be claimed here: its folder is read-only to this user,
    // or its lock file is of no use.
    const LockFile& lock = m_place.Lock();
    if (lock.FailedAtFile()) {
        m_feedback.ShowWarningMessage(kLockFileUnusable, 0, (path + "$").GetString(),
                                      LockFileTrouble(lock).GetString());
        m_place.MarkReadOnly();
        return true;
    }
    if (lock.GetFailure() != 0) {
        m_feedback.ShowWarningMessage(kListFolderReadOnly, 0, GetFolderOfPath(path).GetString(),
                                      SystemErrorText(lock.GetFailure()).GetString());
        m_place.MarkReadOnly();
        return true;
    }
    if (m_feedback.ShowWarningMessage(kListInUse, MB_YESNO) != IDYES) {
        return false;
    }
    m_place.MarkReadOnly();
    return true;
}
