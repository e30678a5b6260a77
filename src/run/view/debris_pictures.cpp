/*
 * Paints the pieces first and the particles over them. A particle's kind and frame choose its
 * picture, and its `alpha` doubles as its clock: explosions derive an age from it to set their
 * size, while the other kinds keep their size and just fade.
 */
#include "run/view/debris_pictures.h"

#include <fmt/core.h>

#include "run/view/painting.h"

namespace pomvale::run {
namespace {

Art artOf(const sim::Piece& piece) {
    // A glass piece with frame 2 gives "run/debris/shard_2"; any kind but glass and ice is drawn
    // as a plank.
    const std::string_view shape = piece.type == sim::PieceKind::Glass ? "shard"
                                   : piece.type == sim::PieceKind::Ice ? "ice"
                                                                       : "plank";
    return Art::named(fmt::format("run/debris/{}_{}", shape, piece.frame));
}

/// Explosion particles stay solid and shrink away instead of fading, which suits flat colour.
void paintFire(Canvas& canvas, const sim::Particle& particle) {
    const double age = 1 - particle.alpha;
    const auto draw = [&](const Art& art, double size) {
        // Tripled, the opacity stays at 1 or more until `alpha` drops below a third; at 0.2 it is
        // 0.6.
        canvas.draw(art, swelling(toPoint(particle.pos), size * particle.scale, particle.rotation), 3 * particle.alpha);
    };
    switch (particle.frame) {
        // The swelling is timed over the first third of the life, while `age * age` takes away
        // ever more.
        case 1: return draw("run/fireball"_art, 0.5 + 0.8 * easeOut(age * 3) - age * age);
        case 2:
            // The size falls from 1.3 to 0.55 by age 0.3. The test stops the flash there, well
            // before the formula would turn negative at 0.52.
            if (age < 0.3) draw("run/flash"_art, 1.3 - 2.5 * age);
            return;
        case 3: return draw("run/spark"_art, 1.3 - age);
        case 4: return draw("run/ember"_art, 1.2 - age);
        default: return draw("run/smoke"_art, 1.3 - 0.7 * age);
    }
}

void paintParticle(Canvas& canvas, const sim::Particle& particle) {
    const auto draw = [&](const Art& art, double size) {
        canvas.draw(art, swelling(toPoint(particle.pos), size * particle.scale, particle.rotation), particle.alpha);
    };
    switch (particle.type) {
        case sim::ParticleKind::Ice:
            return particle.frame == 1 ? draw("run/frost"_art, 1.8) : draw("run/sparkle"_art, 1.1);
        case sim::ParticleKind::Explosion: return paintFire(canvas, particle);
        case sim::ParticleKind::Xp: return draw("run/xp"_art, 1);
    }
}

}  // namespace

void paintDebris(Canvas& canvas, const sim::Debris& debris) {
    for (const sim::Piece& piece : debris.pieces) {
        // Doubled, so a piece begins to fade only once its `alpha` is below a half.
        canvas.draw(artOf(piece), Transform::placing(toPoint(piece.pos), piece.rotation), 2 * piece.alpha);
    }
    for (const sim::Particle& particle : debris.particles) paintParticle(canvas, particle);
}

}  // namespace pomvale::run
