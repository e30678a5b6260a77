/*
 * Runs one published level again and again and reports each end to the web service. Winning and
 * losing both come to levelOver, which takes the steering away, shows the panel and sends the
 * result; from there the player retries, goes back to the browser or leaves. One ticket, if there
 * was one to take, serves the whole screen: it seeds the run and goes out with every proof.
 */
#include "levels/play/play_screen.h"

#include "levels/browser/level_browser.h"
#include "levels/level_layout.h"
#include "protocol/web/levels.h"
#include "run/run_setup.h"
#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

constexpr Millis kRetryDelay = 600ms;
/// The run is won this far beyond the flag.
constexpr double kPastTheFlag = 20;

}  // namespace

PlayScreen::PlayScreen(Place place, shell::GameRoot& root, PublishedLevel level, const sim::LevelText& text,
                       Ref<levelbrowser> browser)
    : PlayScreen(std::move(place), root, std::move(level), text, browser, root.tickets.take()) {}

// A second constructor, so that the ticket is taken once and both the seed and ticket_ come from
// it.
PlayScreen::PlayScreen(Place place, shell::GameRoot& root, PublishedLevel level, const sim::LevelText& text,
                       Ref<levelbrowser> browser, std::optional<shell::RunTickets::Ticket> ticket)
    : RunScreen(std::move(place), root, run::levelSetup(root), ticket ? ticket->seed : root.random.bits()),
      ticket_(ticket),
      levelinfo(std::move(level)),
      browser_(browser) {
    levelover_disp.retry_btn.onClick([this] { retryLevel(); });
    levelover_disp.levelbrowser_btn.onClick([this] { reopenBrowser(); });
    levelover_disp.back_btn.onClick([this] { leaveLevel(); });
    stage().keyDown.connect(*this, &PlayScreen::levelover_keydown);
    // Checked each frame, since the browser can be gone while this screen lives.
    eachFrame([this] { levelover_disp.levelbrowser_btn.setEnabled(static_cast<bool>(browser_)); });

    body.setProofStart(run::proofStartOf(root, run::levelSetup(root)));
    body.apply([&](sim::Run& run) { buildLevel(run, text); });
    startCountdown();
}

void PlayScreen::levelOver(bool won) {
    const sim::Run& run = body.run();
    // Rounded up to a tenth of a second: at 30 frames a second, 100 steps are 3.33 s and read 3.4.
    const std::string level_runtime = numberText(std::ceil(run.ransteps * 10.0 / kFramesPerSecond) / 10);
    // A loss is measured against the point where the run is won: with that at 1000, a player at x
    // 250 has made 0.25, shown as 25%.
    const double progress = won ? 1 : run.player.pos.x / (run.level->winflag + kPastTheFlag);
    const std::string percent = numberText(roundHalfUp(progress * 100)) + "%";

    body.steerable = false;
    levelover_disp.show(won, won ? "Time: " + level_runtime + " sec" : percent, progress);
    root.sounds.play("showpotsound"_sound);
    const Form query = {{protocol::web::kAccessTokenKey, root.access_token},
                        {protocol::levels::kWonKey, won ? "1" : "0"},
                        {protocol::levels::kIdKey, std::to_string(levelinfo.id)},
                        {protocol::levels::kProgressKey, won ? level_runtime + " seconds" : percent}};
    // Without a ticket the run counts nothing, but the keys still tell how it went.
    if (!ticket_) return root.client.web.get(*this, protocol::levels::kPlayPath, query);
    root.client.web.post(*this, withQuery(protocol::levels::kPlayPath, query),
                         {{protocol::levels::kTicketKey, std::to_string(ticket_->id)},
                          {protocol::levels::kProofKey, body.proof().text()}});
}

void PlayScreen::levelover_keydown(const KeyEvent& event) {
    const bool browsing = browser_ && browser_->visible;
    // A held key does not count, so Space still down from the run cannot restart it. Since
    // retryLevel hides the panel at once, a second press during the delay is ignored too.
    if (event.key == Key::Space && !event.repeat && !event.typing && levelover_disp.visible && !browsing) retryLevel();
}

void PlayScreen::voteLevel(bool liked) {
    root.client.web.get(*this, protocol::levels::kVotePath,
                        {{protocol::web::kAccessTokenKey, root.access_token},
                         {protocol::levels::kVoteKey, liked ? "1" : "0"},
                         {protocol::levels::kIdKey, std::to_string(levelinfo.id)}});
}

void PlayScreen::retryLevel() {
    levelover_disp.visible = false;
    body.steerable = true;
    after(kRetryDelay, [this] { body.act(sim::Act::Retry); });
}

void PlayScreen::reopenBrowser() {
    if (!browser_) return;
    browser_->visible = true;
    browser_->refresh();
}

void PlayScreen::leaveLevel() {
    // The root opened the browser, so leaving this screen has to remove it, or it would stay
    // behind, hidden.
    browser_.remove();
    root.showMenu();
}

}  // namespace pomvale::levels
