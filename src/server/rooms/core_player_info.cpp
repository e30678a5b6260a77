// What the player-info window shows of another player.

#include "catalog/outfit_text.h"
#include "protocol/rooms/core.h"
#include "server/rooms/core_room.h"
#include "server/store/accounts.h"
#include "server/store/records.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

using namespace protocol::core;
using protocol::Text;

/// An id for each copy.
Text inventoryText(const protocol::VaultState& vault) {
    // A vault with two of a and one of b gives "a;a;b". An item with a count of zero leaves no
    // trace, and an empty vault gives an empty text.
    Text text;
    for (const auto& [item, count] : vault.items) {
        for (std::uint32_t copy = 0; copy < count; ++copy) text.append(text.empty() ? "" : ";").append(item);
    }
    return text;
}

// Account, record and vault are read in one transaction. An unknown id throws, which the caller's
// failure handler turns into an alert. A record without a level is shown as level 1.
protocol::Message playerInfo(Transaction& tx, const Text& userId) {
    const auto player = accounts::findByUserId(tx, userId);
    if (!player) throw Refusal("There is no such player.");
    const PlayerRecord record = records::load(tx, *player);
    // Only ids of the catalogue are worn, so nothing needs escaping.
    return kSetPlayerInfo(catalog::encodeInfoOutfit(record.outfit()), player->name,
                          std::to_string(record.integer("level", 1)), inventoryText(vault::load(tx, player->id)));
}

}  // namespace

bool handlePlayerInfo(Member& owner, const protocol::Message& message) {
    return kGetPlayerInfo.match(message, [&](const Text& userId) {
        // The whole message is made inside the transaction, so the success callback has nothing
        // left to do but send it.
        owner.transact([userId](Transaction& tx) { return playerInfo(tx, userId); },
                       [&owner](const protocol::Message& info) { owner.send(info); }, alertOnFailure(owner));
    });
}

}  // namespace pomvale::server
