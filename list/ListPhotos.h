#pragma once

#include "foundation/BitmapEx.h"
#include "list/ListDrawingHost.h"
#include "list/ListPlace.h"
#include "list/ListSettings.h"
#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/FilePlace.h"
#include "platform/Geometry.h"
#include "platform/UnsyncedFolders.h"

#include <string_view>

class CDisplayOrder;
class CListPhotoSlots;
class CListRows;
class CListUndo;
class CPhotoRegistration;

// The photos of a list: taking slots, adding photos to rows, the four files of each photo in
// either folder layout, registering and rendering a photo, and the thumbnails the views show.
class CListPhotos
{
  public:
    // A photo put into a row changes the row, the display line of a new row and the undo steps;
    // the files lie beneath the place's folder in the photo folder the settings name.
    CListPhotos(CListPhotoSlots& slots, CListRows& rows, CDisplayOrder& display, CListUndo& undo,
                const CListPlace& place, const CListSettings& settings, IListHost& host);

    // Lowest free slot, reset and marked in use; -1 when all are taken.
    int AllocPhotoRecord();
    // Puts the photo into the row shown at displayRow, at position (appended when it is negative
    // or past the end); the new-row line gets a new row. undoKind as CListUndo::SaveSnapshot takes it.
    bool AddPhotoToRow(int displayRow, int position, int photo, int undoKind);
    // With a source, copies it in as the slot's original (slot -1 takes a new slot) together with
    // the drawing file when one is named; then renders the standard and thumbnail JPEGs, turned
    // first by rotation quarter turns (1 left, -1 right). The slot, or -1 on failure; a slot this
    // call took is given back when it fails, any other is kept.
    int ImportPhotoImage(const CFilePlace& source, int slot, const CFilePlace& drawing, int rotation);
    // ImportPhotoImage in three steps, so that the middle one can run on another thread while
    // the list goes on: Prepare takes the slot as ImportPhotoImage does (false when there is
    // none), the registration's Run makes the files, Finish takes the outcome into the list and
    // returns the slot, or -1 after the failure was reported and a slot taken was given back.
    bool PrepareRegistration(const CFilePlace& source, int slot, const CFilePlace& drawing, int rotation,
                             CPhotoRegistration& registration);
    int FinishRegistration(CPhotoRegistration& registration);
    // Gives back the slot a prepared registration took, with what it made, without a word.
    void AbandonRegistration(const CPhotoRegistration& registration);
    // The folders of the photo files written for the list that have not waited for the disk
    // (those of photos taken in): they are flushed together before the list's file names them.
    CUnsyncedFolders& UnsyncedFolders() { return m_unsynced; }
    // Turns a photo a quarter to the right or left and renders it again; false when it failed.
    bool RotateRight(int slot) { return ImportPhotoImage(CString(), slot, CString(), -1) >= 0; }
    bool RotateLeft(int slot) { return ImportPhotoImage(CString(), slot, CString(), 1) >= 0; }

    // The name a photo is shown and found by.
    void Rename(int slot, const CString& name);
    // What the photo editor saved: the name, and the size of the part of the photo shown.
    void TakeEditorSave(int slot, const CString& name, CSize shown);
    // Whether the slot holds a photo that a row in use shows.
    bool IsInAnyRow(int slot) const;

    // The list's folder, opened now (see CListPlace::OpenFolder), and the name of the photo
    // folder inside it; empty when the photos lie in the list's folder itself, as in old lists.
    CConfinedFolder::Ptr OpenListFolder() const { return m_place.OpenFolder(); }
    const CString& FolderName() const { return m_settings.PhotoFolderName(); }
    // The program's version, which a registration's drawing reports name.
    CString VersionString() const;

    enum FileKind
    {
        kOriginal,
        kStandard,
        kThumbnail,
        kDrawing
    };
    // The name of a slot's file of a kind ("0012m.jpg"), and the subfolder of the photo folder
    // that holds the kind.
    static CString FileNameOf(int slot, FileKind kind);
    static const char* SubfolderOf(FileKind kind);
    // Whether a name is that of a photo file of any slot and kind.
    static bool IsPhotoFileName(std::string_view name);
    // The folder of a kind's files relative to the list's folder: the photo folder itself (flat;
    // empty when that is the list's folder, as in old lists) or its subfolder.
    CString RelativeFolderOf(FileKind kind, bool flat) const;
    // One file of a slot relative to the list's folder, in the layout asked for: directly in the
    // photo folder (flat) or in its subfolder; empty for a slot outside 0..9,999.
    CString RelativePathOf(int slot, FileKind kind, bool flat) const;
    // That file beneath the list's folder open as root, so that no link inside it is followed;
    // empty for a slot outside 0..9,999.
    CFilePlace PlaceOf(const CConfinedFolder::Ptr& root, int slot, FileKind kind, bool flat) const;
    // The same beneath the list's folder opened now.
    CFilePlace PlaceOf(int slot, FileKind kind, bool flat) const;

    // The four files of a slot, directly in the photo folder while the slot's files are flat;
    // empty for a slot outside 0..9,999.
    CFilePlace GetOriginalPhotoPath(int slot) const;
    CFilePlace GetMiddlePhotoPath(int slot) const;
    CFilePlace GetThumbnailPath(int slot) const;
    CFilePlace GetDrawingPath(int slot) const;

    // Makes the photo folder's subfolders that are missing (tools that drop empty folders may
    // have taken one away), when the photo folder is there.
    void MakeSubfolders() const;
    // Removes the half-written copies of photo files that a killed save or registration left in
    // the photo folder and its subfolders.
    void RemoveWriteLeftovers() const;

    // The slot's thumbnail, read on the first call (the placeholder picture when its file cannot
    // be read) and kept; null for a slot outside 0..9,999 or not in use.
    CBitmapEx* GetThumbnailBitmap(int slot);
    // Lets go of the slot's thumbnail; the next GetThumbnailBitmap reads its file again.
    void DropThumbnail(int slot);

  private:
    CFilePlace PlaceOf(int slot, FileKind kind) const;
    // Frees a slot that a failed registration took, with the files it left.
    void GiveBack(int slot);

    CListPhotoSlots& m_slots;
    CListRows& m_rows;
    CDisplayOrder& m_display;
    CListUndo& m_undo;
    const CListPlace& m_place;
    const CListSettings& m_settings;
    IListHost& m_host;
    CListDrawingHost m_drawingHost;
    CUnsyncedFolders m_unsynced;
};
