#include "web/site/WebFileCreator.h"

#include "foundation/AppBase.h"
#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "foundation/StringArrayEx.h"
#include "foundation/TextFile.h"
#include "foundation/TextHelper.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ListFileNames.h"
#include "list/ListPhotoFolder.h"
#include "list/RowExtractor.h"
#include "list/RowSorter.h"
#include "list/WebOutputId.h"
#include "list/ZantobyDoc.h"
#include "platform/ConfinedFolder.h"
#include "platform/DeferredSync.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"
#include "platform/MessageBox.h"
#include "web/site/CgiDataWriter.h"
#include "web/site/WebColumnTable.h"
#include "web/site/WebPageWriter.h"
#include "web/site/WebTemplateExpander.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <set>

namespace {

// index.htm is a base file too, which a list page of that name would replace.
constexpr const char* kBaseFileNames[] = {"list", "free", "construct", "page", "index"};
constexpr const char* kTopPage = "index.htm";

// True when name is stem followed by digits, ignoring case: the name of one of stem's pages.
bool IsNumberedPageOf(const CString& name, const CString& stem)
{
    if (name.GetLength() <= stem.GetLength() || name.Left(stem.GetLength()).CompareNoCase(stem) != 0) {
        return false;
    }
    for (char ch : name.view().substr(static_cast<size_t>(stem.GetLength()))) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

bool IsBaseFileName(const CString& name)
{
    return CTextHelper(name).FindInListNoCase(kBaseFileNames, static_cast<int>(std::size(kBaseFileNames))) >=
           0;
}

std::time_t WriteTime(const CFilePlace& place)
{
    FileSystem::Info info;
    return place.GetInfo(info) ? info.writeTime : 0;
}

// Whether the folder at relative, or a folder inside it, holds a file (a link counts as none).
bool HoldsAnyFile(const CConfinedFolder& root, const CString& relative)
{
    std::vector<FileSystem::Entry> entries;
    root.List(relative, entries);
    return std::any_of(entries.begin(), entries.end(), [&](const FileSystem::Entry& entry) {
        const CString inside = relative.IsEmpty() ? entry.name : relative + "/" + entry.name;
        return entry.lossless && !entry.isLink && (!entry.isDirectory || HoldsAnyFile(root, inside));
    });
}

template <class T> bool Update(T& stored, const T& value)
{
    if (stored == value) {
        return false;
    }
    stored = value;
    return true;
}

// Hands visit each of the list's Web settings with the form's field that shows it: the one list
// of the fields the form is loaded from and stored into. The rows a page, shown as text, go apart.
template <class Web, class Form, class Visit> void VisitSharedFields(Web& web, Form& form, Visit visit)
{
    visit(web.outputMode, form.outputMode);
    visit(web.webFolder, form.folder);
    visit(web.listName, form.listName);
    visit(web.fullName, form.fullName);
    visit(web.webTitle, form.title);
    visit(web.message, form.message);
    visit(web.style, form.style);
    visit(web.extList, form.extList);
    visit(web.extPage, form.extPage);
    visit(web.extCgi, form.extCgi);
    visit(web.pageView, form.pageView);
    visit(web.findCase, form.findCase);
    visit(web.findWord, form.findWord);
    visit(web.findMulti, form.findMulti);
}

} // namespace

CWebFileCreator::CWebFileCreator(CZantobyDoc& doc) : m_doc(doc)
{
    m_baseFolder = GetProgramFilesFolder() + "/Web";
}

WebCreateForm CWebFileCreator::LoadSettings()
{
    m_doc.Settings().SetWebFolder(
        CListFileNames::ResolveWebFolder(m_doc.Settings().Web().webFolder, m_doc.Place().Folder()));
    const WebOutputSettings& web = m_doc.Settings().Web();
    WebCreateForm form;
    VisitSharedFields(web, form, [](const auto& setting, auto& field) { field = setting; });
    form.rowsPerPage.Format("%d", web.rowCount);
    form.columns = CWebColumnTable::Load(m_doc);
    m_status.Show(CString());
    return form;
}

bool CWebFileCreator::CreateWebFiles(WebCreateForm& form, bool recreate)
{
    IListFeedback& feedback = m_doc.Feedback();
    bool complete = false;
    m_goOnAfterFailure = false;
    // The output folder's links, and the list's, are never followed; the first met is named
    // once, at the end.
    CLinksMet links;
    try {
        // Every page goes in place whole; the disk is waited for once, after the last. A file
        // the run writes as it was is left in place: most of a run over the last one are.
        CDeferredSync sync(CDeferredSync::Unchanged::Kept);
        complete = RunSteps(form, recreate);
        m_status.Show(CString());
        if (complete && !sync.Finish() && !m_goOnAfterFailure) {
            const CString folder = FileSystem::FromNative(sync.FailedFolder());
            complete = feedback.AskMessage(kContinueAfterWebWriteFailure, MB_YESNO, folder.GetString(),
                                           CAppBase::GetLastErrorText().GetString()) == IDYES;
        }
    } catch (const std::exception& error) {
        feedback.ReportError(error.what());
    }
    // The folder's descriptors are let go with the run.
    m_output = CWebOutputFolder();
    // However the run ended, the status line names no step of it any more.
    m_status.Show(CString());
    if (const CString link = links.First(); !link.IsEmpty()) {
        feedback.ShowWarningMessage(kLinkDuringWebFiles, MB_OK, link.GetString());
        complete = false;
    }
    if (const CString met = links.FirstNotPlainFile(); !met.IsEmpty()) {
        feedback.ShowWarningMessage(kNotPlainFileMet, MB_OK, met.GetString());
        complete = false;
    }
    if (complete) {
        feedback.ShowInfoMessage(kWebFilesDone, MB_OK);
    }
    return complete;
}

bool CWebFileCreator::RunSteps(WebCreateForm& form, bool recreate)
{
    m_status.Show("入力値を検査しています");
    if (!CheckForm(form)) {
        return false;
    }
    const CString previousFolder = m_doc.Settings().Web().webFolder;
    m_status.Show("入力値を保存しています");
    StoreForm(form);
    m_status.Show("ﾒｯｾｰｼﾞの空白行を削除しています");
    TidyMessage(form);
    m_status.Show("ﾌｫﾙﾀﾞを作成しています");
    bool folderMissing = false;
    if (!AcceptFolder(previousFolder) || !OpenOutputFolder(folderMissing)) {
        return false;
    }
    const CWebWrittenFiles::Owner owner = RecordOwner();
    ReadRecord(owner);
    m_status.Show("一覧を検索しています");
    PickRows();
    const RenewedFiles renewed = RenewedFilesOf(recreate);
    const std::vector<int> photos = PublishedPhotos();
    const std::vector<CString> singlePages = SinglePages();
    std::set<CString> recorded = PlannedFiles(photos, singlePages);
    // Nothing is made in the folder before the user has said whether its files may be written
    // over.
    if (!AcceptForeignFiles(recorded) || !MakeOutputFolders(folderMissing)) {
        return false;
    }
    m_status.Show("ﾍﾞｰｽﾌｧｲﾙをｺﾋﾟｰしています");
    if (CopyPreviousFolder(previousFolder)) {
        // The previous folder's record came along with its pages.
        ReadRecord(owner);
    }
    CopyBaseFiles();
    if (m_topPage != 0) {
        recorded.insert(kTopPage);
    }
    m_status.Show("既存のﾌｧｲﾙを削除しています");
    RemoveStaleFiles(recorded);
    RemoveKilledRunLeftovers(recorded);
    // Single pages link to their neighbours and count the pages: a set in another order, or
    // with pages come or gone, rewrites them all.
    const std::uint64_t pageOrder = CWebWrittenFiles::Fingerprint(singlePages);
    const bool rowsChanged = pageOrder != m_written.PageOrder();
    // The record names the run's files before any is written, so that a run stopped half way
    // leaves none of its files unnamed. A record that cannot be written is named; the files are
    // written all the same, and a later run asks before it writes over them.
    bool complete = true;
    if (!CWebWrittenFiles::Write(m_output, owner, recorded, m_topPage, pageOrder) &&
        !CLinksMet::IsNoted(errno)) {
        m_doc.Feedback().ShowWarningMessage(kWebFileNotCreated, MB_OK,
                                            m_output.Root()->PathOf(CWebWrittenFiles::kFileName).GetString());
        complete = false;
    }
    m_status.Show("写真を作成しています");
    complete = CopyPhotos(photos, renewed) && complete;
    m_status.Show("HTMLﾌｧｲﾙを作成しています");
    return WriteFiles(rowsChanged || renewed.pages) && complete;
}

CWebWrittenFiles::Owner CWebFileCreator::RecordOwner()
{
    // A list's first run gives its output the id that it keeps from then on.
    if (m_doc.Settings().Web().outputId.IsEmpty()) {
        m_doc.Settings().SetWebOutputId(CWebOutputId::Make());
        m_doc.SetModifiedFlag();
    }
    return CWebWrittenFiles::Owner{m_doc.Settings().Web().outputId, m_doc.GetPathName()};
}

void CWebFileCreator::ReadRecord(const CWebWrittenFiles::Owner& owner)
{
    m_written = CWebWrittenFiles();
    if (m_output.IsOpen()) {
        m_written.Read(m_output, owner);
    }
}

bool CWebFileCreator::IsListOwnFolder(const CString& folder) const
{
    // The run writes into m and s subfolders, which in the photo folder hold the list's own
    // photos.
    if (!m_doc.Settings().PhotoFolderName().IsEmpty() &&
        FileSystem::IsSameOrInside(folder,
                                   m_doc.Place().Folder() + "/" + m_doc.Settings().PhotoFolderName())) {
        return true;
    }
    return FileSystem::IsSameOrInside(folder, m_doc.Place().Folder()) &&
           FileSystem::IsSameOrInside(m_doc.Place().Folder(), folder);
}

bool CWebFileCreator::CheckForm(WebCreateForm& form)
{
    IListFeedback& feedback = m_doc.Feedback();
    if (form.folder.IsEmpty()) {
        feedback.ShowWarningMessage(kChooseWebFolder, MB_OK);
        return false;
    }
    if (IsListOwnFolder(form.folder)) {
        feedback.ShowWarningMessage(kWebFolderInsideList, MB_OK, form.folder.GetString());
        return false;
    }
    // A relative folder would be found from wherever the program was started.
    if (!CListFileNames::IsFolderPath(form.folder)) {
        feedback.ShowWarningMessage(kWebFolderNotAbsolute, MB_OK, form.folder.GetString());
        return false;
    }
    if (form.listName.IsEmpty()) {
        feedback.ShowWarningMessage(kEnterWebListName, MB_OK);
        return false;
    }
    for (CString* extension : {&form.extList, &form.extPage, &form.extCgi}) {
        if (extension->IsEmpty()) {
            *extension = extension == &form.extCgi ? "cgi" : "htm";
        }
    }
    // File names and extensions become parts of paths and addresses.
    for (const CString* name : {&form.listName, &form.fullName, &form.extList, &form.extPage, &form.extCgi}) {
        if (!CListFileNames::IsPlainName(*name)) {
            feedback.ShowWarningMessage(kWebNameNotAlphanumeric, MB_OK, name->GetString());
            return false;
        }
    }
    // The longest names the run gives its files must fit the file system: a list page numbered
    // up to 9999, the CGI data file, a single page.
    for (const CString& file :
         {form.listName + "9999." + form.extList, form.listName + "_data." + form.extCgi,
          form.fullName + "9999." + form.extList, form.fullName + "_data." + form.extCgi,
          "0000." + form.extPage}) {
        if (!CListFileNames::FitsFileSystem(file)) {
            feedback.ShowWarningMessage(kWebNameTooLong, MB_OK, file.GetString());
            return false;
        }
    }
    if (IsBaseFileName(form.listName)) {
        feedback.ShowWarningMessage(kWebListNameClashes, MB_OK);
        return false;
    }
    // The pages of the two names are numbered on from them, so neither name may be the other
    // with a number behind it.
    if (!form.fullName.IsEmpty()) {
        if (IsBaseFileName(form.fullName) || form.fullName.CompareNoCase(form.listName) == 0 ||
            IsNumberedPageOf(form.fullName, form.listName) ||
            IsNumberedPageOf(form.listName, form.fullName)) {
            feedback.ShowWarningMessage(kWebFullNameClashes, MB_OK);
            return false;
        }
    }
    int rows = CTextHelper(form.rowsPerPage).ToInt();
    if (rows < 0 || rows > 100) {
        feedback.ShowWarningMessage(kRowsPerPageOutOfRange, MB_OK);
        return false;
    }
    return true;
}

void CWebFileCreator::StoreForm(const WebCreateForm& form)
{
    WebOutputSettings web = m_doc.Settings().Web();
    bool changed = false;
    VisitSharedFields(web, form,
                      [&changed](auto& setting, const auto& field) { changed |= Update(setting, field); });
    changed |= Update(web.rowCount, CTextHelper(form.rowsPerPage).ToInt());
    m_doc.Settings().SetWeb(web);
    changed |= CWebColumnTable::Store(m_doc, form.columns);
    if (changed) {
        m_doc.SetModifiedFlag();
    }
}

void CWebFileCreator::TidyMessage(WebCreateForm& form)
{
    CString message = m_doc.Settings().Web().message;
    message.Replace("\r\n", "\n");
    CStringArrayEx lines;
    lines.Split(message, '\n');
    while (lines.GetSize() > 0) {
        CString last = lines[lines.GetSize() - 1];
        if (!last.Trim().IsEmpty()) {
            break;
        }
        lines.RemoveAt(lines.GetSize() - 1);
    }
    CTextHelper tidy;
    for (int i = 0; i < lines.GetSize(); ++i) {
        tidy.AppendWithSeparator("\r\n", lines[i]);
    }
    WebOutputSettings web = m_doc.Settings().Web();
    if (Update(web.message, CString(tidy))) {
        m_doc.Settings().SetWeb(web);
        m_doc.SetModifiedFlag();
    }
    form.message = tidy;
}

bool CWebFileCreator::AcceptFolder(const CString& previousFolder)
{
    const CString& folder = m_doc.Settings().Web().webFolder;
    // The folder the list held came with it, and may be any folder of the user's.
    return !CWebOutputFolder::InsideListFolder(folder, m_doc.Place().Folder()).IsEmpty() ||
           m_status.AwaitUser([&] {
               return m_doc.Host().AcceptChosenFolder(IListHost::FolderUse::Web, folder,
                                                      folder == previousFolder);
           });
}

bool CWebFileCreator::RefuseFolder(const CString& path, const CLinksMet& links)
{
    m_status.AwaitUser([&] {
        const CString link = links.First();
        return link.IsEmpty()
                   ? m_doc.Feedback().ShowWarningMessage(kWebFileNotCreated, MB_OK, path.GetString())
                   : m_doc.Feedback().ShowWarningMessage(kWebFolderThroughLink, MB_OK,
                                                         m_doc.Settings().Web().webFolder.GetString(),
                                                         link.GetString());
    });
    return false;
}

bool CWebFileCreator::OpenOutputFolder(bool& missing)
{
    IListFeedback& feedback = m_doc.Feedback();
    const CString& folder = m_doc.Settings().Web().webFolder;
    const CString inside = CWebOutputFolder::InsideListFolder(folder, m_doc.Place().Folder());
    // A link on the way is told here, as what stopped the run, and not again at its end.
    CLinksMet links;
    m_output = CWebOutputFolder();
    if (inside.IsEmpty()) {
        missing = !FileSystem::IsDirectory(folder);
    } else {
        // Inside the list's folder no link leads on, the output folder itself included.
        missing = m_doc.Place().OpenFolder()->KindOf(inside) == CConfinedFolder::Kind::Missing &&
                  links.First().IsEmpty();
    }
    if (missing) {
        return m_status.AwaitUser([&] {
            return feedback.AskMessage(kCreateMissingWebFolder, MB_YESNO, folder.GetString());
        }) == IDYES;
    }
    m_output = CWebOutputFolder(CWebOutputFolder::OpenRoot(folder, m_doc.Place().Folder()));
    return m_output.IsOpen() || RefuseFolder(folder, links);
}

bool CWebFileCreator::MakeOutputFolders(bool missing)
{
    const CString& folder = m_doc.Settings().Web().webFolder;
    const CString inside = CWebOutputFolder::InsideListFolder(folder, m_doc.Place().Folder());
    CLinksMet links;
    if (missing && inside.IsEmpty()) {
        // A folder the user chose is made as its path says, level by level from the top.
        CStringArrayEx parts;
        parts.Split(folder, '/');
        CString path;
        for (int i = 0; i < parts.GetSize(); ++i) {
            path += (i > 0 ? "/" : "") + parts[i];
            if (!parts[i].IsEmpty() && !FileSystem::IsDirectory(path) && !FileSystem::CreateFolder(path)) {
                return RefuseFolder(path, links);
            }
        }
    } else if (missing && !m_doc.Place().OpenFolder()->MakeFolders(inside)) {
        return RefuseFolder(folder, links);
    }
    if (missing) {
        m_output = CWebOutputFolder(CWebOutputFolder::OpenRoot(folder, m_doc.Place().Folder()));
    }
    CString failed;
    if (!m_output.IsOpen()) {
        return RefuseFolder(folder, links);
    }
    return m_output.OpenSubfolders(failed) || RefuseFolder(failed, links);
}

void CWebFileCreator::CopyBaseFiles()
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    // Base files the user may have edited are never replaced; copies that fail are left out.
    auto copy = [&](const char* source, const CString& target) {
        if (const CFilePlace place = m_output.Place(target);
            place.KindOf() == CConfinedFolder::Kind::Missing) {
            CopyNewFile(m_baseFolder + "/" + source, place);
        }
    };
    WriteIndexPage();
    for (const char* name : {"list.htm", "free.htm", "construct.htm"}) {
        copy(name, name);
    }
    copy("page.htm", "p/page.htm");
    copy("zantoby.cgi", web.listName + "." + web.extCgi);
    if (!web.fullName.IsEmpty()) {
        copy("zantoby.cgi", web.fullName + "." + web.extCgi);
    }
    for (const char* name : {"zantoby.pm", "jcode.pl", "page.htm"}) {
        copy(name, name);
    }
}

