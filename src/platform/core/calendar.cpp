#include "platform/core/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace pomvale {

std::string timestampToDate(double unixSeconds) {
    constexpr double kLatest = 0xFFFFFFFF;
    const auto time = static_cast<std::time_t>(unixSeconds > 0 ? std::min(unixSeconds, kLatest) : 0);
    std::tm date{};
    localtime_r(&time, &date);
    return fmt::format("{}-{}-{}", date.tm_year + 1900, date.tm_mon, date.tm_mday);
}

}  // namespace pomvale
