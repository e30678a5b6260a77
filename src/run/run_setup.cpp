/*
 * Gathers what a run starts with from the account, wallet, vault and friends list. `endlessSetup`
 * uses all of these, `levelSetup` only the worn items, and `proofStartOf` describes a set-up that
 * has already been built.
 */
#include "run/run_setup.h"

#include "catalog/guest_outfits.h"
#include "rules/numbers.h"
#include "shell/game_root.h"

namespace pomvale::run {
namespace {

sim::Worn wornBy(const shell::AccountRecord& account) {
    // The guest test has to come first, because the next line reads `stats` without testing it.
    if (account.isGuest()) return {};
    const catalog::Outfit& outfit = account.stats->outfit;
    return {outfit.shoes, outfit.hands, outfit.back};
}

}  // namespace

sim::RunSetup endlessSetup(shell::GameRoot& root) {
    if (root.account.isGuest()) return {};
    sim::RunSetup setup{.abilities = sim::abilitiesOf(wornBy(root.account)),
                        .owned = ownedPowerUps(root),
                        .friendsHighscores = friendScores(root),
                        .developerName = root.settings.developerName};
    // These two depend on what the player owns, not wears. `abilitiesOf` is given only shoes,
    // hands and back, so they are filled in after it.
    setup.abilities.ninj_av = root.wallet.hasItem("ninjakick");
    setup.abilities.doge = root.client.vault.has("doge");
    return setup;
}

// Abilities and power-ups are read from `setup`, but the worn items from the account. The two
// agree only while the outfit is still the one that `setup` was built with.
sim::ProofStart proofStartOf(shell::GameRoot& root, const sim::RunSetup& setup) {
    sim::ProofStart start{.ninjakick = setup.abilities.ninj_av,
                          .doge = setup.abilities.doge,
                          .startArmed = setup.startArmed,
                          .owned = sim::ownedBits(setup.owned)};
    // For a guest the worn items keep their defaults, which matches the empty set that `wornBy`
    // gives.
    if (const auto& stats = root.account.stats; stats && !root.account.isGuest()) {
        start.shoes = stats->outfit.shoes;
        start.hands = stats->outfit.hands;
        start.back = stats->outfit.back;
    }
    return start;
}

sim::RunSetup levelSetup(shell::GameRoot& root) {
    return {.level = true, .abilities = sim::levelAbilitiesOf(wornBy(root.account))};
}

sim::PowerUps ownedPowerUps(shell::GameRoot& root) {
    const net::Vault& vault = root.client.vault;
    sim::PowerUps owned;
    owned.pb_av = vault.has("powerboost");
    owned.invi_av = vault.has("invincible");
    owned.sw_av = vault.has("shockwave");
    owned.sp_av = vault.has("skipboost");
    return owned;
}

std::vector<sim::FriendScore> friendScores(shell::GameRoot& root) {
    std::vector<sim::FriendScore> scores;
    for (const auto& [name, highscore] : root.social.friendsHighscores) scores.push_back({name, toInt(highscore)});
    return scores;
}

catalog::Outfit runnerOutfit(shell::GameRoot& root) {
    if (const auto& stats = root.account.stats) return stats->outfit;
    // Each call picks anew from `root.random`, so a guest may look different from one call to the
    // next.
    const auto pick = [&](const auto& ids) { return std::string(root.random.pick(ids)); };
    using catalog::guestOutfits;
    return {.hat = pick(guestOutfits.hat), .glasses = pick(guestOutfits.glasses), .mouth = pick(guestOutfits.mouth)};
}

}  // namespace pomvale::run
