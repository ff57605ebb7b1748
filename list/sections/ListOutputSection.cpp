/*
 * Reads and writes the [output] section, the settings of the Web list made from a list. Read picks
 * one of two key tables by the file's version: today's kKeys, or kOlderKeys, whose older values
 * are mapped into today's settings. Every key except the sort entries copies the whole
 * WebOutputSettings, changes the field of its line and stores it back; sort entries go through
 * ReadWebSortEntry, which copies one entry. Write emits today's keys in table order. It leaves out
 * the read-only PhotoWrapWidth, the output id while it is empty, and sort entries whose absence
 * reads back the same.
 */
#include "list/sections/ListOutputSection.h"

#include "foundation/PathName.h"
#include "foundation/TextHelper.h"
#include "list/ListColumns.h"
#include "list/ListFileFormat.h"
#include "list/ListPlace.h"
#include "list/ListSettings.h"
#include "list/WebOutputId.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

namespace {

using FileFormat = CListFileFormat;

// Each value is its row in kKeys; PhotoWrapWidth has a row so it can be read, but it is never
// written.
enum class Key
{
    Mode,
    Folder,
    ListName,
    FullName,
    Title,
    RowCount,
    Message,
    ListWidth,
    WidthUnit,
    CellSpace,
    CellBlank,
    BorderWidth,
    TopView,
    BackColor,
    PageTop,
    PageMark,
    PageNew,
    TopTextColor,
    TopBackColor,
    HeadTextColor,
    HeadBackColor,
    DetailTextColor,
    DetailBackColor,
    PhotoView,
    PhotoMaxCount,
    PhotoWrapCount,
    PhotoWrapWidth,
    PhotoBlankX,
    PhotoBlankY,
    ListExtension,
    PageExtension,
    CgiExtension,
    PageView,
    FindCase,
    FindWord,
    FindMulti,
    OutputId,
    SortEntry,
};

// Today's keys, in the order they are written; the simple list table's style under "list.".
constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Mode, "mode"}, // "normal", "free" or "construction"
    {Key::Folder, "folder"},
    {Key::ListName, "listname"},
    {Key::FullName, "fullname"},
    {Key::Title, "title"},
    {Key::RowCount, "rowcount"}, // rows a page
    {Key::Message, "msg"},
    {Key::ListWidth, "list.width"},
    {Key::WidthUnit, "list.widthunit"}, // "percent" or "dot"
    {Key::CellSpace, "list.cellspace"},
    {Key::CellBlank, "list.cellblank"},
    {Key::BorderWidth, "list.borderwidth"},
    {Key::TopView, "list.topview"},
    {Key::BackColor, "list.backcolor"},
    {Key::PageTop, "list.pagetop"},   // the heading of the link column to the single pages
    {Key::PageMark, "list.pagemark"}, // the text of its links
    {Key::PageNew, "list.pagenew"},   // single pages open in a new window
    {Key::TopTextColor, "list.top.textcolor"},
    {Key::TopBackColor, "list.top.backcolor"},
    {Key::HeadTextColor, "list.head.textcolor"},
    {Key::HeadBackColor, "list.head.backcolor"},
    {Key::DetailTextColor, "list.detail.textcolor"},
    {Key::DetailBackColor, "list.detail.backcolor"},
    {Key::PhotoView, "list.photo.view"},
    {Key::PhotoMaxCount, "list.photo.maxcount"},
    {Key::PhotoWrapCount, "list.photo.wrapcount"},
    {Key::PhotoWrapWidth, "list.photo.wrapwidth"}, // an older name of wrapcount, read only
    {Key::PhotoBlankX, "list.photo.blank.x"},
    {Key::PhotoBlankY, "list.photo.blank.y"},
    {Key::ListExtension, "ext.list"},
    {Key::PageExtension, "ext.page"},
    {Key::CgiExtension, "ext.cgi"},
    {Key::PageView, "pageview"}, // single pages: "none", "html" or "cgi"
    {Key::FindCase, "find.case"},
    {Key::FindWord, "find.word"},
    {Key::FindMulti, "find.multi"}, // "or" or "and"
    {Key::OutputId, "outputid"},    // written once the list's output was first made
    {Key::SortEntry, "sort"},       // sort0 to sort127: a Web sort entry
});

