/*
 * Turns doubles into text and text into finite doubles, with `parseNumber` as the one place where
 * text is converted.
 */
#include "rules/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "rules/strings.h"

namespace pomvale {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0, so it is written "0" as well.
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parseLeadingInteger(std::string_view text) {
    text = trimmed(text);
    const std::size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    // With no other character found, `substr` keeps the whole text; a bare "-" has no digits and
    // gives nothing.
    return parseNumber(text.substr(0, text.find_first_not_of("0123456789", sign)));
}

}  // namespace pomvale
