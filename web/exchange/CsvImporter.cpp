#include "web/exchange/CsvImporter.h"

#include "foundation/AppBase.h"
#include "foundation/PathName.h"
#include "foundation/ProgressPace.h"
#include "foundation/TextHelper.h"
#include "list/IListFeedback.h"
#include "list/IListView.h"
#include "list/PhotoBatchImport.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "web/exchange/CsvApostropheForm.h"
#include "web/exchange/CsvExportShape.h"
#include "web/exchange/CsvHeading.h"
#include "web/exchange/CsvRecordReader.h"
#include "web/exchange/CsvText.h"

#include <algorithm>
#include <deque>
#include <exception>

namespace {

constexpr int kPreviewPieces = 20;
constexpr unsigned kPreviewPieceSize = 1024;

// Undoes only the pairs the CSV export writes (its escapes and the escaped delimiter). Any other
// backslash stays: in Japanese text it is the yen sign ("\1,000").
std::string UnescapeExportedField(std::string_view text, char delimiter)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = Cp932::CharLength(text, i);
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (length == 1 && text[i] == '\\' && CCsvExportShape::IsEscape(next, delimiter)) {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
            i += 2;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

CCsvImporter::CCsvImporter(CZantobyDoc& doc, const ImportCsvSettings& settings)
    : m_doc(doc), m_settings(settings)
{
}

CString CCsvImporter::ReadPreview(const CString& path)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
        return CString();
    }
    // The bytes of every piece even when each of their characters is a CR LF, read at once.
    std::string bytes(kPreviewPieces * (kPreviewPieceSize - 1) * 2, '\0');
    try {
        bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    } catch (const std::exception&) {
        return CString();
    }
    std::string text;
    size_t pos = 0;
    for (int i = 0; i < kPreviewPieces && pos < bytes.size(); ++i) {
        std::string piece;
        while (pos < bytes.size() && piece.size() + 1 < kPreviewPieceSize) {
            char ch = bytes[pos++];
            // Read as text: CR LF is one line feed.
            if (ch == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
                ch = bytes[pos++];
            }
            piece += ch;
            if (ch == '\n') {
                break;
            }
        }
        // A piece is shown as a string, up to a zero byte.
        text += piece.c_str();
        if (text.empty() || text.back() != '\n') {
            text += '\n';
        }
    }
    // A UTF-8 file shows as it will be imported.
    std::string shown;
    bool lossless = true;
    CCsvText::Decode(text, shown, lossless);
    return CString(std::move(shown));
}

bool CCsvImporter::ReadText(const CString& path, std::string& text, bool& shiftJis)
{
    IListFeedback& feedback = m_doc.Feedback();
    std::string bytes;
    {
        CFile file;
        // The reason comes from the system's last error; an exception object would look it up
        // and put it into words before the file is even opened.
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
            CString reason = CAppBase::GetLastErrorText();
            feedback.ShowWarningMessage(kCsvUnreadable, 0, path.GetString(), reason.GetString());
            return false;
        }
        bytes.resize(static_cast<size_t>(file.GetLength()));
        bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    }
    bool lossless = true;
    shiftJis = CCsvText::Decode(bytes, text, lossless) == CCsvText::Encoding::ShiftJis;
    if (lossless) {
        return true;
    }
    const CCsvText::Unheld unheld = CCsvText::FindUnheld(bytes);
    return feedback.AskMessage(kCsvCharactersOutsideShiftJis, MB_YESNO, path.GetString(),
                               unheld.codes.GetString(), unheld.line, unheld.marked.GetString()) == IDYES;
}

bool CCsvImporter::IsHeading(std::span<const std::string_view> fields, bool subNames) const
{
    const int columns = m_doc.Columns().Count();
    if (columns <= 0 || fields.size() != static_cast<size_t>(columns)) {
        return false;
    }
    for (int i = 0; i < columns; ++i) {
        const ColumnRecord& column = m_doc.Columns().Get(i);
        std::string_view expected = subNames ? column.subName.view() : column.name.view();
        // The export writes a name once for the columns that repeat it.
        if (!subNames && i > 0 && column.name == m_doc.Columns().Get(i - 1).name) {
            expected = std::string_view();
        }
        if (fields[static_cast<size_t>(i)] != expected) {
            return false;
        }
    }
    return true;
}

