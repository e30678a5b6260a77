/*
 * Makes the fragments and particles of broken props and moves them frame by frame. The add
 * functions append to `world.debrees`, and `computeDebree` then advances both lists and drops what
 * has faded out. A piece flies on its own speed plus a blast, knocks against props and the floor,
 * and fades once `deleting` is set, a flag that is not cleared here. Random values come from the
 * world's one generator, so changing the number or order of draws changes later chance in the run.
 */
#include "rules/sim/core/debris.h"

#include "rules/numbers.h"
#include "rules/sim/core/world.h"

namespace pomvale::sim {
namespace {

constexpr double kPieceFloor = 390;
constexpr double kFade = 0.03;

// How a kind of piece falls and bounces. Each frame adds `timeup` to the piece's `time` and takes
// `time` times `grav` from its upward speed, so the fall gathers pace: a box loses 0.144 in the
// first frame and 0.288 in the second.
struct Material {
    double grav;
    double timeup;
    /// The share of the blast that each frame leaves.
    double fact;
    /// What a knock on a side, and one on the floor, make of the upward speed.
    double sideBounce;
    // A falling piece has a negative upward speed, so a negative factor makes it rebound: at -10,
    // glass leaves the floor at 2, while a box keeps -4 and stays down.
    double floorBounce;
};

constexpr Material materialOf(PieceKind kind) {
    switch (kind) {
        case PieceKind::Glass: return {1, 0.09, 1, 0.2, -0.2};
        case PieceKind::Ice: return {1.1, 0.11, 0.8, 0.2, -0.2};
        default: return {1.2, 0.12, 0.8, -0.4, 0.4};
    }
}

struct Burst {
    Vec v;
    Vec blast;
};

Burst burstOf(Breaker kind, double push, Random& random) {
    const auto u = [&](double range) { return range * random.next(); };
    const auto blown = [](Vec v, double factor) { return Burst{v, v * factor}; };
    switch (kind) {
        case Breaker::Icebreak: {
            const Vec v{3 - u(6) + push, u(6) - 3};
            return {v, {v.x * u(4), v.y * u(4)}};
        }
        case Breaker::Shotgun: return {{13 + u(12), u(4) - 2}, {30 + u(20), u(10) - 20}};
        case Breaker::Hammer: return blown({6 - u(12), u(6) - 2}, 3);
        case Breaker::Ninjastar: return blown({1 + u(12), u(2) - 1}, 2);
        default: return {{8 + u(8), u(4) - 8}, {20 + u(50), u(40)}};
    }
}

/// A piece with `frame` 0 takes any picture.
void addDebree(World& world, Piece piece) {
    piece.rotation = world.random.between(0, 360);
    if (piece.frame == 0) piece.frame = 1 + static_cast<int>(world.random.below(kPieceFrames));
    world.debrees.pieces.push_back(piece);
}

/// Where the pieces with the pictures 1 to 4 lay in their box, and where the fifth did.
constexpr Vec kQuarters[] = {{0, -10}, {-10, -10}, {0, 10}, {-10, 10}};
constexpr Vec kFifth{0, -10};

void layLevel(Piece& piece) {
    piece.rotation = roundHalfUp(std::remainder(piece.rotation, 360) / 90);
}

// A prop whose position is 10 to 30 to the right of the piece is landed on: the piece is set on
// its top and hops. Otherwise the knock is one on the side, and the piece turns back at half its
// sideways speed.
void knockAgainst(Piece& piece, const Prop& prop) {
    piece.time = 0;
    const double dx = prop.pos.x - piece.pos.x;
    if (dx < 10 || dx > 30) {
        piece.v = {piece.v.x * -0.5, piece.v.y * materialOf(piece.type).sideBounce};
    } else {
        piece.pos.y = prop.pos.y - prop.bounds().height() / 2;
        piece.v = {piece.v.x * 0.78, piece.v.y * -0.15};
    }
    // `onfloor` still holds the last frame's value here, as `fly` updates it after the props.
    if (piece.type == PieceKind::Box && piece.onfloor) piece.deleting = true;
    layLevel(piece);
}

void fly(Piece& piece, const PropList& props) {
    const Material material = materialOf(piece.type);
    piece.rotation += piece.rot;
    piece.rot *= 0.98;
    piece.time += material.timeup;
    piece.pos += Vec{piece.v.x + piece.blast.x, -(piece.v.y + piece.blast.y)};
    piece.blast = piece.blast * material.fact;
    piece.v.y -= piece.time * material.grav;

    // `computeDebree` counts the step first, so a new piece skips the props for one frame.
    if (piece.steps > 1) {
        for (const Prop& prop : props) {
            if (prop.bounds().meets(kPieceZone.at(piece.pos))) knockAgainst(piece, prop);
        }
    }
    piece.onfloor = piece.pos.y > kPieceFloor;
    if (piece.onfloor) {
        piece.time = 0;
        piece.pos.y = kPieceFloor;
        piece.v = {piece.v.x * 0.78, piece.v.y * material.floorBounce};
        layLevel(piece);
    }
    if (std::abs(piece.v.x) + std::abs(piece.v.y) < 0.4) piece.deleting = true;
}

void drift(Particle& particle) {
    const bool fire = particle.type == ParticleKind::Explosion;
    const double fact = fire ? 0.75 : particle.type == ParticleKind::Ice ? 0.8 : 0.9;
    particle.pos += Vec{particle.blast.x, -particle.blast.y};
    particle.rotation += particle.rot;
    particle.blast = particle.blast * fact;
    particle.rot *= fact;
    particle.scale -= 0.01;
    particle.alpha -= fire ? 0.08 : kFade;
}

}  // namespace

void addGlassDebree(World& world, Vec pos) {
    Random& random = world.random;
    for (int k = 0; k < 10; ++k) {
        addDebree(world, {.type = PieceKind::Glass,
                          .pos = pos + Vec{0, 4.0 * k - 20},
                          .rot = random.between(0, 50),
                          .v = {random.between(7, 12), random.between(0, 3)},
                          .frame = 0});
    }
}

void addBoxDebree(World& world, Vec pos, Breaker kind, double push, PieceKind type) {
    const Burst burst = burstOf(kind, push, world.random);
    const auto add = [&](Vec offset, Vec blast, int frame) {
        addDebree(world, {type, pos + offset, world.random.between(-15, -5), burst.v, blast, frame});
    };
    // Picture 0 leaves the choice to `addDebree`; the other four keep the picture of their
    // quarter.
    add(kFifth, {5, 0}, 0);
    for (int i = 0; i < 4; ++i) add(kQuarters[i], burst.blast, i + 1);
}

void explodeBox(World& world, Vec pos, double angle, double power) {
    const auto spread = [&] { return radians(world.random.between(angle - 10, angle + 10)); };
    // Each call draws anew, so speed and blast may differ a little in direction. With angle 90 and
    // power 10 the speed is about 10 to the right.
    const auto flight = [&] { return Vec{std::sin(spread()), std::cos(spread())} * power; };
    const auto add = [&](Vec offset, int frame) {
        addDebree(world, {PieceKind::Box, pos + offset, world.random.between(-20, -10), flight(), flight() * 3, frame});
    };
    add(kFifth, 5);
    for (int i = 0; i < 4; ++i) add(kQuarters[i], i + 1);
}

void addParticle(World& world, ParticleKind type, Vec pos, double spin, Vec blast, int frame) {
    const double rotation = type == ParticleKind::Xp ? 0 : world.random.between(0, 360);
    world.debrees.particles.push_back({type, pos, spin, blast, frame, rotation});
}

void computeDebree(World& world) {
    for (Piece& piece : world.debrees.pieces) {
        ++piece.steps;
        // A box piece stops where it is once it fades; glass and ice keep moving.
        if (piece.type != PieceKind::Box || !piece.deleting) fly(piece, world.prop_list);
        // From 1, alpha falls below 0 on the 34th fading frame.
        if (piece.deleting) piece.alpha -= kFade;
    }
    for (Particle& particle : world.debrees.particles) drift(particle);

    const auto faded = [](const auto& each) { return each.alpha < 0; };
    std::erase_if(world.debrees.pieces, faded);
    std::erase_if(world.debrees.particles, faded);
}

}  // namespace pomvale::sim
