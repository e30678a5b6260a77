/*
 * Fires and pumps whichever gun the runner wears, from one table of gun types. A shot needs a
 * round, a cocked gun and no action in progress; `keepBusy` blocks the gun until its timer calls
 * `reactShotgun`. Guns that need pumping are left uncocked by the shot, and `pumpWhenDue` cocks
 * them again.
 */
#include "rules/sim/solo/guns.h"

#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

struct GunType {
    HandItem item;
    int rounds;
    int pellets;
    BulletKind bullet;
    /// A pellet leaves up to this many degrees off level, plus as much again as `wobble` adds.
    double spread;
    double wobble;
    Millis busy;
    std::string_view sound;
};

constexpr GunType kGuns[] = {
    {HandItem::Shotgun, 6, 4, BulletKind::Plain, 9, 0, 700ms, "shotgunshoot"},
    {HandItem::IceShotgun, 12, 7, BulletKind::Ice, 9, 0, 700ms, "iceshotgunshoot"},
    {HandItem::GoldenShotgun, 24, 3, BulletKind::Golden, 9, 6, 700ms, "shotgunshoot"},
    {HandItem::Neongun, 20, 1, BulletKind::Neon, 2, 0, 600ms, "neongunshoot"},
};

constexpr Vec kMuzzle{30, -16};
constexpr Millis kPumpTime = 400ms;

// Null when the hands hold something that is not in the table, which callers must check.
const GunType* wornGun(const Run& run) {
    const auto* found = std::ranges::find(kGuns, run.can().hands, &GunType::item);
    return found == std::end(kGuns) ? nullptr : found;
}

void reactShotgun(Run& run) {
    run.gun.shotgunning = false;
}

void keepBusy(Run& run, Millis time, int armFrame) {
    run.gun.shotgunning = true;
    run.throwarm.playFrom(armFrame);
    after(run, time, reactShotgun);
}

}  // namespace

void loadGun(Run& run) {
    const GunType* type = wornGun(run);
    if (!type) return;
    run.gun.shotgun_rounds = type->rounds;
    run.gun.shotgunning = false;
    run.gun.shotgun_cocked = true;
}

void shoot(Run& run) {
    Gun& gun = run.gun;
    const GunType* type = wornGun(run);
    if (!type || gun.shotgun_rounds <= 0 || gun.shotgunning || !gun.shotgun_cocked) return;

    const bool pumped = run.can().shotgun_av();
    // With a pump, the next shot waits for both timers: at least 700 + 400 = 1100 ms for the plain
    // shotgun.
    gun.shotgun_cocked = !pumped;
    keepBusy(run, type->busy, pumped ? ThrowArm::kShotgun : ThrowArm::kNeongun);
    --gun.shotgun_rounds;

    const Vec muzzle = run.player.pos + kMuzzle;
    for (int pellet = 0; pellet < type->pellets; ++pellet) {
        // The two draws add up: a golden pellet leaves between 90 - 9 - 6 = 75 and 105 degrees, a
        // neon one between 88 and 92.
        double angle = run.random.between(90 - type->spread, 90 + type->spread);
        angle += run.random.between(-type->wobble, type->wobble);
        // All pellets of a shot share one stamp, so it goes up only after the loop.
        gun.sgbullets.push_back({type->bullet, muzzle, angle, muzzle.x, gun.shotstamp});
    }
    ++gun.shotstamp;
    run.play(type->sound);
}

void pumpWhenDue(Run& run) {
    const bool steady = !run.player.is_jumping && !run.player.is_crouching && run.grounder_timer > 4;
    if (run.gun.shotgun_cocked || run.gun.shotgunning || !steady) return;
    // Cocked from the start of the pump, but `shotgunning` still holds back the shot until the
    // pump ends.
    run.gun.shotgun_cocked = true;
    keepBusy(run, kPumpTime, ThrowArm::kShotgunPump);
    run.play("reload");
}

}  // namespace pomvale::sim
