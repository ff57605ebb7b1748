/*
 * Working copy of a list's column records for the list information dialog. Load copies every
 * record, and the editing methods mark the copy changed and keep an empty row at the end. Validate
 * and LostValues run before ApplyTo. ApplyTo takes the type from unnamed columns, converts or
 * clears cells slot by slot, puts typed columns first, remaps sort keys by slot and replaces the
 * document's columns. m_freshSlots, set by ResetRecordAt, tells ApplyTo to clear a slot's cells
 * instead of converting them.
 */
#include "list/ListInfoColumns.h"

#include "foundation/TextHelper.h"
#include "list/CellCodec.h"
#include "list/ZantobyDoc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void Join(CString& summary, const CString& part)
{
    // Empty parts add nothing, and a comma goes only between parts. For example, "A" joined with
    // "B" gives "A,B", and joined with "" stays "A".
    if (part.IsEmpty()) {
        return;
    }
    if (!summary.IsEmpty()) {
        summary += ",";
    }
    summary += part;
}

CString AlignmentWord(Alignment align)
{
    switch (align) {
    case Alignment::Left:
        return "左詰";
    case Alignment::Center:
        return "中央";
    case Alignment::Right:
        return "右詰";
    }
    // A value outside the switch gives an empty word, which Join then drops.
    return CString();
}

CString DropWord(DropListKind dropType)
{
    switch (dropType) {
    case DropListKind::Automatic:
        return "自動ﾄﾞﾛｯﾌﾟﾘｽﾄ";
    case DropListKind::Manual:
        return "手動ﾄﾞﾛｯﾌﾟﾘｽﾄ";
    case DropListKind::None:
        break;
    }
    return CString();
}

CString InputModeWord(InputMode mode)
{
    switch (mode) {
    case InputMode::Off:
        return "半角入力";
    // The detail dialog stores full-width katakana for "カタカナ".
    case InputMode::HalfWidthKatakana:
    case InputMode::Katakana:
        return "カタカナ";
    case InputMode::Hiragana:
        return "ひらがな";
    // These modes add no word to the summary.
    case InputMode::Untouched:
    case InputMode::On:
        break;
    }
    return CString();
}

CString DateKindWord(DateKind kind)
{
    switch (kind) {
    case DateKind::Time:
        return "時刻";
    case DateKind::DateAndTime:
        return "日付と時刻";
    case DateKind::Date:
        break;
    }
    // Date, and any value outside the switch, falls through to the date word.
    return "日付";
}

CString LimitText(const char* label, const CString& value)
{
    CString text;
    text.Format("%s(%s)", label, value.GetString());
    return text;
}

// The digits, signs and decimal points of a text, as a number column reads a converted cell.
// Full-width digits and signs count as typing counts them.
CString NumberCharacters(const CString& text)
{
    CTextHelper narrow(text);
    // Narrowing runs before the filter so that full-width digits and signs become ASCII and are
    // kept. For example, "20,240,324" keeps "20240324" and "-1.5kg" keeps "-1.5".
    narrow.ToHalfWidthKana();
    CString kept;
    for (int i = 0; i < narrow.GetLength(); ++i) {
        const char c = narrow[i];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
            kept += c;
        }
    }
    return kept;
}

} // namespace

void CListInfoColumns::Load(const CZantobyDoc& doc)
{
    // All kMaxColumns records are copied, not just the counted ones. Records past the count keep
    // their slots for Insert and ApplyTo.
    for (int i = 0; i < kMaxColumns; ++i) {
        m_records[static_cast<size_t>(i)] = doc.Columns().Get(i);
    }
    m_count = doc.Columns().Count();
    m_changed = false;
    // Fresh slots describe only this dialog session, so every load starts with none.
    m_freshSlots.fill(false);
    // The empty row is added here, so a list with columns opens with one more row than it has
    // columns, unless it is full.
    EnsureTrailingRow();
}

