/*
 * Moves the bullets in `run.gun` and works out what they hit. Each frame `computeShotgunBullets`
 * flies every bullet in short steps: ice pellets pierce and freeze, while other kinds strike the
 * first prop and end there. Golden bullets leave a mine with a fuse, and mines and neon bolts
 * share one blast that clears the props around them.
 */
#include "rules/sim/solo/bullets.h"

#include "rules/sim/core/sounds.h"
#include "rules/sim/core/update_each.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

// A bullet covers 8 * 18 = 144 units a frame but is tested every 18, so that it does not leap over
// a prop.
constexpr int kSubSteps = 8;
constexpr double kStride = 18;
constexpr int kMaxSteps = 40;
constexpr double kBulletFloor = 395;
constexpr double kBlastRadius = 210;

/// A particle with any spin, pushed by anything from `low` to `high`.
void scatter(Run& run, ParticleKind type, Vec pos, Vec low, Vec high, int frame) {
    // Drawn in a statement of its own: the order in which function arguments are evaluated is not
    // fixed, while the braces below do draw x before y.
    const double spin = run.random.between(-15, 15);
    addParticle(run, type, pos, spin, {run.random.between(low.x, high.x), run.random.between(low.y, high.y)}, frame);
}

void addIceParticles(Run& run, Vec pos) {
    scatter(run, ParticleKind::Ice, pos, {-5, -10}, {5, 10}, 1);
    for (int i = 0; i < 3; ++i) scatter(run, ParticleKind::Ice, pos, {-5, -10}, {25, 10}, 2);
}

void freezeProp(Run& run, Prop& prop, int shot) {
    prop.freeze = true;
    // Marks the prop with the shot that froze it, which `pierce` checks.
    prop.shotstamp = shot;
    addIceParticles(run, prop.pos);
    run.playOneOf(sounds::kFreeze);
}

void blowUpProps(Run& run, Vec centre) {
    run.prop_list.removeIf([&](const Prop& prop) {
        const double distance = getDist(centre, prop.pos);
        if (distance >= kBlastRadius) return false;
        // The push fades with distance: 20 at the centre, 10 at a distance of 100.
        explodeBox(run, prop.pos, getRot(centre, prop.pos) + 90, (200 - distance) / 200 * 20);
        return true;
    });
}

void explodeBolt(Run& run, Vec pos) {
    blowUpProps(run, pos);
    run.play("neonexplode");
    run.shake.start(15, 0.85);
    run.emit(event::NeonFlash{pos});
    addEffect(run, EffectKind::NeonBurst, pos);
}

void explodeMine(Run& run, Vec pos) {
    blowUpProps(run, pos);
    run.play("explode3", 0.76);
    run.shake.start(10, 0.8);
    scatter(run, ParticleKind::Explosion, pos, {-5, -10}, {5, 10}, 1);
    addParticle(run, ParticleKind::Explosion, pos, 0, {}, 2);
    for (int i = 0; i < 8; ++i) {
        scatter(run, ParticleKind::Explosion, pos, {-20, -20}, {20, 20}, 3 + static_cast<int>(run.random.below(3)));
    }
}

// Sets off every mine that is due, not just the one whose timer rang. If two fall due together,
// the first call takes both and the second finds nothing left to do.
void explodeDueMines(Run& run) {
    updateEach(run.gun.shotgunmines, [&](const Mine& mine) {
        if (mine.explodes > run.now) return true;
        explodeMine(run, mine.pos);
        return false;
    });
}

void spawnShotgunMine(Run& run, Vec pos) {
    const Millis fuse{200 + run.random.below(200)};
    // The mine's time and the timer must use the same fuse, or the timer would ring while the mine
    // is not yet due.
    run.gun.shotgunmines.push_back({pos, run.now + fuse});
    after(run, fuse, explodeDueMines);
}

// Bullets fly through boosters.
bool isHitAt(const Prop& prop, Vec point) {
    return !prop.is(PropKind::Booster) && prop.bounds().contains(point);
}