// The keys before version 2014.
enum class OlderKey
{
    // Each value is its row in kOlderKeys, checked at compile time like Key.
    Mode,
    FullName,
    Folder,
    PageView,
    RowCount,
    HeadTextColor,
    HeadBackColor,
    ListExtension,
    PageExtension,
    CgiExtension,
    SortEntry,
    Message,
};

constexpr auto kOlderKeys = ListFileKeys<OlderKey>({
    {OlderKey::Mode, "mode"}, // 0 normal, other construction
    {OlderKey::FullName, "fullcgi"},
    {OlderKey::Folder, "folder"},
    {OlderKey::PageView, "pageview"}, // true or false
    {OlderKey::RowCount, "rowcount"},
    {OlderKey::HeadTextColor, "headtextcolor"},
    {OlderKey::HeadBackColor, "headbackcolor"},
    {OlderKey::ListExtension, "listext"},
    {OlderKey::PageExtension, "pageext"},
    {OlderKey::CgiExtension, "cgiext"},
    {OlderKey::SortEntry, "sort"}, // four fields
    {OlderKey::Message, "msg"},    // a line of the message each
});

// The file holds a colour as a plain int; the writer casts it back, so the bits make the round
// trip unchanged.
COLORREF ToColour(int value)
{
    return static_cast<COLORREF>(value);
}

// Eight fields: the column, "asc" or "desc", four true/false options and two quoted, escaped
// texts, the layout that ReadWebSortEntry reads with eightFields. Write also builds the standard
// entry's line with it, to compare the two.
CString SortEntryLine(const OutputSortEntry& entry)
{
    CString line;
    line.Format("%d,%s,%s,%s,%s,%s,%s,%s", entry.column, entry.descending ? "desc" : "asc",
                FileFormat::FormatTrueFalse(entry.options[0]), FileFormat::FormatTrueFalse(entry.options[1]),
                FileFormat::FormatTrueFalse(entry.options[2]), FileFormat::FormatTrueFalse(entry.options[3]),
                FileFormat::QuoteEscaped(entry.texts[0]).GetString(),
                FileFormat::QuoteEscaped(entry.texts[1]).GetString());
    return line;
}

} // namespace

