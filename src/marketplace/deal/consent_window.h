#pragma once

#include <array>

#include "marketplace/deal/item_slot.h"
#include "marketplace/deal/partner_card.h"
#include "protocol/rooms/marketplace.h"
#include "ui/window.h"

namespace pomvale::marketplace::deal {

using Stacks = std::vector<protocol::marketplace::Stack>;

/// The filled pairs of a side of the consent record, from its first slot on.
Stacks packed(const protocol::marketplace::Slots& slots);

/// The cells of a consent side: two rows of three, cell 1 at the top left.
inline constexpr double kConsentCellSide = 38;
constexpr Point consentCellPlace(int number) {
    constexpr double pitch = 42;
    const int index = number - 1;
    return {pitch * (index % 3 - 1), -34 + pitch * (index / 3)};
}

/// One side of the final exchange: six cells and the coins.
struct ConsentSide : ui::Panel {
    ConsentSide(Place place, std::string title);

    void show(const Stacks& stacks, protocol::Integer coins);

    Text caption;
    ItemSlots items{numberedSlots(*this, consentCellPlace, kConsentCellSide)};
    struct Coins : ui::Panel {
        explicit Coins(Place place) : Panel(std::move(place), {112, 24}, theme::kCard, 12) {}
        Picture coin{at("coin", -42, 0), "ui/coin"_art, {16, 16}};
        Text coins_txt{at("coins_txt", 8, 0), theme::kBody, "0", {.width = 80}};
    } coins;
    /// The same text field as `coins.coins_txt`, under the name that the window's users know.
    Text& coins_txt = coins.coins_txt;
};

/// The last question before the room carries out a deal, asked of both traders alike: what the player gives on the
/// left, what the player gets on the right, and between them who the partner is. The screen removes it when the deal
/// runs or fails.
class trade_consent_w : public ui::Window {
public:
    struct Answers {
        Action consent, refuse;
    };

    trade_consent_w(Place place, shell::GameRoot& root, Answers answers);

    void init(const DealPartner& partner, const Stacks& give, const Stacks& get, protocol::Integer coinsGiven,
              protocol::Integer coinsGot);
    bool answered() const { return waitingforpartn.visible; }

    ConsentSide give_disp{at("give_disp", -150, -8), "You give"};
    ConsentSide get_disp{at("get_disp", 150, -8), "You get"};
    about_trader_disp_1543 partner_disp;
    Picture to_partner{at("to_partner", 0, 80), "marketplace/deal/swap"_art, {46, 24}};
    ui::Button no_btn{at("no_btn", -62, 122), "Refuse", {.size = {100, 30}, .color = theme::kDanger}};
    ui::Button ok_btn{at("ok_btn", 62, 122), "Agree", {.size = {100, 30}, .color = theme::kGood}};
    struct Waiting : Node {
        explicit Waiting(Place place) : Node(std::move(place)) {}
        ui::Spinner spinner{at("spinner", -84, 0), 9};
        Text txt{at("txt", 10, 0), theme::kBody.colored(theme::kMuted), "Waiting for your partner...", {.width = 170}};
    } waitingforpartn{at("waitingforpartn", 0, 122)};

private:
    void ok_click();
    void no_click();

    Answers answers_;
};

}  // namespace pomvale::marketplace::deal
