#pragma once

#include "items/slots/machine_parts.h"
#include "items/slots/pay_table.h"
#include "protocol/message.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

/// The coin slot machine. Each spin asks the server for a ticket, which holds the bet and gives the seed that the reels
/// stop on; coins move only once a spin has ended, and until then the display merely counts the bet down.
class superslots : public ui::Window {
public:
    superslots(Place place, shell::GameRoot& root);

private:
    /// Shows what a spin was worth, on frame 2.
    struct Result : Node {
        struct Figures : Node {
            using Node::Node;
            int currentFrame() const override { return visible ? 2 : 1; }
        };

        using Node::Node;
        int currentFrame() const override { return inner.currentFrame(); }

        Figures inner{at("inner")};
        Text verdict{inner.at("txt", 4, 0), theme::kHeading.right()};
        Picture coin{inner.at("", 24, 0), "ui/coin"_art};
        Text coins_txt{inner.at("coins_txt", 40, 0), theme::kTitle.left().colored(theme::kCoin)};
    };

    void chooseBet(const BetChip& chip);
    void spin();
    void ticketCame(protocol::Integer seed);
    void refused(const std::string& why);
    void setSpinning(bool spinning);
    void subtractCoinDisp(int amount);
    void stop_reel(std::size_t reel);
    void finished();
    void celebrate();

    shell::GameRoot& root;
    int cbet = 0;
    /// As the reels were built.
    Spin slots{2, 1, 3};
    bool is_spinning = false;
    bool awaitingTicket_ = false;
    Timer subloop_;

    ui::Panel purse{at("", 138, barY()), {100, 26}, {theme::kPaper, theme::kInk}, 13};
    Picture coin{purse.at("", -36, 0), "ui/coin"_art, {19, 19}};
    Text coins_txt{purse.at("coins_txt", 39, 0), theme::kBody.right(), "", {.width = 62}};
    PayTable payTable{at("pay_table", -168, 20)};
    ui::Panel cabinet{at("", 57, -32), {326, 168}, {theme::kDanger, theme::kInk}};
    WinLights win_lights{cabinet.at("win_lights"), {302, 144}};
    spin_slot_1511 reel1{cabinet.at("reel1", -92, 0), 2};
    spin_slot_1511 reel2{cabinet.at("reel2", 0, 0), 1};
    spin_slot_1511 reel3{cabinet.at("reel3", 92, 0), 3};
    const std::array<spin_slot_1511*, 3> reels_{&reel1, &reel2, &reel3};
    Text hint{at("hint", 57, 76), theme::kBody.colored(theme::kMuted), "Pick your bet and spin!"};
    Result spin_result{at("spin_result", 57, 76)};
    BetChip c5{at("c5", -76, 126), 5}, c10{at("c10", -26, 126), 10}, c25{at("c25", 24, 126), 25};
    ui::Button spin_btn{at("spin_btn", 144, 126), "Spin!", {.size = {150, 50}}};
};

}  // namespace pomvale::items
