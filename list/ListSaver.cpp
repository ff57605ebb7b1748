#include "list/ListSaver.h"

#include "foundation/AppBase.h"
#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "foundation/TextHelper.h"
#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/IListView.h"
#include "list/ListFileFormat.h"
#include "list/ListFileNames.h"
#include "list/ListFileWriter.h"
#include "list/ListLifecycle.h"
#include "list/ListPhotoFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/FileException.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/MessageBox.h"
#include "platform/SystemText.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <exception>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr CListPhotos::FileKind kPhotoFileKinds[] = {CListPhotos::kOriginal, CListPhotos::kStandard,
                                                     CListPhotos::kThumbnail, CListPhotos::kDrawing};

// The first moment of the day two days before today.
std::time_t TwoDaysBeforeToday()
{
    std::time_t now = std::time(nullptr);
    std::tm day = {};
    localtime_r(&now, &day);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_mday -= 2;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

} // namespace

bool CListSaver::DoSave(const CString& path)
{
    if (IsRefusedAsReadOnly()) {
        return false;
    }
    if (!m_doc.Place().IsUntitled()) {
        return OnSaveDocument(path.IsEmpty() ? m_doc.GetPathName() : path);
    }
    return SaveUnderNewName();
}

bool CListSaver::DoSaveAs()
{
    return !IsRefusedAsReadOnly() && SaveUnderNewName();
}

bool CListSaver::IsRefusedAsReadOnly() const
{
    if (m_doc.Place().IsReadOnly()) {
        m_doc.Feedback().ShowWarningMessage(kReadOnlyListNotSaved, 0);
        return true;
    }
    return false;
}

bool CListSaver::HoldsOwnFiles(const CString& folder) const
{
    const CListPlace& place = m_doc.Place();
    const CString& photoFolderName = m_doc.Settings().PhotoFolderName();
    const CString own[] = {
        place.FilePath(),
        photoFolderName.IsEmpty() ? place.Folder() : place.Folder() + "/" + photoFolderName,
        CListFileNames::ResolveWebFolder(m_doc.Settings().Web().webFolder, place.Folder()),
    };
    return std::any_of(std::begin(own), std::end(own), [&folder](const CString& path) {
        return !path.IsEmpty() && FileSystem::IsSameOrInside(path, folder);
    });
}

bool CListSaver::ReplaceFolder(const CString& folder, QuestionNumber question, WarningNumber cannotDelete)
{
    IListFeedback& feedback = m_doc.Feedback();
    if (!FolderExists(folder)) {
        return true;
    }
    // The list's own file and folders stay as they are for the list saved under another name.
    if (HoldsOwnFiles(folder) ||
        (feedback.AskMessage(question, MB_YESNO, folder.GetString()) == IDYES && !DeletePath(folder))) {
        feedback.ShowWarningMessage(cannotDelete, 0, folder.GetString());
        return false;
    }
    return true;
}

