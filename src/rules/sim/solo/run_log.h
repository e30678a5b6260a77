#pragma once

#include <cstdint>
#include <string>

#include "protocol/run_log.h"
#include "rules/sim/core/world.h"

namespace pomvale::sim {

/// Writes the run's log (see `protocol::RunLogEntry`) while `mp_logging` is on.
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
    void append(Millis now, protocol::RunLogEntry entry);
};

}  // namespace pomvale::sim
