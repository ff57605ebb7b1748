/*
 * Converts between calendar parts and the serial held in m_dt by counting days from a March-based
 * epoch, where the leap day falls at the end of its year. DayNumber and SetDayNumber turn parts
 * into a serial. Split and GetParts turn a serial back into parts, and Moment turns it into whole
 * seconds for comparing. ParseDateTime, Format and GetCurrentTime are built on these. Each setter
 * leaves the value either valid within years 100 to 9999, or 0 and invalid.
 */
#include "foundation/OleDateTime.h"

#include "foundation/DateTextReader.h"
#include "platform/WallClock.h"

#include <clocale>
#include <cmath>
#include <ctime>
#include <locale.h>
#include <vector>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Division that rounds toward minus infinity, which / does not. FloorDiv(-1, 12) is -1 where -1 /
// 12 is 0, so month 0 carries into December of the year before.
constexpr int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 0000-03-01 of the proleptic Gregorian calendar. Years are counted from March, so
// that the leap day is the last day of its year and the month lengths before it never change.
constexpr int64_t DaysSinceMarchZero(int64_t year, int64_t month, int64_t day)
{
    year += FloorDiv(month - 1, 12);
    month -= FloorDiv(month - 1, 12) * 12;
    // January and February count as months 13 and 14 of the year before. For month 14,
    // daysBeforeMonth is (153*11+2)/5 = 337, the days from March 1 to February 1.
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    int64_t daysBeforeYear = 365 * year + FloorDiv(year, 4) - FloorDiv(year, 100) + FloorDiv(year, 400);
    // March to the month before: 31, 30, 31, 30, 31 repeat, which 153 days per 5 months gives.
    int64_t daysBeforeMonth = (153 * (month - 3) + 2) / 5;
    return daysBeforeYear + daysBeforeMonth + day - 1;
}

constexpr int64_t kSerialZero = DaysSinceMarchZero(1899, 12, 30);

void CivilFromDaysSinceMarchZero(int64_t days, int64_t& year, int& month, int& day)
{
    // 146097 days make 400 Gregorian years, so this guess lands at or next to the March-based
    // year. The two loops then step it until that year's March 1 is at or before days and the next
    // March 1 is after.
    year = FloorDiv(days * 400, 146097);
    while (DaysSinceMarchZero(year + 1, 3, 1) <= days) {
        ++year;
    }
    while (DaysSinceMarchZero(year, 3, 1) > days) {
        --year;
    }
    int dayOfYear = static_cast<int>(days - DaysSinceMarchZero(year, 3, 1));
    // This inverts the month formula above. Day 337 of a March year gives (5*337+2)/153+3 = 14 and
    // day 337-337+1 = 1, that is February 1, which the branch below moves into the next year.
    month = (5 * dayOfYear + 2) / 153 + 3;
    day = dayOfYear - (153 * (month - 3) + 2) / 5 + 1;
    if (month > 12) {
        month -= 12;
        year += 1;
    }
}

constexpr int64_t kFirstDayNumber = DaysSinceMarchZero(kFirstYear, 1, 1) - kSerialZero;
constexpr int64_t kLastDayNumber = DaysSinceMarchZero(kLastYear, 12, 31) - kSerialZero;

} // namespace

int64_t COleDateTime::DayNumber(int64_t year, int64_t month, int64_t day)
{
    return DaysSinceMarchZero(year, month, day) - kSerialZero;
}

int COleDateTime::SetDayNumber(int64_t dayNumber, int64_t seconds)
{
    // Whole days of seconds move into the day number, and the rest stays within 0 to 86399. For
    // example, seconds -3600 on day 5 gives day 4 and secondOfDay 82800.
    dayNumber += FloorDiv(seconds, kSecondsPerDay);
    int64_t secondOfDay = seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
    if (dayNumber < kFirstDayNumber || dayNumber > kLastDayNumber) {
        m_dt = 0;
        m_status = invalid;
        return m_status;
    }
    // Before day 0 the fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00.
    double fraction = static_cast<double>(secondOfDay) / kSecondsPerDay;
    m_dt = dayNumber >= 0 ? static_cast<double>(dayNumber) + fraction
                          : static_cast<double>(dayNumber) - fraction;
    m_status = valid;
    return m_status;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    bool inRange = year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
                   day <= 31 && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
                   second <= 59;
    // A day past the month's end would already be the next month's day number.
    if (inRange && DayNumber(year, month, day) < DayNumber(year, month + 1, 1)) {
        return SetDayNumber(DayNumber(year, month, day), hour * 3600 + minute * 60 + second);
    }
    m_dt = 0;
    m_status = invalid;
    return m_status;
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59) {
        return SetDayNumber(0, hour * 3600 + minute * 60 + second);
    }
    m_dt = 0;
    m_status = invalid;
    return m_status;
}

