/*
 * Finds the next cell matching the shared search settings, starting from the document's cursor,
 * and selects it. CListFinder is given the grid's size and a reader: data columns give their cell
 * text, and photo columns give the name of the photo in that slot of the row. A hit becomes the
 * single selected block and the current cell.
 */
#include "app/listwindow/ui/ListGridFind.h"

#include "app/find/ListFinder.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"

ListFindSettings& CListGridFind::Settings()
{
    return wxGetApp().GetSearchState().settings;
}

void CListGridFind::FindNext()
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return;
    }
    const int dataColumns = m_grid.DataColumns();
    CListFinder finder(m_grid.GetColCount(), m_grid.GetRowCount(),
                       [this, doc, dataColumns](int column, int line) -> CString {
                           if (column < dataColumns) {
                               return m_grid.GetCellText(column, line);
                           }
                           const int product = m_grid.RowOf(line);
                           const int k = column - dataColumns;
                           if (product < 0 || k >= doc->GetRow(product).photoCount) {
                               return CString();
                           }
                           const int slot = doc->GetRow(product).photos[k];
                           return slot >= 0 && slot < kMaxPhotos ? doc->GetPhoto(slot).name : CString();
                       });
    int column = -1;
    int line = -1;
    if (!finder.FindNext(doc->Feedback(), Settings(), doc->Cursor().CurrentColumn(),
                         doc->Cursor().CurrentRow(), column, line)) {
        return;
    }
    m_grid.SetFocus();
    // The current cell is cleared before the selection is, so that the new block starts from
    // nothing before the cursor moves onto the hit.
    m_grid.MoveToCell(-1, -1);
    m_grid.DeselectAll();
    m_grid.CurrentSheet()->selection.StartBlock(column, line);
    m_grid.MoveToCell(column, line);
}
