/*
 * Copy puts the selected shapes and a picture on the system clipboard, and Paste brings shapes
 * back. Shapes travel as a file: Copy has CShapeClipboard write them to a file in the host's temp
 * folder and places only that file's path under a private format, and Paste reads the path and
 * loads the file. The picture of the copy rectangle goes alongside as a bitmap. Copy returns false
 * after a reported failure or when the clipboard cannot be opened; Paste treats a closed clipboard
 * or absent data as nothing to do.
 */
#include "photo/ui/EditorClipboard.h"

#include "list/drawing/DrawShapeList.h"
#include "photo/EditPhotoModel.h"
#include "photo/IPhotoEditorHost.h"
#include "photo/ShapeClipboard.h"
#include "shell/ui/ResourceBitmaps.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/imagpng.h>

#include <cstring>

namespace {

// The editor's private clipboard format: the path of the shapes' clipboard file.
const wxDataFormat& DrawingFormat()
{
    // A function-local static, so the format is made once, on the first call, rather than at
    // static initialisation.
    static const wxDataFormat format("Zantoby2 Drawing Data");
    return format;
}

} // namespace
#include <memory>

bool CEditorClipboard::Copy(CEditPhotoModel& model, IPhotoEditorHost& host)
{
    // The composite holds whichever formats are added and owns them once added.
    auto data = std::make_unique<wxDataObjectComposite>();
    if (model.drawing.shapes.CountSelected() > 0) {
        const CString path = CShapeClipboard::GetFilePath(host.GetTempFolder());
        CString reason;
        // A failed write stops the whole copy, picture included, after the path and reason are
        // shown.
        if (!CShapeClipboard::WriteSelected(model.drawing.shapes, path, reason)) {
            host.ShowWarningMessage(kDrawingNotCopied, path, reason);
            return false;
        }
        auto shapes = std::make_unique<wxCustomDataObject>(DrawingFormat());
        // The path as Shift_JIS text with its terminating zero.
        shapes->SetData(static_cast<size_t>(path.GetLength()) + 1, path.GetString());
        // True marks the shapes as the composite's preferred format.
        data->Add(shapes.release(), true);
    }
    const Bitmap picture = CShapeClipboard::CopyPicture(model, CShapeClipboard::GetCopyRect(model));
    if (!picture.IsEmpty()) {
        const wxBitmap bitmap = CResourceBitmaps::FromImage(picture);
        if (!bitmap.IsOk()) {
            host.ShowWarningMessage(kBitmapNotCopied, "ﾋﾞｯﾄﾏｯﾌﾟを作成できません", CString());
            return false;
        }
        // GTK hands bitmaps to other programs as PNG.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        data->Add(new wxBitmapDataObject(bitmap));
    }
    // With neither shapes nor a picture the clipboard is left untouched and the copy still counts
    // as done.
    if (data->GetFormatCount() == 0) {
        return true;
    }
    wxClipboardLocker locker;
    if (!locker) {
        return false;
    }
    // SetData takes ownership, hence the release; Flush keeps the data available after the program
    // ends.
    wxTheClipboard->SetData(data.release());
    wxTheClipboard->Flush();
    return true;
}

bool CEditorClipboard::Paste(CEditPhotoModel& model, IPhotoEditorHost& host, const CPoint& centre)
{
    CString path;
    {
        // The block scope closes the clipboard before the file is read.
        wxClipboardLocker locker;
        const wxDataFormat& format = DrawingFormat();
        if (!locker || !wxTheClipboard->IsSupported(format)) {
            return true;
        }
        wxCustomDataObject shapes(format);
        if (!wxTheClipboard->GetData(shapes) || shapes.GetSize() == 0) {
            return true;
        }
        const char* bytes = static_cast<const char*>(shapes.GetData());
        // strnlen bounds the path by the data size, so data without a terminating zero still stops
        // at the buffer's end; 12 bytes with the zero at index 10 give a 10-character path.
        path = CString(bytes, static_cast<int>(strnlen(bytes, shapes.GetSize())));
    }
    CDrawShapeList pasted;
    CString reason;
    // A file that cannot be read, such as one since removed from the temp folder, is reported with
    // its reason.
    if (!CShapeClipboard::ReadShapes(path, pasted, reason)) {
        host.ShowWarningMessage(kDrawingNotPasted, path, reason);
        return false;
    }
    CShapeClipboard::Paste(model, pasted, centre);
    return true;
}
