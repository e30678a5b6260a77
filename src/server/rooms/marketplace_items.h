#pragma once

#include <algorithm>
#include <string_view>

#include "catalog/items.h"
#include "catalog/pickable.h"
#include "catalog/shop.h"
#include "protocol/rooms/marketplace.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::marketplace {

/// An item of the catalogue that a player may offer or give in the marketplace.
inline bool isTradeable(std::string_view item) {
    return catalog::kindOf(item) && catalog::isPickable(item) && protocol::marketplace::isRecordSafe(item) &&
           std::ranges::find(catalog::tradeBlacklist(), item) == catalog::tradeBlacklist().end();
}

/// What of the item the account owns and has not set aside for another deal.
inline std::int64_t freeToGive(Transaction& tx, AccountId account, std::string_view item) {
    return vault::count(tx, account, item) - transfers::held(tx, account, transfers::Asset::item(std::string(item)));
}

inline std::int64_t freeCoins(Transaction& tx, AccountId account) {
    return vault::coins(tx, account) - transfers::held(tx, account, transfers::Asset::coins());
}

}  // namespace pomvale::server::marketplace
