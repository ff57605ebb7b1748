/*
 * Converts list settings to and from the words and fields of the list file. Enumerations use fixed
 * word tables whose index is the kind's code, and parsing falls back to a default kind for an
 * unknown word. Colours are a two-character code field with optional hex extensions. Texts become
 * quoted fields that the file's comma splitter reads back. Plain texts are written as they stand.
 * Otherwise broken double-byte lead bytes are dropped and the text is escaped, or, for raw
 * quoting, shortened until some quoted form reads back.
 */
#include "list/ListFileFormat.h"

#include "foundation/StringArrayEx.h"
#include "foundation/TextHelper.h"
#include "platform/Cp932.h"

#include <cstdio>

// The word at each index is the file form of the kind with that code, and the static_asserts tie
// each table's length to its kind count.
const char* const CListFileFormat::kTypeWords[6] = {"none", "bool", "text", "mark", "number", "date"};
const char* const CListFileFormat::kAlignmentWords[3] = {"left", "center", "right"};
const char* const CListFileFormat::kDropKindWords[3] = {"none", "auto", "manu"};
const char* const CListFileFormat::kImeModeWords[6] = {"none", "off", "on", "kana", "kana2", "hira"};
const char* const CListFileFormat::kDateKindWords[3] = {"date", "time", "datetime"};
const char* const CListFileFormat::kPageViewWords[3] = {"none", "html", "cgi"};