CString CListInfoColumns::GetCellText(int row, int column) const
{
    if (!IsRow(row)) {
        return CString();
    }
    const ColumnRecord& record = Record(row);
    switch (column) {
    case kName:
        return record.name;
    case kSubName:
        return record.subName;
    default:
        break;
    }
    // A row without a type shows its names but no type, width or summary.
    if (record.type == ColumnType::None) {
        return CString();
    }
    switch (column) {
    case kType:
        return record.GetTypeName();
    case kWidth: {
        CString width;
        // A width of 0 shows as an empty cell.
        if (record.width >= 1) {
            width.Format("%d", record.width);
        }
        return width;
    }
    case kSummary:
        return Summary(record);
    default:
        return CString();
    }
}

CString CListInfoColumns::Summary(const ColumnRecord& column)
{
    CString summary;
    // The order is alignment, drop-down kind, then the type's own settings. For example, a
    // right-aligned Number column with showZero and two decimals gives the right-aligned word, the
    // zero-display word and the two-decimal word, separated by commas.
    Join(summary, AlignmentWord(column.align));
    Join(summary, DropWord(column.dropType));
    switch (column.type) {
    case ColumnType::YesNo: {
        CString texts;
        texts.Format("'%s','%s','%s','%s'", column.yesHtml.GetString(), column.noHtml.GetString(),
                     column.yesPrint.GetString(), column.noPrint.GetString());
        Join(summary, texts);
        break;
    }
    case ColumnType::Text:
        Join(summary, InputModeWord(column.inputMode));
        break;
    case ColumnType::Number:
        if (column.showZero) {
            Join(summary, "ｾﾞﾛ表示");
        }
        if (column.thousands) {
            Join(summary, "ｶﾝﾏ表示");
        }
        if (column.decimals > 0) {
            CString decimals;
            decimals.Format("小数点%d桁", column.decimals);
            Join(summary, decimals);
        }
        if (column.hasMax) {
            Join(summary,
                 LimitText("最大値ﾁｪｯｸ", column.maxValue.Format(column.thousands, column.decimals, true)));
        }
        if (column.hasMin) {
            Join(summary,
                 LimitText("最小値ﾁｪｯｸ", column.minValue.Format(column.thousands, column.decimals, true)));
        }
        break;
    case ColumnType::Date: {
        Join(summary, DateKindWord(column.dateKind));
        const char* pattern = CCellCodec::DefaultStrftimePattern(column.dateKind);
        if (column.hasMaxDate) {
            Join(summary, LimitText("最大値ﾁｪｯｸ", column.maxDate.Format(pattern)));
        }
        if (column.hasMinDate) {
            Join(summary, LimitText("最小値ﾁｪｯｸ", column.minDate.Format(pattern)));
        }
        break;
    }
    case ColumnType::Mark:
    case ColumnType::None:
        break;
    }
    return summary;
}

void CListInfoColumns::ResetRecordAt(int index)
{
    ColumnRecord& record = m_records[static_cast<size_t>(index)];
    record.Reset();
    // The slot is checked after Reset. An in-range slot is marked fresh, so ApplyTo clears that
    // slot's cells rather than converting what a former column left there.
    if (record.slot >= 0 && record.slot < kMaxColumns) {
        m_freshSlots[static_cast<size_t>(record.slot)] = true;
    }
}

bool CListInfoColumns::EnsureTrailingRow()
{
    // A full list gets no extra row.
    if (m_count >= kMaxColumns) {
        return false;
    }
    // The last row is already the empty one when both of its names are empty, so no second empty
    // row is added.
    if (m_count > 0 && Record(m_count - 1).name.IsEmpty() && Record(m_count - 1).subName.IsEmpty()) {
        return false;
    }
    ResetRecordAt(m_count);
    ++m_count;
    return true;
}

void CListInfoColumns::SetCellText(int row, int column, const CString& text)
{
    if (!IsRow(row)) {
        return;
    }
    ColumnRecord& record = Record(row);
    switch (column) {
    case kName:
        record.name = text;
        break;
    case kSubName:
        record.subName = text;
        break;
    case kWidth:
        // atoi gives 0 for text that is not a number, and negative widths are raised to 0.
        record.width = std::max(std::atoi(text), 0);
        break;
    default:
        // The type and summary columns are not edited as text; they return without marking a
        // change.
        return;
    }
    m_changed = true;
    EnsureTrailingRow();
}

void CListInfoColumns::SetTypeByName(int row, const CString& typeName)
{
    if (!IsRow(row)) {
        return;
    }
    Record(row).SetTypeByName(typeName);
    m_changed = true;
    EnsureTrailingRow();
}

