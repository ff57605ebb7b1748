/*
 * Reads each base file from the output folder, expands it page by page through CPagesAhead, and
 * writes the results in order through the same folder. List and free pages split the picked rows
 * into pages of rowCount rows. A single page is written only for a row in use and, unless every
 * page is rewritten, only when the row changed after its file was written. A failed write asks the
 * user whether to go on, and a yes is kept in the run's shared flag so it is not asked again.
 */
#include "web/site/WebPageWriter.h"

#include "foundation/AppBase.h"
#include "foundation/TextFile.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/MessageBox.h"
#include "platform/StdioFile.h"
#include "web/site/SimpleListTable.h"
#include "web/site/WebOutputFolder.h"
#include "web/site/WebTemplateExpander.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

namespace {

// The last change of a row as the seconds of the local time it names.
std::time_t ToTime(const CDateEx& date)
{
    COleDateTime::Parts parts;
    // An invalid date gives 0, older than any file time, so such a row's page is rewritten only
    // when all pages are.
    if (!date.IsValid() || !date.GetValue().GetParts(parts)) {
        return 0;
    }
    std::tm local = parts.ToTm();
    // -1 lets mktime work out whether daylight saving applied on that date, instead of the caller
    // fixing it.
    local.tm_isdst = -1; // whichever is in force then
    return std::mktime(&local);
}

} // namespace

CWebPageWriter::CWebPageWriter(CZantobyDoc& doc, WebPageContext& page, const CWebOutputFolder& output,
                               bool& goOnAfterFailure, CWebRunStatus& status)
    : m_doc(doc), m_page(page), m_output(output), m_goOnAfterFailure(goOnAfterFailure), m_status(status)
{
}

CString CWebPageWriter::ListPageName(const CString& name, int page, const CString& extension)
{
    CString file;
    // The name "list" with extension "htm" gives "list.htm" for page 0 and "list1.htm" for page 1.
    if (page == 0) {
        file.Format("%s.%s", name.GetString(), extension.GetString());
    } else {
        file.Format("%s%d.%s", name.GetString(), page, extension.GetString());
    }
    return file;
}

CString CWebPageWriter::RecordPageName(int record, const CString& extension)
{
    CString file;
    // Record 12 gives "p/0012.htm"; numbers of 10000 and more simply take five digits.
    file.Format("p/%04d.%s", record, extension.GetString());
    return file;
}

bool CWebPageWriter::ReadBaseFile(const CString& name, CString& text)
{
    const CFilePlace place = m_output.Place(name);
    errno = 0;
    // A base file that reads but is empty is refused like a missing one.
    if (ReadTextFile(text, place, CFile::modeRead) && !text.IsEmpty()) {
        return true;
    }
    m_doc.Feedback().ShowErrorMessage(kCannotOpenBaseFile, MB_OK, place.Path().GetString(),
                                      CAppBase::GetLastErrorText().GetString());
    return false;
}

bool CWebPageWriter::WritePage(const CString& name, const CString& page)
{
    const CFilePlace place = m_output.Place(name);
    // errno is reset so that the IsNoted test below sees only what this write left.
    errno = 0;
    if (WriteTextFile(place, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, page)) {
        return true;
    }
    // A write refused because of a link counts as done. Once the user has agreed to go on, later
    // failures pass without asking.
    if (CLinksMet::IsNoted(errno) || m_goOnAfterFailure) {
        return true;
    }
    const CString reason = CAppBase::GetLastErrorText();
    // The status line is empty while the question waits. A no returns false, so WritePages stops
    // there.
    m_goOnAfterFailure = m_status.AwaitUser([&] {
        return m_doc.Feedback().AskMessage(kContinueAfterWebWriteFailure, MB_YESNO, place.Path().GetString(),
                                           reason.GetString());
    }) == IDYES;
    return m_goOnAfterFailure;
}

bool CWebPageWriter::WritePages(const std::vector<CString>& names, const CPagesAhead::Make& make)
{
    // Pages are made ahead on workers, but TakeNext hands them over in the order of names. Files
    // are therefore written in order, and the first failure stops the ones after it.
    CPagesAhead ahead(m_doc, m_page, static_cast<int>(names.size()), make);
    for (const CString& name : names) {
        CString page;
        CString failure;
        if (!ahead.TakeNext(page, failure)) {
            m_doc.Feedback().ShowErrorMessage(kTagExpansionFailed, MB_OK, failure.GetString());
            return false;
        }
        if (!WritePage(name, page)) {
            return false;
        }
    }
    return true;
}

bool CWebPageWriter::WriteListPages()
{
    CString base;
    if (!ReadBaseFile("list.htm", base) ||
        !WritePageSet(base, m_doc.Settings().Web().listName, true, false)) {
        return false;
    }
    // The all-column set reuses list.htm and is written only when fullName is set.
    return m_doc.Settings().Web().fullName.IsEmpty() ||
           WritePageSet(base, m_doc.Settings().Web().fullName, true, true);
}

bool CWebPageWriter::WriteFreePages()
{
    CString base;
    return ReadBaseFile("free.htm", base) &&
           WritePageSet(base, m_doc.Settings().Web().listName, false, false);
}

