/*
 * Filters a list's rows in use into ascending row indexes, either by keywords or by per-column
 * conditions. ByKeywords feeds each row's photo names and cell texts to a CKeywordMatcher between
 * BeginRow and TestRow. It formats the single-byte columns only when the matcher asks for them,
 * and then calls FinishRow. ByColumnConditions tests each row through RowMeetsConditions, which
 * reads every conditioned cell and judges it with ConditionMet according to its column type.
 */
#include "list/RowExtractor.h"

#include "foundation/TextHelper.h"
#include "list/CellCodec.h"
#include "list/ExtractConditions.h"
#include "list/KeywordMatcher.h"
#include "list/ListColumns.h"
#include "list/ListRecords.h"

namespace {

CString Cased(const CString& text, bool caseSensitive)
{
    CString cased(text);
    if (!caseSensitive) {
        // Without case sensitivity both sides of every comparison are upper-cased, so case is
        // ignored.
        cased.MakeUpper();
    }
    return cased;
}

int CompareNatural(const CString& a, const CString& b)
{
    return CTextHelper(a).CompareNatural(b);
}

// Lower and upper bound tests of ordered values; a bound that is not used always holds.
template <class Compare> bool WithinBounds(const ColumnCondition& condition, Compare compareWith)
{
    // compareWith gives the sign of the cell against a bound, so both bounds are inclusive: a cell
    // equal to the from or to value passes.
    if (condition.useFrom && compareWith(condition.fromValue) < 0) {
        return false;
    }
    return !condition.useTo || compareWith(condition.toValue) <= 0;
}

} // namespace

