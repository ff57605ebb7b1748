/*
 * Opens one photo for the editor, either a photo of an open list (a path of the form list path,
 * '?', photo index) or a JPEG file on its own, and keeps three bitmaps in step: the photo as
 * loaded, a working copy with the drawing's mirrors and quarter turns, and a rendering with the
 * colour corrections and shapes drawn on it. Flips and turns change the working copy and the
 * shapes in place and note the change in the drawing, while undo and redo reload the drawing and
 * rebuild the working copy from the photo as loaded. Save writes the drawing file, then the list's
 * cropped JPEGs, then tells the list; Close tells the list and resets the undo steps.
 */
#include "photo/EditPhotoModel.h"

#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "list/ListLimits.h"
#include "list/PhotoRenderer.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawArea.h"
#include "photo/IPhotoEditorHost.h"
#include "photo/ListPhotoProperties.h"
#include "platform/LinksMet.h"
#include "platform/SystemText.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/ImageOps.h"

#include <cerrno>
#include <exception>

namespace {

// An errno of 0 gives empty text, so the message carries no system part.
CString SystemText(int error)
{
    return error != 0 ? SystemErrorText(error) : CString();
}

// A photo index is decimal digits alone; anything else is no index.
int ParseIndex(const CString& text)
{
    // Empty text or more than five characters gives -1, which keeps the value at most 99999 and
    // the loop free of int overflow. For example, "12" gives 12, while "1a" and "" give -1.
    if (text.IsEmpty() || text.GetLength() > 5) {
        return -1;
    }
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void TurnImage(CBitmapEx& image, int quarterTurns)
{
    // No rotation is made when the turn normalizes to none; otherwise the rotated result replaces
    // the Bitmap part of the image.
    if (CDrawShape::NormalizeQuarterTurns(quarterTurns) != 0) {
        static_cast<Bitmap&>(image) = ImageOps::Rotate(image, quarterTurns);
    }
}

} // namespace

CEditPhotoModel::CEditPhotoModel(IPhotoEditorHost& host) : m_host(host) {}

CZantobyDoc* CEditPhotoModel::FindList() const
{
    // A photo opened as a file on its own has no list path and so never finds a list.
    return listPath.IsEmpty() ? nullptr : m_host.FindListDocument(listPath);
}

bool CEditPhotoModel::Open(const CString& path)
{
    const int question = path.Find('?');
    // With no '?', the path is a file alone: the list state is cleared, and so is the drawing
    // path, so that no drawing file is read further down.
    if (question < 0) {
        listPath.Empty();
        photoIndex = -1;
        originalPath = path;
        drawing.path = CFilePlace();
    } else {
        try {
            if (!ReadFromList(path, question)) {
                return false;
            }
        } catch (const std::exception& e) {
            m_host.ReportError(e.what());
            return false;
        }
    }

    try {
        // errno is cleared so that a failed load reports only its own system error, or none at
        // all.
        errno = 0;
        if (!m_original.LoadJpeg(originalPath)) {
            // The editor needs every pixel; a photo beyond that is not the file's fault.
            JpegHeader header;
            // The header is read only after the full load failed, to tell a photo too large for
            // memory from a file that cannot be read.
            if (CBitmapEx::ReadJpegHeader(originalPath, header) &&
                !CBitmapEx::FitsInMemory(CSize(header.width, header.height), 1)) {
                m_host.ShowErrorMessage(kPhotoTooLarge, CString());
            } else {
                m_host.ShowErrorMessage(kEditorPhotoUnreadable,
                                        originalPath.Path() + "\n" + SystemText(errno));
            }
            return false;
        }
        imageWidth = m_original.Width();
        imageHeight = m_original.Height();
        // A drawing file is read only when the photo has one, which is set only for a list photo;
        // a failed read ends the open.
        if (!drawing.path.IsEmpty() && !drawing.Read(drawing.path, m_host)) {
            return false;
        }
        // The order matters: the working bitmap is built from the drawing just read, the undo
        // steps are reset, and SetModifiedFlag(false) then records the loaded drawing as the first
        // step before the first rendering.
        BuildWorkingBitmap();
        ResetUndo();
        SetModifiedFlag(false);
        RenderImage();
        return true;
    } catch (const std::exception& e) {
        m_host.ReportError(e.what());
        return false;
    }
}

bool CEditPhotoModel::ReadFromList(const CString& path, int question)
{
    // For example, "lists/a.zbk?3" gives the list path "lists/a.zbk" and index 3; an index that is
    // not plain digits becomes -1.
    listPath = path.Left(question);
    photoIndex = ParseIndex(path.Mid(question + 1));
    CZantobyDoc* list = FindList();
    if (list == nullptr) {
        m_host.ShowErrorMessage(kCallingListUnknown, CString());
        return false;
    }
    if (!list->IsPhotoInUse(photoIndex)) {
        m_host.ShowErrorMessage(kEditorPhotoMissing, CString());
        return false;
    }
    TakeListPlaces(*list);
    sizes = list->Settings().PhotoSizes();
    comment = list->GetPhoto(photoIndex).name;
    return true;
}

void CEditPhotoModel::BuildWorkingBitmap()
{
    // The working bitmap always starts again from the photo as loaded: mirrorVert flips it
    // left-right and mirrorHorz flips it top-bottom, and only then is the turn applied.
    m_working = m_original;
    if (drawing.mirrorVert) {
        ImageOps::FlipHorizontal(m_working);
    }
    if (drawing.mirrorHorz) {
        ImageOps::FlipVertical(m_working);
    }
    TurnImage(m_working, drawing.rot);
}

CSize CEditPhotoModel::GetDisplaySize() const
{
    // For example, a 400×300 photo with rot 1 shows as 300×400. RotatePhoto keeps rot normalized
    // for this test.
    return drawing.rot % 2 == 0 ? CSize(imageWidth, imageHeight) : CSize(imageHeight, imageWidth);
}

void CEditPhotoModel::RenderImage()
{
    // The count goes up on every call, even when nothing changed.
    ++m_renderCount;
    m_rendering = m_working;
    m_rendering.AdjustColors({drawing.bright, drawing.shade, drawing.red, drawing.green, drawing.blue});
    // Shapes are drawn only when there are some, the bitmap is not empty and a canvas could be
    // made on it.
    if (drawing.shapes.GetSize() > 0 && !m_rendering.IsEmpty()) {
        Canvas dc(m_rendering);
        if (dc.IsValid()) {
            drawing.shapes.DrawAll(dc);
        }
    }
}

// Modified flag and undo

void CEditPhotoModel::SetModifiedFlag(bool modified)
{
    m_modified = modified;
    // Every call records an undo step, including the call with false made when a photo is opened.
    m_undo.Record(drawing, m_host.GetVersionString());
}

void CEditPhotoModel::ResetUndo()
{
    m_undo.Reset(m_host.GetTempFolder());
}

bool CEditPhotoModel::Undo()
{
    if (!m_undo.StepBack()) {
        return false;
    }
    // The colour corrections are zeroed before the step is loaded, so any that the step does not
    // set start from zero instead of carrying over from the drawing left behind.
    drawing.bright = drawing.shade = drawing.red = drawing.green = drawing.blue = 0;
    m_undo.LoadCurrent(drawing);
    // Built again from the photo as loaded: toggling single mirrors on a turned photo would
    // mirror it about the wrong axis.
    BuildWorkingBitmap();
    return true;
}

bool CEditPhotoModel::Redo()
{
    if (!m_undo.StepForward()) {
        return false;
    }
    drawing.bright = drawing.shade = drawing.red = drawing.green = drawing.blue = 0;
    m_undo.LoadCurrent(drawing);
    BuildWorkingBitmap();
    return true;
}

// Whole-photo flips and turns

void CEditPhotoModel::FlipPhoto(bool leftRight)
{
    const CSize shown = GetDisplaySize();
    // The frame is the photo as shown before the flip, in inclusive pixels: 400×300 gives 0,0 to
    // 399,299. The shapes are mirrored within it.
    const CRect frame(0, 0, shown.cx - 1, shown.cy - 1);
    if (leftRight) {
        ImageOps::FlipHorizontal(m_working);
    } else {
        ImageOps::FlipVertical(m_working);
    }
    // On a photo turned by a quarter, a mirror on screen is the other mirror of the photo.
    if ((drawing.rot % 2 == 0) == leftRight) {
        drawing.mirrorVert = !drawing.mirrorVert;
    } else {
        drawing.mirrorHorz = !drawing.mirrorHorz;
    }
    for (int i = 0; i < drawing.shapes.GetSize(); ++i) {
        if (leftRight) {
            drawing.shapes.GetShape(i)->FlipHorizontal(frame);
        } else {
            drawing.shapes.GetShape(i)->FlipVertical(frame);
        }
    }
}

void CEditPhotoModel::RotatePhoto(int quarterTurns)
{
    const CSize shown = GetDisplaySize();
    // The frame is the shown size before the turn, which the shapes' rotation is measured in.
    const CRect frame(0, 0, shown.cx - 1, shown.cy - 1);
    TurnImage(m_working, quarterTurns);
    for (int i = 0; i < drawing.shapes.GetSize(); ++i) {
        drawing.shapes.GetShape(i)->Rotate(quarterTurns, frame);
    }
    drawing.rot = CDrawShape::NormalizeQuarterTurns(drawing.rot + quarterTurns);
}

// Saving and closing

CRect CEditPhotoModel::GetDerivedCropRect() const
{
    // The crop starts as the whole shown photo and shrinks to each area shape it meets. For
    // example, in a 400×300 photo, one area from 50,50 to 200,150 becomes the crop, while two
    // areas that do not overlap leave nothing.
    CRect crop = GetDisplayRect();
    if (drawing.shapes.hasArea) {
        for (int i = 0; i < drawing.shapes.GetSize(); ++i) {
            const CDrawShape* shape = drawing.shapes.GetShape(i);
            if (shape->KindName() == DrawKind::kArea) {
                CRect area = shape->GetRect();
                area.NormalizeRect();
                crop.IntersectRect(crop, area);
            }
        }
    }
    // Any empty result comes back as CRect(), which WriteDerivedImages takes as nothing to write.
    return crop.IsRectEmpty() ? CRect() : crop;
}

void CEditPhotoModel::TakeListPlaces(const CZantobyDoc& list)
{
    // All four places come from the list's photos for photoIndex, as the list keeps them now.
    originalPath = list.Photos().GetOriginalPhotoPath(photoIndex);
    drawing.path = list.Photos().GetDrawingPath(photoIndex);
    standardPath = list.Photos().GetMiddlePhotoPath(photoIndex);
    thumbnailPath = list.Photos().GetThumbnailPath(photoIndex);
}

void CEditPhotoModel::WriteDerivedImages(const CLinksMet& links)
{
    const CRect crop = GetDerivedCropRect();
    // No image is written without a crop or a standard path.
    if (crop.IsRectEmpty() || standardPath.IsEmpty()) {
        return;
    }
    // The rendering is made afresh, so the images match the drawing as it stands.
    RenderImage();
    CString error;
    CPhotoRenderer renderer(sizes);
    bool written = false;
    try {
        // An exception becomes the error text, so a failure is reported like any other.
        written = renderer.WriteImages(m_rendering, crop, standardPath, thumbnailPath, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The list would go on showing the old pictures without a word.
    if (!written && !links.First().IsEmpty()) {
        m_host.ShowWarningMessage(kLinkInListFolder, links.First(), CString());
    } else if (!written && !links.FirstNotPlainFile().IsEmpty()) {
        m_host.ShowWarningMessage(kNotPlainFileMet, links.FirstNotPlainFile(), CString());
    } else if (!written) {
        m_host.ReportError(error.GetString());
    }
}

bool CEditPhotoModel::Save()
{
    CZantobyDoc* list = FindList();
    // The checks run in this order: the list is not read-only, the photo is still in a row, and
    // only then are the places taken again.
    if (list != nullptr && list->Place().IsReadOnly()) {
        m_host.ShowWarningMessage(kReadOnlyListNotSaved, CString(), CString());
        return false;
    }
    // A photo no row holds any more is no photo of the list: its slot may be given to another.
    if (list != nullptr && !list->Photos().IsInAnyRow(photoIndex)) {
        m_host.ShowWarningMessage(kEditedPhotoRowDeleted, CString(), CString());
        return false;
    }
    // The files are reached afresh: the list may have moved them into its subfolders since.
    if (list != nullptr) {
        TakeListPlaces(*list);
    }
    CLinksMet links;
    try {
        // The drawing file comes first; when it fails, nothing else is written and the document
        // stays modified.
        if (!CListPhotoProperties::WriteDrawingFile(drawing, m_host)) {
            return false;
        }
    } catch (const std::exception& e) {
        m_host.ReportError(e.what());
        return false;
    }

    // Failures of the derived images are reported here but do not stop the save.
    WriteDerivedImages(links);

    if (list != nullptr) {
        try {
            // The size handed to the list is the shown photo, cut to the drawing's area when that
            // area is not empty.
            CRect shown = GetDisplayRect();
            CRect area = drawing.GetAreaRect();
            area.NormalizeRect();
            if (!area.IsRectEmpty()) {
                shown.IntersectRect(shown, area);
            }
            list->Photos().TakeEditorSave(photoIndex, comment, shown.Size());
            list->OnPhotoEdited(photoIndex);
        } catch (const std::exception& e) {
            m_host.ReportError(e.what());
            return false;
        }
    }
    // The flag is cleared only after every step has succeeded.
    m_modified = false;
    return true;
}

void CEditPhotoModel::FollowList(const CString& path)
{
    listPath = path;
    // The places are refreshed only when a list is open under the new path.
    if (const CZantobyDoc* list = FindList()) {
        TakeListPlaces(*list);
    }
}

void CEditPhotoModel::Close()
{
    try {
        // An exception from the list is reported, and the undo steps are reset anyway.
        if (CZantobyDoc* list = FindList()) {
            list->OnPhotoEditorClosed(photoIndex);
        }
    } catch (const std::exception& e) {
        m_host.ReportError(e.what());
    }
    ResetUndo();
}
