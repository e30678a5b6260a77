/*
 * Turns the lottery's fixed UTC draw hour into short texts in the player's local time. Both texts
 * take the clock time from localDraw, and the weekly one also uses its day shift.
 */
#include "items/lottery/draw_times.h"

#include <fmt/format.h>

#include "protocol/rooms/lottery.h"

namespace pomvale::items {
namespace {

constexpr int kMinutesPerHour = 60, kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDaysPerWeek = 7, kSaturday = 6, kMonthsPerYear = 12;
constexpr const char* kWeekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

/// The draw's hour in local time, as minutes from the local midnight, and how many days that moves it.
struct LocalDraw {
    int minutes;
    int dayShift;
};

LocalDraw localDraw(const LocalTime& now) {
    const int minutes = protocol::lottery::kDrawHourUtc * kMinutesPerHour + now.utcOffsetMinutes;
    // Rounds down for negative values too, so the remaining minutes stay within 0 to 1439. For -60
    // the shift is -1 and 1380 minutes remain, 23:00 the day before; 1500 gives a shift of 1 and
    // 01:00.
    const int dayShift = minutes >= 0 ? minutes / kMinutesPerDay : -1 - (-minutes - 1) / kMinutesPerDay;
    return {minutes - dayShift * kMinutesPerDay, dayShift};
}

/// "14:00", or "19:30" in a zone half an hour off.
std::string clockOf(int minutes) {
    return fmt::format("{}:{:02}", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

}  // namespace

std::string weeklyDrawText(const LocalTime& now) {
    const LocalDraw draw = localDraw(now);
    // Adding 7 before the second remainder keeps the index from going negative. A shift of 1 turns
    // Saturday (6) into Sunday (0).
    const int drawDay = ((kSaturday + draw.dayShift) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
    const bool today = now.weekday == drawDay && now.hour <= draw.minutes / kMinutesPerHour;
    return (today ? std::string("today ") : std::string(kWeekdays[drawDay]) + " ") + clockOf(draw.minutes);
}

std::string monthlyDrawText(const LocalTime& now) {
    const LocalDraw draw = localDraw(now);
    if (now.day == 1) return "today " + clockOf(draw.minutes);
    // December wraps round: 12 % 12 + 1 is 1, while June gives 7.
    return fmt::format("1.{} {}", now.month % kMonthsPerYear + 1, clockOf(draw.minutes));
}

}  // namespace pomvale::items
