#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "run/sim/core/world.h"

namespace pomvale::sim {

/// The text record of a run, from which a troller watches it and a level proves that it can be won. Each entry is
/// "TIME:FIELD+FIELD...;", with the time in milliseconds.
struct RunLog {
    bool mp_logging = false;
    /// The entries that nobody has taken yet.
    std::string mp_log;
    std::uint32_t mp_log_start = 0;

    /// Empties the text and starts the clock again.
    void restart(Millis now);
    std::uint32_t get_log_time(Millis now) const;

    void position(Millis now, const Figure& runner);
    void prop(Millis now, std::size_t index, double x);
    void die(Millis now, Vec speed);
    void respawn(Millis now);

private:
    void append(Millis now, std::string_view word, std::initializer_list<double> numbers);
};

/// One entry as it is read back: every number by its leading integer, or 0 without one.
struct LogEntry {
    enum class Kind { Position, Prop, Die, Respawn };

    std::uint32_t time = 0;
    Kind kind = Kind::Position;
    /// The runner's position; for `Prop` the group's x; for `Die` the runner's speed.
    Vec at;
    /// The number of the runner's `Pose`; for `Prop` the index in `entity_cont`. Not checked against either.
    int number = 0;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

/// Reads any text. What follows the last ";" is not a whole entry, and is dropped.
std::vector<LogEntry> parseRunLog(std::string_view text);

}  // namespace pomvale::sim
