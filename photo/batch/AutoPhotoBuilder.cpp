/*
 * Builds a new list document from a folder of JPEG photos, putting the photos of each folder into
 * rows of at most photosPerRow photos. Build prepares the work folders and three columns, collects
 * the photo paths, then runs CPhotoBatchImport with three callbacks: accept opens a new row when
 * the folder changes or the row is full, done places each imported photo in the current row and
 * keeps the earliest file time seen for that row, and waiting reports progress and checks for a
 * cancel. Each row's date is written when the next row starts and once more after the import. Undo
 * is off during the build.
 */
#include "photo/batch/AutoPhotoBuilder.h"

#include "foundation/FileStatus.h"
#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "foundation/StringArrayEx.h"
#include "list/IListFeedback.h"
#include "list/PhotoBatchImport.h"
#include "list/ZantobyDoc.h"
#include "photo/batch/IAutoPhotoMonitor.h"
#include "photo/batch/PhotoFileTexts.h"
#include "platform/Mbcs.h"
#include "platform/MessageBox.h"
#include "platform/WallClock.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr int kFolderColumn = 0;
constexpr int kDateColumn = 1;

std::string_view View(const CString& text)
{
    return std::string_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

} // namespace

void CAutoPhotoBuilder::CollectPhotos(const CString& folder, bool subFolders, CStringArray& paths,
                                      CStringArray* unheld)
{
    std::vector<CString> found;
    if (unheld != nullptr) {
        unheld->RemoveAll();
    }
    // Paths differing only in case are kept once, the first one found, even when both patterns
    // list them.
    for (const char* pattern : {"/*.jpg", "/*.jpeg"}) {
        CStringArray names;
        CStringArray left;
        ListFiles(folder + pattern, &names, subFolders, &left);
        // Each name ListFiles returns in left is added to unheld once, across both patterns.
        for (int i = 0; i < left.GetSize() && unheld != nullptr; ++i) {
            if (std::find(unheld->begin(), unheld->end(), left[i]) == unheld->end()) {
                unheld->Add(left[i]);
            }
        }
        for (int i = 0; i < names.GetSize(); ++i) {
            CString path = folder + "/" + names[i];
            const bool known = std::any_of(found.begin(), found.end(), [&](const CString& other) {
                return Mbcs::CompareNoCase(View(other), View(path)) == 0;
            });
            if (!known) {
                found.push_back(path);
            }
        }
    }
    // The sorted order, by Mbcs::Compare, is the order in which rows are made.
    std::sort(found.begin(), found.end(),
              [](const CString& a, const CString& b) { return Mbcs::Compare(View(a), View(b)) < 0; });
    paths.RemoveAll();
    for (const CString& path : found) {
        paths.Add(path);
    }
}

void CAutoPhotoBuilder::SetUpColumns()
{
    // The title carries today's date.
    m_doc.Settings().SetTitle("写真整理 " + PhotoFileTexts::FormatFileTime(WallClockNow(), "%Y/%m/%d"));
    struct Definition
    {
        ColumnType type;
        const char* name;
        const char* remark;
        Alignment align;
        int width;
    };
    static const Definition kColumns[] = {
        {ColumnType::Text, "元の場所", "取り込み前のフォルダ名です", Alignment::Left, 20},
        {ColumnType::Date, "日付", "写真を撮影した日付です", Alignment::Center, 10},
        {ColumnType::Text, "備考", "", Alignment::Left, 10},
    };
    // Only the first three columns are rewritten, keeping their other settings, and the column
    // count is then cut to three.
    for (int i = 0; i < 3; ++i) {
        ColumnRecord column = m_doc.Columns().Get(i);
        column.type = kColumns[i].type;
        column.name = kColumns[i].name;
        column.remark = kColumns[i].remark;
        column.align = kColumns[i].align;
        column.width = kColumns[i].width;
        m_doc.Columns().Replace(i, column);
    }
    m_doc.Columns().SetCount(3);
}

bool CAutoPhotoBuilder::StartRow(const CString& folder)
{
    // The warning stops row making by returning false to the import's accept step.
    if (m_line + 1 >= kMaxRows) {
        m_doc.Feedback().ShowWarningMessage(kTooManyRowsToSave, 0);
        return false;
    }
    ++m_line;
    // The new-row line is the last; writing into it makes the row.
    m_doc.SetCellTextAt(kFolderColumn, m_line, folder);
    m_doc.AppendNewRowLine();
    return true;
}

