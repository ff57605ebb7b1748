/*
 * Fills the lines past a selected block, dragged up or down to endLine, with series continued from
 * the block's cells, one column at a time. Fill reads each column's block cells as text in drag
 * order, so the last source is the cell next to the filled lines. It passes them to NumberSeries,
 * DateSeries or TextSeries by column type. Each of these returns one value per filled line or
 * nothing, and when it returns nothing Fill repeats the block's own cells instead. All writes sit
 * between BeginLinesUndo and EndLinesUndo of one CListGridEdits.
 */
#include "app/editing/AutoInput.h"

#include "foundation/Number.h"
#include "foundation/OleDateTime.h"
#include "foundation/StringArrayEx.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Fill writes stored dates in this format and the series write their results in it, so ReadDate
// always parses one format.
constexpr const char* kDateFormat = "%Y/%m/%d %H:%M:%S";
constexpr int64_t kSecondsPerDay = 86400;
// Longer digit runs do not count on: their values would not fit.
constexpr int kMaxCounterDigits = 18;

// Empty text, or an expression that reports an error or is invalid, gives no number, and the whole
// series then comes back empty.
std::optional<CNumber> ReadNumber(const CString& text)
{
    if (text.IsEmpty()) {
        return std::nullopt;
    }
    CNumber number;
    number.ParseExpression(text);
    if (number.GetErrorCode() != 0 || !number.IsValid()) {
        return std::nullopt;
    }
    return number;
}

// A moment as a day number and the seconds of its day.
struct Moment
{
    COleDateTime::Parts parts;
    int64_t day = 0;
    int64_t seconds = 0;
};

// Empty or unparsable text, or a date whose parts cannot be taken, gives no moment. The day number
// and the seconds let a span be worked out in plain seconds.
std::optional<Moment> ReadDate(const CString& text)
{
    COleDateTime date;
    Moment moment;
    if (text.IsEmpty() || !date.ParseDateTime(text.view()) || !date.GetParts(moment.parts)) {
        return std::nullopt;
    }
    moment.day = COleDateTime::DayNumber(moment.parts.year, moment.parts.month, moment.parts.day);
    // For example, 01:02:03 gives 3723 seconds.
    moment.seconds = moment.parts.hour * 3600 + moment.parts.minute * 60 + moment.parts.second;
    return moment;
}

CString WriteDate(int64_t day, int64_t seconds)
{
    COleDateTime date;
    // The seconds may run past one day and are passed on as they are. A day that SetDayNumber
    // refuses (a non-zero result) gives empty text, and that empty text is still written to the
    // cell.
    return date.SetDayNumber(day, seconds) == 0 ? date.Format(kDateFormat) : CString();
}

CString AddMonths(const CString& text, int months)
{
    const std::optional<Moment> moment = ReadDate(text);
    if (!moment) {
        return CString();
    }
    const COleDateTime::Parts& p = moment->parts;
    CDateEx shifted;
    // The month sum is not reduced here: month 11 plus 3 reaches SetDateTime as 14.
    shifted.SetDateTime(p.year, p.month + months, p.day, p.hour, p.minute, p.second);
    return shifted.Format(kDateFormat);
}

bool IsDigitRun(const CString& run)
{
    // A run counts as digits by its first character only.
    return !run.IsEmpty() && run[0] >= '0' && run[0] <= '9';
}

bool IsCounter(const CString& run)
{
    return IsDigitRun(run) && run.GetLength() <= kMaxCounterDigits;
}

int64_t RunValue(const CString& run)
{
    int64_t value = 0;
    for (int i = 0; i < run.GetLength(); ++i) {
        value = value * 10 + (run[i] - '0');
    }
    return value;
}

CString CounterText(int64_t value, int width)
{
    CString text;
    // Width 0 pads nothing: value 10 gives "010" at width 3 and "10" at width 0.
    text.Format("%0*lld", width, static_cast<long long>(value));
    return text;
}

// Runs joined, the counter run replaced.
CString Join(const CStringArrayEx& runs, int counter, const CString& value)
{
    CString text;
    for (int i = 0; i < runs.GetSize(); ++i) {
        text += i == counter ? value : runs[i];
    }
    return text;
}

} // namespace

// With two sources, the series continues from the second by their difference: 3 and 5 with count 3
// give 7, 9, 11. With one source, and only when oneCellSeries is set, it steps by direction: 4
// filled upward gives 3, 2. Any other case gives an empty result.
std::vector<CString> CAutoInput::NumberSeries(const std::vector<CString>& sources, int count, int direction,
                                              bool oneCellSeries, int decimals)
{
    std::vector<CString> targets;
    CNumber start;
    CNumber step;
    if (sources.size() == 2) {
        const auto first = ReadNumber(sources[0]);
        const auto second = ReadNumber(sources[1]);
        if (!first || !second) {
            return targets;
        }
        start = *second;
        step = *second - *first;
    } else if (sources.size() == 1 && oneCellSeries) {
        const auto only = ReadNumber(sources[0]);
        if (!only) {
            return targets;
        }
        start = *only;
        step = CNumber(direction);
    } else {
        return targets;
    }
    CNumber value = start;
    for (int k = 0; k < count; ++k) {
        value = value + step;
        targets.push_back(value.Format(false, decimals, true));
    }
    return targets;
}

