/*
 * Ties the engine of a solo run to the screen around it. Touch buttons and the countdown send acts
 * into `body`, whose `happened` signal brings events back to the HUD, the account and the mode's
 * own hooks, while `changed` makes `update` lay everything out again from the run's state.
 */
#include "run/run_screen.h"

#include "platform/audio/mixer.h"
#include "rules/sim/solo/controls.h"
#include "run/run_setup.h"
#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::run {

// Members are built in the order the class declares them, so `body` has to stay above `hud_`,
// which takes its run.
RunScreen::RunScreen(Place place, shell::GameRoot& root, sim::RunSetup setup, std::uint64_t seed)
    : Screen(std::move(place), root),
      backdrop(at("")),
      body(at("body"), std::move(setup), seed, root.sounds),
      hud_(*this, body.run()),
      keys(at("keys", kStageCentre.x, 428)),
      start_mc(at("start_mc", kStageCentre.x, 190), root.sounds, [this] { body.act(sim::Act::Go); }),
      paused_screen(at("paused_screen")),
      jump_btn(at("jump_btn", 548, 402), "hud/jump"_art, theme::kAction, "Jump"),
      slide_btn(at("slide_btn", 52, 402), "hud/slide"_art, theme::kSecond, "Slide") {
    body.view().setOutfit(runnerOutfit(root), root.random);
    if (const auto& stats = root.account.stats) {
        backdrop.setBackground(stats->bg);
        body.view().setBackground(stats->bg);
    }

    // The jump button sends a third act, `Special`, when it is clicked, on top of those for press
    // and release. The slide button has no such act.
    jump_btn.onPress([this] { body.act(sim::Act::JumpPressed); });
    jump_btn.letGo = [this] { body.act(sim::Act::JumpReleased); };
    jump_btn.onClick([this] { body.act(sim::Act::Special); });
    slide_btn.onPress([this] { body.act(sim::Act::SlidePressed); });
    slide_btn.letGo = [this] { body.act(sim::Act::SlideReleased); };

    body.happened.connect(*this, &RunScreen::onEvent);
    body.changed.connect(*this, &RunScreen::update);
    stage().focusGame();
    root.progress.ingame = false;
    root.sounds.musicChannel().stop();
    // Sets the first layout without waiting for a `changed` signal. Until it runs, the buttons,
    // the key legend and the pause screen have not been matched to the run.
    update();
}

void RunScreen::leave() {
    // Listeners hear of the leaving first, before the progress flag is cleared and the music
    // stops.
    leaving.emit();
    root.progress.ingame = false;
    root.sounds.musicChannel().stop();
}

void RunScreen::startCountdown() {
    // The runner is told to stand before the countdown starts; `Go` follows from the callback
    // given to `start_mc`.
    body.act(sim::Act::Stand);
    start_mc.start();
}

// An event holds one alternative at a time, so at most one of these tests matches.
void RunScreen::onEvent(const sim::Event& event) {
    using namespace sim::event;
    if (const auto* jump = std::get_if<BoxJumped>(&event)) hud_.screenov.show(*jump);
    if (const auto* kick = std::get_if<BoxKicked>(&event)) hud_.screenov.show(*kick);
    if (const auto* flash = std::get_if<NeonFlash>(&event)) {
        root.particles.addParticleFlash(flash->pos.x, flash->pos.y, {.neon = &body, .small = flash->small});
    }
    if (const auto* award = std::get_if<Achievement>(&event)) root.progress.addAchievement(award->id);
    if (const auto* cheat = std::get_if<Cheated>(&event)) root.account.banPlayer(std::string(cheat->reason));
    if (std::holds_alternative<ResultsDue>(event)) showstats();
    if (std::holds_alternative<LevelWon>(event)) winLevel();
}

void RunScreen::update() {
    const sim::Run& run = body.run();
    backdrop.follow(run.camera);
    hud_.update();
    paused_screen.visible = run.paused_screen;
    start_mc.alpha = run.paused_screen ? 0 : 1;
    const bool touch = root.settings.variant != "PC";
    // The legend belongs to the "PC" variant and shows only while the countdown plays unpaused.
    // The touch buttons belong to the other variants, and also need a living runner that can be
    // steered.
    keys.visible = start_mc.playing() && !run.paused_screen && !touch;
    jump_btn.visible = slide_btn.visible = touch && body.steerable && !run.player.dead;
}

}  // namespace pomvale::run
