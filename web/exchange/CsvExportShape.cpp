/*
 * Decides whether delimited text without the export's heading still has the form the CSV export
 * writes, so the import can read it in the export's syntax. Fits reads records after the skipped
 * lines and checks each against the list's columns: the field count, quoting by column type, and
 * every backslash. IsEscape is the shared test for what may follow a backslash, also used when the
 * import undoes escapes.
 */
#include "web/exchange/CsvExportShape.h"

#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "web/exchange/CsvRecordReader.h"

#include <string>
#include <vector>

namespace {

// Every backslash of the field begins one of the export's escapes; the escaped character is
// never a double-byte one.
bool HoldsOnlyEscapes(std::string_view field, char delimiter)
{
    for (size_t i = 0; i < field.size();) {
        // Stepping by character length keeps a double-byte character's second byte, which may
        // equal a backslash, from being taken for an escape.
        const size_t length = Cp932::CharLength(field, i);
        if (length == 1 && field[i] == '\\') {
            if (i + 1 >= field.size() || !CCsvExportShape::IsEscape(field[i + 1], delimiter)) {
                return false;
            }
            // Both bytes are passed, so an escaped backslash is not read again as the start of
            // another escape.
            i += 2;
            continue;
        }
        i += length;
    }
    return true;
}

} // namespace

bool CCsvExportShape::IsEscape(char next, char delimiter)
{
    constexpr std::string_view kEscaped("nrt\\'\",");
    // A zero byte never counts, even when the delimiter is zero.
    return next != '\0' && (next == delimiter || kEscaped.find(next) != std::string_view::npos);
}

bool CCsvExportShape::Fits(const CZantobyDoc& doc, std::string_view text, char delimiter, int linesSkipped)
{
    const int columns = doc.Columns().Count();
    // Text without a backslash or apostrophe cannot be told apart from a plain CSV.
    if (columns <= 0 || text.find_first_of("\\'") == std::string_view::npos) {
        return false;
    }
    CCsvRecordReader reader(text, delimiter, CCsvRecordReader::Syntax::Export);
    std::vector<std::string_view> fields;
    std::string openers;
    for (int line = 0; line < linesSkipped; ++line) {
        if (!reader.Next(fields)) {
            return false;
        }
    }
    // The quote of the text fields, once the first one is read; the export uses one for all.
    int textQuote = -1;
    bool any = false;
    for (;;) {
        fields.clear();
        openers.clear();
        if (!reader.Next(fields, &openers)) {
            // True only when at least one record was checked.
            return any;
        }
        if (fields.size() != static_cast<size_t>(columns)) {
            return false;
        }
        for (int i = 0; i < columns; ++i) {
            const std::string_view field = fields[static_cast<size_t>(i)];
            const char opener = openers[static_cast<size_t>(i)];
            const ColumnType type = doc.Columns().Get(i).type;
            if (type == ColumnType::Text || type == ColumnType::Mark) {
                if (textQuote < 0) {
                    // The first text column fixes the quote, which is '\0' when texts were written
                    // bare.
                    textQuote = opener;
                }
                if (opener != textQuote) {
                    return false;
                }
            } else if (opener != '\0' || (type == ColumnType::YesNo && field != "true" && field != "false") ||
                       (type == ColumnType::None && !field.empty())) {
                // Other columns are written bare; a yes/no field holds only true or false, and a
                // None field nothing.
                return false;
            }
            if (!HoldsOnlyEscapes(field, delimiter)) {
                return false;
            }
        }
        any = true;
    }
}
