/*
 * Adds short animations to `world.effects` and steps them once a frame: smoke drifts, blasts clear
 * the props in their growing square, and effects past their life are dropped.
 */
#include "rules/sim/core/effects.h"

#include "rules/sim/core/world.h"

namespace pomvale::sim {
namespace {

constexpr int kDestroyerCount = 10;

void driftSmoke(Effect& puff) {
    puff.pos += puff.drift;
    puff.drift = puff.drift * 0.9;
    // After 18 steps 0.01 is left, so a puff has faded just as its 19 frames end.
    puff.alpha -= 0.055;
}

void clearProps(World& world, Effect& blast) {
    const Zone area = blast.area();
    const auto cleared = world.prop_list.removeIf([&](const Prop& prop) { return prop.bounds().meets(area); });
    blast.count += static_cast<int>(cleared);
    // The count runs over the whole blast: 8 props, then 3, make 11 and earn the award. A later
    // frame that clears nothing does not award again.
    if (blast.kind == EffectKind::Shockwave && blast.earnsAwards && cleared > 0 && blast.count >= kDestroyerCount) {
        world.award("destroyer");
    }
}

}  // namespace

Effect& addEffect(World& world, EffectKind kind, Vec pos, double rotation) {
    return world.effects.emplace_back(Effect{.kind = kind, .pos = pos, .rotation = rotation});
}

void addBoostSmoke(World& world, Vec runner) {
    for (int puff = 0; puff < 3; ++puff) {
        const Vec pos = runner + Vec{world.random.between(-35, -15), 50};
        const Vec drift{world.random.between(-2, 2), world.random.between(3, 6)};
        addEffect(world, EffectKind::Smoke, pos).drift = drift;
    }
}

void stepEffects(World& world) {
    for (Effect& effect : world.effects) {
        if (effect.kind == EffectKind::Smoke) driftSmoke(effect);
        // Runs before the frame advances, so the first square reaches 60 and the last, at frame
        // 11, 360.
        if (effect.clearsProps()) clearProps(world, effect);
        ++effect.frame;
    }
    std::erase_if(world.effects, [](const Effect& effect) { return effect.frame > lifeOf(effect.kind); });
}

}  // namespace pomvale::sim
