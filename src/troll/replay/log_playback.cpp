#include "troll/replay/log_playback.h"

#include <string>

namespace pomvale::troll {
namespace {

constexpr char kEntryEnd = ';';
constexpr char kTimeEnd = ':';

}  // namespace

void LogPlayback::interpretLog(std::string_view text) {
    for (std::size_t end = text.find(kEntryEnd); end != std::string_view::npos; end = text.find(kEntryEnd)) {
        const std::string_view piece = text.substr(0, end + 1);
        text.remove_prefix(end + 1);
        if (piece.find(kTimeEnd) == std::string_view::npos) continue;
        for (const Entry& entry : protocol::parseRunLog(piece)) {
            if (entry.kind == Entry::Kind::Prop) {
                apply_(entry);
            } else {
                flowlog.push_back(entry);
            }
        }
    }
}

void LogPlayback::play(Millis now) {
    const Millis clock = now - log_start_time - kLag;
    for (int applied = 0; applied < kEntriesPerFrame && !flowlog.empty(); ++applied) {
        if (Millis(flowlog.front().time) > clock) return;
        const Entry entry = flowlog.front();
        flowlog.pop_front();
        apply_(entry);
    }
}

}  // namespace pomvale::troll
