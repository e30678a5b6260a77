/*
 * Wraps the solo engine in what a classic run needs around it: account totals, rank, music,
 * retries, second chances and the proof sent to the server. Events from the rules arrive in book,
 * which updates the account and the HUD. After a run, showstats offers the ways on as callbacks,
 * and an option that does not apply is simply left unset. Retry and revive go back through
 * body.act, so they are kept in the same proof as the play before them.
 */
#include "run/classic_run.h"

#include "protocol/rooms/core.h"
#include "rules/numbers.h"
#include "rules/sim/solo/death.h"
#include "rules/sim/solo/life_cycle.h"
#include "run/results/chips.h"
#include "run/run_setup.h"
#include "shell/game_root.h"

namespace pomvale::run {
namespace {

constexpr int kGuestRetries = 2;
constexpr double kMourningVolume = 0.5;

}  // namespace

ClassicRun::ClassicRun(Place place, shell::GameRoot& root) : ClassicRun(std::move(place), root, endlessSetup(root)) {}

// Takes the ticket first and hands it on as an argument, because the base class needs its seed
// before ticket_ is initialised.
ClassicRun::ClassicRun(Place place, shell::GameRoot& root, sim::RunSetup setup)
    : ClassicRun(std::move(place), root, std::move(setup), root.tickets.take()) {}

// Without a ticket the run still plays, on a local random seed, but sendProof then sends nothing.
ClassicRun::ClassicRun(Place place, shell::GameRoot& root, sim::RunSetup setup,
                       std::optional<shell::RunTickets::Ticket> ticket)
    : RunScreen(std::move(place), root, std::move(setup), ticket ? ticket->seed : root.random.bits()), ticket_(ticket) {
    body.setProofStart(proofStartOf(root, body.run().setup));
    if (auto& stats = root.account.stats; stats && body.run().can().football) {
        body.apply([&](sim::Run& run) { run.football.fbbest = toInt(stats->run.fbbest); });
        // The stats are held by reference and tested again on each change, as they may have been
        // emptied since the run was opened.
        body.changed.connect(*this, [this, &stats] {
            if (stats && body.run().football.newBest) stats->run.fbbest = body.run().football.fbbest;
        });
    }
    body.happened.connect(*this, &ClassicRun::book);
    root.progress.extraXpEarned.connect(
        *this, [this](double xp) { body.apply([xp](sim::Run& run) { run.feats.xtra_xp += toInt(xp); }); });
    root.progress.ingame = true;
    playMusic({.times = 99});
    do_rank_update();
    startCountdown();
}

void ClassicRun::book(const sim::Event& event) {
    using namespace sim::event;
    shell::AccountRecord& account = root.account;
    // The totals are added to the account before the flush, so that the flush finds them there.
    if (const auto* life = std::get_if<Totals>(&event)) {
        account.totals.all_meters += life->meters;
        account.totals.all_jumps += life->jumps;
        account.totals.all_ninjakicks += life->ninjakicks;
        root.progress.flushProgressStats();
    } else if (const auto* marker = std::get_if<MarkerPassed>(&event)) {
        if (marker->paid) hud_.flashMarkerXp();
        do_rank_update();
    } else if (std::holds_alternative<ChipCollected>(event)) {
        giveSingle2ndChanceChip(account);
    } else if (std::holds_alternative<Died>(event)) {
        root.sounds.musicChannel().setVolume(kMourningVolume);
    } else if (std::holds_alternative<Revived>(event)) {
        // Undoes the lowered volume set on death. A revive relies on this branch for the music and
        // the ingame flag, since use2ndChanceChip sets neither.
        root.sounds.musicChannel().setVolume(1);
        root.progress.ingame = true;
    }
}

void ClassicRun::showstats() {
    WaysOn ways{.back = [this] { root.showMenu(); }, .prove = [this] { sendProof(); }};
    if (!terminateOfflinePlay()) ways.retry = [this] { retry(); };
    // A second chance is offered once, and not in a daily challenge.
    const bool mayRevive = !body.run().used2ndChance && body.run().setup.daily == sim::Daily::None;
    if (mayRevive) ways.useChip = [this] { use2ndChanceChip(); };
    if (const auto& open = root.features.levels.openChallengeWindow; open && !root.account.isGuest()) {
        // The callback keeps its own copy of `open`, so it does not depend on the feature's slot
        // later.
        ways.challenge = [this, open] { open(body.run().score, body.run().feats.boxjump_highscore); };
    }
    youfail_mc.show(root, body.run(), std::move(ways));
}

void ClassicRun::retry() {
    youfail_mc.rewind();
    body.apply([this](sim::Run& run) { run.setup.friendsHighscores = friendScores(root); });
    // A daily challenge is run without the bought power-ups, every time.
    const sim::RunSetup& setup = body.run().setup;
    const sim::PowerUps owned = setup.daily == sim::Daily::None ? ownedPowerUps(root) : setup.owned;
    // The power-ups travel as the step's argument and so enter the proof, unlike the friends'
    // scores, which are set through apply.
    body.act(sim::Act::Respawn, sim::ownedBits(owned));
    root.progress.ingame = true;
    playMusic({.volume = 0.7, .times = 3});
    do_rank_update();
}

void ClassicRun::use2ndChanceChip() {
    stage().focusGame();
    // The chip must be taken before the revive; if that fails, the result panel stays as it is.
    if (!take2ndChanceChip(root.account)) return;
    root.sounds.play("schancesound"_sound);
    youfail_mc.rewind();
    body.act(sim::Act::Revive);
}

void ClassicRun::sendProof() {
    if (ticket_) root.core.send(protocol::core::kRunProof(ticket_->id, body.proof().text()), "");
}

bool ClassicRun::terminateOfflinePlay() const {
    // With the limit at 2, a guest whose cgame_plays has reached 2 gets no retry.
    return root.account.isGuest() && body.run().cgame_plays >= kGuestRetries;
}

void ClassicRun::playMusic(Playback playback) {
    if (!root.music.all_sound_muted()) root.sounds.playMusic("mix2"_sound, playback);
}

void ClassicRun::do_rank_update() {
    hud_.rank_disp.updateRank(root.social.getLocalRankByScore(body.run().score));
}

SoloRun::SoloRun(shell::GameRoot& root) {
    // The hook captures only root, so it does not need this SoloRun to stay alive, but root must
    // outlive it.
    root.features.run.startSoloRun = [&root] { root.show<ClassicRun>(shell::Frame::kRun); };
}

}  // namespace pomvale::run
