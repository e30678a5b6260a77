// The part of `Progress` that decides which awards the player's record and vault have earned.

#include "catalog/shop.h"
#include "rules/numbers.h"
#include "shell/account/player.h"
#include "shell/progress/progress.h"

namespace pomvale::shell {
namespace {

constexpr double kMarathon = 100'000;
constexpr double kBigMarathon = 500'000;
constexpr double kJumperJumps = 5000;
constexpr double kNinjaProKicks = 500;
constexpr double kDonatorDonations = 100;
constexpr int kCollection = 3;

}  // namespace

void Progress::flushProgressStats() {
    auto& stats = player_.account.stats;
    if (!stats) return;
    // Copies the totals into the stats and binds `totals` to that stored copy.
    const LifetimeTotals& totals = stats->run.progress_stats = player_.account.totals;
    // Totals must pass their marks: exactly 100,000 grants nothing yet. Repeated calls do no harm,
    // because `addAchievement` drops awards already held.
    if (totals.all_meters > kMarathon) addAchievement("marathon");
    if (totals.all_meters > kBigMarathon) addAchievement("big_marathon");
    if (totals.all_jumps > kJumperJumps) addAchievement("jumper");
    if (totals.all_ninjakicks > kNinjaProKicks) addAchievement("ninjapro");
    if (stats->prestige > 0) addAchievement("prestigestart");
    if (stats->prestige >= kMaxPrestige) addAchievement("prestigecomplete");
}

// Counts the owned items by category, then tests the counts. It runs at each refresh of the
// wallet.
void Progress::checkRareAch() {
    std::map<std::string, int> owned;
    // Indexing the map creates missing categories with 0, so the reads below need no check.
    for (const std::string& item : player_.wallet.items()) ++owned[player_.itemcats.getCatOfItem(item)];
    const int prems = owned["prems"];
    const int eventrares = owned["eventrares"];
    // Event rares also count as rares. Two rares and one event rare make 3, enough for
    // "rarecollector" but not for "eventer".
    const int rares = owned["rares"] + eventrares;
    const int ultrarares = owned["ultrarares"];

    if (rares > 0) addAchievement("rareowner");
    if (ultrarares > 0) addAchievement("ultrarareowner");
    if (prems > 0) addAchievement("premowner");
    if (eventrares >= kCollection) addAchievement("eventer");
    if (rares >= kCollection) addAchievement("rarecollector");
    if (prems >= kCollection) addAchievement("premcollector");
    if (ultrarares >= kCollection) addAchievement("ultrararecollector");
    // The smallest count reaches 3 only when each of them does.
    if (std::min(prems, rares) >= kCollection) addAchievement("veryvaluable");
    if (std::min({prems, rares, ultrarares}) >= kCollection) addAchievement("extremelyvaluable");
}

// `girl` selects the shop list to compare with, so it has to be set before a purchase triggers
// this check.
void Progress::checkForShopLooter() {
    const auto owned = [this](const catalog::ShopItem& item) { return player_.wallet.hasItem(item.n); };
    if (std::ranges::all_of(catalog::shop_items(girl), owned)) addAchievement("shop_looter");
}

void Progress::checkForPro() {
    const auto& stats = player_.account.stats;
    // All three must hold at once, and 3499, 99 and 19 each still fall short.
    if (stats && stats->run.highscore > 3499 && stats->run.rounds > 99 && stats->level > 19) addAchievement("pro");
}

void Progress::checkForDonator() {
    // Here the mark itself is enough, unlike the totals in `flushProgressStats`.
    if (donations >= kDonatorDonations) addAchievement("donator");
}

// Looks the id up in a table of the awards that count something, filled from the current values on
// each call. Without stats, or for an id that is not in the table, the result is empty.
std::optional<double> Progress::percentOf(std::string_view id) const {
    const auto& stats = player_.account.stats;
    if (!stats) return std::nullopt;
    // Braces refuse to narrow a non-constant integer to double, so the counts are converted
    // explicitly.
    const auto count = [](auto whole) { return static_cast<double>(whole); };
    const LifetimeTotals& totals = player_.account.totals;
    const struct {
        std::string_view id;
        double value, target;
    } counters[] = {
        {"level_30", count(stats->level), kMaxLevel},        {"shop_looter", count(player_.wallet.items().size()), 28},
        {"rich", count(player_.wallet.coins()), 250},        {"mega_rich", count(player_.wallet.coins()), 500},
        {"marathon", totals.all_meters, kMarathon},          {"big_marathon", totals.all_meters, kBigMarathon},
        {"jumper", totals.all_jumps, kJumperJumps},          {"addicted", count(stats->run.rounds), 1000},
        {"ninjapro", totals.all_ninjakicks, kNinjaProKicks}, {"dealer", count(stats->market.deals_today), 10},
        {"donator", donations, kDonatorDonations},
    };
    for (const auto& counter : counters) {
        // 1250 of 5000 jumps gives 25. Nothing caps the result: 300 coins towards "rich" give 120.
        if (counter.id == id) return roundHalfUp(counter.value / counter.target * 100);
    }
    return std::nullopt;
}

}  // namespace pomvale::shell
