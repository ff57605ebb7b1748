/*
 * Edits one photo of a list document, given by its slot number. Load reads the photo's comment and
 * drawing file into the public fields, the caller changes them, and Apply writes the drawing file,
 * renames the photo, makes its pictures again with ImportPhotoImage and tells every view of the
 * list.
 */
#include "photo/ListPhotoProperties.h"

#include "list/IListView.h"
#include "list/ListHintArg.h"
#include "list/ListLimits.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/IDrawingHost.h"
#include "platform/SystemText.h"

#include <cerrno>

CListPhotoProperties::CListPhotoProperties(CZantobyDoc& list, int photo, IDrawingHost& host)
    : m_list(list), m_photo(photo), m_host(host)
{
}

bool CListPhotoProperties::Load()
{
    // An empty slot cannot be loaded.
    if (!m_list.IsPhotoInUse(m_photo)) {
        return false;
    }
    comment = m_list.GetPhoto(m_photo).name;
    drawing.path = m_list.Photos().GetDrawingPath(m_photo);
    return drawing.Read(drawing.path, m_host);
}

bool CListPhotoProperties::IsEditable() const
{
    // The editor keeps the photo's corrections and comment too and would write its own back.
    return !m_list.Place().IsReadOnly() && !m_list.Place().IsInEditor(m_photo);
}

CFilePlace CListPhotoProperties::GetOriginalPath() const
{
    return m_list.Photos().GetOriginalPhotoPath(m_photo);
}

int CListPhotoProperties::GetWidth() const
{
    return m_list.GetPhoto(m_photo).width;
}

int CListPhotoProperties::GetHeight() const
{
    return m_list.GetPhoto(m_photo).height;
}

bool CListPhotoProperties::WriteDrawingFile(CDrawingData& drawing, IDrawingHost& host)
{
    // The drawing folder may have been taken away by tools that drop empty folders.
    if (drawing.path.IsEmpty() || !drawing.path.MakeFolderAbove()) {
        // An empty path is reported as ENOENT; otherwise errno left by the failed folder creation
        // gives the reason.
        const int error = drawing.path.IsEmpty() ? ENOENT : errno;
        host.ShowErrorMessage(kDrawingNotSaved, drawing.path.Path() + "\n" + SystemErrorText(error));
        return false;
    }
    return drawing.Write(drawing.path, host);
}

bool CListPhotoProperties::Apply()
{
    // Nothing is renamed or rendered again unless the drawing file was written.
    if (!IsEditable() || !WriteDrawingFile(drawing, m_host)) {
        return false;
    }
    m_list.Photos().Rename(m_photo, comment);
    m_list.SetModifiedFlag();
    const bool rendered = m_list.Photos().ImportPhotoImage(CString(), m_photo, CString(), 0) >= 0;
    ListHintArg arg;
    arg.photo = m_photo;
    m_list.UpdateAllViews(nullptr, kHintPhotoChanged, &arg);
    m_list.UpdateAllViews(nullptr, kHintRowsEdited);
    // The views are told even when rendering failed; false then reports that.
    return rendered;
}
