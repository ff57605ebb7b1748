/*
 * Builds the CGI data file as one text in a fixed order of sections: version, columns, drop lists,
 * table style, other settings, rows and photos. Each section opens with a comment line starting
 * with ';'. Every data line has the form "key,name=value,...", with quoted values passed through
 * Esc. Attributes that hold a default color or a non-positive number are left out. WriteCgiData
 * picks the file name and writes what BuildText joins from the Append methods. AppendRows alone
 * spreads its work over worker threads, each piece made by AppendRow, and joins the pieces in row
 * order. The document and page context are only read.
 */
#include "web/site/CgiDataWriter.h"

#include "foundation/TextFile.h"
#include "foundation/TextHelper.h"
#include "list/IListHost.h"
#include "list/ZantobyDoc.h"
#include "platform/WorkerPool.h"
#include "web/site/PagesAhead.h"
#include "web/site/SimpleListTable.h"
#include "web/site/WebColors.h"
#include "web/site/WebOutputFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <iterator>
#include <latch>
#include <string>
#include <vector>

namespace {

// The escape of the data file's quoted values: backslash, tab, CR, LF, apostrophe and comma
// behind a backslash.
CString Esc(const CString& text)
{
    return CTextHelper::GetEscapedText(text);
}

void AppendColor(CString& out, const char* key, int index, COLORREF color)
{
    // A default color writes nothing; otherwise key "tc" with index 3 gives ",tc3=#" and six hex
    // digits from ToHtmlColor, zero padded.
    if (color != kDefaultColor) {
        out.AppendFormat(",%s%d=#%06x", key, index, ToHtmlColor(color));
    }
}

} // namespace

CString CCgiDataWriter::FileName(const WebOutputSettings& web, bool allColumns)
{
    // An all-columns file exists only for outputMode 1 with a fullName; for example listName
    // "shop" and extCgi "cgi" give "shop_data.cgi".
    if (allColumns && (web.outputMode != 1 || web.fullName.IsEmpty())) {
        return CString();
    }
    return (allColumns ? web.fullName : web.listName) + "_data." + web.extCgi;
}

bool CCgiDataWriter::WriteCgiData(const CWebOutputFolder& output, bool allColumns, CString& path)
{
    const CString name = FileName(m_doc.Settings().Web(), allColumns);
    // No file to write counts as success, and path is left as it was.
    if (name.IsEmpty()) {
        return true;
    }
    const CFilePlace place = output.Place(name);
    path = place.Path();
    // Cleared so that any errno left after the write belongs to this write.
    errno = 0;
    // Binary mode keeps the LF line ends exactly as BuildText made them.
    return WriteTextFile(place, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary,
                         BuildText(allColumns));
}

CString CCgiDataWriter::BuildText(bool allColumns) const
{
    CString out;
    out.Format("; バージョン情報\nversion,v=%d\n", m_doc.Host().GetVersionNumber());
    out += "\n; 列情報\n";
    AppendColumns(out, allColumns);
    out += "\n; ドロップリスト設定\n";
    AppendDropLists(out);
    out += "\n; 簡単設定一覧の設定\n";
    AppendStyle(out);
    out += "\n; その他の設定\n";
    AppendSettings(out);
    out += "\n; テキストデータ\n";
    AppendRows(out);
    out += "\n; 写真データ\n";
    AppendPhotos(out);
    return out;
}

