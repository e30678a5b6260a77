#pragma once

#include <string>

namespace pomvale {

/// The local date of a Unix time as stored with highscores. The month counts from 0: 5 March 2014 is "2014-2-5".
std::string timestampToDate(double unixSeconds);
/// The local day of a Unix time: "Dec 20".
std::string monthAndDay(double unixSeconds);
/// The same with the time: "Dec 20 19:48".
std::string monthDayAndTime(double unixSeconds);

/// A moment on the local calendar and clock.
struct LocalTime {
    int year;
    int month;    ///< 1 to 12
    int day;      ///< of the month
    int weekday;  ///< 0 for Sunday
    int hour;
    int minute;
    /// How far local time is ahead of UTC.
    int utcOffsetMinutes;
};
LocalTime localTime(double unixSeconds);

}  // namespace pomvale
