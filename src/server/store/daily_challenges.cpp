/*
 * Works out the day's challenges from the clock alone, so no schedule is stored. `ofDay` picks
 * kinds from a fixed table and builds the day into their ids; `isOfToday` and `payReward` rebuild
 * that list from tx.now and search it. An id from before midnight UTC is therefore no longer found
 * after it. The database only remembers which rewards were taken.
 */
#include "server/store/daily_challenges.h"

#include <fmt/core.h>

#include <algorithm>

#include "protocol/web/challenges.h"
#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::daily_challenges {
namespace {

using protocol::challenges::kDailyChallengesADay;
using protocol::challenges::kDailyTypes;

constexpr std::int64_t kDay = 24 * 60 * 60;

/// In the order of `kDailyTypes`: what each kind needs and pays.
constexpr DailyChallenge kKinds[] = {
    {.id = 0, .type = kDailyTypes[0], .required = "gskates", .reward = "swiftshoes", .rewardName = "Swift Shoes"},
    {.id = 1, .type = kDailyTypes[1], .required = "ninjakick", .reward = "katana", .rewardName = "Katana"},
    {.id = 2, .type = kDailyTypes[2], .required = "", .reward = "millionairecase", .rewardName = "Millionaire Case"},
    {.id = 3, .type = kDailyTypes[3], .required = "soccershoes", .reward = "whistle", .rewardName = "Whistle"},
};
constexpr auto kKindCount = static_cast<std::int64_t>(std::size(kKinds));
// The table takes its types by position, so a kind added to just one of the two lists stops the
// build.
static_assert(std::size(kKinds) == kDailyTypes.size());

std::int64_t dayOf(std::int64_t now) {
    // Rounds down for times before 1970 as well: -1 gives -86400 / 86400 = -1, where plain
    // division would give day 0.
    return now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
}

}  // namespace

std::vector<DailyChallenge> ofDay(std::int64_t now) {
    const std::int64_t day = dayOf(now);
    std::vector<DailyChallenge> list;
    // Each day leaves out another kind and starts after it.
    for (std::int64_t step = 1; std::ssize(list) < static_cast<std::ptrdiff_t>(kDailyChallengesADay); ++step) {
        // Day 20001 has remainder 1, so steps 1 to 3 take kinds 2, 3 and 0 and leave out kind 1.
        DailyChallenge challenge = kKinds[(day + step) % kKindCount];
        // Kind 2 on day 20001 gets 20001 * 4 + 2 = 80006. The kinds' own ids stay below the number
        // of kinds, so no two days share an id.
        challenge.id = day * kKindCount + challenge.id;
        list.push_back(challenge);
    }
    return list;
}

bool isOfToday(Transaction& tx, std::int64_t id, std::string_view type) {
    const std::vector<DailyChallenge> today = ofDay(tx.now);
    const auto found = std::ranges::find(today, id, &DailyChallenge::id);
    return found != today.end() && found->type == type;
}

std::string_view payReward(Transaction& tx, AccountId account, std::int64_t id) {
    const std::vector<DailyChallenge> today = ofDay(tx.now);
    const auto found = std::ranges::find(today, id, &DailyChallenge::id);
    if (found == today.end()) throw Refusal("That is not one of today's challenges.");
    // The id holds the day, so each is taken once.
    const std::string key = fmt::format("{}:{}", protocol::challenges::kDailyRewardTask, id);
    // The insert is both test and mark: a second claim adds no row and is refused before anything
    // is given.
    if (tx.db.execute("INSERT OR IGNORE INTO rewards_taken (account, reward) VALUES (?, ?)", account, key) != 1) {
        throw Refusal("You have taken this reward today already.");
    }
    vault::change(tx, account, {.item = found->reward, .count = 1}, key);
    // The view points into the constant table's text, so it outlives the local list.
    return found->reward;
}

}  // namespace pomvale::server::daily_challenges
