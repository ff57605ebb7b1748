/*
 * Converts between the list's web sort entries and an editable table of column rows. Load puts the
 * in-use columns named by entries first, in entry order and each once, then the remaining in-use
 * columns; Store writes the rows back into the entries index by index and returns whether any
 * entry changed. SwapRows reorders rows between the two.
 */
#include "web/site/WebColumnTable.h"

#include "list/ZantobyDoc.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A column counts only inside both kMaxColumns and the document's column count, and only with a
// type other than None.
bool InUse(const CZantobyDoc& doc, int column)
{
    return column >= 0 && column < kMaxColumns && column < doc.Columns().Count() &&
           doc.Columns().Get(column).type != ColumnType::None;
}

} // namespace

std::vector<WebColumnRow> CWebColumnTable::Load(const CZantobyDoc& doc)
{
    std::vector<WebColumnRow> rows;
    std::vector<bool> listed(kMaxColumns, false);
    for (const OutputSortEntry& entry : doc.Settings().Web().sortEntries) {
        // Out-of-range, unused or repeated columns are skipped, so a column listed twice keeps its
        // first entry's options.
        if (!InUse(doc, entry.column) || listed[static_cast<size_t>(entry.column)]) {
            continue;
        }
        listed[static_cast<size_t>(entry.column)] = true;
        rows.push_back({entry.column, entry.descending, entry.options[OutputSortEntry::kHeader],
                        entry.options[OutputSortEntry::kInList], entry.options[OutputSortEntry::kWrap],
                        entry.texts[OutputSortEntry::kFrom], entry.texts[OutputSortEntry::kTo]});
    }
    // Columns no entry names are appended in column order: ascending, shown in the list, with no
    // header, no wrap and no range texts.
    for (int column = 0; column < doc.Columns().Count() && column < kMaxColumns; ++column) {
        if (InUse(doc, column) && !listed[static_cast<size_t>(column)]) {
            rows.push_back({column, false, false, true, false, CString(), CString()});
        }
    }
    return rows;
}

bool CWebColumnTable::Store(CZantobyDoc& doc, const std::vector<WebColumnRow>& rows)
{
    bool changed = false;
    CListSettings::WebSortArray entries = doc.Settings().Web().sortEntries;
    for (size_t i = 0; i < entries.size(); ++i) {
        OutputSortEntry& entry = entries[i];
        WebColumnRow row;
        // Entries beyond the rows get a default row with inList cleared.
        if (i < rows.size()) {
            row = rows[i];
        } else {
            row.inList = false;
        }
        const ColumnType type = row.column >= 0 && row.column < kMaxColumns
                                    ? doc.Columns().Get(row.column).type
                                    : ColumnType::None;
        // Range texts survive only where the type allows: from for any typed column, to just for
        // Mark, Number and Date.
        CString from = type == ColumnType::None ? CString() : row.from;
        CString to = type == ColumnType::Mark || type == ColumnType::Number || type == ColumnType::Date
                         ? row.to
                         : CString();
        OutputSortEntry stored = entry;
        entry.column = row.column;
        entry.descending = row.descending;
        entry.options[OutputSortEntry::kHeader] = row.header;
        entry.options[OutputSortEntry::kInList] = row.inList;
        entry.options[OutputSortEntry::kWrap] = row.wrap;
        entry.texts[OutputSortEntry::kFrom] = from;
        entry.texts[OutputSortEntry::kTo] = to;
        // Besides column and descending, only the options and the two range texts are compared;
        // settings are replaced only if some entry differed.
        changed =
            changed || stored.column != entry.column || stored.descending != entry.descending ||
            !std::equal(std::begin(stored.options), std::end(stored.options), std::begin(entry.options)) ||
            stored.texts[0] != entry.texts[0] || stored.texts[1] != entry.texts[1];
    }
    if (changed) {
        doc.Settings().SetWebSortEntries(entries);
    }
    return changed;
}

CString CWebColumnTable::DisplayName(const CZantobyDoc& doc, int column)
{
    if (column < 0 || column >= kMaxColumns) {
        return CString();
    }
    const ColumnRecord& record = doc.Columns().Get(column);
    return record.subName.IsEmpty() ? record.name : record.name + "/" + record.subName;
}

CString CWebColumnTable::ParseRangeValue(CZantobyDoc& doc, int column, const CString& text)
{
    if (column < 0 || column >= doc.Columns().Count() || column >= kMaxColumns) {
        return CString();
    }
    CellValue value;
    return doc.ParseCellText(column, value, text, kOutputGrid);
}

// Out-of-range indexes leave the rows unchanged and return false.
bool CWebColumnTable::SwapRows(std::vector<WebColumnRow>& rows, int first, int second)
{
    int count = static_cast<int>(rows.size());
    if (first < 0 || second < 0 || first >= count || second >= count) {
        return false;
    }
    std::swap(rows[static_cast<size_t>(first)], rows[static_cast<size_t>(second)]);
    return true;
}
