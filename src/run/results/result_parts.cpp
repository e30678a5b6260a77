/*
 * Holds the animated pieces of the results panel: tiles that count up, a stamp, and a coin award.
 * The stamp and the award start hidden, and a tile shows its waiting mark, until the panel calls
 * on them.
 */
#include "run/results/result_parts.h"

#include <cmath>

#include <fmt/core.h>

#include "rules/numbers.h"

#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr Size kTile{88, 44};
/// How many frames a tile's number takes to count up to its value.
constexpr int kCountFrames = 12;
constexpr std::string_view kWaitingMark = "\u2013";

}  // namespace

void springIn(Node& node, Millis delay) {
    node.visible = true;
    // Scale 0 keeps the node out of sight during the delay, although it is already visible.
    node.setScale(0);
    node.tween({{node.scaleX, 1}, {node.scaleY, 1}}, 300ms, {.ease = easeOutBack, .delay = delay});
}

ResultTile::ResultTile(Place place, std::string caption, std::string valueName)
    : Panel(std::move(place), kTile, theme::kCellCard, theme::kSmallRadius),
      caption_(at("", 0, -11), theme::kCaption, std::move(caption)),
      value_(at(std::move(valueName), 0, 7), theme::kTileFigure.colored(theme::kMuted), std::string(kWaitingMark),
             {.width = kTile.width - 10}) {}

void ResultTile::countTo(double value, std::string prefix) {
    prefix_ = std::move(prefix);
    target_ = value;
    step_ = 0;
    value_.setColor(theme::kHeading.color);
    showCount(0);
    springIn(value_);
    counting_ = eachFrame([this] {
        // The step rises before it is used, so a target of 30 shows 3, 5, 8 and so on, and the
        // twelfth step lands exactly on 30.
        showCount(target_ * ++step_ / kCountFrames);
        if (step_ >= kCountFrames) counting_.cancel();
    });
}

void ResultTile::showCount(double count) {
    value_.setText(prefix_ + numberText(std::round(count)));
}

RecordStamp::RecordStamp(Place place, std::string text, double tilt) : Node(std::move(place)) {
    text_.setText(std::move(text));
    rotation = tilt;
    visible = false;
}

void RecordStamp::stamp() {
    visible = true;
    setScale(2.5);
    tween({{scaleX, 1}, {scaleY, 1}}, 500ms);
}

CoinAward::CoinAward(Place place) : Node(std::move(place)) {
    visible = false;
}

void CoinAward::show(int coins) {
    txt.setText(fmt::format("+{} Coins", coins));
    // Follows setText because it needs the new width: a text 80 wide puts the coin at x -43.
    coin_.x = -txt.size().width / 2 - 3;
    springIn(*this);
}

}  // namespace pomvale::run
