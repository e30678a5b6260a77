#pragma once

#include <string>

namespace pomvale {

/// The local date of a Unix time as stored with highscores. The month counts from 0: 5 March 2014 is "2014-2-5".
std::string timestampToDate(double unixSeconds);

}  // namespace pomvale