/// An ice pellet goes through everything. The pellets of one shot do not shatter what the first of them froze.
void pierce(Run& run, const Bullet& pellet) {
    // Say shot 7 freezes a box: its other pellets, and the same pellet one step further on, see
    // stamp 7 and pass. A pellet of shot 8 shatters the box. Glass is never frozen here, it breaks
    // at once.
    run.prop_list.forEach([&](Prop& prop) {
        if (!isHitAt(prop, pellet.pos) || prop.shotstamp == pellet.shotstamp) return;
        if (prop.is(PropKind::Glass)) return breakGlass(run, prop, true);
        if (prop.freeze) return breakFrozenProp(run, prop, run.random.between(10, 14), false);
        freezeProp(run, prop, pellet.shotstamp);
    });
}

/// `drawnY` is where the bullet was last seen.
void strike(Run& run, const Bullet& bullet, double drawnY, Prop prop) {
    if (bullet.kind == BulletKind::Golden) {
        // The prop itself stays until the mine blows up.
        spawnShotgunMine(run, bullet.pos);
        run.playOneOf(sounds::kWoodImpact, 0.8);
    } else if (bullet.kind == BulletKind::Neon) {
        explodeBolt(run, {prop.pos.x - 10, drawnY});
        run.playOneOf(sounds::kWoodBreak, 0.5);
    } else if (prop.is(PropKind::Box)) {
        smashBox(run, prop, Breaker::Shotgun, 0.3);
    } else if (prop.is(PropKind::Glass)) {
        breakGlass(run, prop, true);
    } else {
        run.prop_list.remove(prop.id);
    }
}

/// Returns whether the bullet flies on.
bool fly(Run& run, Bullet& bullet) {
    const double drawnY = bullet.pos.y;
    // Angle 0 points up and grows clockwise, y growing downwards: 90 gives (18, 0), 180 gives (0,
    // 18).
    const Vec stride = Vec{std::sin(radians(bullet.angle)), -std::cos(radians(bullet.angle))} * kStride;
    for (int step = 0; step < kSubSteps; ++step) {
        bullet.pos += stride;
        if (bullet.kind == BulletKind::Ice) {
            pierce(run, bullet);
        } else if (const Prop* hit = run.prop_list.first([&](const Prop& prop) { return isHitAt(prop, bullet.pos); })) {
            // `strike` takes its own copy of the prop, since it may remove the one that `hit`
            // points to.
            strike(run, bullet, drawnY, *hit);
            return false;
        }
    }
    if (++bullet.steps > kMaxSteps) return false;
    if (bullet.pos.y <= kBulletFloor) return true;
    // Only the neon bolt bounces off the floor.
    bullet.angle = 180 - bullet.angle;
    // The angle is mirrored by now: 120, down to the right, has become 60, up to the right.
    return bullet.kind == BulletKind::Neon;
}

}  // namespace

void computeShotgunBullets(Run& run) {
    updateEach(run.gun.sgbullets, [&](Bullet& bullet) { return fly(run, bullet); });
}

// The prop is taken by value because it leaves the list below. A box sheds its own pieces as well
// as ice, anything else just ice.
void breakFrozenProp(Run& run, Prop prop, double pushX, bool reward) {
    if (prop.is(PropKind::Box)) addBoxDebree(run, prop.pos, Breaker::Icebreak, pushX);
    addBoxDebree(run, prop.pos, Breaker::Icebreak, pushX, PieceKind::Ice);
    addIceParticles(run, prop.pos);
    if (reward) {
        addParticle(run, ParticleKind::Xp, prop.pos, 0, {run.random.between(-3, 3), run.random.between(-3, 3)}, 1);
        ++run.feats.xtra_xp;
    }
    run.prop_list.remove(prop.id);
    run.playOneOf(sounds::kIceBreak);
}

}  // namespace pomvale::sim
