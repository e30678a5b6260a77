/*
 * Supplies the easing curves and moves numbers along them, one step a frame. The frame callback
 * runs only while there are tweens: start sets it up and step cancels it once the list is empty.
 */
#include "platform/display/tween.h"

#include <cmath>
#include <numbers>

namespace pomvale {

double linear(double t) {
    return t;
}

double easeOutExpo(double t) {
    // The factor makes up for the exponential not reaching 0: at t = 1 the result is 1.001 * (1 -
    // 1/1024), about 1.00002.
    return 1.001 * (1 - std::exp2(-10 * t));
}

double easeOutBack(double t) {
    constexpr double kOvershoot = 1.70158;
    // Passes 1 at about t = 0.37, peaks near 1.1 at t = 0.58, then settles back.
    return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

double easeOutElastic(double t) {
    constexpr double kPeriod = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kPeriod);
}

double easeOutCirc(double t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}

double easeInQuart(double t) {
    return t * t * t * t;
}

double easeInOutQuint(double t) {
    return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5);
}

void Tweener::start(Life owner, std::initializer_list<TweenGoal> goals, Millis duration, TweenOptions options) {
    Tween tween{std::move(owner), {}, scope_.scheduler().now() + options.delay, duration, std::move(options)};
    for (const TweenGoal& goal : goals) {
        stop(goal.property);
        tween.tracks.push_back({&goal.property, goal.property, goal.value});
    }
    tweens_.push_back(std::move(tween));
    if (!frames_.active()) frames_ = scope_.eachFrame([this] { step(); });
}

void Tweener::stop(const double& property) {
    for (Tween& tween : tweens_) {
        // Matches by address, not by value.
        std::erase_if(tween.tracks, [&](const Track& track) { return track.property == &property; });
    }
}

void Tweener::step() {
    // Must come before any track is touched, as the numbers may be gone once their owner has
    // ended.
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.owner.active() || tween.tracks.empty(); });
    const Millis now = scope_.scheduler().now();
    for (Tween& tween : tweens_) {
        const Millis elapsed = now - tween.start;
        if (elapsed < 0ms) continue;
        // A duration of 0 is finished at once, so the division below never has a zero divisor.
        const bool finished = elapsed >= tween.duration;
        const double progress = finished ? 1 : tween.options.ease(1.0 * elapsed / tween.duration);
        for (Track& track : tween.tracks) {
            // Read at the first step after the delay, so changes made while waiting count.
            if (!tween.begun) track.from = *track.property;
            *track.property = std::lerp(track.from, track.to, progress);
        }
        tween.begun = true;
        if (!finished) continue;
        // The empty tween is erased in the next step.
        tween.tracks.clear();
        if (tween.options.done) scope_.scheduler().afterEvent(tween.owner, std::move(tween.options.done));
    }
    if (tweens_.empty()) frames_.cancel();
}

}  // namespace pomvale
