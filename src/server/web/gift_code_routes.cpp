#include "catalog/item_categories.h"
#include "catalog/rarities.h"
#include "protocol/rooms/items.h"
#include "server/store/codes.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

std::string categoryOf(std::string_view item) {
    static const catalog::ItemCategories categories = [] {
        catalog::ItemCategories read;
        read.read(catalog::categoryFile());
        return read;
    }();
    return categories.getCatOfItem(item);
}

void checkGiftCode(Call& call) {
    call.replyFromStore([account = call.player().id, code = call.query("code")](Transaction& tx) -> HttpResponse {
        const auto gift = codes::lookUpGift(tx, account, code);
        if (!gift || gift->usedBefore) return {"invalid"};
        return {std::string(protocol::core::kGiftCodeValid) + categoryOf(gift->item) + ":"};
    });
}

}  // namespace

Routes giftCodeRoutes() {
    return {{Method::Get, protocol::core::kGiftCodeCheckPath, checkGiftCode}};
}

}  // namespace pomvale::server
