/*
 * Gives a cell's tooltip text, returning 1 with text set and 0 for no tip. A data-column heading
 * shows its remark. A row heading shows a row's ID and last change time (or a new-row label), but
 * only while internal information is shown. A photo cell shows the photo's name, with the slot
 * number added in parentheses in that same internal mode.
 */
#include "app/listwindow/ui/ListGridTips.h"

#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"

int CListGridTips::TextAt(int column, int row, CString& text) const
{
    const CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return 0;
    }
    const int dataColumns = m_grid.DataColumns();
    const bool inside = wxGetApp().IsShowingInternalInfo();
    // A heading row (row below 0) over a data column shows the column's remark; an empty remark
    // gives no tip.
    if (row < 0 && column >= 0 && column < dataColumns) {
        text = doc->Columns().Get(column).remark;
        return text.IsEmpty() ? 0 : 1;
    }
    if (column < 0 && row >= 0 && row < m_grid.GetRowCount()) {
        if (!inside) {
            return 0;
        }
        const int product = m_grid.RowOf(row);
        if (product < 0) {
            text = "新規行";
        } else {
            text.Format("ID=%d %s", product,
                        doc->GetRow(product).lastChange.Format("%Y/%m/%d %H:%M:%S").GetString());
        }
        return 1;
    }
    const int product = m_grid.RowOf(row);
    // k is the photo's index within the row; a new row, a data column (k below 0), or a k past the
    // row's photo count has no tip.
    const int k = column - dataColumns;
    if (product < 0 || k < 0 || k >= doc->GetRow(product).photoCount) {
        return 0;
    }
    const int slot = doc->GetRow(product).photos[k];
    if (!doc->IsPhotoInUse(slot)) {
        return 0;
    }
    const CString& name = doc->GetPhoto(slot).name;
    if (inside) {
        // With internal information shown, the slot follows the name, for example name(7), even
        // when the name is empty.
        text.Format("%s(%d)", name.GetString(), slot);
        return 1;
    }
    text = name;
    return text.IsEmpty() ? 0 : 1;
}
