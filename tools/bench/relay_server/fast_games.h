#pragma once

#include <string_view>

#include "server/rooms/market_room.h"

namespace pomvale::server::test {

/// The market rooms whose race and auction play fast, on the square with an auction stand beside its race table.
inline constexpr std::string_view kFastGamesRoomType = "benchmarketgames";

/// Races and auctions at a pace that lets a run of a minute or two see several of each. What the room does between
/// these waits is the game's.
inline constexpr market::GameTimings kFastGames{
    .race = {.countdownSeconds = 3},
    .auction = {.betweenAuctions = Millis{5'000}, .soldAfterLastBid = Millis{2'000}, .unsoldAfter = Millis{10'000}},
};

}  // namespace pomvale::server::test
