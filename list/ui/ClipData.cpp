/*
 * Fills a cell table from drop data or, when there is none, from the system clipboard. The
 * clipboard's forms are first copied into a COleDataObject of this class's own, so both sources
 * then go through the same table reader. Any image is kept alongside the table for GetDib.
 */
#include "list/ui/ClipData.h"

#include "foundation/ui/ClipboardText.h"
#include "list/IListFeedback.h"
#include "platform/Bitmap.h"
#include "platform/ui/WxBitmap.h"
#include "platform/ui/WxText.h"

#include <wx/clipbrd.h>

#include <exception>

void CClipData::ReadClipboard()
{
    // Clearing first makes sure no form from an earlier read is left behind.
    m_clipboard = COleDataObject();
    wxClipboardLocker locker;
    // A clipboard that cannot be opened leaves the copy empty, which gives an empty table rather
    // than a failure.
    if (!locker) {
        return;
    }
    const wxDataFormat own(ToWx(CClipTable::kFormatName));
    // Only one of the private cells, the file list or plain text is taken, in that order of
    // preference; an image is checked separately below.
    if (wxTheClipboard->IsSupported(own)) {
        wxCustomDataObject custom(own);
        CString text;
        if (wxTheClipboard->GetData(custom) && CClipboardText::FromGlobalMemory(&custom, text)) {
            // The copy includes the terminating NUL, which is why the length has 1 added.
            m_clipboard.SetPrivateData(
                CClipTable::kFormatName,
                std::vector<unsigned char>(text.GetString(), text.GetString() + text.GetLength() + 1));
        }
    } else if (wxTheClipboard->IsSupported(wxDF_FILENAME)) {
        wxFileDataObject files;
        if (wxTheClipboard->GetData(files)) {
            CStringArray paths;
            for (const wxString& name : files.GetFilenames()) {
                paths.Add(FromWx(name));
            }
            m_clipboard.SetFiles(paths);
        }
    } else if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
        wxTextDataObject text;
        if (wxTheClipboard->GetData(text)) {
            CString lost;
            // Characters that could not be converted are collected in `lost` and kept with the
            // text for GetLostCharacters.
            const CString converted = FromWx(text.GetText(), lost);
            m_clipboard.SetText(converted, lost);
        }
    }
    EnsurePngHandler();
    if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
        wxBitmapDataObject image;
        if (wxTheClipboard->GetData(image)) {
            m_clipboard.SetImage(FromWxImage(image.GetBitmap().ConvertToImage()));
        }
    }
}

bool CClipData::Read(const COleDataObject* data)
{
    try {
        // m_data is set before the table is read, so even after a failed read it points at the
        // caller's drop data or at m_clipboard. The caller's data must outlive later calls to
        // GetDib and GetLostCharacters.
        m_data = data;
        if (m_data == nullptr) {
            ReadClipboard();
            m_data = &m_clipboard;
        }
        m_table.ReadFrom(*m_data);
        return true;
    } catch (const std::exception&) {
        m_feedback.ReportError();
        return false;
    }
}

bool CClipData::GetDib(Bitmap& image) const
{
    // False before any Read, and also when the data holds no image.
    if (m_data == nullptr || m_data->GetImage().IsEmpty()) {
        return false;
    }
    image = m_data->GetImage();
    return true;
}