std::vector<CString> CAutoInput::DateSeries(const std::vector<CString>& sources, int count, int direction,
                                            bool oneCellSeries, const CString& pattern, bool hasTime)
{
    std::vector<CString> targets;
    if (sources.size() == 2) {
        const auto first = ReadDate(sources[0]);
        const auto second = ReadDate(sources[1]);
        if (!first || !second) {
            return targets;
        }
        // Whole days count as 86400 seconds each, plus the difference of the seconds within the
        // day.
        const int64_t span = (second->day - first->day) * kSecondsPerDay + second->seconds - first->seconds;
        const int months =
            (second->parts.year - first->parts.year) * 12 + second->parts.month - first->parts.month;
        CString value = sources[1];
        // Month steps apply only to sources whole days apart, on the same day of the month and in
        // different months. The 15th of one month and of the month two later step by two months.
        // The 10th and the 17th step by 7 days.
        if (span != 0 && span % kSecondsPerDay == 0 && first->parts.day == second->parts.day && months != 0) {
            for (int k = 0; k < count; ++k) {
                // Each result is read and shifted again, so the steps chain from the previous
                // value.
                value = AddMonths(value, months);
                targets.push_back(value);
            }
            return targets;
        }
        for (int k = 1; k <= count; ++k) {
            // k starts at 1, so the first target lies one span past the second source.
            targets.push_back(WriteDate(second->day, second->seconds + span * k));
        }
        return targets;
    }
    if (sources.size() != 1 || !oneCellSeries) {
        return targets;
    }
    const auto only = ReadDate(sources[0]);
    if (!only) {
        return targets;
    }
    int64_t seconds = 0;
    int months = 0;
    // An empty pattern steps 1 second when the column keeps a time, else one day. Otherwise the
    // finest letter found decides: 'S' gives 1 second, 'N' 60, 'H' 3600, 'D' a day and 'M' one
    // month. A pattern with none of these letters gives no series.
    if (pattern.IsEmpty()) {
        seconds = hasTime ? 1 : kSecondsPerDay;
    } else if (pattern.Find('S') >= 0) {
        seconds = 1;
    } else if (pattern.Find('N') >= 0) {
        seconds = 60;
    } else if (pattern.Find('H') >= 0) {
        seconds = 3600;
    } else if (pattern.Find('D') >= 0) {
        seconds = kSecondsPerDay;
    } else if (pattern.Find('M') >= 0) {
        months = 1;
    } else {
        return targets;
    }
    CString value = sources[0];
    for (int k = 1; k <= count; ++k) {
        if (months != 0) {
            value = AddMonths(value, months * direction);
            targets.push_back(value);
        } else {
            // Each target is computed from the one source, unlike the chained month steps above.
            targets.push_back(WriteDate(only->day, only->seconds + seconds * direction * k));
        }
    }
    return targets;
}

std::vector<CString> CAutoInput::TextSeries(const std::vector<CString>& sources, int count, int direction,
                                            bool oneCellSeries)
{
    std::vector<CString> targets;
    CStringArrayEx runs;
    int counter = -1;
    int64_t start = 0;
    int64_t step = 0;
    int width = 0;
    if (sources.size() == 1 && oneCellSeries) {
        runs.SplitDigitRuns(sources[0]);
        // The last digit run becomes the counter: "a1b22" counts on "22". If that run is longer
        // than kMaxCounterDigits, there is no series, even when an earlier run would fit.
        for (int i = 0; i < runs.GetSize(); ++i) {
            if (IsDigitRun(runs[i])) {
                counter = i;
            }
        }
        if (counter < 0 || !IsCounter(runs[counter])) {
            return targets;
        }
        start = RunValue(runs[counter]);
        step = direction;
        // A leading zero keeps the run's width, so "A009" goes on as "A010"; "A9" goes on as
        // "A10".
        width = runs[counter][0] == '0' ? runs[counter].GetLength() : 0;
    } else if (sources.size() == 2) {
        CStringArrayEx second;
        runs.SplitDigitRuns(sources[0]);
        second.SplitDigitRuns(sources[1]);
        if (runs.GetSize() != second.GetSize()) {
            return targets;
        }
        // Text runs must match. Equal digit runs are passed over. The scan stops at the first pair
        // that cannot be compared, and the counter is the last differing counter pair found before
        // that point.
        for (int i = 0; i < runs.GetSize(); ++i) {
            if (!IsDigitRun(runs[i])) {
                if (runs[i] != second[i]) {
                    break;
                }
                continue;
            }
            if (!IsDigitRun(second[i])) {
                break;
            }
            if (runs[i] == second[i]) {
                continue;
            }
            if (!IsCounter(runs[i]) || !IsCounter(second[i]) || RunValue(runs[i]) == RunValue(second[i])) {
                break;
            }
            counter = i;
        }
        if (counter < 0) {
            return targets;
        }
        const CString& a = runs[counter];
        const CString& b = second[counter];
        start = RunValue(b);
        step = RunValue(b) - RunValue(a);
        // The width is kept only for equal lengths where one run starts with '0': "x08" and "x10"
        // give width 2, start 10, step 2, then "x12", "x14".
        width = a.GetLength() == b.GetLength() && (a[0] == '0' || b[0] == '0') ? a.GetLength() : 0;
    } else {
        return targets;
    }
    for (int k = 1; k <= count; ++k) {
        // Every run other than the counter is copied from the first source.
        targets.push_back(Join(runs, counter, CounterText(start + step * k, width)));
    }
    return targets;
}

