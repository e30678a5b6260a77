#pragma once

#include <array>
#include <functional>

#include "platform/audio/mixer.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/panel.h"

// The betting window of the race table: choose one of the four horses, stake trade cash on it and watch the round
// come round. The room counts the bettors and runs the race; the window shows what it is told.
namespace pomvale::market {

/// A place of the race, 1 to 4, on a disc: gold, silver, bronze and plain.
class PlaceBadge : public Node {
public:
    PlaceBadge(Place place, int rank);
    void setPlace(int rank);
    int place() const { return rank_; }

    Shape disc{at("disc")};
    Text num{at("num"), theme::kNumberLabel, "1"};

private:
    int rank_ = 1;
};

/// The input's background: neutral, being typed in, a bet that may go out, more than the balance.
enum class BetLook { Neutral = 1, Editing, Valid, TooMuch };

class RaceTableWindow : public ui::Panel {
public:
    explicit RaceTableWindow(Place place);

    /// Sends a bet: the horse (0 to 3) and the stake.
    std::function<void(int horse, double amount)> placeBet;
    /// A horse was chosen: the camera follows it.
    std::function<void(int horse)> onSelect;
    std::function<void(const SoundName&)> play;

    /// The trade-cash balance, uncut.
    double balance = 0;

    // The room's word.
    void updateStats(long long competitors, double pot);
    void updateTime(long long seconds);
    void preparing() { setStatus("Preparing round ..."); }
    void roundOn();
    /// The finishing order, winner first: the place badges wait, hidden, over the horses.
    void initOrder(const std::array<int, 4>& order);
    /// A horse crossed the line: the next place badge shows.
    void finStep();
    void betPlaced();
    void reset();

    int selectedHorse() const { return sel_horse; }
    bool frozen() const { return freezed; }
    BetLook betLook() const { return look_; }
    /// What the status line and the small info panel read.
    std::function<void(const std::string&)> onStatus;

    Text title_txt{at("title_txt", -278, -34), theme::kMachineHeading.left(), "Horse race"};
    Text status_txt{at("status_txt", 40, -34), theme::kMachineText, "", TextBox{.width = 260}};
    Text tc_txt{at("tc_txt", 278, -34), theme::kTagLabel.right(), "?"};
    std::array<ui::Button*, 4> horseButtons{};
    ui::Button horse1{at("horse1", -248, 6), "", {.size = {52, 40}, .color = theme::kPaper}};
    ui::Button horse2{at("horse2", -190, 6), "", {.size = {52, 40}, .color = theme::kPaper}};
    ui::Button horse3{at("horse3", -132, 6), "", {.size = {52, 40}, .color = theme::kPaper}};
    ui::Button horse4{at("horse4", -74, 6), "", {.size = {52, 40}, .color = theme::kPaper}};
    std::array<Picture*, 4> horsePictures{};
    Shape horsepointer{at("horsepointer")};
    std::array<PlaceBadge*, 4> racerank{};
    Text competitors_txt{at("competitors_txt", -32, -4), theme::kSmall.left(), "Competitors: 0"};
    Text pot_txt{at("pot_txt", -32, 16), theme::kSmall.left(), "Total in Pot: 0"};
    /// Says what the field takes: the number alone does not.
    Text bet_label{at("bet_label", 140, -18), theme::kSmall.colored(theme::kMuted), "Your bet in TC"};
    ui::Panel betbg{at("betbg", 140, 6), {112, 32}, {theme::kWhite, theme::kInk, 2}, theme::kSmallRadius};
    ui::Input bet_txt{
        at("bet_txt", 140, 6), {.size = {104, 26}, .hint = "Bet"}, {.maxCharacters = 9, .allowed = "0123456789"}};
    ui::Button bet_btn{at("bet_btn", 240, 0), "Bet", {.size = {64, 30}}};
    /// A tick on a green disc, which pops up when the room has taken the bet.
    Node checkanim{at("checkanim", 240, 0)};
    ui::Button leave_btn{at("leave_btn", 240, 34), "Leave", {.size = {64, 26}, .color = theme::kSecond}};
    Text dontleave{at("dontleave", 40, 38), theme::kSmall.colored(theme::kMuted),
                   "Stay in the room until the race is over."};

private:
    void horse_select(int horse);
    void bet_focus();
    void bet_blur();
    void placebet();
    void setStatus(const std::string& text);
    void showLook(BetLook look);
    void freeze();
    void unfreeze();

    double betamount = 0;
    bool freezed = false;
    int sel_horse = 0;
    std::array<int, 4> list{};
    int fin_step = 0;
    BetLook look_ = BetLook::Neutral;
};

/// The small panel that reminds a player who left the window of the horse they backed, and of the round.
class RaceInfoPanel : public ui::Panel {
public:
    explicit RaceInfoPanel(Place place);
    void showHorse(int horse);

    Picture urhorse{at("urhorse", -52, 8)};
    Text status_txt{at("status_txt", 14, 0), theme::kSmall, "", TextBox{.width = 100, .wrap = true}};
};

/// The art of horse 0 to 3 seen from the side.
Art horseSide(int horse);

}  // namespace pomvale::market
