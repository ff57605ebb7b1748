/*
 * Reads and writes the print settings of the list and sheet pages, one key line at a time. Read
 * matches the line's key, edits a copy of the settings' PrintSettings and stores it back through
 * SetPrint. The four header and footer keys share ReadHeaderFooter and HeaderFooterLine, which
 * keep one field order. Write emits every key in a fixed order: one line per key, one line per
 * column slot, then an empty line.
 */
#include "list/sections/ListPageSection.h"

#include "foundation/TextHelper.h"
#include "list/ListFileFormat.h"
#include "list/ListSettings.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

namespace {

using FileFormat = CListFileFormat;

enum class Key
{
    Device,
    Paper,
    List,
    ListHeader,
    ListFooter,
    Sheet,
    Quality,
    SheetHeader,
    SheetFooter,
    Margins,
    ColumnPair,
};

constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Device, "device"}, // the printer
    {Key::Paper, "paper"},   // the paper's number and "portrait" or "landscape"
    {Key::List, "list"},     // list printing: scale, fit, font, its size, photos, their size, a line
    {Key::ListHeader, "lhead"},
    {Key::ListFooter, "lfoot"},
    {Key::Sheet, "page"},      // single-sheet printing: font, its size, photo size, caption font, its size
    {Key::Quality, "quality"}, // "high" or "low"
    {Key::SheetHeader, "phead"},
    {Key::SheetFooter, "pfoot"},
    {Key::Margins, "blank"},
    {Key::ColumnPair, "c"}, // c0 to c127: a cell slot's printed width on list pages and whether on sheets
});

} // namespace

std::vector<std::string_view> CListPageSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListPageSection::Read()
{
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    // Each line edits a copy, so a key changes only the fields it names and the rest keep what
    // earlier lines set; the copy goes back whole at the end.
    PrintSettings print = m_settings.Print();
    switch (key->id) {
    case Key::Device:
        print.device = m_line.Field(0);
        break;
    case Key::Paper:
        print.paper = m_line.Int(0);
        // Any text but "portrait" gives 2, so an unknown or missing field reads as landscape;
        // Write turns 1 into "portrait" and every other value into "landscape".
        print.orientation = m_line.FieldView(1) == "portrait" ? 1 : 2;
        break;
    case Key::List:
        print.listScale = m_line.Int(0);
        print.fitToWidth = m_line.Bool(1);
        print.listFont = m_line.Field(2);
        print.listFontSize = m_line.Int(3);
        // From kVersionSevenListValues on, field 4 is the photos flag and size and count follow
        // it; older lines have no flag. For example, an older "100,true,Arial,10,50,3" gives size
        // 50 and 3 per line, and listPhotos keeps the value already in the copy.
        if (m_line.version >= CListFileFormat::kVersionSevenListValues) {
            print.listPhotos = m_line.Bool(4);
            print.listPhotoSize = m_line.Int(5);
            print.photosPerLine = m_line.Int(6);
        } else {
            print.listPhotoSize = m_line.Int(4);
            if (m_line.FieldCount() >= 6) {
                print.photosPerLine = m_line.Int(5);
            }
        }
        break;
    case Key::ListHeader:
        ReadHeaderFooter(print.listHeader);
        break;
    case Key::ListFooter:
        ReadHeaderFooter(print.listFooter);
        break;
    case Key::Sheet:
        print.sheetFont = m_line.Field(0);
        print.sheetFontSize = m_line.Int(1);
        print.sheetPhotoSize = m_line.Int(2);
        // The caption font and size are read only when a fourth field exists; a shorter line
        // leaves them as they were.
        if (m_line.FieldCount() >= 4) {
            print.captionFont = m_line.Field(3);
            print.captionFontSize = m_line.Int(4);
        }
        break;
    case Key::Quality:
        print.highQuality = m_line.FieldView(0) == "high";
        break;
    case Key::SheetHeader:
        ReadHeaderFooter(print.pageHeader);
        break;
    case Key::SheetFooter:
        ReadHeaderFooter(print.pageFooter);
        break;
    case Key::Margins:
        for (int i = 0; i < 6; ++i) {
            print.margins[i] = m_line.Int(i);
        }
        break;
    case Key::ColumnPair:
        // The slot number follows "c" in the key; numbers outside 0 to kMaxColumns - 1 are passed
        // over, so columnPairs is indexed only within its range.
        if (const int slot = m_line.KeyNumber(*key); slot >= 0 && slot < kMaxColumns) {
            print.columnPairs[slot] = {m_line.Int(0), m_line.Int(1)};
        }
        break;
    }
    m_settings.SetPrint(print);
}