std::vector<std::string_view> CListOutputSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListOutputSection::Read()
{
    // Files older than kVersionNewOutputKeys take the older key table and its meanings.
    if (m_line.version < CListFileFormat::kVersionNewOutputKeys) {
        ReadOlder();
        return;
    }
    // A key of neither kind changes nothing.
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    // The digits after "sort" give the entry, so "sort12" fills entry 12. The key has no fixed
    // digits, so any number behind it matches.
    if (key->id == Key::SortEntry) {
        // 128 lines of one entry each: none needs a copy of the whole settings.
        ReadWebSortEntry(m_line.KeyNumber(*key), true);
        return;
    }
    // Copied so the switch below changes one field; the copy is stored back at the end.
    WebOutputSettings web = m_settings.Web();
    switch (key->id) {
    case Key::Mode:
        // Any word but "normal" (1) or "free" (2) reads as 9, which is written back as
        // "construction".
        web.outputMode = m_line.FieldView(0) == "normal" ? 1 : m_line.FieldView(0) == "free" ? 2 : 9;
        break;
    case Key::Folder:
        web.webFolder = m_line.Field(0);
        break;
    case Key::ListName:
        web.listName = m_line.Field(0);
        break;
    case Key::FullName:
        web.fullName = m_line.Field(0);
        break;
    case Key::Title:
        web.webTitle = m_line.Text(0);
        break;
    case Key::RowCount:
        web.rowCount = m_line.Int(0);
        break;
    case Key::Message: {
        // Unescaped in every file read with these keys, while Text unescapes only from
        // kVersionEscapedTexts on.
        CTextHelper message(m_line.Field(0));
        message.UnescapeBackslash();
        web.message = message;
        break;
    }
    case Key::ListWidth:
        web.style.listWidth = m_line.Int(0);
        break;
    case Key::WidthUnit:
        // Only "percent" gives 1; any other word, "dot" included, gives 0.
        web.style.widthUnit = m_line.FieldView(0) == "percent" ? 1 : 0;
        break;
    case Key::CellSpace:
        web.style.cellSpace = m_line.Int(0);
        break;
    case Key::CellBlank:
        web.style.cellBlank = m_line.Int(0);
        break;
    case Key::BorderWidth:
        web.style.borderWidth = m_line.Int(0);
        break;
    case Key::TopView:
        web.style.topView = m_line.Bool(0);
        break;
    case Key::BackColor:
        web.style.listBackColor = ToColour(m_line.Int(0));
        break;
    case Key::PageTop:
        web.style.pageTop = m_line.Text(0);
        break;
    case Key::PageMark:
        web.style.pageMark = m_line.Text(0);
        break;
    case Key::PageNew:
        web.style.pageNew = m_line.Bool(0);
        break;
    case Key::TopTextColor:
        web.style.topTextColor = ToColour(m_line.Int(0));
        break;
    case Key::TopBackColor:
        web.style.topBackColor = ToColour(m_line.Int(0));
        break;
    case Key::HeadTextColor:
        web.style.headTextColor = ToColour(m_line.Int(0));
        break;
    case Key::HeadBackColor:
        web.style.headBackColor = ToColour(m_line.Int(0));
        break;
    case Key::DetailTextColor:
        web.style.detailTextColor = ToColour(m_line.Int(0));
        break;
    case Key::DetailBackColor:
        web.style.detailBackColor = ToColour(m_line.Int(0));
        break;
    case Key::PhotoView:
        web.style.photoView = m_line.Bool(0);
        break;
    case Key::PhotoMaxCount:
        web.style.photoMaxCount = m_line.Int(0);
        break;
    // The older name fills the same field; where a file has both, the later line wins.
    case Key::PhotoWrapCount:
    case Key::PhotoWrapWidth:
        web.style.photoWrapCount = m_line.Int(0);
        break;
    case Key::PhotoBlankX:
        web.style.photoBlankX = m_line.Int(0);
        break;
    case Key::PhotoBlankY:
        web.style.photoBlankY = m_line.Int(0);
        break;
    case Key::ListExtension:
        web.extList = m_line.Field(0);
        break;
    case Key::PageExtension:
        web.extPage = m_line.Field(0);
        break;
    case Key::CgiExtension:
        web.extCgi = m_line.Field(0);
        break;
    case Key::PageView: {
        // A word not among the three leaves the page view as it was.
        int view = CTextHelper::FindInList(m_line.FieldView(0), CListFileFormat::kPageViewWords, 3);
        if (view >= 0) {
            web.pageView = view;
        }
        break;
    }
    case Key::FindCase:
        web.findCase = m_line.Bool(0);
        break;
    case Key::FindWord:
        web.findWord = m_line.Bool(0);
        break;
    case Key::FindMulti:
        // Only "or" gives 1; "and" and anything else give 0.
        web.findMulti = m_line.FieldView(0) == "or" ? 1 : 0;
        break;
    case Key::OutputId:
        // Only the form a run gives it: the id goes into the record of the output folder.
        if (CWebOutputId::IsWellFormed(m_line.FieldView(0))) {
            web.outputId = m_line.Field(0);
        }
        break;
    case Key::SortEntry: // read above
        break;
    }
    // Stored back whole, so every field this line did not name keeps its value.
    m_settings.SetWeb(web);
}

