#include "list/ListFileReader.h"

#include "foundation/PathName.h"
#include "foundation/StringArrayEx.h"
#include "list/GlobalFindSettings.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ListFileFormat.h"
#include "list/ListFileShape.h"
#include "list/ListSaver.h"
#include "list/ListSettingLimits.h"
#include "list/ZantobyDoc.h"
#include "list/reading/ListColumnSlotRepair.h"
#include "list/reading/ListLockClaim.h"
#include "list/reading/ListPhotoRepair.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/LinksMet.h"

#include <exception>
#include <string>

namespace {

constexpr char kReadingText[] = "ﾘｽﾄﾃﾞｰﾀを読込中";

} // namespace

CListFileReader::CListFileReader(CZantobyDoc& doc)
    : m_doc(doc), m_photoFiles(doc.Photos(), doc.m_photos),
      m_informations(doc.Place(), doc.Settings(), m_line), m_columns(doc.Columns(), m_line),
      m_editor(doc.Settings(), doc.Cursor(), m_line), m_output(doc.Settings(), m_line, m_path),
      m_page(doc.Settings(), m_line), m_products(doc.m_rows, doc.Columns(), m_line),
      m_photos(doc.m_photos, doc.Settings(), m_line, m_path, m_photoFiles, m_repairs)
{
}

bool CListFileReader::Read(const CString& path, int flags)
{
    IListFeedback& feedback = m_doc.Feedback();
    m_path = FileSystem::GetFullPath(path);
    m_flags = flags;
    m_lineNumber = 0;
    m_repairs.clear();
    m_photoFiles.Forget();
    feedback.SetProgressText(kReadingText);
    struct ClearProgress
    {
        IListFeedback& feedback;
        ~ClearProgress() { feedback.ClearProgressText(); }
    } clearProgress{feedback};
    // The list's photo folder is read without following its links; the first met is named.
    CLinksMet links;

    if (flags & ReadSettings) {
        m_doc.Place().SetFolder(GetFolderOfPath(m_path));
    }
    bool newer = false;
    bool cut = false;
    int wholeLines = 0;
    try {
        std::string text;
        {
            CFile file;
            if (!file.Open(m_path, CFile::modeRead | CFile::typeBinary)) {
                feedback.ShowErrorMessage(kCannotOpenChosenFile, 0, path.GetString());
                return false;
            }
            // Read to its end rather than by its length, which a list coming through a pipe
            // does not have.
            char chunk[1 << 16];
            for (unsigned got; (got = file.Read(chunk, sizeof chunk)) > 0;) {
                text.append(chunk, got);
            }
        }
        const CListFileShape shape(text);
        if (!shape.IsList()) {
            feedback.ShowErrorMessage(kNotAListFile, 0, path.GetString());
            return false;
        }
        newer = shape.Version() > m_doc.Host().GetVersionNumber();
        cut = shape.EndedEarly();
        wholeLines = shape.WholeLines();
        // A save would write over the file with less than it holds: what today's parsers do
        // not know of a newer layout, or the part of a cut file that is missing.
        if ((flags & ReadRows) && (newer || cut)) {
            m_doc.Place().MarkReadOnly();
        }
        // Only opening a list claims it; a template is read for its settings alone.
        if ((flags & ReadRows) && !CListLockClaim(m_doc.Place(), m_doc.Feedback()).Take(m_path)) {
            return false;
        }
        // Only the holder of the list may clear what its own killed saves left beside it.
        if ((flags & ReadRows) && !m_doc.Place().IsReadOnly()) {
            FileSystem::RemoveReplaceLeftovers(m_path);
        }
        m_line.version = shape.Version();
        m_section.reset();
        m_doc.Columns().SetCount(0);
        ReadLines(text);
        m_line.fields.clear(); // they point into the text
        m_lineNumber = 0;
        if (flags & ReadSettings) {
            m_columns.Finish();
            CListSettingLimits::Apply(m_doc.Columns(), m_doc.Settings());
        }

        RepairColumnSlots();
        if (!(flags & ReadPhotos)) {
            for (int row = 0; row < m_doc.m_rows.Reach(); ++row) {
                ProductRecord& record = m_doc.m_rows.Edit(row);
                record.photos.fill(-1);
                record.photoCount = 0;
            }
        } else if (flags & ReadRows) {
            CListPhotoRepair repair(m_doc.m_rows, m_doc.m_photos, m_doc.Photos(), m_photoFiles, m_repairs);
            repair.RepairReferences();
            // What an import or a save killed before the file named it is tidied by the holder.
            if (!m_doc.Place().IsReadOnly()) {
                repair.RebuildMissingPictures();
                CListSaver(m_doc).SetAsideStrayPhotoFiles();
            }
        }
        m_doc.Place().SetFileVersion(m_line.version);
        for (int i = 0; i < kMaxColumns; ++i) {
            if (m_doc.Columns().Get(i).dropType == DropListKind::Automatic) {
                m_doc.RebuildAutoDropList(i);
            }
        }
        ApplyDisplayOrder();
    } catch (const std::exception&) {
        if (m_lineNumber > 0) {
            CString message;
            message.Format("ﾌｧｲﾙ[%s]の%d行目で読込ｴﾗｰが発生しました", path.GetString(), m_lineNumber);
            feedback.ReportError(message);
        } else {
            feedback.ReportError();
        }
        return false;
    }
    if (flags & ReadRows) {
        m_doc.Place().RememberFolder(m_doc.Settings().PhotoFolderName());
    }
    if ((flags & ReadRows) && newer) {
        feedback.ShowWarningMessage(kListFileFromNewerVersion, 0, path.GetString(), m_line.version,
                                    m_doc.Host().GetVersionNumber());
    } else if ((flags & ReadRows) && cut) {
        feedback.ShowWarningMessage(kListFileCutShort, 0, path.GetString(), wholeLines);
    }
    if (!m_repairs.empty()) {
        CString details;
        for (const CString& repair : m_repairs) {
            details += repair + "\n";
        }
        feedback.ShowWarningMessage(kListFileRepaired, 0, path.GetString(), details.GetString());
    }
    if (const CString link = links.First(); (flags & ReadRows) && !link.IsEmpty()) {
        feedback.ShowWarningMessage(kLinkInListFolder, 0, link.GetString());
    }
    if (const CString met = links.FirstNotPlainFile(); (flags & ReadRows) && !met.IsEmpty()) {
        feedback.ShowWarningMessage(kNotPlainFileMet, 0, met.GetString());
    }
    return true;
}

