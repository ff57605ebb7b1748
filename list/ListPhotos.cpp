/*
 * Keeps a list's photo slots tied to its rows and to the files on disk. A photo is added in three
 * steps: PrepareRegistration takes or checks a slot and works out every file place beneath the
 * list's folder; the registration's Run makes the files; FinishRegistration copies the results
 * into the slot, reports the outcome and frees a slot it took on failure. ImportPhotoImage runs
 * the three in order. File names come from the slot number and the kind, placed flat in the photo
 * folder or in the kind's subfolder according to the slot's flatFiles flag. Thumbnails are read on
 * demand and kept in the slot record.
 */
#include "list/ListPhotos.h"

#include "list/DisplayOrder.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ListRecords.h"
#include "list/ListUndo.h"
#include "list/PhotoPlaceholder.h"
#include "list/PhotoRegistration.h"
#include "list/drawing/DrawingData.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

CListPhotos::CListPhotos(CListPhotoSlots& slots, CListRows& rows, CDisplayOrder& display, CListUndo& undo,
                         const CListPlace& place, const CListSettings& settings, IListHost& host)
    : m_slots(slots), m_rows(rows), m_display(display), m_undo(undo), m_place(place), m_settings(settings),
      m_host(host), m_drawingHost(host)
{
}

CString CListPhotos::VersionString() const
{
    return m_host.GetVersionString();
}

int CListPhotos::AllocPhotoRecord()
{
    return m_slots.TakeFree();
}

bool CListPhotos::AddPhotoToRow(int displayRow, int position, int photo, int undoKind)
{
    // Returns false with no change and no message for a display index out of range or a photo
    // outside the slot range; a row index at or above kMaxRows is refused the same way.
    if (displayRow < 0 || displayRow >= m_display.Count() || !CListPhotoSlots::IsIndex(photo)) {
        return false;
    }
    int row = m_display.RowAt(displayRow);
    if (row >= kMaxRows) {
        return false;
    }
    // A negative row is the new-row line; a free row is only found here and is taken further down,
    // after the snapshot.
    bool newRow = row < 0;
    if (newRow) {
        // The before image is taken while the new row is still free and the display still shows
        // the new-row line, so that undo gives both back.
        row = m_rows.FindFree(0);
        if (row < 0) {
            m_host.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
            return false;
        }
    }
    if (!newRow && m_rows[row].photoCount >= kMaxPhotosPerRow) {
        m_host.Feedback().ShowErrorMessage(kNoRoomForPhoto, 0);
        return false;
    }
    // Taken after every refusal check, so a refused add records no undo step.
    m_undo.SaveSnapshot(undoKind, row, 0);
    if (newRow) {
        m_rows.Take(row);
        m_display.SetRow(displayRow, row);
    }
    ProductRecord& record = m_rows.Edit(row);
    int count = record.photoCount;
    // Example: with 3 photos, position 1 moves entries 2 and 1 to 3 and 2 and puts the photo at 1;
    // position -1 or 7 appends it at 3.
    if (position < 0 || position > count) {
        position = count;
    }
    for (int i = count; i > position; --i) {
        record.photos[i] = record.photos[i - 1];
    }
    record.photos[position] = photo;
    record.photoCount = count + 1;
    record.lastChange = CDateEx(COleDateTime::GetCurrentTime());
    // Only undo kind 1 takes a second snapshot, with last argument 1, once the row already holds
    // the photo.
    if (undoKind == 1) {
        m_undo.SaveSnapshot(1, row, 1);
    }
    return true;
}

int CListPhotos::ImportPhotoImage(const CFilePlace& source, int slot, const CFilePlace& drawing, int rotation)
{
    // Runs all three registration steps on the calling thread; -1 without any message when Prepare
    // finds no slot.
    CPhotoRegistration registration(VersionString());
    if (!PrepareRegistration(source, slot, drawing, rotation, registration)) {
        return -1;
    }
    registration.Run();
    return FinishRegistration(registration);
}

