/*
 * Builds the grid's column list from the document's column records. The number of heading rows is
 * settled first because the joins and the photo columns depend on it. The data columns are then
 * laid out, runs of equal names are joined in the upper heading row, and the photo columns are
 * added last.
 */
#include "app/listwindow/ListGridLayout.h"

#include "grid/CellRecord.h"
#include "grid/CheckCellType.h"
#include "grid/DropListCellType.h"
#include "list/ZantobyDoc.h"

#include <algorithm>
#include <iterator>

CListGridLayout::CListGridLayout(const CZantobyDoc& doc, int charWidth)
{
    const int dataColumns = doc.Columns().Count();
    // A document asking for more photo columns than a row can hold gets kMaxPhotosPerRow of them.
    const int photoColumns = std::clamp(doc.Columns().PhotoColumns(), 0, kMaxPhotosPerRow);
    for (int j = 0; j < dataColumns; ++j) {
        if (!doc.Columns().Get(j).subName.IsEmpty()) {
            m_headingRows = 2;
        }
    }
    for (int j = 0; j < dataColumns; ++j) {
        const ColumnRecord& record = doc.Columns().Get(j);
        Column column;
        column.upper = record.name;
        column.lower = record.subName;
        // Record widths are in characters; for example 10 characters at charWidth 7 give 10 * 7 +
        // 8 = 78 pixels.
        column.width = record.width * charWidth + kMargin;
        if (record.type == ColumnType::YesNo) {
            column.typeIndex = CellTypeIndex::CheckBox;
            column.typeStyle = CheckStyle::Tick;
        } else {
            // The check guarantees that CodeOf(record.align) indexes inside kAlignCodes on the
            // next line.
            static_assert(std::size(kAlignCodes) == kKindCount<Alignment>,
                          "a cell alignment for each alignment");
            column.align = kAlignCodes[CodeOf(record.align)];
            if (record.dropType != DropListKind::None) {
                column.typeIndex = CellTypeIndex::DropList;
                column.typeStyle = kDropListButtonOnCurrent;
                column.labels = DropLabels(record.dropEntries);
            }
            if (record.type == ColumnType::Text && record.multiLine) {
                // OR-ed in, so a text column with a drop list keeps the drop-list style as well.
                column.typeStyle |= kCellStyleMultiLine;
            }
        }
        m_columns.push_back(std::move(column));
    }
    if (m_headingRows == 2) {
        // Groups runs of adjacent columns with the same name. A run of two or more is joined
        // across the upper row only (-2 to -2), and a lone column without a sub-name is joined
        // over both rows (-2 to -1). For example 商品, 寸法/幅, 寸法/高さ, 備考 give {0,-2,0,-1}, {1,-2,2,-2}
        // and {3,-2,3,-1}.
        for (int j = 0; j < dataColumns;) {
            int last = j;
            while (last + 1 < dataColumns && doc.Columns().Get(last + 1).name == doc.Columns().Get(j).name) {
                ++last;
            }
            if (last > j) {
                m_joins.push_back({j, -2, last, -2});
            } else if (doc.Columns().Get(j).subName.IsEmpty()) {
                m_joins.push_back({j, -2, j, -1});
            }
            j = last + 1;
        }
    }
    for (int k = 0; k < photoColumns; ++k) {
        Column column;
        column.upper = PhotoHeading(k);
        column.width = PhotoColumnWidth(doc.Settings().PhotoSizes().thumbnailSize);
        column.photo = true;
        column.align = 0;
        const int index = static_cast<int>(m_columns.size());
        if (m_headingRows == 2) {
            // Photo columns have no sub-name, so each spans both heading rows.
            m_joins.push_back({index, -2, index, -1});
        }
        m_columns.push_back(std::move(column));
    }
}

CString CListGridLayout::PhotoHeading(int k)
{
    CString heading;
    // Headings count from 1: k 0 gives "写真1".
    heading.Format("写真%d", k + 1);
    return heading;
}

int CListGridLayout::PhotoColumnWidth(int thumbnailSize)
{
    // One and a half thumbnails plus the margin: a thumbnail size of 60 gives 90 + 8 = 98.
    return thumbnailSize * 3 / 2 + kMargin;
}

CString CListGridLayout::DropLabels(const CStringArray& entries)
{
    CString labels;
    // Each entry is followed by "\n", so {"赤", "青"} gives "赤\n青\n" and no entries give an empty
    // string.
    for (int i = 0; i < entries.GetSize(); ++i) {
        labels += entries[i];
        labels += "\n";
    }
    return labels;
}
