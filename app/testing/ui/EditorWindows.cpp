/*
 * Helpers for window tests of the photo editor. OpenEditorOnLargePhoto starts a sample list, finds
 * a line with a photo through FirstLineWithPhoto, rewrites that photo as a large JPEG with an
 * optional drawing file, opens the editor through the photo cell's context menu, and waits for
 * OpenEditorDocument to find the editor's document. DragOverPhoto drives the mouse through
 * ScreenPointOver, which maps photo pixels to screen points.
 */
#include "app/testing/ui/EditorWindows.h"

#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/SampleListStart.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditPhotoView.h"
#include "photo/ui/EditPhotoWindow.h"
#include "platform/FileSystem.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "support/TestPhotos.h"

#include <filesystem>
#include <fstream>

CEditPhotoDoc* OpenEditorDocument()
{
    // The first editor document in the manager's order is returned; any further open editor is
    // never reached.
    for (wxDocument* doc : wxGetApp().GetDocManager()->GetDocumentsVector()) {
        if (auto* editor = dynamic_cast<CEditPhotoDoc*>(doc)) {
            return editor;
        }
    }
    return nullptr;
}

int FirstLineWithPhoto(CZantobyDoc& list)
{
    for (int line = 0; line < list.Display().Count(); ++line) {
        // RowAt can be negative for a display line without a row, so that case is checked before
        // GetRow is called.
        if (list.Display().RowAt(line) >= 0 && list.GetRow(list.Display().RowAt(line)).photoCount > 0) {
            return line;
        }
    }
    return -1;
}

CEditPhotoDoc* OpenEditorOnLargePhoto(int width, int height, const std::string& drawing)
{
    CGridView* view = StartWithSampleList(3, 1);
    // A null view or list leaves line at -1, so each of these failures returns null below.
    CZantobyDoc* list = view != nullptr ? view->ListDoc() : nullptr;
    const int line = list != nullptr ? FirstLineWithPhoto(*list) : -1;
    if (line < 0) {
        return nullptr;
    }
    // The row's first photo is the one replaced, and its drawing path is taken from the same photo
    // number.
    const int photo = list->GetRow(list->Display().RowAt(line)).photos[0];
    const std::filesystem::path drawingFile =
        FileSystem::ToNative(list->Photos().GetDrawingPath(photo).Path());
    if (!TestPhotos::WriteLargeJpeg(list->Photos().GetOriginalPhotoPath(photo).Path(), width, height)) {
        return nullptr;
    }
    // A drawing file left from an earlier run is removed first, so an empty drawing string leaves
    // no drawing file at all.
    std::filesystem::remove(drawingFile);
    if (!drawing.empty()) {
        std::ofstream(drawingFile) << drawing;
    }
    // The popup choice is queued before the right click that opens the menu; a false Finish makes
    // the function return null.
    UserInput::ChooseInNextPopup({"写真を編集"});
    // The photo cell is addressed as the column whose index equals the list's column count.
    GridInput::RightClick(*view->Grid(), list->Columns().Count(), line);
    if (!UserInput::Finish()) {
        return nullptr;
    }
    // The document appears only after events are handled; the lookup is repeated afterwards, so
    // null still comes back if it never appeared.
    WxTestEnvironment::PumpUntil([] { return OpenEditorDocument() != nullptr; });
    return OpenEditorDocument();
}

wxPoint ScreenPointOver(CEditPhotoView& view, CPoint image)
{
    // The point is converted in place, image to view and then view to client, so the two calls
    // cannot swap.
    view.Zoom().mapping.ImageToView(image);
    view.Zoom().mapping.ViewToClient(image);
    return view.Window()->ClientToScreen(wxPoint(image.x, image.y));
}

void DragOverPhoto(CEditPhotoView& view, CPoint from, CPoint to)
{
    // Hover takes client coordinates, so the screen point is brought back into the window's client
    // space.
    const wxPoint start = view.Window()->ScreenToClient(ScreenPointOver(view, from));
    UserInput::Hover(*view.Window(), start);
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    UserInput::Settle();
    // Four moves with integer division: from (0,0) to (100,40) passes (25,10), (50,20), (75,30)
    // and ends on (100,40); Settle after each lets the program handle the move.
    for (int step = 1; step <= 4; ++step) {
        FakeInput::MoveTo(ScreenPointOver(
            view, CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4)));
        UserInput::Settle();
    }
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    UserInput::Settle();
}
