#pragma once

#include <chrono>

#include "protocol/wire.h"
#include "server/store/transaction.h"

/// The tables that games read by key or by index. An unknown table or index is refused.
namespace pomvale::server::object_store {

protocol::Records loadKeys(Transaction& tx, const protocol::LoadRecords& request);
/// Highest value first, equals in the order of their keys.
protocol::Records loadRange(Transaction& tx, const protocol::LoadRange& request);
/// Another player's record can be deleted by an admin only.
void remove(Transaction& tx, const Player& caller, const protocol::DeleteRecord& request);

/// Counts towards the player's minutes in the table "Active".
void addActiveTime(Transaction& tx, const Player& player, std::chrono::milliseconds time);

}  // namespace pomvale::server::object_store
