/*
 * Turns a list document into one text in memory and then writes that text to disk. Format clears
 * the shared buffer m_out and reserves room from the rows in use. It then writes the head, and
 * each of the seven sections in a fixed order, each one led by SectionStart. Write calls Format
 * before it opens the file, then writes the text in chunks. The head, the section headers and
 * every section writer append to the same m_out, so the calls must keep this order.
 */
#include "list/ListFileWriter.h"

#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ZantobyDoc.h"
#include "list/sections/ListColumnsSection.h"
#include "list/sections/ListEditorSection.h"
#include "list/sections/ListInformationsSection.h"
#include "list/sections/ListOutputSection.h"
#include "list/sections/ListPageSection.h"
#include "list/sections/ListPhotosSection.h"
#include "list/sections/ListProductsSection.h"
#include "platform/File.h"
#include "platform/FileException.h"

#include <algorithm>
#include <cerrno>

namespace {

// The separator line. It is written once in the head after the version number, and again before
// every section header.
const char kRule[] =
    ";-----------------------------------------------------------------------------------------";

// Bytes of a row line besides its texts (quotes, commas, numbers, dates, the change time), and
// of the sections before the rows, as reserved ahead.
constexpr size_t kRowOverheadBytes = 6 * kMaxColumns + 64;
// A fixed reserve for the head and the settings sections, added to the row estimate. For example,
// 1000 rows in use holding 200 text bytes each reserve 1000 * (200 + kRowOverheadBytes) + 65536
// bytes.
constexpr size_t kSettingsBytes = 64 * 1024;

// What the status bar shows while a section is written; the first covers the head too.
const char* ProgressText(ListFileSection section)
{
    // Every listed section returns its own text; the empty string after the switch covers only a
    // value outside the enumeration.
    switch (section) {
    case ListFileSection::Informations:
        return "ﾀｲﾄﾙ,基本情報を保存中";
    case ListFileSection::Columns:
        return "列情報を保存中";
    case ListFileSection::Editor:
        return "表示設定を保存中";
    case ListFileSection::Output:
        return "Web出力設定を保存中";
    case ListFileSection::Page:
        return "ﾍﾟｰｼﾞ設定を保存中";
    case ListFileSection::Products:
        return "ﾘｽﾄﾃﾞｰﾀを保存中";
    case ListFileSection::Photos:
        return "写真ﾃﾞｰﾀを保存中";
    }
    return "";
}

} // namespace

// Sets the progress text before any output, so the status bar names the section while its writer
// runs. Each section starts with the rule, its header line and a blank line.
void CListFileWriter::SectionStart(ListFileSection section)
{
    m_doc.Feedback().SetProgressText(ProgressText(section));
    m_out.Line(kRule);
    m_out.Line(CListFileFormat::SectionHeader(section));
    m_out.Line();
}

std::string CListFileWriter::Format(const CString& path)
{
    // m_out is reused between calls, and its text was moved out at the end of the last Format.
    // Clearing it puts it back into a known empty state before the head is appended.
    m_out.Text().clear();
    // Room for the rows at once: a full list's text would otherwise be copied each time it
    // outgrows its buffer.
    size_t rowBytes = 0;
    // Only rows in use are counted, each with its cell text bytes plus the fixed overhead per row.
    for (int row = 0; row < m_doc.m_rows.Reach(); ++row) {
        if (const ProductRecord& record = m_doc.m_rows[row]; record.inUse) {
            rowBytes += record.Cells().TextBytes() + kRowOverheadBytes;
        }
    }
    m_out.Text().reserve(rowBytes + kSettingsBytes);
    // The head is written before the first SectionStart, so the first section's progress text is
    // set here to cover the head as well.
    m_doc.Feedback().SetProgressText(ProgressText(ListFileSection::Informations));
    WriteHead(path);
    SectionStart(ListFileSection::Informations);
    CListInformationsSection::Write(m_doc.Place(), m_doc.Settings(), m_out);
    SectionStart(ListFileSection::Columns);
    CListColumnsSection::Write(m_doc.Columns(), m_out);
    SectionStart(ListFileSection::Editor);
    CListEditorSection::Write(m_doc.Settings(), m_doc.Cursor(), m_out);
    SectionStart(ListFileSection::Output);
    CListOutputSection::Write(m_doc.Settings(), m_doc.Columns(), m_doc.Place(), m_out);
    SectionStart(ListFileSection::Page);
    CListPageSection::Write(m_doc.Settings(), m_out);
    SectionStart(ListFileSection::Products);
    CListProductsSection::Write(m_doc.m_rows, m_doc.Columns(), m_out);
    SectionStart(ListFileSection::Photos);
    CListPhotosSection::Write(m_doc.m_photos, m_doc.Settings(), m_out);
    // Moves the text out instead of copying it. This leaves m_out's buffer in a moved-from state,
    // which is why Format clears it first.
    return std::move(m_out.Text());
}

bool CListFileWriter::Write(const CString& path)
{
    // The whole text is built before the file is opened with modeCreate, so a failure while
    // formatting never reaches the file.
    std::string text = Format(path);
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        return false;
    }
    size_t length = text.size();
    // Test hook: a non-negative failAfterBytes that is smaller than the text writes only that many
    // bytes, flushes them and throws ENOSPC for the path. For example, 100 with a 5000-byte text
    // leaves 100 bytes on disk. A value of at least the text's length writes normally. The signed
    // check comes before the unsigned cast, so -1 never turns into a huge limit.
    if (failAfterBytes >= 0 && static_cast<std::uint64_t>(failAfterBytes) < length) {
        file.Write(text.data(), static_cast<unsigned>(failAfterBytes));
        file.Flush();
        CFileException::ThrowOsError(ENOSPC, path);
    }
    // Writes at most 1 MiB per call so each length fits the unsigned parameter. For example, a 2.5
    // MiB text goes as 1 MiB, 1 MiB and 0.5 MiB.
    constexpr size_t kChunk = 1 << 20;
    for (size_t done = 0; done < length; done += kChunk) {
        file.Write(text.data() + done, static_cast<unsigned>(std::min(kChunk, length - done)));
    }
    file.Close();
    return true;
}

// The head is the ver= line, the rule, the version string, the path as a comment line, the site
// line and a blank line.
void CListFileWriter::WriteHead(const CString& path)
{
    IListHost& host = m_doc.Host();
    CString line;
    line.Format("ver=%d", host.GetVersionNumber());
    m_out.Line(line);
    m_out.Line(kRule);
    line.Format("; Zantoby Version %s", host.GetVersionString().GetString());
    m_out.Line(line);
    // A line break in the path would start a line that readers take for a key.
    CString comment = "; " + path;
    comment.Replace('\r', ' ');
    comment.Replace('\n', ' ');
    m_out.Line(comment);
    m_out.Line("; Zantoby Web Site : https://zantoby.example/");
    m_out.Line();
}
