/*
 * Reads and writes the product rows. BeginRows caches the ordered slots that have a column, and
 * ReadRow walks only those. A row line holds its cell fields, then one colour field per slot, then
 * the time of change, then photo numbers. The counts of cell and colour fields depend on the
 * file's version. Write emits each row in use through AppendRow in today's layout, where every
 * slot and every colour has a field.
 */
#include "list/sections/ListProductsSection.h"

#include "list/CellCodec.h"
#include "list/ListColumns.h"
#include "list/ListFileFormat.h"
#include "list/ListRecords.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

#include <algorithm>
#include <cstdio>

namespace {

using FileFormat = CListFileFormat;

enum class Key
{
    Row,
};

constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Row, "r", 4}, // r0000 to r9999: the row's cells, colours, last change and photos
});

} // namespace

std::vector<std::string_view> CListProductsSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListProductsSection::BeginRows()
{
    // Until this runs, m_typedSlots is empty and rows read without any cells.
    m_typedSlots = m_columns.TypedSlots();
}

void CListProductsSection::Read()
{
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    switch (key->id) {
    case Key::Row:
        // Row numbers outside 0 to kMaxRows - 1 are passed over.
        if (const int row = m_line.KeyNumber(*key); row >= 0 && row < kMaxRows) {
            ReadRow(row);
        }
        break;
    }
}

void CListProductsSection::ReadRow(int row)
{
    int cellCount;
    int colourCount = 0;
    bool unescape;
    // From kVersionSubNames on, lines have kMaxColumns cells and colours and escaped texts. From
    // kVersionTwentyCells, they have 20 cells, with colours only from kVersionRowColours and
    // escaping only from kVersionRequiredFlag. Earlier lines have 10 raw cells and no colours; for
    // such a line the time of change is field 10.
    if (m_line.version >= CListFileFormat::kVersionSubNames) {
        cellCount = kMaxColumns;
        colourCount = kMaxColumns;
        unescape = true;
    } else if (m_line.version >= CListFileFormat::kVersionTwentyCells) {
        cellCount = 20;
        colourCount = m_line.version >= CListFileFormat::kVersionRowColours ? 20 : 0;
        unescape = m_line.version >= CListFileFormat::kVersionRequiredFlag;
    } else {
        cellCount = 10;
        unescape = false;
    }

    const std::vector<std::string_view>& fields = m_line.fields;
    // A row that stands twice is the later line's.
    ProductRecord& record = m_rows.Edit(row);
    record.Reset();
    // The row's cells grow once: their values are at most its filled fields, and its texts at
    // most the bytes of those fields.
    // Each slot's value is the field of its number; the slots are in order.
    const int cells = std::min(cellCount, m_line.FieldCount());
    // Needs m_typedSlots sorted. For example, slots {0, 3, 25} with 20 cells stop before 25.
    const auto typedEnd = std::lower_bound(m_typedSlots.begin(), m_typedSlots.end(), cells);
    int values = 0;
    size_t textBytes = 0;
    for (auto slot = m_typedSlots.begin(); slot != typedEnd; ++slot) {
        if (!fields[*slot].empty()) {
            const ColumnType type = m_columns.OfSlot(*slot).type;
            ++values;
            textBytes += (type == ColumnType::Text || type == ColumnType::Mark) ? fields[*slot].size() : 0;
        }
    }
    // Nothing is reserved when every field is empty.
    if (values > 0) {
        record.EditCells().Reserve(values, textBytes);
    }
    for (auto typed = m_typedSlots.begin(); typed != typedEnd; ++typed) {
        const int slot = *typed;
        const ColumnRecord& column = m_columns.OfSlot(slot);
        const std::string_view field = fields[slot];
        // An empty field leaves the cell unset.
        if (field.empty()) {
            continue;
        }
        RowCells& cells = record.EditCells();
        switch (column.type) {
        case ColumnType::YesNo:
            cells.SetYesNo(slot, CTextHelper::ToBool(field));
            break;
        case ColumnType::Number:
            cells.SetNumber(slot, CListFileLine::ParseNumber(field).GetValue());
            break;
        case ColumnType::Date:
            cells.SetDate(slot, CListFileLine::ParseDate(field).GetValue());
            break;
        case ColumnType::Text:
        case ColumnType::Mark:
        case ColumnType::None:
            // Lines older than escaping keep their backslashes as written.
            if (unescape) {
                CTextHelper text(field);
                text.UnescapeBackslash();
                cells.SetText(slot, text.view());
            } else {
                cells.SetText(slot, field);
            }
            break;
        }
    }
    // Colour fields start right after the cell fields. When a layout has no colours, next stays at
    // cellCount, and that field is the time of change.
    int next = cellCount;
    for (int slot = 0; slot < colourCount; ++slot, ++next) {
        // A missing or empty colour field is skipped, but next still advances, so later fields
        // keep their positions.
        if (next >= m_line.FieldCount() || fields[next].empty()) {
            continue;
        }
        COLORREF text = kDefaultColor;
        COLORREF back = kDefaultColor;
        CListFileFormat::ParseColourField(fields[next], text, back);
        // A colour is stored only when the text or back colour differs from the default.
        if (text != kDefaultColor || back != kDefaultColor) {
            record.EditCells().SetColors(slot, text, back);
        }
    }
    // The post-increment moves next to the first photo field.
    record.lastChange = CListFileLine::ParseDate(m_line.FieldView(next++));
    record.photoCount = 0;
    // Empty photo fields are skipped, numbers outside 0 to kMaxPhotos - 1 are dropped, and at most
    // kMaxPhotosPerRow are kept. For example, "5,,-1,8" gives photos 5 and 8, with a count of 2.
    for (; next < m_line.FieldCount() && record.photoCount < kMaxPhotosPerRow; ++next) {
        const std::string_view field = fields[next];
        if (field.empty()) {
            continue;
        }
        const int photo = CTextHelper::ToInt(field);
        if (photo >= 0 && photo < kMaxPhotos) {
            record.photos[record.photoCount++] = photo;
        }
    }
    // Reading rows changes m_columns here: the columns get one more than the row's photo count.
    m_columns.WidenPhotoColumns(record.photoCount + 1);
    // The row is marked in use only after all its fields are read.
    record.inUse = true;
}

