#include "run/run_setup.h"

#include "catalog/guest_outfits.h"
#include "shell/account/player.h"

namespace pomvale::run {
namespace {

sim::Worn wornBy(const shell::AccountRecord& account) {
    if (account.isGuest()) return {};
    const catalog::Outfit& outfit = account.stats->outfit;
    return {outfit.shoes, outfit.hands, outfit.back};
}

}  // namespace

sim::RunSetup endlessSetup(RunHost& host) {
    shell::Player& player = host.player();
    if (player.account.isGuest()) return {};
    sim::RunSetup setup{.abilities = sim::abilitiesOf(wornBy(player.account)),
                        .owned = ownedPowerUps(host),
                        .friendsHighscores = host.friendsHighscores(),
                        .developerName = host.developerName()};
    setup.abilities.ninj_av = player.wallet.hasItem("ninjakick");
    setup.abilities.doge = player.client.vault.has("doge");
    return setup;
}

sim::RunSetup levelSetup(RunHost& host) {
    return {.level = true, .abilities = sim::levelAbilitiesOf(wornBy(host.player().account))};
}

sim::PowerUps ownedPowerUps(RunHost& host) {
    const net::Vault& vault = host.player().client.vault;
    sim::PowerUps owned;
    owned.pb_av = vault.has("powerboost");
    owned.invi_av = vault.has("invincible");
    owned.sw_av = vault.has("shockwave");
    owned.sp_av = vault.has("skipboost");
    return owned;
}

catalog::Outfit runnerOutfit(RunHost& host) {
    if (const auto& stats = host.player().account.stats) return stats->outfit;
    const auto pick = [&](const auto& ids) { return std::string(host.random().pick(ids)); };
    using catalog::guestOutfits;
    return {.hat = pick(guestOutfits.hat), .glasses = pick(guestOutfits.glasses), .mouth = pick(guestOutfits.mouth)};
}

}  // namespace pomvale::run