int CCsvImporter::HeadingLines(std::string_view text, bool mayBeExport, size_t& length)
{
    length = 0;
    const int lines = mayBeExport ? CCsvHeading::AtStart(m_doc, text, m_settings.breakChar, length) : 0;
    // Only a file the export wrote is read in its syntax, and has its escapes undone: others
    // hold paths and yen signs with backslashes, and apostrophes as plain characters. An export
    // without its heading is known by the form of its rows.
    m_exportSyntax = lines > 0 || (mayBeExport && CCsvExportShape::Fits(m_doc, text, m_settings.breakChar,
                                                                        m_settings.passRows));
    return lines;
}

CCsvImporter::Records CCsvImporter::DataRecords(CCsvRecordReader& reader, int headingLines)
{
    Records records;
    std::vector<std::string_view> skipped;
    // Skipping lines by hand may take the export's heading lines or go beyond them.
    for (int line = headingLines; line < m_settings.passRows; ++line) {
        skipped.clear();
        if (!reader.Next(skipped)) {
            return records;
        }
    }
    bool hasSubNames = false;
    for (int i = 0; i < m_doc.Columns().Count(); ++i) {
        hasSubNames = hasSubNames || !m_doc.Columns().Get(i).subName.IsEmpty();
    }
    // The names line, then the sub-names line, when they stand first (as a spreadsheet writes
    // the export's heading back).
    bool namesDue = !m_exportSyntax;
    bool subNamesDue = !m_exportSyntax && hasSubNames;
    while (records.Count() < kMaxDisplayRows) {
        const size_t start = records.fields.size();
        if (!reader.Next(records.fields)) {
            break;
        }
        if (records.Count() == 0) {
            const std::span<const std::string_view> record = std::span(records.fields).subspan(start);
            bool heading = true;
            if (namesDue && IsHeading(record, false)) {
                // The sub-names may still follow.
            } else if (subNamesDue && IsHeading(record, true)) {
                subNamesDue = false;
            } else {
                subNamesDue = false;
                heading = false;
            }
            namesDue = false;
            if (heading) {
                records.fields.resize(start);
                continue;
            }
        }
        records.ends.push_back(records.fields.size());
        if (records.Count() == 1) {
            // Room for as many records like the first, made at once: growing it by steps would
            // copy the fields and take fresh memory each time.
            records.fields.reserve(std::min(records.fields.size() * kMaxDisplayRows,
                                            reader.FieldsAtMost() + records.fields.size()));
        }
    }
    // What no list can hold is only counted, for the user to be told.
    for (std::vector<std::string_view> rest; reader.Next(rest); rest.clear()) {
        ++m_leftOut.rows;
    }
    return records;
}

std::vector<int> CCsvImporter::RowsTouched(int count) const
{
    std::vector<int> rows;
    // A replacing import frees every row first and then takes the lowest ones; an adding one
    // takes the first free rows and looks no further.
    const bool replacing = m_settings.mode == 1;
    for (int row = 0; row < kMaxRows && (replacing || count > 0); ++row) {
        bool inUse = m_doc.IsRowInUse(row);
        if (replacing ? (inUse || row < count) : (!inUse && count-- > 0)) {
            rows.push_back(row);
        }
    }
    return rows;
}

int CCsvImporter::FreeRows() const
{
    if (m_settings.mode == 1) {
        return kMaxRows;
    }
    int free = 0;
    for (int row = 0; row < kMaxRows; ++row) {
        free += m_doc.IsRowInUse(row) ? 0 : 1;
    }
    return free;
}