bool CWebFileCreator::CopyPreviousFolder(const CString& previousFolder)
{
    const CString& folder = m_doc.Settings().Web().webFolder;
    // A folder inside the previous one would receive a copy of itself. Only a folder the user
    // chose gives its contents: one that a received list named may be any folder of theirs.
    const bool inside = folder.Find(previousFolder + "/") == 0;
    if (folder == previousFolder || inside || !CListFileNames::IsFolderPath(previousFolder) ||
        (CWebOutputFolder::InsideListFolder(previousFolder, m_doc.Place().Folder()).IsEmpty() &&
         !m_doc.Host().IsChosenFolder(IListHost::FolderUse::Web, previousFolder))) {
        return false;
    }
    const CConfinedFolder::Ptr previous = CWebOutputFolder::OpenRoot(previousFolder, m_doc.Place().Folder());
    if (!previous->IsOpen() || HoldsAnyFile(*m_output.Root(), CString()) || m_status.AwaitUser([&] {
            return m_doc.Feedback().AskMessage(kCopyOldWebFolder, MB_YESNO);
        }) != IDYES) {
        return false;
    }
    CopyFolderContents(previous, m_output.Root());
    return true;
}

void CWebFileCreator::WriteIndexPage()
{
    // The top page follows the list page's name while it is as a run of this list wrote it;
    // once the user has changed it, or when it was there before, it is theirs.
    m_topPage = 0;
    const CFilePlace place = m_output.Place(kTopPage);
    const CConfinedFolder::Kind kind = place.KindOf();
    CString old;
    if (kind != CConfinedFolder::Kind::Missing &&
        (kind != CConfinedFolder::Kind::File || !m_written.Names(kTopPage) ||
         !ReadTextFile(old, place, CFile::modeRead | CFile::typeBinary) ||
         CWebWrittenFiles::Fingerprint(old.view()) != m_written.TopPage())) {
        return;
    }
    CString text;
    if (!ReadTextFile(text, m_baseFolder + "/index.htm", CFile::modeRead)) {
        return;
    }
    WebPageContext page;
    if (!CWebTemplateExpander(m_doc, page).ExpandTemplate(0, text, WebExpansionWindow{})) {
        return;
    }
    const std::string bytes = CStdioFile::ToDiskText(text.view());
    if (bytes == old.view() || place.ReplaceContents(bytes)) {
        m_topPage = CWebWrittenFiles::Fingerprint(bytes);
    }
}

