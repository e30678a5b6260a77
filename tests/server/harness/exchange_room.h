#pragma once

#include "protocol/shape.h"
#include "server/rooms/room_type.h"

namespace pomvale::server::test {

/// A room in which any member can move anyone's coins and items through `store/transfers.h`, so that tests can see
/// the store's own checks at work. Each request is answered with `kAnswer`: "ok", "hold N", or why not.
inline constexpr std::string_view kExchangeRoomType = "exchange";

/// "ann>bob:fez:1,bob>ann:coins:60": moves in one deal.
inline constexpr protocol::Shape<protocol::Text> kMoves{"moves"};
/// Sets aside an amount of the sender's asset ("coins" or an item) for a deal of that name.
inline constexpr protocol::Shape<protocol::Text, protocol::Text, protocol::Integer> kHold{"hold"};
/// A hold, and to whom it goes ("" for nobody).
inline constexpr protocol::Shape<protocol::Integer, protocol::Text> kSettle{"settle"};
inline constexpr protocol::Shape<protocol::Integer> kRelease{"release"};
inline constexpr protocol::Shape<protocol::Text> kAnswer{"answer"};

RoomType exchangeRoomType();

}  // namespace pomvale::server::test