bool CListSaver::SaveUnderNewName()
{
    IListFeedback& feedback = m_doc.Feedback();
    IListHost& host = m_doc.Host();
    const bool untitled = m_doc.Place().IsUntitled();
    const CString initial = untitled
                                ? host.GetNewEntryFolder() + "/" + GetFileNameOfPath(m_doc.Place().WorkPath())
                                : m_doc.GetPathName();
    CString chosen;
    if (!m_doc.Dialogs().RunSaveFileDialog(initial, "zbk", "ZBKﾌｧｲﾙ(*.zbk)|*.zbk|全てのﾌｧｲﾙ(*.*)|*.*||",
                                           chosen)) {
        return false;
    }
    chosen = FileSystem::GetFullPath(chosen);
    // Its own file again: a save where it is, which keeps its photos and Web files in place.
    if (!untitled && FileSystem::IsSameOrInside(chosen, m_doc.GetPathName()) &&
        FileSystem::IsSameOrInside(m_doc.GetPathName(), chosen)) {
        return OnSaveDocument(m_doc.GetPathName());
    }
    CString folder = GetFolderOfPath(chosen);
    CString name = GetBaseNameOfPath(chosen);
    CString photoFolderName = CListFileNames::StandardPhotoFolderName(chosen);
    CString photoFolder = folder + "/" + photoFolderName;
    CString webFolder = folder + "/Web-" + name;
    host.SetNewEntryFolder(folder);

    // A list that is open on that file keeps it, with its photos and Web files.
    LockFile claim;
    if (!claim.Acquire(chosen + "$") && claim.GetFailure() == 0) {
        feedback.ShowWarningMessage(kListInUseNotOverwritten, 0, chosen.GetString());
        return false;
    }
    if (!ReplaceFolder(photoFolder, kOverwritePhotoFolder, kCannotDeletePhotoFolder) ||
        !ReplaceFolder(webFolder, kOverwriteWebFolder, kCannotDeleteWebFolder)) {
        return false;
    }
    // The folder's name is stored as it stands in the list file, so it must read back whole.
    if (!CListFileFormat::IsStorableRawText(photoFolderName) || !FileSystem::CreateFolder(photoFolder)) {
        feedback.ShowWarningMessage(kCannotCreatePhotoFolder, 0, photoFolder.GetString());
        return false;
    }
    if (!CopyCompanionFolders(photoFolder, webFolder)) {
        return false;
    }
    if (untitled) {
        m_doc.DeleteWorkFolders();
    }
    // The list goes by its new file from now on: the file it was read from keeps what it has, and
    // a copy saved under a name of its own is no sample any more.
    m_doc.Place().SettleInFolder(folder);
    m_doc.Place().SetSample(false);
    m_doc.Place().TakeClaim(std::move(claim));
    m_doc.Settings().SetPhotoFolderName(photoFolderName);
    m_doc.Settings().SetWebFolder(webFolder);
    m_doc.SetPathName(chosen, true);
    // Claimed like any list that was opened from its file, even when this first write fails and
    // a later save writes it.
    if (!m_doc.Place().HoldsLock()) {
        m_doc.Place().Claim(chosen);
    }
    return OnSaveDocument(chosen);
}

bool CListSaver::CopyCompanionFolders(const CString& photoFolder, const CString& webFolder)
{
    IListFeedback& feedback = m_doc.Feedback();
    // What a saved list's folders hold is reached without following their links; the first met
    // is named once the copies are made.
    CLinksMet links;
    // The copies wait for the disk together with the list's other new photo files, before its
    // new file names them.
    CUnsyncedFolders::Scope waitLater(m_doc.Photos().UnsyncedFolders());
    const bool untitled = m_doc.Place().IsUntitled();
    if (untitled &&
        !CopyFiles(m_doc.Place().Folder() + "/" + m_doc.Settings().PhotoFolderName() + "/*.*", photoFolder)) {
        feedback.ShowWarningMessage(kNewPhotoFilesNotSaved, 0);
        return false;
    }
    if (!untitled && !CopyPhotosInto(photoFolder)) {
        return false;
    }
    if (!m_doc.Settings().Web().webFolder.IsEmpty()) {
        if (!FileSystem::CreateFolder(webFolder)) {
            feedback.ShowWarningMessage(kCannotCreateWebFolder, 0, webFolder.GetString());
            return false;
        }
        const CConfinedFolder::Ptr web = OpenWebFolderToCopy();
        // A folder inside the list's Web folder would receive a copy of itself.
        if (web != nullptr && web->IsOpen() && !FileSystem::IsSameOrInside(webFolder, web->Path()) &&
            !CopyFolderContents(web, CConfinedFolder::Open(webFolder))) {
            feedback.ShowWarningMessage(kNewWebFilesNotSaved, 0);
            return false;
        }
    }
    if (const CString link = links.First(); !link.IsEmpty()) {
        feedback.ShowWarningMessage(kLinkInListFolder, 0, link.GetString());
    }
    return true;
}

bool CListSaver::CopyPhotosInto(const CString& photoFolder)
{
    const CConfinedFolder::Ptr target = CConfinedFolder::Open(photoFolder);
    bool made = target->IsOpen();
    for (auto kind : kPhotoFileKinds) {
        made = made && target->MakeFolder(CListPhotos::SubfolderOf(kind));
    }
    if (!made) {
        m_doc.Feedback().ShowWarningMessage(kCannotCreatePhotoFolder, 0, photoFolder.GetString());
        return false;
    }
    // Each photo's files go to the same place in the copy's photo folder, loose or in its
    // subfolders as they are now; the save then moves loose ones as it does in every list.
    const CListPhotoFolder source(m_doc.Photos());
    for (int slot = 0; slot < m_doc.PhotoReach(); ++slot) {
        const PhotoRecord& photo = m_doc.GetPhoto(slot);
        if (!photo.inUse) {
            continue;
        }
        for (auto kind : kPhotoFileKinds) {
            const CFilePlace from = source.Place(slot, kind, photo.flatFiles);
            // Most photos were never drawn on and have no drawing file.
            if (kind == CListPhotos::kDrawing && !from.Exists()) {
                continue;
            }
            const CString name = CListPhotos::FileNameOf(slot, kind);
            const CFilePlace to(
                target, photo.flatFiles ? name : CString(CListPhotos::SubfolderOf(kind)) + "/" + name);
            if (CopyOrAsk(from, to) == CopyResult::Stop) {
                return false;
            }
        }
    }
    return true;
}

