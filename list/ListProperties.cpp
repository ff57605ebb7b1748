/*
 * Fills a list's properties from its document: path, title, its file's times and size, and counts
 * of rows in use, photos in use, and the bytes of their original, standard and thumbnail files.
 * Every count goes through FormatCount, and progress text is shown while photo sizes add up.
 */
#include "list/ListProperties.h"

#include "foundation/FileStatus.h"
#include "foundation/Number.h"
#include "list/IListFeedback.h"
#include "list/ListPhotoFolder.h"
#include "list/ZantobyDoc.h"

#include <ctime>

namespace {

CString FormatTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

} // namespace

CString CListProperties::FormatCount(std::int64_t count)
{
    // The count is scaled by kUnitsPerOne, so the currency value stands for exactly that many
    // whole units.
    return CNumber(COleCurrency(count * COleCurrency::kUnitsPerOne)).Format(true, 0, true);
}

void CListProperties::Collect(CZantobyDoc& doc)
{
    path = doc.GetPathName();
    title = doc.Settings().Title();
    CFileStatus status;
    if (GetFileStatus(path, status)) {
        modified = FormatTime(status.m_mtime);
        created = FormatTime(status.m_ctime);
        fileSize = FormatCount(status.m_size);
    } else {
        // When the file is missing or the path is empty, values from an earlier Collect are
        // cleared.
        modified.Empty();
        created.Empty();
        fileSize.Empty();
    }

    int rowCount = 0;
    // Records from RowReach on are as a reset leaves them, so none of them is in use.
    for (int row = 0; row < doc.RowReach(); ++row) {
        rowCount += doc.IsRowInUse(row) ? 1 : 0;
    }
    rows = FormatCount(rowCount);

    // Sizes add up in 64 bits: the photos of a large list pass 2 GB.
    IListFeedback& feedback = doc.Feedback();
    const CListPhotoFolder folder(doc.Photos());
    int photoCount = 0;
    std::int64_t total = 0;
    for (int slot = 0; slot < doc.PhotoReach(); ++slot) {
        if (!doc.IsPhotoInUse(slot)) {
            continue;
        }
        ++photoCount;
        const bool flat = doc.GetPhoto(slot).flatFiles;
        for (auto kind : {CListPhotos::kOriginal, CListPhotos::kStandard, CListPhotos::kThumbnail}) {
            FileSystem::Info info;
            // A missing file adds nothing; flat picks the loose or the subfolder place.
            if (folder.Place(slot, kind, flat).GetInfo(info)) {
                total += info.size;
            }
        }
        // Shown after photos 10, 20, 30 and so on.
        if (photoCount % 10 == 0) {
            CString progress;
            progress.Format("%d枚目の写真ｻｲｽﾞを取得中...%lldﾊﾞｲﾄ", photoCount, static_cast<long long>(total));
            feedback.SetProgressText(progress);
        }
    }
    photos = FormatCount(photoCount);
    photoBytes = FormatCount(total);
    feedback.ClearProgressText();
}
