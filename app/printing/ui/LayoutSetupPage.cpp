/*
 * Builds the page-setup tab for the printer, paper and orientation, the list-printing options and
 * the single-sheet options, and moves them to and from the model's PrintSettings. Load fills the
 * printer choice from the model, remembers the stored paper and lists the chosen printer's papers.
 * Changing the printer refills the paper list and keeps the selected paper when the new printer
 * offers it. Each of the three font choices has a sample text that is redrawn in that face and
 * resized to fit. Save writes every control back, converting sizes with FromShown.
 */
#include "app/printing/ui/LayoutSetupPage.h"

#include "app/printing/PageSetupModel.h"
#include "foundation/PaperList.h"
#include "foundation/TypedEditFormats.h"
#include "list/PrintSettings.h"
#include "platform/canvas/FontMapper.h"
#include "platform/ui/WxText.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

enum : int
{
    idPrinter = 1135,
    idPaper = 1137,
    idPortrait = 1116,
    idLandscape = 1117,
    idScale = 1125,
    idFitToWidth = 1127,
    idListFont = 1128,
    idListFontSize = 1132,
    idListPhotoSize = 1129,
    idPhotosPerLine = 1134,
    idListSample = 1146,
    idSheetFont = 1131,
    idSheetFontSize = 1071,
    idSheetPhotoSize = 1130,
    idHighQuality = 1348,
    idCaptionFont = 1139,
    idCaptionFontSize = 1072,
    idSheetSample = 1147,
    idCaptionSample = 1148,
};

const IntegerFormat kScale{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, PrintSettings::kMaxListScale,
                           PrintSettings::kMinListScale};
const IntegerFormat kPhotosPerLine{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, 20, 1};
const RealFormat kFontSize{NF_MAXIMUM | NF_MINIMUM, 1, 12.0, 6.0};
const RealFormat kListPhotoSize{NF_MAXIMUM | NF_MINIMUM, 1, 50.0, 8.0};
const RealFormat kSheetPhotoSize{NF_MAXIMUM | NF_MINIMUM, 1, 100.0, 20.0};

// Shown in each chosen face so the user sees kana, digits and Latin letters in that face.
constexpr const char* kSampleText = "あア123AB";
// Room beside a sample's text for the pixels a glyph draws past its advance; the height of the
// line it stands on.
constexpr int kSampleMargin = 2;
constexpr int kSampleHeight = 22;

} // namespace

CLayoutSetupPage::CLayoutSetupPage(wxWindow* parent) : CPageSetupPage(parent, 235)
{
    AddLabel("ﾌﾟﾘﾝﾀ", 10, 10);
    m_printer = new wxChoice(this, idPrinter, wxDefaultPosition, wxSize(260, -1));
    PlaceInRow(m_printer, 80, 10);
    AddLabel("用紙", 10, 44);
    m_paper = new wxChoice(this, idPaper, wxDefaultPosition, wxSize(260, -1));
    PlaceInRow(m_paper, 80, 44);
    // wxRB_GROUP on the portrait radio starts the group, so the two orientation radios exclude
    // each other.
    m_portrait = new wxRadioButton(this, idPortrait, ToWx("縦"), wxPoint(370, 14), wxDefaultSize, wxRB_GROUP);
    m_landscape = new wxRadioButton(this, idLandscape, ToWx("横"), wxPoint(430, 14));

    // The static box only frames its area; the controls below are children of the page, placed
    // inside it by their coordinates.
    new wxStaticBox(this, wxID_ANY, ToWx("一覧印刷"), wxPoint(5, 80), wxSize(262, 270));
    AddLabel("倍率(%)", 15, 104);
    AddIntegerSpin(m_scale, idScale, 110, 104, &kScale);
    m_fitToWidth = new wxCheckBox(this, idFitToWidth, ToWx("幅で自動調整"), wxPoint(15, 136));
    AddLabel("文字", 15, 164);
    m_listFont = AddFontChoice(idListFont, 55, 164);
    AddLabel("ｻｲｽﾞ(pt)", 15, 196);
    AddRealSpin(m_listFontSize, idListFontSize, 110, 196, &kFontSize, 0.5);
    // Placed on the size row, but only a change of the font choice redraws it, not a change of the
    // size spin.
    m_listSample = AddSample(idListSample, 186, 200);
    AddLabel("写真(mm)", 15, 228);
    AddRealSpin(m_listPhotoSize, idListPhotoSize, 110, 228, &kListPhotoSize, 1.0);
    AddLabel("横の枚数", 15, 260);
    AddIntegerSpin(m_photosPerLine, idPhotosPerLine, 110, 260, &kPhotosPerLine);

    new wxStaticBox(this, wxID_ANY, ToWx("単票印刷"), wxPoint(272, 80), wxSize(268, 270));
    AddLabel("文字", 280, 104);
    m_sheetFont = AddFontChoice(idSheetFont, 320, 104);
    AddLabel("ｻｲｽﾞ(pt)", 280, 136);
    AddRealSpin(m_sheetFontSize, idSheetFontSize, 375, 136, &kFontSize, 0.5);
    m_sheetSample = AddSample(idSheetSample, 451, 140);
    AddLabel("写真(mm)", 280, 168);
    AddRealSpin(m_sheetPhotoSize, idSheetPhotoSize, 375, 168, &kSheetPhotoSize, 1.0);
    m_highQuality = new wxCheckBox(this, idHighQuality, ToWx("高品質"), wxPoint(280, 200));
    AddLabel("写真名", 280, 232);
    m_captionFont = AddFontChoice(idCaptionFont, 320, 232);
    AddLabel("ｻｲｽﾞ(pt)", 280, 264);
    AddRealSpin(m_captionFontSize, idCaptionFontSize, 375, 264, &kFontSize, 0.5);
    m_captionSample = AddSample(idCaptionSample, 451, 268);

    // Only the printer and the three font choices get handlers; every other control is read only
    // when Save runs.
    Bind(wxEVT_CHOICE, &CLayoutSetupPage::OnPrinterChanged, this, idPrinter);
    Bind(wxEVT_CHOICE, &CLayoutSetupPage::OnFontChanged, this, idListFont);
    Bind(wxEVT_CHOICE, &CLayoutSetupPage::OnFontChanged, this, idSheetFont);
    Bind(wxEVT_CHOICE, &CLayoutSetupPage::OnFontChanged, this, idCaptionFont);
}

