/*
 * Writes a run as text and reads it back. The writers all go through `append`, which does nothing
 * unless `mp_logging` is set; `restart` leaves that switch alone. Reading does not report errors:
 * a field without a usable number becomes 0.
 */
#include "run/sim/solo/run_log.h"

#include <charconv>

#include "platform/core/numbers.h"

namespace pomvale::sim {
namespace {

/// The shortest form that reads back as `value`. Only the very small and the very large take an exponent.
void appendNumber(std::string& text, double value) {
    const double size = std::abs(value);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    char digits[64];
    // Zero is passed as a plain 0.0, since a negative zero would be written as "-0".
    char* end = std::to_chars(digits, std::end(digits), size == 0 ? 0.0 : value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    text.append(digits, end);
    // `to_chars` writes at least two exponent digits, so "1e-07" is shortened to "1e-7" here,
    // while "1e-10" stays as it is.
    if (!plain && text[text.size() - 2] == '0' && text[text.size() - 3] == '-') text.erase(text.size() - 2, 1);
}

/// Takes the text up to the next `separator`, or all of it.
std::string_view take(std::string_view& text, char separator) {
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view field = text.substr(0, end);
    // Skips the separator as well. The cap covers a text without one, where `end` is already the
    // full length.
    text.remove_prefix(std::min(end + 1, text.size()));
    return field;
}

template <typename Integer>
Integer leadingInteger(std::string_view text) {
    Integer value = 0;
    // Without digits, or with a number too large for the type, `value` stays 0. "12.7" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

LogEntry parseEntry(std::string_view text) {
    LogEntry entry{.time = leadingInteger<std::uint32_t>(take(text, ':'))};
    // A position has a number where the others have a word, so three cuts fit both:
    // "1500:120+300+2" gives 120, 300 and pose 2, and "1500:prop+4+250" gives index 4 and x 250.
    // An unknown word is read as a position with x 0.
    const std::string_view first = take(text, '+');
    const int second = leadingInteger<int>(take(text, '+'));
    const int third = leadingInteger<int>(take(text, '+'));
    if (first == "respawn") {
        entry.kind = LogEntry::Kind::Respawn;
    } else if (first == "prop") {
        entry.kind = LogEntry::Kind::Prop;
        entry.number = second;
        entry.at.x = third;
    } else if (first == "die") {
        entry.kind = LogEntry::Kind::Die;
        entry.at = {static_cast<double>(second), static_cast<double>(third)};
    } else {
        entry.at = {static_cast<double>(leadingInteger<int>(first)), static_cast<double>(second)};
        entry.number = third;
    }
    return entry;
}

}  // namespace

void RunLog::restart(Millis now) {
    mp_log.clear();
    mp_log_start = static_cast<std::uint32_t>(now.count());
}

std::uint32_t RunLog::get_log_time(Millis now) const {
    // The unsigned subtraction wraps, so a reading of 5 against a start of 4294967290 still gives
    // 11.
    return static_cast<std::uint32_t>(now.count()) - mp_log_start;
}

void RunLog::position(Millis now, const Figure& runner) {
    // Rounded before writing, because the reader keeps only the leading integer: 119.6 would come
    // back as 119.
    append(now, "", {roundHalfUp(runner.pos.x), roundHalfUp(runner.pos.y), static_cast<double>(runner.pose)});
}

void RunLog::prop(Millis now, std::size_t index, double x) {
    append(now, "prop+", {static_cast<double>(index), x});
}

void RunLog::die(Millis now, Vec speed) {
    append(now, "die+", {speed.x, speed.y});
}

void RunLog::respawn(Millis now) {
    append(now, "respawn+", {});
}

void RunLog::append(Millis now, std::string_view word, std::initializer_list<double> numbers) {
    if (!mp_logging) return;
    appendNumber(mp_log, get_log_time(now));
    mp_log += ':';
    mp_log += word;
    for (const double& number : numbers) {
        // Compares addresses, not values, so two equal numbers still get their "+", as in
        // "die+0+0".
        if (&number != numbers.begin()) mp_log += '+';
        appendNumber(mp_log, number);
    }
    mp_log += ';';
}

std::vector<LogEntry> parseRunLog(std::string_view text) {
    // Each pass uses up one ";", so the loop ends. An empty entry counts too: ";;" gives two
    // positions of zeros.
    std::vector<LogEntry> entries;
    while (text.find(';') != std::string_view::npos) entries.push_back(parseEntry(take(text, ';')));
    return entries;
}

}  // namespace pomvale::sim
