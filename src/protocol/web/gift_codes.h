#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// Looking a gift code up without using it. The core room redeems it.
namespace pomvale::protocol::gift_codes {

/// `?code=...` is answered by "valid:CATEGORY:" or "invalid".
inline constexpr std::string_view kCheckPath = "/giftcodes/check.php";
inline constexpr const char* kCodeKey = "code";
inline constexpr std::string_view kValidAnswer = "valid:";
inline constexpr std::string_view kInvalidAnswer = "invalid";

}  // namespace pomvale::protocol::gift_codes
