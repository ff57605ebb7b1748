#include "app/printing/PrintTextHeights.h"

#include "app/printing/PrintTextHeightCache.h"
#include "app/printing/SureLineBreaks.h"
#include "platform/Cp932.h"
#include "platform/Mbcs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNotMeasured = -2;
constexpr float kUnusual = -1;
// Heights of up to this many lines are known without laying the text out.
constexpr int kLinesKept = 32;
// Pairs are kept for the characters met first, as many as a list's texts commonly hold.
constexpr int kPairPlaces = 1024;
constexpr unsigned kIdeographicSpace = 0x8140;

bool SameLine(const Canvas::LineBox& a, const Canvas::LineBox& b)
{
    return a.top == b.top && a.height == b.height && a.baseline == b.baseline;
}

} // namespace

CPrintTextHeights::CPrintTextHeights(Canvas& canvas, CPrintTextHeightCache& laidOut)
    : m_canvas(canvas), m_widths(0x10000, kNotMeasured), m_pairPlaces(0x10000, 0), m_laidOut(laidOut)
{
    const CString sample("0");
    m_line = m_canvas.MeasureLine(sample);
    CRect box(0, 0, 0x10000, 0);
    m_lineHeight = m_canvas.DrawText(sample, box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    m_heightsOfLines.assign(kLinesKept, 0);
    m_heightsOfLines[0] = m_lineHeight;
}

int CPrintTextHeights::Of(const CString& text, int width)
{
    const Bounds bounds = BoundsOf(text, width);
    return bounds.atMost == bounds.atLeast ? bounds.atMost : LaidOut(text, width);
}

int CPrintTextHeights::LaidOut(const CString& text, int width)
{
    CPrintTextHeightCache::MakeKey(m_key, width, text.view());
    int height = 0;
    if (m_laidOut.Find(m_key, height)) {
        return height;
    }
    CRect box(0, 0, width, 0);
    height = m_canvas.DrawText(text, box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    m_laidOut.Keep(m_key, height);
    return height;
}

CPrintTextHeights::Bounds CPrintTextHeights::BoundsOf(const CString& text, int width)
{
    if (text.IsEmpty()) {
        return {0, 0};
    }
    bool plain = false;
    if (!ReadCharacters(text.view(), plain)) {
        return {};
    }
    // Kerning and shaping move a pair of characters by a small part of the font's size at most:
    // unless every pair was found as wide together as apart, each character's width has room for
    // that, and the text half a line more. Widths that add up exactly keep a hair's breadth
    // between a text that fits and one that does not, where the layout's rounding decides.
    const double room = plain ? 0 : m_lineHeight / 10.0;
    const double margin = plain ? m_lineHeight / 1000.0 : m_lineHeight / 2.0;
    // The lines wrap into the width as the layout takes it; a list's columns have few widths.
    if (width != m_wrappedWidth) {
        m_wrappedWidth = width;
        m_wrap = m_canvas.WrapWidth(CRect(0, 0, width, 0));
    }
    const double wrap = m_wrap;
    // Each line is a line of the font's own face, and there is at least one.
    Bounds bounds;
    bounds.atLeast = plain ? HeightOfLines(std::min(FewestLines(wrap, margin), kLinesKept)) : m_lineHeight;
    const int most = MostLines(wrap, room, margin);
    if (most > 0) {
        bounds.atMost = HeightOfLines(most);
    }
    return bounds;
}

bool CPrintTextHeights::ReadCharacters(std::string_view text, bool& plain)
{
    using SureLineBreaks::Kind;
    m_characters.clear();
    plain = true;
    Kind before = Kind::Other;
    Kind beforeSpaces = Kind::Other;
    std::string_view previous;
    unsigned previousCode = 0;
    for (size_t at = 0; at < text.size();) {
        const std::string_view character = text.substr(at, Cp932::CharLength(text, at));
        const unsigned code = Mbcs::CharCode(character, 0);
        Character read;
        read.width = WidthOf(character, code);
        if (read.width < 0) {
            return false;
        }
        const Kind kind = SureLineBreaks::KindOf(code);
        read.white = kind == Kind::Space || code == kIdeographicSpace;
        // The half-width sound marks are part of the kana before them.
        read.joins = code == 0xDE || code == 0xDF;
        if (!previous.empty()) {
            read.breakBefore = SureLineBreaks::Between(before, kind, beforeSpaces);
            plain = plain && IsPlainPair(previous, previousCode, character, code);
        }
        m_characters.push_back(read);
        if (kind != Kind::Space) {
            beforeSpaces = kind;
        }
        before = kind;
        previous = character;
        previousCode = code;
        at += character.size();
    }
    return true;
}

int CPrintTextHeights::MostLines(double width, double room, double margin) const
{
    // Every line takes the most it surely can: up to the last sure break before the characters
    // no longer surely fit. The layout ends the line there or later, never before.
    int lines = 0;
    for (size_t start = 0; start < m_characters.size();) {
        if (++lines > kLinesKept) {
            return 0;
        }
        double used = margin;
        size_t end = start;
        for (size_t at = start; at < m_characters.size(); ++at) {
            used += m_characters[at].width + room;
            if (used >= width) {
                break;
            }
            if (at + 1 == m_characters.size() || m_characters[at + 1].breakBefore) {
                end = at + 1;
            }
        }
        if (end == start) {
            return 0;
        }
        start = end;
    }
    return lines;
}

int CPrintTextHeights::FewestLines(double width, double margin) const
{
    // Every line takes as much as could possibly fit: the layout's lines, which end only at some
    // of these places and with spaces hanging past the end, each hold no more. A character wider
    // than a line takes one of its own, with the marks that belong to it.
    int lines = 1;
    double used = 0;
    bool empty = true;
    for (const Character& character : m_characters) {
        const double taken = character.white ? 0 : character.width;
        if (!empty && !character.joins && used + taken > width + margin) {
            ++lines;
            used = 0;
        }
        used += taken;
        empty = false;
    }
    return lines;
}

int CPrintTextHeights::HeightOfLines(int lines)
{
    if (lines < 1 || lines > kLinesKept) {
        return 0;
    }
    int& known = m_heightsOfLines[lines - 1];
    if (known == 0) {
        CString sample("0");
        for (int line = 1; line < lines; ++line) {
            sample += "\n0";
        }
        CRect box(0, 0, 0x10000, 0);
        known = m_canvas.DrawText(sample, box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    return known;
}

double CPrintTextHeights::WidthOf(std::string_view character, unsigned code)
{
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 && (Cp932::IsLeadByte(first) || first < 0x20 || first == 0x7F)) {
        // A break, a tab, a control or a lead byte without its trail byte.
        return kUnusual;
    }
    float& known = m_widths[code];
    if (known == kNotMeasured) {
        const Canvas::LineBox box = m_canvas.MeasureLine(CString(character));
        known = SameLine(box, m_line) ? static_cast<float>(box.width) : kUnusual;
    }
    return known;
}

bool CPrintTextHeights::IsPlainPair(std::string_view first, unsigned firstCode, std::string_view second,
                                    unsigned secondCode)
{
    auto placeOf = [this](unsigned code) -> int {
        std::uint16_t& place = m_pairPlaces[code];
        if (place == 0 && m_placesGiven < kPairPlaces) {
            place = static_cast<std::uint16_t>(++m_placesGiven);
        }
        return place - 1;
    };
    const int a = placeOf(firstCode);
    const int b = placeOf(secondCode);
    if (a < 0 || b < 0) {
        return false;
    }
    if (m_plainPairs.empty()) {
        m_plainPairs.assign(static_cast<size_t>(kPairPlaces) * kPairPlaces, 0);
    }
    std::uint8_t& known = m_plainPairs[static_cast<size_t>(a) * kPairPlaces + static_cast<size_t>(b)];
    if (known == 0) {
        const std::uint32_t pair = firstCode << 16 | secondCode;
        bool plain = false;
        if (!m_laidOut.FindPair(pair, plain)) {
            // Widths in layout units add up exactly, turned into the canvas's units alike.
            const Canvas::LineBox together =
                m_canvas.MeasureLine(CString(std::string(first) + std::string(second)));
            const double apart = m_widths[firstCode] + m_widths[secondCode];
            plain =
                SameLine(together, m_line) && std::abs(together.width - apart) <= 1e-6 * std::max(1.0, apart);
            m_laidOut.KeepPair(pair, plain);
        }
        known = plain ? 1 : 2;
    }
    return known == 1;
}
