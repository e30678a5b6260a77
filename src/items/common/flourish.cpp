/*
 * Small display effects built on per-frame callbacks, tweens and the root's particles.
 */
#include "items/common/flourish.h"

#include "shell/game_root.h"

namespace pomvale::items {
namespace {

constexpr double kRayDegreesPerFrame = 0.8;

}  // namespace

Sunburst::Sunburst(Place place, double diameter) : Picture(std::move(place), "rewards/rays"_art, {diameter, diameter}) {
    // The remainder keeps the angle below 360 however long the rays turn; a full turn takes 450
    // frames.
    eachFrame([this] { rotation = std::fmod(rotation + kRayDegreesPerFrame, 360); });
}

void tweenScale(Node& node, double scale, Millis duration, TweenOptions options) {
    node.tween({{node.scaleX, scale}, {node.scaleY, scale}}, duration, std::move(options));
}

void popIn(Node& node, double from, Millis duration) {
    node.visible = true;
    // Set before the tween, which grows the node from its current scale.
    node.setScale(from);
    tweenScale(node, 1, duration, {.ease = easeOutBack});
}

void sparkle(shell::GameRoot& root, const Node& node, bool rainbow) {
    // The node's origin goes through stage coordinates into the root's, so the flash lands on the
    // node however deeply it is nested.
    const Point where = root.fromStage(node.toStage({}));
    root.particles.addParticleFlash(where.x, where.y, {.rainbow = rainbow});
}

}  // namespace pomvale::items
