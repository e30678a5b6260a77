/*
 * Holds the three pages of the search window. Each page is a Node with its parts attached to it,
 * so showPage only has to switch three nodes. page_ names the visible page and is what
 * currentFrame reports. Matchmaking opens and removes the window and receives its choices.
 */
#pragma once

#include "protocol/rooms/game_type.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

class Matchmaking;

/// The match search: the choice between battle and wager, the stakes, and the wait for a group.
class searchgame_w : public ui::Window {
public:
    searchgame_w(Place place, shell::GameRoot& root, Matchmaking& matchmaking);

    int currentFrame() const override { return page_; }

private:
    // Counts from 1, so currentFrame gives 1 for the choice, 2 for the stakes and 3 for the wait.
    enum Page { kChoice = 1, kStakes, kWait };
    static constexpr Size kChoiceSize{140, 130};

    void showPage(Page page);
    void choose(const protocol::GameType& type);

    shell::GameRoot& root_;
    Matchmaking& matchmaking_;
    Page page_ = kChoice;

    // A page must be declared before its parts, because they are placed through its at while the
    // members are being built.
    Node choice{at("", 0, 20)};
    ui::Button battlegame_btn{choice.at("battlegame_btn", -78, 0), "", {kChoiceSize, theme::kAction}};
    Picture battle_icon{battlegame_btn.at("", 0, -24), "rooms/battle"_art, {58, 58}};
    Text battle_title{battlegame_btn.at("", 0, 20), theme::kTitle, "Battle"};
    Text battle_note{battlegame_btn.at("", 0, 43), theme::kSmall, "Win XP and coins"};
    // The two buttons lie 156 apart, from -78 to 78, and are 140 wide, which leaves a gap of 16.
    ui::Button wagergame_btn{choice.at("wagergame_btn", 78, 0), "", {kChoiceSize, theme::kSecond}};
    Picture wager_icon{wagergame_btn.at("", 0, -24), "rooms/wager"_art, {58, 58}};
    Text wager_title{wagergame_btn.at("", 0, 20), theme::kTitle, "Wager"};
    Text wager_note{wagergame_btn.at("", 0, 43), theme::kSmall, "The winner takes all"};

    // The constructor adds the stake buttons to this node, one for each game type with a bet.
    Node stakes{at("", 0, 20)};
    Text stakes_txt{stakes.at("", 0, -50), theme::kHeading, "Choose your stake"};
    Text balance_txt{stakes.at("", -8, 52), theme::kBody.right().colored(theme::kMuted), "You have"};
    // Filled once, when the window is built. choose reads the wallet afresh.
    ui::Pill balance{stakes.at("balance", 48, 52), 96};

    Node wait{at("", 0, 20)};
    ui::Spinner spinner{wait.at("", 0, -28), 20};
    Text wait_txt{wait.at("", 0, 16), theme::kHeading, "Looking for rivals..."};
    Text type_txt{wait.at("type_txt", 0, 40), theme::kBody.colored(theme::kMuted)};
};

}  // namespace pomvale::multiplayer
