#pragma once

#include <vector>

#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

struct World;

enum class PieceKind { Glass, Box, Ice };
/// Each kind of piece has this many pictures.
inline constexpr int kPieceFrames = 5;
inline constexpr Zone kPieceZone = Zone::centred(12, 12);

/// A fragment of a broken prop. It flies, bounces, comes to rest and fades. Its speeds count upward as positive.
struct Piece {
    PieceKind type;
    Vec pos;
    /// Spin in degrees a frame.
    double rot = 0;
    Vec v;
    /// An extra push that soon dies away.
    Vec blast;
    /// Which picture: 1 .. `kPieceFrames`.
    int frame = 1;
    double rotation = 0;
    double alpha = 1;
    double time = 0;
    int steps = 0;
    bool deleting = false;
    bool onfloor = false;
};

/// Ice has the pictures 1 (a puff) and 2 (a shard); an explosion 1 (fire), 2 (the flash) and 3 to 5 (sparks and smoke).
enum class ParticleKind { Ice, Explosion, Xp };

/// A picture that drifts, shrinks and fades, and touches nothing.
struct Particle {
    ParticleKind type;
    Vec pos;
    double rot = 0;
    Vec blast;
    int frame = 1;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
};

struct Debris {
    std::vector<Piece> pieces;
    std::vector<Particle> particles;
};

/// What broke a box, which decides how its pieces fly.
enum class Breaker { Icebreak, Shotgun, Hammer, Ninjastar, Ninjakick };

void addGlassDebree(World& world, Vec pos);
void addBoxDebree(World& world, Vec pos, Breaker kind, double push = 0, PieceKind type = PieceKind::Box);
/// Blows a prop apart. `angle` is in degrees, 0 up and 90 right.
void explodeBox(World& world, Vec pos, double angle, double power);
void addParticle(World& world, ParticleKind type, Vec pos, double spin, Vec blast, int frame);
/// One frame of all pieces and particles.
void computeDebree(World& world);

}  // namespace pomvale::sim
