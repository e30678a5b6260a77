/*
 * Drives what the seller sees of a trade by switching the visibility of two views, waiting and
 * partner, and of the parts inside the partner view. showPartner resets the partner view before
 * showing a buyer, and later calls change single slots, the coins or the lock state. Slot and coin
 * changes end in updateAnim, which plays the sound and the pop.
 */
#include "marketplace/seller_panel.h"

namespace pomvale::marketplace {
namespace {

constexpr Size kSlotSize{52, 46};
constexpr double kItemSize = 38;
constexpr double kFigureScale = 0.6;
constexpr double kPopFrom = 1.5;
constexpr Millis kPop = 600ms;

}  // namespace

trade_item_1055::trade_item_1055(Place place)
    : Panel(std::move(place), kSlotSize, theme::kCellCard, theme::kSmallRadius), inner(at("inner"), kItemSize) {
    inner.visible = false;
}

void trade_item_1055::showItem(const std::string& id, int quantity) {
    inner.visible = !id.empty();
    inner.setItem(id);
    // An emptied slot drops its old count too: ("", 5) sets the amount to 1, which shows no
    // number.
    inner.setAmount(id.empty() ? 1 : quantity);
}

trade_actions_1054::Partner::Partner(Place place) : Node(std::move(place)) {
    player.setScale(kFigureScale);
}

trade_item_1055& trade_actions_1054::Partner::slot(int number) {
    trade_item_1055* slots[] = {&item1, &item2, &item3, &item4, &item5, &item6};
    // Slots count from 1, and a number out of range lands on the nearest end: 0 gives item1, 9
    // gives item6.
    return *slots[std::clamp(number, 1, kSlots) - 1];
}

trade_actions_1054::trade_actions_1054(Place place, Mixer& sounds, Random& random)
    : Node(std::move(place)), sounds_(sounds), random_(random), partner(at("partner")) {
    showWaiting();
}

void trade_actions_1054::showWaiting() {
    waiting.visible = true;
    partner.visible = false;
}

void trade_actions_1054::showPartner(const std::string& name, const catalog::Outfit& outfit,
                                     const std::optional<std::string>& petName) {
    // The partner view starts afresh for each buyer: six empty slots, no coins, not locked.
    waiting.visible = false;
    partner.visible = true;
    partner.name_txt.setText(name);
    partner.player.setOutfit(outfit, random_);
    partner.player.play();
    partner.petminidisp.visible = petName.has_value();
    partner.pet_txt.setText(petName.value_or(""));
    // Goes to the cells directly, not through this class's showItem, so that the reset makes no
    // sound or pop.
    for (int slot = 1; slot <= kSlots; ++slot) partner.slot(slot).showItem("", 1);
    partner.coins_txt.setText("0 Coins");
    partner.waiting.visible = true;
    partner.lockedov.visible = false;
    partner.yes_btn.visible = partner.unlock_btn.visible = false;
}

void trade_actions_1054::showItem(int slot, const std::string& id, int quantity) {
    trade_item_1055& cell = partner.slot(slot);
    cell.showItem(id, quantity);
    updateAnim(cell);
}

void trade_actions_1054::showCoins(std::int64_t coins) {
    partner.coins_txt.setText(std::to_string(coins) + " Coins");
    updateAnim(partner.coins_txt_holder);
}

void trade_actions_1054::showLocked() {
    // These two buttons take the place of the waiting line, so both must switch together; no_btn
    // is left as it is.
    partner.yes_btn.visible = partner.unlock_btn.visible = true;
    partner.waiting.visible = false;
    partner.lockedov.visible = true;
}

void trade_actions_1054::showUnlocked() {
    partner.yes_btn.visible = partner.unlock_btn.visible = false;
    partner.waiting.visible = true;
    partner.lockedov.visible = false;
}

void trade_actions_1054::updateAnim(Node& changed) {
    sounds_.play("pck"_sound);
    // Jumps to one and a half times the size first, then shrinks back to 1 over 600 ms.
    changed.setScale(kPopFrom);
    changed.tween({{changed.scaleX, 1}, {changed.scaleY, 1}}, kPop);
}

}  // namespace pomvale::marketplace
