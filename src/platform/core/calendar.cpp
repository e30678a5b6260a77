/*
 * Turns Unix times into local dates and texts. The public functions all go through localDate,
 * which bounds the input and applies the local time zone, and then pick their fields from its
 * result.
 */
#include "platform/core/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace pomvale {
namespace {

std::tm localDate(double unixSeconds) {
    constexpr double kLatest = 0xFFFFFFFF;
    // Negative times and not-a-number become 0, and later times are cut to kLatest, so the cast
    // stays in range.
    const auto time = static_cast<std::time_t>(unixSeconds > 0 ? std::min(unixSeconds, kLatest) : 0);
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

}  // namespace

std::string timestampToDate(double unixSeconds) {
    const std::tm date = localDate(unixSeconds);
    return fmt::format("{}-{}-{}", date.tm_year + 1900, date.tm_mon, date.tm_mday);
}

std::string monthAndDay(double unixSeconds) {
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm date = localDate(unixSeconds);
    return fmt::format("{} {}", kMonths[date.tm_mon], date.tm_mday);
}

std::string monthDayAndTime(double unixSeconds) {
    const std::tm date = localDate(unixSeconds);
    return fmt::format("{} {:02}:{:02}", monthAndDay(unixSeconds), date.tm_hour, date.tm_min);
}

LocalTime localTime(double unixSeconds) {
    constexpr int kSecondsPerMinute = 60;
    const std::tm date = localDate(unixSeconds);
    // std::tm counts years from 1900 and months from 0. Its offset is in seconds and includes
    // daylight saving: 19800 gives 330 minutes.
    return {.year = date.tm_year + 1900,
            .month = date.tm_mon + 1,
            .day = date.tm_mday,
            .weekday = date.tm_wday,
            .hour = date.tm_hour,
            .minute = date.tm_min,
            .utcOffsetMinutes = static_cast<int>(date.tm_gmtoff / kSecondsPerMinute)};
}

}  // namespace pomvale
