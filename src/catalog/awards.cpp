/*
 * Holds the fixed table of awards and two ways into it: the whole list in table order, or one
 * entry by its id. Both hand out views of the same constant array, so nothing is copied and what
 * they return stays valid for the whole run. The table only describes awards; no condition is
 * tested here.
 */
#include "catalog/awards.h"

#include <algorithm>

namespace pomvale::catalog {
namespace {

// The values follow the member order of Award: id, title, XP, coins, description. XP and coins are
// both int, so swapping them still compiles: "little_run" pays 20 XP and 2 coins. Either may be
// zero, as the coins of "luck" are, and "welcomebackbm" pays nothing at all. The conditions stand
// here as text only, so changing a number in a description changes no rule in this table.
constexpr Award kAwards[] = {
    {"friendsforever", "BFF", 500, 500, "Have A Friend"},
    {"welcomebackbm", "Bramsey", 0, 0, "Login USING first version"},
    {"little_run", "Little Run", 20, 2, "Run 1000 meters"},
    {"normal_run", "Normal Run", 40, 5, "Run 2000 meters"},
    {"big_run", "Big Run", 100, 25, "Run 3000 meters"},
    {"insane_run", "Insane Run", 600, 100, "Run 4000 meters"},
    {"noob", "Noob", 5, 1, "Fail with a score under 200"},
    {"winner", "Winner", 50, 10, "Win a multiplayer game"},
    {"loser", "Loser", 5, 1, "Lose a multiplayer game"},
    {"rich", "Rich", 100, 20, "Own more than 250 coins"},
    {"mega_rich", "Mega Rich", 300, 60, "Own more than 500 coins"},
    {"level_30", "Level 30", 80, 20, "Reach level 30"},
    {"sold", "Sold", 50, 10, "Sell your XP"},
    {"pwned", "PWNED!", 300, 80, "Win all points in a battlegame!"},
    {"shop_looter", "Shop Looter", 150, 30, "Own all shop items"},
    {"dev_pwned", "Developer pwned!", 100, 20, "Beat the game-developer!"},
    {"l33t", "L33T!!!", 400, 100, "Fail with a score of 1337!"},
    {"head_glasses_mouth", "Full Outfit", 50, 5, "Wear glasses,a hat and a mouth"},
    {"marathon", "Marathon", 250, 35, "Run a total of 100.000 meters"},
    {"big_marathon", "Big Marathon", 600, 80, "Run a total of 500.000 meters"},
    {"jumper", "Jumper", 300, 35, "Jump 5.000 times"},
    {"pro", "Pro", 200, 30, "level >20, highscore >3500, >100 rounds played"},
    {"addicted", "Addicted", 500, 50, "Play over 1000 rounds"},
    {"theeasyway", "The Easy Way", 60, 10, "Jump over obstacles with the easy way"},
    {"nogrounder", "No Grounder", 100, 20, "Don't hit the ground for 8 seconds"},
    {"painlessslice", "Painless Slice", 100, 15, "Get sliced by a saw after failing."},
    {"destroyer", "Destroyer", 100, 20, "Destroy 10 obstacles with one shockwave."},
    {"half_luck", "Half Luck", 20, 10, "Get 2 identical slot-items"},
    {"luck", "Luck", 300, 0, "Win something in SuperSlots!"},
    {"ninjapro", "Ninja Pro", 800, 60, "Destroy 500 obstacles with the ninjakick powerup!"},
    {"dealer", "Dealer", 300, 50, "Make 10 deals within 24h!"},
    {"heyteam", "Hey Pomvale-Team", 100, 25, "Meet the Pomvale-Team in multiplayer!"},
    {"prestigestart", "Prestige Start", 300, 40, "Acquire the first prestige!"},
    {"prestigecomplete", "Prestige Complete", 800, 100, "Acquire the last prestige!"},
    {"rareowner", "Rare Owner", 400, 100, "Own a rare item"},
    {"premowner", "Premium Owner", 400, 100, "Own a premium item"},
    {"ultrarareowner", "Ultra Rare Owner", 500, 200, "Own a ultra rare item"},
    {"eventer", "Eventer", 500, 50, "Own 3 event rare items"},
    {"premcollector", "Premium Collector", 3000, 200, "Own 3 premium items"},
    {"rarecollector", "Rare Collector", 2000, 200, "Own 3 rare items"},
    {"ultrararecollector", "Ultra Rare Collector", 5000, 1000, "Own 3 ultra rare items"},
    {"veryvaluable", "Very Valuable", 10000, 500, "Own 3 rare items and 3 premium items"},
    {"extremelyvaluable", "Extremely Valuable", 30000, 1000, "Own 3 rare, 3 premium and 3 ultra rare items"},
    {"donator", "Donator", 50000, 3000, "Donate +100 people (rare/prem/ultra/tc)"},
};

}  // namespace

// The order is that of the rows above, so moving a row moves it for whoever walks the list.
std::span<const Award> awards() {
    return kAwards;
}

// Compares whole ids, case included: "noob" is found, but the title "Noob" is not. The scan stops
// at the first match, so a second row with the same id could never be reached from here.
const Award* findAward(std::string_view id) {
    const auto found = std::ranges::find(kAwards, id, &Award::id);
    return found == std::end(kAwards) ? nullptr : found;
}

}  // namespace pomvale::catalog
