#include "run/classic_run.h"

#include "platform/core/numbers.h"
#include "run/results/chips.h"
#include "run/run_setup.h"
#include "run/sim/solo/death.h"
#include "run/sim/solo/life_cycle.h"
#include "shell/account/player.h"

namespace pomvale::run {
namespace {

constexpr int kGuestRetries = 2;
constexpr double kMourningVolume = 0.5;

}  // namespace

ClassicRun::ClassicRun(Place place, RunHost& host) : RunScreen(std::move(place), host, endlessSetup(host)) {
    if (auto& stats = host.player().account.stats; stats && body.run().can().football) {
        body.apply([&](sim::Run& run) { run.football.fbbest = toInt(stats->fbbest); });
        body.changed.connect(*this, [this, &stats] {
            if (stats && body.run().football.newBest) stats->fbbest = body.run().football.fbbest;
        });
    }
    body.happened.connect(*this, &ClassicRun::book);
    collectAwardXp();
    playMusic({.times = 99});
    do_rank_update();
    startCountdown();
}

ClassicRun::~ClassicRun() {
    host_.setIngame({});
}

void ClassicRun::book(const sim::Event& event) {
    using namespace sim::event;
    shell::AccountRecord& account = host_.player().account;
    if (const auto* life = std::get_if<Totals>(&event)) {
        account.totals.all_meters += life->meters;
        account.totals.all_jumps += life->jumps;
        account.totals.all_ninjakicks += life->ninjakicks;
        host_.flushProgressStats();
    } else if (const auto* marker = std::get_if<MarkerPassed>(&event)) {
        if (marker->paid) hud_.flashMarkerXp();
        do_rank_update();
    } else if (std::holds_alternative<ChipCollected>(event)) {
        giveSingle2ndChanceChip(account);
    } else if (std::holds_alternative<Died>(event)) {
        host_.mixer().musicChannel().setVolume(kMourningVolume);
    } else if (std::holds_alternative<Revived>(event)) {
        host_.mixer().musicChannel().setVolume(1);
        collectAwardXp();
    }
}

void ClassicRun::showstats() {
    WaysOn ways{.back = [this] { host_.showMenu(); }};
    if (!terminateOfflinePlay()) ways.retry = [this] { retry(); };
    const bool mayRevive = !body.run().used2ndChance && body.run().setup.daily == sim::Daily::None;
    if (mayRevive) ways.useChip = [this] { use2ndChanceChip(); };
    youfail_mc.show(host_, body.run(), std::move(ways));
}

void ClassicRun::retry() {
    youfail_mc.rewind();
    body.apply([this](sim::Run& run) {
        run.setup.owned = ownedPowerUps(host_);
        run.setup.friendsHighscores = host_.friendsHighscores();
        sim::respawn(run);
    });
    collectAwardXp();
    playMusic({.volume = 0.7, .times = 3});
    do_rank_update();
}

void ClassicRun::use2ndChanceChip() {
    stage().focusGame();
    if (!take2ndChanceChip(host_.player().account)) return;
    host_.mixer().play("schancesound"_sound);
    youfail_mc.rewind();
    body.apply(sim::preRevive);
}

bool ClassicRun::terminateOfflinePlay() const {
    return host_.player().account.isGuest() && body.run().cgame_plays >= kGuestRetries;
}

void ClassicRun::collectAwardXp() {
    host_.setIngame(guard([this](int xp) { body.apply([xp](sim::Run& run) { run.feats.xtra_xp += xp; }); }));
}

void ClassicRun::playMusic(Playback playback) {
    if (!host_.musicMuted()) host_.mixer().playMusic("mix2"_sound, playback);
}

void ClassicRun::do_rank_update() {
    hud_.rank_disp.updateRank(host_.getLocalRankByScore(body.run().score));
}

}  // namespace pomvale::run
