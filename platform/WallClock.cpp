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

FixedWallClock::FixedWallClock(int year, int month, int day, int hour, int minute, int second)
{
    // A local moment, so that it reads the same in every time zone the tests run in.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    g_fixedMoment.store(static_cast<long long>(std::mktime(&local)), std::memory_order_relaxed);
}

FixedWallClock::~FixedWallClock()
{
    g_fixedMoment.store(kNotFixed, std::memory_order_relaxed);
}
