/*
 * Turns the ids of worn items into the flags that a run asks for. `abilitiesOf` derives them in
 * steps, later flags building on earlier ones, and `levelAbilitiesOf` filters its result down to
 * what a player-made level permits.
 */
#include "rules/sim/solo/abilities.h"

#include <algorithm>
#include <initializer_list>

namespace pomvale::sim {
namespace {

bool oneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

// An id that is not listed, or an empty one, means bare hands.
HandItem handItemOf(std::string_view id) {
    if (id == "ninjastar") return HandItem::Ninjastar;
    if (id == "hammer") return HandItem::Hammer;
    if (id == "shotgun") return HandItem::Shotgun;
    if (id == "iceshotgun") return HandItem::IceShotgun;
    if (id == "goldenshotgun") return HandItem::GoldenShotgun;
    return id == "neongun" ? HandItem::Neongun : HandItem::None;
}

}  // namespace

Abilities abilitiesOf(const Worn& worn) {
    const std::string_view shoes = worn.shoes;
    Abilities can;
    can.chainsAirJumps = shoes == "darkwizardshoes";
    can.neonshoes_av = can.chainsAirJumps || oneOf(shoes, {"neonshoes", "blackshoes", "chaoscontrolshoes"});
    can.iceskates_av = oneOf(shoes, {"iceskates", "blueiceskates", "rediceskates"});
    can.football = shoes == "soccershoes";
    can.flapshoes = shoes == "flapshoes";
    can.fastGrowth = shoes == "gskates";

    // Neon shoes of every sort count as all-round. So "darkwizardshoes" sets `chainsAirJumps`,
    // through it `neonshoes_av`, and through that the jumper, runner and swift flags, which is why
    // the order of these steps matters.
    const bool allRound =
        can.neonshoes_av || oneOf(shoes, {"diamondshoes", "gshoes", "redskinshoes", "boots", "cowboyboots",
                                          "detectiveshoes", "fashionshoes", "greenshoes"});
    can.jumpershoes_av = allRound || can.iceskates_av || shoes == "jumpershoes";
    can.runnershoes_av = allRound || shoes == "runnershoes";
    can.swiftshoes_av = allRound || can.football || shoes == "swiftshoes";

    can.wings_av = can.flapshoes ||
                   oneOf(worn.back, {"cupidwings", "wings", "blacklordwings", "bluewings", "bwingslvl2", "bwingslvl3"});
    can.hands = handItemOf(worn.hands);
    if (can.iceskates_av) can.runningPose = Pose::IceSkates;
    if (can.fastGrowth) can.runningPose = Pose::GoldenSkates;
    return can;
}

// Starts from blank abilities and copies the exceptions, so a newly added ability stays off in
// levels unless it is let through here. A shotgun, for one, becomes `HandItem::None`.
Abilities levelAbilitiesOf(const Worn& worn) {
    const Abilities full = abilitiesOf(worn);
    Abilities can;
    if (full.hands == HandItem::Ninjastar || full.hands == HandItem::Hammer) can.hands = full.hands;
    if (full.runningPose == Pose::GoldenSkates) can.runningPose = full.runningPose;
    return can;
}

}  // namespace pomvale::sim
