/*
 * Plays the celebration as one self-contained node: the constructor starts the spring and the
 * spark flights, and a per-frame step counts frames, fades the node out and removes it at the end.
 * Whoever shows it can set the finished callback on the returned node.
 */
#include "marketplace/deal/deal_message.h"

#include <cmath>
#include <numbers>

#include "platform/display/stage.h"
#include "shell/game_root.h"

namespace pomvale::marketplace::deal {
namespace {

constexpr int kSparkCount = 10;
constexpr double kSparkReach = 150;
constexpr int kFadeFrom = 50;
constexpr Millis kSpring = 400ms, kSparkFlight = 900ms;

}  // namespace

deal_msg::deal_msg(Place place)
    : Node(std::move(place)),
      glow(at("glow"), Drawing().ellipse(Rect::centred({260, 150}), {theme::kCoin.withAlpha(0.35), {}, 0})) {
    pointerEnabled = false;
    setScale(0.3);
    tween({{scaleX, 1}, {scaleY, 1}}, kSpring, {.ease = easeOutBack});
    for (int i = 0; i < kSparkCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSparkCount;
        auto& spark = sparks.add<Picture>("spark", {0, -20}, "ui/spark"_art, Size{18, 18});
        spark.tween({{spark.x, std::cos(angle) * kSparkReach},
                     {spark.y, -20 + std::sin(angle) * kSparkReach * 0.6},
                     {spark.alpha, 0}},
                    kSparkFlight, {.delay = 120ms});
    }
    playhead_ = eachFrame([this] { step(); });
}

void deal_msg::step() {
    ++frame_;
    if (frame_ >= kFadeFrom) {
        // Full strength at frame 50, then a straight fade to frame 62: frame 56 gives 1 - 6/12 =
        // 0.5. The node also climbs one unit a frame, 13 in all.
        alpha = std::max(0.0, 1.0 - static_cast<double>(frame_ - kFadeFrom) / (kLastFrame - kFadeFrom));
        y -= 1;
    }
    if (frame_ < kLastFrame) return;
    playhead_.cancel();
    // The callback runs while the node still exists, so removal has to come last.
    if (finished) finished();
    remove();
}

deal_msg& showDealMessage(Node& layer, shell::GameRoot& root) {
    root.sounds.play("dealdone"_sound);
    return layer.add<deal_msg>("deal_msg", layer.fromStage(kStageCentre));
}

}  // namespace pomvale::marketplace::deal
