#pragma once

#include <vector>

#include "protocol/wire.h"
#include "server/player.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

struct Backend;

/// The troll room (protocol/rooms/troll.h): a troller watches a victim's run and drops one box into it.
RoomType trollRoomType();

/// Whether the troller's troll room is open, was made for this victim, and waits for the victim to come.
bool awaitsVictim(const Backend& backend, const Player& troller, const Player& victim);
/// The accounts that are in a troll room now, on either side.
std::vector<AccountId> playersInTrolls(const Backend& backend);

/// The list of players who can be trolled, as the caller reads it from the object store: everyone holding their core
/// room but the caller, latest login first.
protocol::Records trollTargets(const Backend& backend, const Player& caller, std::size_t limit);

}  // namespace pomvale::server
