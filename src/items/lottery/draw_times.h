#pragma once

#include <string>

#include "platform/core/calendar.h"

namespace pomvale::items {

/// When the weekly pots are drawn next, in the player's own time: "today 14:00" on a Saturday until the draw's hour
/// has passed, else "Sa 14:00".
std::string weeklyDrawText(const LocalTime& now);
/// When the monthly pots are drawn next: "today 14:00" on the 1st, else "1.7 14:00" for the 1st of July.
std::string monthlyDrawText(const LocalTime& now);

}  // namespace pomvale::items