void CListProductsSection::AppendRow(ProductRecord& record, const CListColumns& columns,
                                     const std::vector<int>& typedSlots, std::string& text)
{
    const RowCells& cells = record.Cells();
    // One value carries each cell of the row to its text.
    CellValue value;
    // Each slot's field follows a comma, but the first; a slot of no column has an empty one.
    int written = 0;
    for (int slot : typedSlots) {
        // The gap slot - written puts the commas before each slot. The first slot 0 gets none, and
        // slot 3 after slot 0 gets three, leaving fields 1 and 2 empty.
        text.append(static_cast<size_t>(slot - written), ',');
        written = slot;
        const ColumnRecord& column = columns.OfSlot(slot);
        // Text and Mark cells are quoted straight from the cells; other types go through CellValue
        // and CCellCodec.
        if (column.type == ColumnType::Text || column.type == ColumnType::Mark) {
            FileFormat::AppendQuoteEscaped(text, cells.Text(slot));
            continue;
        }
        cells.Read(slot, value);
        CString cell = CCellCodec::Format(column, value, kOutputFile);
        // The thousands separators are removed because commas separate the line's fields.
        if (column.type == ColumnType::Number && column.thousands) {
            cell.Remove(',');
        }
        text += cell.str();
    }
    // Pads the cell part to kMaxColumns fields. With no typed slots, written stays 0 and the line
    // gets kMaxColumns - 1 commas, giving kMaxColumns empty fields.
    text.append(static_cast<size_t>(kMaxColumns - 1 - written), ',');
    // A row without colours gets kMaxColumns empty colour fields. Otherwise a colour field is
    // written only when a colour differs from the default, which matches what Read skips.
    if (!cells.HasColours()) {
        text.append(kMaxColumns, ',');
    } else {
        for (int slot = 0; slot < kMaxColumns; ++slot) {
            text += ',';
            const COLORREF textColor = cells.TextColor(slot);
            const COLORREF backColor = cells.BackColor(slot);
            if (textColor != kDefaultColor || backColor != kDefaultColor) {
                text += FileFormat::FormatColourField(textColor, backColor).str();
            }
        }
    }
    // The row itself is stamped, which is why Write takes the rows as non-const.
    if (!record.lastChange.IsValid()) {
        record.lastChange = CDateEx(COleDateTime::GetCurrentTime());
    }
    text += ',';
    text += record.lastChange.Format("%Y/%m/%d %H:%M:%S").str();
    char number[32];
    // Each photo number is written with a leading comma, capped at kMaxPhotosPerRow like Read.
    for (int i = 0; i < record.photoCount && i < kMaxPhotosPerRow; ++i) {
        std::snprintf(number, sizeof(number), ",%d", record.photos[i]);
        text += number;
    }
}

void CListProductsSection::Write(CListRows& rows, const CListColumns& columns, CListFileText& out)
{
    // The typed slots are computed once and shared by every row.
    const std::vector<int> typedSlots = columns.TypedSlots();
    for (int row = 0; row < rows.Reach(); ++row) {
        if (rows.IsInUse(row)) {
            out.Key(kKeys, Key::Row, row);
            AppendRow(rows.Edit(row), columns, typedSlots, out.Text());
            out.Line();
        }
    }
    // The empty line closes the section.
    out.Line();
}
