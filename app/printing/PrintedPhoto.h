#pragma once

#include "foundation/BitmapEx.h"
#include "platform/CString.h"
#include "platform/Geometry.h"

class Canvas;

// A photo file on a printed page. A JPEG that every reader shows as it is goes onto pages that
// keep files (a PDF, the printer's job) as its own bytes, neither decoded nor packed again as
// pixels; on the preview, and for any other JPEG, it is decoded and drawn as pixels.
class CPrintedPhoto
{
  public:
    // Reads the file whole; false when it is no JPEG that decodes.
    bool Read(const CFilePlace& path);
    // Its pixels as stored.
    CSize Size() const { return {m_file.header.width, m_file.header.height}; }
    CRect Whole() const { return {0, 0, m_file.header.width, m_file.header.height}; }

    // Puts the source rectangle of the file into the destination as it is; false, drawing
    // nothing, where the canvas holds pixels or the file must be decoded to be shown as it is.
    bool Place(Canvas& canvas, const CRect& destination, const CRect& source) const;
    bool Decode(CBitmapEx& image) const { return image.LoadJpeg(m_file); }
    // The whole photo stretched into the destination, placed or decoded; false when it does not
    // decode.
    bool Draw(Canvas& canvas, const CRect& destination) const;

  private:
    JpegFile m_file;
};
