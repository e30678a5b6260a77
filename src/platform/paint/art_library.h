#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomvale {

/// The name of every built-in picture, colour variants included.
std::vector<std::string> artNames();
/// The SVG text of a built-in picture; for a colour variant, its shape with the palette applied.
std::optional<std::string> artSource(std::string_view name);

}  // namespace pomvale
