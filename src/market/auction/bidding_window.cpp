/*
 * Checks a bid as it is typed and lets it out once. Each change of the input is parsed, written
 * back and measured against the balance and the standing bid, which decides the input's look and
 * whether the bid button shows. Placing a bid freezes the window, and the focus, change and click
 * handlers then do nothing until reset() frees it. bidPlaced() only adds the tick and the notice.
 */
#include "market/auction/bidding_window.h"

#include "protocol/rooms/market_bank.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

constexpr Millis kPop = 300ms;

Color lookColor(BidLook look) {
    switch (look) {
        case BidLook::Editing: return theme::kCell;
        case BidLook::Valid: return theme::kGoodTint;
        case BidLook::Invalid: return theme::kRefusedTint;
        default: return theme::kWhite;
    }
}

Color lookStroke(BidLook look) {
    switch (look) {
        case BidLook::Valid: return theme::kGood;
        case BidLook::Invalid: return theme::kDanger;
        default: return theme::kInk;
    }
}

}  // namespace

BiddingWindow::BiddingWindow(Place place) : Panel(std::move(place), {580, 88}, theme::kPanel, theme::kSmallRadius) {
    blocksPointer = true;
    checkanim.add<Shape>("disc", Point{}, Drawing{}.circle({0, 0}, 14, {theme::kGood, theme::kInk, 2}));
    checkanim.add<Picture>("tick", Point{}, "ui/tick"_art);
    checkanim.pointerEnabled = false;
    bid_txt.onFocus([this](bool focused) {
        if (focused) bid_focus();
    });
    bid_txt.onChange([this] { bid_change(); });
    bid_btn.onClick([this] { placebid(); });
    bid_btn.visible = false;
    reset();
}

void BiddingWindow::showLook(BidLook look) {
    look_ = look;
    bidbg.setPaint({lookColor(look), lookStroke(look), 2});
}

void BiddingWindow::bid_focus() {
    if (freezed) return;
    bid_btn.visible = false;
    showLook(BidLook::Editing);
    // Clears the "0" that reset() and an unreadable input leave, so that typing starts on an empty
    // field.
    if (bid_txt.text() == "0") bid_txt.setText("");
}

void BiddingWindow::bid_change() {
    if (freezed) return;
    // Nine digits at most; a number too large for any balance is simply too large.
    bidamount = protocol::market::bank::readDigits(bid_txt.text()).value_or(0);
    bid_txt.setText(std::to_string(bidamount));
    const long long standing = standingBid ? standingBid() : 0;
    // A bid may equal the balance but not the standing bid: with a balance of 500 and 200
    // standing, 201 to 500 pass.
    if (static_cast<double>(bidamount) > balance || bidamount <= standing) {
        showLook(BidLook::Invalid);
        bid_btn.visible = false;
    } else if (bidamount > 0) {
        showLook(BidLook::Valid);
        bid_btn.visible = true;
        bid_btn.alpha = 1;
    } else {
        showLook(BidLook::Neutral);
    }
    bid_btn.pointerEnabled = true;
}

void BiddingWindow::placebid() {
    if (freezed) return;
    bid_btn.visible = false;
    // Frozen before the callback runs, so that a reset() made from inside it is not undone
    // afterwards.
    freeze();
    if (placeBid) placeBid(bidamount);
}

void BiddingWindow::freeze() {
    bid_txt.editable = false;
    freezed = true;
}

void BiddingWindow::unfreeze() {
    bid_txt.editable = true;
    freezed = false;
}

void BiddingWindow::bidPlaced() {
    dontleave.visible = checkanim.visible = true;
    // Set back to a fifth each time, or a second pop would start at full size and show no
    // movement.
    checkanim.setScale(0.2);
    checkanim.tween({{checkanim.scaleX, 1}, {checkanim.scaleY, 1}}, kPop);
    if (play) play("locksound"_sound);
}

void BiddingWindow::reset() {
    unfreeze();
    dontleave.visible = checkanim.visible = false;
    bid_btn.visible = false;
    bid_txt.setText("0");
    bidamount = 0;
    showLook(BidLook::Neutral);
}

}  // namespace pomvale::market
