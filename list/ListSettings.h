#pragma once

#include "list/InputCheckSwitches.h"
#include "list/ListLimits.h"
#include "list/OutputSortEntry.h"
#include "list/PhotoSizeSettings.h"
#include "list/PrintSettings.h"
#include "list/SortKeyEntry.h"
#include "list/WebOutputSettings.h"

#include <array>

// The settings a list keeps in its file: its title, photo folder, row sort, input check, photo
// sizes, pane split, Web output, printing and backup; and whether a save has changed the list
// since its last backup. A dialog that edits a group of settings takes a copy and sets it back.
class CListSettings
{
  public:
    using SortKeyArray = std::array<SortKeyEntry, kMaxColumns>;
    using WebSortArray = std::array<OutputSortEntry, kMaxColumns>;

    CListSettings() { Reset(); }

    // The settings of a new list.
    void Reset();

    const CString& Title() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }
    // The folder of the list's photos inside the list's folder; empty for the list's folder itself.
    const CString& PhotoFolderName() const { return m_photoFolderName; }
    void SetPhotoFolderName(const CString& name) { m_photoFolderName = name; }

    const SortKeyArray& SortKeys() const { return m_sortKeys; }
    void SetSortKeys(const SortKeyArray& keys) { m_sortKeys = keys; }
    void SetSortKey(int index, const SortKeyEntry& key) { m_sortKeys[index] = key; }

    const InputCheckSwitches& InputChecks() const { return m_inputChecks; }
    void SetInputChecks(const InputCheckSwitches& checks) { m_inputChecks = checks; }
    const PhotoSizeSettings& PhotoSizes() const { return m_photoSizes; }
    void SetPhotoSizes(const PhotoSizeSettings& sizes) { m_photoSizes = sizes; }
    // The height of the grid's pane above the photo strip.
    int SplitterPosition() const { return m_splitterPosition; }
    void SetSplitterPosition(int position) { m_splitterPosition = position; }

    const WebOutputSettings& Web() const { return m_web; }
    void SetWeb(const WebOutputSettings& web) { m_web = web; }
    // The folder the Web output writes into; empty when it has none.
    void SetWebFolder(const CString& folder) { m_web.webFolder = folder; }
    void SetWebOutputId(const CString& id) { m_web.outputId = id; }
    void SetWebSortEntries(const WebSortArray& entries) { m_web.sortEntries = entries; }
    void SetWebSortEntry(int index, const OutputSortEntry& entry) { m_web.sortEntries[index] = entry; }

    const PrintSettings& Print() const { return m_print; }
    void SetPrint(const PrintSettings& print) { m_print = print; }

    // The folder the list was last backed up into, and whether that backup may span several
    // disks.
    const CString& BackupFolder() const { return m_backupFolder; }
    bool BackupOn() const { return m_backupOn; }
    void SetBackup(const CString& folder, bool on)
    {
        m_backupFolder = folder;
        m_backupOn = on;
    }
    // Whether a save has written changes since the last completed backup.
    bool SavedChanges() const { return m_savedChanges; }
    void NoteChangesSaved() { m_savedChanges = true; }
    void NoteBackupDone() { m_savedChanges = false; }

  private:
    CString m_title;
    CString m_photoFolderName;
    SortKeyArray m_sortKeys;
    InputCheckSwitches m_inputChecks;
    PhotoSizeSettings m_photoSizes;
    int m_splitterPosition;
    WebOutputSettings m_web;
    PrintSettings m_print;
    CString m_backupFolder;
    bool m_backupOn;
    bool m_savedChanges;
};
