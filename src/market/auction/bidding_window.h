#pragma once

#include <functional>

#include "platform/audio/mixer.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/panel.h"

// The bidding window of the auction stand: a bid of whole trade cash above the standing one and within the balance.
// It checks a bid before it goes; the room decides whether it stands.
namespace pomvale::market {

/// The input's background: neutral, being typed in, a bid that may go out, one that may not.
enum class BidLook { Neutral = 1, Editing, Valid, Invalid };

class BiddingWindow : public ui::Panel {
public:
    explicit BiddingWindow(Place place);

    /// The bid that a new one must beat.
    std::function<long long()> standingBid;
    std::function<void(long long amount)> placeBid;
    std::function<void(const SoundName&)> play;

    /// The trade-cash balance, uncut.
    double balance = 0;

    /// The own bid stands.
    void bidPlaced();
    /// Back to the start: nothing typed, the input free.
    void reset();
    bool frozen() const { return freezed; }
    BidLook bidLook() const { return look_; }

    Text title_txt{at("title_txt", -278, -26), theme::kMachineHeading.left(), "Auction"};
    Text hint_txt{at("hint_txt", -278, 4), theme::kSmall.left().colored(theme::kMuted), "Your bid in TC"};
    Text tc_txt{at("tc_txt", 278, -26), theme::kTagLabel.right(), "?"};
    ui::Panel bidbg{at("bidbg", -40, 0), {132, 32}, {theme::kWhite, theme::kInk, 2}, theme::kSmallRadius};
    ui::Input bid_txt{
        at("bid_txt", -40, 0), {.size = {124, 26}, .hint = "Bid"}, {.maxCharacters = 9, .allowed = "0123456789"}};
    ui::Button bid_btn{at("bid_btn", 76, 0), "Bid", {.size = {70, 30}}};
    /// A tick on a green disc, while the own bid stands.
    Node checkanim{at("checkanim", 76, 0)};
    Text dontleave{at("dontleave", 0, 30), theme::kSmall.colored(theme::kMuted),
                   "Your bid stands. Stay until the auction ends!"};
    ui::Button leave_btn{at("leave_btn", 240, 8), "Leave", {.size = {64, 26}, .color = theme::kSecond}};

private:
    void bid_focus();
    void bid_change();
    void placebid();
    void showLook(BidLook look);
    void freeze();
    void unfreeze();

    long long bidamount = 0;
    bool freezed = false;
    BidLook look_ = BidLook::Neutral;
};

}  // namespace pomvale::market
