/*
 * Carries a race through its rounds: runners are spawned, `startRoundRun` sets them off,
 * `advanceClock` and `loop` move the round on, and `respawn` resets the stage for the next.
 * `advanceClock` handles what is due by time, and `loop` does the work of one frame. Both work on
 * the one `Race`, and the local runner's share is done in `stepLocalRunner`.
 */
#include "rules/sim/race/race.h"

#include <utility>

#include "rules/sim/core/motion.h"
#include "rules/sim/race/local_runner.h"

namespace pomvale::sim {
namespace {

constexpr std::string_view kAllRoundShoes[] = {"diamondshoes",   "gshoes",       "redskinshoes", "cowboyboots",
                                               "detectiveshoes", "fashionshoes", "greenshoes"};
constexpr double kGlassVolume = 0.65;
constexpr double kShockwavePower = 28;
constexpr double kShockwaveDecay = 0.88;
/// The watched runner settles this far from the view's left edge, by this share of the way each frame.
constexpr double kWatchedOffset = 250;
constexpr double kWatchEasing = 0.25;

void followWatched(Race& race) {
    Race::Watched& watched = *race.spectating;
    // If the watched runner is gone, its last known position stays the target.
    if (const RemoteRunner* runner = returnPlayer(race, watched.mp_id)) watched.pos = runner->pos;
    // The camera's x runs against the world's: a runner at 1000 gives a target of -750. From 100
    // away, the distance shrinks to 75, then 56.25.
    race.camera.x += (kWatchedOffset - watched.pos.x - race.camera.x) * kWatchEasing;
    race.camera.follow(watched.pos.y);
    // A dead player no longer steps, so the course is laid out from here while watching.
    calcPropSpawn(race, race.course);
}

void animate(Race& race) {
    animateWorld(race);
    computeDebree(race);
    animatePose(race.player);
    for (RemoteRunner& rival : race.players) advancePose(rival);
}

void clearStage(Race& race) {
    race.prop_list.clear();
    race.ragdolls.clear();
    race.effects.clear();
    race.debrees = {};
    race.camera = {};
    race.shake = {};
}

/// Whether `time` has come, which it then does only once.
bool takeIfDue(std::optional<Millis>& time, Millis now) {
    // The exchange empties `time` and yields the old value, which is known to be set here and so
    // counts as true.
    return time && *time <= now && std::exchange(time, std::nullopt);
}

}  // namespace

Shoes raceShoesOf(std::string_view shoes) {
    // An all-round pair grants all three traits below; a name found nowhere grants none.
    // `iceskates_av` stays false for every pair.
    const bool allRound = std::ranges::count(kAllRoundShoes, shoes) > 0;
    return {.runnershoes_av = allRound || shoes == "runnershoes",
            .swiftshoes_av = allRound || shoes == "swiftshoes" || shoes == "soccershoes",
            .jumpershoes_av = allRound || shoes == "jumpershoes"};
}

void spawnOwnPlayer(Race& race, unsigned mp_id, double x) {
    race.mp_id = mp_id;
    race.spawnX = x;
    race.player = {};
    race.player.pos = {x, kGroundY};
}

void startRoundRun(Race& race) {
    // An id of 0 means that no own runner was spawned, and the race stays standing.
    if (race.mp_id == 0) return;
    race.standing = false;
    race.player.show(Pose::Run);
    for (RemoteRunner& rival : race.players) rival.show(Pose::Run);
}

void respawn(Race& race) {
    clearStage(race);
    // Keeps the group numbers and resets the rest, so the course starts over. `race.gear` is not
    // touched in this function, so a spent power-up stays spent.
    race.course = {.cl_map = std::move(race.course.cl_map)};
    race.standing = true;
    race.score = 0;
    race.mapspeed_glassimpact = 0;
    race.onGround = false;
    race.spectating.reset();
    // A deadline left from the last round would otherwise strike in the new one.
    race.inviEndsAt = race.sliceAt = race.showStatsAt = std::nullopt;
    spawnOwnPlayer(race, race.mp_id, race.spawnX);
    for (RemoteRunner& rival : race.players) respawnPlayer(rival);
}

void advanceClock(Race& race, Millis now) {
    race.now = now;
    if (takeIfDue(race.inviEndsAt, now)) invi_end(race);
    if (takeIfDue(race.sliceAt, now)) {
        // The ragdoll may be gone by now, so finding none is no error.
        const auto rag = std::ranges::find(race.ragdolls, race.mp_id, &Ragdoll::owner);
        if (rag != race.ragdolls.end()) sliceAll(race, *rag);
    }
    if (takeIfDue(race.showStatsAt, now)) race.emit(event::ResultsDue{});
}

// Animation and watching go on while the race stands; all else waits for the start.
void loop(Race& race) {
    animate(race);
    if (race.spectating) followWatched(race);
    if (race.standing) return;

    if (!race.player.dead) stepLocalRunner(race);
    // Asked again, not as an `else`, because the step above may just have killed the runner.
    if (race.player.dead) race.camera.mapspeed = 0;
    race.shake.jolt(race.camera, race.random);
    for (RemoteRunner& rival : race.players) {
        if (!rival.dead) stepRemoteRunner(race, rival);
    }
    // Comes last, when the camera and all runners have moved for this frame.
    race.prop_list.removeIf([&](const Prop& prop) { return race.camera.hasPassed(prop.pos.x); });
}

const RemoteRunner* specateRandomPlayer(Race& race) {
    // Takes the first living rival in list order. With none alive, the current choice stays as it
    // is.
    const auto alive = std::ranges::find(race.players, false, &RemoteRunner::dead);
    if (alive == race.players.end()) return nullptr;
    race.spectating = {alive->mp_id, alive->pos};
    return &*alive;
}

void breakGlass(Race& race, Prop pane) {
    shatterPane(race, pane, kGlassVolume);
}

Effect& addShockwave(Race& race, Vec pos) {
    // Adds to the shake still under way: with 10 left, a new wave starts at 38.
    race.shake.start(race.shake.shake_power + kShockwavePower, kShockwaveDecay);
    race.play("shockwave");
    return addEffect(race, EffectKind::Shockwave, pos);
}

}  // namespace pomvale::sim
