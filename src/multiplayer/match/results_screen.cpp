/*
 * Shows the ranking after a match: a window titled after the winner, one line per racer and two
 * badges for what the player earned. The constructor sizes the window by the number of rows and
 * fills the lines from them; rows must come best first, since line i takes rows[i]. Rewards arrive
 * by a separate call, showRewards, which pops both badges. The OK button gets its way to the menu
 * in enter.
 */
#include "multiplayer/match/results_screen.h"

#include <fmt/core.h>

#include "multiplayer/match/overlays/medal.h"
#include "rules/numbers.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr Size kLine{392, 48};
constexpr double kLinePitch = 54;

std::string signedText(double amount) {
    // Adds only the plus, which zero gets too; a minus has to come from numberText.
    return (amount < 0 ? "" : "+") + numberText(amount);
}

/// As high as its rows need.
ui::WindowLook lookFor(const std::vector<ResultRow>& rows, unsigned ownId) {
    const std::string title = rows.empty() ? "Results" : rows[0].pid == ownId ? "You win!" : rows[0].n + " wins!";
    // Counts no more rows than a match can have racers: two rows give a height of 116 + 54 * 2 =
    // 224, four give 332.
    return {
        .title = title, .size = {420, 116 + kLinePitch * std::min(rows.size(), protocol::kMaxRacers)}, .closeName = ""};
}

}  // namespace

void ResultLine::Plate::paint(Canvas& canvas) const {
    const Paint& paint = currentFrame() == 2 ? theme::kGoodCard : theme::kCard;
    canvas.draw(Drawing().roundRect(Rect::centred(kLine), theme::kSmallRadius, paint));
}

ResultLine::ResultLine(Place place, int number)
    : Node(std::move(place)),
      medal_(at("medal", -170, 0), medal(number, 16)),
      p_txt(at("p_txt", -169, 0), theme::kHeading, fmt::format("{}.", number)),
      name_txt(at("name_txt", -144, -9), theme::kHeading.left(), "", {.width = 180}),
      points_txt(at("points_txt", -144, 11), theme::kBody.left().colored(theme::kMuted)),
      score_txt(at("score_txt", -74, 11), points_txt.style()),
      coins_txt(at("coins_txt", number == 1 ? 142 : 184, 0),
                number == 1 ? theme::kPotGain.right() : theme::kHeading.right().colored(theme::kDanger)),
      trophy_(at("trophy", 168, 0), "rooms/trophy"_art, {40, 40}) {
    // Stays hidden until show, so that places without a racer leave no empty line.
    visible = false;
    trophy_.visible = number == 1;
    if (number == 1) bg.gotoAndStop(2);
}

void ResultLine::show(const ResultRow& row, bool own, std::optional<int> coins) {
    visible = true;
    name_txt.setText(row.n);
    if (own) name_txt.setColor(theme::kSecond);
    points_txt.setText(fmt::format("Points: {}", row.gamescore));
    score_txt.setText(fmt::format("Score: {}", row.allscore));
    if (coins) coins_txt.setText(signedText(*coins) + " Coins");
}

RewardBadge::RewardBadge(Place place, int frameCount, Art icon, Mixer& mixer)
    : PopIn(std::move(place), frameCount), icon_(inner.at("icon", -41, 0), std::move(icon), {24, 24}) {
    // The coin badge has 44 frames and the XP badge 36, so its blub comes 8 frames later when both
    // pop together.
    atFrame(frameCount - kGrowFrames, [&mixer] { mixer.play("blub2"_sound); });
}

void RewardBadge::show(double amount) {
    txt.setText(signedText(amount));
    pop();
}

ResultsScreen::ResultsScreen(Place place, shell::GameRoot& root, const std::vector<ResultRow>& rows, unsigned ownId,
                             int bet)
    : Screen(std::move(place), root),
      window_(at("window", kStageCentre.x, 216), lookFor(rows, ownId)),
      lines_{{{placeOfLine(1), 1}, {placeOfLine(2), 2}, {placeOfLine(3), 3}, {placeOfLine(4), 4}}},
      xpplus_disp(at("xpplus_disp", 164, footerY()), root.sounds),
      coinsplus_disp(at("coinsplus_disp", 292, footerY()), root.sounds),
      okl_btn(at("okl_btn", 438, footerY() - 1), "OK", {.size = {116, 38}}) {
    // The winner's figure is the whole pot, own stake included: a bet of 25 among three racers
    // gives 75 to the first line and -25 to the others.
    const int pot = bet * static_cast<int>(rows.size());
    for (std::size_t i = 0; i < std::min(rows.size(), lines_.size()); ++i) {
        lines_[i].show(rows[i], rows[i].pid == ownId, bet > 0 ? std::optional(i == 0 ? pot : -bet) : std::nullopt);
    }
}

// Reads window_, as footerY does, so window_ must stay declared before the lines, badges and
// button that are placed by them.
Place ResultsScreen::placeOfLine(int number) {
    return at(fmt::format("res_p{}", number), window_.x, window_.y + window_.body().y - 18 + kLinePitch * number);
}

double ResultsScreen::footerY() const {
    return window_.y + window_.box().bottom() - 34;
}

void ResultsScreen::enter() {
    root.sounds.playMusic("applause"_sound);
    okl_btn.onPress([this] { root.showMenu(); });
}

void ResultsScreen::showRewards(double xp, int coins) {
    xpplus_disp.show(xp);
    coinsplus_disp.show(coins);
}

}  // namespace pomvale::multiplayer
