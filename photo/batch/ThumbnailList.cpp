/*
 * Keeps the bulk import's photos as owned thumbnails in a vector and finds them by exact path.
 * FindOrMake reuses a found entry, or appends a new one only when Make succeeds, so indices handed
 * out earlier stay valid. LoadFolder lists the folder's .jpg names, sorts them, clears the list
 * and then makes each photo in turn. It reports progress for each file and asks the monitor after
 * each failure. The monitor's cancel check runs after every file, and a cancel clears what was
 * read.
 */
#include "photo/batch/ThumbnailList.h"

#include "foundation/FileUtility.h"
#include "foundation/StringArrayEx.h"
#include "list/IListFeedback.h"
#include "photo/batch/ILumpLoadMonitor.h"
#include "platform/MessageBox.h"

// Linear search by exact string comparison; the first match is returned.
int CThumbnailList::Find(const CString& path) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (At(i).Path() == path) {
            return i;
        }
    }
    return -1;
}

int CThumbnailList::FindOrMake(const CString& path)
{
    const int found = Find(path);
    if (found >= 0) {
        return found;
    }
    auto thumbnail = std::make_unique<CThumbnail>();
    // A file that cannot be made leaves the list untouched, so no index is taken by it.
    if (!thumbnail->Make(path)) {
        return -1;
    }
    m_items.push_back(std::move(thumbnail));
    return GetSize() - 1;
}

void CThumbnailList::LoadFolder(const CString& folder, ILumpLoadMonitor& monitor, IListFeedback& feedback)
{
    CStringArrayEx names;
    CStringArray unheld;
    // Names the list cannot hold are gathered apart and named in one warning before any file is
    // read.
    ListFiles(folder + "/*.jpg", &names, false, &unheld);
    if (unheld.GetSize() > 0) {
        ShowMessageBox(DescribeUnheldNames(unheld), CString(), MB_OK | MB_ICONEXCLAMATION);
    }
    names.Sort(false);
    RemoveAll();
    const int total = names.GetSize();
    bool cancelled = false;
    for (int i = 0; i < total && !cancelled; ++i) {
        const CString path = folder + "/" + names[i];
        monitor.ShowLoading(path, i, total);
        auto thumbnail = std::make_unique<CThumbnail>();
        if (thumbnail->Make(path)) {
            m_items.push_back(std::move(thumbnail));
        } else {
            CString message;
            message.Format("[%s]は読み込めませんでした\n\nﾘｿｰｽ不足または画像ﾌｧｲﾙの破損と思われます",
                           names[i].GetString());
            feedback.ReportError(message);
            // Declining stops the read at once but keeps what was read so far, because only a
            // cancel empties the list.
            if (!monitor.AskToGoOnAfter(path)) {
                break;
            }
        }
        cancelled = monitor.IsLoadCancelled();
    }
    // The folder is recorded even after a stop or a cancel.
    m_folder = folder;
    if (cancelled) {
        RemoveAll();
    }
}
