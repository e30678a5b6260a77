#pragma once

#include <string>
#include <string_view>

// Letter case of UTF-8 texts that come from outside, and so may be broken.
namespace pomvale::server {

/// Lowers the capitals of every alphabet, the same in every locale. A text that is not UTF-8 stays as it is.
std::string inSmallLetters(std::string_view text);

}  // namespace pomvale::server