CConfinedFolder::Ptr CListSaver::OpenWebFolderToCopy() const
{
    const CListPlace& place = m_doc.Place();
    CString web = CListFileNames::ResolveWebFolder(m_doc.Settings().Web().webFolder, place.Folder());
    if (!CListFileNames::IsFolderPath(web)) {
        return nullptr;
    }
    if (web[web.GetLength() - 1] == '/') {
        web = web.Left(web.GetLength() - 1);
    }
    // Only a folder the user chose gives its contents: one that a received list named may be any
    // folder of theirs.
    const CString inside = place.Folder() + "/";
    if (web.GetLength() > inside.GetLength() && web.Left(inside.GetLength()) == inside) {
        return place.OpenFolder()->OpenFolder(web.Mid(inside.GetLength()));
    }
    if (m_doc.Host().IsChosenFolder(IListHost::FolderUse::Web, web)) {
        return CConfinedFolder::Open(web);
    }
    return nullptr;
}

bool CListSaver::OnSaveDocument(const CString& path)
{
    for (int photo : m_doc.Place().PhotosInEditor()) {
        m_doc.Host().SavePhotoEditorIfModified(CListLifecycle::EditorPath(m_doc.GetPathName(), photo));
    }
    return WriteListFile(path, false);
}

bool CListSaver::WriteListFile(const CString& path, bool keepViews)
{
    IListFeedback& feedback = m_doc.Feedback();
    // Whichever command saves it (a backup too), a list opened read-only keeps its file.
    if (m_doc.Place().IsReadOnly() &&
        FileSystem::GetFullPath(path) == FileSystem::GetFullPath(m_doc.GetPathName())) {
        feedback.ShowWarningMessage(kReadOnlyListNotSaved, 0);
        return false;
    }
    // A share that went away leaves its empty mount point at the list's path.
    const bool ownFolder = GetFolderOfPath(FileSystem::GetFullPath(path)) == m_doc.Place().Folder();
    if (ownFolder) {
        const CString changed = m_doc.Place().FolderChange(m_doc.Settings().PhotoFolderName());
        if (!changed.IsEmpty()) {
            feedback.ShowWarningMessage(kListNotSaved, 0, m_doc.Place().Folder().GetString(),
                                        changed.GetString());
            return false;
        }
    }
    bool written = false;
    std::vector<UnusedPhoto> unused;
    // The photo folder's links are never followed; the first met is named when the save ends.
    CLinksMet links;
    const CConfinedFolder::Ptr root = m_doc.Place().OpenFolder();
    try {
        if (m_doc.Place().IsSample() && m_doc.IsModified() &&
            feedback.AskMessage(kSaveSampleList, MB_OKCANCEL) != IDOK) {
            return false;
        }
        feedback.SetProgressText("空白行の削除中");
        if (RemoveBlankRows()) {
            feedback.SetProgressText("未使用写真の削除中");
            unused = ReleaseUnusedPhotos();
            // The photos move into their subfolders, and are on the disk, before the file that
            // says they are there; what a save killed while moving them left half-written goes
            // first.
            feedback.SetProgressText("JPEG写真ﾃﾞｰﾀを保存中");
            m_doc.Photos().RemoveWriteLeftovers();
            if (MoveLoosePhotos(root)) {
                if (!keepViews) {
                    m_doc.UpdateAllViews(nullptr, kHintStoreSplitter);
                }
                // A save that was killed halfway left its temporary file beside the list.
                FileSystem::RemoveReplaceLeftovers(path);
                // The new file is on the disk under its name before the photos the old one named
                // are set aside.
                CUnsyncedFolders listFolder;
                bool made = false;
                {
                    CUnsyncedFolders::Scope waitLater(listFolder);
                    made = CListFileWriter(m_doc).Write(path);
                }
                if (made && Flush(listFolder)) {
                    written = true;
                    if (ownFolder) {
                        m_doc.Place().RememberFolder(m_doc.Settings().PhotoFolderName());
                    }
                    // The old file may have named them until now.
                    SetAsidePhotoFiles(root, unused);
                    if (ownFolder) {
                        SetAsideStrayPhotoFiles();
                    }
                    m_doc.Undo().DeleteFiles(0);
                    if (m_doc.IsModified()) {
                        m_doc.Settings().NoteChangesSaved();
                    }
                    m_doc.SetModifiedFlag(false);
                } else if (!made) {
                    // The writer leaves errno telling why the file could not be made.
                    feedback.ShowErrorMessage(kCannotOpenNamedFileForSaving, 0, path.GetString(),
                                              CAppBase::GetLastErrorText().GetString());
                }
            }
        }
    } catch (const CFileException& error) {
        // A full disk, or a write refused: the old file is as it was, so nothing is lost.
        const CString& file = error.m_strFileName.IsEmpty() ? path : error.m_strFileName;
        feedback.ShowErrorMessage(kFileNotSaved, 0, file.GetString(),
                                  SystemErrorText(error.m_lOsError).GetString());
    } catch (const std::exception&) {
        feedback.ReportError();
    }
    if (!written) {
        RestorePhotos(unused);
    }
    feedback.ClearProgressText();
    if (const CString link = links.First(); !link.IsEmpty()) {
        feedback.ShowWarningMessage(kLinkInListFolder, 0, link.GetString());
    }
    if (const CString met = links.FirstNotPlainFile(); !met.IsEmpty()) {
        feedback.ShowWarningMessage(kNotPlainFileMet, 0, met.GetString());
    }
    return written;
}

