#pragma once

#include "platform/Geometry.h"

#include <wx/gdicmn.h>

#include <string>

class CEditPhotoDoc;
class CEditPhotoView;
class CZantobyDoc;

// The photo editor as the program's window tests find it.
// The open photo editor document, or null.
CEditPhotoDoc* OpenEditorDocument();
// The first display line of a list whose row has a photo; -1 when none has.
int FirstLineWithPhoto(CZantobyDoc& list);
// Starts the program on a sample list whose photo is a camera's large photo of the size, with the
// drawing file's text (no drawing file when empty), and opens the photo editor on it by the photo
// cell's context menu, as a user does; the editor's document, null when it did not open.
CEditPhotoDoc* OpenEditorOnLargePhoto(int width, int height, const std::string& drawing);
// The screen point over a pixel of the photo in the editor's view.
wxPoint ScreenPointOver(CEditPhotoView& view, CPoint image);
// Drags the left button over the photo from one pixel to another in a few moves, as a hand does.
void DragOverPhoto(CEditPhotoView& view, CPoint from, CPoint to);