// The page is the sample's wx parent and owns it.
wxStaticText* CLayoutSetupPage::AddSample(int id, int x, int y)
{
    // ShowSample sizes it to the text in each face it shows.
    return new wxStaticText(this, id, ToWx(kSampleText), wxPoint(x, y), wxDefaultSize, wxST_NO_AUTORESIZE);
}

void CLayoutSetupPage::Load(CPageSetupModel& model)
{
    const PrintSettings& settings = model.Settings();
    m_model = &model;
    const CPrinterList& printers = model.Printers();
    // Printers are appended in the model's order, so a choice index matches the printer index that
    // ChosenPrinter returns and PapersOf takes.
    for (int i = 0; i < printers.GetSize(); ++i) {
        m_printer->Append(ToWx(printers.GetItem(i)->printerName));
    }
    m_printer->SetSelection(model.ChosenPrinter());
    // The paper to aim for when the list is refilled, and the id Save falls back on when no paper
    // entry is selected.
    m_paperKept = settings.paper;
    // Must follow the printer selection and the assignment of m_model, because FillPapers lists
    // the selected printer's papers and leaves the list empty without a model.
    FillPapers(settings.paper);
    (settings.orientation == 2 ? m_landscape : m_portrait)->SetValue(true);

    m_scale.GetEdit().SetInteger(settings.listScale);
    m_fitToWidth->SetValue(settings.fitToWidth);
    LoadFontChoice(m_listFont, settings.listFont);
    m_listFontSize.GetEdit().SetReal(CPageSetupModel::ToShown(settings.listFontSize));
    m_listPhotoSize.GetEdit().SetReal(CPageSetupModel::ToShown(settings.listPhotoSize));
    m_photosPerLine.GetEdit().SetInteger(settings.photosPerLine);
    LoadFontChoice(m_sheetFont, settings.sheetFont);
    m_sheetFontSize.GetEdit().SetReal(CPageSetupModel::ToShown(settings.sheetFontSize));
    m_sheetPhotoSize.GetEdit().SetReal(CPageSetupModel::ToShown(settings.sheetPhotoSize));
    m_highQuality->SetValue(settings.highQuality);
    LoadFontChoice(m_captionFont, settings.captionFont);
    m_captionFontSize.GetEdit().SetReal(CPageSetupModel::ToShown(settings.captionFontSize));
    // Drawn last, once the font choices hold the loaded faces.
    ShowSample(m_listSample, m_listFont);
    ShowSample(m_sheetSample, m_sheetFont);
    ShowSample(m_captionSample, m_captionFont);
}

