#pragma once

#include <string_view>

// The form of a file that a spreadsheet saved with the apostrophe as its text delimiter ('a, b',
// 'It''s', line breaks inside the quotes). Only such a file is read so: elsewhere an apostrophe
// at the start of a field is a plain character ('90s, '24年モデル).
class CCsvApostropheForm
{
  public:
    // True when text, read with apostrophes as quotes, holds such a file: every field that opens
    // with an apostrophe is closed by one that ends the field; some such field holds what only
    // quotes let a field hold (the delimiter, a line break, an apostrophe); and every record
    // after the lines to skip holds as many fields as the first, as a spreadsheet writes its
    // rows. Such a spreadsheet leaves a cell that begins with a double quote bare ("dq" inside);
    // with one, the file read as everybody else's must not hold together: some field that a
    // double quote opens there is not closed by one that ends it, or none needs its quotes.
    static bool Fits(std::string_view text, char delimiter, int linesSkipped);
};
