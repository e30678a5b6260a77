/*
 * Turns key and touch input into actions of the runner. `keydown` and `keyup` filter keys by
 * pause, dash and daily run, then call the same functions that the touch buttons call directly.
 * Those functions check for themselves whether the runner is able to act, and power-ups go through
 * `spend`, which fires each one once.
 */
#include "rules/sim/solo/controls.h"

#include <utility>

#include "rules/sim/core/motion.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

/// Dark wizard shoes chain this many air jumps, once a visit to the run screen.
constexpr int kChainedAirJumps = 6;

/// Fires a power-up if it is armed, and disarms it.
template <typename Flag>
void spend(Run& run, Flag& armed, void (*fire)(Run&)) {
    // A dead runner keeps the power-up armed. It is disarmed before it fires, so it cannot be
    // spent twice.
    if (!armed || run.player.dead) return;
    armed = false;
    fire(run);
}

void spendShockwave(Run& run) {
    // The guard is asked before the flag is read. If it fails, the shockwave is disarmed and
    // reported instead of fired.
    if (run.armed.sw_av.intact()) return spend(run, run.armed.sw_av, shockwave);
    run.armed.sw_av = false;
    run.emit(event::Cheated{"Hacked game variables"});
}

void ninjaKick(Run& run) {
    // The kick is used up whether or not it hit something; a hit also counts as a kicked box.
    if (doNinjaKick(run, run.player)) boxKicked(run, run.feats, run.player.pos);
    run.player.can_ninjakick = false;
    run.player.ninjakick_lock = false;
}

}  // namespace

void keydown(Run& run, Control key, bool repeated) {
    // Repeats of a held slide key get through because `slide_pressed` refuses in mid-air: the
    // first repeat after landing starts the slide.
    if ((repeated && key != Control::Slide) || run.skipbooststate == SkipBoost::Dashing) return;
    // Pause itself must pass, or the key could not end the pause.
    if (run.game_paused && key != Control::Pause) return;

    const bool daily = run.setup.daily != Daily::None;
    switch (key) {
        case Control::Pause:
            if (!daily) togglePause(run, true);
            break;
        case Control::Jump: jump_pressed(run); break;
        case Control::Special:
            // The Space that asks for a retry must not also shoot.
            if (run.camera.x != 0) special_action(run);
            break;
        case Control::Slide: slide_pressed(run); break;
        case Control::Right: run.player.is_right = true; break;
        case Control::Left: run.player.is_left = true; break;
        case Control::SkipBoost:
            if (!daily) spend(run, run.armed.sp_av, skipboost);
            break;
        case Control::PowerBoost: spend(run, run.armed.pb_av, powerBoost); break;
        case Control::Invincible: spend(run, run.armed.invi_av, invincible); break;
        case Control::Shockwave: spendShockwave(run); break;
    }
}

void keyup(Run& run, Control key) {
    if (run.game_paused) return;
    if (key == Control::Jump) jump_released(run);
    if (key == Control::Slide) slide_released(run);
    if (key == Control::Right) run.player.is_right = false;
    if (key == Control::Left) run.player.is_left = false;
}

// `slideHeld` lives in the run and not in the runner, so it is cleared separately.
void releaseControls(Run& run) {
    releaseInputs(run.player);
    run.slideHeld = false;
}

void jump_pressed(Run& run) {
    Runner& player = run.player;
    const bool airJump = player.jumprestricted;
    // On the ground a living runner whose hands are free may jump; in the air it also takes neon
    // shoes and an unspent `neonjump`.
    if (player.dead || run.throwarm.throwing || (airJump && !(run.can().neonshoes_av && run.neonjump))) return;

    startJump(player);
    run.play("jumpsound");
    ++run.jumps;
    // Smaller y is higher, so a jump that begins above this line counts as one off a box.
    if (player.pos.y < kBoxJumpLine) boxjumped(run, run.feats, player.pos);
    if (airJump) {
        // Counting starts before the comparison: air jumps 1 to 5 leave `neonjump` set, and the
        // sixth, 6 < 6 being false, spends it. Without chaining, the counter is not touched and
        // the first air jump spends it.
        run.neonjump = run.can().chainsAirJumps && ++run.wizzycounter < kChainedAirJumps;
        run.emit(event::NeonFlash{player.pos + Vec{0, 38}, true});
    }
}

void jump_released(Run& run) {
    run.player.do_jumping = false;
}

void slide_pressed(Run& run) {
    Runner& player = run.player;
    // Noted even if the slide is refused below.
    run.slideHeld = true;
    if (player.is_jumping || run.throwarm.throwing || !player.is_running) return;
    // The exchange tells a new slide from one already under way, so key repeats do not play the
    // sound again.
    if (!std::exchange(player.is_crouching, true) && !player.dead && !run.standing) run.play("slide", 0.6);
}

void slide_released(Run& run) {
    run.slideHeld = false;
    run.player.is_crouching = false;
}

void special_action(Run& run) {
    const Runner& player = run.player;
    // The order decides what wins: wings in the air come before a ball, and a ball before a kick.
    // Hand items come last and need a living runner who neither jumps nor crouches.
    if (run.can().wings_av && player.is_jumping) return doWing(run);
    if (run.football.visible) return kickBall(run);
    if (run.can().ninj_av && canNinjaKick(player)) return ninjaKick(run);
    if (player.is_jumping || player.is_crouching || player.dead) return;

    if (run.can().hands == HandItem::Hammer) return throwHammer(run);
    if (run.can().hands == HandItem::Ninjastar) return throwNinjastar(run);
    shoot(run);
}

}  // namespace pomvale::sim
