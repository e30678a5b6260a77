#pragma once

#include <string_view>

#include "server/rooms/market_room.h"

namespace pomvale::server::test {

/// The market rooms whose race and auction play fast, on the square with an auction stand beside its race table.
inline constexpr std::string_view kFastGamesRoomType = "benchmarketgames";

/// Races and auctions at a pace that lets a run of a minute or two see several of each.
inline constexpr market::GameTimings kFastGames = market::kQuickGames;

}  // namespace pomvale::server::test
