/*
 * Turns moments of a run into log entries: the public writers each fill one and hand it to
 * `append`, which stamps the time and adds it to `mp_log`, or drops it while logging is off.
 */
#include "rules/sim/solo/run_log.h"

#include "rules/numbers.h"

namespace pomvale::sim {

using Kind = protocol::RunLogEntry::Kind;

void RunLog::restart(Millis now) {
    mp_log.clear();
    mp_log_start = static_cast<std::uint32_t>(now.count());
}

// Unsigned subtraction wraps, so the time stays right when the 32-bit clock does: start 4294967290
// and now 4 give 10.
std::uint32_t RunLog::get_log_time(Millis now) const {
    return static_cast<std::uint32_t>(now.count()) - mp_log_start;
}

void RunLog::position(Millis now, const Figure& runner) {
    append(now, {.kind = Kind::Position,
                 .at = {roundHalfUp(runner.pos.x), roundHalfUp(runner.pos.y)},
                 .number = static_cast<int>(runner.pose)});
}

void RunLog::prop(Millis now, std::size_t index, double x) {
    append(now, {.kind = Kind::Prop, .at = {x}, .number = static_cast<int>(index)});
}

void RunLog::die(Millis now, Vec speed) {
    append(now, {.kind = Kind::Die, .at = {speed.x, speed.y}});
}

void RunLog::respawn(Millis now) {
    append(now, {.kind = Kind::Respawn});
}

void RunLog::append(Millis now, protocol::RunLogEntry entry) {
    if (!mp_logging) return;
    entry.time = get_log_time(now);
    protocol::appendRunLogEntry(mp_log, entry);
}

}  // namespace pomvale::sim
