/*
 * Steps the arm's timeline by one frame per call and fires the rule tied to the frame reached,
 * such as releasing a hammer.
 */
#include "rules/sim/solo/throw_arm.h"

#include "rules/sim/solo/run.h"

namespace pomvale::sim {

void animateThrowArm(Run& run) {
    ThrowArm& arm = run.throwarm;
    if (!arm.playing) return;
    switch (++arm.frame) {
        case ThrowArm::kHammerLeaves: spawnHammer(run); break;
        case ThrowArm::kNinjastarLeaves: spawnNinjastar(run); break;
        // With no rounds left the sequence stops here, one frame before the gun would be cocked.
        case ThrowArm::kShotgunEmptyEnd: arm.playing = run.gun.shotgun_rounds > 0; break;
        case ThrowArm::kShotgunCocked:
            run.gun.shotgun_cocked = true;
            run.play("reload");
            break;
        case ThrowArm::kHammerEnd:
        case ThrowArm::kNinjastarEnd:
        case ThrowArm::kShotgunEnd:
        case ThrowArm::kNeongunEnd: arm.playing = arm.throwing = false; break;
        default: break;
    }
}

}  // namespace pomvale::sim
