#pragma once

#include "server/harness/room_traffic.h"

namespace pomvale::server::test {

/// Every member sends a stamped message that the room passes on to all `roomSize` members.
RoomTraffic relayTraffic(double messagesPerSecond, int roomSize);
/// In rooms of four, ten a second from each member, as racers do.
extern const RoomTraffic kTraffic;

/// Walks across the market hall's open floor, every 2 s from each member. Their relay is not timed: a walk's values
/// are places on the floor, with no room for a stamp.
extern const RoomTraffic kMarketWalks;
/// A chat line every 10 s from each member, which carries its stamp to the `receivers` of its room.
RoomTraffic marketChat(int receivers);

}  // namespace pomvale::server::test
