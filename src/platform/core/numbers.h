#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomvale {

/// The shortest text that reads back as `value`, without ".0": "12", "0.5", "NaN", "-Infinity".
std::string numberText(double value);
/// Halves round up: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double value);
/// Drops the fraction. Not-a-number gives 0, and a value out of range the nearest limit.
int toInt(double value);
/// The number that the whole of `text` spells, blanks around it aside. Never infinite or not-a-number.
std::optional<double> parseNumber(std::string_view text);
/// The integer spelt by the leading sign and digits of `text`: "12px" gives 12.
std::optional<double> parseLeadingInteger(std::string_view text);

}  // namespace pomvale
