/*
 * Copies the document's extract conditions into plain fields, plus one Row per column up to
 * kMaxColumns, for the extract dialog to show and edit. The form holds the condition object that
 * EditExtractConditions returns, so Store writes straight back into the document's conditions.
 * Normalise parses a row's text the way its column would, without keeping the value.
 */
#include "app/find/ExtractForm.h"

#include "app/find/KeywordInput.h"
#include "app/listwindow/ListGridLayout.h"
#include "list/ZantobyDoc.h"

CExtractForm::CExtractForm(CZantobyDoc& doc) : m_doc(doc), m_conditions(doc.EditExtractConditions())
{
    mode = m_conditions.mode;
    // AND/OR is kept as 0 or 1. Any nonzero anyMatch becomes 1.
    combine = m_conditions.anyMatch != 0 ? 1 : 0;
    wholeText = m_conditions.wholeText;
    caseSensitive = m_conditions.caseSensitive;
    // The newest history entry starts as the keyword text.
    if (!m_conditions.keywordHistory.IsEmpty()) {
        keywordText = m_conditions.keywordHistory[0];
    }
    for (int column = 0; column < doc.Columns().Count() && column < kMaxColumns; ++column) {
        const ColumnRecord& definition = doc.Columns().Get(column);
        const ColumnCondition& condition = m_conditions.columns[column];
        Row row;
        row.column = column;
        row.name = definition.name;
        // Yes/no columns get a check row and text columns a single text. Every other type gets
        // lower and upper bounds.
        row.kind = definition.type == ColumnType::YesNo  ? kYesNoRow
                   : definition.type == ColumnType::Text ? kTextRow
                                                         : kBoundsRow;
        // Numbers align 2, dates 1 and all other columns 0.
        row.align = definition.type == ColumnType::Number ? 2 : definition.type == ColumnType::Date ? 1 : 0;
        if (definition.dropType != DropListKind::None && !definition.dropEntries.IsEmpty()) {
            row.choices = CListGridLayout::DropLabels(definition.dropEntries);
        }
        if (row.kind == kYesNoRow) {
            // 1 means yes, 0 means no, and kNoCondition means the column is not used.
            row.checkState = condition.useFrom ? (condition.fromValue.yesNo ? 1 : 0) : kNoCondition;
        } else {
            if (condition.useFrom) {
                row.lower = doc.FormatCellForOutput(column, condition.fromValue, kOutputFind);
            }
            // Only bounds rows take an upper value.
            if (condition.useTo && row.kind == kBoundsRow) {
                row.upper = doc.FormatCellForOutput(column, condition.toValue, kOutputFind);
            }
        }
        rows.push_back(row);
    }
}

const CStringArray& CExtractForm::GetHistory() const
{
    return m_conditions.keywordHistory;
}

CString CExtractForm::Normalise(int row, const CString& text, CString* refusal) const
{
    CellValue value;
    // The parsed value is thrown away; only the returned text and the refusal are used. The row
    // index is not range-checked.
    return m_doc.ParseCellText(rows[static_cast<size_t>(row)].column, value, text, kOutputFind, refusal);
}

void CExtractForm::Store()
{
    m_conditions.mode = mode;
    m_conditions.anyMatch = combine;
    m_conditions.wholeText = wholeText;
    m_conditions.caseSensitive = caseSensitive;
    CKeywordInput::SplitKeywords(keywordText, m_conditions.keywords);
    CKeywordInput::AddToTop(m_conditions.keywordHistory, keywordText);
    // Every column's condition is reset first, including columns that have no row, so only what
    // the rows now hold remains.
    for (ColumnCondition& condition : m_conditions.columns) {
        condition.Reset();
    }
    for (const Row& row : rows) {
        ColumnCondition& condition = m_conditions.columns[static_cast<size_t>(row.column)];
        if (row.kind == kYesNoRow) {
            condition.useFrom = row.checkState != kNoCondition;
            condition.fromValue.yesNo = row.checkState == 1;
            continue;
        }
        // An empty text leaves its side unused. The result of parsing is not checked.
        if (!row.lower.IsEmpty()) {
            condition.useFrom = true;
            m_doc.ParseCellText(row.column, condition.fromValue, row.lower, kOutputFind);
        }
        if (row.kind == kBoundsRow && !row.upper.IsEmpty()) {
            condition.useTo = true;
            m_doc.ParseCellText(row.column, condition.toValue, row.upper, kOutputFind);
        }
    }
}
