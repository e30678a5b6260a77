#pragma once

#include <map>
#include <memory>
#include <optional>

#include "protocol/rooms/marketplace.h"
#include "server/rooms/marketplace_news.h"
#include "server/rooms/room.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

class RoomDirectory;

RoomType marketplaceRoomType();

namespace marketplace {

/// Sends the message to the account's seat in a marketplace, and tells whether it has one.
bool tellTrader(const RoomDirectory& rooms, AccountId account, const protocol::Message& message);

using protocol::marketplace::SellerState;

/// The UTC day of a time, counted from 1970: the daily limit's day.
constexpr UnixTime utcDay(UnixTime time) {
    return time / 86'400;
}

/// A member of a marketplace as the room keeps it.
struct Trader {
    /// As the member list tells it; `item` and `busy` follow the offer.
    protocol::marketplace::Trader record;
    AccountId account = 0;
    bool hasPass = false;
    /// Deals closed on `day` (UTC, counted from 1970) without the pass, as the store counted them at the join and the
    /// room since.
    std::int64_t dealsToday = 0;
    std::int64_t day = 0;
    SellerState offer = SellerState::None;
    /// Counts the posts whose check is under way, so that only the latest one counts.
    std::uint64_t posts = 0;
    std::optional<std::string> pet;
    Millis chatOpensAt{0};

    int id() const { return static_cast<int>(record.id); }
    /// A new day starts a new count; the store checks it again at each deal.
    bool atDealLimit(UnixTime now) const {
        return !hasPass && utcDay(now) == day && dealsToday >= protocol::marketplace::kDealsPerDay;
    }
};

/// A buyer's counter-offer to a seller's offer, from "wanna_trade" to its end.
struct Trade {
    int seller = 0;
    int buyer = 0;
    AccountId sellerAccount = 0;
    AccountId buyerAccount = 0;
    protocol::Text item;
    protocol::marketplace::Slots slots;
    protocol::Integer coins = 0;
    bool sellerConsented = false;
    bool buyerConsented = false;
    /// From both consents to the outcome: the store decides, and nothing ends the trade meanwhile.
    bool executing = false;
    bool sellerPresent = true;
    bool buyerPresent = true;
    /// After the seller accepts: ends the trade when neither side has said anything for a while.
    Timer silence;
};

/// One trading marketplace, normal or Plus. Traders post offers, chat and make counter-offers; the room relays what
/// each side of a trade may say in the step the trade is in, stamps the true sender on everything, and makes the
/// exchange in one transaction that checks ownership, coins, the blacklist and the daily limit again.
class MarketplaceRoom : public Room {
public:
    MarketplaceRoom(const RoomSetup& setup, std::shared_ptr<ItemNews> news);

private:
    void admit(const Applicant& applicant) override;
    void onJoin(Member& member, const Applicant& applicant) override;
    void onMessage(Member& sender, const protocol::Message& message) override;
    void onLeave(Member& member) override;

    void postOffer(Trader& seller, const protocol::Text& item);
    void posted(int seller, std::uint64_t post, const protocol::Text& item, bool owned);
    void closeOffer(Trader& seller);
    /// The seller's offer is gone: nothing is listed for it from now on.
    void dropOffer(Trader& seller);
    void publicChat(Trader& sender, const protocol::Text& text);
    void privateChat(Trader& sender, protocol::Integer addressee, const protocol::Text& text);
    void announceTrust(Trader& giver, protocol::Integer recipient);

    // Trades, in marketplace_trade.cpp.
    /// False if the message is not a step of a trade.
    bool handleTrade(Trader& sender, const protocol::Message& message);
    void wannaTrade(Trader& buyer, protocol::Integer sellerId);
    void accept(Trade& trade);
    void consent(const std::shared_ptr<Trade>& trade, bool bySeller);
    void execute(const std::shared_ptr<Trade>& trade);
    void executed(const std::shared_ptr<Trade>& trade, protocol::Integer code);
    /// Ends a trade before the seller accepted it: the offer stands again.
    void endBeforeAccept(Trade& trade);
    /// Ends a trade after the seller accepted it: both hear "tradeFail" and the offer is dropped.
    void failAfterAccept(Trade& trade, protocol::Integer code);
    void removeTrade(const Trade& trade);
    void restartSilence(Trade& trade);
    /// The trade in which the member sells or buys; null for none.
    std::shared_ptr<Trade> tradeOf(int member) const;
    void leaveTrades(int member);

    Trader* trader(protocol::Integer id);
    void send(int member, const protocol::Message& message) const;

    const bool plus_;
    const std::shared_ptr<ItemNews> news_;
    /// Held while anybody is in.
    std::shared_ptr<void> watchingNews_;
    std::map<int, Trader> traders_;
    /// By seller; `buying_` leads from a buyer to its seller.
    std::map<int, std::shared_ptr<Trade>> trades_;
    std::map<int, int> buying_;
    std::uint64_t deals_ = 0;
};

}  // namespace marketplace
}  // namespace pomvale::server
