#include <nlohmann/json.hpp>

#include "protocol/rooms/marketplace.h"
#include "protocol/web/admin.h"
#include "server/backend.h"
#include "server/rooms/marketplace_room.h"
#include "server/store/accounts.h"
#include "server/store/records.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

/// Time for a told game to hear the word before its connection ends.
constexpr Millis kToldGameLeaves{1000};

/// Refuses the account's logins until the operator sets its key "suspended" to false.
void suspend(Call& call) {
    call.backend.store.transact(
        [admin = call.player(), userId = call.query(protocol::admin::kUserIdKey)](Transaction& tx) {
            if (!records::load(tx, admin).isAdmin()) throw Refusal("Only an admin can suspend an account.", 403);
            const auto player = accounts::findByUserId(tx, userId);
            if (!player) notFound();
            records::setKey(tx, *player, "suspended", true);
            return player->id;
        },
        [&backend = call.backend, reply = call.reply](AccountId account) {
            // Left online, the game would put the deleted record back with its next save. A trader's game is told
            // why first, and goes to its suspended screen by itself.
            if (marketplace::tellTrader(backend.rooms, account, protocol::marketplace::kSuspense()))
                backend.online.disconnectAfter(account, kToldGameLeaves);
            else
                backend.online.disconnect(account);
            reply({"ok"});
        },
        call.refuser());
}

}  // namespace

Routes adminRoutes() {
    return {{Method::Get, protocol::admin::kSuspendPath, suspend}};
}

}  // namespace pomvale::server
