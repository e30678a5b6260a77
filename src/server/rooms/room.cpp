/*
 * Holds what all room types share: finding members, sending to all of them, saving state and
 * keeping a regular step.
 */
#include "server/rooms/room.h"

#include "server/backend.h"
#include "server/store/room_states.h"

namespace pomvale::server {

Room::Room(const RoomSetup& setup)
    : backend_(setup.backend), type_(setup.type), id_(setup.id), visible_(setup.visible) {}

Member* Room::memberWithId(std::int64_t id) const {
    for (const auto& member : members_) {
        if (member->id() == id) return member.get();
    }
    return nullptr;
}

Member* Room::memberNamed(std::string_view name) const {
    for (const auto& member : members_) {
        if (member->player().name == name) return member.get();
    }
    return nullptr;
}

void Room::broadcast(const protocol::Message& message, const Member* except) const {
    // Saves the encoding when nobody would receive the message.
    if (members_.empty() || (members_.size() == 1 && members_.front().get() == except)) return;
    // Encoded without the channel, which differs by member; Member::send puts the matching head
    // before the shared bytes.
    const auto encoded = std::make_shared<const std::string>(protocol::responseTail(message));
    for (const auto& member : members_) {
        if (member.get() != except) member->send(encoded);
    }
}

Timer Room::after(Millis delay, Task task) const {
    return backend_.clock.after(delay, std::move(task));
}

void Room::saveState(std::string state) const {
    backend_.store.transact(
        [id = id_, state = std::move(state)](Transaction& tx) { room_states::save(tx, id, state); });
}

void Room::stepEvery(Millis interval) {
    stepInterval_ = interval;
    stepTimer_.cancel();
    // An interval of zero or less just stops the beat.
    if (interval <= Millis{0}) return;
    nextStepAt_ = backend_.clock.now() + interval;
    stepTimer_ = after(interval, [this] { step(); });
}

void Room::step() {
    // From the time the step was due, so that a late step does not put the next one back.
    nextStepAt_ += stepInterval_;
    // With an interval of 100 ms, a step due at 1000 that runs at 1030 sets the next for 1100 and
    // waits 70. The timer is set before onStep, so a hook that calls stepEvery replaces it.
    stepTimer_ = after(nextStepAt_ - backend_.clock.now(), [this] { step(); });
    onStep();
}

int Room::roll(int lowest, int highest) const {
    return std::uniform_int_distribution(lowest, highest)(backend_.random);
}

}  // namespace pomvale::server
