#include <nlohmann/json.hpp>

#include "protocol/web/admin.h"
#include "server/backend.h"
#include "server/store/accounts.h"
#include "server/store/records.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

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
            // Left online, the game would put the deleted record back with its next save.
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
