/*
 * Draw first offers the JPEG's own bytes to the canvas through Place, which a plain file on a
 * canvas that keeps files accepts; otherwise it decodes the file and stretches its pixels.
 */
#include "app/printing/PrintedPhoto.h"

#include "platform/canvas/Canvas.h"

bool CPrintedPhoto::Read(const CFilePlace& path)
{
    return CBitmapEx::ReadJpegFile(path, m_file);
}

bool CPrintedPhoto::Place(Canvas& canvas, const CRect& destination, const CRect& source) const
{
    return m_file.IsPlain() && canvas.PlaceJpeg(m_file.bytes, Size(), destination, source);
}

bool CPrintedPhoto::Draw(Canvas& canvas, const CRect& destination) const
{
    if (Place(canvas, destination, Whole())) {
        return true;
    }
    CBitmapEx image;
    if (!Decode(image)) {
        return false;
    }
    canvas.StretchBitmap(image, destination, Whole());
    return true;
}