namespace {

template <typename Kind, size_t N> CString WordOf(const char* const (&table)[N], Kind kind)
{
    static_assert(N == kKindCount<Kind>, "a word for each kind");
    const int code = CodeOf(kind);
    // A code outside the table gives an empty word instead of reading past the table.
    return code >= 0 && code < static_cast<int>(N) ? CString(table[code]) : CString();
}

template <size_t N> int IndexOf(const char* const (&table)[N], std::string_view word)
{
    // A negative result means the word is absent, which ParseImeMode tests for.
    return CTextHelper::FindInList(word, table, static_cast<int>(N));
}

// The kind a word of its table names; otherwise for a word the table lacks.
template <typename Kind, size_t N>
Kind KindOfWord(const char* const (&table)[N], std::string_view word, Kind otherwise)
{
    static_assert(N == kKindCount<Kind>, "a word for each kind");
    return KindOfCode(IndexOf(table, word), otherwise);
}

// The eight colours that have a code; the code is the index.
constexpr COLORREF kCodedColours[] = {RGB(0, 0, 0),   RGB(255, 0, 0),   RGB(0, 128, 0),   RGB(255, 255, 0),
                                      RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

int CodeIndex(COLORREF colour)
{
    for (int i = 0; i < 8; ++i) {
        if (kCodedColours[i] == colour) {
            return i;
        }
    }
    return -1;
}

bool IsCustomColour(COLORREF colour)
{
    // Custom means a plain RGB value, at most 0xFFFFFF, that none of the eight codes matches; only
    // such colours get a hex extension.
    return colour <= 0xFFFFFF && CodeIndex(colour) < 0;
}

void AppendCustomColour(CString& field, char tag, COLORREF colour)
{
    if (IsCustomColour(colour)) {
        // The extension is the tag followed by RRGGBB: a text colour of RGB(18, 52, 86) gives
        // "t123456".
        field.AppendFormat("%c%02X%02X%02X", tag, GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return -1;
}

// Six hex digits RRGGBB at pos, or -1.
long ParseHexColour(std::string_view text, size_t pos)
{
    if (pos + 6 > text.size()) {
        return -1;
    }
    long value = 0;
    for (size_t i = pos; i < pos + 6; ++i) {
        int digit = HexDigit(text[i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    // The digits are read as RRGGBB and rebuilt with RGB: "123456" gives red 0x12, green 0x34 and
    // blue 0x56.
    return static_cast<long>(RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF));
}

// True when the splitter gives the text back from its written form, both as the last field of a
// line and followed by another field.
bool ReadsBack(const CString& written, const CString& text)
{
    CStringArrayEx fields;
    // The written form must come back as one field equal to the text. Adding a comma then checks
    // that the closing quote still ends the field when another field follows.
    fields.SplitEscaped(written, ',');
    if (fields.GetSize() != 1 || fields[0] != text) {
        return false;
    }
    fields.SplitEscaped(written + ",", ',');
    return fields.GetSize() == 2 && fields[0] == text && fields[1].IsEmpty();
}

// Most texts hold nothing that EscapeBackslash changes, and are taken as they are. A backslash
// byte inside a double-byte character is no backslash.
bool NeedsEscape(std::string_view text)
{
    for (size_t i = 0; i < text.size(); i += Cp932::CharLength(text, i)) {
        char ch = text[i];
        if (ch == '\\' || ch == '\'' || ch == ',' || ch == '\t' || ch == '\r' || ch == '\n') {
            return true;
        }
    }
    return false;
}

// A text that needs neither mending nor escaping: every lead byte keeps its trail byte and no
// character needs a backslash. Nearly every cell text is one, written from where it lies.
bool IsPlainText(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (Cp932::IsLeadByte(byte)) {
            // A lead byte at the very end, or one followed by a byte that is not a trail byte, is
            // broken, so the text is not plain.
            if (i + 1 >= text.size() || !Cp932::IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
                return false;
            }
            ++i;
        } else if (byte == '\\' || byte == '\'' || byte == ',' || byte == '\t' || byte == '\r' ||
                   byte == '\n') {
            return false;
        }
    }
    return true;
}

bool HasLineBreak(const CString& text)
{
    return text.FindOneOf("\r\n") >= 0;
}

// The first written form of the text that reads back unchanged; empty when there is none.
CString StorableForm(const CString& text)
{
    // A text with a line break has no raw written form.
    if (HasLineBreak(text)) {
        return CString();
    }
    // Single quotes are tried before double ones, so a double-quoted form is used only when the
    // single-quoted one fails to read back.
    for (const char* quote : {"'", "\""}) {
        CString written = quote + text + quote;
        if (ReadsBack(written, text)) {
            return written;
        }
    }
    return CString();
}

} // namespace

const char* CListFileFormat::SectionHeader(ListFileSection section)
{
    switch (section) {
    case ListFileSection::Informations:
        return "[informations]";
    case ListFileSection::Columns:
        return "[columns]";
    case ListFileSection::Editor:
        return "[editor]";
    case ListFileSection::Output:
        return "[output]";
    case ListFileSection::Page:
        return "[page]";
    case ListFileSection::Products:
        return "[products]";
    case ListFileSection::Photos:
        return "[photos]";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

CString CListFileFormat::FormatColumnType(ColumnType type)
{
    return WordOf(kTypeWords, type);
}

CString CListFileFormat::FormatAlignment(Alignment align)
{
    return WordOf(kAlignmentWords, align);
}

CString CListFileFormat::FormatDropKind(DropListKind kind)
{
    return WordOf(kDropKindWords, kind);
}

CString CListFileFormat::FormatImeMode(InputMode mode)
{
    return WordOf(kImeModeWords, mode);
}

CString CListFileFormat::FormatDateKind(DateKind kind)
{
    return WordOf(kDateKindWords, kind);
}

CString CListFileFormat::FormatLimitDate(const CDateEx& date, DateKind kind)
{
    // The patterns are indexed by DateKind code, like the word tables, and WordOf checks that
    // their count matches.
    static const char* const patterns[] = {"%Y/%m/%d", "%H:%M:%S", "%Y/%m/%d %H:%M:%S"};
    const CString pattern = WordOf(patterns, kind);
    if (pattern.IsEmpty()) {
        return CString();
    }
    // An invalid date is written as "0".
    return date.IsValid() ? date.Format(pattern) : CString("0");
}

ColumnType CListFileFormat::ParseColumnType(std::string_view word)
{
    return KindOfWord(kTypeWords, word, ColumnType::None);
}

Alignment CListFileFormat::ParseAlignment(std::string_view word)
{
    return KindOfWord(kAlignmentWords, word, Alignment::Left);
}

DropListKind CListFileFormat::ParseDropKind(std::string_view word)
{
    return KindOfWord(kDropKindWords, word, DropListKind::None);
}

DateKind CListFileFormat::ParseDateKind(std::string_view word)
{
    return KindOfWord(kDateKindWords, word, DateKind::Date);
}

bool CListFileFormat::ParseImeMode(std::string_view word, InputMode& mode)
{
    int index = IndexOf(kImeModeWords, word);
    if (index < 0) {
        return false;
    }
    // mode is both the fallback and the result. A found word whose index has no kind leaves mode
    // as it was, and an unknown word returns false without touching it.
    mode = KindOfCode(index, mode);
    return true;
}

char CListFileFormat::ColourToCode(COLORREF colour)
{
    int index = CodeIndex(colour);
    // 'F' marks a colour without a code, which CodeToColour reads as kDefaultColor; a custom
    // colour then carries its hex extension.
    return index < 0 ? 'F' : static_cast<char>('0' + index);
}

COLORREF CListFileFormat::CodeToColour(char code)
{
    return code >= '0' && code <= '7' ? kCodedColours[code - '0'] : kDefaultColor;
}

CString CListFileFormat::FormatColourField(COLORREF text, COLORREF back)
{
    // When both colours are default, the field is empty, and ParseColourField reads an empty field
    // as default for both.
    if (text == kDefaultColor && back == kDefaultColor) {
        return CString();
    }
    CString field;
    // Example: red text on RGB(18, 52, 86) gives "1F" and then "b123456", which makes "1Fb123456".
    field += ColourToCode(text);
    field += ColourToCode(back);
    AppendCustomColour(field, 't', text);
    AppendCustomColour(field, 'b', back);
    return field;
}

void CListFileFormat::ParseColourField(std::string_view field, COLORREF& text, COLORREF& back)
{
    text = field.size() >= 1 ? CodeToColour(field[0]) : kDefaultColor;
    back = field.size() >= 2 ? CodeToColour(field[1]) : kDefaultColor;
    // Each extension is 7 characters from index 2 on: a tag and six hex digits. Parsing stops at
    // the first bad extension and keeps what it has read, so "1Fb123456" gives red text on RGB(18,
    // 52, 86).
    for (size_t pos = 2; pos + 7 <= field.size(); pos += 7) {
        long colour = ParseHexColour(field, pos + 1);
        if (colour < 0) {
            return;
        }
        if (field[pos] == 't') {
            text = static_cast<COLORREF>(colour);
        } else if (field[pos] == 'b') {
            back = static_cast<COLORREF>(colour);
        } else {
            return;
        }
    }
}

CString CListFileFormat::QuoteEscaped(const CString& text)
{
    std::string quoted;
    AppendQuoteEscaped(quoted, text.view());
    return CString(std::move(quoted));
}

void CListFileFormat::AppendQuoteEscaped(std::string& out, std::string_view text)
{
    out += '\'';
    // Plain texts are copied as they are. Any other text loses its broken lead bytes first and is
    // escaped only if a character still needs it.
    if (IsPlainText(text)) {
        out.append(text);
    } else if (const std::string whole = Cp932::WithoutBrokenLeadBytes(text); NeedsEscape(whole)) {
        out += CTextHelper::GetEscapedText(whole.c_str()).str();
    } else {
        out += whole;
    }
    out += '\'';
}

CString CListFileFormat::QuoteRaw(const CString& text)
{
    // A plain text reads back from between single quotes as it stands: the usual case, taken
    // without trying the forms out.
    if (IsPlainText(text.view())) {
        return "'" + text + "'";
    }
    // Broken lead bytes are dropped before any quoted form is tried.
    const CString whole(Cp932::WithoutBrokenLeadBytes(text.view()));
    CString written = StorableForm(whole);
    if (!written.IsEmpty()) {
        return written;
    }
    // Line breaks cannot be stored, so they are removed before forms are tried again: "ab\r\nc"
    // becomes "abc".
    CString trimmed = whole;
    trimmed.Remove('\r');
    trimmed.Remove('\n');
    // A trailing backslash would escape the closing quote; the empty text at the latest has a
    // written form.
    for (written = StorableForm(trimmed); written.IsEmpty(); written = StorableForm(trimmed)) {
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    }
    return written;
}

bool CListFileFormat::IsStorableRawText(const CString& text)
{
    // True only when writing changes nothing: the text has no broken lead bytes and a quoted form
    // reads back, so QuoteRaw keeps it whole.
    return Cp932::WithoutBrokenLeadBytes(text.view()) == text.view() && !StorableForm(text).IsEmpty();
}
