/*
 * Builds the photo properties dialog and ties its controls to a CPhotoPropertiesState that holds
 * the corrections, the comment and whether anything changed. Each track bar move goes straight
 * into the state and its number label. A 100 ms timer asks the state through Tick whether a
 * preview is due and, if so, calls the preview callback the caller set. The buttons and the
 * window's close box all end in Ok or Cancel. Those hand the comment text to the state or let it
 * undo the live corrections, set the edit request and end the modal loop.
 */
#include "photo/ui/DrawPropPhotoDlg.h"

#include "foundation/FileStatus.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <ctime>

namespace {

// Indexed by bar, like kBarIds and the caller's adjustments, so all three must list the bars in
// the same order with kBarCount entries.
constexpr const char* kBarLabels[] = {"明暗", "濃淡", "赤", "緑", "青"};
constexpr int kValueIds[] = {1391, 1392, 1393, 1394, 1395};

// Formats a signed byte count with a comma before each group of three digits counted from the
// right, for example 1234567 gives "1,234,567".
CString WithThousands(std::int64_t number)
{
    CString digits;
    digits.Format("%lld", static_cast<long long>(number));
    CString out;
    const int length = digits.GetLength();
    for (int i = 0; i < length; ++i) {
        // A comma goes before position i when the digits left to its right number a multiple of
        // three. The minus sign is never followed by one, so -123456 gives "-123,456" and not
        // "-,123,456".
        if (i > 0 && (length - i) % 3 == 0 && digits[i - 1] != '-') {
            out += ",";
        }
        out += digits[i];
    }
    return out;
}

// Writes the time in local time as year/month/day hours:minutes:seconds, 19 characters, which fits
// the 32-byte buffer.
CString FileTime(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

// Adds one row to the two-column grid: the label in the first column and the field, vertically
// centred and stretched, in the second.
void AddLabelled(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* field)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, ToWx(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
}

} // namespace

CDrawPropPhotoDlg::CDrawPropPhotoDlg(wxWindow* parent, const CFilePlace& path, int width, int height,
                                     const std::array<int*, CPhotoPropertiesState::kBarCount>& adjustments,
                                     CString* comment, bool editable, bool editRequest)
    : CAnchorDialog(parent, 244, "写真のﾌﾟﾛﾊﾟﾃｨ", wxDefaultSize), m_state(adjustments, comment, editable),
      m_editRequest(editRequest), m_timer(this)
{
    SetHelpTopic("DrawPropPhotoDlg");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    CString size;
    size.Format("%d × %d ﾄﾞｯﾄ", width, height);
    AddLabelled(this, grid, "ｻｲｽﾞ", new wxStaticText(this, 1396, ToWx(size)));
    AddLabelled(this, grid, "ﾌｧｲﾙ", new wxStaticText(this, 1032, ToWx(path.Path())));
    CFileStatus status;
    const bool known = GetFileStatus(path, status);
    // The earlier of the creation and modification times is shown as the file's date. When the
    // file status can't be read, the date and byte fields stay empty.
    const CString date = known ? FileTime(std::min(status.m_ctime, status.m_mtime)) : CString();
    AddLabelled(this, grid, "日付", new wxStaticText(this, 1282, ToWx(date)));
    const CString bytes = known ? WithThousands(status.m_size) + " ﾊﾞｲﾄ" : CString();
    AddLabelled(this, grid, "ｻｲｽﾞ", new wxStaticText(this, 1283, ToWx(bytes)));
    m_comment = new wxTextCtrl(this, IDC_COMMENT, ToWx(comment != nullptr ? *comment : CString()),
                               wxDefaultPosition, wxSize(320, -1));
    AddLabelled(this, grid, "ｺﾒﾝﾄ", m_comment);
    // One row per correction: a slider over the state's position range and a fixed-width label
    // with the value the state derives from that position.
    for (int bar = 0; bar < CPhotoPropertiesState::kBarCount; ++bar) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        m_bars[bar] =
            new wxSlider(this, kBarIds[bar], m_state.GetPosition(bar), CPhotoPropertiesState::kMinPosition,
                         CPhotoPropertiesState::kMaxPosition, wxDefaultPosition, wxSize(256, -1));
        m_values[bar] =
            new wxStaticText(this, kValueIds[bar], wxEmptyString, wxDefaultPosition, wxSize(40, -1));
        row->Add(m_bars[bar], 1);
        row->Add(m_values[bar], 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        grid->Add(new wxStaticText(this, wxID_ANY, ToWx(kBarLabels[bar])), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(row, 0, wxEXPAND);
        m_bars[bar]->Bind(wxEVT_SLIDER, &CDrawPropPhotoDlg::OnSlider, this);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct
    {
        int id;
        const char* label;
    } buttonTable[] = {{IDC_EDIT, "編集(&E)"},
                       {IDC_RESET, "補正ﾘｾｯﾄ(&R)"},
                       {IDC_SET, "設定(&G)"},
                       {wxID_CANCEL, "ｷｬﾝｾﾙ"},
                       {wxID_HELP, "ﾍﾙﾌﾟ(&H)"}};
    for (const auto& entry : buttonTable) {
        auto* button = new wxButton(this, entry.id, ToWx(entry.label));
        buttons->Add(button, 0, wxLEFT, 6);
        // The help button is left out of OnButton, whose default branch would otherwise cancel the
        // dialog.
        if (entry.id != wxID_HELP) {
            button->Bind(wxEVT_BUTTON, &CDrawPropPhotoDlg::OnButton, this);
        }
    }
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(grid, 1, wxALL | wxEXPAND, 10);
    main->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizerAndFit(main);

    // The set button gets the focus and becomes the default, so Enter confirms.
    FindWindow(IDC_SET)->SetFocus();
    static_cast<wxButton*>(FindWindow(IDC_SET))->SetDefault();
    // The edit button appears only when the caller asks for it, which EditListPhoto does and
    // EditPhoto doesn't.
    FindWindow(IDC_EDIT)->Show(m_editRequest);
    // A read-only photo still shows its values, but its comment, sliders and reset can't be used.
    if (!m_state.IsEditable()) {
        m_comment->Enable(false);
        for (wxSlider* bar : m_bars) {
            bar->Enable(false);
        }
        FindWindow(IDC_RESET)->Enable(false);
    }
    m_comment->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_state.CommentChanged(); });
    Bind(wxEVT_CLOSE_WINDOW, &CDrawPropPhotoDlg::OnClose, this);
    Bind(wxEVT_TIMER, &CDrawPropPhotoDlg::OnTimer, this);
    // The labels are filled before the timer starts, so the first tick sees a dialog that already
    // shows the state.
    ShowValues();
    m_timer.Start(100);
    CentreOnScreen();
}

CDrawPropPhotoDlg::~CDrawPropPhotoDlg()
{
    // Stopped here so no tick reaches a dialog that is being destroyed.
    m_timer.Stop();
}

// Puts every slider and value label back in line with the state, as needed after a reset.
void CDrawPropPhotoDlg::ShowValues()
{
    for (int bar = 0; bar < CPhotoPropertiesState::kBarCount; ++bar) {
        m_bars[bar]->SetValue(m_state.GetPosition(bar));
        m_values[bar]->SetLabel(wxString::Format("%d", m_state.GetValue(bar)));
    }
}

void CDrawPropPhotoDlg::OnSlider(wxCommandEvent& event)
{
    // Only the bar whose id matches the event is moved, and its label then shows the value the
    // state computed for the new position.
    for (int bar = 0; bar < CPhotoPropertiesState::kBarCount; ++bar) {
        if (m_bars[bar]->GetId() == event.GetId()) {
            m_state.MoveBar(bar, m_bars[bar]->GetValue());
            m_values[bar]->SetLabel(wxString::Format("%d", m_state.GetValue(bar)));
        }
    }
}

void CDrawPropPhotoDlg::ResetCorrections()
{
    m_state.Reset();
    ShowValues();
}

void CDrawPropPhotoDlg::OnTimer(wxTimerEvent&)
{
    // The preview runs only when the state says it is due and a callback was set. EditPhoto sets
    // none for a photo that isn't editable.
    if (m_state.Tick() && m_preview) {
        m_preview();
    }
}

void CDrawPropPhotoDlg::Ok(bool edit)
{
    // When a field's text is refused, the dialog stays open and nothing is handed to the state.
    if (!AcceptFieldTexts()) {
        return;
    }
    m_state.Ok(FromWx(m_comment->GetValue()));
    m_editRequest = edit;
    EndModal(wxID_OK);
}

void CDrawPropPhotoDlg::Cancel()
{
    m_state.Cancel();
    // Cleared so a cancelled dialog never opens the photo editor afterwards.
    m_editRequest = false;
    EndModal(wxID_CANCEL);
}

void CDrawPropPhotoDlg::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_EDIT:
        Ok(true);
        break;
    case IDC_RESET:
        ResetCorrections();
        break;
    case IDC_SET:
        Ok(false);
        break;
    default:
        // The cancel button and any other id reaching here cancel.
        Cancel();
        break;
    }
}

void CDrawPropPhotoDlg::OnClose(wxCloseEvent&)
{
    // Closing the window is handled as cancel, so the corrections already applied live are put
    // back the same way.
    Cancel();
}
