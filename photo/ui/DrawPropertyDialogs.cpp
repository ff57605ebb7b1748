/*
 * Opens the property dialogs for the photo editor's shapes and for the photo itself, and passes
 * error reports and the version string on to the editor's host. Every shape kind goes through one
 * template that edits a copy of the shape's values and writes it back only on OK. The photo dialog
 * gets pointers straight into the drawing's corrections and comment. Those fields change while the
 * dialog is open, and the caller uses IsChanged to decide whether anything needs saving or writing
 * back.
 */
#include "photo/ui/DrawPropertyDialogs.h"

#include "foundation/ui/DocumentLookup.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawEllipse.h"
#include "list/drawing/DrawFreeLine.h"
#include "list/drawing/DrawGroup.h"
#include "list/drawing/DrawLine.h"
#include "list/drawing/DrawPolygon.h"
#include "list/drawing/DrawShade.h"
#include "list/drawing/DrawText.h"
#include "photo/EditPhotoModel.h"
#include "photo/IPhotoEditorHost.h"
#include "photo/ListPhotoProperties.h"
#include "photo/ShapePropertyValues.h"
#include "photo/ui/DrawPropAreaDlg.h"
#include "photo/ui/DrawPropBoxDlg.h"
#include "photo/ui/DrawPropEllipseDlg.h"
#include "photo/ui/DrawPropFreeLineDlg.h"
#include "photo/ui/DrawPropGroupDlg.h"
#include "photo/ui/DrawPropLineDlg.h"
#include "photo/ui/DrawPropPhotoDlg.h"
#include "photo/ui/DrawPropPolygonDlg.h"
#include "photo/ui/DrawPropShadeDlg.h"
#include "photo/ui/DrawPropTextDlg.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditorServices.h"
#include "platform/MessageBox.h"

namespace {

// The view's hint to render again.
constexpr int kHintRender = 2;

// Runs the kind's dialog over the shape's values; only OK writes them into the shape.
template <class Dialog> bool Edit(CDrawShape& shape)
{
    // The dialog edits a copy, so a cancelled dialog leaves the shape exactly as it was.
    ShapePropertyValues values = ShapePropertyValues::From(shape);
    Dialog dialog(values);
    if (!dialog.Run()) {
        return false;
    }
    values.ApplyTo(shape);
    return true;
}

} // namespace

// Each shape kind below just picks its dialog class for the shared template.
bool CDrawPropertyDialogs::EditArea(CDrawArea& area)
{
    return Edit<CDrawPropAreaDlg>(area);
}

bool CDrawPropertyDialogs::EditBox(CDrawBox& box)
{
    return Edit<CDrawPropBoxDlg>(box);
}

bool CDrawPropertyDialogs::EditEllipse(CDrawEllipse& ellipse)
{
    return Edit<CDrawPropEllipseDlg>(ellipse);
}

bool CDrawPropertyDialogs::EditPolygon(CDrawPolygon& polygon)
{
    return Edit<CDrawPropPolygonDlg>(polygon);
}

bool CDrawPropertyDialogs::EditLine(CDrawLine& line)
{
    return Edit<CDrawPropLineDlg>(line);
}

bool CDrawPropertyDialogs::EditFreeLine(CDrawFreeLine& freeLine)
{
    return Edit<CDrawPropFreeLineDlg>(freeLine);
}

bool CDrawPropertyDialogs::EditShade(CDrawShade& shade)
{
    return Edit<CDrawPropShadeDlg>(shade);
}

bool CDrawPropertyDialogs::EditText(CDrawText& text)
{
    return Edit<CDrawPropTextDlg>(text);
}

bool CDrawPropertyDialogs::EditGroup(CDrawGroup& group)
{
    return Edit<CDrawPropGroupDlg>(group);
}

bool CDrawPropertyDialogs::EditPhoto(CEditPhotoDoc& doc)
{
    CEditPhotoModel& model = doc.Model();
    CDrawingData& drawing = model.drawing;
    // A JPEG opened alone has no list to keep its corrections and comment.
    const bool editable = model.photoIndex >= 0;
    CDrawPropPhotoDlg dialog(nullptr, model.originalPath, model.imageWidth, model.imageHeight,
                             {&drawing.bright, &drawing.shade, &drawing.red, &drawing.green, &drawing.blue},
                             &model.comment, editable, false);
    if (editable) {
        // The preview sends the render hint to the document's views. CEditPhotoView::OnUpdate
        // turns that hint into a new rendering of the photo.
        dialog.SetPreview([&doc] {
            CUpdateHint hint(kHintRender, nullptr);
            doc.UpdateAllViews(nullptr, &hint);
        });
    }
    // Cancel and an OK with nothing changed both count as no change, so the caller doesn't mark
    // the document modified.
    return dialog.ShowModal() == wxID_OK && dialog.IsChanged();
}

void CDrawPropertyDialogs::EditListPhoto(wxWindow* parent, CZantobyDoc& list, int photo)
{
    // A local instance serves as the host object the list's photo properties need.
    CDrawPropertyDialogs host;
    CListPhotoProperties properties(list, photo, host);
    // When the photo's properties can't be loaded, no dialog is shown.
    if (!properties.Load()) {
        return;
    }
    CDrawingData& drawing = properties.drawing;
    CDrawPropPhotoDlg dialog(parent, properties.GetOriginalPath(), properties.GetWidth(),
                             properties.GetHeight(),
                             {&drawing.bright, &drawing.shade, &drawing.red, &drawing.green, &drawing.blue},
                             &properties.comment, properties.IsEditable(), true);
    // The list is written only when OK changed something.
    if (dialog.ShowModal() == wxID_OK && dialog.IsChanged()) {
        properties.Apply();
    }
    // Cancel clears the edit request, so the editor opens only after the edit button, and only
    // once any changes have been written back into the list.
    if (dialog.IsEditRequested()) {
        list.OpenPhotoEditor(photo);
    }
}

// The three host calls are forwarded to the editor host that CEditorServices provides.
void CDrawPropertyDialogs::ReportErrorAt(const char* message, std::source_location where)
{
    CEditorServices::Host().ReportErrorAt(message, where);
}

void CDrawPropertyDialogs::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    CEditorServices::Host().ShowErrorMessage(id, argument);
}

CString CDrawPropertyDialogs::GetVersionString()
{
    return CEditorServices::Host().GetVersionString();
}
