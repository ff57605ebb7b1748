/*
 * Mends a list just read, in two passes that each add a summary to the repairs only when they
 * changed something. RepairReferences walks the rows' photo references and registers a slot again
 * when its original is found in either layout. It then packs the surviving references to the
 * front. RebuildMissingPictures remakes missing standard and thumbnail pictures from the originals
 * through CPhotoRegistration.
 */
#include "list/reading/ListPhotoRepair.h"

#include "list/ListPhotos.h"
#include "list/ListRecords.h"
#include "list/PhotoRegistration.h"
#include "list/reading/ListPhotoFiles.h"

#include <algorithm>

void CListPhotoRepair::RepairReferences()
{
    int restored = 0;
    int dropped = 0;
    for (int row = 0; row < m_rows.Reach(); ++row) {
        if (!m_rows.IsInUse(row)) {
            continue;
        }
        ProductRecord& record = m_rows.Edit(row);
        int kept = 0;
        for (int i = 0; i < record.photoCount; ++i) {
            int slot = record.photos[i];
            // A photo whose line is missing comes back when its original is still there.
            for (bool flat : {false, true}) {
                // The subfolder layout is tried first. Once it marks the slot in use, the flat
                // check is skipped, so a slot counts as restored once.
                if (!m_slots.IsInUse(slot) && m_files.Exists(slot, CListPhotos::kOriginal, flat)) {
                    PhotoRecord& photo = m_slots.Edit(slot);
                    photo.flatFiles = flat;
                    m_files.Measure(slot);
                    photo.inUse = true;
                    ++restored;
                }
            }
            if (m_slots.IsInUse(slot)) {
                // References are packed forward in their order: photos 5, 9, 12 with 9
                // unregistered become 5, 12 and then -1 from the fill below.
                record.photos[kept++] = slot;
            } else {
                ++dropped;
            }
        }
        std::fill(record.photos.begin() + kept, record.photos.end(), -1);
        record.photoCount = kept;
    }
    CString repair;
    if (restored > 0) {
        repair.Format("登録の抜けていた写真 %d 枚を登録し直しました", restored);
        m_repairs.push_back(repair);
    }
    if (dropped > 0) {
        repair.Format("登録されていない写真への参照 %d 件を削除しました", dropped);
        m_repairs.push_back(repair);
    }
}

void CListPhotoRepair::RebuildMissingPictures()
{
    // Older saves killed while they moved loose photos into the subfolders left photos without
    // their standard picture or thumbnail, and half-written copies beside them; a folder that
    // went missing takes every picture of its kind with it. All are made again from the
    // originals.
    m_photos.RemoveWriteLeftovers();
    bool foldersMade = false;
    int rebuilt = 0;
    std::vector<CString> unreadable;
    for (int slot = 0; slot < m_slots.Reach(); ++slot) {
        const PhotoRecord& photo = m_slots[slot];
        // Skips slots not in use, slots that have both pictures, and slots with no original to
        // build from.
        if (!photo.inUse ||
            (m_files.Exists(slot, CListPhotos::kStandard, photo.flatFiles) &&
             m_files.Exists(slot, CListPhotos::kThumbnail, photo.flatFiles)) ||
            !m_files.Exists(slot, CListPhotos::kOriginal, photo.flatFiles)) {
            continue;
        }
        // The subfolders are made once, and only when some picture must be rebuilt.
        if (!foldersMade) {
            m_photos.MakeSubfolders();
            foldersMade = true;
        }
        CPhotoRegistration registration(m_photos.VersionString());
        if (m_photos.PrepareRegistration(CString(), slot, CString(), 0, registration)) {
            registration.Run();
            using Outcome = CPhotoRegistration::Outcome;
            if (registration.outcome == Outcome::kDone) {
                ++rebuilt;
            } else if (registration.outcome == Outcome::kUnreadable ||
                       registration.outcome == Outcome::kTooLarge) {
                // Other outcomes are neither counted nor named.
                unreadable.push_back(CListPhotos::FileNameOf(slot, CListPhotos::kOriginal));
            }
        }
    }
    CString repair;
    if (rebuilt > 0) {
        repair.Format("標準とｻﾑﾈｲﾙの画像が欠けていた写真 %d 枚の画像を作り直しました", rebuilt);
        m_repairs.push_back(repair);
    }
    if (!unreadable.empty()) {
        constexpr size_t kNamed = 10;
        CString names;
        // At most ten files are named. With 13 unreadable files, ten are named and a note of the
        // remaining 3 follows.
        for (size_t i = 0; i < std::min(unreadable.size(), kNamed); ++i) {
            names += (i > 0 ? ", " : "") + unreadable[i];
        }
        if (unreadable.size() > kNamed) {
            names.AppendFormat(" ほか %d 枚", static_cast<int>(unreadable.size() - kNamed));
        }
        repair.Format("元の写真が読めないため、標準とｻﾑﾈｲﾙの画像を作れなかった写真が %d 枚あります: %s",
                      static_cast<int>(unreadable.size()), names.GetString());
        m_repairs.push_back(repair);
    }
}
