#pragma once

// The coded settings of a column. Each enumerator keeps the number that lists, undo images and
// the Web output have always stored for it. Switches over them name every kind and have no
// default, so that the compiler lists each place a new kind must reach.

// What a column's cells hold.
enum class ColumnType
{
    None = 0, // no column: its cells hold nothing
    YesNo = 1,
    Text = 2,
    Mark = 3, // a text that Web pages show as a link where it reads as one
    Number = 4,
    Date = 5, // a date, a time or both, by the column's DateKind
};

// Where a column's values, or a printed header's text, stand in their box.
enum class Alignment
{
    Left = 0,
    Center = 1,
    Right = 2,
};

// Where the entries of a column's drop list come from.
enum class DropListKind
{
    None = 0,
    Automatic = 1, // the column's own values
    Manual = 2,    // the entries the user wrote
};

// What a date column holds.
enum class DateKind
{
    Date = 0,
    Time = 1,
    DateAndTime = 2,
};

// The input method a text column sets when its cells take the keyboard (SetImeMode's numbers).
enum class InputMode
{
    Untouched = 0, // as the user left it
    Off = 1,
    On = 2,
    HalfWidthKatakana = 3,
    Katakana = 4,
    Hiragana = 5,
};

// The number of each kind; tables indexed by a kind's number have this many entries.
template <typename Kind> constexpr int kKindCount = 0;
template <> constexpr int kKindCount<ColumnType> = 6;
template <> constexpr int kKindCount<Alignment> = 3;
template <> constexpr int kKindCount<DropListKind> = 3;
template <> constexpr int kKindCount<DateKind> = 3;
template <> constexpr int kKindCount<InputMode> = 6;

// The number a kind is stored as.
template <typename Kind> constexpr int CodeOf(Kind kind)
{
    return static_cast<int>(kind);
}

// The kind a stored number stands for; a number that stands for none gives otherwise.
template <typename Kind> constexpr Kind KindOfCode(int code, Kind otherwise)
{
    static_assert(kKindCount<Kind> > 0, "a kind of a column");
    return code >= 0 && code < kKindCount<Kind> ? static_cast<Kind>(code) : otherwise;
}
