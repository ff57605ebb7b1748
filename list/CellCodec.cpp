/*
 * Converts between cell values and text according to the column's type and rules. Format sends
 * each type to a helper that picks the layout for the output mode: yes/no words, number layout,
 * date pattern, or web links for marks. Parse runs ParseValue, which writes only the CellValue
 * field of the column's type, clamps numbers and dates to the column's bounds with a beep, and
 * builds a Japanese refusal reason. Parse then re-renders that field through CanonicalText.
 * PastedTextRefusal first applies PasteRefusal's stricter checks, then parses into a scratch value
 * with silent feedback, so testing a paste neither beeps nor changes a cell.
 */
#include "list/CellCodec.h"

#include "foundation/TextHelper.h"
#include "list/IListFeedback.h"
#include "platform/MessageBox.h"

#include <cstdlib>

namespace {

// Feedback that says nothing: a text tried out before it is stored.
class SilentFeedback : public IListFeedback
{
  public:
    void ReportErrorAt(const char*, std::source_location) override {}
    // Any message counts as answered with OK and is never shown.
    int ShowMessageV(NumberedMessage, unsigned, va_list) override { return IDOK; }
    void Beep() override {}
    void SetProgressText(const CString&) override {}
    void ClearProgressText() override {}
    void SetWaitCursor(bool) override {}
    void PumpMessages() override {}
};

// HTML text of a generated link. A text that starts with the raw-HTML marker "$:" would pass
// the escape unchanged, so its "$" is kept apart from the escaped rest.
CString HtmlText(const CString& text)
{
    // For "$:<b>", the rest ":<b>" goes through the escape and "$" is put back in front of the
    // result, so the marker never reaches the HTML unescaped.
    if (text.Left(2) == "$:") {
        CTextHelper rest(text.Mid(1));
        rest.EscapeHtml();
        return "$" + rest;
    }
    CTextHelper escaped(text);
    escaped.EscapeHtml();
    return escaped;
}

CString MarkForWeb(const CString& text)
{
    CTextHelper subject(text);
    CString link;
    if (subject.MatchPattern("http://*")) {
        CString html = HtmlText(text);
        // The "$:" prefix marks the result as raw HTML; the escaped text serves as both target and
        // label.
        link.Format("$:<A HREF=\"%s\">%s</A>", html.GetString(), html.GetString());
    } else if (subject.MatchPattern("*@*.*")) {
        CString html = HtmlText(text);
        link.Format("$:<A HREF=\"mailto:%s\">%s</A>", html.GetString(), html.GetString());
    } else {
        link = text;
    }
    return link;
}

CString FormatNumber(const ColumnRecord& column, const CNumber& number, int mode)
{
    switch (mode) {
    case kOutputCgi:
        // The CGI and find layouts always show zero, and CGI leaves out thousands separators.
        return number.Format(false, column.decimals, true);
    case kOutputFind:
        return number.Format(column.thousands, column.decimals, true);
    case kOutputFile:
        // Decimals past the column's are cut, as shown; a value that shows as zero is saved as
        // zero (hidden where zero is), so that the list reads back as it was saved.
        return number.FormatStored(column.thousands, column.decimals, column.showZero);
    default:
        return number.Format(column.thousands, column.decimals, column.showZero);
    }
}

CString FormatDate(const ColumnRecord& column, const CDateEx& date, int mode)
{
    // Emptiness is the status: a time of 00:00:00 is a valid value 0 and must show.
    if (!date.IsValid()) {
        return CString();
    }
    const CString* pattern = nullptr;
    switch (mode) {
    case kOutputGrid:
        pattern = &column.datePattern;
        break;
    case kOutputWeb:
        pattern = &column.dateHtmlPattern;
        break;
    case kOutputPrint:
        pattern = &column.datePrintPattern;
        break;
    default:
        break;
    }
    // A Date column with no grid pattern shows in grid mode as "YYYY/MM/DD", as does every mode
    // with no pattern of its own.
    return date.FormatDate(pattern != nullptr && !pattern->IsEmpty()
                               ? pattern->GetString()
                               : CCellCodec::DefaultDatePattern(column.dateKind));
}

CString FormatYesNo(const ColumnRecord& column, bool yes, int mode)
{
    const CString* chosen = nullptr;
    if (mode == kOutputWeb) {
        chosen = yes ? &column.yesHtml : &column.noHtml;
    } else if (mode == kOutputPrint) {
        chosen = yes ? &column.yesPrint : &column.noPrint;
    } else {
        // Modes other than web and print get the words that ParseValue reads back.
        return yes ? "true" : "false";
    }
    if (chosen->IsEmpty()) {
        // An empty web or print word falls back to "*" for yes and nothing for no.
        return yes ? "*" : "";
    }
    return *chosen;
}

// The column's bounds correct a value with a beep.
CNumber BoundNumber(const ColumnRecord& column, CNumber value, IListFeedback& feedback)
{
    // The minimum is checked first; with min 10, max 5 and value 3, the value becomes 10 and then
    // 5, with two beeps.
    if (column.hasMin && value.GetValue().GetUnits() < column.minValue.GetValue().GetUnits()) {
        feedback.Beep();
        value = column.minValue;
    }
    if (column.hasMax && value.GetValue().GetUnits() > column.maxValue.GetValue().GetUnits()) {
        feedback.Beep();
        value = column.maxValue;
    }
    return value;
}

CDateEx BoundDate(const ColumnRecord& column, CDateEx date, IListFeedback& feedback)
{
    // A bound that is switched on but holds an invalid date is ignored.
    if (column.hasMinDate && column.minDate.IsValid() && date.GetValue() < column.minDate.GetValue()) {
        feedback.Beep();
        date = column.minDate;
    }
    if (column.hasMaxDate && column.maxDate.IsValid() && date.GetValue() > column.maxDate.GetValue()) {
        feedback.Beep();
        date = column.maxDate;
    }
    return date;
}

const char* DateKindName(DateKind kind)
{
    switch (kind) {
    case DateKind::Time:
        return "時刻";
    case DateKind::DateAndTime:
        return "日付時刻";
    case DateKind::Date:
        break;
    }
    // Date and any kind outside the switch are named as a date.
    return "日付";
}

CString DateRefusal(const ColumnRecord& column, const CString& text)
{
    CString reason;
    // The reason reads "<text> は<kind>として変換できません".
    reason.Format("%s は%sとして変換できません", text.GetString(), DateKindName(column.dateKind));
    return reason;
}

// Unlike Format, only the find mode changes anything here, showing zero; yes/no is always "true"
// or "false", and dates use the column's grid pattern or else the default strftime pattern.
CString CanonicalText(const ColumnRecord& column, const CellValue& value, int mode)
{
    switch (column.type) {
    case ColumnType::YesNo:
        return value.yesNo ? "true" : "false";
    case ColumnType::Text:
    case ColumnType::Mark:
        return value.text;
    case ColumnType::Number:
        return value.number.Format(column.thousands, column.decimals,
                                   mode == kOutputFind ? true : column.showZero);
    case ColumnType::Date:
        if (!value.date.IsValid()) {
            return CString();
        }
        return column.datePattern.IsEmpty()
                   ? value.date.Format(CCellCodec::DefaultStrftimePattern(column.dateKind))
                   : value.date.FormatDate(column.datePattern);
    case ColumnType::None:
        break;
    }
    return CString();
}

} // namespace