void CCgiDataWriter::AppendColumns(CString& out, bool allColumns) const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    // Flags by column index: listed in the table (every sorted entry when allColumns), wrapped,
    // and named by a group heading entry.
    std::array<bool, kMaxColumns> inList{};
    std::array<bool, kMaxColumns> wraps{};
    std::array<bool, kMaxColumns> header{};
    // Only as many sort entries as the document has columns, capped at kMaxColumns, are read;
    // entries naming a column out of range are skipped.
    for (int i = 0; i < m_doc.Columns().Count() && i < kMaxColumns; ++i) {
        const OutputSortEntry& entry = web.sortEntries[static_cast<size_t>(i)];
        if (entry.column >= 0 && entry.column < kMaxColumns &&
            (allColumns || entry.options[OutputSortEntry::kInList])) {
            inList[static_cast<size_t>(entry.column)] = true;
            wraps[static_cast<size_t>(entry.column)] = entry.options[OutputSortEntry::kWrap];
        }
    }
    // The group entries are the first sort entries up to and including the first one marked
    // kHeader.
    int groupEntries = CSimpleListTable::GroupEntryCount(web);
    for (int i = 0; i < groupEntries; ++i) {
        int column = web.sortEntries[static_cast<size_t>(i)].column;
        if (column >= 0 && column < kMaxColumns) {
            header[static_cast<size_t>(column)] = true;
        }
    }

    // By the alignment's number.
    static const char* const alignments[] = {",align=left", ",align=center", ",align=right"};
    // Keeps the table in step with the kinds of Alignment, whose code from CodeOf indexes it.
    static_assert(std::size(alignments) == kKindCount<Alignment>, "a word for each alignment");
    for (int c = 0; c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        if (column.type == ColumnType::None) {
            continue;
        }
        // Each column of a type other than None gets one line, for example
        // "column2,name='A',subname='',type=text,list=0,align=left".
        out.AppendFormat("column%d,name='%s',subname='%s'", c, Esc(column.name).GetString(),
                         Esc(column.subName).GetString());
        switch (column.type) {
        case ColumnType::YesNo:
            out.AppendFormat(",type=bool,tstr='%s',fstr='%s'", Esc(column.yesHtml).GetString(),
                             Esc(column.noHtml).GetString());
            break;
        case ColumnType::Text:
            out += ",type=text";
            break;
        case ColumnType::Mark:
            out += ",type=mark";
            break;
        case ColumnType::Number:
            // "p" and the decimals, then "z" when zeros are shown and "c" for thousands
            // separators: 2 decimals with both give "format=p2zc".
            out.AppendFormat(",type=number,format=p%d%s%s", column.decimals, column.showZero ? "z" : "",
                             column.thousands ? "c" : "");
            break;
        case ColumnType::Date:
            // The pages show dates in the Web pattern; the script is told the same one.
            out += ",type=date";
            if (!column.dateHtmlPattern.IsEmpty()) {
                out.AppendFormat(",format='%s'", Esc(column.dateHtmlPattern).GetString());
            }
            break;
        case ColumnType::None:
            break;
        }
        size_t index = static_cast<size_t>(c);
        // list=0 marks columns outside the table; wrap=1 is written only for a listed column.
        if (!inList[index]) {
            out += ",list=0";
        }
        if (inList[index] && wraps[index]) {
            out += ",wrap=1";
        }
        if (header[index]) {
            out += ",head=1";
        }
        out += alignments[CodeOf(column.align)];
        out += "\n";
    }
}

void CCgiDataWriter::AppendDropLists(CString& out) const
{
    for (int c = 0; c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        int count = column.dropEntries.GetSize();
        if (column.type == ColumnType::None || column.dropType == DropListKind::None) {
            continue;
        }
        // Entries go ten to a line with their indexes running on: 23 entries give three lines with
        // v0..v9, v10..v19 and v20..v22, and no entries give no line.
        for (int first = 0; first < count; first += 10) {
            out.AppendFormat("drop%d", c);
            for (int i = first; i < first + 10 && i < count; ++i) {
                out.AppendFormat(",v%d='%s'", i, Esc(column.dropEntries[i]).GetString());
            }
            out += "\n";
        }
    }
}

void CCgiDataWriter::AppendStyle(CString& out) const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    const WebListStyle& style = web.style;
    // The same attributes that CSimpleListTable puts on the HTML table, escaped as one quoted
    // value.
    CString attributes = CSimpleListTable::TableAttributes(style);
    CString first;
    if (!attributes.IsEmpty()) {
        first = ",tb='" + Esc(attributes) + "'";
    }
    if (style.photoView) {
        first += ",pv=1";
    }
    const std::pair<const char*, int> photoNumbers[] = {{",hs=%d", style.photoBlankX},
                                                        {",vs=%d", style.photoBlankY},
                                                        {",pmax=%d", style.photoMaxCount},
                                                        {",pwrap=%d", style.photoWrapCount}};
    for (const auto& [pattern, value] : photoNumbers) {
        // Blanks and photo counts are written only when positive.
        if (value > 0) {
            first.AppendFormat(pattern, value);
        }
    }
    CString colors;
    const std::pair<const char*, COLORREF> colorKeys[] = {
        {"ttc", style.topTextColor},  {"tbc", style.topBackColor},    {"htc", style.headTextColor},
        {"hbc", style.headBackColor}, {"dtc", style.detailTextColor}, {"dbc", style.detailBackColor}};
    for (const auto& [key, color] : colorKeys) {
        if (color != kDefaultColor) {
            colors.AppendFormat(",%s=#%06x", key, ToHtmlColor(color));
        }
    }
    CString third;
    if (style.topView) {
        third = ",tv=1";
    }
    if (web.pageView != 0) {
        // Written only for a page view; an empty page mark becomes "●", as in the HTML table.
        third += ",pm='" + Esc(style.pageMark.IsEmpty() ? CString("●") : style.pageMark) + "'";
        if (!style.pageTop.IsEmpty()) {
            third += ",pt='" + Esc(style.pageTop) + "'";
        }
        if (style.pageNew) {
            third += ",pn=1";
        }
    }
    // Up to three "table" lines in this order, each skipped when it has nothing.
    for (const CString* line : {&first, &colors, &third}) {
        if (!line->IsEmpty()) {
            out += "table" + *line + "\n";
        }
    }
}