int CWebPageWriter::PageCount(int rowCount, int rowsPerPage)
{
    // The count rounds up: 45 rows at 20 per page give (45+19)/20 = 3 pages.
    return rowCount > 0 && rowsPerPage > 0 ? (rowCount + rowsPerPage - 1) / rowsPerPage : 1;
}

bool CWebPageWriter::WritePageSet(const CString& baseText, const CString& name, bool simpleTable,
                                  bool allColumns)
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    int count = m_page.RowCount();
    int perPage = web.rowCount;
    int pages = PageCount(count, perPage);
    // The empty notice is skipped for the all-column set, so WriteListPages shows it once.
    if (count == 0 && !allColumns) {
        m_doc.Feedback().ShowInfoMessage(kWebFilesEmpty, MB_OK);
    }
    // A base file that fails HasOneMarker stops the set before any page is written.
    if (simpleTable && !CSimpleListTable(m_doc, m_page).HasOneMarker(baseText)) {
        return false;
    }
    m_page.singlePage = 0;
    m_page.pageCount = pages;
    std::vector<CString> names;
    for (int p = 0; p < pages; ++p) {
        names.push_back(ListPageName(name, p, web.extList));
    }
    return WritePages(names, [&](int p, CPagesAhead::Maker& maker, CString& page, CString& failure) {
        maker.page.currentPage = p;
        // With 45 rows at 20 per page, page 2 starts at row 40 and takes min(20, 5) = 5 rows.
        // Without a division, the one page takes every row.
        int first = perPage > 0 ? p * perPage : 0;
        int rows = perPage > 0 ? std::min(perPage, count - first) : count;
        CString table;
        if (simpleTable) {
            // The table is built from maker.page, whose currentPage was just set, not from m_page.
            table = CSimpleListTable(m_doc, maker.page).BuildTable(allColumns);
        }
        maker.expander.SetSimpleTable(simpleTable ? &table : nullptr);
        CString text = baseText;
        return Make(maker, text, WebExpansionWindow{first, rows, 0, kMaxColumns, 0, kMaxPhotosPerRow}, page,
                    failure);
    });
}

bool CWebPageWriter::Make(CPagesAhead::Maker& maker, CString& text, const WebExpansionWindow& window,
                          CString& page, CString& failure)
{
    if (!maker.expander.ExpandPage(text, window, failure)) {
        return false;
    }
    // The page is converted to disk text only after the expansion succeeds; on failure, page is
    // left untouched.
    page = CString(CStdioFile::ToDiskText(text.view()));
    return true;
}

bool CWebPageWriter::WriteConstructPage()
{
    m_status.Show("[一覧表]を工事中として作成しています");
    CString text;
    if (!ReadBaseFile("construct.htm", text)) {
        return false;
    }
    m_page.singlePage = 0;
    m_page.pageCount = 1;
    m_page.currentPage = 0;
    // The construction page is expanded on this thread with a default window and written under the
    // first list page's name.
    if (!CWebTemplateExpander(m_doc, m_page).ExpandTemplate(0, text, WebExpansionWindow{})) {
        return false;
    }
    return WritePage(ListPageName(m_doc.Settings().Web().listName, 0, m_doc.Settings().Web().extList),
                     CString(CStdioFile::ToDiskText(text.view())));
}

bool CWebPageWriter::WriteRecordPages(bool rewriteAll)
{
    int count = m_page.RowCount();
    if (count == 0) {
        // With no rows, p/page.htm is not even read.
        return true;
    }
    CString base;
    if (!ReadBaseFile("p/page.htm", base)) {
        return false;
    }
    m_page.singlePage = 1;
    m_page.pageCount = count;
    // The positions in the row list whose pages are written.
    std::vector<int> positions;
    std::vector<CString> names;
    for (int i = 0; i < count; ++i) {
        int record = m_page.rows[static_cast<size_t>(i)];
        // Rows not in use get no page. positions keeps each row's place in the whole list, so the
        // window and currentPage refer to that place.
        if (!m_doc.IsRowInUse(record)) {
            continue;
        }
        const CString name = RecordPageName(record, m_doc.Settings().Web().extPage);
        // A change in the second the page was written still rewrites it.
        FileSystem::Info info;
        // A page that is missing, or whose info cannot be read, is always written.
        if (!rewriteAll && m_output.Place(name).GetInfo(info) &&
            ToTime(m_doc.GetRow(record).lastChange) < info.writeTime) {
            continue;
        }
        positions.push_back(i);
        names.push_back(name);
    }
    return WritePages(names, [&](int index, CPagesAhead::Maker& maker, CString& page, CString& failure) {
        // index counts only the pages being written. With rows 0 to 4 and row 2 unchanged,
        // positions is {0,1,3,4}, so index 2 makes the page of position 3.
        int i = positions[static_cast<size_t>(index)];
        maker.page.currentPage = i;
        CString text = base;
        return Make(maker, text, WebExpansionWindow{i, 1, 0, kMaxColumns, 0, kMaxPhotosPerRow}, page,
                    failure);
    });
}
