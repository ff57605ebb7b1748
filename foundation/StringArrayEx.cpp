/*
 * Cuts CP932 text into list entries, walking it character by character with Cp932::CharLength so
 * that the second byte of a double-byte character is never read as a separator, quote, backslash,
 * digit or line feed. Split, SplitEscaped and SplitEscapedViews all go through SplitFields, which
 * applies the maxCount rule and calls a per-field scanner that appends one entry and returns where
 * that field ends. SplitEscapedInto tries two fast paths first, for runs of empty fields and for
 * plain ASCII fields, before its full escape-and-quote scan. SplitDigitRuns and CompareNatural
 * share DigitRunEnd, and Sort records its direction in m_sortDescending.
 */
#include "foundation/StringArrayEx.h"

#include "platform/Cp932.h"
#include "platform/Mbcs.h"
#include "platform/TextMeasurer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view View(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// How many bytes equal to ch follow from start on, compared eight at a time: a row of a list
// holds runs of hundreds of separators between empty fields.
size_t RunLength(std::string_view text, size_t start, char ch)
{
    // The byte ch repeated in all eight bytes of a word: ',' (0x2C) gives 0x2C2C2C2C2C2C2C2C, so
    // one compare checks eight bytes. memcpy reads the word without needing alignment.
    const std::uint64_t eight = 0x0101010101010101ULL * static_cast<unsigned char>(ch);
    size_t end = start;
    for (std::uint64_t word; end + sizeof(word) <= text.size(); end += sizeof(word)) {
        std::memcpy(&word, text.data() + end, sizeof(word));
        if (word != eight) {
            break;
        }
    }
    // The last few bytes, too few for a word, and the word that held another byte are finished one
    // byte at a time.
    while (end < text.size() && text[end] == ch) {
        ++end;
    }
    return end - start;
}

// scanField(start) adds the entry of the field that starts at start to items and returns where
// the field ends: at its separator or at the end of the text.
template <class Items, class ScanField>
void SplitFields(std::string_view text, int maxCount, Items& items, ScanField scanField)
{
    items.clear();
    size_t pos = 0;
    for (;;) {
        size_t end = scanField(pos);
        // A field that reaches the end of the text is the last one. A text that ends in a
        // separator gives one more empty entry, so "a," splits into "a" and "".
        if (end >= text.size()) {
            return;
        }
        pos = end + 1;
        // The count is checked after each field. With maxCount 2, "a,b,c,d" gives "a", "b" and
        // "c,d".
        if (maxCount >= 1 && items.size() >= static_cast<size_t>(maxCount)) {
            items.emplace_back(text.substr(pos));
            return;
        }
    }
}

// The fields of CStringArrayEx::SplitEscaped, as texts or as views into all: every field is a
// piece of all.
template <class Items> void SplitEscapedInto(std::string_view all, char separator, int maxCount, Items& items)
{
    // Most fields of a list's row line are empty: a run of them is taken at once, as far as the
    // count allows.
    const bool plainSeparator =
        separator != '\\' && !Cp932::IsLeadByte(static_cast<unsigned char>(separator));
    SplitFields(all, maxCount, items, [&](size_t start) {
        if (start == all.size()) {
            items.emplace_back();
            return start;
        }
        // A field that starts on a separator is empty, and each further separator closes another
        // empty field. ",,,x" from 0 gives three empty entries and returns 2, so the next field is
        // "x". The cap keeps the maxCount tail right: with maxCount 2 there are two empty entries,
        // then ",x".
        if (plainSeparator && all[start] == separator) {
            size_t empty = RunLength(all, start, separator);
            if (maxCount >= 1) {
                empty = std::min(empty, static_cast<size_t>(maxCount) - items.size());
            }
            items.resize(items.size() + empty);
            return start + empty - 1;
        }
        // A field of plain single bytes, as most are, ends at the first separator.
        if (plainSeparator && all[start] != '"' && all[start] != '\'') {
            // Each byte is tested without a branch for each test.
            const auto plain = [separator](char ch) {
                // True for a byte that is not the separator, not a backslash and below 0x80, so it
                // cannot be a lead byte.
                return (ch != separator) & (ch != '\\') & (static_cast<unsigned char>(ch) < 0x80);
            };
            size_t end = start;
            while (end < all.size() && plain(all[end])) {
                ++end;
            }
            // The fast result is kept only when the scan stopped at a separator or at the end. A
            // backslash or a high byte sends the field through the full scan from its start.
            if (end == all.size() || all[end] == separator) {
                items.emplace_back(all.substr(start, end - start));
                return end;
            }
        }
        // Plain until a quote at the field's first byte opens Quoted. While Quoted, separators
        // belong to the field. The matching quote makes it Closed, and after that a separator ends
        // the field again.
        enum class State
        {
            Plain,
            Quoted,
            Closed
        } state = State::Plain;
        char quote = 0;
        size_t lastChar = start; // start of the field's last character
        size_t i = start;
        while (i < all.size()) {
            char ch = all[i];
            if (ch == '\\') {
                // The backslash and the whole character behind it stay together in the field.
                if (i + 1 >= all.size()) {
                    lastChar = i;
                    ++i;
                    break;
                }
                lastChar = i + 1;
                i += 1 + Cp932::CharLength(all, i + 1);
                continue;
            }
            size_t length = Cp932::CharLength(all, i);
            if (length == 1) {
                if (state == State::Quoted) {
                    if (ch == quote) {
                        state = State::Closed;
                    }
                } else if (ch == separator) {
                    break;
                } else if (state == State::Plain && i == start && (ch == '"' || ch == '\'')) {
                    state = State::Quoted;
                    quote = ch;
                }
            }
            lastChar = i;
            i += length;
        }
        // A closed field loses its first byte and its last character: '"a,b",c' gives 'a,b'. A
        // quote that is never closed runs the field to the end of the text and keeps the quote.
        if (state == State::Closed) {
            items.emplace_back(all.substr(start + 1, lastChar - start - 1));
        } else {
            items.emplace_back(all.substr(start, i - start));
        }
        return i;
    });
}

} // namespace