CAutoInput::Result CAutoInput::Fill(const Block& block, int endLine, bool oneCellSeries)
{
    Result result;
    // An endLine inside the block fills nothing and returns no lines.
    if (endLine >= block.top && endLine <= block.bottom) {
        return result;
    }
    const int direction = endLine > block.bottom ? 1 : -1;
    for (int line = direction > 0 ? block.bottom + 1 : block.top - 1;
         direction > 0 ? line <= endLine : line >= endLine; line += direction) {
        // Lines outside the shown lines are skipped, so result.lines can be shorter than the drag.
        if (line >= 0 && line < m_doc.Display().Count()) {
            result.lines.push_back(line);
        }
    }
    if (result.lines.empty()) {
        return result;
    }
    IListFeedback& feedback = m_doc.Feedback();
    feedback.SetWaitCursor(true);
    CListGridEdits edits(m_doc);
    edits.BeginLinesUndo(result.lines);
    const int count = static_cast<int>(result.lines.size());
    for (int column = block.left; column <= block.right && column < m_doc.Columns().Count(); ++column) {
        const ColumnRecord& definition = m_doc.Columns().Get(column);
        std::vector<CString> sources;
        for (int i = 0; i <= block.bottom - block.top; ++i) {
            // The sources run from the far end of the block toward the filled lines, so a drag
            // upward reads the bottom line first.
            const int line = direction > 0 ? block.top + i : block.bottom - i;
            if (definition.type == ColumnType::Date) {
                int slot = -1;
                int row = -1;
                m_doc.MapDisplayCell(column, line, slot, row);
                const bool dated = slot >= 0 && row >= 0 && m_doc.GetRow(row).GetCell(slot).date.IsValid();
                // A date cell with no valid stored date gives empty text, which makes DateSeries
                // return nothing, and the block is then copied.
                sources.push_back(dated ? m_doc.GetRow(row).GetCell(slot).date.Format(kDateFormat)
                                        : CString());
            } else {
                sources.push_back(m_doc.GetCellTextAt(
                    column, line, definition.type == ColumnType::Number ? kOutputCgi : kOutputGrid));
            }
        }
        std::vector<CString> targets;
        switch (definition.type) {
        case ColumnType::Number:
            targets = NumberSeries(sources, count, direction, oneCellSeries, definition.decimals);
            break;
        case ColumnType::Date:
            targets = DateSeries(sources, count, direction, oneCellSeries, definition.datePattern,
                                 definition.dateKind != DateKind::Date);
            break;
        case ColumnType::Text:
        case ColumnType::Mark:
            targets = TextSeries(sources, count, direction, oneCellSeries);
            break;
        case ColumnType::YesNo:
        case ColumnType::None:
            break;
        }
        bool dropListGrew = false;
        for (int k = 0; k < count; ++k) {
            // With no series, the block repeats in order: two sources filling five lines give s0,
            // s1, s0, s1, s0.
            const CString& text = targets.empty() ? sources[k % sources.size()] : targets[k];
            m_doc.SetCellTextAt(column, result.lines[k], text);
            if (definition.type == ColumnType::Text || definition.type == ColumnType::Mark) {
                // The call comes before the ||, so every text is offered to the drop list even
                // after it has grown once.
                dropListGrew = edits.AddToAutoDropList(column, text) || dropListGrew;
            }
        }
        if (dropListGrew) {
            result.dropListsGrew.push_back(column);
        }
    }
    edits.EndLinesUndo(result.lines);
    m_doc.SetModifiedFlag();
    m_doc.AppendNewRowLine();
    feedback.SetWaitCursor(false);
    return result;
}
