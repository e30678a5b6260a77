#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/scheduler.h"
#include "protocol/run_log.h"

namespace pomvale::troll {

/// Plays a victim's run log back a little behind time. Prop groups are laid out as soon as they arrive, so that they
/// stand ahead of the runner; every other entry waits in `flowlog` until the playback clock has passed its time by
/// `kLag`, and a frame takes at most `kEntriesPerFrame` of them, in order. The groups of a run that has not started in
/// the playback yet wait behind its respawn, which would clear them.
class LogPlayback {
public:
    using Entry = protocol::RunLogEntry;
    /// Applies an entry to the world. False when the entry could not be applied; it is dropped all the same.
    using Apply = std::function<bool(const Entry&)>;

    static constexpr Millis kLag{500};
    static constexpr int kEntriesPerFrame = 5;

    explicit LogPlayback(Apply apply) : apply_(std::move(apply)) {}

    /// Takes the text of one "log" message: whole entries, each ending in ";". A piece without its time is dropped.
    void interpretLog(std::string_view text);
    /// Counts the entries' times from `now` on. Until the first restart every entry is due at once.
    void restartClock(Millis now) { log_start_time = now; }
    /// Applies what has fallen due by `now`.
    void play(Millis now);

    std::size_t queued() const { return flowlog.size(); }

private:
    /// The batch with every group that opens a run moved behind that run's respawn.
    static std::vector<Entry> startsOfRunsFirst(std::vector<Entry> batch);
    /// The group at `prop` is laid out for the run that a later respawn of the batch starts.
    static bool opensRun(const std::vector<Entry>& batch, std::size_t prop);
    void take(const Entry& entry);

    Apply apply_;
    std::deque<Entry> flowlog;
    Millis log_start_time{0};
    /// Respawns in `flowlog`, still to be played.
    int queuedRespawns_ = 0;
};

}  // namespace pomvale::troll
