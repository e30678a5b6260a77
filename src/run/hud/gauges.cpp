/*
 * Builds the small gauges that lie over a run. Each sets up its parts in its constructor and then
 * waits for its owner to push values in; none reads the run by itself. What an AmmoCounter counts
 * is settled once, at construction, and decides its icon, its frame and whether it shows.
 */
#include "run/hud/gauges.h"

#include <fmt/core.h>

#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr Paint kPlate{theme::kPaper, theme::kInk};
// The dial's scale and the pointer's reach share this number, so that a full value lands on the
// end of the line.
constexpr double kPointerSwing = 37;

/// In the order of the counter's frames.
constexpr std::pair<sim::HandItem, std::string_view> kCounted[] = {
    {sim::HandItem::Ninjastar, "items/hands/ninjastar"},   {sim::HandItem::Shotgun, "items/hands/shotgun"},
    {sim::HandItem::IceShotgun, "items/hands/iceshotgun"}, {sim::HandItem::GoldenShotgun, "items/hands/goldenshotgun"},
    {sim::HandItem::Neongun, "items/hands/neongun"},
};

Drawing dialFace() {
    Drawing dial;
    dial.roundRect(Rect::centred({100, 34}), 12, kPlate);
    dial.line({-kPointerSwing, 6}, {0, 6}, theme::kSecond, 6).line({0, 6}, {kPointerSwing, 6}, theme::kAction, 6);
    return dial.line({0, 2}, {0, 10}, theme::kPaper, 2);
}

}  // namespace

rank_disp_893::rank_disp_893(Place place) : Pill(std::move(place), kPillWidth, "hud/rank"_art, "rank_txt") {}

void rank_disp_893::updateRank(int rank) {
    txt.setNumber(rank);
    // Each call starts again at double size and shrinks back, even when the rank is the same as
    // before.
    setScale(2);
    tween({{scaleX, 1}, {scaleY, 1}}, 700ms);
}

AmmoCounter::AmmoCounter(Place place, sim::HandItem item) : Pill(std::move(place), kPillWidth, {}, "num_txt") {
    // An item without a row in kCounted leaves the counter hidden, with no icon and with frame 1.
    const auto* counted = std::ranges::find(kCounted, item, [](const auto& row) { return row.first; });
    visible = counted != std::end(kCounted);
    if (!visible) return;
    // frame_ starts at 1, so the ice shotgun in row 2 gives frame 3. A new order of rows would
    // change what currentFrame returns.
    frame_ += static_cast<int>(counted - kCounted);
    icon.art = Art::named(counted->second);
    // A gun is longer than a star.
    if (item == sim::HandItem::Ninjastar) return;
    icon.x += 8;
    icon.setScale(1.8);
}

void AmmoCounter::setCount(int count) {
    txt.setNumber(count);
    txt.setColor(count > 0 ? theme::kInk : theme::kDanger);
}

FootballDisplay::FootballDisplay(Place place)
    : Node(std::move(place)),
      plate_(at("plate"), Drawing().roundRect(Rect::centred({112, 38}), 13, kPlate)),
      icon_(at("icon", -38, 0), "items/shoes/soccershoes"_art, {24, 24}),
      score_txt(at("score_txt", 46, -7), theme::kHeading.right()),
      best_txt(at("best_txt", 46, 9), theme::kSmall.right()) {}

void FootballDisplay::update(const sim::Football& ball) {
    score_txt.setText(fmt::format("{}m", ball.distance));
    best_txt.setText(fmt::format("Best: {}", ball.fbbest));
    best_txt.setColor(ball.newBest ? theme::kBestBeaten : theme::kBestStanding);
}

speed_o_meter_900::speed_o_meter_900(Place place)
    : Node(std::move(place)),
      dial_(at("dial"), dialFace()),
      label_(at("label", 0, -8), theme::kSmall, "Speed"),
      pointer(at("pointer", 0, 6), Drawing().circle({}, 5, kPlate)) {}

void speed_o_meter_900::setP(double value) {
    // The clamp keeps the pointer on the dial: 0.5 puts it at x 18.5, and 3 stops at 37.
    pointer.x = std::clamp(value, -1.0, 1.0) * kPointerSwing;
}

}  // namespace pomvale::run
