/*
 * Runs a market room's auction stand as a loop of timed steps: wait, open, putUp, then sell once
 * bids stop or end when none came, and back to wait. Bids live in the store as holds under a deal
 * named after the room and the auction number, while standing_ mirrors the highest one for the
 * room's messages. The single timer_ carries whichever step comes next, so a step that sets it
 * replaces the step planned before. Changes of phase that a restart must know about are followed
 * by keepState, which has to come after the fields that saved() reads are set.
 */
#include "server/rooms/market_auction.h"

#include <algorithm>

#include "catalog/market_auction.h"
#include "protocol/rooms/market_bank.h"
#include "server/backend.h"
#include "server/rooms/market_room.h"
#include "server/rooms/market_room_actions.h"
#include "server/store/auction_bids.h"
#include "server/store/bank.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using protocol::Integer;
using protocol::Message;
using protocol::Text;
using transfers::Asset;

constexpr std::string_view kDealKind = "auction";
constexpr std::string_view kBidReason = "Auction bid";
constexpr std::string_view kWonReason = "Won at auction";
constexpr Millis kAuctioneerArrives{3'000};
/// The auctioneer's animation when an item is sold.
constexpr std::string_view kCheer = "cheer";
constexpr Millis kAuctioneerLeaves{3'000};

// Indexed by the value of Phase, so both lists must keep the same order. The names are written
// into the saved state and looked up again on loading.
constexpr std::array<std::string_view, 4> kPhaseNames{"waiting", "opening", "bidding", "sold"};

/// The highest bid of the auction that is still held: the standing one, or none once it is paid.
std::optional<transfers::Hold> standingHold(Transaction& tx, std::string_view auction) {
    // No deal means that nobody has bid in this auction yet, since the first bid opens it.
    const std::optional<transfers::DealId> deal = transfers::findDeal(tx, kDealKind, auction);
    if (!deal) return std::nullopt;
    std::optional<transfers::Hold> best;
    for (const transfers::Hold& hold : transfers::heldFor(tx, *deal)) {
        if (hold.asset == Asset::tradeCash() && (!best || hold.amount > best->amount)) best = hold;
    }
    return best;
}

}  // namespace

AuctionStand::AuctionStand(MarketRoom& room, const nlohmann::json& saved, AuctionTimings timings)
    : room_(room), timings_(timings) {
    // Null leaves the member defaults: auction 1, waiting. A phase name that is not in kPhaseNames
    // also falls back to waiting.
    if (saved.is_object()) {
        auction_ = saved.value("auction", std::int64_t{1});
        const std::string phase = saved.value("phase", std::string(kPhaseNames[0]));
        const auto named = std::ranges::find(kPhaseNames, phase);
        phase_ = named == kPhaseNames.end() ? Phase::Waiting : static_cast<Phase>(named - kPhaseNames.begin());
    }
    if (phase_ == Phase::Waiting) {
        wait();
        return;
    }
    // An auction broken off by a restart goes on from the bid that the store holds, with its full time again.
    phase_ = Phase::Bidding;
    room_.backend().store.transact([auction = deal()](Transaction& tx) { return standingHold(tx, auction); },
                                   [this](std::optional<transfers::Hold> hold) {
                                       // A hold knows its account but no member id, so the bidder
                                       // is restored as -1, even if the same player joins again.
                                       if (hold) standing_ = Standing{hold->account, -1, hold->amount};
                                       timer_ =
                                           room_.later(standing_ ? timings_.soldAfterLastBid : timings_.unsoldAfter,
                                                       [this] { standing_ ? sell() : end(); });
                                   });
}

nlohmann::json AuctionStand::saved() const {
    return {{"auction", auction_}, {"phase", kPhaseNames[static_cast<std::size_t>(phase_)]}};
}

// The key under which the store finds this auction's bids. It must come out the same after a
// restart, which is why the auction number is saved, and it changes with each auction, so that old
// holds are not mistaken for new bids.
std::string AuctionStand::deal() const {
    return "auction:" + room_.id() + "#" + std::to_string(auction_);
}

std::string_view AuctionStand::item() const {
    const auto& items = catalog::market::kAuctionItems;
    // Auctions count from 1, so auction 1 shows the first item, and the one after the last item
    // starts over. With five items, auction 6 gives (6 - 1) % 5 = 0, the first again.
    return items[static_cast<std::size_t>((auction_ - 1) % std::ssize(items))];
}

int AuctionStand::secondsToNext() const {
    const Millis left = std::max(Millis{0}, nextAt_ - room_.backend().clock.now());
    // Rounded up, so that a wait not yet over is not told as 0: 2001 ms gives 3 seconds, 2000 ms
    // gives 2.
    return static_cast<int>((left.count() + 999) / 1000);
}

void AuctionStand::greet(Member& member) const {
    if (phase_ == Phase::Waiting) {
        member.send(kAuctionWait(secondsToNext()));
        return;
    }
    member.send(kAuctionStart());
    // The item is announced by putUp, so a joiner in this phase hears of it together with the rest
    // of the room.
    if (phase_ == Phase::Opening) return;
    // Without a bid the bidder is -1 and the amount 0, the same values that putUp sends to the
    // room.
    const Integer bidder = standing_ ? standing_->member : -1;
    member.send(kAuctionState(Text(item()), bidder, standing_ ? standing_->amount / server::bank::kCents : 0));
}

void AuctionStand::wait() {
    phase_ = Phase::Waiting;
    standing_.reset();
    // Kept beside the timer because greet has to tell a joiner how much of the wait is left. After
    // a restart the wait begins anew in full.
    nextAt_ = room_.backend().clock.now() + timings_.betweenAuctions;
    timer_ = room_.later(timings_.betweenAuctions, [this] { open(); });
}

void AuctionStand::open() {
    phase_ = Phase::Opening;
    room_.keepState();
    room_.toAll(kAuctionStart());
    timer_ = room_.later(kAuctioneerArrives, [this] { putUp(); });
}

void AuctionStand::say(const std::string& text, std::string_view animation) const {
    room_.toAll(kAuctioneerSays(Text(text), Text(animation)));
}

void AuctionStand::putUp() {
    phase_ = Phase::Bidding;
    room_.keepState();
    room_.toAll(kAuctionState(Text(item()), -1, 0));
    say("Up for sale: " + std::string(item()) + "!");
    // Stands only until a bid is accepted: the bid puts the sale in its place.
    timer_ = room_.later(timings_.unsoldAfter, [this] {
        say("No bids for " + std::string(item()) + ".");
        end();
    });
}

void AuctionStand::bid(Member& member, Integer amount) {
    const Hundredths standing = standing_ ? standing_->amount : 0;
    // The range is checked before the amount is turned into hundredths, so only a bounded amount
    // is multiplied. A bid has to be higher than the standing one, not equal: with 12 TC standing,
    // 12 is refused and 13 goes on to the store.
    if (phase_ != Phase::Bidding || bidPending_ || amount <= 0 || amount > static_cast<Integer>(kMostTradeCash) ||
        amount * server::bank::kCents <= standing) {
        member.send(kBidRefused());
        return;
    }
    // One bid at a time is with the store, so the standing amount compared above cannot change
    // before this bid is answered. Both outcomes below must clear the flag, or the stand would
    // refuse every later bid.
    bidPending_ = true;
    const AccountId account = member.player().id;
    const int memberId = member.id();
    room_.backend().store.transact(
        [auction = deal(), account, amount = amount * server::bank::kCents](Transaction& tx) {
            // The standing bid is freed in the same step as the new one is held, so that a bidder may raise its own.
            if (const std::optional<transfers::Hold> outbid = standingHold(tx, auction))
                transfers::release(tx, outbid->id);
            // Looked up apart from the outbid hold, because a deal may exist without one, and the
            // first bid finds no deal at all.
            const std::optional<transfers::DealId> found = transfers::findDeal(tx, kDealKind, auction);
            const transfers::DealId deal = found ? *found : transfers::openDeal(tx, kDealKind, auction);
            transfers::hold(tx, deal, account, Asset::tradeCash(), amount, kBidReason);
            return server::bank::spendable(tx, account);
        },
        [this, account, memberId, amount](Hundredths left) {
            bidPending_ = false;
            // Copied before it is overwritten, since the outbid player still has to be told the
            // balance that the released hold gave back.
            const std::optional<Standing> outbid = standing_;
            standing_ = Standing{account, memberId, amount * server::bank::kCents};
            room_.toAll(kBid(memberId, amount));
            if (Member* member = room_.memberWithId(memberId)) member->send(kTradeCash(toWire(left)));
            // A bidder who raised its own bid has just been sent its balance and needs no second
            // message.
            if (outbid && outbid->member != memberId) {
                if (Member* loser = room_.memberWithId(outbid->member)) room_.sendTradeCash(*loser);
            }
            // Each accepted bid starts the full time again, and takes the place of the unsold
            // timer or of the sale planned by the bid before.
            timer_ = room_.later(timings_.soldAfterLastBid, [this] { sell(); });
        },
        [this, memberId](const Refusal&) {
            bidPending_ = false;
            if (Member* member = room_.memberWithId(memberId)) member->send(kBidRefused());
        });
}

void AuctionStand::sell() {
    // Set before the store is asked, so that bid refuses everything while the sale is being made.
    phase_ = Phase::Sold;
    // The callers see to it that a bid stands: the timer for sell is set only after standing_ has
    // been filled. The copy goes along into the callbacks.
    const Standing sold = *standing_;
    room_.backend().store.transact(
        [auction = deal(), item = std::string(item())](Transaction& tx) {
            // Paid once: a hold that has ended was paid before a restart, and nothing more is done.
            const std::optional<transfers::Hold> won = standingHold(tx, auction);
            if (!won) return false;
            // Payment, item and the record of the bid belong to one transaction. If the vault
            // refuses the item, the callback for a refusal runs and unsold frees the bid.
            transfers::settle(tx, won->id);
            vault::change(tx, won->account, {.item = item, .count = 1}, kWonReason);
            auction_bids::add(tx, won->account, won->amount);
            return true;
        },
        [this, sold](bool paid) {
            // Told only once it is on the disk, so that a sale the room has heard of stands whatever happens next.
            room_.toAll(kAuctionSold(Text(item()), sold.member, sold.amount / server::bank::kCents));
            say("Sold! " + std::string(item()) + " for " + std::to_string(sold.amount / server::bank::kCents) + " TC.",
                kCheer);
            Member* buyer = room_.memberWithId(sold.member);
            // The account is compared as well as the member id, so that the item message goes only
            // to the player who paid. When the hold was gone already, the room still hears of the
            // sale but nobody is told of a new item.
            if (paid && buyer && buyer->player().id == sold.account) {
                buyer->send(protocol::market::bank::kReceivedItem());
                room_.sendTradeCash(*buyer);
            }
            timer_ = room_.later(kAuctioneerLeaves, [this] { end(); });
        },
        [this, sold](const Refusal&) { unsold(sold); });
}

void AuctionStand::unsold(const Standing& sold) {
    // Used for both outcomes below, so the stand moves on to the next auction even if freeing the
    // bid is refused.
    const auto leave = [this] { timer_ = room_.later(kAuctioneerLeaves, [this] { end(); }); };
    room_.backend().store.transact(
        [auction = deal()](Transaction& tx) {
            // Looked up afresh, so that a bid freed before is not freed twice.
            if (const std::optional<transfers::Hold> won = standingHold(tx, auction)) transfers::release(tx, won->id);
        },
        [this, sold, leave] {
            Member* bidder = room_.memberWithId(sold.member);
            if (bidder && bidder->player().id == sold.account) room_.sendTradeCash(*bidder);
            leave();
        },
        [leave](const Refusal&) { leave(); });
}

void AuctionStand::end() {
    // Counted up before wait and keepState, so that the saved state pairs the waiting phase with
    // the number of the coming auction. Saved the other way round, a restart would put the same
    // item up again under the old deal.
    ++auction_;
    wait();
    room_.keepState();
    room_.toAll(kAuctionEnd(static_cast<Integer>(timings_.betweenAuctions.count() / 1000)));
}

namespace {

void startBidding(MarketRoom& room, Member& member, Visitor&, const Message& message) {
    kStartBidding.match(message, [&] {
        // Only answers with the balance; the state of the auction comes from greet and from the
        // messages to the room. A room without a stand has no auction() and stays silent.
        if (room.auction()) room.sendTradeCash(member);
    });
}

void placeBid(MarketRoom& room, Member& member, Visitor&, const Message& message) {
    kPlaceBid.match(message, [&](Integer amount) {
        if (room.auction()) room.auction()->bid(member, amount);
    });
}

}  // namespace

std::vector<MarketAction> auctionActions() {
    return {{kStartBidding.type, startBidding}, {kPlaceBid.type, placeBid}};
}

}  // namespace pomvale::server::market