bool CListSaver::Flush(CUnsyncedFolders& folders)
{
    if (folders.Flush()) {
        return true;
    }
    const CString cause = SystemErrorText(errno);
    m_doc.Feedback().ShowWarningMessage(
        kListNotSaved, 0, FileSystem::FromNative(folders.FailedFolder()).GetString(), cause.GetString());
    return false;
}

CListSaver::CopyResult CListSaver::CopyOrAsk(const CFilePlace& source, const CFilePlace& target)
{
    errno = 0;
    if (CopySingleFile(source, target)) {
        return CopyResult::Copied;
    }
    if (CLinksMet::IsNoted(errno)) {
        return CopyResult::Skipped;
    }
    CString reason = CAppBase::GetLastErrorText();
    return m_doc.Feedback().AskMessage(kStopSaveAfterPhotoFailure, MB_YESNO, reason.GetString()) == IDYES
               ? CopyResult::Stop
               : CopyResult::Skipped;
}

bool CListSaver::IsBlankRow(const ProductRecord& row) const
{
    if (row.photoCount > 0) {
        return false;
    }
    if (!row.HasCells()) {
        return true;
    }
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        const CellRecord& cell = row.GetCell(slot);
        switch (m_doc.Columns().OfSlot(slot).type) {
        case ColumnType::YesNo:
            if (cell.yesNo) {
                return false;
            }
            break;
        case ColumnType::Text:
        case ColumnType::Mark:
            if (!cell.text.IsEmpty()) {
                return false;
            }
            break;
        case ColumnType::Number:
            if (cell.number.IsValid() && cell.number.GetValue().GetUnits() != 0) {
                return false;
            }
            break;
        case ColumnType::Date:
            if (cell.date.IsValid()) {
                return false;
            }
            break;
        case ColumnType::None:
            break;
        }
    }
    return true;
}

bool CListSaver::RemoveBlankRows()
{
    std::vector<int> blank;
    for (int row = 0; row < m_doc.RowReach(); ++row) {
        if (m_doc.IsRowInUse(row) && IsBlankRow(m_doc.GetRow(row))) {
            blank.push_back(row);
        }
    }
    if (!blank.empty()) {
        int answer = m_doc.Feedback().AskMessage(kDeleteBlankLines, MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            return false;
        }
        if (answer == IDYES) {
            for (int row : blank) {
                m_doc.ReleaseRow(row);
            }
        }
    }
    // Display entries of rows that are gone would each show a new-row line: one stays.
    const bool changed = m_doc.Display().KeepRows([this](int row) { return m_doc.IsRowInUse(row); });
    if (changed) {
        m_doc.UpdateAllViews(nullptr, kHintAllRows);
    }
    return true;
}

