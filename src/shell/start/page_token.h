#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/settings.h"

// A hosting page scrambles its token by shifting each character along an alphabet.
namespace pomvale::shell {

/// The shift: the sum of the parameters "stamp0" to "stamp24".
std::uint32_t getTokenStamp(const PageParameters& page);
/// Empty when the text holds a character that `tchars` lacks.
std::string decodeToken(std::string_view text, std::int32_t shift, std::string_view tchars);

}  // namespace pomvale::shell
