#pragma once

// Places in Shift_JIS text where every line breaking of the desktop's text layout may end a
// line: before an ideographic character (kanji, kana other than small ones, full-width letters
// and digits, half-width katakana) after another, after a character that ends a syllable (the
// long mark, small kana, half-width sound marks) or after an ASCII letter or digit; before an
// ASCII letter or digit after an ideographic character or one that ends a syllable; and after
// spaces before either, when the spaces follow one of these (an opening bracket before spaces
// keeps the next word on its line). Text is not wrapped anywhere else by these alone.
namespace SureLineBreaks {

// What a character is to the sure breaks beside it.
enum class Kind : unsigned char
{
    Other,
    Ideographic,
    SyllableEnd,
    AsciiWord,
    Space,
};

// The kind of a character by its code (Mbcs::CharCode).
Kind KindOf(unsigned code);

// Whether a line surely may end between characters of these kinds; beforeSpaces is the kind of
// the last character before the spaces when before is a space (Other at the start of a text).
bool Between(Kind before, Kind after, Kind beforeSpaces);

} // namespace SureLineBreaks
