/*
 * Renders a cell table into clipboard forms on a wxDataObjectComposite. The caller fills Table(),
 * asks for each form with CacheFormat or CacheDib, and then passes the heap-allocated source to
 * PutOnClipboard or to a drag. Failures while rendering are caught and go to the host's error
 * report.
 */
#include "list/ui/ClipSource.h"

#include "foundation/ui/ClipboardText.h"
#include "list/IListFeedback.h"
#include "platform/Bitmap.h"
#include "platform/ui/WxBitmap.h"
#include "platform/ui/WxText.h"

#include <wx/clipbrd.h>

#include <exception>

bool CClipSource::Offers(const wxDataFormat& format) const
{
    return GetObject(format) != nullptr;
}

bool CClipSource::CacheFormat(COleDataObject::Format format)
{
    try {
        switch (format) {
        case COleDataObject::Format::Private: {
            const wxDataFormat own(ToWx(CClipTable::kFormatName));
            // A form that is already offered is not added again, so asking twice is harmless.
            if (!Offers(own)) {
                // The second argument makes the private format the composite's preferred one.
                Add(CClipboardText::ToGlobalMemory(own, m_table.ToPrivateFormat()), true);
            }
            break;
        }
        case COleDataObject::Format::Text:
            if (!Offers(wxDF_UNICODETEXT)) {
                Add(new wxTextDataObject(ToWx(m_table.ToText())));
            }
            break;
        case COleDataObject::Format::Files: {
            const CStringArray names = m_table.GetDropFileNames();
            // A table with no files adds nothing and still counts as success.
            if (names.IsEmpty() || Offers(wxDF_FILENAME)) {
                break;
            }
            auto* files = new wxFileDataObject();
            for (const CString& name : names) {
                files->AddFile(ToWx(name));
            }
            Add(files);
            break;
        }
        default:
            break;
        }
        return true;
    } catch (const std::exception&) {
        m_feedback.ReportError();
        return false;
    }
}

bool CClipSource::CacheDib(const Bitmap& image)
{
    try {
        if (image.IsEmpty() || Offers(wxDF_BITMAP)) {
            // An image that is already offered answers true without adding it again; an empty
            // image answers false.
            return !image.IsEmpty();
        }
        EnsurePngHandler();
        Add(new wxBitmapDataObject(wxBitmap(ToWxImage(image))));
        return true;
    } catch (const std::exception&) {
        m_feedback.ReportError();
        return false;
    }
}

bool CClipSource::PutOnClipboard(CClipSource* source)
{
    wxClipboardLocker locker;
    if (!locker) {
        // On failure the source is deleted here, so the caller must not use it after this call in
        // either case; on success the clipboard takes it over.
        delete source;
        return false;
    }
    wxTheClipboard->SetData(source);
    return true;
}
