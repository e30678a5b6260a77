#pragma once

#include <string>

namespace pomvale {

/// The local date of a Unix time as stored with highscores. The month counts from 0: 5 March 2014 is "2014-2-5".
std::string timestampToDate(double unixSeconds);
/// The local day of a Unix time: "Dec 20".
std::string monthAndDay(double unixSeconds);
/// The same with the time: "Dec 20 19:48".
std::string monthDayAndTime(double unixSeconds);

}  // namespace pomvale
