#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/outfit.h"

namespace pomvale::shell {
struct ListedPlayer;
}

namespace pomvale::marketplace {

/// The item that a trader offers, as the offers grid shows it.
struct TraderOffer {
    /// "" while the trader offers nothing.
    std::string item;
    /// An offer without one is not listed.
    std::string seller_name;
    std::int64_t mp_id = 0;
    /// The seller's background; "japanbg" has a row of its own.
    std::string bg;
    /// The seller is in a trade with someone.
    bool busy = false;
};

/// One member of the joined marketplace, the player included, by the room's member id.
struct TraderRecord {
    std::string fb_uid;
    std::string fb_pic;
    std::string fb_name;
    std::string skin;
    int level = 1;
    int mp_permissions = 0;
    catalog::Outfit outfit;
    std::int64_t mp_id = 0;
    int prestige = 0;
    TraderOffer offer;
    /// Set once the member's pet is announced.
    std::optional<std::string> petName;
};

/// The trader as a row of the game's player lists shows them.
shell::ListedPlayer rowOf(const TraderRecord& trader);

/// The trade that the player is in, as seller or as buyer.
struct TradeStatus {
    /// A partner is engaged.
    bool busy = false;
    /// The partner's member id, -1 for none.
    std::int64_t partner_mpid = -1;
    /// The player is the seller.
    bool iOffer = false;
    // The buyer's side: what the counter-offer window shows of the seller and the item.
    std::optional<TraderRecord> partner;
    std::string seller_name;
    catalog::Outfit outfit;
    std::string item;
};

/// What both sides see before the exchange: up to six stacks that the player gives and six that the player gets, in
/// the order that the room sent them, and the coins each way.
struct ConsentTerms {
    std::vector<std::string> giveItems;
    std::vector<int> giveQuantities;
    std::vector<std::string> getItems;
    std::vector<int> getQuantities;
    std::int64_t coinsGiven = 0;
    std::int64_t coinsGot = 0;
};

}  // namespace pomvale::marketplace
