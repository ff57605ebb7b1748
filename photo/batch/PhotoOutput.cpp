/*
 * Copies the checked photos of a list into a chosen folder in up to four forms: the original, the
 * standard and thumbnail pictures, and a free size made from the original with its drawing
 * applied. Run goes through the rows in order, names each file with BaseNameOf and a suffix, and
 * stops when the monitor cancels or pauses, or when the user declines to go on after a failed copy
 * or save. AskToGoOn turns each such failure into a yes or no question, while a failure to build
 * the free-size bitmap or apply its drawing is reported and stops the output.
 */
#include "photo/batch/PhotoOutput.h"

#include "foundation/BitmapEx.h"
#include "foundation/FileUtility.h"
#include "list/IListFeedback.h"
#include "list/ListDrawingHost.h"
#include "list/PhotoRenderer.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawingData.h"
#include "photo/batch/IPhotoOutputMonitor.h"
#include "platform/MessageBox.h"
#include "platform/SystemText.h"
#include "platform/canvas/Canvas.h"

#include <cerrno>

namespace {

constexpr int kFreeSizeQuality = 80;

CString SystemReason()
{
    // errno is cleared before each file step, so zero here gives an empty reason rather than an
    // unrelated older error.
    return errno != 0 ? SystemErrorText(errno) : CString();
}

} // namespace

CSize CPhotoOutput::FreeSize(CSize source, int length, int base)
{
    // A portrait photo with base 1 has its width fixed at length; otherwise its height is. A 4000
    // by 3000 photo with length 600 gives 800 by 600, and a 3000 by 4000 one with base 1 gives 600
    // by 800.
    if (base == 1 && source.cx < source.cy) {
        return CSize(length, MulDiv(source.cy, length, source.cx));
    }
    return CSize(MulDiv(source.cx, length, source.cy), length);
}

CString CPhotoOutput::BaseNameOf(const PhotoOutputRow& row)
{
    CString name = row.baseName;
    if (name.IsEmpty()) {
        // An unnamed row is named by its slot in four digits: slot 7 gives 0007.
        name.Format("%04d", row.slot);
    }
    // The name is typed by the user: a separator would put the file into another folder. No
    // trail byte of a double-byte character is "/", so the bytes can be replaced one by one.
    name.Replace("/", "_");
    // Only a name that is exactly one or two dots is changed, to underscores.
    if (name == "." || name == "..") {
        name.Replace(".", "_");
    }
    return name;
}

CPhotoOutput::Result CPhotoOutput::Run(const std::vector<PhotoOutputRow>& rows,
                                       const PhotoOutputSettings& settings)
{
    if (settings.folder.IsEmpty()) {
        m_doc.Feedback().ShowWarningMessage(kChoosePhotoOutputFolder, 0);
        return Result::NoFolder;
    }
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        // Cancel is checked before every row, checked or not.
        if (m_monitor.IsOutputCancelled()) {
            return Result::Stopped;
        }
        const PhotoOutputRow& row = rows[i];
        if (!row.checked) {
            continue;
        }
        const CString base = BaseNameOf(row);
        CString progress;
        progress.Format("%d/%d [%s]を出力中", i + 1, count, base.GetString());
        m_monitor.ShowOutputProgress(progress);
        // The forms are told apart by the suffix before .jpg: none, m, s and f.
        const CString target = settings.folder + "/" + base;
        bool goOn = true;
        // Each step runs only when the one before succeeded or the user chose to go on.
        if (settings.sizeOriginal) {
            goOn = CopyPhotoFile(m_doc.Photos().GetOriginalPhotoPath(row.slot), target + ".jpg");
        }
        if (goOn && settings.sizeStandard) {
            goOn = CopyPhotoFile(m_doc.Photos().GetMiddlePhotoPath(row.slot), target + "m.jpg");
        }
        if (goOn && settings.sizeThumbnail) {
            goOn = CopyPhotoFile(m_doc.Photos().GetThumbnailPath(row.slot), target + "s.jpg");
        }
        if (goOn && settings.sizeFree) {
            goOn = WriteFreeSize(m_doc.Photos().GetOriginalPhotoPath(row.slot),
                                 m_doc.Photos().GetDrawingPath(row.slot), target + "f.jpg",
                                 settings.freeLength, settings.freeBase);
        }
        // A true result from PauseAfterPhoto ends the output after this row.
        if (!goOn || m_monitor.PauseAfterPhoto()) {
            return Result::Stopped;
        }
    }
    return m_monitor.IsOutputCancelled() ? Result::Stopped : Result::Completed;
}

bool CPhotoOutput::CopyPhotoFile(const CFilePlace& source, const CString& destination)
{
    errno = 0;
    if (CopySingleFile(source, destination)) {
        return true;
    }
    return AskToGoOn(source, destination, SystemReason());
}

bool CPhotoOutput::AskToGoOn(const CFilePlace& source, const CString& destination, const CString& reason)
{
    return m_doc.Feedback().AskMessage(kContinuePhotoOutputAfterFailure, MB_YESNO, source.Path().GetString(),
                                       destination.GetString(), reason.GetString()) == IDYES;
}

bool CPhotoOutput::WriteFreeSize(const CFilePlace& source, const CFilePlace& drawing,
                                 const CString& destination, int length, int base)
{
    IListFeedback& feedback = m_doc.Feedback();
    CBitmapEx photo;
    errno = 0;
    if (!photo.LoadJpeg(source)) {
        return AskToGoOn(source, destination, SystemReason());
    }
    CRect frame(0, 0, photo.Width(), photo.Height());
    CDrawingData data;
    CListDrawingHost drawingHost(m_doc.Host());
    if (data.Read(drawing, drawingHost)) {
        // The free size shows the photo as taken: the colour corrections stay out.
        data.bright = data.shade = data.red = data.green = data.blue = 0;
        CString error;
        if (!CPhotoRenderer::ApplyDrawing(photo, data, frame, error)) {
            feedback.ReportError(error);
            return false;
        }
    }
    const CSize size = FreeSize(frame.Size(), length, base);
    CBitmapEx output;
    // A zero or negative size is reported like a bitmap that could not be made.
    if (size.cx <= 0 || size.cy <= 0 || !output.Create(size.cx, size.cy, 24)) {
        feedback.ReportError("ﾌﾘｰｻｲｽﾞのﾋﾞｯﾄﾏｯﾌﾟを作成できません");
        return false;
    }
    {
        Canvas dc(output);
        if (!dc.IsValid()) {
            feedback.ReportError("ﾌﾘｰｻｲｽﾞのﾋﾞｯﾄﾏｯﾌﾟを作成できません");
            return false;
        }
        // Halftone stretching averages source pixels, which smooths a reduced photo.
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchBitmap(photo, CRect(0, 0, size.cx, size.cy), frame);
    }
    errno = 0;
    // The free size is always saved at quality 80; a failed save gives the user the same choice as
    // a failed copy.
    if (!output.SaveJpeg(destination, kFreeSizeQuality)) {
        return AskToGoOn(source, destination, SystemReason());
    }
    return true;
}