CString CCellCodec::Format(const ColumnRecord& column, const CellValue& cell, int mode)
{
    switch (column.type) {
    case ColumnType::YesNo:
        return FormatYesNo(column, cell.yesNo, mode);
    case ColumnType::Text:
        // Text columns give their text unchanged in every mode.
        return cell.text;
    case ColumnType::Mark:
        return mode == kOutputWeb ? MarkForWeb(cell.text) : cell.text;
    case ColumnType::Number:
        return FormatNumber(column, cell.number, mode);
    case ColumnType::Date:
        return FormatDate(column, cell.date, mode);
    case ColumnType::None:
        break;
    }
    return CString();
}

CString CCellCodec::Parse(const ColumnRecord& column, CellValue& target, const CString& text, int mode,
                          IListFeedback& feedback, CString* refusal)
{
    // The result is ignored; a refused text leaves the field as it was, so the returned text shows
    // the previous value, for example "5" after typing "abc" into a number cell holding 5.
    ParseValue(column, target, text.view(), feedback, refusal);
    return CanonicalText(column, target, mode);
}

bool CCellCodec::ParseValue(const ColumnRecord& column, CellValue& target, std::string_view text,
                            IListFeedback& feedback, CString* refusal)
{
    CString reason;
    switch (column.type) {
    case ColumnType::YesNo: {
        const CString word(text);
        // atoi reads leading digits after any leading whitespace: "1" and "true" (in any case)
        // give true, while "yes" and "0" give false; this type is never refused here.
        target.yesNo = std::atoi(word) != 0 || word.CompareNoCase("true") == 0;
        break;
    }
    case ColumnType::Text:
    case ColumnType::Mark:
        target.text = CString(text);
        break;
    case ColumnType::Number: {
        // A blank text stores 0.
        const CString expression(text);
        CNumber value(0);
        // A blank text is not parsed, but 0 still passes the bounds; with a minimum of 1, it
        // stores 1 with a beep.
        if (!CString(expression).Trim().IsEmpty()) {
            value.ParseExpression(expression);
        }
        if (value.GetErrorCode() != CNumber::errorNone || !value.IsValid()) {
            // The evaluator names the piece of a sum or product it could not read; the user is
            // told of the whole text typed.
            constexpr std::string_view kNoNumber = " は数値として変換できません";
            reason = value.GetErrorMessage();
            // Typing "1+x" gives "1+x は数値として変換できません" rather than naming only the piece "x".
            if (reason.IsEmpty() || reason.view().ends_with(kNoNumber)) {
                reason = expression + CString(kNoNumber);
            }
        } else {
            // Bounds apply only to a number that was read; a refused text leaves the field alone.
            target.number = BoundNumber(column, value, feedback);
        }
        break;
    }
    case ColumnType::Date: {
        // A blank text empties the cell.
        CDateEx date;
        // Time columns ask the parser to read the text as a time.
        if (date.ParseDateTime(text, column.dateKind == DateKind::Time)) {
            target.date = BoundDate(column, date, feedback);
        } else if (CString(text).Trim().IsEmpty()) {
            target.date = date;
        } else {
            reason = DateRefusal(column, CString(text));
        }
        break;
    }
    case ColumnType::None:
        break;
    }
    // A refusal beeps once; the bound beeps happen only when a value was taken.
    if (!reason.IsEmpty()) {
        feedback.Beep();
    }
    // On success the caller's reason is emptied.
    if (refusal != nullptr) {
        *refusal = reason;
    }
    return reason.IsEmpty();
}

