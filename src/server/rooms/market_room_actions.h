#pragma once

#include <vector>

#include "server/rooms/market_room.h"

// The features of the market room, a file each; market_room.cpp hands each message type to its action.
namespace pomvale::server::market {

/// Walking, seats, the doorman and the stairs.
std::vector<MarketAction> moveActions();
/// Chat, gestures and held-up items.
std::vector<MarketAction> socialActions();
/// Bank accounts, the banking and item-bank machines.
std::vector<MarketAction> bankActions();
/// The slot machines.
std::vector<MarketAction> slotActions();
/// The horse-race table.
std::vector<MarketAction> raceActions();
/// The auction stand.
std::vector<MarketAction> auctionActions();

}  // namespace pomvale::server::market
