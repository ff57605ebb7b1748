/*
 * Lets the user pick how a column offers drop-down choices and edit the list of choice entries
 * that a manual drop list uses. It extends the common column detail dialog: the base constructor
 * and OnInitDialog build the shared fields, then call InitTypeFields to load the drop kind and the
 * entries. The grid and m_choices share one entry list. Each button runs one list operation and
 * passes the row it returns to AfterChoiceEdit, which marks the dialog changed and refreshes the
 * grid. ReadTypeFields and IsTypeModified are the hooks the base dialog calls when the user sets
 * or cancels.
 */
#include "list/ui/ListInfoChoiceDlg.h"

#include "list/ui/DropChoiceGrid.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/radiobut.h>

namespace {

enum : int
{
    idNoList = 1012,
    idAutomatic = 1013,
    idManual = 1014,
    idGrid = 1033,
    idMoveDown = 1083,
    idMoveUp = 1081,
    idAdd = 1084,
    idInsert = 1085,
    idDelete = 1087,
};

const RadioGroupItem kDropKinds[] = {{idNoList, CodeOf(DropListKind::None)},
                                     {idAutomatic, CodeOf(DropListKind::Automatic)},
                                     {idManual, CodeOf(DropListKind::Manual)},
                                     {0, 0}};

} // namespace

// The base adds kTypeTop and 48 to the height it is given, so the client area ends up top +
// kChoiceAreaHeight + 48 high. The grid is given a predicate that reads the drop-kind group on
// every call and is true only while that group holds the value 2.
CListInfoChoiceDlg::CListInfoChoiceDlg(wxWindow* parent, IListHost& host, ColumnRecord& record,
                                       int templateId, const char* title, int top)
    : CListInfoDetailDlg(parent, host, record, templateId, title, top - kTypeTop + kChoiceAreaHeight),
      m_grid(new CDropChoiceGrid(m_choices, [this] { return m_dropKind.GetValue() == 2; }))
{
    AddItem(idNoList, "入力方法を直接入力のみとします");
    AddItem(idAutomatic, "入力方法を直接入力と既存の入力ﾃﾞｰﾀ一覧からの選択にします");
    AddItem(idManual, "入力方法を直接入力と右のﾄﾞﾛｯﾌﾟﾘｽﾄ一覧からの選択にします");
    Label("ﾄﾞﾛｯﾌﾟﾘｽﾄ", 12, top + 3);
    new wxRadioButton(this, idNoList, ToWx("なし"), wxPoint(100, top), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idAutomatic, ToWx("自動"), wxPoint(170, top));
    new wxRadioButton(this, idManual, ToWx("手動"), wxPoint(240, top));

    // Empty placeholder window that the grid takes over in InitTypeFields through
    // AttachToDialogItem(this, idGrid).
    new wxWindow(this, idGrid, wxPoint(100, top + 30), wxSize(264, 150));
    const struct
    {
        int id;
        const char* text;
        const char* tooltip;
        int y;
    } buttons[] = {
        {idAdd, "追加", "新しいﾄﾞﾛｯﾌﾟﾃﾞｰﾀを追加します", 30},
        {idInsert, "挿入", "ｶｰｿﾙ位置に新しいﾄﾞﾛｯﾌﾟﾃﾞｰﾀを追加します", 60},
        {idDelete, "削除", "ｶｰｿﾙ位置のﾄﾞﾛｯﾌﾟﾃﾞｰﾀを削除します", 90},
        {idMoveUp, "上へ", "ｶｰｿﾙ位置のﾄﾞﾛｯﾌﾟﾃﾞｰﾀを上に移動します", 120},
        {idMoveDown, "下へ", "ｶｰｿﾙ位置のﾄﾞﾛｯﾌﾟﾃﾞｰﾀを下に移動します", 150},
    };
    // Each button also gets a tooltip entry, and all of them must be added here in the
    // constructor, before the base OnInitDialog closes the item table.
    for (const auto& button : buttons) {
        AddItem(button.id, button.tooltip);
        new wxButton(this, button.id, ToWx(button.text), wxPoint(376, top + button.y), wxSize(80, 26));
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddChoice(); }, idAdd);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsertChoice(); }, idInsert);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteChoice(); }, idDelete);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoveChoiceUp(); }, idMoveUp);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoveChoiceDown(); }, idMoveDown);
}

void CListInfoChoiceDlg::InitTypeFields()
{
    // The radio group must be initialised before SetValue. The grid must be attached and its table
    // set up before it is filled. The entries must be loaded before FillAllRows, or the grid would
    // show an empty list.
    m_dropKind.Init(this, kDropKinds);
    m_dropKind.SetValue(CodeOf(m_record.dropType));
    m_grid->AttachToDialogItem(this, idGrid);
    m_grid->SetupTable();
    m_choices.Load(m_record.dropEntries);
    m_grid->FillAllRows();
}

void CListInfoChoiceDlg::ReadTypeFields(ColumnRecord& form)
{
    // Any code the group reports that KindOfCode cannot map gives the None fallback passed here.
    form.dropType = KindOfCode(m_dropKind.GetValue(), DropListKind::None);
    m_choices.Store(form.dropEntries);
}

bool CListInfoChoiceDlg::IsTypeModified()
{
    // Entry edits are counted through the list's own change flag, in addition to the base
    // m_changed that AfterChoiceEdit sets.
    return m_dropKind.IsModified() || m_choices.IsChanged();
}

bool CListInfoChoiceDlg::IsEditingInPlace() const
{
    return m_grid->IsEditing();
}

void CListInfoChoiceDlg::AfterChoiceEdit(int row)
{
    // A negative row from a list operation is treated as "nothing done", so the dialog is not
    // marked changed and the grid keeps its cursor.
    if (row < 0) {
        return;
    }
    m_changed = true;
    m_grid->FillAllRows();
    // The cursor moves only if the returned row is still a row of the list. Focus goes back to the
    // grid either way.
    if (m_choices.IsRow(row)) {
        m_grid->MoveToCell(0, row);
    }
    m_grid->SetFocus();
}

void CListInfoChoiceDlg::OnAddChoice()
{
    AfterChoiceEdit(m_choices.Add());
}

void CListInfoChoiceDlg::OnInsertChoice()
{
    // Insert, delete and the moves all act on the grid's current row. The list operation decides
    // what row, if any, to return.
    AfterChoiceEdit(m_choices.Insert(m_grid->CurrentRow()));
}

void CListInfoChoiceDlg::OnDeleteChoice()
{
    AfterChoiceEdit(m_choices.Delete(m_grid->CurrentRow()));
}

void CListInfoChoiceDlg::OnMoveChoiceUp()
{
    AfterChoiceEdit(m_choices.MoveUp(m_grid->CurrentRow()));
}

void CListInfoChoiceDlg::OnMoveChoiceDown()
{
    AfterChoiceEdit(m_choices.MoveDown(m_grid->CurrentRow()));
}
