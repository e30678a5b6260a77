/*
 * Turns log text into entries and applies them on a delayed clock. `interpretLog` splits and
 * parses a message, `startsOfRunsFirst` reorders it, and `take` applies a group at once or queues
 * the entry; `play`, called with the current time, empties the queue. `queuedRespawns_` links the
 * last two: it goes up when a respawn is queued and down when it is played.
 */
#include "troll/replay/log_playback.h"

#include <string>
#include <vector>

namespace pomvale::troll {
namespace {

constexpr char kEntryEnd = ';';
constexpr char kTimeEnd = ':';

}  // namespace

void LogPlayback::interpretLog(std::string_view text) {
    std::vector<Entry> batch;
    // Text after the last ";" is never reached, so an unfinished entry is dropped.
    for (std::size_t end = text.find(kEntryEnd); end != std::string_view::npos; end = text.find(kEntryEnd)) {
        const std::string_view piece = text.substr(0, end + 1);
        text.remove_prefix(end + 1);
        if (piece.find(kTimeEnd) == std::string_view::npos) continue;
        for (const Entry& entry : protocol::parseRunLog(piece)) batch.push_back(entry);
    }
    for (const Entry& entry : startsOfRunsFirst(std::move(batch))) take(entry);
}

std::vector<LogPlayback::Entry> LogPlayback::startsOfRunsFirst(std::vector<Entry> batch) {
    // A new run lays out its first groups just before it logs its respawn, at the same time.
    std::vector<Entry> ordered;
    ordered.reserve(batch.size());
    std::vector<Entry> held;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Entry& entry = batch[i];
        if (entry.kind == Entry::Kind::Prop && opensRun(batch, i)) {
            held.push_back(entry);
            continue;
        }
        ordered.push_back(entry);
        if (entry.kind == Entry::Kind::Respawn) {
            // Nothing is left in `held` at the end, as a group is held only when a respawn follows
            // it in the batch.
            ordered.insert(ordered.end(), held.begin(), held.end());
            held.clear();
        }
    }
    return ordered;
}

bool LogPlayback::opensRun(const std::vector<Entry>& batch, std::size_t prop) {
    for (std::size_t i = prop + 1; i < batch.size(); ++i) {
        // Only the next respawn counts. A group at 900 before a respawn at 900 opens the new run;
        // one at 850 belongs to the old run and keeps its place.
        if (batch[i].kind == Entry::Kind::Respawn) return batch[i].time <= batch[prop].time;
    }
    return false;
}

void LogPlayback::take(const Entry& entry) {
    // A group of a run whose respawn is still to come waits behind it, or the respawn would clear it again.
    if (entry.kind == Entry::Kind::Prop && queuedRespawns_ == 0) {
        apply_(entry);
        return;
    }
    if (entry.kind == Entry::Kind::Respawn) ++queuedRespawns_;
    flowlog.push_back(entry);
}

void LogPlayback::play(Millis now) {
    // With the clock restarted at 10000, an entry of time 200 falls due at 10700.
    const Millis clock = now - log_start_time - kLag;
    for (int applied = 0; applied < kEntriesPerFrame && !flowlog.empty(); ++applied) {
        if (Millis(flowlog.front().time) > clock) return;
        const Entry entry = flowlog.front();
        flowlog.pop_front();
        if (entry.kind == Entry::Kind::Respawn) --queuedRespawns_;
        apply_(entry);
    }
}

}  // namespace pomvale::troll
