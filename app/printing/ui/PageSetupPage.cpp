/*
 * Provides the shared helpers of the page setup tabs: labels and fields placed in rows
 * kFieldHeight pixels tall, spin fields attached over placeholder windows, and drop lists of font
 * faces. Each page builds its controls with these helpers in its constructor, then fills them in
 * Load and reads them back in Save through LoadFontChoice and SelectedText.
 */
#include "app/printing/ui/PageSetupPage.h"

#include "app/printing/PageSetupModel.h"
#include "foundation/FontList.h"
#include "foundation/ui/SpinEdit.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/WxText.h"

#include <wx/choice.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kSpinWidth = 70;
constexpr int kFieldHeight = 26;

} // namespace

CPageSetupPage::CPageSetupPage(wxWindow* parent, int templateId)
    : wxPanel(parent, templateId), m_templateId(templateId)
{
}

void CPageSetupPage::AddLabel(const char* text, int x, int y)
{
    // The label is lowered by 4 pixels so that it stands near the middle of its row.
    new wxStaticText(this, wxID_ANY, ToWx(text), wxPoint(x, y + 4));
}

void CPageSetupPage::PlaceInRow(wxWindow* field, int x, int y)
{
    // wx's own height for a field can be less than the one the toolkit draws its text and frame in.
    const int height = std::max(field->GetSize().y, GtkGlue::GetMinimumSize(*field).y);
    field->SetSize(x, y + (kFieldHeight - height) / 2, field->GetSize().x, height);
}

void CPageSetupPage::AddIntegerSpin(CSpinEdit& spin, int id, int x, int y, const IntegerFormat* format)
{
    // The placeholder carries the spin's id, position and size, and AttachToDialogItem then finds
    // it by that id on this page.
    new wxWindow(this, id, wxPoint(x, y), wxSize(kSpinWidth, kFieldHeight));
    spin.AttachToDialogItem(this, id, nullptr);
    // Integer spins step by 1.
    spin.SetIntegerFormat(format, 1);
}

void CPageSetupPage::AddRealSpin(CSpinEdit& spin, int id, int x, int y, const RealFormat* format, double step)
{
    new wxWindow(this, id, wxPoint(x, y), wxSize(kSpinWidth, kFieldHeight));
    spin.AttachToDialogItem(this, id, nullptr);
    spin.SetRealFormat(format, step);
}

wxChoice* CPageSetupPage::AddFontChoice(int id, int x, int y)
{
    auto* choice = new wxChoice(this, id, wxDefaultPosition, wxSize(200, -1));
    PlaceInRow(choice, x, y);
    return choice;
}

void CPageSetupPage::LoadFontChoice(wxChoice* choice, const CString& face)
{
    // The font list is enumerated only once, the first time any page fills a font choice, and is
    // then shared by every page and dialog.
    static CFontList fonts;
    if (fonts.GetSize() == 0) {
        fonts.EnumFonts();
    }
    // Clearing first keeps a second Load from appending the faces again.
    choice->Clear();
    const std::vector<CString> faces = CPageSetupModel::FontChoices(fonts, face);
    for (const CString& name : faces) {
        choice->Append(ToWx(name));
    }
    // An empty face selects the fixed default face rather than leaving no selection.
    choice->SetStringSelection(ToWx(face.IsEmpty() ? CString("ＭＳ 明朝") : face));
}

CString CPageSetupPage::SelectedText(const wxChoice* choice)
{
    return FromWx(choice->GetStringSelection());
}
