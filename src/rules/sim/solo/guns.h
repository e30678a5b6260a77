#pragma once

#include <vector>

#include "rules/sim/core/world.h"

namespace pomvale::sim {

struct Run;

enum class BulletKind { Plain, Ice, Golden, Neon };

struct Bullet {
    BulletKind kind;
    Vec pos;
    /// Degrees: 0 is up, 90 right.
    double angle = 90;
    double startX = 0;
    int shotstamp = 0;
    int steps = 0;

    /// How much of its streak shows, up to 1.
    double streak() const { return std::min(1.0, (pos.x - startX) / 124); }
};

/// A golden pellet that sticks in a prop until it blows up.
struct Mine {
    Vec pos;
    Millis explodes;
};

struct Gun {
    int shotgun_rounds = 0;
    /// Busy with a shot or a pump.
    bool shotgunning = false;
    bool shotgun_cocked = true;
    /// The number of the next shot.
    int shotstamp = 0;
    std::vector<Bullet> sgbullets;
    std::vector<Mine> shotgunmines;
};

/// Loads the worn gun for a new run.
void loadGun(Run& run);
/// Fires the worn gun, if it is ready.
void shoot(Run& run);
/// Pumps a shotgun that its shot left unpumped, once the runner has a hand free.
void pumpWhenDue(Run& run);

}  // namespace pomvale::sim
