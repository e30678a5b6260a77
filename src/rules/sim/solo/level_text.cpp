/*
 * Converts level rows to their stored letters and back, by swapping characters between two
 * alphabets.
 */
#include "rules/sim/solo/level_text.h"

#include <fmt/core.h>

#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale::sim {
namespace {

// Stored levels rely on these two staying as they are.
constexpr std::string_view kPlain = "0123456789:;-";
// Each letter stands at the index of its plain character, so both strings must keep the same
// length and order.
constexpr std::string_view kCoded = "abcdefghijklm";

std::string translated(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (const char character : text) {
        // Characters outside `from` are dropped, which lets `parseLevel` take any text.
        if (const std::size_t index = from.find(character); index != std::string_view::npos) result += to[index];
    }
    return result;
}

std::string written(double number) {
    // A missing number is written as an empty field, which reads back as missing.
    return std::isfinite(number) ? fmt::format("{:.0f}", number) : "";
}

}  // namespace

LevelText getParsedLevel(std::span<const LevelRow> rows) {
    std::string plain;
    for (const LevelRow& row : rows) {
        // A row of x 40, y 13 and kind 2 becomes "40:13:2", then "eakbdkc".
        plain += fmt::format("{}{}:{}:{}", plain.empty() ? "" : ";", written(row.x), written(row.y), written(row.kind));
    }
    return translated(plain, kPlain, kCoded);
}

std::vector<LevelRow> parseLevel(std::string_view text) {
    std::vector<LevelRow> rows;
    for (const std::string& entry : split(translated(text, kCoded, kPlain), ";")) {
        const std::vector<std::string> fields = split(entry, ":");
        const auto field = [&](std::size_t index) {
            return index < fields.size() ? parseLeadingInteger(fields[index]).value_or(NAN) : NAN;
        };
        rows.push_back({.x = field(0), .y = field(1), .kind = field(2)});
    }
    return rows;
}

}  // namespace pomvale::sim
