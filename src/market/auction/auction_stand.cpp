/*
 * Draws the auctioneer, the item and the board, and changes them as the room's calls come in. A
 * full auction goes through startAuction, newItem, update for each bid, sold and endAuction, which
 * starts the countdown to the next. These steps share two board texts with the countdown, so it
 * has to be stopped before anything else is shown there. Separate timers run the countdown, hide
 * the speech bubble and bring the auctioneer from a gesture back to standing.
 */
#include "market/auction/auction_stand.h"

#include <algorithm>

#include "catalog/outfit_text.h"
#include "figure/poses.h"
#include "figure/skeleton.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;
using catalog::Pose;

/// The auctioneer in his top hat, with the gavel.
constexpr std::string_view kAuctioneerOutfit = "hat=millionairehat&hands=hammer";
/// He stands on the stage left of his desk, and walks this far off to the left.
constexpr Point kAuctioneerAt{-46, -28};
constexpr double kWalkOff = 60;
constexpr Millis kWalk = 900ms, kBubbleFor = 3000ms, kTick = 1000ms;
constexpr double kFramesPerSecond = 30;
constexpr Rect kScreen{-46, -16, 92, 32};

}  // namespace

AuctionStand::AuctionStand(Place place, Random& random) : Node(std::move(place)) {
    // AuctionDesk gets the presses through the room object that holds the stand.
    pointerEnabled = false;
    biddude.moveTo(kAuctioneerAt);
    biddude.setScale(figure::kMarketScale);
    biddude.setOutfit(catalog::decodeOutfit(kAuctioneerOutfit), random);
    biddude.show(Pose::Stand, 1);
    biddude.visible = false;
    // The board hangs from the ceiling.
    screen_bg.drawing = Drawing{}
                            .roundRect(kScreen, 4, {theme::kNightDeep, theme::kInk, 1.5})
                            .line({-30, kScreen.y}, {-30, kScreen.y - 40}, theme::kInk, 1.5)
                            .line({30, kScreen.y}, {30, kScreen.y - 40}, theme::kInk, 1.5);
    bidscreen.setDepth(0);
    item_disp.setItem("");
    hideBubble();
}

std::string AuctionStand::doubleDigit(const std::string& text) {
    const std::string padded = "00" + text;
    return padded.substr(padded.size() - 2);
}

void AuctionStand::play(std::string_view label) {
    // A gesture's timer still running would stop the next animation halfway.
    walk_.cancel();
    biddude.stop();
    if (label == "gone") {
        biddude.visible = false;
    } else if (label == "leave") {
        if (!biddude.visible) return;
        // A negative scale mirrors him, so that he faces the way he walks off.
        biddude.scaleX = -figure::kMarketScale;
        biddude.play(Pose::Walk);
        biddude.tween({{biddude.x, kAuctioneerAt.x - kWalkOff}, {biddude.alpha, 0}}, kWalk, {.done = [this] {
                          biddude.stop();
                          biddude.visible = false;
                      }});
    } else if (label == "enter") {
        // Everything is set again here, since leave ends with him mirrored, off to the left and
        // transparent.
        biddude.visible = true;
        biddude.scaleX = figure::kMarketScale;
        biddude.moveTo({kAuctioneerAt.x - kWalkOff, kAuctioneerAt.y});
        biddude.alpha = 0;
        biddude.play(Pose::Walk);
        biddude.tween({{biddude.x, kAuctioneerAt.x}, {biddude.alpha, 1}}, kWalk, {.done = [this] {
                          biddude.stop();
                          biddude.show(Pose::Stand, 1);
                      }});
    } else if (label == "show" || label == "cheer" || label == "wave") {
        // A gesture does not bring him on: while he is away these labels do nothing.
        if (!biddude.visible) return;
        const Pose pose = label == "wave" ? Pose::WaveGesture : Pose::Cheer;
        biddude.play(pose);
        // Frames to milliseconds: a pose of 45 frames lasts 1500 ms.
        walk_ = after(Millis{static_cast<long>(1000 * figure::lengthOf(pose) / kFramesPerSecond)}, [this] {
            biddude.stop();
            biddude.show(Pose::Stand, 1);
        });
    }
}

void AuctionStand::await(long long seconds, bool leaving) {
    play(leaving ? "leave" : "gone");
    value_txt.setText("");
    bidder_txt.setText("Next Auction");
    await_secs = seconds;
    await_start = scheduler().now();
    await_timer.cancel();
    await_timer = every(kTick, [this] { tickAwait(); });
}

void AuctionStand::tickAwait() {
    // Taken from the clock and not by counting ticks, so late ticks add no error.
    const long long elapsed = (scheduler().now() - await_start).count() / 1000;
    long long remaining = await_secs - elapsed;
    // The last tick shows 00:00:00 and ends the timer, also when it comes late and the rest is
    // negative.
    if (remaining <= 0) {
        remaining = 0;
        await_timer.cancel();
    }
    // 3725 seconds read 01:02:05. Hours have two digits, so 100 hours read 00 again.
    value_txt.setText(doubleDigit(std::to_string(remaining / 3600 % 100)) + ":" +
                      doubleDigit(std::to_string(remaining / 60 % 60)) + ":" +
                      doubleDigit(std::to_string(remaining % 60)));
}

void AuctionStand::startAuction() {
    await_timer.cancel();
    value_txt.setText("WELCOME");
    bidder_txt.setText("");
    play("enter");
}

void AuctionStand::endAuction(long long seconds) {
    await(seconds, true);
    item_disp.setItem("");
}

void AuctionStand::newItem(const std::string& item) {
    // A tick would otherwise write the time over this text.
    await_timer.cancel();
    value_txt.setText("BID NOW!");
    bidder_txt.setText("No bids, yet");
    item_disp.setItem(item);
    play("show");
}

void AuctionStand::update(const std::string& bidder, long long amount) {
    value_txt.setText(std::to_string(amount) + " TC");
    bidder_txt.setText(bidder);
}

void AuctionStand::sold() {
    // bidder_txt is left alone, so the line below still names the last bidder.
    value_txt.setText("SOLD TO");
}

void AuctionStand::say(const std::string& text, const std::string& label) {
    bubble.setText(text, theme::kInk, theme::kWhite);
    bubble.visible = true;
    if (!label.empty()) play(label);
    // Restarted, so that a new line gets its full time and is not hidden by the timer of the one
    // before.
    hide_to.cancel();
    hide_to = after(kBubbleFor, [this] { hideBubble(); });
}

void AuctionStand::hideBubble() {
    bubble.visible = false;
}

}  // namespace pomvale::market
