#include "web/exchange/CsvApostropheForm.h"

#include "web/exchange/CsvRecordReader.h"

#include <string>
#include <vector>

bool CCsvApostropheForm::Fits(std::string_view text, char delimiter, int linesSkipped)
{
    if (text.find('\'') == std::string_view::npos) {
        return false;
    }
    CCsvRecordReader reader(text, delimiter, CCsvRecordReader::Syntax::ApostropheQuoted);
    const char needsQuotes[] = {delimiter, '\r', '\n', '\''};
    std::vector<std::string_view> fields;
    std::string openers;
    bool quotesNeeded = false;
    size_t width = 0;
    for (int record = 0;; ++record) {
        fields.clear();
        openers.clear();
        if (!reader.Next(fields, &openers)) {
            return quotesNeeded;
        }
        if (!reader.QuotesClosed()) {
            return false;
        }
        for (size_t i = 0; i < fields.size(); ++i) {
            if (openers[i] == '\0') {
                if (fields[i].starts_with('"')) {
                    return false;
                }
            } else if (!quotesNeeded) {
                quotesNeeded =
                    fields[i].find_first_of(std::string_view(needsQuotes, 4)) != std::string_view::npos;
            }
        }
        if (record < linesSkipped) {
            continue;
        }
        if (width == 0) {
            width = fields.size();
        } else if (fields.size() != width) {
            return false;
        }
    }
}