void CCgiDataWriter::AppendSettings(CString& out) const
{
    const WebOutputSettings& web = m_doc.Settings().Web();
    // outputMode 1 is the list and 2 the free mode; any other value is written as construct.
    out += web.outputMode == 1   ? "etc,mode=list"
           : web.outputMode == 2 ? "etc,mode=free"
                                 : "etc,mode=construct";
    if (web.rowCount > 0) {
        out.AppendFormat(",count=%d", web.rowCount);
    }
    // The time of building, so two builds of the same list differ in this line.
    out += ",date=" + COleDateTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S") + "\n";
    // An empty Web title falls back to the list's own title, and no line is written when both are
    // empty.
    const CString& title = web.webTitle.IsEmpty() ? m_doc.Settings().Title() : web.webTitle;
    if (!title.IsEmpty()) {
        out += "etc,title='" + Esc(title) + "'\n";
    }
    if (!web.message.IsEmpty()) {
        out += "etc,msg='" + Esc(web.message) + "'\n";
    }
}

void CCgiDataWriter::AppendRows(CString& out) const
{
    // A line for every row, for every cell of the list: the rows are written in pieces on
    // worker threads, joined in their order.
    const int threads = CPagesAhead::MakerThreads();
    const size_t count = m_page.rows.size();
    // About four pieces for each thread and never a piece of zero rows: 1000 rows on 4 threads
    // give 1000/16+1 = 63 rows a piece and (1000+62)/63 = 16 pieces, the last of 55 rows. With no
    // rows there are no pieces, and the latch starts at zero.
    const size_t pieceRows = count / static_cast<size_t>(threads * 4) + 1;
    const size_t pieceCount = (count + pieceRows - 1) / pieceRows;
    std::vector<std::string> pieces(pieceCount);
    std::vector<std::exception_ptr> errors(pieceCount);
    std::latch written(static_cast<std::ptrdiff_t>(pieceCount));
    {
        WorkerPool pool(threads);
        for (size_t piece = 0; piece < pieceCount; ++piece) {
            // Each task writes only its own slots of pieces and errors, so the tasks need no lock
            // between them.
            pool.Submit([&, piece] {
                try {
                    const size_t end = std::min(count, (piece + 1) * pieceRows);
                    for (size_t i = piece * pieceRows; i < end; ++i) {
                        AppendRow(pieces[piece], m_page.rows[i]);
                    }
                } catch (...) {
                    // count_down follows the try, so the latch is counted down even when a piece
                    // fails.
                    errors[piece] = std::current_exception();
                }
                written.count_down();
            });
        }
        // The wait comes before the pool leaves its block, so every piece is finished before any
        // is read.
        written.wait();
    }
    for (size_t piece = 0; piece < pieceCount; ++piece) {
        // Pieces are joined in order, and the first failed piece's exception is rethrown; the
        // pieces before it are already in out.
        if (errors[piece]) {
            std::rethrow_exception(errors[piece]);
        }
        // Appended straight to the CString's own string, without another copy into a CString.
        out.str() += pieces[piece];
    }
}

void CCgiDataWriter::AppendRow(std::string& out, int record) const
{
    // A record not in use gives no line.
    if (!m_doc.IsRowInUse(record)) {
        return;
    }
    const ProductRecord& row = m_doc.GetRow(record);
    CString pieces;
    for (int c = 0; c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        // Columns of type None, or whose slot lies outside the row, give nothing.
        if (column.type == ColumnType::None || column.slot < 0 || column.slot >= kMaxColumns) {
            continue;
        }
        const CellRecord& cell = row.GetCell(column.slot);
        CString text = m_doc.FormatCellForOutput(c, cell, kOutputCgi);
        // An empty text writes no v attribute, but the cell's colors are still written.
        if (!text.IsEmpty()) {
            std::string& line = pieces.str();
            line += ",v";
            line += std::to_string(c);
            line += "='";
            line += Esc(text).view();
            line += '\'';
        }
        AppendColor(pieces, "tc", c, cell.textColor);
        AppendColor(pieces, "bc", c, cell.backColor);
    }
    CTextHelper photos;
    // The numbers of the photos in use are joined with "+", as in ",p=3+7".
    for (int i = 0; i < row.photoCount && i < kMaxPhotosPerRow; ++i) {
        int slot = row.photos[static_cast<size_t>(i)];
        if (m_doc.IsPhotoInUse(slot)) {
            CString number;
            number.Format("%d", slot);
            photos.AppendWithSeparator("+", number);
        }
    }
    if (!photos.IsEmpty()) {
        pieces += ",p=" + photos;
    }
    // A line such as "text12,v0='ねじ'" is written only when the record gave any attribute.
    if (!pieces.IsEmpty()) {
        out += "text";
        out += std::to_string(record);
        out += pieces.view();
        out += '\n';
    }
}

void CCgiDataWriter::AppendPhotos(CString& out) const
{
    // Every photo slot that is in use and has a name gets a line.
    for (int slot = 0; slot < kMaxPhotos; ++slot) {
        const PhotoRecord& photo = m_doc.GetPhoto(slot);
        if (photo.inUse && !photo.name.IsEmpty()) {
            out.AppendFormat("photo%d,c='%s'\n", slot, Esc(photo.name).GetString());
        }
    }
}
