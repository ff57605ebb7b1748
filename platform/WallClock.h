#pragma once

#include <ctime>

// The moment the program takes for "now" wherever it shows or stamps one: a cell's last change,
// a printed page's header, a Web page. The ages of files are measured against the files' own
// times, on the system's clock, instead.
std::time_t WallClockNow();

// The C library's broken-down time of a date and time (month 1 to 12); no day of the week or year
// yet, daylight saving time not in force.
std::tm BrokenDownTime(int year, int month, int day, int hour, int minute, int second);

// Holds the wall clock at one local moment while it lives, so that what is stamped, printed or
// read against today comes out the same on any day. One at a time.
class FixedWallClock
{
  public:
    FixedWallClock(int year, int month, int day, int hour, int minute, int second);
    ~FixedWallClock();
    FixedWallClock(const FixedWallClock&) = delete;
    FixedWallClock& operator=(const FixedWallClock&) = delete;
};
