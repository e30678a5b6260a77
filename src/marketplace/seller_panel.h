#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "platform/audio/mixer.h"
#include "platform/display/picture.h"
#include "rules/random.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::marketplace {

/// One slot of the buyer's counter-offer as the seller sees it. Empty until the buyer fills it.
struct trade_item_1055 : ui::Panel {
    explicit trade_item_1055(Place place);

    /// An empty id empties the slot; a count shows from 2.
    void showItem(const std::string& id, int quantity);

    figure::outfit_disp inner;
};

/// The seller's side of a trade, beside the own offer: waiting for a buyer (frame 1), or the buyer with the
/// counter-offer as it changes, and the answers to it once the buyer locks (frame 2).
class trade_actions_1054 : public Node {
public:
    static constexpr int kSlots = 6;

    trade_actions_1054(Place place, Mixer& sounds, Random& random);

    /// Back to waiting, with nothing of a buyer left.
    void showWaiting();
    /// A buyer engaged the offer.
    void showPartner(const std::string& name, const catalog::Outfit& outfit, const std::optional<std::string>& petName);
    void showItem(int slot, const std::string& id, int quantity);
    void showCoins(std::int64_t coins);
    /// The buyer locked the counter-offer: the answers show.
    void showLocked();
    /// The buyer's counter-offer is open again.
    void showUnlocked();
    /// The pop of a slot or the coins that changed.
    void updateAnim(Node& changed);

    bool partnerView() const { return partner.visible; }
    int currentFrame() const override { return partnerView() ? 2 : 1; }

    /// The partner view, built afresh for each buyer.
    struct Partner : Node {
        explicit Partner(Place place);

        ui::Panel card{at("", -110, 0), {92, 176}, theme::kCard};
        Text name_txt{at("name_txt", -110, -72), theme::kSmall, "", {.width = 84}};
        figure::Figure player{at("player", -110, 10)};
        ui::Panel petminidisp{at("petminidisp", -110, 72), {84, 18}, theme::kCellCard, 6};
        Text pet_txt{petminidisp.at("name_txt"), theme::kCaption.colored(theme::kInk), "", {.width = 78}};
        Text offer_txt{at("", 45, -78), theme::kCaption, "Their counter-offer"};
        trade_item_1055 item1{at("item1", -15, -40)}, item2{at("item2", 45, -40)}, item3{at("item3", 105, -40)};
        trade_item_1055 item4{at("item4", -15, 14)}, item5{at("item5", 45, 14)}, item6{at("item6", 105, 14)};
        ui::Panel coins_txt_holder{at("coins_txt_holder", 45, 52), {170, 22}, theme::kCellCard, 8};
        Picture coin{coins_txt_holder.at("", -70, 0), "ui/coin"_art, {16, 16}};
        Text coins_txt{coins_txt_holder.at("coins_txt", 6, 0), theme::kSmall, "0 Coins"};
        Node lockedov{at("lockedov", 45, -13)};
        ui::Panel lock_bg{lockedov.at(""), {176, 108}, {theme::kInk.withAlpha(0.35), theme::kInk, 0}, 10};
        Picture lock_pic{lockedov.at("", 0, 0), "marketplace/padlock"_art, {34, 34}};
        Node waiting{at("waiting", 78, 82)};
        ui::Spinner waiting_spin{waiting.at("", -50, 0), 7};
        Text waiting_txt{waiting.at("", 10, 0), theme::kCaption, "They are choosing...", {.width = 96}};
        ui::Button no_btn{at("no_btn", -15, 82), "No", {.size = {56, 24}, .color = theme::kDanger}};
        ui::Button unlock_btn{at("unlock_btn", 45, 82), "Change", {.size = {56, 24}, .color = theme::kSecond}};
        ui::Button yes_btn{at("yes_btn", 105, 82), "Accept", {.size = {56, 24}, .color = theme::kGood}};

        trade_item_1055& slot(int number);
    };

private:
    Mixer& sounds_;
    Random& random_;

    Node waiting{at("waiting")};
    ui::Spinner waiting_spin{waiting.at("", 0, -14), 12};
    Text waiting_txt{waiting.at("", 0, 16), theme::kBody.colored(theme::kMuted), "Waiting for a buyer..."};

public:
    Partner partner;
};

}  // namespace pomvale::marketplace
