#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/node.h"
#include "rules/sim/core/camera.h"

// Small helpers for everything that paints the world.
namespace pomvale::run {

/// The line on which feet stand, a little behind the one on which props do.
inline constexpr double kWalkingY = 385;

constexpr Point toPoint(sim::Vec vec) {
    return {vec.x, vec.y};
}

/// The point `distance` away in a direction: 0 degrees is right, 90 down.
inline Point toward(double degrees, double distance) {
    return Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * distance;
}

/// The part of the world that the stage shows, with `margin` to spare.
constexpr Rect inView(const sim::Camera& camera, double margin = 0) {
    return Rect{-camera.x, -camera.y, 600, 450}.grown(margin);
}

/// A turn too small to see, for a picture whose size changes from frame to frame. A turned picture is stretched from a
/// cached bitmap, where an upright one would be painted afresh at each size.
inline constexpr double kAskew = 0.01;

/// Places a picture that grows or shrinks.
inline Transform swelling(Point at, double scale, double rotation = 0) {
    return Transform::placing(at, rotation + kAskew, scale);
}

/// Where in a cycle of `period` frames a frame lies, from 0 to below 1.
constexpr double cycle(std::int64_t frame, int period) {
    return static_cast<double>(frame % period) / period;
}

/// Swings between -1 and 1 once in `period` frames.
inline double wave(std::int64_t frame, int period, double shift = 0) {
    return std::sin(2 * std::numbers::pi * (cycle(frame, period) + shift));
}

/// From 0 to 1, fast at first.
constexpr double easeOut(double progress) {
    const double left = 1 - std::clamp(progress, 0.0, 1.0);
    return 1 - left * left * left;
}

/// Chance for decoration, which follows from a place alone. So an effect looks the same in each of its frames without
/// keeping any state, and the rules' own chance is left alone.
inline Random scatterAt(Point place) {
    return Random(static_cast<std::uint64_t>(std::llround(place.x * 7919 + place.y * 104729)));
}

/// A part that its parent paints, or nobody. It stands in the tree to tell which of its frames shows.
class Playhead : public Node {
public:
    using Node::Node;

    int frame = 1;

    int currentFrame() const override { return frame; }
};

/// A node that paints a crowd.
class Layer : public Node {
public:
    Layer(Place place, std::function<void(Canvas&)> painter) : Node(std::move(place)), painter_(std::move(painter)) {}

    void paint(Canvas& canvas) const override { painter_(canvas); }

private:
    std::function<void(Canvas&)> painter_;
};

}  // namespace pomvale::run
