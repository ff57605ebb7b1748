/*
 * Edits a date/time column's kind, its three output patterns, and optional minimum and maximum
 * limits, with live previews of the patterns. It builds on the common column detail dialog, which
 * calls InitTypeFields during its initialisation and ReadTypeFields when the user sets. Editing
 * any pattern field re-renders previews from the current time through UpdatePreviews. Changing the
 * kind resets the display pattern to the default for that kind. The limit fields always use the
 * date-and-time pattern, and text that does not parse is stored as whatever ParseDateTime leaves
 * in the date.
 */
#include "list/ui/ListInfoDateDlg.h"

#include "foundation/ui/FieldEvents.h"
#include "list/CellCodec.h"
#include "list/ColumnDetail.h"
#include "list/IListFeedback.h"
#include "list/IListHost.h"
#include "list/ui/FieldModified.h"
#include "platform/ui/WxText.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <exception>

namespace {

enum : int
{
    idDate = 1009,
    idTime = 1010,
    idDateTime = 1011,
    idDisplayFormat = 1024,
    idWebFormat = 1026,
    idPrintFormat = 1027,
    idHasMinimum = 1050,
    idHasMaximum = 1051,
    idMinimum = 1052,
    idMaximum = 1053,
    idDisplayPreview = 1168,
    idWebPreview = 1169,
    idPrintPreview = 1170,
};

const RadioGroupItem kKinds[] = {{idDate, CodeOf(DateKind::Date)},
                                 {idTime, CodeOf(DateKind::Time)},
                                 {idDateTime, CodeOf(DateKind::DateAndTime)},
                                 {0, 0}};
// The limits are typed with date and time whatever the column's kind.
constexpr char kLimitPattern[] = "YYYY/MM/DD HH:NN:SS";

// The result of ParseDateTime is not checked; the date is returned as the parse left it.
CDateEx ParseLimit(const CString& text)
{
    CDateEx date;
    date.ParseDateTime(text.view());
    return date;
}

} // namespace

// Passes template 205 and a type area 190 high; the base adds kTypeTop and 48 to reach the client
// height.
CListInfoDateDlg::CListInfoDateDlg(wxWindow* parent, IListHost& host, ColumnRecord& record)
    : CListInfoDetailDlg(parent, host, record, 205, "日付時刻項目の詳細設定", 190)
{
    AddItem(idDate, "日付の入力型式を設定します 例)2019/12/31");
    AddItem(idTime, "時刻の入力型式を設定します 例)12:34");
    AddItem(idDateTime, "日付時刻の入力型式を設定します 例)2019/12/31 12:34");
    Label("型式", 12, kTypeTop + 3);
    new wxRadioButton(this, idDate, ToWx("日付"), wxPoint(100, kTypeTop), wxDefaultSize, wxRB_GROUP);
    new wxRadioButton(this, idTime, ToWx("時刻"), wxPoint(170, kTypeTop));
    new wxRadioButton(this, idDateTime, ToWx("日付時刻"), wxPoint(240, kTypeTop));

    const struct
    {
        int id;
        int previewId;
        const char* label;
        const char* tooltip;
    } formats[] = {
        {idDisplayFormat, idDisplayPreview, "表示ﾌｫｰﾏｯﾄ", "入力時の表示ﾌｫｰﾏｯﾄを指定します"},
        {idWebFormat, idWebPreview, "Webﾌｫｰﾏｯﾄ", "Web出力時のﾌｫｰﾏｯﾄを指定します"},
        {idPrintFormat, idPrintPreview, "印刷ﾌｫｰﾏｯﾄ", "印刷時のﾌｫｰﾏｯﾄを指定します"},
    };
    // The three format rows sit at kTypeTop+30, +60 and +90. After the loop y is kTypeTop+120,
    // where the minimum row goes, and the maximum row goes 30 below it.
    int y = kTypeTop + 30;
    for (const auto& format : formats) {
        AddItem(format.id, format.tooltip);
        Label(format.label, 12, y + 5);
        Placeholder(format.id, 100, y, 180);
        new wxStaticText(this, format.previewId, wxString(), wxPoint(290, y + 5), wxSize(168, 20),
                         wxST_NO_AUTORESIZE);
        // Uses the focused item's id so that an edit in the web or print field refreshes only its
        // own preview. Any other id, including the display field, refreshes all three, since the
        // web and print previews are built with the display pattern.
        Bind(
            EVT_FIELD_CHANGE, [this](wxCommandEvent&) { UpdatePreviews(GetFocusItemId()); }, format.id);
        y += 30;
    }

    AddCheckBox(idHasMinimum, "最小値ﾁｪｯｸ", 12, y + 7, "最小値のﾁｪｯｸの有無を指定します");
    AddItem(idMinimum, "最小値を指定します");
    Placeholder(idMinimum, 130, y + 2, 180);
    AddCheckBox(idHasMaximum, "最大値ﾁｪｯｸ", 12, y + 37, "最大値のﾁｪｯｸの有無を指定します");
    AddItem(idMaximum, "最大値を指定します");
    Placeholder(idMaximum, 130, y + 32, 180);

    Bind(wxEVT_RADIOBUTTON, &CListInfoDateDlg::OnKind, this, idDate, idDateTime);
}

