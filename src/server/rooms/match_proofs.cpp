#include "server/rooms/match_proofs.h"

#include <algorithm>
#include <map>

namespace pomvale::server {
namespace {

using namespace std::chrono_literals;

/// A game draws 30 frames a second. A proof may have no more than this many, with room for a late frame or two.
constexpr Millis kShortestFrame = 25ms;
constexpr std::size_t kSpareFrames = 2;
/// A game times what it hears by the frame that it draws, which may have begun a little before the round's start came.
constexpr Millis kClockSlack = 100ms;

const Racer* rivalWithId(const RoundRecord& round, const Racer& racer, protocol::Integer id) {
    const auto found = std::ranges::find(round.starters, id, [](const Racer* starter) { return starter->id; });
    return found == round.starters.end() || *found == &racer ? nullptr : *found;
}

/// Each rival's reports in the proof are the first of those that the room relayed from it, in their order.
bool heardWhatWasRelayed(const sim::RaceProof& proof, const Racer& racer, const RoundRecord& round) {
    std::map<const Racer*, std::size_t> heardOf;
    for (const protocol::Message& message : proof.heard) {
        const auto* sender = std::get_if<protocol::Integer>(&message.values.front());
        const Racer* rival = sender ? rivalWithId(round, racer, *sender) : nullptr;
        if (!rival) return false;
        const std::size_t index = heardOf[rival]++;
        if (index >= rival->run.relayed.size() || rival->run.relayed[index] != message) return false;
    }
    return true;
}

bool leftAsItSays(const sim::RaceProof& proof, const Racer& racer, const RoundRecord& round) {
    return std::ranges::all_of(proof.steps, [&](const sim::RaceStep& step) {
        if (step.act != sim::RaceAct::Leave) return true;
        const Racer* rival = rivalWithId(round, racer, step.arg);
        return rival && rival->presence == protocol::match::Presence::Gone;
    });
}

}  // namespace

std::optional<sim::RaceStart> startOf(const sim::RaceProof& proof, const Racer& racer, const RoundRecord& round) {
    const bool realTime = proof.lasted() <= round.lasted + kClockSlack &&
                          proof.frames() <= static_cast<std::size_t>(proof.lasted() / kShortestFrame) + kSpareFrames;
    if (!realTime || !heardWhatWasRelayed(proof, racer, round) || !leftAsItSays(proof, racer, round))
        return std::nullopt;

    sim::RaceStart start{.seed = racer.run.seed,
                         .course = round.course,
                         .mp_id = static_cast<unsigned>(racer.id),
                         .x = racer.startX,
                         .gear = racer.gear};
    for (const Racer* starter : round.starters) {
        if (starter != &racer)
            start.rivals.push_back({static_cast<unsigned>(starter->id), starter->startX, starter->shoes});
    }
    return start;
}

}  // namespace pomvale::server