void CAutoPhotoBuilder::WriteGroupDate(int line)
{
    // line is -1 before the first row, so nothing is written then; the date is cleared either way
    // so the next row collects its own.
    if (m_hasDate && line >= 0) {
        m_doc.SetCellTextAt(
            kDateColumn, line,
            PhotoFileTexts::FormatFileTime(static_cast<std::time_t>(m_groupTime), "%Y/%m/%d"));
    }
    m_hasDate = false;
}

bool CAutoPhotoBuilder::Build(const CString& folder, bool subFolders, int photosPerRow)
{
    if (!m_doc.CreateWorkFolders(CString())) {
        m_doc.DeleteWorkFolders();
        return false;
    }
    SetUpColumns();
    m_monitor.ShowSearching();
    CStringArray paths;
    CStringArray unheld;
    CollectPhotos(folder, subFolders, paths, &unheld);
    if (unheld.GetSize() > 0) {
        ShowMessageBox(DescribeUnheldNames(unheld), CString(), MB_OK | MB_ICONEXCLAMATION);
    }

    m_doc.Undo().SwitchOff();
    // -1 means no row yet; StartRow raises it before each row.
    m_line = -1;
    m_hasDate = false;
    CString previousFolder;
    bool started = false;
    int inRow = 0;
    const int total = paths.GetSize();
    std::vector<CPhotoBatchImport::Photo> photos;
    for (int i = 0; i < total; ++i) {
        photos.push_back({paths[i], CString()});
    }
    CPhotoBatchImport::Steps steps;
    // A new folder or a full row starts a row before its first photo goes in.
    steps.accept = [&](int i) {
        const CString photoFolder = CPathName(paths[i]).GetFolder();
        // The first photo always starts a row; after that one starts when the folder changes or
        // the row is full. With photosPerRow 3, photos 1 to 3 of a folder share a row and the
        // fourth opens a new one.
        if (started && photoFolder == previousFolder && inRow < photosPerRow) {
            return true;
        }
        started = true;
        previousFolder = photoFolder;
        // The row being left gets its date before the next row is made.
        WriteGroupDate(m_line);
        inRow = 0;
        return StartRow(photoFolder);
    };
    steps.done = [&](int i, int slot) {
        CFileStatus status;
        const bool hasStatus = GetFileStatus(paths[i], status);
        // The slot must be in range and must go into the current row; otherwise the monitor is
        // told slot -1.
        if (slot >= 0 && slot < kMaxPhotos && m_doc.Photos().AddPhotoToRow(m_line, -1, slot, 0)) {
            m_doc.Photos().Rename(slot, CPathName(paths[i]).GetName());
            ++inRow;
            const int count = m_doc.GetRow(m_doc.Display().RowAt(m_line)).photoCount;
            // Photo columns are widened to one more than the row's photo count.
            m_doc.Columns().WidenPhotoColumns(count + 1);
            if (hasStatus && (!m_hasDate || status.m_mtime < m_groupTime)) {
                m_groupTime = status.m_mtime;
                m_hasDate = true;
            }
        } else {
            slot = -1;
        }
        const CString time =
            hasStatus ? PhotoFileTexts::FormatFileTime(status.m_mtime, "%Y/%m/%d %H:%M:%S") : CString();
        m_monitor.ShowPhotoDone(i + 1, total, paths[i], time, slot);
        // Returning false lets the monitor's cancel stop the import after this photo.
        return !m_monitor.IsBuildCancelled();
    };
    // The window names the photo being taken in, breathes while the photos are made, and a
    // cancel counts at once.
    int shown = -1;
    steps.waiting = [&](int i) {
        // The reading message is shown once per photo, though waiting may be called many times for
        // it.
        if (i != shown) {
            shown = i;
            m_monitor.ShowPhotoReading(paths[i]);
        }
        return !m_monitor.IsBuildCancelled();
    };
    CPhotoBatchImport(m_doc.Photos()).Run(photos, steps);
    // The last row's date is written after the import ends, also after a cancel.
    WriteGroupDate(m_line);
    m_doc.Undo().SwitchOn();
    m_doc.SetModifiedFlag(true);
    return true;
}
