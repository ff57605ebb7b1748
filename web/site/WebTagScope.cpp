/*
 * Answers the template tags' questions for one page's expansion window. It maps window positions
 * to records, records to rows in use and photo slots, and pages to file names. It also escapes
 * text for HTML, falling back to a default when the result is empty.
 */
#include "web/site/WebTagScope.h"

#include "foundation/TextHelper.h"
#include "list/ZantobyDoc.h"

#include <utility>

const WebOutputSettings& CWebTagScope::Settings() const
{
    return m_doc.Settings().Web();
}

int CWebTagScope::RecordAt(int position) const
{
    // A position outside the picked rows gives -1 instead of reading past rows.
    return position >= 0 && position < m_page.RowCount() ? m_page.rows[static_cast<size_t>(position)] : -1;
}

const ProductRecord* CWebTagScope::RowInUse(int record) const
{
    if (!m_doc.IsRowInUse(record)) {
        return nullptr;
    }
    return &m_doc.GetRow(record);
}

int CWebTagScope::PhotoSlotOf(int record, int photoIndex) const
{
    const ProductRecord* row = RowInUse(record);
    // An index past the row's photo count or kMaxPhotosPerRow gives -1, and so does a slot no
    // longer in use.
    if (row == nullptr || photoIndex < 0 || photoIndex >= row->photoCount || photoIndex >= kMaxPhotosPerRow) {
        return -1;
    }
    int slot = row->photos[static_cast<size_t>(photoIndex)];
    return m_doc.IsPhotoInUse(slot) ? slot : -1;
}

const char* CWebTagScope::FindPhoto(int rec, int no, int& slot) const
{
    slot = -1;
    if (!RowInWindow(rec)) {
        return kRecordOutOfRange;
    }
    if (!PhotoInWindow(no)) {
        return kNumberOutOfRange;
    }
    // rec and no are offsets within the window: with firstRow 20 and rec 3 the row is rows[23]. A
    // missing photo returns no error text, only slot -1.
    slot = PhotoSlotOf(RecordAt(m_window.firstRow + rec), m_window.firstPhoto + no);
    return nullptr;
}

CString CWebTagScope::ListPageName(int page) const
{
    const WebOutputSettings& web = Settings();
    CString name;
    // Page 0, and any negative page, gets no number: "NAME.htm", then "NAME2.htm" for page 2.
    if (page > 0) {
        name.Format("%s%d.%s", web.listName.GetString(), page, web.extList.GetString());
    } else {
        name.Format("%s.%s", web.listName.GetString(), web.extList.GetString());
    }
    return name;
}

CString CWebTagScope::SinglePageName(int record) const
{
    CString name;
    // Record 12 gives "0012.htm", without the "p/" folder that CWebPageWriter::RecordPageName
    // adds.
    name.Format("%04d.%s", record, Settings().extPage.GetString());
    return name;
}

CString CWebTagScope::DataText(const CString& text, const CString& def)
{
    CTextHelper escaped(text);
    escaped.EscapeHtml();
    // Emptiness is tested after escaping, so an empty text returns def as given, unescaped.
    return escaped.IsEmpty() ? def : CString(std::move(escaped));
}

CString CWebTagScope::NameText(const CString& text, const CString& def)
{
    CTextHelper escaped(text);
    escaped.EscapeHtmlText();
    return escaped.IsEmpty() ? def : CString(std::move(escaped));
}
