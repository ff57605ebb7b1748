#pragma once

#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/DeferredSync.h"
#include "platform/FilePlace.h"

#include <map>
#include <optional>

class CZantobyDoc;
class IBackupMonitor;

// Copies a list file and the four files of each of its photos into a backup folder (the list
// file beside its photo folder with the sub-folders draw, org, m and s), optionally only what
// changed since the last backup, optionally onto several disks in turn: when one is full the
// user is asked for the next, which is mounted on the same folder. The photos are read beneath
// the list's folder and the copies written beneath the backup folder without following links;
// a backup folder the list names is used only when the user chose it. The copies of a disk wait
// for it together, once the disk is done: before the next disk is asked for, and before the run
// says it has completed.
class CBackupEngine
{
  public:
    static constexpr int kProgressEnd = 30000;

    CBackupEngine(CZantobyDoc& doc, IBackupMonitor& monitor);
    virtual ~CBackupEngine() = default;
    CBackupEngine(const CBackupEngine&) = delete;
    CBackupEngine& operator=(const CBackupEngine&) = delete;

    enum class Outcome
    {
        NotStarted, // the destination was refused, or the list was not saved
        Stopped,    // copying began but did not finish
        Completed,
    };

    // One run of the backup. Keeps the destination and the several-disks choice in the list,
    // checks the destination, saves the list first (after asking) when it or the backup settings
    // changed, then copies. Once copying has begun the outcome is shown through the monitor;
    // every failure has been told to the user.
    Outcome Run(const CString& destination, bool severalDisks, bool changedOnly, bool settingsChanged);

    // A destination must be an absolute folder path.
    static bool IsValidDestination(const CString& destination);

  protected:
    // Copies one file over the target; 0 when copied, else the system's error number (ENOSPC
    // when the disk is full, ELOOP for a link, FileSystem::kNotPlainFile for a pipe or a device).
    virtual int CopyFile(const CFilePlace& source, const CFilePlace& target);

  private:
    bool CopyAll();
    // Opens the backup folder as the disk in the drive has it, and removes what copies of an
    // earlier run left half-written there when it was killed.
    bool OpenDestination();
    // Waits until the copies on the disk in the drive are on it; when they cannot be, asks
    // whether to stop (false: stop).
    bool FlushDisk();
    // Copies a file into a folder of the backup (relative to it) under its own name; false when
    // the run must end. A link met is passed over and named when the run ends.
    bool CopyItem(const CFilePlace& source, const CString& targetFolder);
    // A subfolder of the photo folder in the backup, relative to the backup folder.
    CString BackupPhotoFolder(const char* subfolder) const;
    // A folder of the backup, made when missing, once a disk; null when it cannot be made.
    CConfinedFolder::Ptr TargetFolder(const CString& relative);
    // Asks for the next disk until its folder is there or the user cancels; diskFull says first
    // that the disk in use is full.
    bool NextDisk(bool diskFull);
    // Makes the folder and every missing folder above it; false after telling the user.
    bool CreateFolders(const CString& folder);

    CZantobyDoc& m_doc;
    IBackupMonitor& m_monitor;
    CString m_destination;
    CConfinedFolder::Ptr m_root; // the backup folder on the disk in the drive
    std::map<CString, CConfinedFolder::Ptr> m_folders;
    std::optional<CDeferredSync> m_sync; // the copies on the disk in the drive
    bool m_changedOnly = false;
    bool m_severalDisks = false;
    int m_disk = 0; // disks used in this run
};