bool CListPhotos::PrepareRegistration(const CFilePlace& source, int slot, const CFilePlace& drawing,
                                      int rotation, CPhotoRegistration& registration)
{
    // Cleared first, so that on every path the flag tells whether this call took the slot.
    registration.takenSlot = false;
    // With a source: slot -1 takes the lowest free slot, and a valid slot not in use is taken as
    // given. A slot already in use is reused and not marked as taken. Without a source, as
    // RotateRight and RotateLeft call it, the slot must already be in use.
    if (!source.IsEmpty()) {
        if (slot == -1) {
            slot = AllocPhotoRecord();
            if (slot < 0) {
                return false;
            }
            registration.takenSlot = true;
        } else if (!CListPhotoSlots::IsIndex(slot)) {
            return false;
        } else if (!m_slots.IsInUse(slot)) {
            m_slots.Take(slot);
            registration.takenSlot = true;
        }
    } else if (!m_slots.IsInUse(slot)) {
        return false;
    }
    // A new photo's files go directly into the photo folder until the list is saved.
    const bool flat = !source.IsEmpty() || m_slots[slot].flatFiles;
    registration.slot = slot;
    registration.source = source;
    registration.drawingSource = drawing;
    registration.rotation = rotation;
    // The list's folder is opened once here and shared by all five places.
    const CConfinedFolder::Ptr root = m_place.OpenFolder();
    registration.originalPath = PlaceOf(root, slot, kOriginal, flat);
    registration.drawingPath = PlaceOf(root, slot, kDrawing, flat);
    registration.otherDrawingPath = PlaceOf(root, slot, kDrawing, !flat);
    registration.standardPath = PlaceOf(root, slot, kStandard, flat);
    registration.thumbnailPath = PlaceOf(root, slot, kThumbnail, flat);
    registration.sizes = m_settings.PhotoSizes();
    return true;
}

int CListPhotos::FinishRegistration(CPhotoRegistration& registration)
{
    using Outcome = CPhotoRegistration::Outcome;
    IListFeedback& feedback = m_host.Feedback();
    const int slot = registration.slot;
    // The slot is written even when the outcome is a failure: a positive width from Run is stored
    // before the slot may be given back.
    PhotoRecord& photo = m_slots.Edit(slot);
    // Noted here, on the list's thread, as the photo is handed on.
    m_unsynced.TakeFrom(registration.unsynced);
    // A photo that could not be copied is only warned about here; its case in the switch then
    // reaches the give-back below without a second message.
    if (registration.outcome == Outcome::kNotCopied) {
        feedback.ShowWarningMessage(kPhotoNotSaved, 0, registration.reason.GetString());
    } else if (!registration.source.IsEmpty()) {
        photo.flatFiles = true;
    }
    // Drawing reports gathered during Run are passed to the drawing host here, on the list's side.
    registration.drawingReports.ReplayTo(m_drawingHost);
    if (registration.size.cx > 0) {
        photo.width = registration.size.cx;
        photo.height = registration.size.cy;
    }
    switch (registration.outcome) {
    case Outcome::kDone:
        return slot;
    case Outcome::kUnreadable:
        feedback.ShowErrorMessage(kChosenPhotoUnreadable, 0);
        break;
    case Outcome::kTooLarge:
        feedback.ShowErrorMessage(kPhotoTooLarge, 0);
        break;
    case Outcome::kFailed:
        feedback.ReportErrorAt(registration.error.GetString(), registration.failedAt);
        break;
    case Outcome::kException:
        feedback.ReportErrorAt(nullptr, registration.failedAt);
        break;
    case Outcome::kNotCopied:
    case Outcome::kReported:
        break;
    }
    // Rows may refer to a slot this registration did not take, so only a new one is given back.
    if (registration.takenSlot) {
        GiveBack(slot);
    }
    return -1;
}

void CListPhotos::AbandonRegistration(const CPhotoRegistration& registration)
{
    if (registration.takenSlot) {
        GiveBack(registration.slot);
    }
}