bool CListInfoColumns::ClearCell(int row, int column)
{
    if (!IsRow(row)) {
        return false;
    }
    ColumnRecord& record = Record(row);
    // Unlike the setters, clearing does not add a trailing row; only the name, sub-name and type
    // columns can be cleared.
    switch (column) {
    case kName:
        record.name.Empty();
        break;
    case kSubName:
        record.subName.Empty();
        break;
    case kType:
        record.type = ColumnType::None;
        break;
    default:
        return false;
    }
    m_changed = true;
    return true;
}

bool CListInfoColumns::CopyFromAbove(int row, int column)
{
    // Row 0 has no row above it to copy from.
    if (!IsRow(row) || row < 1) {
        return false;
    }
    const ColumnRecord& above = Record(row - 1);
    switch (column) {
    case kName:
        Record(row).name = above.name;
        break;
    case kType:
        Record(row).type = above.type;
        break;
    default:
        return false;
    }
    m_changed = true;
    return true;
}

bool CListInfoColumns::Insert(int row)
{
    if (m_count >= kMaxColumns || !IsRow(row)) {
        return false;
    }
    // The count is below kMaxColumns here, so the last record lies past the count. Resetting it
    // marks its slot fresh, so the new column starts with empty cells.
    ResetRecordAt(kMaxColumns - 1);
    // Rotates that last record to the row and shifts the rest down one place. For example, with a
    // count of 3, inserting at 1 moves records 1 and 2 to 2 and 3, and the count becomes 4.
    std::rotate(m_records.begin() + row, m_records.end() - 1, m_records.end());
    ++m_count;
    m_changed = true;
    EnsureTrailingRow();
    return true;
}

bool CListInfoColumns::Delete(int row)
{
    if (m_count < 1 || !IsRow(row)) {
        return false;
    }
    // The deleted record's slot is marked fresh and its type cleared. The rotation then sends it
    // to the end, past the new count.
    ResetRecordAt(row);
    Record(row).type = ColumnType::None;
    std::rotate(m_records.begin() + row, m_records.begin() + row + 1, m_records.end());
    --m_count;
    m_changed = true;
    EnsureTrailingRow();
    return true;
}

bool CListInfoColumns::MoveUp(int row)
{
    // Row must be between 1 and the count minus 1, so row 0 cannot move up.
    if (row < 1 || row >= m_count) {
        return false;
    }
    std::swap(Record(row - 1), Record(row));
    m_changed = true;
    EnsureTrailingRow();
    return true;
}

bool CListInfoColumns::MoveDown(int row)
{
    // Row must be between 0 and the count minus 2, so the last row cannot move down.
    if (row < 0 || row >= m_count - 1) {
        return false;
    }
    std::swap(Record(row), Record(row + 1));
    m_changed = true;
    EnsureTrailingRow();
    return true;
}

std::optional<WarningNumber> CListInfoColumns::Validate(int& number, CString& text) const
{
    // Only rows inside the count are checked, and the first fault found wins. An empty trailing
    // row, with both names empty, passes.
    for (int i = 0; i < m_count; ++i) {
        const ColumnRecord& record = Record(i);
        if (record.name.IsEmpty() && !record.subName.IsEmpty()) {
            // Column numbers in warnings count from 1.
            number = i + 1;
            text.Empty();
            return kColumnNameMissing;
        }
        if (record.name.Find("::") >= 0 || record.subName.Find("::") >= 0) {
            number = i + 1;
            text = "::";
            return kColumnNameHasForbiddenText;
        }
    }
    return std::nullopt;
}

