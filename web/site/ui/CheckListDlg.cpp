/*
 * Shows six check boxes, one per member of InputCheckSwitches, and returns the chosen set. kBoxes
 * ties each box's id and label to its switch through a pointer to member, so the constructor,
 * OnInitDialog and OnOK all walk the same table in the same order. Run copies the caller's
 * switches in before DoModal, OnInitDialog checks the boxes from them, and OnOK reads the boxes
 * into a fresh set. That set is written back to the caller only after OK.
 */
#include "web/site/ui/CheckListDlg.h"

#include "list/IListFeedback.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "shell/ui/ResourceBitmaps.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace {

constexpr int kTemplateId = 211;

// One check box: its control id, its label, and the switch it reads and writes.
struct Box
{
    int id;
    const char* label;
    // A pointer to a bool member, so one loop can read or set any switch as switches.*flag.
    bool InputCheckSwitches::*flag;
};

// In the order of the list file's switches.
const Box kBoxes[] = {
    {1211, "未入力（必須入力項目のみ）", &InputCheckSwitches::required},
    {1212, "重複値入力（重複入力禁止項目のみ）", &InputCheckSwitches::unique},
    {1059, "外字の使用", &InputCheckSwitches::gaiji},
    {1061, "特殊文字の使用", &InputCheckSwitches::special},
    {1058, "半角カナの使用", &InputCheckSwitches::kana},
    {1001, "関連する写真ﾌｧｲﾙが見つからない", &InputCheckSwitches::files},
};

// The anchor table: the six boxes carry the down/up flags, OK and Cancel follow the right and
// bottom edges, Help only the bottom, and the all-zero entry ends the table.
const DialogItemInfo kItems[] = {
    {1211, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {1212, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {1059, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {1061, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {1058, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {1001, DIF_DOWN_NEXT | DIF_UP_PREVIOUS, kDefaultColor, kDefaultColor, 0, nullptr},
    {wxID_OK, DIF_MOVE_RIGHT | DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {wxID_CANCEL, DIF_MOVE_RIGHT | DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {wxID_HELP, DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0, nullptr},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

} // namespace

// Controls sit at fixed positions; the boxes are 28 pixels apart, from 44 down to 184, above the
// buttons at 222.
CCheckListDlg::CCheckListDlg(wxWindow* parent, IListFeedback& feedback)
    : CAnchorDialog(parent, kTemplateId, "ﾘｽﾄ入力内容ﾁｪｯｸ", wxSize(380, 290)), m_feedback(feedback)
{
    SetHelpTopic("CheckListDlg");
    new wxStaticText(this, wxID_ANY, ToWx("Webﾌｧｲﾙを作成する前に下記の内容をﾁｪｯｸします"), wxPoint(16, 14));
    int y = 44;
    for (const Box& box : kBoxes) {
        new wxCheckBox(this, box.id, ToWx(box.label), wxPoint(28, y));
        y += 28;
    }
    new wxButton(this, wxID_HELP, ToWx("ﾍﾙﾌﾟ(&H)"), wxPoint(16, 222), wxSize(96, 30));
    auto* run = new wxButton(this, wxID_OK, ToWx("実行(Enter)"), wxPoint(162, 222), wxSize(96, 30));
    new wxButton(this, wxID_CANCEL, ToWx("取消(Esc)"), wxPoint(266, 222), wxSize(96, 30));
    // Enter runs the check.
    run->SetDefault();
    // OK goes through OnOK, which can refuse to close the dialog.
    Bind(wxEVT_BUTTON, &CCheckListDlg::OnOK, this, wxID_OK);
}

// On cancel the caller's switches are left as they were.
int CCheckListDlg::Run(wxWindow* parent, IListFeedback& feedback, InputCheckSwitches& switches)
{
    CCheckListDlg dialog(parent, feedback);
    dialog.switches = switches;
    if (dialog.DoModal() != wxID_OK) {
        return IDCANCEL;
    }
    switches = dialog.switches;
    return IDOK;
}

bool CCheckListDlg::OnInitDialog()
{
    SetIcons(CResourceBitmaps::GetProgramIcons());
    SetAnchorTable(kItems, true);
    for (const Box& box : kBoxes) {
        SetItemCheck(box.id, switches.*box.flag, true);
    }
    return true;
}

void CCheckListDlg::OnOK(wxCommandEvent&)
{
    InputCheckSwitches chosen;
    for (const Box& box : kBoxes) {
        chosen.*box.flag = IsItemChecked(box.id);
    }
    // A set equal to a default-constructed one counts as no test chosen; the warning is shown and
    // the dialog stays open.
    if (chosen == InputCheckSwitches()) {
        m_feedback.ShowWarningMessage(kNothingToCheck, MB_OK);
        return;
    }
    // The choice is stored before EndModal, so Run can copy it back.
    switches = chosen;
    EndModal(wxID_OK);
}
