/*
 * Modeless dialog that edits a WebListStyle: table width and spacing, the heading row and
 * single-page link options, three text and background colour pairs with a list background, and the
 * photo layout. The constructor places controls at fixed client coordinates and binds the events;
 * OnInitDialog attaches editors to the placeholder windows, sets m_initialised and fills the
 * controls from m_style. Colour buttons open one shared palette, and OnColorChosen writes the
 * chosen colour straight into m_style. ShowAt takes a snapshot of the style, and Apply, reached on
 * deactivation, cancel or close, copies the controls back, hides the dialog and tells the parent
 * only if the style changed.
 */
#include "web/site/ui/WebListStyleDlg.h"

#include "foundation/TypedEditFormats.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"
#include "shell/ui/ColorPaletteDlg.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <tuple>

namespace {

constexpr int kTemplateId = 256;

// idTopText to idDetailBack must stay six consecutive ids, a text and a back button for each of
// top, head and detail, because OnColorButton turns id - idTopText into a command offset; the
// three samples from idTopSample must also be consecutive.
enum : int
{
    idWidth = 1021,
    idUnitDot = 1275,
    idUnitPercent = 1342,
    idCellSpace = 1333,
    idCellBlank = 1332,
    idBorder = 1256,
    idTopShown = 1351,
    idTopHidden = 1352,
    idBackSample = 1346,
    idBackButton = 1260,
    idPageTop = 1340,
    idPageMark = 1341,
    idOpenIn = 1325,
    idTopSample = 1334,
    idHeadSample = 1335,
    idDetailSample = 1336,
    idTopText = 1326,
    idDetailBack = 1331,
    idPhotosShown = 1359,
    idPhotosHidden = 1365,
    idPhotoCount = 1411,
    idPhotoWrap = 1337,
    idPhotoBlankX = 1338,
    idPhotoBlankY = 1339,
};

// The combo box is filled with these constants, and Apply compares the selected text with
// kNewPage, so both places must use the same strings.
constexpr const char* kNewPage = "新しいﾍﾟｰｼﾞ";
constexpr const char* kSamePage = "移動";

const IntegerFormat kWidthFormat{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, 2048, 0};
const IntegerFormat kSpacingFormat{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, 64, 0};
const IntegerFormat kCountFormat{NF_SHOW_ZERO | NF_MAXIMUM | NF_MINIMUM, 20, 0};
const TextFormat kAnyText{TF_DIGITS | TF_UPPER | TF_LOWER | TF_HALF_KANA | TF_SYMBOLS | TF_DOUBLE_BYTE, 0, 0,
                          0};

// Each group maps button ids to values and ends with a zero id: unit is 0 for dot and 1 for
// percent, and both shown/hidden groups give 1 for shown.
const RadioGroupItem kUnits[] = {{idUnitDot, 0}, {idUnitPercent, 1}, {0, 0}};
const RadioGroupItem kShownHidden[] = {{idTopShown, 1}, {idTopHidden, 0}, {0, 1}};
const RadioGroupItem kPhotosShownHidden[] = {{idPhotosShown, 1}, {idPhotosHidden, 0}, {0, 1}};

// Anchor entries for the four colour samples and the two text fields, ended by a zero id;
// OnInitDialog looks them up by id through FindItemInfo.
const DialogItemInfo kItems[] = {
    {idBackSample, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idTopSample, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idHeadSample, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idDetailSample, 0, kDefaultColor, kDefaultColor, 0, nullptr},
    {idPageTop, 0, kDefaultColor, kDefaultColor, 0, "単票ﾍﾟｰｼﾞへのﾘﾝｸ列の見出し"},
    {idPageMark, 0, kDefaultColor, kDefaultColor, 0, "単票ﾍﾟｰｼﾞへのﾘﾝｸに表示する文字"},
    {0, 0, kDefaultColor, kDefaultColor, 0, nullptr},
};

// Returns fallback for kDefaultColor, so an unset colour shows in a sample as black text or a
// white background.
COLORREF Or(COLORREF color, COLORREF fallback)
{
    return color == kDefaultColor ? fallback : color;
}

} // namespace

