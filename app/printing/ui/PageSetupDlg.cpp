/*
 * Runs the page setup dialog of a list: five tab pages, each loading from and saving to one
 * working CPageSetupModel, over a row of buttons. OnInitDialog loads every page; the store and
 * preview buttons first check the typed field texts, then save every page and commit the model,
 * then end the modal loop with IDOK or a preview command. Cancel ends the loop without saving, so
 * the list keeps its settings. Run reduces any other close code to IDCANCEL.
 */
#include "app/printing/ui/PageSetupDlg.h"

#include "app/printing/ui/BandSetupPage.h"
#include "app/printing/ui/ColumnSetupPage.h"
#include "app/printing/ui/LayoutSetupPage.h"
#include "app/printing/ui/MarginSetupPage.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

#include <wx/button.h>
#include <wx/notebook.h>

namespace {

enum : int
{
    idTabs = 1118,
    idListPreview = 1343,
    idSheetPreview = 1126,
    idStore = 1104,
    idCancel = IDCANCEL,
    idHelp = 1091,
};

// One label per entry of m_pages, in the same order; the loop below indexes both by the same tab
// number.
constexpr const char* kTabLabels[] = {"ﾚｲｱｳﾄ", "余白", "一覧ﾍｯﾀﾞ/ﾌｯﾀ", "単票ﾍｯﾀﾞ/ﾌｯﾀ", "項目"};

} // namespace

CPageSetupDlg::CPageSetupDlg(wxWindow* parent, CZantobyDoc& doc)
    : CAnchorDialog(parent, kTemplateId, "ページ設定", wxDefaultSize), m_model(doc)
{
    SetClientSize(wxSize(560, 470));
    SetHelpTopic("PageSetupDlg");
    m_tabs = new wxNotebook(this, idTabs, wxPoint(6, 6), wxSize(548, 410));
    // The third and fourth tabs are the same page class, built with false for the third and true
    // for the fourth.
    m_pages = {new CLayoutSetupPage(m_tabs), new CMarginSetupPage(m_tabs), new CBandSetupPage(m_tabs, false),
               new CBandSetupPage(m_tabs, true), new CColumnSetupPage(m_tabs)};
    for (size_t tab = 0; tab < m_pages.size(); ++tab) {
        m_tabs->AddPage(m_pages[tab], ToWx(kTabLabels[tab]), tab == 0);
    }
    const int top = 428;
    new wxButton(this, idListPreview, ToWx("一覧ﾌﾟﾚﾋﾞｭｰ(&3)"), wxPoint(6, top), wxSize(120, 30));
    new wxButton(this, idSheetPreview, ToWx("単票ﾌﾟﾚﾋﾞｭｰ(&4)"), wxPoint(130, top), wxSize(120, 30));
    auto* store = new wxButton(this, idStore, ToWx("設定(Enter)"), wxPoint(268, top), wxSize(94, 30));
    new wxButton(this, idCancel, ToWx("取消(Esc)"), wxPoint(366, top), wxSize(94, 30));
    new wxButton(this, idHelp, ToWx("ﾍﾙﾌﾟ(&H)"), wxPoint(464, top), wxSize(90, 30));
    // The store button is both the default and the affirmative button, and the cancel id is the
    // escape id, so Enter stores and Esc cancels.
    store->SetDefault();
    SetAffirmativeId(idStore);
    SetEscapeId(idCancel);
    // The store button and both preview buttons share one handler, which stores and then picks the
    // close code from the button's id.
    Bind(wxEVT_BUTTON, &CPageSetupDlg::OnStoreAndClose, this, idStore);
    Bind(wxEVT_BUTTON, &CPageSetupDlg::OnStoreAndClose, this, idListPreview);
    Bind(wxEVT_BUTTON, &CPageSetupDlg::OnStoreAndClose, this, idSheetPreview);
    Bind(wxEVT_BUTTON, &CPageSetupDlg::OnCancel, this, idCancel);
    Bind(wxEVT_BUTTON, &CPageSetupDlg::OnHelp, this, idHelp);
}

bool CPageSetupDlg::OnInitDialog()
{
    // All pages read the same working model, so nothing reaches the list before Store commits it.
    for (CPageSetupPage* page : m_pages) {
        page->Load(m_model);
    }
    return true;
}

int CPageSetupDlg::Run()
{
    // Any other close code, such as one from closing the window itself, counts as a cancel.
    const int result = DoModal();
    return result == IDOK || result == ID_FILE_PREVIEW_LIST || result == ID_FILE_PREVIEW_SHEET ? result
                                                                                               : IDCANCEL;
}

void CPageSetupDlg::Store()
{
    // Every page saves into the model before the single Commit.
    for (CPageSetupPage* page : m_pages) {
        page->Save(m_model);
    }
    m_model.Commit();
}

void CPageSetupDlg::OnStoreAndClose(wxCommandEvent& event)
{
    // Rejected field text keeps the dialog open, with nothing saved or committed.
    if (!AcceptFieldTexts()) {
        return;
    }
    Store();
    switch (event.GetId()) {
    case idListPreview:
        EndModal(ID_FILE_PREVIEW_LIST);
        break;
    case idSheetPreview:
        EndModal(ID_FILE_PREVIEW_SHEET);
        break;
    default:
        EndModal(IDOK);
        break;
    }
}

void CPageSetupDlg::OnCancel(wxCommandEvent&)
{
    EndModal(IDCANCEL);
}

void CPageSetupDlg::OnHelp(wxCommandEvent&)
{
    // Help is passed on as a wxID_HELP button event through this dialog's own handlers.
    wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
    help.SetEventObject(this);
    ProcessEvent(help);
}
