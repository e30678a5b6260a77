#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The text record of a run, from which a troller watches it and a level proves that it can be won. Each entry is
/// "TIME:FIELD+FIELD...;", with the time in milliseconds since the log began: "33:107+352+2;" the runner at x 107,
/// y 352 in pose 2; "133:prop+16+1100.25;" prop group 16 placed at x 1100.25; "133:die+10.5+-2;" a death at that
/// speed; "133:respawn+;" the runner back in the run.
namespace pomvale::protocol {

struct RunLogEntry {
    enum class Kind { Position, Prop, Die, Respawn };
    struct Point {
        double x = 0, y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    std::uint32_t time = 0;
    Kind kind = Kind::Position;
    /// The runner's position; for `Prop` the group's x; for `Die` the runner's speed.
    Point at;
    /// The number of the runner's pose; for `Prop` the index of the group. Not checked against either.
    int number = 0;

    friend bool operator==(const RunLogEntry&, const RunLogEntry&) = default;
};

/// Appends one entry. Numbers take their shortest form that reads back as they are.
void appendRunLogEntry(std::string& log, const RunLogEntry& entry);

/// Reads any text: every number by its leading integer, or 0 without one. What follows the last ";" is not a whole
/// entry, and is dropped.
std::vector<RunLogEntry> parseRunLog(std::string_view text);

}  // namespace pomvale::protocol
