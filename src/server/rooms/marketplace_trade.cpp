// The trades of a marketplace: a buyer's counter-offer to a seller's offer, step by step, and the exchange.

#include <chrono>

#include "server/backend.h"
#include "server/rooms/marketplace_items.h"
#include "server/rooms/marketplace_room.h"
#include "server/store/marketplace_deals.h"
#include "server/store/transfers.h"
#include "server/store/trust_points.h"

namespace pomvale::server::marketplace {
namespace {

using namespace protocol::marketplace;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

constexpr std::string_view kLedgerReason = "Marketplace deal";

/// What the two agreed to, as the transaction checks and moves it.
struct Terms {
    // Accounts, not seats in the room: the exchange can still run when a side has left.
    AccountId seller = 0;
    AccountId buyer = 0;
    Text item;
    Slots slots;
    Integer coins = 0;
    std::string subject;
};

struct Outcome {
    Integer code = 0;  ///< 0 for a deal made, else the failure's code
    // Whether the deal counted towards that side's daily limit. Failures leave both flags false,
    // so the room raises no count for them.
    bool sellerCounted = false;
    bool buyerCounted = false;
};

/// The whole exchange, or nothing: the store's state decides, whatever the room saw when the steps came.
Outcome exchange(Transaction& tx, const Terms& terms) {
    // Asks the vault for the pass instead of relying on what was known at the join. A pass holder
    // is neither limited nor counted.
    const auto counted = [&](AccountId account) { return vault::count(tx, account, kTradingPass) == 0; };
    const bool sellerCounted = counted(terms.seller), buyerCounted = counted(terms.buyer);
    const auto atLimit = [&](AccountId account) { return marketplace_deals::today(tx, account) >= kDealsPerDay; };
    if ((sellerCounted && atLimit(terms.seller)) || (buyerCounted && atLimit(terms.buyer))) return {kFailDealLimit};
    if (!isTradeable(terms.item) || freeToGive(tx, terms.seller, terms.item) < 1) return {kFailItems};
    std::vector<transfers::Move> moves{
        {.from = terms.seller, .to = terms.buyer, .asset = transfers::Asset::item(terms.item), .amount = 1}};
    for (const Stack& stack : terms.slots) {
        if (stack.item.empty()) continue;
        // Each slot is checked alone, which is enough only because `fitsSlot` keeps an item out of
        // a second slot. With 5 owned, two slots of 3 would each pass and together ask for 6.
        if (!isTradeable(stack.item) || freeToGive(tx, terms.buyer, stack.item) < stack.quantity) return {kFailItems};
        moves.push_back({.from = terms.buyer,
                         .to = terms.seller,
                         .asset = transfers::Asset::item(stack.item),
                         .amount = stack.quantity});
    }
    if (terms.coins > 0) {
        if (freeCoins(tx, terms.buyer) < terms.coins) return {kFailCoins};
        moves.push_back(
            {.from = terms.buyer, .to = terms.seller, .asset = transfers::Asset::coins(), .amount = terms.coins});
    }
    // All checks stand before the first write, so a returned failure code leaves the store as it
    // was. New checks belong above this line.
    transfers::move(tx, transfers::openDeal(tx, "marketplace", terms.subject), moves, kLedgerReason);
    if (sellerCounted) marketplace_deals::count(tx, terms.seller);
    if (buyerCounted) marketplace_deals::count(tx, terms.buyer);
    trust_points::dealClosed(tx, terms.seller, terms.buyer);
    return {0, sellerCounted, buyerCounted};
}

/// An empty slot, or one to a thousand of an item that the buyer may give and that is not the offered one.
bool fitsSlot(const Trade& trade, Integer slot, const Text& item, Integer quantity) {
    if (slot < 1 || slot > kSlots) return false;
    // An empty item clears the slot, and then only the least quantity is accepted.
    if (item.empty()) return quantity == kLeastQuantity;
    if (quantity < kLeastQuantity || quantity > kMostQuantity || !isTradeable(item) || item == trade.item) return false;
    // The slot itself is left out of the comparison so that its quantity can be changed: with 3 of
    // an item in slot 1, sending 5 of it for slot 1 passes, but for slot 2 it is refused.
    for (Integer other = 1; other <= kSlots; ++other) {
        if (other != slot && trade.slots[other - 1].item == item) return false;
    }
    return true;
}

}  // namespace

// `trades_` is keyed by seller, so a buyer is found by way of `buying_`. `at` throws if that entry
// leads to no trade, so the two maps must be changed together.
std::shared_ptr<Trade> MarketplaceRoom::tradeOf(int member) const {
    if (const auto selling = trades_.find(member); selling != trades_.end()) return selling->second;
    if (const auto buying = buying_.find(member); buying != buying_.end()) return trades_.at(buying->second);
    return nullptr;
}

bool MarketplaceRoom::handleTrade(Trader& sender, const Message& message) {
    const int id = sender.id();
    if (kWannaTrade.match(message, [&](Integer seller) { wannaTrade(sender, seller); })) return true;

    // Holds the trade for the whole call. The steps below may remove it from the map, and without
    // this pointer it would be destroyed while in use.
    const auto trade = tradeOf(id);
    const bool isSeller = trade && trade->seller == id, isBuyer = trade && trade->buyer == id;
    // Null also when the seller left during the exchange: the trade stays in the map until the
    // outcome. The state then reads as `None` and no step fits.
    const Trader* sellerOfTrade = trade ? trader(trade->seller) : nullptr;
    const SellerState state = sellerOfTrade ? sellerOfTrade->offer : SellerState::None;
    // Once accepted, a trade lives while its sides speak.
    if (trade && state == SellerState::Consenting && !trade->executing) restartSilence(*trade);

    // Each step comes only from its side of a live trade, names the other side and belongs to the trade's state.
    const auto seller = [&](const protocol::Shape<Integer>& shape, std::initializer_list<SellerState> states,
                            auto step) {
        // The result tells only that the message has this shape. A step that comes from the wrong
        // side or at the wrong time is swallowed, not passed on.
        return shape.match(message, [&](Integer buyer) {
            if (isSeller && !trade->executing && buyer == trade->buyer && std::ranges::count(states, state)) step();
        });
    };
    const auto buyerNaming = [&](Integer named) { return isBuyer && !trade->executing && named == trade->seller; };

    if (seller(kRejectTrade, {SellerState::Engaged, SellerState::Locked}, [&] {
            send(trade->buyer, kTradeReject(id));
            endBeforeAccept(*trade);
        }))
        return true;
    if (seller(kUnlockTrade, {SellerState::Locked}, [&] {
            // The sender is the seller here, so this sets the state of the trade. Slots and coins
            // stay as they are, and the buyer may change them again.
            sender.offer = SellerState::Engaged;
            send(trade->buyer, kTradeUnlocked(id));
        }))
        return true;
    if (seller(kAcceptTrade, {SellerState::Locked}, [&] { accept(*trade); })) return true;

    if (kLeaveTrade.match(message, [&](Integer named) {
            if (!buyerNaming(named)) return;
            // After the accept both sides hear a failure and the offer is dropped; before it, only
            // the seller is told and the offer stands again.
            if (state == SellerState::Consenting) return failAfterAccept(*trade, kFailCancelled);
            send(trade->seller, kTradeLeave(id));
            endBeforeAccept(*trade);
        }))
        return true;
    if (kUpdateItem.match(message, [&](Integer named, Integer slot, const Text& item, Integer quantity) {
            // Changes are taken only while `Engaged`. From the lock on the contents are fixed, so
            // the seller accepts exactly what it was last shown.
            if (!buyerNaming(named) || state != SellerState::Engaged || !fitsSlot(*trade, slot, item, quantity)) return;
            trade->slots[slot - 1] = {item, quantity};
            send(trade->seller, kTradeItemUpdate(id, slot, item, quantity));
        }))
        return true;
    if (kUpdateCoins.match(message, [&](Integer named, Integer coins) {
            // Only the range is checked here. Whether the buyer has the coins is decided in
            // `exchange`.
            if (!buyerNaming(named) || state != SellerState::Engaged || coins < 0 || coins > kMostCoins) return;
            trade->coins = coins;
            send(trade->seller, kTradeCoinsUpdate(id, coins));
        }))
        return true;
    if (kLockTrade.match(message, [&](Integer named) {
            if (!buyerNaming(named) || state != SellerState::Engaged) return;
            // The lookup cannot fail: `Engaged` was read from this very entry above.
            trader(trade->seller)->offer = SellerState::Locked;
            send(trade->seller, kTradeLocked(id));
        }))
        return true;

    const bool consents = kGiveConsent.read(message).has_value();
    if (!consents && !kRefuseConsent.read(message)) return false;
    // A consent that comes too late, or without a trade, still counts as handled and changes
    // nothing.
    if (!trade || trade->executing || state != SellerState::Consenting) return true;
    if (consents) {
        consent(trade, isSeller);
    } else {
        failAfterAccept(*trade, kFailCancelled);
    }
    return true;
}

void MarketplaceRoom::wannaTrade(Trader& buyer, Integer sellerId) {
    Trader* seller = trader(sellerId);
    // A buyer may have an offer of its own posted, but nobody can take it meanwhile: if B is
    // buying from A, C's request for B's offer is refused because B is in `buying_`.
    const bool free = seller && seller != &buyer && seller->offer == SellerState::Posted && !tradeOf(buyer.id()) &&
                      !buying_.contains(seller->id());
    // Every refusal sounds the same to the buyer.
    const UnixTime now = backend().clock.unixTime();
    if (!free || buyer.atDealLimit(now) || seller->atDealLimit(now)) return send(buyer.id(), kTradeGtfo(sellerId));

    // The trade keeps its own item and accounts, so the exchange needs neither side's entry in the
    // room.
    auto trade = std::make_shared<Trade>(Trade{.seller = seller->id(),
                                               .buyer = buyer.id(),
                                               .sellerAccount = seller->account,
                                               .buyerAccount = buyer.account,
                                               .item = seller->record.item});
    trades_[seller->id()] = trade;
    buying_[buyer.id()] = seller->id();
    // Leaving `Posted` is what turns the next buyer away.
    seller->offer = SellerState::Engaged;
    seller->record.busy = true;
    send(seller->id(), kPartnerFound(buyer.id()));
    send(buyer.id(), kTradeOk(seller->id(), trade->item));
    broadcast(kTradeBusy(seller->id(), true));
}

// Each side is shown the deal from its own view, with give and get swapped. For one item against
// 50 coins, the seller reads 50 as got and the buyer reads 50 as given.
void MarketplaceRoom::accept(Trade& trade) {
    trader(trade.seller)->offer = SellerState::Consenting;
    Slots offered;
    offered[0] = {trade.item, 1};
    send(trade.seller,
         protocol::marketplace::consent(
             {.partner = trade.buyer, .give = offered, .get = trade.slots, .coinsGiven = 0, .coinsGot = trade.coins}));
    send(trade.buyer,
         protocol::marketplace::consent(
             {.partner = trade.seller, .give = trade.slots, .get = offered, .coinsGiven = trade.coins, .coinsGot = 0}));
    restartSilence(trade);
}

void MarketplaceRoom::restartSilence(Trade& trade) {
    // The timer remembers the seller's id, not the trade. A shared pointer here would sit inside
    // the trade's own timer and keep the trade alive by itself.
    trade.silence = after(std::chrono::seconds(kSilenceSeconds), [this, seller = trade.seller] {
        const auto trade = tradeOf(seller);
        if (trade && !trade->executing && trade->seller == seller) failAfterAccept(*trade, kFailCancelled);
    });
}

void MarketplaceRoom::consent(const std::shared_ptr<Trade>& trade, bool bySeller) {
    (bySeller ? trade->sellerConsented : trade->buyerConsented) = true;
    // A repeated consent from one side only sets the same flag again; it takes one from each side
    // to go on.
    if (trade->sellerConsented && trade->buyerConsented) execute(trade);
}

void MarketplaceRoom::execute(const std::shared_ptr<Trade>& trade) {
    // Set before the store is asked: from here on leaving, closing the offer or refusing no longer
    // ends the trade, and the timer is stopped so that silence cannot either.
    trade->executing = true;
    trade->silence.cancel();
    send(trade->seller, kDoingTrade(trade->buyer));
    send(trade->buyer, kDoingTrade(trade->seller));
    // A copy of the terms goes to the transaction, which thus reads nothing from the room. The
    // subject joins room, running number and time, as in "room:3:1700000000"; the number rises
    // with failed attempts too, so two in one second differ.
    Terms terms{.seller = trade->sellerAccount,
                .buyer = trade->buyerAccount,
                .item = trade->item,
                .slots = trade->slots,
                .coins = trade->coins,
                .subject = id() + ":" + std::to_string(++deals_) + ":" + std::to_string(backend().clock.unixTime())};
    // Whoever leaves meanwhile, the transaction runs to its end and whoever is left hears how it went.
    backend().store.transact([terms](Transaction& tx) { return exchange(tx, terms); },
                             [this, trade](const Outcome& outcome) {
                                 for (const auto& [counted, member] : {std::pair{outcome.sellerCounted, trade->seller},
                                                                       std::pair{outcome.buyerCounted, trade->buyer}}) {
                                     // A side that has left has no entry to update; the store has
                                     // counted its deal already.
                                     if (Trader* side = trader(member); side && counted) {
                                         const UnixTime today = utcDay(backend().clock.unixTime());
                                         // With 2 deals noted for today this gives 3. If the noted
                                         // day is an earlier one, the count starts again at 1.
                                         side->dealsToday = side->day == today ? side->dealsToday + 1 : 1;
                                         side->day = today;
                                     }
                                 }
                                 executed(trade, outcome.code);
                             },
                             [this, trade](const Refusal&) { executed(trade, kFailItems); });
}

void MarketplaceRoom::executed(const std::shared_ptr<Trade>& trade, Integer code) {
    if (code == 0) {
        if (trade->sellerPresent) send(trade->seller, kTradeSuccess(trade->buyer, trade->buyer));
        if (trade->buyerPresent) send(trade->buyer, kTradeSuccess(trade->seller, trade->seller));
    } else {
        if (trade->sellerPresent) send(trade->seller, kTradeFail(trade->buyer, code));
        if (trade->buyerPresent) send(trade->buyer, kTradeFail(trade->seller, code));
    }
    // The offer goes whether the deal was made or not, so after a failure the seller has to post
    // again.
    if (Trader* seller = trader(trade->seller); seller && trade->sellerPresent) dropOffer(*seller);
    removeTrade(*trade);
}

void MarketplaceRoom::endBeforeAccept(Trade& trade) {
    if (Trader* seller = trader(trade.seller); seller && trade.sellerPresent) {
        // The item was never cleared from the record, so the same offer is open to buyers again at
        // once.
        seller->offer = SellerState::Posted;
        seller->record.busy = false;
        broadcast(kTradeBusy(trade.seller, false));
    }
    removeTrade(trade);
}

// Tells only sides still present. The trade is removed last, since the reference may be dead after
// that.
void MarketplaceRoom::failAfterAccept(Trade& trade, Integer code) {
    if (trade.sellerPresent) send(trade.seller, kTradeFail(trade.buyer, code));
    if (trade.buyerPresent) send(trade.buyer, kTradeFail(trade.seller, code));
    if (Trader* seller = trader(trade.seller); seller && trade.sellerPresent) dropOffer(*seller);
    removeTrade(trade);
}

void MarketplaceRoom::removeTrade(const Trade& trade) {
    // Copied first, because the reference may belong to the very trade that the erase below
    // destroys.
    const int seller = trade.seller, buyer = trade.buyer;
    if (const auto buying = buying_.find(buyer); buying != buying_.end() && buying->second == seller)
        buying_.erase(buying);
    trades_.erase(seller);  // may destroy the trade
}

void MarketplaceRoom::leaveTrades(int member) {
    const auto trade = tradeOf(member);
    if (!trade) return;
    // Marks the leaver as gone before anything else, so that the endings below send it nothing and
    // do not list its offer again.
    const bool isSeller = trade->seller == member;
    (isSeller ? trade->sellerPresent : trade->buyerPresent) = false;
    // The trade stays in the map, and `executed` tidies it up when the store has answered.
    if (trade->executing) return;
    // The seller still has an entry here: a leaving seller is erased only after this call, and one
    // who left earlier ended the trade unless it was executing.
    if (trader(trade->seller)->offer == SellerState::Consenting) return failAfterAccept(*trade, kFailCancelled);
    // Before the accept a seller's leaving says enough; a buyer's gives the seller its offer back.
    if (isSeller) return removeTrade(*trade);
    endBeforeAccept(*trade);
}

}  // namespace pomvale::server::marketplace
