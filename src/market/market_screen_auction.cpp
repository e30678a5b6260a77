// The auction stand of the market room on the room screen: the stand shows the room's auctions, and the bidding
// window sends the player's bids.

#include "market/chat_lines.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_games.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using namespace screen;

namespace wire = protocol::market;
using namespace std::chrono_literals;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Text;

constexpr double kBidZoom = 1.6;
// A state message with this bidder gives the item and the amount but has no bidder to show, so the
// stand gets the item without an update.
constexpr Integer kNoBidder = -1;

/// Who speaks for the stand in the chat log: a yellow name, as a VIP's.
wire::PlayerRecord auctioneer() {
    return {.mp_permissions = 3, .fbname = "Auctioneer", .skin = "vip"};
}

}  // namespace

void MarketScreen::wireAuction() {
    biddingwindow.visible = false;
    // Read at the moment the window asks, so it follows bid_amount as later messages change it.
    biddingwindow.standingBid = [this] { return bid_amount; };
    biddingwindow.placeBid = [this](long long amount) { doAction("placebid", {Integer{amount}}); };
    biddingwindow.play = [this](const SoundName& name) { root.sounds.play(name); };
    biddingwindow.leave_btn.onClick([this] { closeBiddingWindow(); });
}

void MarketScreen::buildAuctionStand() {
    // Emptied first, so that a map without a bid spot leaves no pointer to the former map's stand,
    // and handleAuctionMessage then ignores its messages.
    bidspot_ = {};
    RoomObjectClip* clip = room.object(ObjectType::BidSpot, 0);
    if (!clip) return;
    bidspot_ = clip->add<AuctionStand>("stand", Point{}, root.random);
}

std::string MarketScreen::bidderName(Integer id) {
    // A bidder who has left shows no name.
    const RoomPlayerEntry* bidder = entry(id);
    return bidder ? bidder->pdata.fbname : "";
}

void MarketScreen::handleAuctionMessage(const protocol::Message& message) {
    // A map without the stand has nothing to show of it.
    if (!bidspot_) return;
    AuctionStand& stand = *bidspot_;
    wire::kAuctionWait.match(message, [&stand](Integer seconds) { stand.await(seconds); });
    wire::kAuctionStart.match(message, [&stand] { stand.startAuction(); });
    wire::kAuctionState.match(message, [this, &stand](const Text& item, Integer bidder, Integer amount) {
        bid_amount = amount;
        stand.newItem(item);
        if (bidder != kNoBidder) stand.update(bidderName(bidder), amount);
        // Tests and clears the flag in one step: the first state after the player's own bid frees
        // the window, and later ones leave it as it is.
        if (std::exchange(bidIsPlaced, false)) biddingwindow.reset();
    });
    wire::kBid.match(message, [this, &stand](Integer bidder, Integer amount) {
        bid_amount = amount;
        if (bidder == myID_) {
            // Holds until another player's bid or the next state message. If the player bids 50
            // and someone else 60, the 60 clears the flag and resets the window; a further 70 from
            // another player finds it false and does not touch the window.
            bidIsPlaced = true;
            biddingwindow.bidPlaced();
        } else if (std::exchange(bidIsPlaced, false)) {
            // Outbid: the window is free again.
            biddingwindow.reset();
        }
        stand.update(bidderName(bidder), amount);
    });
    wire::kBidRefused.match(message, [this] { biddingwindow.reset(); });
    wire::kAuctioneerSays.match(message, [this, &stand](const Text& text, const Text& label) {
        stand.say(text, label);
        // The log line needs a player record, and the auctioneer has no entry in the room to take
        // one from.
        chatlog.addLine(chatLineOf(auctioneer(), text));
    });
    wire::kAuctionSold.match(message, [&stand](const Text&, Integer, Integer) { stand.sold(); });
    wire::kAuctionEnd.match(message, [&stand](Integer seconds) { stand.endAuction(seconds); });
}

bool MarketScreen::openBidding() {
    if (inbidding) return false;
    biddingwindow.visible = true;
    // Here y is the middle of the box, so the window starts just below the stage. At a height of
    // 200 it rests at barTop() - 99, its lower edge one unit past the bar's top.
    biddingwindow.y = kStageHeight + biddingwindow.box().height / 2;
    biddingwindow.tween({{biddingwindow.y, barTop() - biddingwindow.box().height / 2 + 1}}, kSlideIn);
    if (room.map) {
        // A map without this mark still opens the window, with the view left where it was.
        if (const auto mark = room.map->mark(catalog::market::kBidView)) focusPoint(mark->x, mark->y, kBidZoom);
    }
    inbidding = true;
    return true;
}

void MarketScreen::closeBiddingWindow() {
    inbidding = false;
    // Hiding waits for the slide to end, or the window would vanish at once. normalizeView then
    // undoes the zoom of focusPoint and follows the player again.
    biddingwindow.tween({{biddingwindow.y, kStageHeight + biddingwindow.box().height / 2}}, kSlideOut, {.done = [this] {
                            biddingwindow.visible = false;
                            normalizeView();
                        }});
}

}  // namespace pomvale::market