bool COleDateTime::Split(int64_t& dayNumber, int& secondOfDay) const
{
    // The one-day margin lets a serial just outside the range still round into it; the check at
    // the end makes the final decision.
    if (m_status != valid || !std::isfinite(m_dt) || m_dt < static_cast<double>(kFirstDayNumber) - 1 ||
        m_dt > static_cast<double>(kLastDayNumber) + 1) {
        return false;
    }
    // trunc keeps the day of a negative serial, and fabs reads its fraction as the distance from
    // that day, which matches how SetDayNumber stores it.
    double whole = std::trunc(m_dt);
    dayNumber = static_cast<int64_t>(whole);
    int64_t seconds = std::llround(std::fabs(m_dt - whole) * kSecondsPerDay);
    // A fraction that rounds up to a full day, such as 23:59:59.6, becomes midnight of the next
    // day.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        dayNumber += 1;
    }
    secondOfDay = static_cast<int>(seconds);
    return dayNumber >= kFirstDayNumber && dayNumber <= kLastDayNumber;
}

bool COleDateTime::GetParts(Parts& parts) const
{
    int64_t dayNumber = 0;
    int secondOfDay = 0;
    if (!Split(dayNumber, secondOfDay)) {
        return false;
    }
    int64_t year = 0;
    CivilFromDaysSinceMarchZero(dayNumber + kSerialZero, year, parts.month, parts.day);
    parts.year = static_cast<int>(year);
    parts.hour = secondOfDay / 3600;
    parts.minute = secondOfDay / 60 % 60;
    parts.second = secondOfDay % 60;
    // Day 0 was a Saturday.
    parts.dayOfWeek = static_cast<int>((dayNumber % 7 + 7 + 6) % 7) + 1;
    return true;
}

int64_t COleDateTime::Moment() const
{
    int64_t dayNumber = 0;
    int secondOfDay = 0;
    if (!Split(dayNumber, secondOfDay)) {
        return 0;
    }
    return dayNumber * kSecondsPerDay + secondOfDay;
}

bool COleDateTime::ParseDateTime(std::string_view text, bool timeField, int currentYear)
{
    CDateTextReader::Reading reading;
    if (!CDateTextReader(currentYear, timeField).Read(text, reading)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    const CDateTextReader::Time& time = reading.time;
    if (!reading.hasDate) {
        return SetTime(time.hour, time.minute, time.second) == valid;
    }
    int year = reading.date.year;
    // If the clock's parts cannot be read, year 0 is out of range, so SetDateTime makes the value
    // invalid.
    if (reading.date.yearFromClock) {
        Parts now;
        year = GetCurrentTime().GetParts(now) ? now.year : 0;
    }
    return SetDateTime(year, reading.date.month, reading.date.day, time.hour, time.minute, time.second) ==
           valid;
}

std::tm COleDateTime::Parts::ToTm() const
{
    std::tm tm = BrokenDownTime(year, month, day, hour, minute, second);
    tm.tm_wday = dayOfWeek - 1;
    // tm_yday counts January 1 as 0, so 2024-03-01 gives 60 with the leap day included.
    tm.tm_yday = static_cast<int>(DayNumber(year, month, day) - DayNumber(year, 1, 1));
    return tm;
}

CString COleDateTime::Format(const char* pattern) const
{
    Parts parts;
    if (pattern == nullptr || *pattern == '\0' || !GetParts(parts)) {
        return CString();
    }
    const std::tm tm = parts.ToTm();

    // The program's own texts are CP932 whatever the process locale says, so names of days and
    // months come from the "C" locale. A marker byte tells an empty result from a short buffer.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The appended | is always written, so a length of 0 can only mean the buffer was too small;
    // length - 1 drops the marker again.
    std::string marked = std::string(pattern) + "|";
    std::vector<char> buffer(marked.size() * 4 + 64);
    for (;;) {
        size_t length = strftime_l(buffer.data(), buffer.size(), marked.c_str(), &tm, cLocale);
        if (length > 0) {
            return CString(buffer.data(), static_cast<int>(length) - 1);
        }
        // The buffer doubles from four bytes per pattern byte plus 64 until it passes 65536 plus
        // 64 bytes per pattern byte. A result that still does not fit gives an empty string.
        if (buffer.size() > 65536 + marked.size() * 64) {
            return CString();
        }
        buffer.resize(buffer.size() * 2);
    }
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // Long edits stamp every cell they change: the local time is worked out once a second.
    thread_local std::time_t lastSecond = -1;
    thread_local COleDateTime lastTime;
    std::time_t now = WallClockNow();
    if (now == lastSecond) {
        return lastTime;
    }
    std::tm local{};
    localtime_r(&now, &local);
    COleDateTime result;
    // tm_sec can be 60 during a leap second, which SetDateTime would reject, so it is held at 59.
    result.SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec > 59 ? 59 : local.tm_sec);
    lastSecond = now;
    lastTime = result;
    return result;
}
