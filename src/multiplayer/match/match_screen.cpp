/*
 * Joins the simulated race in `body` to the overlays drawn over it. Control comes from `body` as
 * two signals: `changed` leads to `update`, which copies the current state into the gauges, and
 * `happened` leads to `onEvent`, which handles single moments such as a jump, an award or the
 * death. Both are connected in `enter`, so nothing is shown or counted before that. XP won on the
 * way is only summed up in `awardXp_`, and `leave` pays it out once after closing the connection.
 */
#include "multiplayer/match/match_screen.h"

#include "multiplayer/multiplayer.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr double kMusicAfterDeath = 0.5;
constexpr Rect kBehindLeaderboard{0, 0, 180, 120};

/// Only what the vault holds counts: a borrowed power-up stays at home.
sim::RaceGear gearOf(const shell::GameRoot& root) {
    // The shoes come from the outfit in the account's stats, while the four powers are looked up
    // in the vault.
    const net::Vault& vault = root.client.vault;
    sim::RaceGear gear{sim::raceShoesOf(root.account.stats->outfit.shoes)};
    gear.ninj_av = vault.has("ninjakick");
    gear.pb_av = vault.has("powerboost");
    gear.invi_av = vault.has("invincible");
    gear.sw_av = vault.has("shockwave");
    return gear;
}

}  // namespace

// `match_` is declared after the overlays because it receives this screen, so they are all built
// by the time its constructor runs.
MatchScreen::MatchScreen(Place place, shell::GameRoot& root, Multiplayer& multiplayer)
    : Screen(std::move(place), root),
      backdrop(at(""), root.account.stats->bg),
      body(at("body"), gearOf(root), root.account.stats->bg, root.random, root.sounds),
      score_txt(at("score_txt", kStageCentre.x, 34), theme::kBanner),
      symbols(*this),
      speed_o_meter(at("speed_o_meter", 534, 84)),
      screenov(at("screenov")),
      keys(at("keys", kStageCentre.x, 428), run::KeyLegend::Keys::Race),
      leave_game_btn(at("leave_game_btn", 562, 428), "Leave", {.size = {58, 22}, .color = theme::kPaper}),
      specs(at("specs", 590, 130)),
      mp_leaderboard(at("mp_leaderboard", 10, 20)),
      event_feed(at("event_feed", 12, 200)),
      mp_fail(at("mp_fail", kStageCentre.x, 411)),
      start_mc(at("start_mc", kStageCentre.x, 195), root.sounds),
      youreon(at("youreon", kStageCentre.x, 82)),
      roundstats(at("roundstats", 0, 262), root.sounds),
      multiplayer_(multiplayer),
      match_(*this, multiplayer) {}

void MatchScreen::enter() {
    // A match cannot be walked out of.
    leave_game_btn.setEnabled(false);
    speed_o_meter.visible = body.race().gear.runnershoes_av;
    root.sounds.musicChannel().stop();
    body.happened.connect(*this, &MatchScreen::onEvent);
    body.changed.connect(*this, &MatchScreen::update);
    // From the first round on, so that no level-up window opens over the race.
    root.progress.ingame = true;
    // Awards can come at any moment of the race, so their XP is added up here and paid in one sum
    // by `leave`.
    root.progress.extraXpEarned.connect(*this, [this](double xp) { awardXp_ += xp; });
    update();
}

void MatchScreen::leave() {
    multiplayer_.conn.disconnect();
    root.sounds.musicChannel().stop();
    // Cleared before the XP is paid, so that a level-up caused by the payment no longer counts as
    // happening during a race.
    root.progress.ingame = false;
    if (awardXp_ > 0) root.progress.addXP(awardXp_ / root.progress.xpscale);
}

void MatchScreen::update() {
    const sim::Race& race = body.race();
    backdrop.follow(race.camera);
    score_txt.setNumber(race.score);
    speed_o_meter.setP(race.camera.shoesspeed / sim::kMaxShoesSpeed);
    symbols.update({.pb_av = race.gear.pb_av, .invi_av = race.gear.invi_av, .sw_av = race.gear.sw_av},
                   race.gear.ninj_av);
    const sim::Vec runner = race.camera.onStage(race.player.pos);
    // The test uses stage coordinates, not those of the course: a living runner drawn at (100, 50)
    // fades the list, one at (100, 200) does not. A dead runner never does.
    mp_leaderboard.makeWay(!race.player.dead && kBehindLeaderboard.contains({runner.x, runner.y}));
    keys.visible = race.standing;
}

void MatchScreen::onEvent(const sim::Event& event) {
    using namespace sim::event;
    if (const auto* jump = std::get_if<BoxJumped>(&event)) screenov.show(*jump);
    if (const auto* kick = std::get_if<BoxKicked>(&event)) screenov.show(*kick);
    if (const auto* award = std::get_if<Achievement>(&event)) root.progress.addAchievement(award->id);
    if (const auto* cheat = std::get_if<Cheated>(&event)) root.account.banPlayer(std::string(cheat->reason));
    if (std::holds_alternative<ResultsDue>(event)) died();
    if (std::holds_alternative<Died>(event)) {
        root.sounds.musicChannel().setVolume(kMusicAfterDeath);
        // The own row leaves the group of those still running at once and sinks to the place of
        // its score.
        mp_leaderboard.updateHighscore(body.race().mp_id, body.race().score);
    }
}

// This runs inside the `apply` that delivered the event, and calls `apply` again to choose a rival
// to watch. The name is copied out while the race is at hand. If there is no one to watch,
// `specName` stays empty and `mp_fail` hides its caption. Dereferencing `rivalName` relies on each
// remote runner in the race having a view in `body`.
void MatchScreen::died() {
    std::string specName;
    body.apply([&](sim::Race& race) {
        if (const sim::RemoteRunner* specT = sim::specateRandomPlayer(race)) specName = *body.rivalName(specT->mp_id);
    });
    mp_fail.setup(body.race().score, specName);
}

}  // namespace pomvale::multiplayer
