#include "list/PhotoReconverter.h"

#include "foundation/PathName.h"
#include "foundation/TextFile.h"
#include "list/ZantobyDoc.h"

#include <algorithm>
#include <cstdlib>

CFilePlace CPhotoReconverter::ResumeFilePath() const
{
    const CString& listFile = m_doc.Place().FilePath();
    const CString folder = GetFolderOfPath(listFile);
    // A list that was never given a file (nor a working file) has no folder to keep it in.
    if (folder.IsEmpty()) {
        return CFilePlace();
    }
    return CFilePlace(CConfinedFolder::Open(folder), GetBaseNameOfPath(listFile) + ".cnv");
}

int CPhotoReconverter::ReadResumeSlot() const
{
    const CFilePlace path = ResumeFilePath();
    CString text;
    if (path.IsEmpty() || !ReadTextFile(text, path, CFile::modeRead | CFile::typeText)) {
        return -1;
    }
    const int slot = std::atoi(text);
    return slot >= 0 && slot < kMaxPhotos ? slot : -1;
}

void CPhotoReconverter::WriteResumeSlot(int slot) const
{
    const CFilePlace path = ResumeFilePath();
    if (path.IsEmpty()) {
        return;
    }
    CString text;
    text.Format("%d", slot);
    // Without the file the run still converts; only a resume would start from the beginning.
    WriteTextFile(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText, text);
}

void CPhotoReconverter::DeleteResumeFile() const
{
    ResumeFilePath().Remove();
}

bool CPhotoReconverter::Convert(int firstSlot, Observer& observer)
{
    for (int slot = std::max(firstSlot, 0); slot < m_doc.PhotoReach(); ++slot) {
        if (!m_doc.IsPhotoInUse(slot)) {
            continue;
        }
        observer.BeforePhoto(slot);
        WriteResumeSlot(slot);
        if (m_doc.Photos().ImportPhotoImage(CString(), slot, CString(), 0) < 0) {
            return false;
        }
        // The views read the new thumbnail when they next show the photo.
        m_doc.Photos().DropThumbnail(slot);
        if (observer.StopRequested()) {
            return false;
        }
    }
    DeleteResumeFile();
    return true;
}