CWebFileCreator::RenewedFiles CWebFileCreator::RenewedFilesOf(bool recreate) const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    bool construction = web.outputMode != 1 && web.outputMode != 2;
    return RenewedFiles{recreate || construction, recreate || construction || web.pageView == 0,
                        recreate || construction || web.pageView != 1};
}

void CWebFileCreator::PickRows()
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    ExtractConditions conditions;
    conditions.mode = 1;
    conditions.anyMatch = web.findMulti;
    conditions.wholeText = web.findWord;
    conditions.caseSensitive = web.findCase;
    for (const OutputSortEntry& entry : web.sortEntries) {
        int c = entry.column;
        if (c < 0 || c >= kMaxColumns) {
            continue;
        }
        ColumnCondition& condition = conditions.columns[static_cast<size_t>(c)];
        const CString& from = entry.texts[OutputSortEntry::kFrom];
        const CString& to = entry.texts[OutputSortEntry::kTo];
        if (m_doc.Columns().Get(c).type == ColumnType::YesNo) {
            if (!from.IsEmpty()) {
                condition.fromValue.yesNo = from == "true";
                condition.useFrom = true;
            }
            continue;
        }
        if (!from.IsEmpty()) {
            m_doc.ParseCellText(c, condition.fromValue, from, kOutputGrid);
            condition.useFrom = true;
        }
        if (!to.IsEmpty()) {
            m_doc.ParseCellText(c, condition.toValue, to, kOutputGrid);
            condition.useTo = true;
        }
    }
    m_page = WebPageContext();
    m_page.rows =
        CRowExtractor(m_doc.Columns(), m_doc.Rows(), m_doc.PhotoSlots()).ByColumnConditions(conditions);
    std::array<SortKeyEntry, kMaxColumns> keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i] = SortKeyEntry{web.sortEntries[i].column, web.sortEntries[i].descending};
    }
    if (m_page.rows.size() > 1) {
        CRowSorter(m_doc.Columns(), m_doc.Rows(), m_page.rows.data(), keys.data())
            .QuickSortRows(0, m_page.RowCount() - 1);
    }
}

