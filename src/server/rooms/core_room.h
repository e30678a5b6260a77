#pragma once

#include <functional>
#include <vector>

#include "server/rooms/member.h"
#include "server/rooms/room_type.h"

// The core room: every player holds their own for as long as the game runs. The room itself (core_room.cpp) tells owner
// from visitor; each group of the owner's requests is a function in a file of its own.
namespace pomvale::server {

RoomType coreRoomType();

/// Sends a message on the player's core room, if they hold it.
void tellPlayer(Backend& backend, const Player& player, const protocol::Message& message);
/// Everyone who holds their core room now.
std::vector<Player> coreRoomOwners(const Backend& backend);
/// Sends the stored list of friends the same way.
void sendFriendList(Backend& backend, const Player& player);
/// For `Member::transact`: shows the owner the reason as an "alert".
Store::Failed alertOnFailure(Member& owner);

// Each answers the message if it is one of its own, and tells whether it was.
bool handleInviteCodes(Member& owner, const protocol::Message& message);
bool handleItems(Member& owner, const protocol::Message& message);
bool handlePlayerInfo(Member& owner, const protocol::Message& message);
bool handleLottery(Member& owner, const protocol::Message& message);
bool handleSuperSlots(Member& owner, const protocol::Message& message);

/// Runs the lottery's draws that are due, and tells the owner of each win that they have not heard of.
void tellLotteryWins(Member& owner);

}  // namespace pomvale::server
