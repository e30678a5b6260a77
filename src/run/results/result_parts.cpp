#include "run/results/result_parts.h"

#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr double kRowHalfWidth = 80;

}  // namespace

void springIn(Node& node) {
    node.visible = true;
    node.setScale(0);
    node.tween({{node.scaleX, 1}, {node.scaleY, 1}}, 300ms, {.ease = easeOutBack});
}

ResultRow::ResultRow(Place place, std::string label, std::string valueName)
    : Node(std::move(place)),
      value(at(std::move(valueName), kRowHalfWidth, 0), theme::kHeading.right()),
      label_(at("label", -kRowHalfWidth, 0), theme::kHeading.left(), std::move(label)) {
    visible = false;
}

void xp_disp_mc_928::countUp(double from, double to, Mixer& mixer) {
    oldxp = from;
    counting_ = eachFrame([this, to, &mixer] {
        mixer.play("sds"_sound);
        value.setNumber(std::min(++oldxp, to));
        if (oldxp > to) counting_.cancel();
    });
}

RecordStamp::RecordStamp(Place place, std::string text, double tilt)
    : Node(std::move(place)),
      burst_(at("burst"), "hud/burst"_art),
      text_(at("text", 0, -1), theme::kSmallLabel, std::move(text), {.width = 72, .wrap = true}) {
    rotation = tilt;
    visible = false;
}

void RecordStamp::stamp() {
    visible = true;
    setScale(2.5);
    tween({{scaleX, 1}, {scaleY, 1}}, 500ms);
}

CoinAward::CoinAward(Place place)
    : Node(std::move(place)), txt(at("txt", 13, 0), theme::kGain), coin_(at("coin"), "ui/coin"_art, {22, 22}) {
    visible = false;
}

void CoinAward::show(int coins) {
    txt.setText(fmt::format("+{} Coins", coins));
    coin_.x = -txt.size().width / 2 - 3;
    springIn(*this);
}

}  // namespace pomvale::run
