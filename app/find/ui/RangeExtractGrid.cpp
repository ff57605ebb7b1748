/*
 * The grid for range extraction. Fill builds one grid row for each form row, with a name column
 * and two value columns, and Gather reads the values back into the form. The key and edit hooks
 * keep input to the value cells. Delete clears a cell or resets a check box, and Enter runs the
 * callback set for extraction. OnEditFinish normalises a typed bound through the form and refuses
 * text it cannot convert.
 */
#include "app/find/ui/RangeExtractGrid.h"

#include "app/find/ExtractForm.h"
#include "app/settings/VersionInfo.h"
#include "foundation/GridColumnDef.h"
#include "grid/CheckCellType.h"
#include "grid/DropListCellType.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr unsigned short kLeft = CellAlign::Left | CellAlign::VCenter;
// This table is indexed by a row's align value: 0 is left, 1 is centre and 2 is right. The tests
// show 2 for a number column and 1 for a date column.
constexpr unsigned short kAlignments[3] = {kLeft, CellAlign::Center | CellAlign::VCenter,
                                           CellAlign::Right | CellAlign::VCenter};

// The header texts, with widths 20, 15 and 15. The null entry ends the list.
const GridColumnDef kColumns[] = {
    {"項目", 0, 20, kLeft, 0, 0},
    {"最小値", 0, 15, kLeft, 0, 0},
    {"最大値", 0, 15, kLeft, 0, 0},
    {nullptr, 0, 0, 0, 0, 0},
};

} // namespace

void CRangeExtractGrid::Fill()
{
    SetupColumns(kColumns, 1);
    const int count = static_cast<int>(m_form.rows.size());
    SetRowCount(count);
    for (int row = 0; row < count; ++row) {
        const CExtractForm::Row& values = m_form.rows[static_cast<size_t>(row)];
        SetCellText(0, row, values.name);
        for (int column = 1; column <= 2; ++column) {
            CCellRecord cell;
            // align indexes kAlignments directly, so it must be 0, 1 or 2.
            cell.SetAlignFlags(kAlignments[values.align]);
            if (values.kind == CExtractForm::kYesNoRow) {
                cell.SetTypeIndex(CellTypeIndex::CheckBox);
                // The third state lets a Yes/No row hold no condition besides checked and
                // unchecked. The cell's number is the form's checkState.
                cell.SetTypeStyle(CheckStyle::ThreeStates | CheckStyle::Tick | CheckStyle::ByAlignment);
                cell.SetNumberValue(values.checkState);
            } else {
                // Only a row with choices becomes a drop list, and its label string is the choices
                // text, such as "100\n".
                if (!values.choices.IsEmpty()) {
                    cell.SetTypeIndex(CellTypeIndex::DropList);
                    cell.SetTypeStyle(kDropListButtonOnCurrent);
                    cell.SetLabelString(values.choices);
                }
                cell.SetTextValue(column == 1 ? values.lower : values.upper);
            }
            WriteCell(column, row, cell);
        }
        // Yes/No and text rows hold one value, so their two value cells are merged. Only bounds
        // rows keep separate lower and upper cells.
        if (values.kind != CExtractForm::kBoundsRow) {
            MergeCellRange(1, row, 2, row);
        }
    }
}

void CRangeExtractGrid::Gather()
{
    // An open editor is cancelled rather than finished, so text still being typed is not gathered.
    if (IsEditing()) {
        CancelEdit();
    }
    // The loop stops at the shorter of the form and the grid.
    for (int row = 0; row < static_cast<int>(m_form.rows.size()) && row < GetRowCount(); ++row) {
        CExtractForm::Row& values = m_form.rows[static_cast<size_t>(row)];
        if (values.kind == CExtractForm::kYesNoRow) {
            CCellRecord cell;
            // A merged Yes/No row is read from column 1, the left cell of the merge.
            ReadCell(1, row, cell);
            values.checkState = static_cast<int>(cell.GetNumberValue());
            continue;
        }
        // Non-bounds rows set only lower, and their upper is left as it was.
        values.lower = GetCellText(1, row);
        if (values.kind == CExtractForm::kBoundsRow) {
            values.upper = GetCellText(2, row);
        }
    }
}

bool CRangeExtractGrid::IsValueCell(int column, int row) const
{
    return (column == 1 || column == 2) && row >= 0 && row < GetRowCount();
}

void CRangeExtractGrid::OnGridKeyDown(unsigned int* key, int)
{
    const int column = CurrentColumn();
    const int row = CurrentRow();
    if (key == nullptr || *key != VK_DELETE || IsEditing() || !IsValueCell(column, row)) {
        return;
    }
    int left = column;
    int top = row;
    int right = column;
    int bottom = row;
    // For a merged row the join range widens to left and right. The clear then goes to the left
    // cell, and the repaint covers both cells.
    GetJoinRange(column, row, left, top, right, bottom);
    if (m_form.rows[static_cast<size_t>(row)].kind == CExtractForm::kYesNoRow) {
        CCellRecord cell;
        ReadCell(left, row, cell);
        cell.SetNumberValue(CExtractForm::kNoCondition);
        WriteCell(left, row, cell);
    } else {
        SetCellText(left, row, CString());
    }
    // After the repaint the key is zeroed, so the grid does not handle this Delete again.
    RepaintRange(left, row, right, row);
    *key = 0;
}

void CRangeExtractGrid::OnGridChar(unsigned int* character, int processed)
{
    if (character == nullptr || IsEditing()) {
        return;
    }
    // Enter is zeroed and runs m_onEnter, when one was given.
    if (*character == '\r' || *character == '\n') {
        *character = 0;
        if (m_onEnter) {
            m_onEnter();
        }
        return;
    }
    // A character the grid did not process is dropped when the cursor is outside the value cells,
    // so typing on the name column does nothing.
    if (!processed && !IsValueCell(CurrentColumn(), CurrentRow())) {
        *character = 0;
    }
}

int CRangeExtractGrid::OnEditStart(int column, int row, CGridEditWindow**)
{
    // Returns 1 to allow an edit only in the two value columns.
    return IsValueCell(column, row) ? 1 : 0;
}

int CRangeExtractGrid::OnEditFinish(int, int row, CGridEditWindow*, CString& text, int cancelled)
{
    // Only a changed, non-empty text that was not cancelled, on a row the form has, is normalised.
    // An emptied cell is accepted as it is.
    if (!cancelled && !text.IsEmpty() && text != EditRecord().GetText() && row >= 0 &&
        row < static_cast<int>(m_form.rows.size())) {
        CString refusal;
        const CString normal = m_form.Normalise(row, text, &refusal);
        if (!refusal.IsEmpty()) {
            // The bound stays in the editor to be corrected; Esc gives the old one back.
            ShowMessageBox(refusal, kProductName, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        // Accepted text is replaced by its normal form, so "9876" on a number row with thousands
        // separators becomes "9,876".
        text = normal;
    }
    return 1;
}
