/*
 * Registers a photo by decoding it whole, for comparison. It allocates a photo record and copies
 * the JPEG and an optional drawing file to the slot's places. It then decodes the whole image,
 * applies the drawing, records the frame's size and writes the standard and thumbnail images. The
 * result is the slot, or -1 at the first step that fails.
 */
#include "list/bench/WholeDecodeRegistration.h"

#include "foundation/BitmapEx.h"
#include "foundation/FileUtility.h"
#include "list/ListDrawingHost.h"
#include "list/PhotoRenderer.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawingData.h"
#include "list/tests/support/TestRecords.h"

int RegisterWholeDecoded(CZantobyDoc& doc, const CString& source, const CString& drawing)
{
    const int slot = doc.Photos().AllocPhotoRecord();
    auto path = [&](CListPhotos::FileKind kind) { return doc.Photos().PlaceOf(slot, kind, true); };
    if (slot < 0 || !CopySingleFile(source, path(CListPhotos::kOriginal)) ||
        (!drawing.IsEmpty() && !CopySingleFile(drawing, path(CListPhotos::kDrawing)))) {
        return -1;
    }
    TestRecords::Photo(doc, slot).flatFiles = true;
    CBitmapEx image;
    if (!image.LoadJpeg(path(CListPhotos::kOriginal))) {
        return -1;
    }
    CRect frame(0, 0, image.Width(), image.Height());
    CDrawingData data;
    CListDrawingHost host(doc.Host());
    CString error;
    // A drawing file that cannot be read is passed over. Only a drawing that is read and then
    // fails to apply makes the registration fail.
    if (data.Read(path(CListPhotos::kDrawing), host) &&
        !CPhotoRenderer::ApplyDrawing(image, data, frame, error)) {
        return -1;
    }
    // The size recorded is the frame's, as it stands after the drawing step.
    TestRecords::Photo(doc, slot).width = frame.Width();
    TestRecords::Photo(doc, slot).height = frame.Height();
    const CPhotoRenderer renderer(doc.Settings().PhotoSizes());
    return renderer.WriteImages(image, frame, path(CListPhotos::kStandard), path(CListPhotos::kThumbnail),
                                error)
               ? slot
               : -1;
}