std::vector<CListSaver::UnusedPhoto> CListSaver::ReleaseUnusedPhotos()
{
    std::vector<bool> referenced(kMaxPhotos, false);
    for (int row = 0; row < m_doc.RowReach(); ++row) {
        const ProductRecord& record = m_doc.GetRow(row);
        for (int i = 0; record.inUse && i < record.photoCount; ++i) {
            int photo = record.photos[i];
            if (photo >= 0 && photo < kMaxPhotos) {
                referenced[photo] = true;
            }
        }
    }
    const CListPhotos& photos = m_doc.Photos();
    std::vector<UnusedPhoto> unused;
    for (int slot = 0; slot < m_doc.PhotoReach(); ++slot) {
        // A photo open in the editor keeps its slot until the editor closes: the editor's save
        // would otherwise write over the photo that takes the slot next.
        if (!m_doc.IsPhotoInUse(slot) || referenced[slot] || m_doc.Place().IsInEditor(slot)) {
            continue;
        }
        PhotoRecord& photo = m_doc.EditPhoto(slot);
        UnusedPhoto& entry = unused.emplace_back();
        entry.slot = slot;
        entry.original = photos.RelativePathOf(slot, CListPhotos::kOriginal, photo.flatFiles);
        entry.others[0] = photos.RelativePathOf(slot, CListPhotos::kStandard, photo.flatFiles);
        entry.others[1] = photos.RelativePathOf(slot, CListPhotos::kThumbnail, photo.flatFiles);
        entry.others[2] = photos.RelativePathOf(slot, CListPhotos::kDrawing, photo.flatFiles);
        entry.record = std::move(photo);
        photo.Reset();
    }
    return unused;
}

void CListSaver::SetAsidePhotoFiles(const CConfinedFolder::Ptr& root, const std::vector<UnusedPhoto>& unused)
{
    if (unused.empty()) {
        return;
    }
    const CString org = m_doc.Photos().RelativeFolderOf(CListPhotos::kOriginal, false);
    const CString tag = "x" + GetToday().FormatDate("YYMMDD");
    std::vector<FileSystem::Entry> kept;
    root->List(org, kept);
    std::erase_if(kept, [](const FileSystem::Entry& entry) {
        return entry.isDirectory || entry.isLink || !MatchFileName(entry.name, "x*.jpg");
    });
    int number =
        static_cast<int>(std::count_if(kept.begin(), kept.end(), [&tag](const FileSystem::Entry& entry) {
            return MatchFileName(entry.name, tag + "*.jpg");
        }));
    const std::time_t now = std::time(nullptr);
    for (const UnusedPhoto& photo : unused) {
        // Numbers that are taken already are skipped, so that no kept original is replaced: the
        // move itself never replaces what appeared at its name meanwhile.
        CString name;
        bool moved = false;
        for (;;) {
            name.Format("%s/%s-%04d.jpg", org.GetString(), tag.GetString(), number++);
            if (root->KindOf(name) != CConfinedFolder::Kind::Missing) {
                continue;
            }
            moved = root->Rename(photo.original, name);
            if (moved || errno != EEXIST) {
                break;
            }
        }
        // A file moved aside is kept for two days from now, not from when the photo was taken in.
        if (moved) {
            root->SetWriteTime(name, now);
        }
        for (const CString& other : photo.others) {
            root->Remove(other);
        }
    }
    const std::time_t before = TwoDaysBeforeToday();
    for (const FileSystem::Entry& entry : kept) {
        FileSystem::Info info;
        const CString path = org + "/" + entry.name;
        if (entry.lossless && root->GetInfo(path, info) && info.writeTime < before) {
            root->Remove(path);
        }
    }
}