bool CListInfoColumns::ConvertCell(const ColumnRecord& from, const ColumnRecord& to, CellRecord& cell)
{
    // A number is read by its value, as it would be typed: its shown text may hold separators
    // (20,240,324) that no date reads. Texts keep what the cell showed.
    const bool byValue =
        from.type == ColumnType::Number && to.type != ColumnType::Text && to.type != ColumnType::Mark;
    // A Number cell going to a type other than Text or Mark is formatted with kOutputCgi; every
    // other conversion reads the grid text.
    const CString text = CCellCodec::Format(from, cell, byValue ? kOutputCgi : kOutputGrid);
    // An empty cell, or a Yes/No cell that holds no, has nothing to lose.
    bool kept = text.IsEmpty() || (from.type == ColumnType::YesNo && !cell.yesNo);
    switch (to.type) {
    case ColumnType::YesNo:
        // Yes comes from a non-zero integer or "true" in any case. For example, "3" gives yes and
        // "abc" gives no.
        cell.yesNo = std::atoi(text) != 0 || text.CompareNoCase("true") == 0;
        cell.text = text;
        kept = kept || CCellCodec::PasteRefusal(to, text).IsEmpty();
        break;
    case ColumnType::Text:
    case ColumnType::Mark:
        cell.text = text;
        kept = true;
        break;
    case ColumnType::Number: {
        const CString digits = NumberCharacters(text);
        CNumber number(0);
        // Only the kept characters are parsed. For example, "abc" leaves no digits, so the cell
        // becomes 0 and counts as lost unless it was empty.
        number.ParseExpression(digits);
        const bool read =
            !digits.IsEmpty() && number.IsValid() && number.GetErrorCode() == CNumber::errorNone;
        cell.number = read ? number : CNumber(0);
        kept = kept || read;
        break;
    }
    case ColumnType::Date: {
        CDateEx date;
        // Parses time only when the target kind is Time. The cell takes the parsed date even when
        // parsing failed.
        kept = date.ParseDateTime(text.view(), to.dateKind == DateKind::Time) || kept;
        cell.date = date;
        break;
    }
    // A column without a type reads nothing, so nothing counts as lost.
    case ColumnType::None:
        kept = true;
        break;
    }
    return kept;
}

bool CListInfoColumns::ConvertsCells(const CZantobyDoc& doc, int index) const
{
    const ColumnRecord& working = Record(index);
    // The index is checked against the count, and every check that could stop the conversion comes
    // before the slot is used as an index. A fresh slot never converts, because its cells are
    // cleared.
    if (index >= m_count || working.name.IsEmpty() || working.type == ColumnType::None || working.slot < 0 ||
        working.slot >= kMaxColumns || m_freshSlots[static_cast<size_t>(working.slot)]) {
        return false;
    }
    // The slot's definition in the document is still the one from before the dialog, so only a
    // real type change converts.
    return doc.Columns().OfSlot(working.slot).type != working.type;
}

CString CListInfoColumns::LostValues(const CZantobyDoc& doc) const
{
    CString lost;
    // All kMaxColumns records are visited; ConvertsCells rejects those past the count.
    for (int i = 0; i < kMaxColumns; ++i) {
        if (!ConvertsCells(doc, i)) {
            continue;
        }
        const ColumnRecord& working = Record(i);
        const ColumnRecord& before = doc.Columns().OfSlot(working.slot);
        int count = 0;
        CString first;
        for (int row = 0; row < doc.RowReach(); ++row) {
            const ProductRecord& record = doc.GetRow(row);
            if (!record.inUse) {
                continue;
            }
            // Converts a copy of each in-use row's cell, so the document is not changed while
            // counting.
            CellRecord cell = record.GetCell(working.slot);
            const CString shown = CCellCodec::Format(before, cell, kOutputGrid);
            // count++ == 0 keeps only the first lost value. For example, three failures give a
            // line such as "[Price] 3 個 (例 : abc)".
            if (!ConvertCell(before, working, cell) && count++ == 0) {
                first = shown;
            }
        }
        if (count > 0) {
            CString line;
            line.Format("[%s] %d 個 (例 : %s)\n", working.name.GetString(), count, first.GetString());
            lost += line;
        }
    }
    return lost;
}

