#include "web/exchange/BackupEngine.h"

#include "foundation/AppBase.h"
#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ListFileNames.h"
#include "list/ListPhotoFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/MessageBox.h"
#include "web/exchange/IBackupMonitor.h"

#include <cerrno>
#include <exception>
#include <limits>
#include <string>

namespace {

struct PhotoPass
{
    CListPhotos::FileKind kind;
    const char* folder;
    int progressBase;
};

// Drawings first, as they are small; drawings and originals share the first third of the bar.
constexpr PhotoPass kPhotoPasses[] = {
    {CListPhotos::kDrawing, "draw", 0},
    {CListPhotos::kOriginal, "org", 0},
    {CListPhotos::kStandard, "m", 10000},
    {CListPhotos::kThumbnail, "s", 20000},
};

// The last-write time of a file; the earliest time there is for a file that is not there.
std::time_t WriteTime(const CFilePlace& place)
{
    FileSystem::Info info;
    return place.GetInfo(info) ? info.writeTime : std::numeric_limits<std::time_t>::min();
}

CString ErrorText(int error)
{
    errno = error;
    return CAppBase::GetLastErrorText();
}

} // namespace

CBackupEngine::CBackupEngine(CZantobyDoc& doc, IBackupMonitor& monitor) : m_doc(doc), m_monitor(monitor) {}

bool CBackupEngine::IsValidDestination(const CString& destination)
{
    // The destination may come from the list file: a relative one would be found from wherever
    // the program was started.
    return CListFileNames::IsFolderPath(destination);
}

CBackupEngine::Outcome CBackupEngine::Run(const CString& destination, bool severalDisks, bool changedOnly,
                                          bool settingsChanged)
{
    IListFeedback& feedback = m_doc.Feedback();
    const CString stored = m_doc.Settings().BackupFolder();
    m_doc.Settings().SetBackup(destination, severalDisks);
    // Copies into the list's own folder would land on the files they copy, and keep nothing
    // apart from them.
    if (FileSystem::IsSameOrInside(destination, GetFolderOfPath(m_doc.Place().FilePath()))) {
        feedback.ShowWarningMessage(kBackupInsideListFolder, 0, destination.GetString());
        return Outcome::NotStarted;
    }
    if (!IsValidDestination(destination)) {
        feedback.ShowWarningMessage(kBackupFolderInvalid, 0);
        return Outcome::NotStarted;
    }
    // A destination typed or picked in the dialog is the user's; the one the list held came
    // with it, and may be any folder of theirs.
    if (!m_doc.Host().AcceptChosenFolder(IListHost::FolderUse::Backup, destination, destination == stored)) {
        return Outcome::NotStarted;
    }
    if (settingsChanged || m_doc.IsModified()) {
        if (feedback.AskMessage(kSaveBeforeBackup, MB_OKCANCEL) != IDOK) {
            return Outcome::NotStarted;
        }
        m_doc.SetModifiedFlag();
        if (!m_doc.WriteListFile(m_doc.Place().FilePath(), false)) {
            return Outcome::NotStarted;
        }
    }
    m_destination = destination;
    while (m_destination.GetLength() > 1 && m_destination[m_destination.GetLength() - 1] == '/') {
        m_destination = m_destination.Left(m_destination.GetLength() - 1);
    }
    m_changedOnly = changedOnly;
    m_severalDisks = severalDisks;
    bool done = false;
    // The links of the list's folder and the backup folder are never followed; the first met
    // is named once, and the backup is then not complete.
    CLinksMet links;
    try {
        done = CopyAll();
    } catch (const std::exception&) {
        feedback.ReportError();
    }
    // The copies of a stopped run reach the disk too before the run says so.
    m_sync.reset();
    m_root.reset();
    m_folders.clear();
    if (const CString link = links.First(); !link.IsEmpty()) {
        feedback.ShowWarningMessage(kLinkDuringBackup, 0, link.GetString());
        done = false;
    }
    if (const CString met = links.FirstNotPlainFile(); !met.IsEmpty()) {
        feedback.ShowWarningMessage(kNotPlainFileMet, 0, met.GetString());
        done = false;
    }
    m_monitor.ShowBackupStatus(done ? "完了しました" : "中断しました");
    return done ? Outcome::Completed : Outcome::Stopped;
}

bool CBackupEngine::CopyAll()
{
    // Without the question, the disk already in the drive is the first.
    m_disk = m_severalDisks ? 0 : 1;
    if (m_severalDisks && !NextDisk(false)) {
        return false;
    }
    if (!OpenDestination() || !CopyItem(m_doc.Place().FilePath(), CString())) {
        return false;
    }
    const CListPhotoFolder photos(m_doc.Photos());
    for (const PhotoPass& pass : kPhotoPasses) {
        const CString folder = BackupPhotoFolder(pass.folder);
        for (int slot = 0; slot < kMaxPhotos; ++slot) {
            if (slot % 10 == 0) {
                m_monitor.SetBackupProgress(pass.progressBase + slot);
                if (m_monitor.IsBackupCancelled()) {
                    return false;
                }
            }
            const PhotoRecord& photo = m_doc.GetPhoto(slot);
            if (!photo.inUse) {
                continue;
            }
            const CFilePlace source = photos.Place(slot, pass.kind, photo.flatFiles);
            // Most photos were never drawn on and have no drawing file.
            if (pass.kind == CListPhotos::kDrawing && !source.Exists()) {
                continue;
            }
            if (!CopyItem(source, folder)) {
                return false;
            }
        }
    }
    if (!FlushDisk()) {
        return false;
    }
    m_monitor.SetBackupProgress(kProgressEnd);
    return true;
}

