#pragma once

#include "list/PhotoRecord.h"
#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/FilePlace.h"
#include "platform/UnsyncedFolders.h"
#include "res/messages/MessageNames.h"

#include <vector>

class CZantobyDoc;
class ProductRecord;

// Saves a list: the first save of an untitled list, which gives it its own file and companion
// photo and Web folders, and every save's tidying around the writing of the list file: blank
// rows, photos that no row shows, and photo files still lying loose in the photo folder.
class CListSaver
{
  public:
    explicit CListSaver(CZantobyDoc& doc) : m_doc(doc) {}

    // The save command: an untitled list asks for its file first. False when cancelled or failed.
    bool DoSave(const CString& path);
    // The save-as command: asks for a file, and saves the list there with photo and Web folders
    // of its own beside it; a saved list's file and folders stay as they were (its own file
    // chosen again saves it where it is). The list then goes by the new file.
    bool DoSaveAs();
    // Saves to the path after the photo editors on the list's photos have saved their changes.
    bool OnSaveDocument(const CString& path);
    // Tidies the list and writes its file; keepViews false first has the views store their
    // state (the splitter). The file is replaced only when the new one is complete.
    bool WriteListFile(const CString& path, bool keepViews);
    // Sets aside, as the files of photos that no row shows are, the photo files in the photo
    // folder and its subfolders of slots the list does not hold: copies that an import or a save
    // killed before the list's file named them left there. Files of a slot in use or open in the
    // photo editor are never touched, nor anything in a list's own folder (old lists keep their
    // photos there, among the user's files). Only the holder of the list may call it.
    void SetAsideStrayPhotoFiles();

  private:
    enum class CopyResult
    {
        Copied,
        Skipped, // failed, and the user carries on
        Stop,
    };
    // Copies one photo file over its target. On failure the user chooses whether to stop the
    // save; a link met is not asked about, but named once when the save ends.
    CopyResult CopyOrAsk(const CFilePlace& source, const CFilePlace& target);
    // Warns and returns true when the list may not be written.
    bool IsRefusedAsReadOnly() const;
    bool SaveUnderNewName();
    // Whether folder is or holds the list's own file, photo folder or Web folder.
    bool HoldsOwnFiles(const CString& folder) const;
    // An existing folder is replaced when the user agrees; false after a warning when it stays.
    bool ReplaceFolder(const CString& folder, QuestionNumber question, WarningNumber cannotDelete);
    // The photos and Web files of the list into the folders made for it under its new name.
    bool CopyCompanionFolders(const CString& photoFolder, const CString& webFolder);
    // The files of every photo in use into the photo folder, each where it lies in the list's own.
    bool CopyPhotosInto(const CString& photoFolder);
    // The list's Web folder as a root to copy from when the user chose it (it lies in the list's
    // folder, or was chosen on this account); else null.
    CConfinedFolder::Ptr OpenWebFolderToCopy() const;
    // A photo that no row shows: its slot is freed before the list file is written, its files
    // are set aside only once the new file is in place.
    // Its files are named relative to the list's folder.
    struct UnusedPhoto
    {
        int slot;
        PhotoRecord record;
        CString original;
        CString others[3]; // standard, thumbnail, drawing
    };
    bool IsBlankRow(const ProductRecord& row) const;
    bool RemoveBlankRows();
    std::vector<UnusedPhoto> ReleaseUnusedPhotos();
    // The photos' files are reached beneath the list's folder open as root.
    void SetAsidePhotoFiles(const CConfinedFolder::Ptr& root, const std::vector<UnusedPhoto>& unused);
    void RestorePhotos(std::vector<UnusedPhoto>& unused);
    // Copies the loose photos into their subfolders, has every photo file written without waiting
    // for the disk flushed, and only then removes the loose files of those copied whole. False
    // when the user stopped at a copy that failed or the flush failed: the copies of this save go
    // again and the photos stay loose.
    bool MoveLoosePhotos(const CConfinedFolder::Ptr& root);
    // Waits until the files written into the folders without waiting for the disk are on it;
    // false after telling the user which folder could not be flushed.
    bool Flush(CUnsyncedFolders& folders);

    CZantobyDoc& m_doc;
};
