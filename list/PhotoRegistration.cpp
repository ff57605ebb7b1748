#include "list/PhotoRegistration.h"

#include "foundation/AppBase.h"
#include "foundation/BitmapEx.h"
#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "list/PhotoRenderer.h"
#include "list/drawing/DrawingData.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

void CPhotoRegistration::Fail(Outcome kind, std::source_location where)
{
    outcome = kind;
    failedAt = where;
}

void CPhotoRegistration::Run()
{
    outcome = Outcome::kDone;
    photoFolderRefused = false;
    size = CSize();
    // A new photo's files are the list's own only once its file names them; a photo turned or
    // rendered again replaces files the list names already, each on the disk before it goes.
    std::optional<CUnsyncedFolders::Scope> waitLater;
    if (!source.IsEmpty()) {
        waitLater.emplace(unsynced);
    }
    try {
        if (!source.IsEmpty() && !CopyIn()) {
            return;
        }
        Render();
    } catch (const std::exception&) {
        Fail(Outcome::kException);
    }
}

bool CPhotoRegistration::CopyIn()
{
    errno = 0;
    // A list may come without its photo folder (deleted, or never sent along): the first new
    // photo makes it, confined as every file of the list, so a link in its place is refused.
    const bool folderMade = originalPath.MakeFolderAbove();
    if (!folderMade || !CopySingleFile(source, originalPath)) {
        reason = CAppBase::GetLastErrorText();
        // The photo that can still be read was not the trouble.
        const int photo = folderMade ? source.OpenPlainFile(O_RDONLY) : -1;
        photoFolderRefused = !folderMade || photo >= 0;
        if (photo >= 0) {
            close(photo);
        }
        if (photoFolderRefused) {
            reason += "\nﾌｫﾙﾀﾞ名 : " + GetFolderOfPath(originalPath.Path());
        }
        Fail(Outcome::kNotCopied);
        return false;
    }
    // A copied photo may come from a read-only medium; the list must be able to replace it later.
    originalPath.AddOwnerWrite();
    if (drawingSource.IsEmpty()) {
        // A new photo without drawing data has none: an old file at either place must not apply.
        otherDrawingPath.Remove();
        drawingPath.Remove();
    } else if (CopySingleFile(drawingSource, drawingPath)) {
        drawingPath.AddOwnerWrite();
    }
    return true;
}

bool CPhotoRegistration::TurnDrawing(CDrawingData& drawing, CSize photo)
{
    const int turns = CDrawShape::NormalizeQuarterTurns(drawing.rot);
    // The shapes lie on the photo as it is shown now.
    const CRect shown = turns % 2 == 0 ? CRect(0, 0, photo.cx, photo.cy) : CRect(0, 0, photo.cy, photo.cx);
    for (int i = 0; i < drawing.shapes.GetSize(); ++i) {
        drawing.shapes.GetShape(i)->Rotate(rotation, shown);
    }
    drawing.rot = CDrawShape::NormalizeQuarterTurns(turns + rotation);
    return drawing.Write(drawingPath, drawingReports);
}

void CPhotoRegistration::Render()
{
    JpegHeader header;
    if (!CBitmapEx::ReadJpegHeader(originalPath, header)) {
        Fail(Outcome::kUnreadable);
        return;
    }
    const CSize photo(header.width, header.height);
    CDrawingData drawing;
    const bool hasDrawing = drawing.Read(drawingPath, drawingReports);
    // A camera's orientation counts for a new photo that brings no drawing of its own: it
    // becomes the photo's first turn and mirror, kept like the user's own.
    if (!source.IsEmpty() && drawingSource.IsEmpty() && header.orientation != 1) {
        drawing.SetOrientation(header.orientation);
        if (!drawing.Write(drawingPath, drawingReports)) {
            Fail(Outcome::kReported);
            return;
        }
    }
    if (rotation != 0 && (!hasDrawing || !TurnDrawing(drawing, photo))) {
        // Without its drawing data the turn could not be kept; the failure was reported.
        Fail(Outcome::kReported);
        return;
    }

    const bool turned = hasDrawing && drawing.rot % 2 != 0;
    const CRect shown = turned ? CRect(0, 0, photo.cy, photo.cx) : CRect(0, 0, photo.cx, photo.cy);
    CRect frame = hasDrawing ? drawing.GetCropRect(shown) : shown;
    CPhotoRenderer renderer(sizes);
    const int reduction = renderer.ChooseReduction(photo, frame);
    if (!CBitmapEx::FitsInMemory(photo, reduction)) {
        Fail(Outcome::kTooLarge);
        return;
    }
    CBitmapEx image;
    if (!image.ReadJpeg(originalPath, reduction)) {
        Fail(Outcome::kUnreadable);
        return;
    }
    if (hasDrawing && !CPhotoRenderer::ApplyDrawing(image, drawing, frame, error, reduction)) {
        Fail(Outcome::kFailed);
        return;
    }
    size = frame.Size();
    if (!renderer.WriteImages(image, frame, standardPath, thumbnailPath, error, reduction)) {
        Fail(Outcome::kFailed);
    }
}
