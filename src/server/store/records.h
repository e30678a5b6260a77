#pragma once

#include "server/store/player_record.h"
#include "server/store/transaction.h"

/// The players' own records. A game saves its record whole, so a few guarded keys aside (permission, ban and
/// suspension), whatever the server must be able to trust belongs in a table of its own.
namespace pomvale::server::records {

/// Empty for a player who has never saved.
PlayerRecord load(Transaction& tx, const Player& player);

/// Stores what the player's game sent, but for the guarded keys and the name (`fbname`), which is the login's. Throws
/// Refusal unless it is a JSON object of bounded size and depth.
void saveOwn(Transaction& tx, const Player& player, std::string_view json);
/// Sets one key, guarded or not.
void setKey(Transaction& tx, const Player& player, const std::string& key, const nlohmann::json& value);
/// Deletes the record. What the guarded keys say about the player stays.
void remove(Transaction& tx, const Player& player);

}  // namespace pomvale::server::records