bool CStringArrayEx::Split(const char* text, char separator, int maxCount)
{
    std::string_view all = View(text);
    SplitFields(all, maxCount, m_items, [&](size_t start) {
        size_t i = start;
        // The separator counts only as a single-byte character: a double-byte character is stepped
        // over whole, with both its bytes.
        while (i < all.size() && !(all[i] == separator && Cp932::CharLength(all, i) == 1)) {
            i += Cp932::CharLength(all, i);
        }
        m_items.emplace_back(all.substr(start, i - start));
        return i;
    });
    return true;
}

bool CStringArrayEx::SplitEscaped(const char* text, char separator, int maxCount)
{
    return SplitEscaped(View(text), separator, maxCount);
}

bool CStringArrayEx::SplitEscaped(std::string_view all, char separator, int maxCount)
{
    SplitEscapedInto(all, separator, maxCount, m_items);
    return true;
}

void CStringArrayEx::SplitEscapedViews(std::string_view text, char separator,
                                       std::vector<std::string_view>& fields)
{
    // The count is 0, so there is no tail entry. The views point into text, which must outlive
    // them.
    SplitEscapedInto(text, separator, 0, fields);
}

bool CStringArrayEx::WrapText(const TextMeasurer& measurer, const char* text, int width)
{
    m_items.clear();
    CString copy(text);
    // Only LF breaks a line after this step. A lone CR stays in the text and is measured.
    copy.Replace("\r\n", "\n");
    std::string_view rest = copy.view();
    auto fits = [&](size_t length) {
        return measurer.GetTextExtent(rest.data(), static_cast<int>(length)).cx <= width;
    };
    while (!rest.empty()) {
        if (rest[0] == '\n') {
            m_items.emplace_back();
            rest.remove_prefix(1);
            continue;
        }
        size_t end = Cp932::CharLength(rest, 0);
        // A first character wider than width still becomes a line of its own, so every pass
        // consumes text and the loop ends.
        if (!fits(end)) {
            m_items.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end);
            continue;
        }
        while (end < rest.size() && rest[end] != '\n') {
            size_t next = end + Cp932::CharLength(rest, end);
            if (!fits(next)) {
                break;
            }
            end = next;
        }
        m_items.emplace_back(rest.substr(0, end));
        // The LF that ends a line goes with it. "a\n\nb" gives "a", "" and "b", and a final LF
        // adds no empty line.
        rest.remove_prefix(end < rest.size() && rest[end] == '\n' ? end + 1 : end);
    }
    return true;
}

size_t CStringArrayEx::DigitRunEnd(std::string_view text, size_t start)
{
    size_t i = start;
    // Digits are single bytes, counted one by one. Other characters are stepped over whole: in
    // "ab12c", start 0 ends at 2 and start 2 ends at 4.
    if (i < text.size() && IsDigit(text[i])) {
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i;
    }
    while (i < text.size() && !IsDigit(text[i])) {
        i += Cp932::CharLength(text, i);
    }
    return i;
}

bool CStringArrayEx::SplitDigitRuns(const char* text)
{
    std::string_view all = View(text);
    m_items.clear();
    // An empty text gives one empty entry, not none.
    if (all.empty()) {
        m_items.emplace_back();
        return true;
    }
    for (size_t start = 0; start < all.size();) {
        size_t end = DigitRunEnd(all, start);
        m_items.emplace_back(all.substr(start, end - start));
        start = end;
    }
    return true;
}

bool CStringArrayEx::Sort(bool descending)
{
    m_sortDescending = descending;
    // Descending order comes from the comparison, not from reversing the list, so stable_sort
    // keeps equal entries in their first order either way.
    std::stable_sort(m_items.begin(), m_items.end(), [descending](const CString& a, const CString& b) {
        int order = Mbcs::Compare(a.view(), b.view());
        return descending ? order > 0 : order < 0;
    });
    return true;
}

int CStringArrayEx::AddUnique(const char* text, bool ignoreCase)
{
    // A null text is taken as empty. Returns the new count, which is the 1-based position of the
    // entry just added.
    std::string_view wanted = View(text);
    for (const CString& entry : m_items) {
        bool equal = ignoreCase ? Mbcs::CompareNoCase(entry.view(), wanted) == 0 : entry.view() == wanted;
        if (equal) {
            return -1;
        }
    }
    m_items.emplace_back(wanted);
    return GetSize();
}
