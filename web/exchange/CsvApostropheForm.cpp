#include "web/exchange/CsvApostropheForm.h"

#include "web/exchange/CsvRecordReader.h"

#include <string>
#include <vector>

namespace {

using Syntax = CCsvRecordReader::Syntax;

// What a file shows of its quotes when read in one syntax.
struct QuoteUse
{
    // Every field that a quote opens is closed by one that ends the field.
    bool closed = true;
    // Some quoted field holds what only quotes let a field hold.
    bool needed = false;
    // Every record after the lines to skip holds as many fields as the first.
    bool linedUp = true;
    // Some field that no quote opens begins with a double quote.
    bool bareDoubleQuote = false;
};

// Reads the text until its end or until decided says that what was seen settles the question.
template <class Decided>
QuoteUse ReadQuotes(std::string_view text, char delimiter, int linesSkipped, Syntax syntax, Decided decided)
{
    CCsvRecordReader reader(text, delimiter, syntax);
    const char quote = syntax == Syntax::ApostropheQuoted ? '\'' : '"';
    const char needsQuotes[] = {delimiter, '\r', '\n', quote};
    std::vector<std::string_view> fields;
    std::string openers;
    QuoteUse use;
    size_t width = 0;
    for (int record = 0; !decided(use); ++record) {
        fields.clear();
        openers.clear();
        if (!reader.Next(fields, &openers)) {
            break;
        }
        use.closed = reader.QuotesClosed();
        for (size_t i = 0; i < fields.size(); ++i) {
            if (openers[i] == '\0') {
                use.bareDoubleQuote = use.bareDoubleQuote || fields[i].starts_with('"');
            } else if (!use.needed) {
                use.needed =
                    fields[i].find_first_of(std::string_view(needsQuotes, 4)) != std::string_view::npos;
            }
        }
        if (record < linesSkipped) {
            continue;
        }
        if (width == 0) {
            width = fields.size();
        } else if (fields.size() != width) {
            use.linedUp = false;
        }
    }
    return use;
}

} // namespace

bool CCsvApostropheForm::Fits(std::string_view text, char delimiter, int linesSkipped)
{
    if (text.find('\'') == std::string_view::npos) {
        return false;
    }
    const QuoteUse apostrophes = ReadQuotes(text, delimiter, linesSkipped, Syntax::ApostropheQuoted,
                                            [](const QuoteUse& use) { return !use.closed || !use.linedUp; });
    if (!apostrophes.closed || !apostrophes.linedUp || !apostrophes.needed) {
        return false;
    }
    if (!apostrophes.bareDoubleQuote) {
        return true;
    }
    // A file quoted by double quotes whose apostrophes happen to pair up as well is one that
    // holds together as such: its double quotes close where fields end and some carry what needs them.
    const QuoteUse doubleQuotes = ReadQuotes(text, delimiter, linesSkipped, Syntax::Spreadsheet,
                                             [](const QuoteUse& use) { return !use.closed || use.needed; });
    return !doubleQuotes.closed || !doubleQuotes.needed;
}
