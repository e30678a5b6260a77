#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// What the advent calendar shows; its doors are opened by the task service (protocol/rooms/tasks.h).
namespace pomvale::protocol::calendar {

/// `?uid=...` answers with a JSON list of 24: entry i - 1 is the item behind door i once it was opened this year, else
/// null. The login names the player; the uid is ignored.
inline constexpr std::string_view kCalendarPath = "/xmas/calendar.php";
inline constexpr const char* kUserKey = "uid";

}  // namespace pomvale::protocol::calendar
