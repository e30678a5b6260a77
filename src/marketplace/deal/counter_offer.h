#pragma once

#include <array>
#include <functional>
#include <optional>

#include "catalog/outfit.h"
#include "figure/figure.h"
#include "marketplace/deal/item_slot.h"
#include "protocol/rooms/marketplace.h"
#include "ui/input.h"
#include "ui/item_options.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace::deal {

/// How large a counter-offer may be.
inline constexpr int kSlotCount = static_cast<int>(protocol::marketplace::kSlots);
inline constexpr int kMaxSlotQuantity = static_cast<int>(protocol::marketplace::kMostQuantity);
inline constexpr int kMaxCoins = static_cast<int>(protocol::marketplace::kMostCoins);

/// The slots of a counter-offer: two rows of three, slot 1 at the top left.
inline constexpr double kSlotSide = 52;
constexpr Point slotPlace(int number) {
    constexpr double pitch = 60;
    constexpr Point first{-52, -52};
    const int index = number - 1;
    return {first.x + pitch * (index % 3), first.y + pitch * (index / 3)};
}

/// The offer that a counter-offer answers, as the screen knows it when the seller says yes.
struct OfferToAnswer {
    int partner_mpid = 0;
    std::string item;
    std::string seller_name;
    catalog::Outfit outfit;
    /// The seller's pet, when the room has told of one.
    std::optional<std::string> petName;
};

/// What the counter-offer sends through the screen, each with the seller's member id.
struct CounterOfferHost {
    /// A slot took an item, changed its quantity, or was emptied ("" and 1).
    std::function<void(int partner, int slot, const std::string& item, int quantity)> itemChanged;
    std::function<void(int partner, int coins)> coinsChanged;
    /// The buyer confirms; the seller decides from here.
    std::function<void(int partner)> locked;
    /// The buyer walks away from the trade.
    Action leave;
    /// Opens the item picker over the player's own items and hands it back; `chosen` hears the answer, or nothing
    /// when it was closed.
    std::function<Ref<Node>(std::function<void(const std::optional<std::string>& id)> chosen)> pickItem;
};

/// Where the buyer types the coins to add. Only digits go in; its OK is checked by the counter-offer.
class coins_selector_1547 : public ui::Panel {
public:
    explicit coins_selector_1547(Place place);

    /// Gives the field the keyboard.
    void activated();

    Text caption{at("caption", -52, -16), theme::kSmall, "Coins to add"};
    ui::Input coins_txt;
    ui::Button ok_btn{at("ok_btn", 68, 8), "OK", {.size = {44, 26}, .color = theme::kGood}};
};

/// The seller's figure, name and pet on a card in the counter-offer.
struct SellerCard : ui::Panel {
    explicit SellerCard(Place place);

    Text caption{at("caption", 0, -80), theme::kCaption, "Seller"};
    figure::Figure player{at("player", 0, -18)};
    Text name_txt{at("name_txt", 0, 46), theme::kBody, "", {.width = 96}};
    struct PetTag : ui::Panel {
        explicit PetTag(Place place) : Panel(std::move(place), {92, 20}, theme::kGoodCard, 10) {}
        Text name_txt{at("name_txt"), theme::kSmall, "", {.width = 84}};
    } petminidisp{at("petminidisp", 0, 70)};
};

/// The buyer's answer to another trader's offer: up to six stacks of the buyer's items and some coins. Each change goes
/// to the seller as it is made; OK locks the offer until the seller sends it back, accepts it or turns it away.
class trade_w : public ui::Window {
public:
    trade_w(Place place, shell::GameRoot& root, CounterOfferHost host);
    /// A picker that a slot opened goes with the window.
    ~trade_w() override;

    void setup(const OfferToAnswer& offer);
    /// The seller sent the offer back for changes.
    void unlockedOffer();
    void coinsSelected(int coins);

    /// The answer of the item picker opened from a slot.
    void itemSelect(const std::optional<std::string>& id);
    void addCItem();
    void removeCItem();

    bool locked() const { return lockov.visible; }
    int partner() const { return partner_mpid; }
    const std::string& slotItem(int slot) const { return itm[index(slot)]; }
    int slotQuantity(int slot) const { return qnt[index(slot)]; }
    int coins() const { return cns; }

    ItemSlot& slot(int number) { return items[index(number)]; }

    SellerCard seller{at("seller", -143, 14)};
    Text get_caption{at("get_caption", 150, -86), theme::kCaption, "You get"};
    ItemSlot item_mc{at("item_mc", 150, -44), 64};
    Text give_caption{at("give_caption", 8, -86), theme::kCaption, "You give"};
    ItemSlots items{numberedSlots(*this, slotPlace, kSlotSide)};
    ui::Panel coins_bar{at("coins_bar", 48, 60), {240, 36}, theme::kCard, theme::kSmallRadius};
    ui::Button coins_btn{at("coins_btn", -18, 60), "Add coins", {.size = {100, 26}, .icon = "ui/coin"_art}};
    Text coins_txt{at("coins_txt", 100, 60), theme::kBody, "0 Coins", {.width = 120}};
    ui::Panel lockov;
    ui::Button leave_btn{at("leave_btn", -34, 112), "Leave", {.size = {96, 30}, .color = theme::kDanger}};
    ui::Button ok_btn{at("ok_btn", 116, 112), "Offer", {.size = {96, 30}, .color = theme::kGood}};
    struct Waiting : Node {
        explicit Waiting(Place place) : Node(std::move(place)) {}
        ui::Spinner spinner{at("spinner", -66, 0), 9};
        Text txt{at("txt", 10, 0), theme::kSmall, "The seller decides...", {.width = 130}};
    } waiting{at("waiting", 110, 112)};
    ui::itemoptions_643 itemoptions{at("itemoptions")};
    coins_selector_1547 coins_selector{at("coins_selector", 48, 98)};

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(std::clamp(slot, 1, kSlotCount) - 1); }
    void initItemBtn(ItemSlot& picture, int number);
    void item_over(int number);
    void item_out(int number);
    void item_down(int number);
    void open_coins_selector();
    /// The coin entry's OK.
    void klol();
    void ok_pressed();
    void lockOffer();
    void leave_offer();
    void showSlot(int number);
    int vaultCount(const std::string& id) const;

    shell::GameRoot& root_;
    CounterOfferHost host_;
    int partner_mpid = 0;
    std::string get_itm;
    std::array<std::string, kSlotCount> itm;
    std::array<int, kSlotCount> qnt;
    int cns = 0;
    int c_item_id = 0;
    bool cit_open = false;
    Ref<Node> cit;
};

}  // namespace pomvale::marketplace::deal
