#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/random.h"
#include "rules/sim/core/camera.h"
#include "rules/sim/core/debris.h"
#include "rules/sim/core/effects.h"
#include "rules/sim/core/events.h"
#include "rules/sim/core/props.h"
#include "rules/sim/core/ragdoll.h"
#include "rules/sim/core/runner.h"

namespace pomvale::sim {

using Millis = std::chrono::milliseconds;

/// What a solo run, a race and a replay have in common: the props, what flies among them, and the view on it all.
/// It is plain data. A copy goes on exactly as the original does.
struct World {
    explicit World(Random chance) : random(chance) {}

    Random random;
    /// The owner's clock, as last told.
    Millis now{0};
    /// Frames shown, paused ones too. Saws and coins turn by it.
    std::int64_t frames = 0;

    Camera camera;
    Shake shake;
    PropList prop_list;
    std::vector<Ragdoll> ragdolls;
    std::vector<Effect> effects;
    Debris debrees;

    /// A row of panes would be deafening, so a break silences the next ones for a while.
    bool canplayglasssound = true;
    std::vector<Millis> glassSoundReturns;

    /// What has happened since the owner last emptied this list.
    std::vector<Event> events;

    void emit(Event event) { events.push_back(event); }
    void play(std::string_view sound, double volume = 1) { emit(event::Sound{sound, volume}); }
    void playOneOf(std::span<const std::string_view> sounds, double volume = 1) { play(random.pick(sounds), volume); }
    void award(std::string_view id) { emit(event::Achievement{id}); }
};

/// One frame of what moves by itself, paused or not: ragdolls, effects and the props' own animations.
void animateWorld(World& world);

/// Removes a pane in a shower of shards.
void shatterPane(World& world, Prop pane, double volume);
/// Removes a box in a burst of planks. A `volume` of 0 is silent.
void smashBox(World& world, Prop box, Breaker kind, double volume = 1);

/// Shows the kick pose and breaks the box in reach of it, if there is one. Returns whether there was.
bool doNinjaKick(World& world, Figure& kicker);

/// Kills `runner` on the spot: blood at the height of what hit it, a crack, and its ragdoll.
Ragdoll& strikeDown(World& world, Figure& runner, const Joints& points, Vec speed, double hitY);

}  // namespace pomvale::sim
