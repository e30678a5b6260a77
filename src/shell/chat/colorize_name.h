#pragma once

#include <string>
#include <string_view>

namespace pomvale::shell {

/// A name as chat markup with one colour a letter from the skin's ramp, the last colour serving for every further
/// letter, and ": " after the last letter in its colour. The letters are plain text. Empty for an empty name or a skin
/// without a ramp.
std::string colorizeName(std::string_view name, std::string_view skin);

}  // namespace pomvale::shell
