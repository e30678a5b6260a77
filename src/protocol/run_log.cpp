/*
 * Turns run log entries into text and back. Writing goes entry by entry: the time, then the fields
 * in an order set by the entry's kind, then the end mark. Reading cuts the text at the same marks,
 * always takes three fields, and lets the first one decide what the other two mean. Writing keeps
 * fractions, while reading keeps only leading integers, so an entry with fractions does not come
 * back equal.
 */
#include "protocol/run_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace pomvale::protocol {
namespace {

using Kind = RunLogEntry::Kind;

constexpr char kEntryEnd = ';';
constexpr char kTimeEnd = ':';
constexpr char kFieldSeparator = '+';
constexpr std::string_view kPropWord = "prop";
constexpr std::string_view kDieWord = "die";
constexpr std::string_view kRespawnWord = "respawn";

/// The shortest form that reads back as `value`. Only the very small and the very large take an exponent.
void appendNumber(std::string& text, double value) {
    const double size = std::abs(value);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    char digits[64];
    // A zero is passed as 0.0 so that a negative zero is written "0" and not "-0".
    char* end = std::to_chars(digits, std::end(digits), size == 0 ? 0.0 : value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    text.append(digits, end);
    // The library writes at least two exponent digits; this drops the padding zero, so "1e-07"
    // becomes "1e-7", while "1e-10" stays.
    if (!plain && text[text.size() - 2] == '0' && text[text.size() - 3] == '-') text.erase(text.size() - 2, 1);
}

void appendFields(std::string& log, std::string_view word, std::initializer_list<double> numbers) {
    // The separator follows the word even when no numbers come after it, which gives "respawn+".
    if (!word.empty()) log.append(word) += kFieldSeparator;
    for (const double& number : numbers) {
        if (&number != numbers.begin()) log += kFieldSeparator;
        appendNumber(log, number);
    }
}

/// Takes the text up to the next `separator`, or all of it.
std::string_view take(std::string_view& text, char separator) {
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view field = text.substr(0, end);
    // Without a separator the text ends up empty, so that further calls give empty fields.
    text.remove_prefix(std::min(end + 1, text.size()));
    return field;
}

template <typename Integer>
Integer leadingInteger(std::string_view text) {
    Integer value = 0;
    // On failure `value` is left as it was, so text without a number, or with one out of range,
    // gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

RunLogEntry parseEntry(std::string_view text) {
    RunLogEntry entry{.time = leadingInteger<std::uint32_t>(take(text, kTimeEnd))};
    const std::string_view first = take(text, kFieldSeparator);
    const int second = leadingInteger<int>(take(text, kFieldSeparator));
    const int third = leadingInteger<int>(take(text, kFieldSeparator));
    if (first == kRespawnWord) {
        entry.kind = Kind::Respawn;
    } else if (first == kPropWord) {
        entry.kind = Kind::Prop;
        entry.number = second;
        entry.at.x = third;
    } else if (first == kDieWord) {
        entry.kind = Kind::Die;
        entry.at = {static_cast<double>(second), static_cast<double>(third)};
    } else {
        // Any other first field is read as x: "107+352+2" gives the point 107, 352 and the number
        // 2.
        entry.at = {static_cast<double>(leadingInteger<int>(first)), static_cast<double>(second)};
        entry.number = third;
    }
    return entry;
}

}  // namespace

void appendRunLogEntry(std::string& log, const RunLogEntry& entry) {
    appendNumber(log, entry.time);
    log += kTimeEnd;
    switch (entry.kind) {
        case Kind::Position: appendFields(log, "", {entry.at.x, entry.at.y, static_cast<double>(entry.number)}); break;
        case Kind::Prop: appendFields(log, kPropWord, {static_cast<double>(entry.number), entry.at.x}); break;
        case Kind::Die: appendFields(log, kDieWord, {entry.at.x, entry.at.y}); break;
        case Kind::Respawn: appendFields(log, kRespawnWord, {}); break;
    }
    log += kEntryEnd;
}

std::vector<RunLogEntry> parseRunLog(std::string_view text) {
    // Each ";" yields one entry, even with nothing before it: that one has the default values.
    std::vector<RunLogEntry> entries;
    while (text.find(kEntryEnd) != std::string_view::npos) entries.push_back(parseEntry(take(text, kEntryEnd)));
    return entries;
}

}  // namespace pomvale::protocol