bool CCsvImporter::Import(const CString& path)
{
    IListFeedback& feedback = m_doc.Feedback();
    m_rowCount = 0;
    m_leftOut = LeftOut();
    m_leftOut.fieldsTaken = m_doc.Columns().Count() + (m_settings.pathMode != 0 ? kMaxPhotosPerRow : 0);
    Pump();
    m_doc.UpdateAllViews(nullptr, kHintAllRows);
    if (path.IsEmpty()) {
        feedback.ShowWarningMessage(kChooseCsvFile, 0);
        return false;
    }
    std::string text;
    bool shiftJis = true;
    if (!ReadText(path, text, shiftJis)) {
        return false;
    }
    CString photoFolder = m_settings.photoFolder.IsEmpty() ? GetFolderOfPath(path) : m_settings.photoFolder;
    std::vector<int> touched;
    bool stepOpen = false;
    try {
        // The export writes Shift_JIS only.
        size_t headingLength = 0;
        const int headingLines = HeadingLines(text, shiftJis, headingLength);
        using Syntax = CCsvRecordReader::Syntax;
        const Syntax syntax = m_exportSyntax ? Syntax::Export
                              : CCsvApostropheForm::Fits(text, m_settings.breakChar, m_settings.passRows)
                                  ? Syntax::ApostropheQuoted
                                  : Syntax::Spreadsheet;
        CCsvRecordReader reader(std::string_view(text).substr(headingLength), m_settings.breakChar, syntax);
        const Records records = DataRecords(reader, headingLines);
        const int fitting = std::min(records.Count(), FreeRows());
        m_leftOut.rows += records.Count() - fitting;
        touched = RowsTouched(fitting);
        // The whole import is one step, which undo takes back as a whole.
        m_doc.Undo().SaveSnapshot(1, -1, 0);
        for (int row : touched) {
            m_doc.Undo().SaveSnapshot(2, row, 0);
        }
        stepOpen = true;
        if (m_settings.mode == 1) {
            m_doc.ResetAllRows();
        }
        // Afterwards the list shows just what was imported; added rows join the others.
        m_doc.HideAllRows();
        ReadRows(records, fitting, photoFolder);
    } catch (const std::exception&) {
        feedback.ReportError("CSVﾌｧｲﾙはｲﾝﾎﾟｰﾄ出来ませんでした");
    }
    // Whatever was read stays, however the import ended, and must be saved like any change.
    if (stepOpen) {
        m_doc.Undo().SaveSnapshot(1, -1, 1);
        for (int row : touched) {
            m_doc.Undo().SaveSnapshot(2, row, 1);
        }
    }
    m_doc.SetModifiedFlag();
    feedback.ClearProgressText();
    return true;
}

void CCsvImporter::ReadRows(const Records& records, int count, const CString& photoFolder)
{
    m_freeRowFrom = 0;
    CProgressPace pace;
    bool photoRead = false;
    int position = -1; // the row begun last
    bool stopped = false;
    // Ends the row begun last and begins those up to the one at to, in turn.
    auto reach = [&](int to) {
        while (!stopped && position < to) {
            if (position >= 0) {
                EndRow(position);
            }
            ++position;
            stopped = !BeginRow(records[position], position, pace, photoRead);
        }
        return !stopped;
    };

    // The photos are made on every core, a window of them ahead of the rows, and each is taken
    // into its row in the order of the file, the rows before it begun.
    const size_t columns = static_cast<size_t>(m_doc.Columns().Count());
    std::deque<PhotoField> asked;
    int record = 0;
    size_t field = columns;
    std::string unescaped;
    auto nextPhoto = [&](CPhotoBatchImport::Photo& photo) {
        for (; record < count; ++record, field = columns) {
            const std::span<const std::string_view> fields = records[record];
            const size_t taken = std::min(fields.size(), static_cast<size_t>(m_leftOut.fieldsTaken));
            while (field < taken) {
                const std::string_view text = FieldText(fields[field++], unescaped);
                if (text.empty()) {
                    continue;
                }
                CString path = m_settings.pathMode == 2 ? photoFolder + "/" + CString(text) : CString(text);
                // A missing file is asked about in its turn without a box about the copy before.
                photo.path = FileSystem::Exists(path) ? path : CString();
                asked.push_back({record, static_cast<int>(field - 1 - columns), std::move(path)});
                return true;
            }
        }
        return false;
    };
    CPhotoBatchImport::Steps steps;
    steps.accept = [&](int) { return reach(asked.front().position); };
    steps.done = [&](int, int slot) {
        const PhotoField photo = std::move(asked.front());
        asked.pop_front();
        stopped = !AttachPhoto(photo, slot);
        return !stopped;
    };
    // A photo folder that takes no photo stops the import there, as the user's no would.
    steps.folderRefused = [&](int) { stopped = true; };
    CPhotoBatchImport(m_doc.Photos()).Run(nextPhoto, steps);
    reach(count - 1);
    if (position >= 0) {
        EndRow(position);
    }
}