void CListPhotos::Rename(int slot, const CString& name)
{
    m_slots.Edit(slot).name = name;
}

void CListPhotos::TakeEditorSave(int slot, const CString& name, CSize shown)
{
    PhotoRecord& photo = m_slots.Edit(slot);
    photo.name = name;
    photo.width = shown.cx;
    photo.height = shown.cy;
}

bool CListPhotos::IsInAnyRow(int slot) const
{
    // A slot not in use never counts, even if a row still names it.
    if (!m_slots.IsInUse(slot)) {
        return false;
    }
    // Scans every row up to the table's reach, and in each row only the filled part of its photo
    // array.
    for (int row = 0; row < m_rows.Reach(); ++row) {
        const ProductRecord& record = m_rows[row];
        const auto end = record.photos.begin() + record.photoCount;
        if (record.inUse && std::find(record.photos.begin(), end, slot) != end) {
            return true;
        }
    }
    return false;
}

void CListPhotos::GiveBack(int slot)
{
    // Only the flat-layout files are removed, the layout Prepare uses for a new photo's files;
    // then the record is reset.
    const CConfinedFolder::Ptr root = m_place.OpenFolder();
    for (FileKind kind : {kOriginal, kStandard, kThumbnail, kDrawing}) {
        PlaceOf(root, slot, kind, true).Remove();
    }
    m_slots.Edit(slot).Reset();
}

namespace {

const char* const kSubfolders[] = {"org", "m", "s", "draw"};
const char* const kEndings[] = {".jpg", "m.jpg", "s.jpg", ".drw"};

} // namespace

bool CListPhotos::IsPhotoFileName(std::string_view name)
{
    // Four digits and the ending of a kind, in either layout.
    if (name.size() < 5 ||
        !std::all_of(name.begin(), name.begin() + 4, [](char ch) { return ch >= '0' && ch <= '9'; })) {
        return false;
    }
    const std::string_view ending = name.substr(4);
    return std::any_of(std::begin(kEndings), std::end(kEndings),
                       [ending](const char* kind) { return ending == kind; });
}

const char* CListPhotos::SubfolderOf(FileKind kind)
{
    // Indexes kSubfolders by the kind's value, so the kind must be one of the four enumerators.
    return kSubfolders[kind];
}

CString CListPhotos::FileNameOf(int slot, FileKind kind)
{
    CString name;
    // An out-of-range slot gives an empty name, which CListPhotoFolder::Place turns into an empty
    // file place.
    if (!CListPhotoSlots::IsIndex(slot)) {
        return name;
    }
    // Opening a list looks for several files of every photo: the name is put together without a
    // format call, from the slot's four digits.
    static_assert(kMaxPhotos <= 10000);
    // Example: slot 12 gives the digits 0, 0, 1, 2, so kThumbnail yields "0012s.jpg"; the
    // static_assert keeps every valid slot within four digits.
    const char number[] = {static_cast<char>('0' + slot / 1000), static_cast<char>('0' + slot / 100 % 10),
                           static_cast<char>('0' + slot / 10 % 10), static_cast<char>('0' + slot % 10), '\0'};
    name += number;
    name += kEndings[kind];
    return name;
}

void CListPhotos::MakeSubfolders() const
{
    const CConfinedFolder::Ptr root = m_place.OpenFolder();
    const CString& folder = m_settings.PhotoFolderName();
    // Does nothing when the photo folder is missing: with an empty name the list's folder must be
    // open, and otherwise the name must be a folder inside it.
    if (folder.IsEmpty() ? !root->IsOpen() : root->KindOf(folder) != CConfinedFolder::Kind::Folder) {
        return;
    }
    for (FileKind kind : {kOriginal, kStandard, kThumbnail, kDrawing}) {
        root->MakeFolder(RelativeFolderOf(kind, false));
    }
}

