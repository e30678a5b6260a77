#pragma once

#include "catalog/pose.h"
#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

using catalog::Pose;

enum class Hitbox { Stand = 1, Run, Jump, Crouch, Smash };

inline constexpr double kRunnerWidth = 36;
inline constexpr double kRunnerHeight = 66;
inline constexpr Vec kRunnerStart{97, kGroundY};

/// The jump pose turns a somersault in these frames.
inline constexpr int kFirstSpinFrame = 11;
inline constexpr int kLastSpinFrame = 23;

/// What can be seen of a runner. A rival in a race, or a runner replayed from a log, is no more than this.
struct Figure {
    /// The middle of the body.
    Vec pos = kRunnerStart;
    Pose pose = Pose::Stand;
    /// Counts from 1 for as long as the pose shows. A looping pose takes it modulo its length.
    int poseFrame = 1;
    Hitbox hitbox = Hitbox::Stand;
    /// A dead runner is hidden, and its ragdoll shows instead.
    bool dead = false;
    /// Passes through every prop, and shows as a glowing outline.
    bool is_invi = false;

    /// Showing the pose that already shows does not restart it.
    constexpr void show(Pose next) {
        if (pose != next) poseFrame = 1;
        pose = next;
    }
    constexpr void show(Pose next, Hitbox shape) {
        show(next);
        hitbox = shape;
    }

    constexpr Zone zone() const {
        switch (hitbox) {
            case Hitbox::Crouch: return Zone{-12, 7, 14, 33}.at(pos);
            case Hitbox::Smash: return Zone{-30, -45, 70, 45}.at(pos);
            default: return Zone{-12, -33, 14, 33}.at(pos);
        }
    }
};

/// What a pair of shoes does to the runner's motion.
struct Shoes {
    /// Pushing against an edge of the view trims the speed.
    bool runnershoes_av = false;
    bool swiftshoes_av = false;
    bool jumpershoes_av = false;
    bool iceskates_av = false;
};

/// The runner that the player steers. `motion.h` moves it.
struct Runner : Figure {
    // Held inputs.
    bool do_jumping = false;
    bool is_crouching = false;
    bool is_right = false;
    bool is_left = false;

    /// The runner's own drift, on top of the world's speed.
    double moveX = 0;
    /// Upward speed.
    double jumpval = 0;
    /// Grows in the air, and with it the fall.
    double time = 0;
    /// The movement of the last running frame.
    Vec speed;

    bool is_running = true;
    bool is_jumping = false;
    /// The jump is spent until the next landing.
    bool jumprestricted = false;
    /// The last frame put the runner on the floor or on a box.
    bool landed = true;
    /// A held jump pushes on every third frame, counted here, ...
    int timer1 = 3;
    /// ... until it has once reached its cap.
    bool clipout1 = false;

    bool is_boosting = false;
    double boostval = 0;

    /// False while the kick pose plays.
    bool can_ninjakick = true;
    /// True while the kick is unspent since the runner left the floor.
    bool ninjakick_lock = true;
};

}  // namespace pomvale::sim
