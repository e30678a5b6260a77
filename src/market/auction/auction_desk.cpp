/*
 * Turns the room's auction messages into calls on the stand and the bidding window, and sends the
 * player's bids back as room actions. build looks for the stand in the room, and without one
 * handle ignores every message. bid_amount holds the standing bid, which the window reads through
 * a callback. bidIsPlaced tells whether that bid is the player's own, so that the window is reset
 * once when another bid or a new auction state comes.
 */
#include "market/auction/auction_desk.h"

#include "market/bank/trade_cash.h"
#include "market/chat_lines.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_games.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using namespace screen;

namespace wire = protocol::market;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Text;

constexpr double kBidZoom = 1.6;
constexpr Integer kNoBidder = -1;

/// Who speaks for the stand in the chat log: a yellow name, as a VIP's.
wire::PlayerRecord auctioneer() {
    return {.mp_permissions = 3, .fbname = "Auctioneer", .skin = "vip"};
}

}  // namespace

AuctionDesk::AuctionDesk(MarketScreen& screen, shell::GameRoot& root)
    : RoomMachine(screen), screen_(screen), root_(root) {
    biddingwindow.visible = false;
    biddingwindow.standingBid = [this] { return bid_amount; };
    biddingwindow.placeBid = [this](long long amount) { screen_.doAction("placebid", {Integer{amount}}); };
    biddingwindow.play = [this](const SoundName& name) { root_.sounds.play(name); };
    biddingwindow.leave_btn.onClick([this] { closeBiddingWindow(); });
}

void AuctionDesk::build(RoomView& room) {
    // Cleared first, so that a map without a bid spot does not keep the stand of the one before.
    bidspot_ = {};
    RoomObjectClip* clip = room.object(ObjectType::BidSpot, 0);
    if (!clip) return;
    bidspot_ = clip->add<AuctionStand>("stand", Point{}, root_.random);
}

// Other objects get true, so that their presses are not held back here.
bool AuctionDesk::pressed(const catalog::market::RoomObject& object) {
    return object.type != ObjectType::BidSpot || openBidding();
}

std::string AuctionDesk::bidderName(Integer id) {
    // A bidder who has left shows no name.
    const RoomPlayerEntry* bidder = screen_.entry(id);
    return bidder ? bidder->pdata.fbname : "";
}

void AuctionDesk::handle(const protocol::Message& message) {
    // A map without the stand has nothing to show of it.
    if (!bidspot_) return;
    AuctionStand& stand = *bidspot_;
    wire::kAuctionWait.match(message, [&stand](Integer seconds) { stand.await(seconds); });
    wire::kAuctionStart.match(message, [&stand] { stand.startAuction(); });
    wire::kAuctionState.match(message, [this, &stand](const Text& item, Integer bidder, Integer amount) {
        bid_amount = amount;
        // newItem writes the no-bids text, so a bid that already stands has to be put on the board
        // after it.
        stand.newItem(item);
        if (bidder != kNoBidder) stand.update(bidderName(bidder), amount);
        if (std::exchange(bidIsPlaced, false)) biddingwindow.reset();
    });
    wire::kBid.match(message, [this, &stand](Integer bidder, Integer amount) {
        bid_amount = amount;
        // When two others bid against each other, bidIsPlaced is already false and the window is
        // left alone.
        if (bidder == screen_.myID()) {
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
        screen_.chatLog().addLine(chatLineOf(auctioneer(), text));
    });
    // The arguments are not needed: the stand keeps the last bidder's name on the board.
    wire::kAuctionSold.match(message, [&stand](const Text&, Integer, Integer) { stand.sold(); });
    wire::kAuctionEnd.match(message, [&stand](Integer seconds) { stand.endAuction(seconds); });
}

bool AuctionDesk::openBidding() {
    if (inbidding) return false;
    biddingwindow.visible = true;
    // Starts just below the stage, y being the window's middle, and ends with its lower edge 1
    // past the bar's top: a bar at 420 and a height of 120 give 361.
    biddingwindow.y = kStageHeight + biddingwindow.box().height / 2;
    biddingwindow.tween({{biddingwindow.y, screen_.barTop() - biddingwindow.box().height / 2 + 1}}, kSlideIn);
    // Without a map or a bid view mark the window still opens, and the view stays as it is.
    if (const auto* map = screen_.roomView().map) {
        if (const auto mark = map->mark(catalog::market::kBidView)) screen_.focusPoint(mark->x, mark->y, kBidZoom);
    }
    inbidding = true;
    return true;
}

void AuctionDesk::closeBiddingWindow() {
    inbidding = false;
    // Hidden only when the slide is done, or it would vanish at once instead.
    biddingwindow.tween({{biddingwindow.y, kStageHeight + biddingwindow.box().height / 2}}, kSlideOut, {.done = [this] {
                            biddingwindow.visible = false;
                            screen_.normalizeView();
                        }});
}

void AuctionDesk::updateBalance(double balance) {
    biddingwindow.balance = balance;
    biddingwindow.tc_txt.setText(tradeCashLabel(balance));
}

}  // namespace pomvale::market