CString CCellCodec::PasteRefusal(const ColumnRecord& column, const CString& text)
{
    CString reason;
    if (column.type == ColumnType::YesNo) {
        // A whole number may stand between spaces, which Parse passes over; a word may not.
        CString number = text;
        number.Trim();
        // Trimming comes first, then one leading sign is skipped: " -12 " gives the digits "12".
        const std::string_view digits = number.view().substr(number.Left(1) == "-" || number.Left(1) == "+");
        const bool whole =
            !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        // "true" and "false" are compared against the untrimmed text, so " true " is refused while
        // " 12 " passes; a blank text passes.
        if (!number.IsEmpty() && !whole && text.CompareNoCase("true") != 0 &&
            text.CompareNoCase("false") != 0) {
            reason.Format("%s はYes/Noとして変換できません", text.GetString());
        }
    } else if (column.type == ColumnType::Mark && text.FindOneOf("\r\n") >= 0) {
        reason = "記号の項目には改行を入力できません";
    }
    return reason;
}

CString CCellCodec::PastedTextRefusal(const ColumnRecord& column, const CString& text)
{
    CString reason = PasteRefusal(column, text);
    if (reason.IsEmpty()) {
        SilentFeedback silent;
        CellValue tried;
        // Parsing into a scratch value with silent feedback gives Parse's reason with no beep and
        // no change to any cell.
        ParseValue(column, tried, text.view(), silent, &reason);
    }
    return reason;
}

// FormatDate uses this notation, while CanonicalText uses the strftime one below for the same
// kind, so the two sets must describe the same layout.
const char* CCellCodec::DefaultDatePattern(DateKind dateKind)
{
    switch (dateKind) {
    case DateKind::Time:
        return "HH:NN:SS";
    case DateKind::DateAndTime:
        return "YYYY/MM/DD HH:NN:SS";
    case DateKind::Date:
        break;
    }
    return "YYYY/MM/DD";
}

const char* CCellCodec::DefaultStrftimePattern(DateKind dateKind)
{
    switch (dateKind) {
    case DateKind::Time:
        return "%H:%M:%S";
    case DateKind::DateAndTime:
        return "%Y/%m/%d %H:%M:%S";
    case DateKind::Date:
        break;
    }
    return "%Y/%m/%d";
}

CString CCellCodec::Format(const ColumnRecord& column, const RowCells& cells, int slot, int mode)
{
    // Text and non-web marks are taken straight from the row's text; every other cell is read into
    // a full value first.
    if (column.type == ColumnType::Text || (column.type == ColumnType::Mark && mode != kOutputWeb)) {
        return CString(cells.Text(slot));
    }
    CellValue value;
    cells.Read(slot, value);
    return Format(column, value, mode);
}
