#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// What an admin may ask of the web service.
namespace pomvale::protocol::admin {

/// Refuses the account's logins from now on.
inline constexpr std::string_view kSuspendPath = "/suspendAcc.php";
inline constexpr const char* kUserIdKey = "uid";

}  // namespace pomvale::protocol::admin