void CListFileReader::ReadLines(const std::string& text)
{
    IListFeedback& feedback = m_doc.Feedback();
    std::string_view rest = text;
    std::string scratch;
    std::string_view line;
    CString progress = kReadingText;
    while (CListFileShape::NextLine(rest, scratch, line)) {
        ++m_lineNumber;
        if (m_lineNumber % 100 == 0) {
            progress += '.';
            feedback.SetProgressText(progress);
        }
        HandleLine(line);
    }
}

void CListFileReader::HandleLine(std::string_view line)
{
    if (line.empty() || line[0] == ';') {
        return;
    }
    if (const auto section = CListFileShape::SectionOf(line)) {
        m_section = section;
        if (m_section == ListFileSection::Products) {
            // Rows find the column of each cell slot through the map, and walk only the slots
            // that a column uses; the columns change no more until the next section.
            RepairColumnSlots();
            m_products.BeginRows();
        }
        return;
    }
    std::string_view value;
    if (!CListFileShape::SplitKeyLine(line, m_line.key, value)) {
        return;
    }
    // Even an empty value gives one empty field.
    CStringArrayEx::SplitEscapedViews(value, ',', m_line.fields);
    Dispatch();
}

void CListFileReader::Dispatch()
{
    // The head holds only the version, which the file's shape gave.
    if (!m_section) {
        return;
    }
    const bool settings = (m_flags & ReadSettings) != 0;
    switch (*m_section) {
    case ListFileSection::Informations:
        if (settings) {
            m_informations.Read();
        }
        break;
    case ListFileSection::Columns:
        if (settings) {
            m_columns.Read();
        }
        break;
    case ListFileSection::Editor:
        if (settings) {
            m_editor.Read();
        }
        break;
    case ListFileSection::Output:
        if (settings) {
            m_output.Read();
        }
        break;
    case ListFileSection::Page:
        if (settings) {
            m_page.Read();
        }
        break;
    case ListFileSection::Products:
        if (m_flags & ReadRows) {
            m_products.Read();
        }
        break;
    case ListFileSection::Photos:
        m_photos.Read(settings, (m_flags & ReadPhotos) != 0);
        break;
    }
}

void CListFileReader::RepairColumnSlots()
{
    CListColumnSlotRepair(m_doc.Columns(), m_repairs).Run();
}

void CListFileReader::ApplyDisplayOrder()
{
    if (!(m_flags & ApplyDisplay)) {
        m_doc.HideAllRows();
        return;
    }
    IListHost& host = m_doc.Host();
    GlobalFindSettings* find = host.GetGlobalFindSettings();
    if (find != nullptr && find->IsActive()) {
        m_doc.ExtractByGlobalKeywords();
        m_doc.SortDisplayRows();
    } else if (host.GetAutoView()) {
        m_doc.ShowAllRows();
        m_doc.SortDisplayRows();
    } else {
        m_doc.HideAllRows();
    }
}
