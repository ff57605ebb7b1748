/*
 * A dialog for finding across lists. The constructor places the controls at fixed positions.
 * OnInitDialog attaches the folder field and the radio group and copies the form into the
 * controls. OnExtract copies the controls back, lets the form check them, and stores the form and
 * ends the dialog only when the check passes. The form is shared with the caller.
 */
#include "app/find/ui/GlobalFindDlg.h"

#include "app/find/GlobalFindForm.h"
#include "app/find/ui/ExtractButtons.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/GlobalFindSettings.h"
#include "platform/ui/WxText.h"
#include "shell/ui/ResourceBitmaps.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace {

constexpr int IDC_FOLDER = 1000;
constexpr int IDC_KEYWORDS = 1106;
constexpr int IDC_WHOLE = 1107;
constexpr int IDC_CASE = 1108;
constexpr int IDC_AND = 1114;
constexpr int IDC_OR = 1115;
constexpr int IDC_OPEN_FOLDER = 1167;
constexpr int IDC_EXTRACT = CGlobalFindDlg::kExtractId;
constexpr int IDC_CANCEL = 2;

// Each entry gives a control id, its layout flags and its description text. The all-zero entry
// ends the table.
const DialogItemInfo kItems[] = {
    {IDC_FOLDER, DIF_SIZE_RIGHT, kDefaultColor, kDefaultColor, 0, "検索対象のﾌｫﾙﾀﾞを入力します"},
    {IDC_KEYWORDS, DIF_SIZE_RIGHT, kDefaultColor, kDefaultColor, 0,
     "検索するｷｰﾜｰﾄﾞを入力します、複数のｷｰﾜｰﾄﾞを指定する場合はｽﾍﾟｰｽで区切ります"},
    {IDC_AND, DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0,
     "指定したｷｰﾜｰﾄﾞを全て含むﾃﾞｰﾀを一覧に表示します"},
    {IDC_OR, DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0,
     "指定したｷｰﾜｰﾄﾞのどれかを含むﾃﾞｰﾀを一覧に表示します"},
    {IDC_WHOLE, DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0,
     "文字列を比較するときに完全に一致する事を条件にします"},
    {IDC_CASE, DIF_MOVE_BOTTOM, kDefaultColor, kDefaultColor, 0,
     "文字列を比較するときに大文字と小文字を区別します"},
    {IDC_EXTRACT, DIF_MOVE_BOTTOM | DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0,
     "指定した条件で抽出を実行して、このﾀﾞｲｱﾛｸﾞを閉じます"},
    {IDC_CANCEL, DIF_MOVE_BOTTOM | DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0,
     "操作を取り消して、このﾀﾞｲｱﾛｸﾞを閉じます"},
    {CAnchorDialog::kHelpButtonId, DIF_MOVE_BOTTOM | DIF_MOVE_RIGHT, kDefaultColor, kDefaultColor, 0,
     "ﾍﾙﾌﾟを表示します"},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

// IDC_AND gives combine 0 and IDC_OR gives 1, which the form stores as anyMatch. The zero pair
// ends the list.
const RadioGroupItem kCombine[] = {{IDC_AND, 0}, {IDC_OR, 1}, {0, 0}};

} // namespace

CGlobalFindDlg::CGlobalFindDlg(wxWindow* parent, CGlobalFindForm& form)
    : CAnchorDialog(parent, 224, "ｸﾞﾛｰﾊﾞﾙ抽出", wxDefaultSize), m_form(form)
{
    SetClientSize(440, 200);
    SetHelpTopic("GlobalFindDlg");
    SetIcons(CResourceBitmaps::GetProgramIcons());
    new wxCheckBox(this, IDC_OPEN_FOLDER, ToWx("指定ﾌｫﾙﾀﾞのﾘｽﾄを開いて検索する"), wxPoint(10, 10));
    // A plain window marks where the folder field goes; OnInitDialog attaches m_folder to this
    // item.
    new wxWindow(this, IDC_FOLDER, wxPoint(30, 34), wxSize(400, 24));
    new wxStaticText(this, wxID_ANY, ToWx("ｷｰﾜｰﾄﾞ"), wxPoint(10, 74));
    m_keywords = new wxComboBox(this, IDC_KEYWORDS, wxString(), wxPoint(80, 70), wxSize(350, -1));
    new wxRadioButton(this, IDC_AND, ToWx("AND検索"), wxPoint(80, 106), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, IDC_OR, ToWx("OR検索"), wxPoint(180, 106));
    new wxCheckBox(this, IDC_WHOLE, ToWx("単語単位で検索"), wxPoint(10, 136));
    new wxCheckBox(this, IDC_CASE, ToWx("大文字と小文字を区別する"), wxPoint(10, 162));
    // Starting at x = 230, the help button ends at 230 + 136 + 64 = 430, inside the 440-wide
    // client area.
    AddExtractButtons(*this, IDC_EXTRACT, IDC_CANCEL, wxPoint(230, 160));
    Bind(wxEVT_BUTTON, &CGlobalFindDlg::OnExtract, this, IDC_EXTRACT);
}

bool CGlobalFindDlg::OnInitDialog()
{
    // The table is set before m_folder is attached, because the attach reads this item's entry
    // through FindItemInfo.
    SetAnchorTable(kItems, true);
    m_folder.AttachToDialogItem(this, IDC_FOLDER, FindItemInfo(IDC_FOLDER));
    m_folder.SetFolderMode(false);
    m_combine.Init(this, kCombine);

    SetItemCheck(IDC_OPEN_FOLDER, m_form.openFolderLists, true);
    m_folder.SetPath(m_form.folder);
    // The settings' keyword history fills the drop list, and then the form's typed text goes into
    // the box.
    for (const CString& entry : m_form.GetSettings().keywordHistory) {
        m_keywords->Append(ToWx(entry));
    }
    m_keywords->SetValue(ToWx(m_form.keywordText));
    m_combine.SetValue(m_form.combine);
    SetItemCheck(IDC_WHOLE, m_form.wholeText, true);
    SetItemCheck(IDC_CASE, m_form.caseSensitive, true);
    m_keywords->SetFocus();
    return true;
}

void CGlobalFindDlg::OnExtract(wxCommandEvent&)
{
    // If AcceptFieldTexts fails, the dialog stays open and the form is untouched.
    if (!AcceptFieldTexts()) {
        return;
    }
    m_form.openFolderLists = IsItemChecked(IDC_OPEN_FOLDER);
    m_form.folder = m_folder.GetPath();
    m_form.keywordText = FromWx(m_keywords->GetValue());
    m_form.combine = m_combine.GetValue();
    m_form.wholeText = IsItemChecked(IDC_WHOLE);
    m_form.caseSensitive = IsItemChecked(IDC_CASE);
    // On a warning the form fields are already updated, but the settings are not, because Store
    // runs only after Check passes. The dialog stays open.
    if (const std::optional<WarningNumber> warning = m_form.Check()) {
        wxGetApp().ShowWarningMessage(*warning, 0);
        return;
    }
    m_form.Store();
    EndModal(IDC_EXTRACT);
}