void CListOutputSection::ReadOlder()
{
    const auto* key = m_line.KeyIn(kOlderKeys);
    if (key == nullptr) {
        return;
    }
    if (key->id == OlderKey::SortEntry) {
        ReadWebSortEntry(m_line.KeyNumber(*key), false);
        return;
    }
    WebOutputSettings web = m_settings.Web();
    switch (key->id) {
    case OlderKey::Mode:
        // Older files wrote 0 for normal and any other number for construction, read here as 1 and
        // 9.
        web.outputMode = m_line.Int(0) == 0 ? 1 : 9;
        break;
    case OlderKey::FullName:
        web.fullName = m_line.Field(0);
        // Older files had no list name, so it is taken from the base name of m_path.
        web.listName = GetBaseNameOfPath(m_path);
        break;
    case OlderKey::Folder:
        web.webFolder = m_line.Field(0);
        break;
    case OlderKey::PageView:
        // The older true/false becomes page view 1 or 0.
        web.pageView = m_line.Bool(0) ? 1 : 0;
        break;
    case OlderKey::RowCount:
        web.rowCount = m_line.Int(0);
        break;
    case OlderKey::HeadTextColor:
        web.style.headTextColor = ToColour(m_line.Int(0));
        break;
    case OlderKey::HeadBackColor:
        web.style.headBackColor = ToColour(m_line.Int(0));
        break;
    case OlderKey::ListExtension:
        web.extList = m_line.Field(0);
        break;
    case OlderKey::PageExtension:
        web.extPage = m_line.Field(0);
        break;
    case OlderKey::CgiExtension:
        web.extCgi = m_line.Field(0);
        break;
    case OlderKey::SortEntry: // read above
        break;
    case OlderKey::Message:
        // Each older line holds one line of the message. The first line is taken as it is, and
        // every later one is joined to what is held with CR LF, so three msg lines give a
        // three-line message.
        if (!web.message.IsEmpty()) {
            web.message += "\r\n";
        }
        web.message += m_line.Field(0);
        break;
    }
    m_settings.SetWeb(web);
}

// eightFields is true for today's layout and false for the older four-field one.
void CListOutputSection::ReadWebSortEntry(int index, bool eightFields)
{
    // An index outside 0 to kMaxColumns - 1 is ignored.
    if (index < 0 || index >= kMaxColumns) {
        return;
    }
    OutputSortEntry entry = m_settings.Web().sortEntries[index];
    entry.column = m_line.Int(0);
    // A field of "desc", or one that reads as true, marks the entry descending.
    entry.descending = m_line.FieldView(1) == "desc" || m_line.Bool(1);
    entry.options[0] = m_line.Bool(2);
    entry.options[1] = m_line.Bool(3);
    // The older four-field layout lacks options 2 and 3 and the texts: option 2 repeats option 1,
    // option 3 is on and both texts are emptied. So "2,true,false,true" gives column 2,
    // descending, with options false, true, true, true.
    if (eightFields) {
        entry.options[2] = m_line.Bool(4);
        entry.options[3] = m_line.Bool(5);
        entry.texts[0] = m_line.Text(6);
        entry.texts[1] = m_line.Text(7);
    } else {
        entry.options[2] = entry.options[1];
        entry.options[3] = true;
        entry.texts[0].Empty();
        entry.texts[1].Empty();
    }
    m_settings.SetWebSortEntry(index, entry);
}

