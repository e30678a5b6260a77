#pragma once

#include "platform/display/node.h"
#include "rules/random.h"

namespace pomvale::shell {

struct Burst {
    bool downward = false;
    bool rainbow = false;
    /// A neon burst lives in the run's world, which is given here, and scrolls with it.
    Node* neon = nullptr;
    bool small = false;
};

/// The one particle system for short bursts of sparks. All bursts share one step a frame, which runs only while a
/// spark is alive.
class Particles {
public:
    Particles(Node& root, Random& random) : root_(root), random_(random) {}

    /// The position is in the root's coordinates, or in the world's for a neon burst.
    void addParticleFlash(double x, double y, Burst burst = {});

    std::size_t sparkCount() const;
    bool fx_running() const { return fxloop_.active(); }

private:
    class Cloud;

    void computeParticles();

    Node& root_;
    Random& random_;
    std::vector<Ref<Cloud>> particlemap;
    Timer fxloop_;
};

}  // namespace pomvale::shell
