#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/message.h"

namespace pomvale::server {

class Member;

/// How a room passes a staff member's `say` on to everybody in it.
using StaffSay = std::function<protocol::Message(const std::string& text)>;

/// Carries out a chat command of a member who is staff: `say TEXT`, `kick NAME` or `ban NAME`. The caller checks that
/// the member is staff, from the login's record.
void runStaffCommand(Member& staff, std::string_view command, const StaffSay& say);

}  // namespace pomvale::server
