#pragma once

#include <string>
#include <string_view>

namespace pomvale::server {

/// The MD5 digest as 32 lower-case hex digits, with which games sign scores. Every game knows the salts, so a signature
/// shows only that a request was not edited by hand.
std::string md5Hex(std::string_view text);

}  // namespace pomvale::server
