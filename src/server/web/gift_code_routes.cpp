/*
 * Tells a logged-in player whether a gift code exists and is unused, and if so the category of its
 * item, looked up inside a store transaction.
 */
#include "catalog/rarities.h"
#include "protocol/web/gift_codes.h"
#include "server/store/codes.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

void checkGiftCode(Call& call) {
    call.replyFromStore([guesser = codes::Guesser{call.player().id, call.peerAddress},
                         code = call.query(protocol::gift_codes::kCodeKey)](Transaction& tx) -> HttpResponse {
        const auto gift = codes::lookUpGift(tx, guesser, code);
        // Unknown and already used codes get the same answer, so the reply does not tell them
        // apart.
        if (!gift || gift->usedBefore) return {std::string(protocol::gift_codes::kInvalidAnswer)};
        return {std::string(protocol::gift_codes::kValidAnswer) + catalog::categoryOf(gift->item) + ":"};
    });
}

}  // namespace

Routes giftCodeRoutes() {
    return {{Method::Get, protocol::gift_codes::kCheckPath, checkGiftCode}};
}

}  // namespace pomvale::server
