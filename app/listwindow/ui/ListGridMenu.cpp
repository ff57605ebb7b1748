/*
 * Builds the grid's right-click menu for the section clicked, and routes the chosen item. Start
 * clears and fills the popup; it returns 1 when there is a menu to show and 0 when there is none.
 * Command then sends the item's id to the document for sorting, list information and find, or to
 * the view's RunCommand for the rest. For side-heading items, it first moves the current row to
 * the row clicked. The same ids mean different things by section; for example, ID_DELETE_ROWS on
 * the corner deletes every row shown.
 */
#include "app/listwindow/ui/ListGridMenu.h"

#include "app/editing/ListRowEdits.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/listwindow/ui/PhotoPropertiesHook.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

#include <wx/menu.h>

void CListGridMenu::AddItem(wxMenu& menu, int id, const char* text, bool enabled)
{
    menu.Append(id, ToWx(text))->Enable(enabled);
}

int CListGridMenu::Start(int column, int row, int section)
{
    CZantobyDoc* doc = m_grid.Doc();
    // The right button takes photos while the continuous import window shows.
    if (doc == nullptr || wxGetApp().GetContinuousImportWindow() != nullptr) {
        return 0;
    }
    m_grid.ClearPopupMenu();
    wxMenu& menu = m_grid.GetPopupMenu();
    switch (section) {
    case GridSection::CellArea:
        // No cell menu opens while an edit is open, or outside the grid's rows and columns.
        if (m_grid.IsEditing() || column < 0 || row < 0 || column >= m_grid.GetColCount() ||
            row >= m_grid.GetRowCount()) {
            return 0;
        }
        AddItem(menu, ID_EDIT_CUT, "切り取り", true);
        AddItem(menu, ID_EDIT_COPY, "コピー", true);
        AddItem(menu, ID_EDIT_PASTE, "貼り付け", true);
        // Data columns get text commands; photo columns get the photo commands, enabled by whether
        // the cell holds a photo and whether the list can be written.
        if (column < m_grid.DataColumns()) {
            menu.AppendSeparator();
            AddItem(menu, ID_PHOTO_OUTPUT, "写真出力", true);
            menu.AppendSeparator();
            // Auto input is enabled only when the selection is a single range.
            AddItem(menu, ID_AUTO_INPUT, "自動入力", m_grid.IsSingleRange());
        } else {
            const bool writable = !doc->Place().IsReadOnly();
            const bool photo = CListRowEdits(*doc).PhotoAt(column, row) >= 0;
            AddItem(menu, ID_PASTE_REFERENCE, "参照貼り付け", true);
            menu.AppendSeparator();
            AddItem(menu, ID_COPY_PHOTO_NAME, "写真ファイル名をコピー", photo);
            menu.AppendSeparator();
            AddItem(menu, ID_IMPORT_PHOTO, "新規写真を追加", writable);
            // Properties also need the properties hook to be set.
            AddItem(menu, ID_PHOTO_PROPERTIES, "ﾌﾟﾛﾊﾟﾃｨを表示", photo && CPhotoPropertiesHook::IsSet());
            AddItem(menu, ID_EDIT_PHOTO, "写真を編集", photo);
            AddItem(menu, ID_ROTATE_RIGHT, "右回転", photo && writable);
            AddItem(menu, ID_ROTATE_LEFT, "左回転", photo && writable);
            AddItem(menu, ID_PHOTO_OUTPUT, "写真出力", true);
        }
        menu.AppendSeparator();
        AddItem(menu, ID_FIND, "検索", true);
        return 1;
    case GridSection::TopHeading:
        // Only data-column headings have a menu; photo-column headings get none.
        if (column < 0 || column >= m_grid.DataColumns()) {
            return 0;
        }
        AddItem(menu, ID_SORT_ASCENDING, "昇順並替", true);
        AddItem(menu, ID_SORT_DESCENDING, "降順並替", true);
        menu.AppendSeparator();
        AddItem(menu, ID_LIST_INFO, "項目情報を設定", true);
        return 1;
    case GridSection::SideHeading:
        if (row < 0 || row >= m_grid.GetRowCount()) {
            return 0;
        }
        // Inserting is possible only while the display count is below kMaxDisplayRows, and
        // duplicating only on a row that has a product (RowOf 0 or more).
        AddItem(menu, ID_INSERT_LINE, "行挿入", doc->Display().Count() < kMaxDisplayRows);
        AddItem(menu, ID_DUPLICATE_ROW, "行複写", m_grid.RowOf(row) >= 0);
        AddItem(menu, ID_DELETE_ROWS, "行削除", true);
        menu.AppendSeparator();
        AddItem(menu, ID_AUTO_HEIGHT, "行の高さを自動調整", true);
        return 1;
    case GridSection::Corner:
        AddItem(menu, ID_LIST_INFO, "ﾘｽﾄ情報を設定", true);
        // Deleting all is enabled only when there are rows.
        AddItem(menu, ID_DELETE_ROWS, "表示中の全ﾃﾞｰﾀを削除", m_grid.GetRowCount() > 0);
        AddItem(menu, ID_SORT_SETTINGS, "並替設定", true);
        AddItem(menu, ID_AUTO_HEIGHT_ALL, "全行の高さを自動調整", true);
        return 1;
    default:
        return 0;
    }
}

void CListGridMenu::Command(int column, int row, int section, unsigned int id)
{
    CZantobyDoc* doc = m_grid.Doc();
    if (doc == nullptr) {
        return;
    }
    CGridView& view = m_grid.View();
    switch (section) {
    case GridSection::TopHeading:
        // On a column's heading the list information is that column's.
        if (id == ID_LIST_INFO) {
            doc->EditColumnInfo(column);
        } else {
            // Any other top-heading id is a sort: descending only for ID_SORT_DESCENDING,
            // ascending otherwise.
            doc->SortByColumn(column, id == ID_SORT_DESCENDING);
        }
        return;
    case GridSection::Corner:
        if (id == ID_LIST_INFO) {
            doc->OnListInfo();
        } else if (id == ID_SORT_SETTINGS) {
            doc->OnSortSettings();
        } else {
            // Here the menu's delete stands for every row shown.
            view.RunCommand(id == ID_DELETE_ROWS ? ID_DELETE_ALL_ROWS : static_cast<int>(id));
        }
        return;
    case GridSection::SideHeading:
        // The clicked row becomes current first, so that the view's command acts on that row.
        m_grid.MoveToRow(row);
        view.RunCommand(static_cast<int>(id));
        return;
    default:
        // Cell-area items: find goes to the document, everything else to the view.
        if (id == ID_FIND) {
            doc->OnFind();
        } else {
            view.RunCommand(static_cast<int>(id));
        }
        return;
    }
}