std::string_view CCsvImporter::FieldText(std::string_view field, std::string& unescaped) const
{
    // Only a backslash begins an escape.
    if (!m_exportSyntax || field.find('\\') == std::string_view::npos) {
        return field;
    }
    unescaped = UnescapeExportedField(field, m_settings.breakChar);
    return unescaped;
}

bool CCsvImporter::BeginRow(std::span<const std::string_view> fields, int position, CProgressPace& pace,
                            bool& photoRead)
{
    if ((position % 100 == 0 || photoRead) && pace.IsDue()) {
        CString progress;
        progress.Format("CSVﾌｧｲﾙを読込中...%d行目", position);
        m_doc.Feedback().SetProgressText(progress);
        Pump();
    }
    const int columns = m_doc.Columns().Count();
    const int count = std::min(static_cast<int>(fields.size()), m_leftOut.fieldsTaken);
    for (size_t k = static_cast<size_t>(count); k < fields.size(); ++k) {
        m_leftOut.fields += fields[k].empty() ? 0 : 1;
    }
    std::string unescaped;
    photoRead = false;
    for (int k = 0; k < count; ++k) {
        const std::string_view text = FieldText(fields[static_cast<size_t>(k)], unescaped);
        if (k >= columns) {
            photoRead = photoRead || !text.empty();
            continue;
        }
        m_doc.StoreCellText(k, position, text, m_freeRowFrom);
        if (k == 0 && !HasRowAt(position)) {
            return false; // no row could be made for the line
        }
    }
    return true;
}

void CCsvImporter::EndRow(int position)
{
    if (HasRowAt(position)) {
        ++m_rowCount;
        m_doc.AppendNewRowLine();
    }
}

bool CCsvImporter::AttachPhoto(const PhotoField& photo, int slot)
{
    if (slot < 0) {
        return m_doc.Feedback().ShowWarningMessage(kPhotoUnreadable, MB_YESNO, photo.path.GetString()) ==
               IDYES;
    }
    if (!m_doc.Photos().AddPhotoToRow(photo.position, photo.index, slot, 0)) {
        return false;
    }
    const int row = m_doc.Display().RowAt(photo.position);
    m_doc.Columns().WidenPhotoColumns(m_doc.GetRow(row).photoCount);
    return true;
}

void CCsvImporter::ReportLeftOut(IListFeedback& feedback, const LeftOut& left)
{
    CString parts;
    if (left.rows > 0) {
        parts.Format("最後の %d 行", left.rows);
    }
    if (left.fields > 0) {
        CString fields;
        fields.Format("%s各行の %d 個目より後にある %d 個のﾌｨｰﾙﾄﾞ", parts.IsEmpty() ? "" : "と、",
                      left.fieldsTaken, left.fields);
        parts += fields;
    }
    if (!parts.IsEmpty()) {
        feedback.ShowWarningMessage(kCsvCutOff, 0, parts.GetString());
    }
}

bool CCsvImporter::HasRowAt(int position) const
{
    return position < m_doc.Display().Count() && m_doc.Display().RowAt(position) >= 0;
}

void CCsvImporter::Pump()
{
    if (m_pump) {
        m_pump();
    }
}
