/*
 * Fills a grid with one row per slot, showing an output check, an editable base file name and a
 * thumbnail, and reads the rows back for output. Only the name column accepts typing or editing.
 */
#include "photo/batch/ui/OutputPhotoGrid.h"

#include "foundation/GridColumnDef.h"
#include "list/ZantobyDoc.h"

#include <algorithm>

namespace {

constexpr int kCheckType = 2;
// Added to the thumbnail's height to get the row height, and to the widest thumbnail to get the
// minimum preview column width.
constexpr int kPadding = 6;

const GridColumnDef kColumns[] = {
    {"出力", 0, 4, 9, kCheckType, 0},
    {"基本ﾌｧｲﾙ名", 0, 20, 9, 0, 0},
    {"ﾌﾟﾚﾋﾞｭｰ", 0, 10, 9, 0, 0},
    {nullptr, 0, 0, 0, 0, 0},
};

} // namespace

// Every row starts checked. The base name is the slot padded to four digits, so slot 7 becomes
// 0007. Rows without a thumbnail keep the default height, and the preview column is only ever
// widened, never narrowed.
void COutputPhotoGrid::Fill(CZantobyDoc& doc, const std::vector<int>& slots)
{
    m_slots = slots;
    SetupColumns(kColumns, 0);
    SetSelectionMode(0);
    SetCustomFocusRect(true, false);
    const int rows = static_cast<int>(slots.size());
    SetRowCount(rows, 0);
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const int slot = slots[row];
        SetCellBool(kChecked, row, 1);
        CString name;
        name.Format("%04d", slot);
        SetCellText(kBaseName, row, name);
        const Bitmap* thumbnail = doc.Photos().GetThumbnailBitmap(slot);
        if (thumbnail != nullptr) {
            SetCellBitmap(kPreview, row, thumbnail);
            SetRowSize(row, thumbnail->Height() + kPadding);
            widest = std::max(widest, thumbnail->Width());
        }
    }
    if (GetColumnWidth(kPreview) < widest + kPadding) {
        SetColumnWidth(kPreview, widest + kPadding);
    }
    RepaintGrid();
}

// Pairs each row with the slot at the same index, stopping at whichever of the two counts is
// smaller.
std::vector<PhotoOutputRow> COutputPhotoGrid::GetRows()
{
    std::vector<PhotoOutputRow> rows;
    for (int row = 0; row < static_cast<int>(m_slots.size()) && row < GetRowCount(); ++row) {
        rows.push_back({m_slots[row], GetCellBool(kChecked, row) != 0, GetCellText(kBaseName, row)});
    }
    return rows;
}

void COutputPhotoGrid::OnCellDblClick(int column, int row, const CRect&, CPoint, int)
{
    if (column == kBaseName && row >= 0) {
        BeginEditAt(column, row, 0);
    }
}

// Outside an edit, Return or newline moves to the next cell. Any other character is swallowed
// unless the cursor is in the name column.
void COutputPhotoGrid::OnGridChar(unsigned int* character, int)
{
    if (character == nullptr || IsEditing()) {
        return;
    }
    if (*character == '\r' || *character == '\n') {
        *character = 0;
        MoveToNextCell();
    } else if (CurrentColumn() != kBaseName) {
        *character = 0;
    }
}

// Returns 1 only for the name column; every other column refuses editing.
int COutputPhotoGrid::OnEditStart(int column, int, CGridEditWindow**)
{
    return column == kBaseName ? 1 : 0;
}
