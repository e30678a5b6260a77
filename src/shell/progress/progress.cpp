/*
 * Keeps the player's XP, level and prestige, and hands out awards in turn. XP passes from `addXP`
 * through `checkLevelUp` to `levelUp`, which may itself earn an award. Awards enter through
 * `addAchievement`, which grants at once or queues while `addingA_` is set. `grant` starts the
 * timers for pay and popup, and the last of them calls `workAQueue` to free the way for the next.
 */
#include "shell/progress/progress.h"

#include "protocol/web/sharing.h"
#include "rules/numbers.h"
#include "shell/account/player.h"

namespace pomvale::shell {
namespace {

constexpr int kMostLevelsAtOnce = 4;
constexpr Millis kAwardCoinsDelay = 2000ms;
constexpr Millis kAwardXpDelay = 3000ms;
constexpr Millis kAwardShows = 4000ms;

}  // namespace

Progress::Progress(Scheduler& scheduler, Player& player) : scope_(scheduler), player_(player) {
    player.wallet.refreshed.connect(scope_, [this] { checkRareAch(); });
    player.wallet.bought.connect(scope_, [this] { checkForShopLooter(); });
    player.wallet.awardEarned.connect(scope_, [this](const std::string& id) { addAchievement(id); });
}

void Progress::addXP(double amount) {
    auto& stats = player_.account.stats;
    if (!stats || !std::isfinite(amount)) return;
    stats->xp += amount * xpscale;
    // Runs before the save so that a new level is stored together with the XP that earned it.
    checkLevelUp(stats->xp);
    player_.account.save();
    changed.emit();
}

void Progress::checkLevelUp(double total) {
    const int from = std::clamp(player_.account.stats->level, 1, kMaxLevel);
    // From level 5 one call reaches 9 at most. The XP beyond that is kept, so the next `addXP` can
    // climb further.
    const int limit = std::min(from + kMostLevelsAtOnce, kMaxLevel);
    int level = from;
    while (level < limit && total > levelsteps[static_cast<std::size_t>(level - 1)]) ++level;
    // Several steps at once still emit `levelReached` only once, with the final level.
    if (level > from) levelUp(level);
}

void Progress::levelUp(int level) {
    player_.account.stats->level = level;
    levelReached.emit(level);
    if (level == kMaxLevel) addAchievement("level_30");
}

std::optional<double> Progress::sellXP() {
    auto& stats = player_.account.stats;
    if (!stats) return std::nullopt;
    const double coins = coinsForXP(stats->xp);
    if (!player_.wallet.addCoins(coins, "sellXP")) return std::nullopt;
    stats->xp = 0;
    stats->level = 1;
    // The clamp keeps the result between 1 and `kMaxPrestige`: 0 becomes 1, and the highest
    // prestige stays as it is.
    stats->prestige = std::clamp(stats->prestige, 0, kMaxPrestige - 1) + 1;
    player_.account.save();
    addAchievement("sold");
    changed.emit();
    return coins;
}

bool Progress::gotAchievement(std::string_view id) const {
    const auto& stats = player_.account.stats;
    return stats && std::ranges::find(stats->achievements, id) != stats->achievements.end();
}

void Progress::addAchievement(std::string_view id) {
    const Achievement* award = findAchievement(id);
    if (!award || player_.account.isGuest() || gotAchievement(id)) return;
    if (!addingA_) return grant(*award);
    // Compares addresses, so it relies on `findAchievement` returning the same entry for the same
    // id.
    if (std::ranges::find(a_queue_, award) == a_queue_.end()) a_queue_.push_back(award);
}

void Progress::grant(const Achievement& award) {
    // Set first, so that an award earned by a listener of the signals below is queued instead of
    // granted in between.
    addingA_ = true;
    if (ingame)
        extraXpEarned.emit(award.xp * xpscale);
    else
        scope_.after(kAwardXpDelay, [this, &award] { addXP(award.xp); });
    // The timers keep a reference, so `award` must be a lasting catalog entry and not a temporary.
    scope_.after(kAwardCoinsDelay,
                 [this, &award] { player_.wallet.addCoins(award.coins, "Ach:" + std::string(award.id)); });
    // Recorded before the pay arrives, so a second request for the same award is already refused
    // while this one shows.
    player_.account.stats->achievements.emplace_back(award.id);
    player_.account.save();

    awardShown.emit(award);
    scope_.after(kAwardShows, [this] { awardHidden.emit(); });
    scope_.after(kAwardShows + kAwardLeaves, [this] { workAQueue(); });
    opengraph_achievement(award.id);
}

void Progress::workAQueue() {
    // Must be cleared before `addAchievement` below, which would otherwise put the award back in
    // the queue.
    addingA_ = false;
    if (a_queue_.empty()) return;
    // Refers to the award itself and not to the queue's slot, so it outlives the `pop_front`.
    const Achievement& next = *a_queue_.front();
    a_queue_.pop_front();
    addAchievement(next.id);
}

void Progress::opengraph_achievement(std::string_view id) {
    player_.client.web.get(scope_, protocol::sharing::kEarnAchievementPath,
                           {{protocol::sharing::kAchievementKey, std::string(id)}});
}

}  // namespace pomvale::shell
