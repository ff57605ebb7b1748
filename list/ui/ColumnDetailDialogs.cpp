/*
 * Opens the detail dialog that matches a column's type, editing the record in place, and reduces
 * the result to IDOK or IDCANCEL.
 */
#include "list/ui/ColumnDetailDialogs.h"

#include "list/ui/ListInfoDateDlg.h"
#include "list/ui/ListInfoMarkDlg.h"
#include "list/ui/ListInfoNumberDlg.h"
#include "list/ui/ListInfoTextDlg.h"
#include "list/ui/ListInfoYesNoDlg.h"
#include "platform/MessageBox.h"

#include <memory>

int RunColumnDetailDialog(wxWindow* parent, IListHost& host, ColumnRecord& record)
{
    std::unique_ptr<CListInfoDetailDlg> dialog;
    switch (record.type) {
    case ColumnType::YesNo:
        dialog = std::make_unique<CListInfoYesNoDlg>(parent, host, record);
        break;
    case ColumnType::Text:
        dialog = std::make_unique<CListInfoTextDlg>(parent, host, record);
        break;
    case ColumnType::Mark:
        dialog = std::make_unique<CListInfoMarkDlg>(parent, host, record);
        break;
    case ColumnType::Number:
        dialog = std::make_unique<CListInfoNumberDlg>(parent, host, record);
        break;
    case ColumnType::Date:
        dialog = std::make_unique<CListInfoDateDlg>(parent, host, record);
        break;
    case ColumnType::None:
        // A column with no type gets no dialog.
        return IDCANCEL;
    }
    // Any result other than IDOK is reported as IDCANCEL.
    return dialog->DoModal() == IDOK ? IDOK : IDCANCEL;
}
