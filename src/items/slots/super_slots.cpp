/*
 * Plays a slot machine round against the server. spin() sends the bet and starts the reels,
 * ticketCame() turns the seed into symbols and schedules the stops, and finished() settles coins
 * and shows the verdict; refused() ends the round early instead. While `is_spinning` is set the
 * buttons are off and the coin display belongs to the countdown. The wallet itself is not touched
 * until the verdict.
 */
#include "items/slots/super_slots.h"

#include "items/common/flourish.h"
#include "protocol/rooms/core.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

// Counted from the ticket's arrival, one entry for each reel. The verdict follows 600 ms after the
// last, at 3300 ms.
constexpr Millis kReelStops[] = {1500ms, 2100ms, 2700ms};
constexpr Millis kVerdictDelay = 600ms;
constexpr int kWinBursts = 6;

}  // namespace

superslots::superslots(Place place, shell::GameRoot& root)
    : Window(std::move(place), {.title = "Super Slots", .size = {460, 330}, .closeName = "close_btn", .cover = true}),
      root(root) {
    setScale(0.5);
    tweenScale(*this, 1, 650ms);
    spin_result.inner.visible = false;
    coins_txt.setNumber(root.wallet.coins());
    root.wallet.changed.connect(*this, [this, &root] {
        // During a spin the display is counting down the bet, and a wallet change must not
        // overwrite it. finished() and refused() write the balance afterwards.
        if (!is_spinning) coins_txt.setNumber(root.wallet.coins());
    });

    for (BetChip* chip : {&c5, &c10, &c25}) chip->onPress([this, chip] { chooseBet(*chip); });
    chooseBet(c5);
    spin_btn.onPress([this] { spin(); });
    root.core.on(*this, protocol::core::kSuperSlotsTicket, [this](protocol::Integer seed) { ticketCame(seed); });
    root.core.on(*this, protocol::core::kSuperSlotsRefused, [this](const std::string& why) { refused(why); });
    close.onPress([this, &root] {
        root.account.changed.emit();
        remove();
    });
}

void superslots::chooseBet(const BetChip& chosen) {
    cbet = chosen.bet;
    for (BetChip* chip : {&c5, &c10, &c25}) chip->choose(chip == &chosen);
}

void superslots::setSpinning(bool spinning) {
    is_spinning = win_lights.chasing = spinning;
    // Close is locked too, so its button cannot remove the window before the round is settled.
    for (ui::Pressable* button : std::initializer_list<ui::Pressable*>{&c5, &c10, &c25, &spin_btn, &close}) {
        button->setEnabled(!spinning);
    }
}

void superslots::spin() {
    if (root.wallet.coins() < cbet) return root.alert("not enough coins!");
    // The server holds the bet and draws the seed that the reels stop on.
    if (!root.core.send(protocol::core::kSuperSlotsSpin(cbet))) return;
    // Set once the request has been sent, so that exactly one reply, a ticket or a refusal, is
    // acted on.
    awaitingTicket_ = true;
    setSpinning(true);
    hint.visible = spin_result.inner.visible = false;
    payTable.highlight(0);
    win_lights.gotoAndStop(1);
    root.sounds.play("spin_s"_sound);
    // Random starting frames keep the reels from turning in step.
    for (spin_slot_1511* reel : reels_)
        reel->turn(1 + static_cast<int>(root.random.below(spin_slot_1511::kTurnFrames)));
    subtractCoinDisp(cbet);
}

void superslots::ticketCame(protocol::Integer seed) {
    // Clears the flag while testing it, so a second or unexpected ticket cannot schedule the stops
    // again.
    if (!std::exchange(awaitingTicket_, false)) return;
    slots = catalog::super_slots::reelsOf(static_cast<std::uint64_t>(seed));
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) after(kReelStops[reel], [this, reel] { stop_reel(reel); });
}

void superslots::refused(const std::string& why) {
    if (!std::exchange(awaitingTicket_, false)) return;
    // Must come before the balance is restored, or the countdown would go on lowering the number.
    subloop_.cancel();
    // No ticket has replaced `slots`, so the reels return to the symbols they showed before the
    // spin.
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) reels_[reel]->stopOn(slots[reel]);
    setSpinning(false);
    coins_txt.setNumber(root.wallet.coins());
    root.alert(why);
}

void superslots::subtractCoinDisp(int amount) {
    // Takes one coin off the display per frame: 100 with a bet of 25 reaches 75 after 25 frames.
    // The amount must be at least 1, because the loop ends on reaching exactly 0.
    subloop_ = eachFrame([this, shown = root.wallet.coins(), sub_v = amount]() mutable {
        coins_txt.setNumber(--shown);
        if (--sub_v == 0) subloop_.cancel();
    });
}

void superslots::stop_reel(std::size_t reel) {
    root.sounds.play("stop_s"_sound);
    reels_[reel]->stopOn(slots[reel]);
    if (reel + 1 == reels_.size()) after(kVerdictDelay, [this] { finished(); });
}

void superslots::finished() {
    // Comes first so that wallet changes made below may update the display again.
    setSpinning(false);
    const int matches = alike(slots), worth = payout(slots, cbet);
    spin_result.verdict.setText(matches == 3 ? "You win!" : matches == 2 ? "Bet back!" : "No luck.");
    spin_result.coins_txt.setNumber(worth);
    popIn(spin_result.inner, 0.4, 350ms);
    // No two alike: only now does the wallet lose the bet that the display has already taken off.
    if (matches == 1) {
        root.sounds.play("phail_s"_sound);
        return root.wallet.takeCoins(cbet, "SS fail");
    }
    if (matches == 3) {
        celebrate();
        root.wallet.addCoins(worth, "SS win");
    }
    root.progress.addAchievement(matches == 3 ? "luck" : "half_luck");
    // A pair moves no coins, so this puts the bet back on display: from 100 with a bet of 10, 90
    // becomes 100 again.
    coins_txt.setNumber(root.wallet.coins());
}

void superslots::celebrate() {
    root.sounds.play("win"_sound);
    // Starts at frame 2, since frame 1 would stop the lights at once.
    win_lights.gotoAndPlay(2);
    payTable.highlight(slots[0]);
    for (int burst = 0; burst < kWinBursts; ++burst) {
        // Bursts start 180 ms apart, from 0 to 900 ms, and go round the reels in turn. Each reel
        // shrinks back by itself.
        after(180ms * burst, [this, &reel = *reels_[burst % reels_.size()]] {
            reel.setScale(1.15);
            sparkle(root, reel, true);
        });
    }
}

}  // namespace pomvale::items