std::vector<int> CRowExtractor::ByKeywords(const CStringArray& keywords, bool anyMatch, bool wholeText,
                                           bool caseSensitive) const
{
    std::vector<int> rows;
    CKeywordMatcher matcher(keywords, anyMatch, wholeText, caseSensitive);
    // With no keywords the result is empty rather than every row.
    if (!matcher.HasKeywords()) {
        return rows;
    }
    std::vector<int> singleByteColumns;
    for (int row = 0; row < m_rows.Reach(); ++row) {
        const ProductRecord& record = m_rows[row];
        if (!record.inUse) {
            continue;
        }
        matcher.BeginRow();
        // Texts that may hold double-byte characters go first; numbers, Yes/No and dates in their
        // default patterns are single-byte texts, formatted only when a keyword may lie in them.
        for (int i = 0; i < record.photoCount && i < kMaxPhotosPerRow; ++i) {
            int photo = record.photos[i];
            // Photo indexes outside 0..kMaxPhotos-1 are skipped rather than read.
            if (photo >= 0 && photo < kMaxPhotos) {
                matcher.AddText(m_photos[photo].name.view());
            }
        }
        singleByteColumns.clear();
        for (int column = 0; column < kMaxColumns; ++column) {
            const ColumnRecord& definition = m_columns.Get(column);
            if (definition.type == ColumnType::None || definition.slot < 0 ||
                definition.slot >= kMaxColumns) {
                continue;
            }
            if (definition.type == ColumnType::Text || definition.type == ColumnType::Mark) {
                // The grid text of text and mark cells is the text itself; taking it as it
                // stands spares a copy of every cell of the list.
                matcher.AddText(record.Cells().Text(definition.slot));
            } else if (definition.type == ColumnType::Date && !definition.datePattern.IsEmpty()) {
                // A date with its own pattern is formatted here, with the first group, instead of
                // waiting with the default-pattern columns.
                matcher.AddText(
                    CCellCodec::Format(definition, record.GetCell(definition.slot), kOutputGrid).view());
            } else {
                // Only the column is remembered, so numbers, yes/no and default-pattern dates cost
                // a format only when the verdict needs them.
                singleByteColumns.push_back(column);
            }
        }
        CKeywordMatcher::Verdict verdict = matcher.TestRow();
        // The deferred columns are formatted and added in column order only when the first group
        // leaves the verdict open, and FinishRow then decides.
        if (verdict == CKeywordMatcher::Verdict::NeedsSingleByteTexts) {
            for (int column : singleByteColumns) {
                const ColumnRecord& definition = m_columns.Get(column);
                matcher.AddText(
                    CCellCodec::Format(definition, record.GetCell(definition.slot), kOutputGrid).view());
            }
            verdict =
                matcher.FinishRow() ? CKeywordMatcher::Verdict::Matches : CKeywordMatcher::Verdict::Fails;
        }
        if (verdict == CKeywordMatcher::Verdict::Matches) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool CRowExtractor::ConditionMet(const ColumnRecord& column, const ColumnCondition& condition,
                                 const CellRecord& cell, const ExtractConditions& conditions)
{
    bool caseSensitive = conditions.caseSensitive;
    switch (column.type) {
    case ColumnType::YesNo:
        // Without a from value every yes/no cell passes.
        return !condition.useFrom || cell.yesNo == condition.fromValue.yesNo;
    case ColumnType::Text: {
        CString text = Cased(cell.text, caseSensitive);
        CString wanted = condition.useFrom ? Cased(condition.fromValue.text, caseSensitive) : CString();
        // With whole text the cell must equal the wanted text, so with no from value only an empty
        // cell passes.
        return conditions.wholeText ? text == wanted : text.Find(wanted) >= 0;
    }
    case ColumnType::Mark: {
        CString text = Cased(cell.text, caseSensitive);
        return WithinBounds(condition, [&](const CellValue& bound) {
            return CompareNatural(text, Cased(bound.text, caseSensitive));
        });
    }
    case ColumnType::Number:
        return WithinBounds(condition, [&](const CellValue& bound) {
            // Numbers compare by their currency units alone; the status is not looked at.
            auto order = cell.number.GetValue().GetUnits() <=> bound.number.GetValue().GetUnits();
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        });
    case ColumnType::Date:
        // A cell without a date lies within no bound.
        return cell.date.IsValid() && WithinBounds(condition, [&](const CellValue& bound) {
                   auto order = cell.date.GetValue() <=> bound.date.GetValue();
                   return order < 0 ? -1 : (order > 0 ? 1 : 0);
               });
    case ColumnType::None:
        break;
    }
    return true;
}

bool CRowExtractor::RowMeetsConditions(int row, const ExtractConditions& conditions) const
{
    const ProductRecord& record = m_rows[row];
    bool anyActive = false;
    bool lastMet = false;
    for (int column = 0; column < m_columns.Count() && column < kMaxColumns; ++column) {
        const ColumnCondition& condition = conditions.columns[column];
        if (!condition.useFrom && !condition.useTo) {
            continue;
        }
        const ColumnRecord& definition = m_columns.Get(column);
        anyActive = true;
        bool hasSlot = definition.slot >= 0 && definition.slot < kMaxColumns;
        // A column whose slot is out of range counts as met, so it never excludes a row.
        lastMet =
            !hasSlot || ConditionMet(definition, condition, record.GetCell(definition.slot), conditions);
        // anyMatch 0 needs every active condition, so the first failure rejects; a nonzero
        // anyMatch needs one, so the first success accepts.
        if (conditions.anyMatch == 0 && !lastMet) {
            return false;
        }
        if (conditions.anyMatch != 0 && lastMet) {
            return true;
        }
    }
    // Reaching the end in all-mode means every active condition held, and in any-mode that none
    // did. Example: any-mode with conditions on columns 1 and 3 that both fail returns false. With
    // no active condition every row passes.
    return lastMet || !anyActive;
}

std::vector<int> CRowExtractor::ByColumnConditions(const ExtractConditions& conditions) const
{
    std::vector<int> rows;
    for (int row = 0; row < m_rows.Reach(); ++row) {
        // Rows are visited in ascending index up to Reach, which is why the result is sorted.
        if (m_rows.IsInUse(row) && RowMeetsConditions(row, conditions)) {
            rows.push_back(row);
        }
    }
    return rows;
}
