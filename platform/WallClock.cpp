#include "platform/WallClock.h"

#include <atomic>

namespace {

constexpr long long kNotFixed = -1;

// Printing measures rows on several threads, each of which may stamp a page.
std::atomic<long long> g_fixedMoment{kNotFixed};

} // namespace

std::time_t WallClockNow()
{
    const long long fixed = g_fixedMoment.load(std::memory_order_relaxed);
    return fixed == kNotFixed ? std::time(nullptr) : static_cast<std::time_t>(fixed);
}

std::tm BrokenDownTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

FixedWallClock::FixedWallClock(int year, int month, int day, int hour, int minute, int second)
{
    // A local moment, so that it reads the same in every time zone the tests run in.
    std::tm local = BrokenDownTime(year, month, day, hour, minute, second);
    local.tm_isdst = -1;
    g_fixedMoment.store(static_cast<long long>(std::mktime(&local)), std::memory_order_relaxed);
}

FixedWallClock::~FixedWallClock()
{
    g_fixedMoment.store(kNotFixed, std::memory_order_relaxed);
}