std::vector<int> CWebFileCreator::PublishedPhotos() const
{
    std::vector<int> slots;
    std::set<int> seen;
    for (int record : m_page.rows) {
        if (!m_doc.IsRowInUse(record)) {
            continue;
        }
        const ProductRecord& row = m_doc.GetRow(record);
        for (int i = 0; i < row.photoCount && i < kMaxPhotosPerRow; ++i) {
            int slot = row.photos[static_cast<size_t>(i)];
            if (m_doc.IsPhotoInUse(slot) && seen.insert(slot).second) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

std::vector<CString> CWebFileCreator::SinglePages() const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    std::vector<CString> pages;
    if ((web.outputMode == 1 || web.outputMode == 2) && web.pageView != 0) {
        for (int record : m_page.rows) {
            if (m_doc.IsRowInUse(record)) {
                pages.push_back(CWebPageWriter::RecordPageName(record, web.extPage));
            }
        }
    }
    return pages;
}

std::set<CString> CWebFileCreator::PlannedFiles(const std::vector<int>& photos,
                                                const std::vector<CString>& singlePages) const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    std::set<CString> files(singlePages.begin(), singlePages.end());
    const bool construction = web.outputMode != 1 && web.outputMode != 2;
    const int pages = construction ? 1 : CWebPageWriter::PageCount(m_page.RowCount(), web.rowCount);
    for (int p = 0; p < pages; ++p) {
        files.insert(CWebPageWriter::ListPageName(web.listName, p, web.extList));
        if (web.outputMode == 1 && !web.fullName.IsEmpty()) {
            files.insert(CWebPageWriter::ListPageName(web.fullName, p, web.extList));
        }
    }
    for (bool allColumns : {false, true}) {
        if (const CString name = CCgiDataWriter::FileName(web, allColumns); !name.IsEmpty()) {
            files.insert(name);
        }
    }
    for (int slot : photos) {
        for (bool middle : {true, false}) {
            files.insert(PhotoCopyName(slot, middle));
        }
    }
    return files;
}

bool CWebFileCreator::AcceptForeignFiles(const std::set<CString>& planned)
{
    // A folder still to be made holds no file.
    if (!m_output.IsOpen()) {
        return true;
    }
    std::vector<CString> foreign;
    for (const CString& file : planned) {
        // The top page was judged when it was written.
        if (file != kTopPage && !m_written.Names(file) &&
            m_output.Place(file).KindOf() == CConfinedFolder::Kind::File) {
            foreign.push_back(file);
        }
    }
    if (foreign.empty()) {
        return true;
    }
    CString others;
    if (foreign.size() > 1) {
        others.Format("\nほか %d 個", static_cast<int>(foreign.size() - 1));
    }
    if (m_status.AwaitUser([&] {
            return m_doc.Feedback().AskMessage(kOverwriteForeignWebFile, MB_YESNO,
                                               m_output.Place(foreign.front()).Path().GetString(),
                                               others.GetString());
        }) != IDYES) {
        return false;
    }
    // They are written anew, whatever their times.
    for (const CString& file : foreign) {
        m_output.Place(file).Remove();
    }
    return true;
}

void CWebFileCreator::RemoveStaleFiles(std::set<CString>& recorded)
{
    for (const CString& file : m_written.Files()) {
        // A top page the run left alone has become the user's own.
        if (recorded.count(file) > 0 || file == kTopPage) {
            continue;
        }
        // A file that could not be removed stays in the record, for a later run.
        if (!m_output.Place(file).Remove() && errno != ENOENT) {
            recorded.insert(file);
        }
    }
}

void CWebFileCreator::RemoveKilledRunLeftovers(const std::set<CString>& recorded) const
{
    for (const CString& folder : {CString(), CString("m"), CString("s"), CString("p")}) {
        m_output.Root()->RemoveReplaceLeftovers(folder, [&](std::string_view name) {
            // The files runs write have plain names, the same in the system's characters.
            const CString file = folder.IsEmpty() ? CString(name) : folder + "/" + CString(name);
            return file == CWebWrittenFiles::kFileName || recorded.count(file) > 0 || m_written.Names(file);
        });
    }
}

CString CWebFileCreator::PhotoCopyName(int slot, bool middle)
{
    CString copy;
    copy.Format(middle ? "m/%04dm.jpg" : "s/%04ds.jpg", slot);
    return copy;
}

bool CWebFileCreator::CopyPhotos(const std::vector<int>& slots, const RenewedFiles& renewed)
{
    const CListPhotoFolder photos(m_doc.Photos());
    bool reported = false;
    int count = static_cast<int>(slots.size());
    for (int k = 0; k < count; ++k) {
        int slot = slots[static_cast<size_t>(k)];
        CString status;
        status.Format("写真を作成しています %d / %d", k + 1, count);
        m_status.Show(status);
        for (bool middle : {true, false}) {
            const CFilePlace source =
                photos.Place(slot, middle ? CListPhotos::kStandard : CListPhotos::kThumbnail,
                             m_doc.GetPhoto(slot).flatFiles);
            const CFilePlace target = m_output.Place(PhotoCopyName(slot, middle));
            const bool renew = middle ? renewed.middle : renewed.small;
            std::time_t sourceTime = WriteTime(source);
            if (sourceTime == 0) {
                continue;
            }
            // Only a file is a copy that is up to date: a folder in its place is none.
            const bool inTheWay = target.KindOf() == CConfinedFolder::Kind::Folder;
            if (!inTheWay && !renew && WriteTime(target) >= sourceTime) {
                continue;
            }
            errno = inTheWay ? EISDIR : 0;
            // A link, or no plain file, is neither read nor written over; the run names it at its end.
            if ((inTheWay || !CopySingleFile(source, target)) && !CLinksMet::IsNoted(errno) && !reported) {
                // One message for the run: the first photo that failed, and why.
                m_doc.Feedback().ShowWarningMessage(kWebPhotoNotCreated, MB_OK, slot,
                                                    CAppBase::GetLastErrorText().GetString());
                reported = true;
            }
        }
    }
    return !reported;
}

bool CWebFileCreator::WriteFiles(bool rowsChanged)
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    bool complete = true;
    auto run = [&](const std::function<bool()>& writer) {
        try {
            complete = writer() && complete;
        } catch (const std::exception& error) {
            m_doc.Feedback().ReportError(error.what());
            complete = false;
        }
    };
    CWebPageWriter pages(m_doc, m_page, m_output, m_goOnAfterFailure, m_status);
    bool construction = web.outputMode != 1 && web.outputMode != 2;
    if (web.outputMode == 1) {
        run([&] { return pages.WriteListPages(); });
    } else if (web.outputMode == 2) {
        run([&] { return pages.WriteFreePages(); });
    } else {
        run([&] { return pages.WriteConstructPage(); });
    }
    if (!construction && web.pageView != 0) {
        run([&] { return pages.WriteRecordPages(rowsChanged); });
    }
    m_status.Show("CGIﾌｧｲﾙを作成しています");
    for (bool allColumns : {false, true}) {
        run([&] {
            CString path;
            if (CCgiDataWriter(m_doc, m_page).WriteCgiData(m_output, allColumns, path) ||
                CLinksMet::IsNoted(errno)) {
                return true;
            }
            m_doc.Feedback().ShowWarningMessage(kWebFileNotCreated, MB_OK, path.GetString());
            return false;
        });
    }
    return complete;
}