CWebListStyleDlg::CWebListStyleDlg(wxWindow* owner)
    : CAnchorDialog(owner, kTemplateId, "簡単一覧表の設定内容", wxDefaultSize, wxCAPTION)
{
    // The layout below is of the client area; a size given to the window would take the title
    // bar out of it and clip the photo row at the bottom.
    SetClientSize(wxSize(470, 420));
    // A label is drawn 4 pixels below the given y, so it sits lower than a 24-high control placed
    // at the same y.
    auto label = [this](const char* text, int x, int y) {
        new wxStaticText(this, wxID_ANY, ToWx(text), wxPoint(x, y + 4));
    };
    // Creates an empty 24-high window with the field's id; OnInitDialog later attaches or creates
    // the real editor over it through that id.
    auto place = [this](int id, int x, int y, int width) {
        new wxWindow(this, id, wxPoint(x, y), wxSize(width, 24));
    };
    auto button = [this](int id, const char* text, int x, int y) {
        new wxButton(this, id, ToWx(text), wxPoint(x, y), wxSize(70, 24));
    };
    auto sample = [this](int id, int x, int y) {
        new wxStaticText(this, id, ToWx("ｻﾝﾌﾟﾙ"), wxPoint(x, y), wxSize(90, 24),
                         wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    };

    new wxStaticBox(this, wxID_ANY, ToWx("表"), wxPoint(8, 6), wxSize(454, 128));
    label("幅", 20, 26);
    place(idWidth, 110, 26, 80);
    new wxRadioButton(this, idUnitDot, "dot", wxPoint(200, 30), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idUnitPercent, "%", wxPoint(260, 30));
    label("罫線の幅", 20, 56);
    place(idCellSpace, 110, 56, 80);
    label("ｾﾙの余白", 220, 56);
    place(idCellBlank, 320, 56, 80);
    label("ｾﾙの枠線の幅", 20, 86);
    place(idBorder, 110, 86, 80);
    label("背景色", 220, 86);
    sample(idBackSample, 280, 86);
    button(idBackButton, "変更", 380, 86);

    new wxStaticBox(this, wxID_ANY, ToWx("項目名と単票ﾍﾟｰｼﾞへのﾘﾝｸ"), wxPoint(8, 140), wxSize(454, 118));
    label("項目名の行", 20, 160);
    new wxRadioButton(this, idTopShown, ToWx("表示する"), wxPoint(110, 164), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idTopHidden, ToWx("表示しない"), wxPoint(210, 164));
    label("先頭表示", 20, 190);
    place(idPageTop, 110, 190, 120);
    label("ﾘﾝｸ表示", 240, 190);
    place(idPageMark, 320, 190, 130);
    label("開き方", 20, 220);
    const wxString choices[] = {ToWx(kSamePage), ToWx(kNewPage)};
    new wxComboBox(this, idOpenIn, wxEmptyString, wxPoint(110, 220), wxSize(160, -1), 2, choices);

    new wxStaticBox(this, wxID_ANY, ToWx("色"), wxPoint(8, 264), wxSize(454, 58));
    const char* const rows[] = {"項目名", "ﾍｯﾀﾞ", "明細"};
    // The three pairs are 150 pixels apart; for i = 1 the header sample is at x 166 and its
    // buttons are at x 258, with ids idTopText + 2 for text and idTopText + 3 for back.
    for (int i = 0; i < 3; ++i) {
        int x = 16 + i * 150;
        sample(idTopSample + i, x, 284);
        new wxButton(this, idTopText + 2 * i, ToWx("文字色"), wxPoint(x + 92, 270), wxSize(50, 22));
        new wxButton(this, idTopText + 2 * i + 1, ToWx("背景色"), wxPoint(x + 92, 294), wxSize(50, 22));
        SetItemText(idTopSample + i, rows[i]);
    }

    new wxStaticBox(this, wxID_ANY, ToWx("写真"), wxPoint(8, 328), wxSize(454, 86));
    new wxRadioButton(this, idPhotosShown, ToWx("表示する"), wxPoint(20, 348), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idPhotosHidden, ToWx("表示しない"), wxPoint(110, 348));
    label("表示枚数", 200, 344);
    place(idPhotoCount, 264, 344, 60);
    label("折り返し", 334, 344);
    place(idPhotoWrap, 396, 344, 60);
    label("左右余白", 20, 378);
    place(idPhotoBlankX, 110, 378, 70);
    label("上下余白", 220, 378);
    place(idPhotoBlankY, 290, 378, 60);

    // Binds the six consecutive colour buttons and then the list background button; palette
    // answers come back as menu commands in the ID_WEB_TOP_TEXT_COLOR to ID_WEB_LIST_BACK_COLOR
    // range.
    for (int id = idTopText; id <= idDetailBack; ++id) {
        Bind(wxEVT_BUTTON, &CWebListStyleDlg::OnColorButton, this, id);
    }
    Bind(wxEVT_BUTTON, &CWebListStyleDlg::OnColorButton, this, idBackButton);
    Bind(wxEVT_MENU, &CWebListStyleDlg::OnColorChosen, this, ID_WEB_TOP_TEXT_COLOR, ID_WEB_LIST_BACK_COLOR);
    Bind(wxEVT_ACTIVATE, &CWebListStyleDlg::OnActivate, this);
    Bind(wxEVT_BUTTON, &CWebListStyleDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CWebListStyleDlg::OnClose, this);
    m_palette = new CColorPaletteDlg(this);
    m_palette->SetTransparentLabel("標準(&T)");
    InitDialog();
}

// Each numeric field is attached over its placeholder with its range format, and each text field
// is created over its own placeholder. m_initialised is set before FillControls so that later
// SetStyle calls refresh the controls.
bool CWebListStyleDlg::OnInitDialog()
{
    SetAnchorTable(kItems, false);
    for (auto [field, id, format] : {std::tuple{&m_width, idWidth, &kWidthFormat},
                                     std::tuple{&m_cellSpace, idCellSpace, &kSpacingFormat},
                                     std::tuple{&m_cellBlank, idCellBlank, &kSpacingFormat},
                                     std::tuple{&m_border, idBorder, &kSpacingFormat},
                                     std::tuple{&m_photoCount, idPhotoCount, &kCountFormat},
                                     std::tuple{&m_photoWrap, idPhotoWrap, &kCountFormat},
                                     std::tuple{&m_photoBlankX, idPhotoBlankX, &kSpacingFormat},
                                     std::tuple{&m_photoBlankY, idPhotoBlankY, &kSpacingFormat}}) {
        field->AttachToDialogItem(this, id, FindItemInfo(id));
        field->SetIntegerFormat(format, 1);
    }
    for (auto [field, id] : {std::pair{&m_pageTop, idPageTop}, std::pair{&m_pageMark, idPageMark}}) {
        field->CreateOverDialogItem(this, id, FindItemInfo(id));
        field->SetTextFormat(&kAnyText);
    }
    m_unit.Init(this, kUnits);
    m_topView.Init(this, kShownHidden);
    m_photoView.Init(this, kPhotosShownHidden);
    m_initialised = true;
    FillControls();
    return true;
}

// Before OnInitDialog has run there are no controls yet, so the style is only stored and is shown
// once initialisation fills the controls.
void CWebListStyleDlg::SetStyle(const WebListStyle& style)
{
    m_style = style;
    if (m_initialised) {
        FillControls();
    }
}

void CWebListStyleDlg::FillControls()
{
    m_width.GetEdit().SetInteger(m_style.listWidth);
    // Any widthUnit other than 1 is shown as dot.
    m_unit.SetValue(m_style.widthUnit == 1 ? 1 : 0);
    m_cellSpace.GetEdit().SetInteger(m_style.cellSpace);
    m_cellBlank.GetEdit().SetInteger(m_style.cellBlank);
    m_border.GetEdit().SetInteger(m_style.borderWidth);
    m_topView.SetValue(m_style.topView ? 1 : 0);
    m_pageTop.SetText(m_style.pageTop);
    m_pageMark.SetText(m_style.pageMark);
    SetItemText(idOpenIn, m_style.pageNew ? kNewPage : kSamePage);
    m_photoView.SetValue(m_style.photoView ? 1 : 0);
    m_photoCount.GetEdit().SetInteger(m_style.photoMaxCount);
    m_photoWrap.GetEdit().SetInteger(m_style.photoWrapCount);
    m_photoBlankX.GetEdit().SetInteger(m_style.photoBlankX);
    m_photoBlankY.GetEdit().SetInteger(m_style.photoBlankY);
    ShowSamples();
}

void CWebListStyleDlg::ShowSamples()
{
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // The list background sample always has black text, because only its background is editable.
    SetItemColors(idBackSample, black, Or(m_style.listBackColor, white), true);
    SetItemColors(idTopSample, Or(m_style.topTextColor, black), Or(m_style.topBackColor, white), true);
    SetItemColors(idHeadSample, Or(m_style.headTextColor, black), Or(m_style.headBackColor, white), true);
    SetItemColors(idDetailSample, Or(m_style.detailTextColor, black), Or(m_style.detailBackColor, white),
                  true);
}

// Maps a palette command to the m_style field it edits; the array order must follow the command
// ids, so ID_WEB_TOP_TEXT_COLOR + 3 gives headBackColor, and ids outside the range give nullptr.
COLORREF* CWebListStyleDlg::ColorOf(int command)
{
    COLORREF* colors[] = {&m_style.topTextColor,  &m_style.topBackColor,    &m_style.headTextColor,
                          &m_style.headBackColor, &m_style.detailTextColor, &m_style.detailBackColor,
                          &m_style.listBackColor};
    return command >= ID_WEB_TOP_TEXT_COLOR && command <= ID_WEB_LIST_BACK_COLOR
               ? colors[command - ID_WEB_TOP_TEXT_COLOR]
               : nullptr;
}

// idBackButton maps to the list background; any other button maps by its offset from idTopText, so
// the detail text button, idTopText + 4, becomes ID_WEB_TOP_TEXT_COLOR + 4, which is
// detailTextColor. The palette opens just below the button and starts on the current colour.
void CWebListStyleDlg::OnColorButton(wxCommandEvent& event)
{
    int answer = event.GetId() == idBackButton ? ID_WEB_LIST_BACK_COLOR
                                               : ID_WEB_TOP_TEXT_COLOR + (event.GetId() - idTopText);
    wxWindow* button = GetItem(event.GetId());
    wxPoint below = button->ClientToScreen(wxPoint(0, button->GetSize().GetHeight()));
    m_palette->ShowFor(CColorPaletteDlg::kTellOwner, answer, *ColorOf(answer), below.x, below.y);
}

void CWebListStyleDlg::OnColorChosen(wxCommandEvent& event)
{
    if (COLORREF* color = ColorOf(event.GetId())) {
        *color = m_palette->GetColor();
        ShowSamples();
    }
}

// The snapshot lets Apply tell whether anything changed. The dialog is centred vertically on y: a
// height of 450 at y 500 puts its top at 275.
void CWebListStyleDlg::ShowAt(int x, int y)
{
    m_shownStyle = m_style;
    Move(x, y - GetSize().GetHeight() / 2);
    ShowModeless();
}

// Returns at once when hidden, so several routes into Apply in one showing commit and notify only
// once.
void CWebListStyleDlg::Apply()
{
    if (!IsShown()) {
        return;
    }
    // The colours chosen through the palette are in the working style already.
    m_style.listWidth = m_width.GetEdit().GetInteger();
    m_style.widthUnit = m_unit.GetValue();
    m_style.cellSpace = m_cellSpace.GetEdit().GetInteger();
    m_style.cellBlank = m_cellBlank.GetEdit().GetInteger();
    m_style.borderWidth = m_border.GetEdit().GetInteger();
    m_style.topView = m_topView.GetValue() != 0;
    m_style.pageTop = m_pageTop.GetText();
    m_style.pageMark = m_pageMark.GetText();
    m_style.pageNew = GetItemText(idOpenIn) == kNewPage;
    m_style.photoView = m_photoView.GetValue() != 0;
    m_style.photoMaxCount = m_photoCount.GetEdit().GetInteger();
    m_style.photoWrapCount = m_photoWrap.GetEdit().GetInteger();
    m_style.photoBlankX = m_photoBlankX.GetEdit().GetInteger();
    m_style.photoBlankY = m_photoBlankY.GetEdit().GetInteger();
    Hide();
    // The change is posted rather than sent, so the parent handles kStyleChanged after this
    // handler has returned and the dialog is already hidden.
    if (m_style != m_shownStyle && GetParent() != nullptr) {
        wxCommandEvent changed(wxEVT_MENU, kStyleChanged);
        changed.SetEventObject(this);
        wxPostEvent(GetParent(), changed);
    }
}

// Skip lets the default activation handling run; losing focus to the open palette does not apply,
// but any other deactivation commits the style and hides the dialog.
void CWebListStyleDlg::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive() && !m_palette->IsShown()) {
        Apply();
    }
}

// Cancel does not discard edits; it commits them like every other way of leaving the dialog.
void CWebListStyleDlg::OnCancel(wxCommandEvent&)
{
    Apply();
}

void CWebListStyleDlg::OnClose(wxCloseEvent& event)
{
    // The dialog lives as long as its owner; closing it only hides it.
    if (event.CanVeto()) {
        event.Veto();
        Apply();
    } else {
        // A close that cannot be vetoed is passed on to the default handling without applying the
        // controls.
        event.Skip();
    }
}
