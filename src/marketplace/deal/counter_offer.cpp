/*
 * Lets a player answer an offer with items and coins. The constructor builds the window
 * transparent; setup fills it from the offer, starts its opening and connects the presses. Each
 * slot's item and quantity lie in itm and qnt under the slot's number, and c_item_id names the
 * slot that the picker's result and the add and remove buttons act on. Accepted changes go to the
 * host's callbacks with partner_mpid. Locking closes the picker, the coin entry and the slot
 * buttons, and the edit handlers then return early until unlockedOffer.
 */
#include "marketplace/deal/counter_offer.h"

#include <algorithm>
#include <charconv>

#include "catalog/shop.h"
#include "shell/game_root.h"

namespace pomvale::marketplace::deal {
namespace {

constexpr double kRestScale = 0.7, kHoverScale = 0.9, kFilledScale = 0.9;
constexpr Millis kGrow = 500ms, kShrink = 400ms;
constexpr Millis kOpen = 600ms;
constexpr double kOpeningScale = 0.5;
/// The item picker is set up a moment after the press that opens it.
constexpr Millis kPickerDelay = 50ms;
// Nine digits give at most 999999999, which fits both the long long that klol reads into and the
// int that it passes on.
constexpr std::size_t kCoinDigits = 9;

bool blacklisted(std::string_view id) {
    return std::ranges::find(catalog::tradeBlacklist(), id) != catalog::tradeBlacklist().end();
}

}  // namespace

coins_selector_1547::coins_selector_1547(Place place)
    : Panel(std::move(place), {180, 58}, theme::kPanel, theme::kSmallRadius),
      coins_txt(at("coins_txt", -22, 8), {.size = {112, 26}, .hint = "0 to 5000"},
                {.maxCharacters = kCoinDigits, .allowed = "0123456789"}) {}

void coins_selector_1547::activated() {
    stage().setFocus(&coins_txt);
}

SellerCard::SellerCard(Place place) : Panel(std::move(place), {110, 186}, theme::kCard, theme::kSmallRadius) {
    player.setScale(0.55);
    petminidisp.visible = false;
}

trade_w::trade_w(Place place, shell::GameRoot& root, CounterOfferHost host)
    : Window(std::move(place), {.title = "Counter-offer", .size = {440, 280}, .closeName = ""}),
      lockov(at("lockov", 56, -9), {280, 178}, {theme::kGoodTint.withAlpha(0.35), theme::kGood, 2.5},
             theme::kSmallRadius),
      root_(root),
      host_(std::move(host)) {
    blocksPointer = true;
    setScale(kOpeningScale);
    alpha = 0;
    lockov.add<Picture>("padlock", {-136, -85}, "marketplace/deal/lock"_art, Size{30, 30});
    lockov.visible = coins_selector.visible = itemoptions.visible = false;
    // A free slot is an empty id with quantity 1. removeCItem goes back to the same pair.
    itm.fill("");
    qnt.fill(1);
    for (ItemSlot& picture : items) picture.setScale(kRestScale);
    coins_selector.ok_btn.onRelease([this] { klol(); });
    coins_selector.coins_txt.onEnter([this] { klol(); });
    itemoptions.add_btn.onClick([this] { addCItem(); });
    itemoptions.remove_btn.onClick([this] { removeCItem(); });
}

// The picker comes from the host and may still be open when this window goes, so it is taken down
// here.
trade_w::~trade_w() {
    cit.remove();
}

// Has to run before the window is of use: until then it is transparent, has no partner to report
// to and takes no slot presses.
void trade_w::setup(const OfferToAnswer& offer) {
    seller.petminidisp.visible = false;
    // Kept so that itemSelect can refuse the very item that the seller offers.
    get_itm = offer.item;
    tween({{scaleX, 1}, {scaleY, 1}, {alpha, 1}}, kOpen);
    seller.name_txt.setText(offer.seller_name);
    item_mc.showItem(offer.item);
    partner_mpid = offer.partner_mpid;
    waiting.visible = false;
    seller.player.setOutfit(offer.outfit, root_.random);
    seller.player.play();
    if (offer.petName) {
        seller.petminidisp.name_txt.setText(*offer.petName);
        seller.petminidisp.visible = true;
    }
    leave_btn.onPress([this] { leave_offer(); });
    coins_btn.onPress([this] { open_coins_selector(); });
    ok_btn.onPress([this] { ok_pressed(); });
    // Slot numbers start at 1, which leaves 0 in c_item_id free to mean that no slot is chosen.
    for (int number = 1; number <= kSlotCount; ++number) initItemBtn(slot(number), number);
}

void trade_w::initItemBtn(ItemSlot& picture, int number) {
    picture.cursor = Cursor::Hand;
    picture.onOver([this, number] { item_over(number); });
    picture.onOut([this, number] { item_out(number); });
    picture.onPress([this, number] { item_down(number); });
}

// Slots.

void trade_w::item_over(int number) {
    if (locked()) return;
    ItemSlot& picture = slot(number);
    if (itm[index(number)].empty()) {
        root_.sounds.play("blub2"_sound);
        picture.tween({{picture.scaleX, kHoverScale}, {picture.scaleY, kHoverScale}}, kGrow);
        return;
    }
    // The add and remove buttons act on c_item_id, so the slot under the pointer is recorded
    // before they appear.
    c_item_id = number;
    itemoptions.moveTo({picture.x + kSlotSide * kFilledScale / 2, picture.y});
    itemoptions.visible = true;
    itemoptions.toFront();
}

void trade_w::item_out(int number) {
    // A filled slot keeps its size, and its buttons stay up so that the pointer can move onto
    // them.
    if (locked() || !itm[index(number)].empty()) return;
    ItemSlot& picture = slot(number);
    picture.tween({{picture.scaleX, kRestScale}, {picture.scaleY, kRestScale}}, kShrink);
}

// Opens the picker for an empty slot only; a filled one is changed through its add and remove
// buttons.
void trade_w::item_down(int number) {
    if (locked() || !itm[index(number)].empty() || !host_.pickItem) return;
    c_item_id = number;
    itemoptions.visible = false;
    cit.remove();
    cit_open = true;
    after(kPickerDelay, [this] {
        // The offer may have been locked during the delay. lockOffer clears cit_open, so the
        // picker then does not open.
        if (!cit_open || locked()) return;
        cit = host_.pickItem(guard([this](const std::optional<std::string>& id) { itemSelect(id); }));
    });
}

void trade_w::itemSelect(const std::optional<std::string>& id) {
    cit_open = false;
    cit = {};
    // No id means that the picker closed without a choice.
    if (locked() || !id || c_item_id == 0) return;
    const std::string& item = *id;
    if (item == get_itm) return root_.alert("You cannot give the item that is being offered!");
    if (blacklisted(item)) return root_.alert("That item is blacklisted!");
    // An item takes one slot at most; more copies of it are added by raising that slot's quantity
    // in addCItem.
    if (std::ranges::find(itm, item) != itm.end()) return root_.alert("You're offering that item already!");
    itm[index(c_item_id)] = item;
    qnt[index(c_item_id)] = 1;
    showSlot(c_item_id);
    if (host_.itemChanged) host_.itemChanged(partner_mpid, c_item_id, item, 1);
}

void trade_w::addCItem() {
    if (locked() || c_item_id == 0) return;
    const std::size_t at = index(c_item_id);
    // The quantity stops at the copies owned or at kMaxSlotQuantity, whichever is lower. With 3
    // copies in the wallet and a limit of at least 3, it goes 1, 2, 3, and the next press does
    // nothing because 3 <= 3.
    if (itm[at].empty() || vaultCount(itm[at]) <= qnt[at] || qnt[at] >= kMaxSlotQuantity) return;
    ++qnt[at];
    showSlot(c_item_id);
    if (host_.itemChanged) host_.itemChanged(partner_mpid, c_item_id, itm[at], qnt[at]);
}

// Empties the slot whatever its quantity, rather than taking one copy off. The host learns of it
// as an empty id with quantity 1.
void trade_w::removeCItem() {
    if (locked() || c_item_id == 0) return;
    const std::size_t at = index(c_item_id);
    if (itm[at].empty()) return;
    itm[at] = "";
    qnt[at] = 1;
    showSlot(c_item_id);
    if (host_.itemChanged) host_.itemChanged(partner_mpid, c_item_id, "", 1);
    itemoptions.visible = false;
}

void trade_w::showSlot(int number) {
    ItemSlot& picture = slot(number);
    const std::size_t at = index(number);
    picture.showItem(itm[at], qnt[at]);
    const double scale = itm[at].empty() ? kRestScale : kFilledScale;
    picture.tween({{picture.scaleX, scale}, {picture.scaleY, scale}}, kShrink);
}

int trade_w::vaultCount(const std::string& id) const {
    // The wallet lists each copy as an entry of its own, so the number owned is the number of
    // equal ids.
    return static_cast<int>(std::ranges::count(root_.wallet.items(), id));
}

// Coins.

void trade_w::open_coins_selector() {
    if (locked()) return;
    coins_selector.visible = true;
    coins_selector.toFront();
    coins_selector.activated();
}

// Takes the typed amount when the confirm button is released or Enter is pressed. The selector
// stays open after a refusal, so the player can correct the number.
void trade_w::klol() {
    const std::string& text = coins_selector.coins_txt.text();
    long long amount = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be digits: from_chars stops at the first other character, and end then
    // falls short of the text's end.
    const bool read = !text.empty() && error == std::errc() && end == text.data() + text.size();
    // Both limits hold before the cast to int. With 300 coins in the wallet, 301 is refused even
    // where kMaxCoins would allow it.
    if (read && amount <= root_.wallet.coins() && amount <= kMaxCoins) {
        coinsSelected(static_cast<int>(amount));
        coins_selector.visible = false;
        stage().focusGame();
    } else if (read && amount > kMaxCoins) {
        root_.alert("Too many coins!");
    } else {
        root_.alert("You dont have enough coins!");
    }
}

void trade_w::coinsSelected(int coins) {
    coins_txt.setText(std::to_string(coins) + " Coins");
    if (host_.coinsChanged) host_.coinsChanged(partner_mpid, coins);
    cns = coins;
}

// Locking.

void trade_w::ok_pressed() {
    // A second press while locked must not report the lock to the host again.
    if (locked()) return;
    ok_btn.visible = false;
    waiting.visible = true;
    if (host_.locked) host_.locked(partner_mpid);
    lockOffer();
}

// Closes whatever could still change the offer, then leaves its items, quantities and coins as
// they are.
void trade_w::lockOffer() {
    lockov.visible = true;
    lockov.toFront();
    coins_selector.visible = false;
    // Cleared as well as the picker itself, since a press within the last kPickerDelay may still
    // be waiting to open one.
    cit_open = false;
    cit.remove();
    cit = {};
    itemoptions.visible = false;
}

// Gives the offer back for editing with its contents unchanged. The confirm button returns, so the
// player has to lock again.
void trade_w::unlockedOffer() {
    lockov.visible = false;
    ok_btn.visible = true;
    waiting.visible = false;
    root_.sounds.play("dropsound"_sound);
}

void trade_w::leave_offer() {
    // The host is told first, as host_ belongs to the window and nothing of the window is used
    // after remove().
    if (host_.leave) host_.leave();
    remove();
}

}  // namespace pomvale::marketplace::deal
