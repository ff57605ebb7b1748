#include "app/printing/SureLineBreaks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using SureLineBreaks::Kind;

// Small kana, which do not begin a line.
constexpr unsigned kSmallKana[] = {0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7, 0x82C1, 0x82E1, 0x82E3,
                                   0x82E5, 0x82EC, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8362,
                                   0x8383, 0x8385, 0x8387, 0x838E, 0x8395, 0x8396};
constexpr unsigned kLongMark = 0x815B;

Kind Classify(unsigned code)
{
    if (code == ' ') {
        return Kind::Space;
    }
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
        return Kind::AsciiWord;
    }
    if (code < 0x100) {
        // Half-width katakana; the small ones, the long mark and the sound marks end a syllable.
        if (code == 0xA6 || (code >= 0xB1 && code <= 0xDD)) {
            return Kind::Ideographic;
        }
        return (code >= 0xA7 && code <= 0xB0) || code == 0xDE || code == 0xDF ? Kind::SyllableEnd
                                                                              : Kind::Other;
    }
    const unsigned trail = code & 0xFF;
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) {
        return Kind::Other;
    }
    if (code == kLongMark ||
        std::find(std::begin(kSmallKana), std::end(kSmallKana), code) != std::end(kSmallKana)) {
        return Kind::SyllableEnd;
    }
    // Full-width digits and letters, hiragana, katakana, and the kanji of both levels and of the
    // extensions.
    const bool ideographic = (code >= 0x824F && code <= 0x829A) || (code >= 0x829F && code <= 0x82F1) ||
                             (code >= 0x8340 && code <= 0x8396) || (code >= 0x889F && code <= 0x9872) ||
                             (code >= 0x989F && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEAA4);
    return ideographic ? Kind::Ideographic : Kind::Other;
}

} // namespace

SureLineBreaks::Kind SureLineBreaks::KindOf(unsigned code)
{
    // Every character of every cell is looked up: the kinds are read once into a table.
    static const auto kinds = [] {
        std::array<Kind, 0x10000> made{};
        for (unsigned each = 0; each < made.size(); ++each) {
            made[each] = Classify(each);
        }
        return made;
    }();
    return code < kinds.size() ? kinds[code] : Kind::Other;
}

bool SureLineBreaks::Between(Kind before, Kind after, Kind beforeSpaces)
{
    const bool begins = after == Kind::Ideographic || after == Kind::AsciiWord;
    switch (before) {
    case Kind::Ideographic:
    case Kind::SyllableEnd:
        return begins;
    case Kind::AsciiWord:
        return after == Kind::Ideographic;
    case Kind::Space:
        return begins && (beforeSpaces == Kind::Ideographic || beforeSpaces == Kind::SyllableEnd ||
                          beforeSpaces == Kind::AsciiWord);
    case Kind::Other:
        break;
    }
    return false;
}