void CListPhotos::RemoveWriteLeftovers() const
{
    const CConfinedFolder::Ptr root = m_place.OpenFolder();
    // Cleans the photo folder itself, then each kind's subfolder, passing IsPhotoFileName as the
    // name test.
    root->RemoveReplaceLeftovers(m_settings.PhotoFolderName(), IsPhotoFileName);
    for (FileKind kind : {kOriginal, kStandard, kThumbnail, kDrawing}) {
        root->RemoveReplaceLeftovers(RelativeFolderOf(kind, false), IsPhotoFileName);
    }
}

CString CListPhotos::RelativeFolderOf(FileKind kind, bool flat) const
{
    const CString& folder = m_settings.PhotoFolderName();
    if (flat) {
        return folder;
    }
    // Example: with photo folder "photos", kStandard gives "photos" flat and "photos/m" otherwise;
    // with an empty name it gives "" flat and "m" otherwise.
    return folder.IsEmpty() ? CString(kSubfolders[kind]) : folder + "/" + kSubfolders[kind];
}

CString CListPhotos::RelativePathOf(int slot, FileKind kind, bool flat) const
{
    if (!CListPhotoSlots::IsIndex(slot)) {
        return CString();
    }
    CString path = RelativeFolderOf(kind, flat);
    // The slash is left out for an empty folder. Example: slot 7, kOriginal, not flat, folder
    // "photos" gives "photos/org/0007.jpg"; flat with an empty folder gives "0007.jpg".
    if (!path.IsEmpty()) {
        path += '/';
    }
    path += FileNameOf(slot, kind).GetString();
    return path;
}

CFilePlace CListPhotos::PlaceOf(const CConfinedFolder::Ptr& root, int slot, FileKind kind, bool flat) const
{
    return CListPhotoSlots::IsIndex(slot) ? CFilePlace(root, RelativePathOf(slot, kind, flat)) : CFilePlace();
}

CFilePlace CListPhotos::PlaceOf(int slot, FileKind kind, bool flat) const
{
    // Opens the list's folder again on every call; runs that reach many files can pass an open
    // root to the overload above instead.
    return CListPhotoSlots::IsIndex(slot) ? PlaceOf(m_place.OpenFolder(), slot, kind, flat) : CFilePlace();
}

CFilePlace CListPhotos::PlaceOf(int slot, FileKind kind) const
{
    // The layout comes from the slot's flatFiles flag; an invalid slot skips the slot table and
    // ends as an empty place in the overload below.
    return PlaceOf(slot, kind, CListPhotoSlots::IsIndex(slot) && m_slots[slot].flatFiles);
}

CFilePlace CListPhotos::GetOriginalPhotoPath(int slot) const
{
    return PlaceOf(slot, kOriginal);
}

CFilePlace CListPhotos::GetMiddlePhotoPath(int slot) const
{
    return PlaceOf(slot, kStandard);
}

CFilePlace CListPhotos::GetThumbnailPath(int slot) const
{
    return PlaceOf(slot, kThumbnail);
}

CFilePlace CListPhotos::GetDrawingPath(int slot) const
{
    return PlaceOf(slot, kDrawing);
}

CBitmapEx* CListPhotos::GetThumbnailBitmap(int slot)
{
    if (!m_slots.IsInUse(slot)) {
        return nullptr;
    }
    PhotoRecord& photo = m_slots.Edit(slot);
    // A cached thumbnail that is empty is read again. When the JPEG cannot be read, a placeholder
    // of the configured thumbnail size is drawn and kept, so the file is not read again until
    // DropThumbnail.
    if (!photo.thumbnail || photo.thumbnail->IsEmpty()) {
        auto thumbnail = std::make_unique<CBitmapEx>();
        if (!thumbnail->LoadJpeg(GetThumbnailPath(slot))) {
            CPhotoPlaceholder::Draw(*thumbnail, m_settings.PhotoSizes().thumbnailSize);
        }
        photo.thumbnail = std::move(thumbnail);
    }
    return photo.thumbnail.get();
}

void CListPhotos::DropThumbnail(int slot)
{
    m_slots.Edit(slot).thumbnail.reset();
}
