#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "protocol/rooms/market_games.h"
#include "server/player.h"
#include "server/rooms/member.h"
#include "server/rooms/trade_cash.h"
#include "server/runtime/clock.h"

namespace pomvale::server::market {

class MarketRoom;

/// How long the stand waits between its steps. The game's pace is the default.
struct AuctionTimings {
    /// From the end of one auction to the start of the next, also the wait that "bdw" and "bdend" tell.
    Millis betweenAuctions{300'000};
    Millis soldAfterLastBid{20'000};
    /// An auction without a bid ends unsold.
    Millis unsoldAfter{60'000};
};

/// The auction stand of a market room. Between auctions it waits; then the auctioneer comes and puts an item up.
/// A bid must beat the standing one and is a hold on the bidder's TC, which the next higher bid releases. Twenty
/// seconds after the last bid the item is sold to the standing bidder, whether still in the room or not: the hold is
/// paid and the item given in one transaction. With no bid in a minute, or a sale that cannot be made, the auction ends
/// unsold.
class AuctionStand {
public:
    /// `saved` is what `saved()` last returned, or null.
    AuctionStand(MarketRoom& room, const nlohmann::json& saved, AuctionTimings timings = {});

    /// What a joiner must learn: the wait, or the auction under way.
    void greet(Member& member) const;
    /// "pbid".
    void bid(Member& member, protocol::Integer amount);

    nlohmann::json saved() const;

private:
    enum class Phase { Waiting, Opening, Bidding, Sold };
    struct Standing {
        AccountId account = 0;
        /// -1 for a bidder who is not a member now.
        int member = -1;
        Hundredths amount = 0;
    };

    std::string deal() const;
    std::string_view item() const;
    int secondsToNext() const;
    void wait();
    void open();
    void putUp();
    void sell();
    /// The sale could not be made (the winner's vault takes no more of the item, or the bid is no longer covered):
    /// the bid is freed, and the auction ends as if nobody had won it.
    void unsold(const Standing& sold);
    void end();
    /// The auctioneer's own words, which name the item so that a bidder knows what the stand holds.
    void say(const std::string& text, std::string_view animation = {}) const;

    MarketRoom& room_;
    AuctionTimings timings_;
    std::int64_t auction_ = 1;
    Phase phase_ = Phase::Waiting;
    Millis nextAt_{0};
    std::optional<Standing> standing_;
    bool bidPending_ = false;
    Timer timer_;
};

}  // namespace pomvale::server::market
