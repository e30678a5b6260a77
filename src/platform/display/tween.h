#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/scope.h"

namespace pomvale {

/// A curve from (0, 0) to (1, 1).
using Ease = double (*)(double);

double linear(double t);
double easeOutExpo(double t);
double easeOutBack(double t);
double easeOutElastic(double t);
double easeOutCirc(double t);
double easeInQuart(double t);
double easeInOutQuint(double t);

/// A number and the value that it is to reach.
struct TweenGoal {
    double& property;
    double value;
};

struct TweenOptions {
    Ease ease = easeOutExpo;
    Millis delay{0};
    Action done;
};

/// Moves numbers towards their goals, once a frame. A new tween of a number replaces the old one, and a tween that
/// has lost all its numbers never calls `done`.
class Tweener {
public:
    explicit Tweener(Scheduler& scheduler) : scope_(scheduler) {}

    /// The numbers must last as long as `owner`.
    void start(Life owner, std::initializer_list<TweenGoal> goals, Millis duration, TweenOptions options);
    void stop(const double& property);

private:
    struct Track {
        double* property;
        double from;
        double to;
    };
    struct Tween {
        Life owner;
        std::vector<Track> tracks;
        Millis start;
        Millis duration;
        TweenOptions options;
        bool begun = false;
    };

    void step();

    Scope scope_;
    Timer frames_;
    std::vector<Tween> tweens_;
};

}  // namespace pomvale