CString CBackupEngine::BackupPhotoFolder(const char* subfolder) const
{
    const CString& photoFolder = m_doc.Settings().PhotoFolderName();
    return photoFolder.IsEmpty() ? CString(subfolder) : photoFolder + "/" + subfolder;
}

bool CBackupEngine::OpenDestination()
{
    m_folders.clear();
    m_root.reset();
    if (!FileSystem::IsDirectory(m_destination) && !CreateFolders(m_destination)) {
        return false;
    }
    m_root = CConfinedFolder::Open(m_destination);
    if (!m_root->IsOpen()) {
        m_doc.Feedback().ShowWarningMessage(kCannotCreateBackupFolder, 0, m_destination.GetString(),
                                            ErrorText(m_root->Error()).GetString());
        return false;
    }
    const std::string listName = FileSystem::ToNative(GetFileNameOfPath(m_doc.Place().FilePath())).native();
    m_root->RemoveReplaceLeftovers(CString(),
                                   [&listName](std::string_view name) { return name == listName; });
    for (const PhotoPass& pass : kPhotoPasses) {
        m_root->RemoveReplaceLeftovers(BackupPhotoFolder(pass.folder), CListPhotos::IsPhotoFileName);
    }
    m_sync.emplace();
    return true;
}

bool CBackupEngine::FlushDisk()
{
    if (!m_sync || m_sync->Finish()) {
        m_sync.reset();
        return true;
    }
    const CString reason = CAppBase::GetLastErrorText();
    const CString folder = FileSystem::FromNative(m_sync->FailedFolder());
    m_sync.reset();
    return m_doc.Feedback().AskMessage(kStopBackupAfterError, MB_YESNO, folder.GetString(),
                                       reason.GetString()) != IDYES;
}

CConfinedFolder::Ptr CBackupEngine::TargetFolder(const CString& relative)
{
    auto found = m_folders.find(relative);
    if (found != m_folders.end()) {
        return found->second;
    }
    if (!relative.IsEmpty() && !m_root->MakeFolders(relative)) {
        return nullptr;
    }
    CConfinedFolder::Ptr folder = relative.IsEmpty() ? m_root : m_root->OpenFolder(relative);
    if (!folder->IsOpen()) {
        return nullptr;
    }
    m_folders[relative] = folder;
    return folder;
}

bool CBackupEngine::CopyItem(const CFilePlace& source, const CString& targetFolder)
{
    const CString name = GetFileNameOfPath(source.Path());
    m_monitor.ShowBackupStatus(name);
    for (;;) {
        errno = 0;
        const CConfinedFolder::Ptr folder = TargetFolder(targetFolder);
        int error = folder == nullptr ? (errno != 0 ? errno : EIO) : 0;
        if (folder != nullptr) {
            const CFilePlace target(folder, name);
            // A copy as new as its source is up to date; so is a missing source with no copy.
            if (m_changedOnly && WriteTime(target) >= WriteTime(source)) {
                return true;
            }
            error = CopyFile(source, target);
        } else if (!CLinksMet::IsNoted(error)) {
            m_doc.Feedback().ShowWarningMessage(kCannotCreateBackupFolder, 0,
                                                m_root->PathOf(targetFolder).GetString(),
                                                ErrorText(error).GetString());
            return false;
        }
        if (error == 0 || CLinksMet::IsNoted(error)) {
            return true;
        }
        if (error == ENOSPC || error == EDQUOT) {
            if (!FlushDisk() || !NextDisk(true) || !OpenDestination()) {
                return false;
            }
            continue;
        }
        return m_doc.Feedback().AskMessage(kStopBackupAfterError, MB_YESNO, source.Path().GetString(),
                                           ErrorText(error).GetString()) != IDYES;
    }
}

int CBackupEngine::CopyFile(const CFilePlace& source, const CFilePlace& target)
{
    errno = 0;
    if (CopySingleFile(source, target)) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

bool CBackupEngine::NextDisk(bool diskFull)
{
    for (;;) {
        // Disks are counted from 1, as the user labels them.
        const QuestionNumber insertDisk = diskFull ? kBackupDiskFull : kInsertBackupDisk;
        if (m_doc.Feedback().AskMessage(insertDisk, MB_OKCANCEL, m_destination.GetString(), m_disk + 1) !=
            IDOK) {
            return false;
        }
        // A fresh disk has no backup folder yet; one that cannot be made is reported, and the
        // user may insert another disk or cancel.
        if (FolderExists(m_destination) || CreateFolders(m_destination)) {
            ++m_disk;
            return true;
        }
    }
}

bool CBackupEngine::CreateFolders(const CString& folder)
{
    for (int end = folder.Find('/', 1);; end = folder.Find('/', end + 1)) {
        CString part = end < 0 ? folder : folder.Left(end);
        if (!part.IsEmpty() && !FolderExists(part)) {
            errno = 0;
            if (!FileSystem::CreateFolder(part)) {
                CString reason = CAppBase::GetLastErrorText();
                m_doc.Feedback().ShowWarningMessage(kCannotCreateBackupFolder, 0, part.GetString(),
                                                    reason.GetString());
                return false;
            }
        }
        if (end < 0) {
            return true;
        }
    }
}
