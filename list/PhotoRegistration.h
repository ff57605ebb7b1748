#pragma once

#include "list/PhotoSizeSettings.h"
#include "list/drawing/DeferredDrawingHost.h"
#include "platform/CString.h"
#include "platform/FilePlace.h"
#include "platform/Geometry.h"
#include "platform/UnsyncedFolders.h"

#include <source_location>

class CDrawingData;

// One photo taken into a list's photo folder, or rendered there again: the copies, the drawing
// file and the standard and thumbnail JPEGs. It touches no list state, so that many of them can
// run at once on other threads; the list takes their outcomes in on its own thread.
class CPhotoRegistration
{
  public:
    enum class Outcome
    {
        kDone,
        kNotCopied,  // the photo could not be copied in; reason holds the system's text
        kUnreadable, // the photo is no readable JPEG
        kTooLarge,   // even reduced, the photo would not fit into memory
        kReported,   // the drawing data failed; its reports wait in drawingReports
        kFailed,     // a picture could not be made; error and line say what
        kException,  // something unexpected; line says where
    };

    explicit CPhotoRegistration(const CString& versionString) : drawingReports(versionString) {}

    // The list's slot the files belong to, and whether it was taken for this photo, so that a
    // failure gives it back.
    int slot = -1;
    bool takenSlot = false;
    // What to do. With a source the photo (and the drawing file, when one is named) is copied
    // in first; a new photo without a drawing file has any old one removed and is turned as its
    // camera's orientation says. The rotation turns the drawing first (1 left, -1 right).
    CFilePlace source;
    CFilePlace drawingSource;
    int rotation = 0;
    // The photo's files, beneath the list's folder.
    CFilePlace originalPath;
    CFilePlace drawingPath;
    CFilePlace otherDrawingPath; // the drawing file's place in the other folder layout
    CFilePlace standardPath;
    CFilePlace thumbnailPath;
    PhotoSizeSettings sizes;

    // Does it all; never throws.
    void Run();

    Outcome outcome = Outcome::kDone;
    CString reason;
    // With kNotCopied: the list's photo folder took no copy (a full disk, a folder that cannot be
    // written) while the photo itself could be read, so that every photo after it would fail too.
    bool photoFolderRefused = false;
    CString error;
    std::source_location failedAt; // where the failure was met, for the error report
    // The size of the rendered photo after its crop; 0 x 0 when it was not rendered.
    CSize size;
    CDeferredDrawingHost drawingReports;
    // The folders of a new photo's files, which do not wait for the disk one by one: the list
    // has them all flushed together before its file names the photos (CListPhotos).
    CUnsyncedFolders unsynced;

  private:
    void Fail(Outcome kind, std::source_location where = std::source_location::current());
    bool CopyIn();
    // Turns the shapes with the photo by the rotation and stores the new turn in the drawing's
    // file; photo is the size of the photo as stored.
    bool TurnDrawing(CDrawingData& drawing, CSize photo);
    void Render();
};
