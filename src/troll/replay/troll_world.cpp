#include "troll/replay/troll_world.h"

#include <algorithm>
#include <utility>

#include "rules/sim/core/entity_groups.h"
#include "rules/sim/core/poses.h"

namespace pomvale::troll {
namespace {

using sim::PropKind;

/// The three-high column is drawn here with a box beside its foot, which the victim's own world does not have.
constexpr std::size_t kColumnWithNeighbour = 3;
constexpr sim::GroupEntry kColumnNeighbour{PropKind::Box, 60, -20};

/// A ragdoll thrown faster than this would leave the view before it could be seen.
constexpr double kFastestThrow = 60;

/// The poses in which a runner can be seen; the market room's gestures are not among them.
bool isRunnerPose(int number) {
    using enum sim::Pose;
    for (const sim::Pose pose : {Stand, Run, Jump, Crouch, Boost, NinjaKick, Win, Wave, SkipBoost, GoldenSkates,
                                 BallKick, Swagger, Groove, IceSkates}) {
        if (static_cast<int>(pose) == number) return true;
    }
    return false;
}

/// Only obstacles are drawn; coins and chip spots belong to the victim.
bool drawn(PropKind kind) {
    return kind == PropKind::Box || kind == PropKind::Glass || kind == PropKind::Saw || kind == PropKind::Booster;
}

void spawnProp(ReplayWorld& world, const sim::GroupEntry& entry, double groupX) {
    if (drawn(entry.type)) world.prop_list.add(entry.type, entry.placeIn(groupX));
}

}  // namespace

void simulatorloop(ReplayWorld& world) {
    sim::animateWorld(world);
    world.prop_list.removeIf([&](const sim::Prop& prop) { return world.camera.hasPassed(prop.pos.x); });
    ++world.player.poseFrame;
    if (!world.ctrollbox) return;
    // The face gives up as soon as the runner is past, a little earlier than the victim's own box does.
    world.ctrollbox->passed = world.player.pos.x > world.ctrollbox->pos.x;
}

bool spawnEnt(ReplayWorld& world, std::size_t index, double groupX) {
    if (index >= sim::entity_cont.size()) return false;
    for (const sim::GroupEntry& entry : sim::entity_cont[index]) spawnProp(world, entry, groupX);
    if (index == kColumnWithNeighbour) spawnProp(world, kColumnNeighbour, groupX);
    return true;
}

void die(ReplayWorld& world, Vec speed) {
    if (world.player.dead) return;
    sim::strikeDown(world, world.player, sim::jointsOf(world.player.pose), speed, world.player.pos.y);
}

void respawn(ReplayWorld& world) {
    world.prop_list.clear();
    world.ragdolls.clear();
    world.effects.clear();
    world.debrees = {};
    world.ctrollbox.reset();
    world.player.dead = false;
    world.player.pos = {kReplayStartX, sim::kGroundY};
    world.camera = {};
}

void spawnTrollBox(ReplayWorld& world, Vec pos) {
    world.ctrollbox = ReplayedTrollBox{world.prop_list.add(PropKind::Box, pos), pos};
    sim::addEffect(world, sim::EffectKind::Pew, pos);
}

bool applyLogEntry(ReplayWorld& world, const protocol::RunLogEntry& entry) {
    using Kind = protocol::RunLogEntry::Kind;
    switch (entry.kind) {
        case Kind::Prop:
            if (entry.number < 0 || !spawnEnt(world, static_cast<std::size_t>(entry.number), entry.at.x)) return false;
            break;
        case Kind::Die:
            die(world, {std::clamp(entry.at.x, -kFastestThrow, kFastestThrow),
                        std::clamp(entry.at.y, -kFastestThrow, kFastestThrow)});
            break;
        case Kind::Respawn: respawn(world); break;
        case Kind::Position:
            if (!isRunnerPose(entry.number)) return false;
            // A runner that moves again after its death has had a second chance, and its ragdoll got up.
            if (std::exchange(world.player.dead, false)) world.ragdolls.clear();
            world.player.pos = {entry.at.x, entry.at.y};
            world.player.show(static_cast<sim::Pose>(entry.number));
            break;
    }
    world.playerShown = true;
    return true;
}

}  // namespace pomvale::troll
