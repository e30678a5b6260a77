/*
 * Builds the search window and turns its clicks into a search. Battle goes straight to choose,
 * while wager passes through the page of stakes first. choose checks the coins, hands the game
 * type to Matchmaking and shows the wait page.
 */
#include "multiplayer/lobby/search_window.h"

#include "multiplayer/lobby/matchmaking.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr double kOpeningScale = 1.3;
constexpr Millis kOpening = 600ms;
constexpr double kStakePitch = 102;

}  // namespace

searchgame_w::searchgame_w(Place place, shell::GameRoot& root, Matchmaking& matchmaking)
    : Window(std::move(place), {.title = "Find a race", .size = {330, 204}, .closeName = "close_btn"}),
      root_(root),
      matchmaking_(matchmaking) {
    // The buttons stand at -102, 0, 102 and so on, so three stakes come out centred.
    double next = -kStakePitch;
    for (const protocol::GameType& type : protocol::kGameTypes) {
        if (type.bet == 0) continue;
        const std::string stake = std::to_string(type.bet);
        // The click handler may keep a reference to type, because it names an element of
        // kGameTypes and not a copy made for the loop.
        stakes.add<ui::Button>("bet" + stake, {next, 0}, stake, ui::ButtonLook{{92, 46}, theme::kSecond, "ui/coin"_art})
            .onClick([this, &type] { choose(type); });
        next += kStakePitch;
    }
    balance.txt.setNumber(root.wallet.coins());
    close.onClick([this] { matchmaking_.endMatchmaking(); });
    battlegame_btn.onClick([this] { choose(protocol::kBattle); });
    wagergame_btn.onClick([this] { showPage(kStakes); });
    showPage(kChoice);

    alpha = 0;
    setScale(kOpeningScale);
    tween({{alpha, 1}, {scaleX, 1}, {scaleY, 1}}, kOpening);
}

void searchgame_w::showPage(Page page) {
    page_ = page;
    choice.visible = page == kChoice;
    stakes.visible = page == kStakes;
    wait.visible = page == kWait;
}

void searchgame_w::choose(const protocol::GameType& type) {
    // Exactly the bet is enough. No coins are taken yet: Match places the wager once the game is
    // on.
    if (root_.wallet.coins() < type.bet) {
        // Uses root_ before endMatchmaking removes this window.
        root_.alert(std::string(protocol::kNotEnoughCoins));
        return matchmaking_.endMatchmaking();
    }
    matchmaking_.searchGame(type);
    type_txt.setText(std::string(type.title));
    showPage(kWait);
}

}  // namespace pomvale::multiplayer
