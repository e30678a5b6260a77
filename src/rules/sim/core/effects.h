#pragma once

#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

struct World;

enum class EffectKind {
    /// One puff of a power boost's trail.
    Smoke,
    /// Where the runner met its end.
    DeathBlood,
    /// A ragdoll's hard knock or cut. Unturned, it sprays upward.
    Splash,
    SkipBoostExplosion,
    /// Where a neon bolt struck.
    NeonBurst,
    /// The flash in which a prop appears out of nowhere.
    Pew,
    /// Points at the coin that was missed.
    FailPointer,
    /// These two clear the props within `Effect::reach`.
    Shockwave,
    ReviveBlast,
};

/// How many frames an effect shows.
constexpr int lifeOf(EffectKind kind) {
    switch (kind) {
        case EffectKind::Smoke: return 19;
        case EffectKind::DeathBlood: return 60;
        case EffectKind::Splash: return 33;
        case EffectKind::SkipBoostExplosion: return 15;
        case EffectKind::NeonBurst: return 9;
        case EffectKind::Pew: return 24;
        case EffectKind::FailPointer: return 84;
        case EffectKind::Shockwave:
        case EffectKind::ReviveBlast: return 11;
    }
    return 0;
}

/// A short animation in the world that plays once, also through a pause, and then removes itself.
struct Effect {
    EffectKind kind;
    Vec pos;
    double rotation = 0;
    /// 1 .. `lifeOf(kind)`.
    int frame = 1;
    /// Smoke drifts and fades.
    Vec drift;
    double alpha = 1;
    /// A rival's shock wave earns the player nothing.
    bool earnsAwards = true;
    /// Props cleared so far.
    int count = 0;

    /// Half the side of the square that a blast clears in this frame.
    constexpr double reach() const { return 30.0 * (frame + 1); }
    constexpr Zone area() const { return Zone::centred(2 * reach(), 2 * reach()).at(pos); }
    constexpr bool clearsProps() const { return kind == EffectKind::Shockwave || kind == EffectKind::ReviveBlast; }
};

Effect& addEffect(World& world, EffectKind kind, Vec pos, double rotation = 0);
/// The three puffs that a boosting runner leaves in a frame.
void addBoostSmoke(World& world, Vec runner);
void stepEffects(World& world);

}  // namespace pomvale::sim