void CListOutputSection::Write(CListSettings& settings, const CListColumns& columns, const CListPlace& place,
                               CListFileText& out)
{
    // A sample list's Web folder is reset to "%Default%" in the settings themselves before
    // anything is written, which is why settings is not const.
    if (place.IsSample()) {
        settings.SetWebFolder("%Default%");
    }
    const WebOutputSettings& web = settings.Web();
    std::string& text = out.Text();
    // number appends the integer straight into the text between the key and the line end. colour
    // writes a COLORREF through it as an int, the form ToColour reads back.
    auto number = [&](Key key, int value) {
        out.Key(kKeys, key);
        CTextHelper::AppendInt(text, value);
        out.Line();
    };
    auto flag = [&](Key key, bool value) { out.Line(kKeys, key, FileFormat::FormatTrueFalse(value)); };
    auto colour = [&](Key key, COLORREF value) { number(key, static_cast<int>(value)); };

    // The inverse of the mode read: 1 is normal, 2 is free, anything else is construction.
    out.Line(kKeys, Key::Mode,
             web.outputMode == 1   ? "normal"
             : web.outputMode == 2 ? "free"
                                   : "construction");
    // Folder, names and extensions are quoted raw and read with Field, while the title, the
    // message and the page texts are escaped and read unescaped.
    out.Line(kKeys, Key::Folder, FileFormat::QuoteRaw(web.webFolder));
    out.Line(kKeys, Key::ListName, FileFormat::QuoteRaw(web.listName));
    out.Line(kKeys, Key::FullName, FileFormat::QuoteRaw(web.fullName));
    out.Line(kKeys, Key::Title, FileFormat::QuoteEscaped(web.webTitle));
    number(Key::RowCount, web.rowCount);
    out.Line(kKeys, Key::Message, FileFormat::QuoteEscaped(web.message));
    const WebListStyle& style = web.style;
    number(Key::ListWidth, style.listWidth);
    out.Line(kKeys, Key::WidthUnit, style.widthUnit == 1 ? "percent" : "dot");
    number(Key::CellSpace, style.cellSpace);
    number(Key::CellBlank, style.cellBlank);
    number(Key::BorderWidth, style.borderWidth);
    flag(Key::TopView, style.topView);
    colour(Key::BackColor, style.listBackColor);
    out.Line(kKeys, Key::PageTop, FileFormat::QuoteEscaped(style.pageTop));
    out.Line(kKeys, Key::PageMark, FileFormat::QuoteEscaped(style.pageMark));
    flag(Key::PageNew, style.pageNew);
    colour(Key::TopTextColor, style.topTextColor);
    colour(Key::TopBackColor, style.topBackColor);
    colour(Key::HeadTextColor, style.headTextColor);
    colour(Key::HeadBackColor, style.headBackColor);
    colour(Key::DetailTextColor, style.detailTextColor);
    colour(Key::DetailBackColor, style.detailBackColor);
    flag(Key::PhotoView, style.photoView);
    number(Key::PhotoMaxCount, style.photoMaxCount);
    number(Key::PhotoWrapCount, style.photoWrapCount);
    number(Key::PhotoBlankX, style.photoBlankX);
    number(Key::PhotoBlankY, style.photoBlankY);
    out.Line(kKeys, Key::ListExtension, FileFormat::QuoteRaw(web.extList));
    out.Line(kKeys, Key::PageExtension, FileFormat::QuoteRaw(web.extPage));
    out.Line(kKeys, Key::CgiExtension, FileFormat::QuoteRaw(web.extCgi));
    // A page view outside 0 to 2 writes an empty value.
    out.Line(kKeys, Key::PageView,
             web.pageView >= 0 && web.pageView <= 2 ? FileFormat::kPageViewWords[web.pageView] : "");
    flag(Key::FindCase, web.findCase);
    flag(Key::FindWord, web.findWord);
    out.Line(kKeys, Key::FindMulti, web.findMulti == 1 ? "or" : "and");
    // Lists whose output was never made keep the lines they had.
    if (!web.outputId.IsEmpty()) {
        out.Line(kKeys, Key::OutputId, web.outputId);
    }
    // Entries of columns in use are written; any other entry only when a missing line would
    // not read back as it is. A text the line cannot hold (a lead byte without its trail byte)
    // may leave it the standard entry's line, which a missing line reads back as.
    const WebOutputSettings& standard = WebOutputSettings::Standard();
    for (int i = 0; i < kMaxColumns; ++i) {
        const OutputSortEntry& entry = web.sortEntries[i];
        // A column in use lies in 0 to kMaxColumns - 1 and has a type other than ColumnType::None;
        // an entry naming a column out of that range is never in use.
        const bool inUse = entry.column >= 0 && entry.column < kMaxColumns &&
                           columns.Get(entry.column).type != ColumnType::None;
        // An unused entry equal to the standard one is skipped without building its line.
        if (!inUse && entry == standard.sortEntries[i]) {
            continue;
        }
        const CString line = SortEntryLine(entry);
        // Two entries can differ yet write the same line, so the lines are compared too before an
        // entry is skipped.
        if (!inUse && line == SortEntryLine(standard.sortEntries[i])) {
            continue;
        }
        // The sort key has no digits, so entry 5 is written as "sort5=" without padding.
        out.Key(kKeys, Key::SortEntry, i);
        out.Line(line);
    }
    out.Line();
}
