#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pomvale {

/// The shortest text that reads back as `value`, without ".0": "12", "0.5", "NaN", "-Infinity".
std::string numberText(double value);
/// Halves round up: 2.5 gives 3, -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
/// Drops the fraction. Not-a-number gives 0, and a value out of range the nearest limit.
inline int toInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
/// The number that the whole of `text` spells, blanks around it aside. Never infinite or not-a-number.
std::optional<double> parseNumber(std::string_view text);
/// The integer spelt by the leading sign and digits of `text`: "12px" gives 12.
std::optional<double> parseLeadingInteger(std::string_view text);

}  // namespace pomvale