void CLayoutSetupPage::Save(CPageSetupModel& model)
{
    PrintSettings& settings = model.Settings();
    // Without printers the settings keep theirs.
    if (m_printer->GetSelection() != wxNOT_FOUND) {
        settings.device = SelectedText(m_printer);
    }
    // Each entry carries its paper id as client data, set by FillPapers; with nothing selected,
    // the kept id is passed on, and PaperToKeep decides what is stored.
    const int paper = m_paper->GetSelection();
    settings.paper = CPageSetupModel::PaperToKeep(
        paper != wxNOT_FOUND ? static_cast<int>(reinterpret_cast<intptr_t>(m_paper->GetClientData(paper)))
                             : m_paperKept);
    // Landscape is stored as 2 and portrait as 1; Load reads 2 as landscape and any other value as
    // portrait.
    settings.orientation = m_landscape->GetValue() ? 2 : 1;
    settings.listScale = m_scale.GetEdit().GetInteger();
    settings.fitToWidth = m_fitToWidth->GetValue();
    settings.listFont = SelectedText(m_listFont);
    settings.listFontSize = CPageSetupModel::FromShown(m_listFontSize.GetEdit().GetReal());
    settings.listPhotoSize = CPageSetupModel::FromShown(m_listPhotoSize.GetEdit().GetReal());
    settings.photosPerLine = m_photosPerLine.GetEdit().GetInteger();
    settings.sheetFont = SelectedText(m_sheetFont);
    settings.sheetFontSize = CPageSetupModel::FromShown(m_sheetFontSize.GetEdit().GetReal());
    settings.sheetPhotoSize = CPageSetupModel::FromShown(m_sheetPhotoSize.GetEdit().GetReal());
    settings.highQuality = m_highQuality->GetValue();
    settings.captionFont = SelectedText(m_captionFont);
    settings.captionFontSize = CPageSetupModel::FromShown(m_captionFontSize.GetEdit().GetReal());
}

// Clears the list, then, once a model is loaded, lists the selected printer's papers and selects
// the entry ChoosePaper picks for the wanted id. A negative result leaves nothing selected.
void CLayoutSetupPage::FillPapers(int paper)
{
    m_paper->Clear();
    if (m_model == nullptr) {
        return;
    }
    const CPaperList& papers = m_model->PapersOf(m_printer->GetSelection());
    for (int i = 0; i < papers.GetSize(); ++i) {
        const CPaperItem* item = papers.GetItem(i);
        // The paper id travels in the void* client data through intptr_t, and Save and
        // OnPrinterChanged cast it back the same way.
        m_paper->Append(ToWx(item->name), reinterpret_cast<void*>(static_cast<intptr_t>(item->paperId)));
    }
    const int chosen = CPageSetupModel::ChoosePaper(papers, paper);
    if (chosen >= 0) {
        m_paper->SetSelection(chosen);
    }
}

void CLayoutSetupPage::OnPrinterChanged(wxCommandEvent&)
{
    // The current selection replaces the kept paper before the list is cleared, so the paper
    // carries over when the new printer has it. With nothing selected, the previous kept id stays.
    // For example, with paper id 9 selected, a printer change calls FillPapers(9).
    const int paper = m_paper->GetSelection();
    if (paper != wxNOT_FOUND) {
        m_paperKept = static_cast<int>(reinterpret_cast<intptr_t>(m_paper->GetClientData(paper)));
    }
    FillPapers(m_paperKept);
}

void CLayoutSetupPage::OnFontChanged(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case idListFont:
        ShowSample(m_listSample, m_listFont);
        break;
    case idSheetFont:
        ShowSample(m_sheetSample, m_sheetFont);
        break;
    // Only idCaptionFont remains among the ids bound to this handler.
    default:
        ShowSample(m_captionSample, m_captionFont);
        break;
    }
}

void CLayoutSetupPage::ShowSample(wxStaticText* sample, const wxChoice* font)
{
    // Maps the chosen face name to a family name that is passed to wxFont.
    const std::string family = FontMapper::FamilyFor(SelectedText(font));
    // The font is 16 pixels high with its width left to the font, so the sample ignores the size
    // spins.
    sample->SetFont(wxFont(wxFontInfo(wxSize(0, 16)).FaceName(wxString::FromUTF8(family.c_str()))));
    // The toolkit would size the sample to its text in the former face, measuring the new one
    // only when it draws, and cut or wrap the rest of the text out of sight; measured in the new
    // face here, the whole sample shows.
    const wxSize text = sample->GetTextExtent(sample->GetLabel());
    // The width gains kSampleMargin and the height is at least kSampleHeight. For example, text
    // measured at 70x15 gives a 72x22 sample, and text at 70x25 gives 72x25.
    sample->SetSize(wxSize(text.x + kSampleMargin, std::max(text.y, kSampleHeight)));
}