// The field order is shown flag, text, alignment, font name, size; HeaderFooterLine writes the
// same order.
void CListPageSection::ReadHeaderFooter(HeaderFooterSettings& settings)
{
    settings.shown = m_line.Bool(0);
    settings.text = m_line.Text(1);
    settings.align = CListFileFormat::ParseAlignment(m_line.FieldView(2));
    settings.fontName = m_line.Field(3);
    settings.fontSize = m_line.Int(4);
}

// Writes the inverse of ReadHeaderFooter: the text goes through QuoteEscaped, read back with Text,
// and the font name goes through QuoteRaw, read back with Field.
CString CListPageSection::HeaderFooterLine(const HeaderFooterSettings& settings)
{
    CString line;
    line.Format("%s,%s,%s,%s,%d", FileFormat::FormatTrueFalse(settings.shown),
                FileFormat::QuoteEscaped(settings.text).GetString(),
                FileFormat::FormatAlignment(settings.align).GetString(),
                FileFormat::QuoteRaw(settings.fontName).GetString(), settings.fontSize);
    return line;
}

void CListPageSection::Write(const CListSettings& settings, CListFileText& out)
{
    const PrintSettings& print = settings.Print();
    CString line;
    out.Line(kKeys, Key::Device, FileFormat::QuoteRaw(print.device));
    line.Format("%d,%s", print.paper, print.orientation == 1 ? "portrait" : "landscape");
    out.Line(kKeys, Key::Paper, line);
    // The list line is always written in the seven-field layout with the photos flag at field 4.
    // Read takes that layout for files of kVersionSevenListValues or later.
    line.Format("%d,%s,%s,%d,%s,%d,%d", print.listScale, FileFormat::FormatTrueFalse(print.fitToWidth),
                FileFormat::QuoteRaw(print.listFont).GetString(), print.listFontSize,
                FileFormat::FormatTrueFalse(print.listPhotos), print.listPhotoSize, print.photosPerLine);
    out.Line(kKeys, Key::List, line);
    out.Line(kKeys, Key::ListHeader, HeaderFooterLine(print.listHeader));
    out.Line(kKeys, Key::ListFooter, HeaderFooterLine(print.listFooter));
    // The caption fields are always written, so reading the line back takes the four-field branch.
    line.Format("%s,%d,%d,%s,%d", FileFormat::QuoteRaw(print.sheetFont).GetString(), print.sheetFontSize,
                print.sheetPhotoSize, FileFormat::QuoteRaw(print.captionFont).GetString(),
                print.captionFontSize);
    out.Line(kKeys, Key::Sheet, line);
    out.Line(kKeys, Key::Quality, print.highQuality ? "high" : "low");
    out.Line(kKeys, Key::SheetHeader, HeaderFooterLine(print.pageHeader));
    out.Line(kKeys, Key::SheetFooter, HeaderFooterLine(print.pageFooter));
    const auto& margins = print.margins;
    line.Format("%d,%d,%d,%d,%d,%d", margins[0], margins[1], margins[2], margins[3], margins[4], margins[5]);
    out.Line(kKeys, Key::Margins, line);
    // Column pairs go straight into the output text: Key starts a "c" line for the slot, the two
    // numbers are joined by a comma, and Line ends it. Every one of the kMaxColumns slots is
    // written, used or not.
    std::string& text = out.Text();
    for (int i = 0; i < kMaxColumns; ++i) {
        out.Key(kKeys, Key::ColumnPair, i);
        CTextHelper::AppendInt(text, print.columnPairs[i][0]);
        text += ',';
        CTextHelper::AppendInt(text, print.columnPairs[i][1]);
        out.Line();
    }
    // The empty line closes the section.
    out.Line();
}
