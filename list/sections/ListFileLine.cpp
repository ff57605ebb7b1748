/*
 * Turns the fields of a key line into texts, numbers and dates, following the escaping and the
 * separators of the file's layout.
 */
#include "list/sections/ListFileLine.h"

#include "foundation/OleCurrency.h"
#include "list/ListFileFormat.h"

#include <string>

CString CListFileLine::Text(int index) const
{
    CTextHelper text(Field(index));
    if (version >= CListFileFormat::kVersionEscapedTexts) {
        text.UnescapeBackslash();
    }
    return text;
}

CNumber CListFileLine::ParseNumber(std::string_view text)
{
    std::string digits(text);
    // So "1,234.5" parses as 1234.5; text that still fails gives 0.
    std::erase(digits, ',');
    COleCurrency value;
    if (!value.ParseCurrency(digits)) {
        return CNumber(0);
    }
    return CNumber(value);
}

CDateEx CListFileLine::ParseDate(std::string_view text)
{
    CDateEx date;
    date.ParseDateTime(text);
    return date;
}
