#pragma once

#include <string>
#include <string_view>

// Helpers for UTF-8 texts that come from outside, and so may be broken.
namespace pomvale::server {

std::size_t characterCount(std::string_view text);
/// Whether `text` is well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF.
bool isUtf8(std::string_view text);
/// Lowers the capitals of every alphabet. A text that is not UTF-8 stays as it is.
std::string inSmallLetters(std::string_view text);

}  // namespace pomvale::server