void CListInfoColumns::ApplyTo(CZantobyDoc& doc, const CString& title, int lockedColumns)
{
    // Columns without a name leave the list; records past the count were never in it.
    for (int i = 0; i < kMaxColumns; ++i) {
        // From here on, a record has a type only if it is inside the count and named.
        if (i >= m_count || Record(i).name.IsEmpty()) {
            Record(i).type = ColumnType::None;
        }
    }
    std::vector<int> order;
    // Pass 0 collects the typed records and pass 1 the untyped ones, each in their current order,
    // so order always holds kMaxColumns indices. For example, typed records 0 and 2 with record 1
    // untyped give 0, 2, 1 and so on.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kMaxColumns; ++i) {
            if ((Record(i).type != ColumnType::None) == (pass == 0)) {
                order.push_back(i);
            }
        }
    }

    // Cells are converted by slot, under the definition the slot had before.
    for (int i = 0; i < kMaxColumns; ++i) {
        const ColumnRecord& working = Record(i);
        if (working.slot < 0 || working.slot >= kMaxColumns || working.type == ColumnType::None) {
            continue;
        }
        const ColumnRecord& before = doc.Columns().OfSlot(working.slot);
        const bool fresh = m_freshSlots[static_cast<size_t>(working.slot)];
        // A fresh slot is cleared even when its type is unchanged; any other slot is touched only
        // when its type changed.
        if (!fresh && !ConvertsCells(doc, i)) {
            continue;
        }
        for (int row = 0; row < doc.RowReach(); ++row) {
            if (!doc.IsRowInUse(row)) {
                continue;
            }
            ProductRecord& record = doc.EditRow(row);
            if (fresh) {
                // Rows without cells have nothing to clear.
                if (record.HasCells()) {
                    record.EditCells().Clear(working.slot);
                }
            } else {
                // Converts a copy and stores it back under the new type. The before definition
                // still comes from the document, because ReplaceAll has not run yet.
                CellRecord cell = record.GetCell(working.slot);
                ConvertCell(before, working, cell);
                record.SetCell(working.slot, working.type, cell);
            }
        }
    }

    // Sort keys name display columns; each keeps naming the column of its slot.
    std::array<int, kMaxColumns> newIndexOfSlot;
    newIndexOfSlot.fill(-1);
    for (int position = 0; position < kMaxColumns; ++position) {
        const int slot = Record(order[static_cast<size_t>(position)]).slot;
        if (slot >= 0 && slot < kMaxColumns) {
            newIndexOfSlot[static_cast<size_t>(slot)] = position;
        }
    }
    // A key holds an old display index. It is resolved through the document's current columns,
    // which are still the old ones, to a slot and then to that slot's new position. This is why
    // the sort keys are remapped before ReplaceAll. For example, a key on column 2 whose slot 7
    // now sits first becomes 0. Out-of-range columns are left as they are.
    auto follow = [&doc, &newIndexOfSlot](int& column) {
        if (column < 0 || column >= kMaxColumns) {
            return;
        }
        const int slot = doc.Columns().Get(column).slot;
        if (slot >= 0 && slot < kMaxColumns && newIndexOfSlot[static_cast<size_t>(slot)] >= 0) {
            column = newIndexOfSlot[static_cast<size_t>(slot)];
        }
    };
    CListSettings::SortKeyArray keys = doc.Settings().SortKeys();
    for (SortKeyEntry& key : keys) {
        follow(key.column);
    }
    doc.Settings().SetSortKeys(keys);
    CListSettings::WebSortArray entries = doc.Settings().Web().sortEntries;
    for (OutputSortEntry& entry : entries) {
        follow(entry.column);
    }
    doc.Settings().SetWebSortEntries(entries);

    CListColumns& columns = doc.Columns();
    CListColumns::ColumnArray ordered;
    for (int position = 0; position < kMaxColumns; ++position) {
        ColumnRecord& column = ordered[static_cast<size_t>(position)];
        column = Record(order[static_cast<size_t>(position)]);
        // Only Text and Mark columns keep a drop-down list.
        if (column.type != ColumnType::Text && column.type != ColumnType::Mark) {
            column.dropType = DropListKind::None;
        }
    }
    columns.ReplaceAll(ordered);
    int count = 0;
    // Typed columns come first, so counting the leading typed ones gives the new column count.
    while (count < kMaxColumns && columns.Get(count).type != ColumnType::None) {
        ++count;
    }
    for (int i = 0; i < kMaxColumns; ++i) {
        if (columns.Get(i).dropType == DropListKind::Automatic) {
            // Automatic drop lists are rebuilt after ReplaceAll, so they read the new definitions.
            doc.RebuildAutoDropList(i);
        }
    }
    doc.Columns().SetCount(count);
    doc.Columns().SetLockedCount(lockedColumns);
    doc.Settings().SetTitle(title);
}
