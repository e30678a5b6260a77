/*
 * Lets the dog retrace the runner's steps from a short log, nine frames late once the log has
 * filled. When the runner's death comes near the front of the log, the dog is knocked over and
 * tumbles instead of following. `handlePet` picks between the two each frame.
 */
#include "rules/sim/solo/pet.h"

#include <utility>

#include "rules/sim/core/sounds.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr std::size_t kLogLength = 10;
/// The step of the log toward which the dog looks.
constexpr std::size_t kLookAhead = 2;

void tumble(Pet& pet, const PropList& props) {
    pet.pose = Pet::Pose::KnockedOver;
    pet.rotation = 0;
    pet.pos += Vec{pet.petkick, pet.petT};
    pet.petT += 1;
    pet.petkick *= 0.89;
    if (pet.pos.y > Pet::kFloorY) {
        pet.pos.y = Pet::kFloorY;
        return;
    }
    const Prop* hit = props.first([&](const Prop& prop) { return prop.hitbox().meets(Pet::kZone.at(pet.pos)); });
    // A dog that starts inside a prop falls through it. Only after it has once been clear of all
    // props can it land on one.
    if (!hit) {
        pet.petlock = true;
    } else if (pet.petlock) {
        pet.pos.y = hit->pos.y - (hit->hitbox().height() + Pet::kZone.height()) / 2;
    }
}

void follow(Run& run, Pet& pet) {
    const Pet::Step step = pet.poslog.front();
    // Shifts the runner's height by the gap between the two floors, so the dog's feet meet the
    // ground.
    pet.pos = step.pos + Vec{0, Pet::kFloorY - kGroundY};
    pet.pose = step.jumping ? Pet::Pose::Jump : Pet::Pose::Run;
    pet.rotation = step.jumping ? getRot(step.pos, pet.poslog[kLookAhead].pos) : 0;
    // The old value comes back from the exchange, so only the first step of a jump makes the
    // sound.
    if (!std::exchange(pet.petjumping, step.jumping) && step.jumping) run.play("petjump");
    pet.poslog.erase(pet.poslog.begin());

    if (--pet.barktimer > 0) return;
    // The next bark comes 25 to 234 steps later.
    pet.barktimer = 25 + static_cast<int>(run.random.below(210));
    pet.bark.play();
    run.playOneOf(sounds::kBark, 0.38);
}

}  // namespace

void spawnDoge(Run& run) {
    run.pet.emplace();
}

void resetPet(Run& run) {
    // The fresh dog has an empty log and waits for it to fill again. Its bark timer carries over.
    if (run.pet) run.pet = Pet{.pos = {45, Pet::kFloorY}, .barktimer = run.pet->barktimer};
}

void handlePet(Run& run) {
    if (!run.pet) return;
    Pet& pet = *run.pet;
    // A dog that is knocked over takes no more steps off its log.
    if (pet.poslog.size() < kLogLength) {
        pet.poslog.push_back({run.player.pos, run.player.pose == Pose::Jump, run.player.dead});
    }
    if (pet.poslog.size() < kLogLength) {
        pet.pos.x += run.camera.mapspeed;
        pet.pose = Pet::Pose::Run;
        return;
    }
    // Looks two steps ahead of the dog's own, so the hit sounds before the tumble begins.
    // `petdead` keeps it to one time.
    if (pet.poslog[kLookAhead].dead && !pet.petdead) {
        pet.petdead = true;
        pet.petkick = -20;
        pet.petT = 0;
        run.play("hit1", 0.6);
    }
    if (pet.poslog.front().dead) return tumble(pet, run.prop_list);
    follow(run, pet);
}

}  // namespace pomvale::sim