void CListSaver::SetAsideStrayPhotoFiles()
{
    if (m_doc.Settings().PhotoFolderName().IsEmpty()) {
        return;
    }
    const CConfinedFolder::Ptr root = m_doc.Place().OpenFolder();
    const CListPhotos& photos = m_doc.Photos();
    // The slots of stray files, in either layout: in the photo folder itself a file of any kind,
    // in a subfolder one of the subfolder's kind.
    std::set<std::pair<int, bool>> strays;
    auto look = [&](const CString& folder, bool flat, CListPhotos::FileKind kind) {
        std::vector<FileSystem::Entry> entries;
        root->List(folder, entries);
        for (const FileSystem::Entry& entry : entries) {
            if (entry.isDirectory || entry.isLink || !entry.lossless ||
                !CListPhotos::IsPhotoFileName(entry.name.view())) {
                continue;
            }
            const int slot = CTextHelper::ToInt(entry.name.view().substr(0, 4));
            if (!m_doc.IsPhotoInUse(slot) && !m_doc.Place().IsInEditor(slot) &&
                (flat || entry.name == CListPhotos::FileNameOf(slot, kind))) {
                strays.emplace(slot, flat);
            }
        }
    };
    look(photos.RelativeFolderOf(CListPhotos::kOriginal, true), true, CListPhotos::kOriginal);
    for (auto kind :
         {CListPhotos::kOriginal, CListPhotos::kStandard, CListPhotos::kThumbnail, CListPhotos::kDrawing}) {
        look(photos.RelativeFolderOf(kind, false), false, kind);
    }
    if (strays.empty()) {
        return;
    }
    // The originals are set aside in the subfolder of originals.
    photos.MakeSubfolders();
    std::vector<UnusedPhoto> files;
    for (const auto& [slot, flat] : strays) {
        UnusedPhoto& entry = files.emplace_back();
        entry.slot = slot;
        entry.original = photos.RelativePathOf(slot, CListPhotos::kOriginal, flat);
        entry.others[0] = photos.RelativePathOf(slot, CListPhotos::kStandard, flat);
        entry.others[1] = photos.RelativePathOf(slot, CListPhotos::kThumbnail, flat);
        entry.others[2] = photos.RelativePathOf(slot, CListPhotos::kDrawing, flat);
    }
    SetAsidePhotoFiles(root, files);
}

void CListSaver::RestorePhotos(std::vector<UnusedPhoto>& unused)
{
    // The list was not saved: it keeps the photos it had, as its old file does.
    for (UnusedPhoto& photo : unused) {
        m_doc.EditPhoto(photo.slot) = std::move(photo.record);
    }
    unused.clear();
}

bool CListSaver::MoveLoosePhotos(const CConfinedFolder::Ptr& root)
{
    const CListPhotos& photos = m_doc.Photos();
    struct Move
    {
        CFilePlace from;
        CFilePlace to;
    };
    // What lies in the subfolders for a photo that stays loose is stale or partial, and would
    // mislead a reader: its original copy goes first, so that it is never there alone.
    auto removeCopies = [](const std::vector<Move>& moves) {
        for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
            move->to.Remove();
        }
    };
    // The photos copied whole, by slot.
    std::vector<std::pair<int, std::vector<Move>>> copied;
    bool stopped = false;
    {
        // The copies wait for the disk together with the photos taken in, before a loose file goes.
        CUnsyncedFolders::Scope waitLater(m_doc.Photos().UnsyncedFolders());
        bool foldersChecked = false;
        for (int slot = 0; slot < m_doc.PhotoReach() && !stopped; ++slot) {
            if (!m_doc.IsPhotoInUse(slot) || !m_doc.GetPhoto(slot).flatFiles) {
                continue;
            }
            if (!foldersChecked) {
                photos.MakeSubfolders();
                foldersChecked = true;
            }
            // The reader takes a photo as moved once its original is in the subfolder, so the
            // original goes last: a save killed before it leaves the photo loose and whole.
            std::vector<Move> moves;
            for (auto kind : {CListPhotos::kStandard, CListPhotos::kThumbnail, CListPhotos::kDrawing,
                              CListPhotos::kOriginal}) {
                CFilePlace from = photos.PlaceOf(root, slot, kind, true);
                if (kind != CListPhotos::kDrawing || from.Exists()) {
                    moves.push_back({from, photos.PlaceOf(root, slot, kind, false)});
                }
            }
            bool whole = true;
            for (const Move& move : moves) {
                const CopyResult result = CopyOrAsk(move.from, move.to);
                stopped = result == CopyResult::Stop;
                whole = whole && result == CopyResult::Copied;
                if (stopped) {
                    break;
                }
            }
            // A photo that could not be copied whole keeps its loose files and stays where it is.
            if (whole && !stopped) {
                copied.emplace_back(slot, std::move(moves));
            } else {
                removeCopies(moves);
            }
        }
    }
    if (stopped || !Flush(m_doc.Photos().UnsyncedFolders())) {
        for (const auto& [slot, moves] : copied) {
            removeCopies(moves);
        }
        return false;
    }
    for (const auto& [slot, moves] : copied) {
        for (const Move& move : moves) {
            move.from.Remove();
        }
        m_doc.EditPhoto(slot).flatFiles = false;
    }
    return true;
}