void CListInfoDateDlg::InitTypeFields()
{
    m_kind.Init(this, kKinds);
    m_kind.SetValue(CodeOf(m_record.dateKind));
    // Each field must be created over its placeholder before its text format or text is set.
    const std::pair<CEditField*, int> formats[] = {
        {&m_displayFormat, idDisplayFormat}, {&m_webFormat, idWebFormat}, {&m_printFormat, idPrintFormat}};
    for (const auto& [field, id] : formats) {
        field->CreateOverDialogItem(this, id, FindItemInfo(id));
        field->SetTextFormat(&kAnyText);
    }
    m_displayFormat.SetText(m_record.datePattern);
    m_webFormat.SetText(m_record.dateHtmlPattern);
    m_printFormat.SetText(m_record.datePrintPattern);
    for (const auto& [field, id, date] : {std::tuple{&m_minimum, idMinimum, &m_record.minDate},
                                          std::tuple{&m_maximum, idMaximum, &m_record.maxDate}}) {
        field->CreateOverDialogItem(this, id, FindItemInfo(id));
        field->GetEdit().SetDateFormat(kLimitPattern);
        // A limit that is not a valid date is shown as an empty field rather than formatted.
        field->SetText(date->IsValid() ? date->FormatDate(kLimitPattern) : CString());
    }
    // The limit check boxes are set from the record but do not disable the limit fields.
    // ReadTypeFields parses both limits whether or not the boxes are checked.
    SetItemCheck(idHasMinimum, m_record.hasMinDate, true);
    SetItemCheck(idHasMaximum, m_record.hasMaxDate, true);
    UpdatePreviews(0);
}

void CListInfoDateDlg::OnKind(wxCommandEvent& event)
{
    // Skip lets the base dialog's own radio-button handler, which marks the dialog changed, also
    // see this event.
    event.Skip();
    // Overwrites whatever display pattern the user typed with the default for the newly chosen
    // kind, falling back to Date for an unknown code, then refreshes all previews.
    m_displayFormat.SetText(CCellCodec::DefaultDatePattern(KindOfCode(m_kind.GetValue(), DateKind::Date)));
    UpdatePreviews(0);
}

void CListInfoDateDlg::UpdatePreviews(int focusId)
{
    try {
        // All previews render the same moment, taken once per call, so the three samples agree.
        const CDateEx now(COleDateTime::GetCurrentTime());
        const CString display = m_displayFormat.GetText();
        const CString web = CColumnDetail::PreviewText(now, m_webFormat.GetText(), display);
        const CString print = CColumnDetail::PreviewText(now, m_printFormat.GetText(), display);
        switch (focusId) {
        case idWebFormat:
            SetItemText(idWebPreview, web);
            break;
        case idPrintFormat:
            SetItemText(idPrintPreview, print);
            break;
        default:
            SetItemText(idDisplayPreview, now.FormatDate(display));
            SetItemText(idWebPreview, web);
            SetItemText(idPrintPreview, print);
            break;
        }
    } catch (const std::exception&) {
        // Any standard exception from formatting or pattern handling is reported through the host,
        // and the previews keep their previous text.
        m_host.Feedback().ReportError();
    }
}

void CListInfoDateDlg::ReadTypeFields(ColumnRecord& form)
{
    form.dateKind = KindOfCode(m_kind.GetValue(), DateKind::Date);
    form.datePattern = m_displayFormat.GetText();
    form.dateHtmlPattern = m_webFormat.GetText();
    form.datePrintPattern = m_printFormat.GetText();
    form.hasMinDate = IsItemChecked(idHasMinimum);
    form.hasMaxDate = IsItemChecked(idHasMaximum);
    form.minDate = ParseLimit(m_minimum.GetText());
    form.maxDate = ParseLimit(m_maximum.GetText());
}

bool CListInfoDateDlg::IsTypeModified()
{
    // Only the pattern and limit fields and the kind group are checked here. The base checks
    // m_changed, which radio and check-box clicks set.
    return m_kind.IsModified() || IsFieldModified(m_displayFormat) || IsFieldModified(m_webFormat) ||
           IsFieldModified(m_printFormat) || IsFieldModified(m_minimum) || IsFieldModified(m_maximum);
}
