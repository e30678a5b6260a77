// The super slots' spins, on the house's dice: a ticket is the seed that the reels stop on, with the bet held.

#include "catalog/super_slots.h"
#include "protocol/rooms/core.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/runtime/secrets.h"
#include "server/store/super_slots.h"

namespace pomvale::server {

using namespace protocol::core;

bool handleSuperSlots(Member& owner, const protocol::Message& message) {
    return kSuperSlotsSpin.match(message, [&](protocol::Integer bet) {
        const std::uint64_t seed = randomBits() % catalog::super_slots::kSeedLimit;
        owner.transact([account = owner.player().id, bet, seed, now = owner.backend().clock.unixMillis().count()](
                           Transaction& tx) { super_slots::issue(tx, account, bet, seed, now); },
                       [&owner, seed] { owner.send(kSuperSlotsTicket(static_cast<protocol::Integer>(seed))); },
                       [&owner](const Refusal& refusal) { owner.send(kSuperSlotsRefused(refusal.what())); });
    });
}

}  // namespace pomvale::server
