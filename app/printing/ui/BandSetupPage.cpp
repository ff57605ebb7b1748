/*
 * Builds the header and footer controls of one page-setup tab and moves their values to and from a
 * CPageSetupModel, using either the single-sheet bands or the list-page bands as chosen at
 * construction. Each band has a print check, a text field, three alignment radios, a font choice,
 * a size spin and a preview. Load stores the model, and from then on any change to a band's check,
 * text, alignment or font expands that band's text through the model and repaints its preview.
 * Before Load, such changes repaint nothing. Save writes every control back, converting the size
 * with FromShown.
 */
#include "app/printing/ui/BandSetupPage.h"

#include "app/printing/PageSetupModel.h"
#include "app/printing/ui/BandPreview.h"
#include "foundation/TypedEditFormats.h"
#include "list/HeaderFooterSettings.h"
#include "platform/ui/WxText.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Per band: check, text, the three alignments, font, size, preview.
constexpr int kHeaderIds[] = {1133, 1155, 1149, 1150, 1151, 1119, 1142, 1144};
// OnChange treats an event as a footer event only when its id appears in this array, so the two id
// arrays must not share any id.
constexpr int kFooterIds[] = {1138, 1156, 1152, 1153, 1154, 1122, 1143, 1145};
// The radio labels in the order of the alignment codes 0 to 2, which LoadBand and AlignmentOf use
// as radio indices.
constexpr const char* kAlignments[] = {"左", "中央", "右"};

const RealFormat kFontSize{NF_MAXIMUM | NF_MINIMUM, 1, 12.0, 6.0};

} // namespace

CBandSetupPage::CBandSetupPage(wxWindow* parent, bool sheets) : CPageSetupPage(parent, 237), m_sheets(sheets)
{
    // AddBand lays out every row relative to y, down to the preview at y+96 to y+140, so the
    // footer starts at 180, clear of the header.
    AddBand(m_bands[0], 10, kHeaderIds, "ヘッダを印刷する");
    AddBand(m_bands[1], 180, kFooterIds, "フッタを印刷する");
}

void CBandSetupPage::AddBand(Band& band, int y, const int* ids, const char* label)
{
    band.shown = new wxCheckBox(this, ids[0], ToWx(label), wxPoint(10, y));
    band.text = new wxTextCtrl(this, ids[1], wxEmptyString, wxDefaultPosition, wxSize(320, -1));
    PlaceInRow(band.text, 10, y + 28);
    for (int i = 0; i < 3; ++i) {
        // wxRB_GROUP on the first radio starts a new group, so each band's three radios exclude
        // each other but not the other band's radios.
        band.align[i] =
            new wxRadioButton(this, ids[2 + i], ToWx(kAlignments[i]), wxPoint(350 + i * 60, y + 30),
                              wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        Bind(wxEVT_RADIOBUTTON, &CBandSetupPage::OnChange, this, ids[2 + i]);
    }
    AddLabel("文字", 10, y + 62);
    band.font = AddFontChoice(ids[5], 50, y + 62);
    AddLabel("ｻｲｽﾞ(pt)", 270, y + 62);
    AddRealSpin(band.size, ids[6], 340, y + 62, &kFontSize, 0.5);
    band.preview = new CBandPreview(this, ids[7], wxPoint(10, y + 96), wxSize(510, 44));
    // The size spin gets no handler, since SetSample takes no size and the preview draws at a
    // fixed height.
    Bind(wxEVT_CHECKBOX, &CBandSetupPage::OnChange, this, ids[0]);
    Bind(wxEVT_TEXT, &CBandSetupPage::OnChange, this, ids[1]);
    Bind(wxEVT_CHOICE, &CBandSetupPage::OnChange, this, ids[5]);
}

HeaderFooterSettings& CBandSetupPage::SettingsOf(CPageSetupModel& model, int band) const
{
    PrintSettings& settings = model.Settings();
    if (m_sheets) {
        // Band 0 is the header and band 1 the footer, here and in m_bands and m_samples.
        return band == 0 ? settings.pageHeader : settings.pageFooter;
    }
    return band == 0 ? settings.listHeader : settings.listFooter;
}

void CBandSetupPage::Load(CPageSetupModel& model)
{
    // Stored before RefreshSample runs, which does nothing while m_model is null.
    m_model = &model;
    for (int band = 0; band < 2; ++band) {
        LoadBand(m_bands[band], SettingsOf(model, band));
        RefreshSample(band);
    }
}

void CBandSetupPage::LoadBand(Band& band, const HeaderFooterSettings& settings)
{
    band.shown->SetValue(settings.shown);
    // ChangeValue emits no wxEVT_TEXT, so loading does not trigger OnChange; Load refreshes the
    // sample once afterwards instead.
    band.text->ChangeValue(ToWx(settings.text));
    band.align[CodeOf(settings.align)]->SetValue(true);
    LoadFontChoice(band.font, settings.fontName);
    // The edit shows the stored size converted by ToShown; SaveBand converts it back with
    // FromShown.
    band.size.GetEdit().SetReal(CPageSetupModel::ToShown(settings.fontSize));
}

void CBandSetupPage::Save(CPageSetupModel& model)
{
    for (int band = 0; band < 2; ++band) {
        SaveBand(m_bands[band], SettingsOf(model, band));
    }
}

void CBandSetupPage::SaveBand(Band& band, HeaderFooterSettings& settings)
{
    settings.shown = band.shown->GetValue();
    settings.text = FromWx(band.text->GetValue());
    settings.align = AlignmentOf(band);
    settings.fontName = SelectedText(band.font);
    settings.fontSize = CPageSetupModel::FromShown(band.size.GetEdit().GetReal());
}

// Returns the alignment of the first checked radio, mapped from its index by KindOfCode, or Left
// when no radio is checked.
Alignment CBandSetupPage::AlignmentOf(const Band& band) const
{
    for (int i = 0; i < 3; ++i) {
        if (band.align[i]->GetValue()) {
            return KindOfCode(i, Alignment::Left);
        }
    }
    return Alignment::Left;
}

void CBandSetupPage::RefreshSample(int band)
{
    if (m_model == nullptr) {
        return;
    }
    Band& controls = m_bands[band];
    // Kept in m_samples, so HeaderSample and FooterSample return exactly what the previews show.
    m_samples[band] = m_model->SampleText(FromWx(controls.text->GetValue()));
    controls.preview->SetSample(m_samples[band], AlignmentOf(controls), SelectedText(controls.font),
                                controls.shown->GetValue());
}

void CBandSetupPage::OnChange(wxCommandEvent& event)
{
    const int id = event.GetId();
    // An id found in kFooterIds refreshes band 1, and any other id refreshes band 0. For example,
    // id 1156 refreshes the footer and id 1155 the header.
    RefreshSample(std::find(std::begin(kFooterIds), std::end(kFooterIds), id) != std::end(kFooterIds) ? 1
                                                                                                      : 0);
}
