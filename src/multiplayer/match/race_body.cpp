/*
 * Holds the simulated race together with the views that draw it, and passes changes between them.
 * Frames, keys, rivals' reports and spawns all go through `apply`, which brings the clock up to
 * date, makes the change, redraws and then tells the listeners. During a run, `note` also records
 * the timed steps in `proof_`, which is handed out through `runEnded` when the player dies. Each
 * rival in the race needs a view in `rivals_`, because `draw` looks it up without a fallback.
 */
#include "multiplayer/match/race_body.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "rules/sim/race/local_runner.h"
#include "run/event_pump.h"
#include "run/key_bindings.h"

namespace pomvale::multiplayer {

namespace {

constexpr double kNameStep = 11;

/// The least room between a rival's name and the screen's left edge.
constexpr double kNameEdgeRoom = 4;

}  // namespace

static_assert(sim::kRaceGroupCount == protocol::match::kGroupCount);

body_mp_1008::body_mp_1008(Place place, const sim::RaceGear& gear, std::string_view background, Random& random,
                           Mixer& mixer)
    : Node(std::move(place)), random_(random), mixer_(mixer), race_(Random(random.bits())) {
    race_.gear = gear;
    view_.setBackground(background);
    eachFrame([this] {
        // Steps are noted before they are applied, because `apply` may end the run and hand out
        // `proof_`, which would then lack the step that ended it.
        note(sim::RaceAct::Frame);
        apply([](sim::Race& race) { sim::loop(race); });
    });
    stage().keyDown.connect(*this, [this](const KeyEvent& event) { onKey(event, true); });
    stage().keyUp.connect(*this, [this](const KeyEvent& event) { onKey(event, false); });
}

void body_mp_1008::apply(const std::function<void(sim::Race&)>& change) {
    sim::advanceClock(race_, scheduler().now());
    change(race_);
    draw();
    // The reports are taken out of the race before they are emitted, so a listener that calls
    // `apply` again does not send them twice.
    for (const sim::Report& report : std::exchange(race_.reports, {})) reported.emit(report);
    run::pumpEvents(race_.events, mixer_, happened);
    changed.emit();
    // `runStart_` is reset before the signal, so a run ends only once, even if a listener calls
    // `apply`, and nothing more is noted after it.
    if (runStart_ && race_.player.dead) {
        runStart_.reset();
        runEnded.emit(proof_);
    }
}

// The view is built and stored first, and the race learns of the runner last. A wide name is
// raised by 11 for each rival already stored, so that of the third rival sits 22 higher. The
// player's own view is kept apart from `rivals_` and does not count.
void body_mp_1008::spawnPlayer(const Starter& starter, bool is_me) {
    const MatchProfile& profile = starter.profile;
    run::RunnerView& runner = view_.addRunner(is_me ? "player" : "rival_" + profile.playername, starter.mp_id);
    runner.setOutfit(profile.outfit, random_);
    runner.setColor(profile.skin);
    runner.name_txt.setText(profile.playername);
    runner.name_txt.visible = !is_me;
    // The runners start shoulder to shoulder, so long names are stacked.
    if (runner.name_txt.size().width > sim::kRunnerWidth) runner.name_txt.y -= kNameStep * rivals_.size();
    (is_me ? player : rivals_[starter.mp_id]) = runner;
    // `apply` draws at the end, and `rivals_.at` would throw for a rival whose view was not stored
    // yet.
    apply([&](sim::Race& race) {
        if (is_me) return sim::spawnOwnPlayer(race, starter.mp_id, starter.x);
        sim::spawnPlayer(race, starter.mp_id, starter.x, profile.outfit.shoes);
    });
}

void body_mp_1008::removePlayer(unsigned mp_id) {
    // An unknown id yields an empty handle and is skipped. The view can go first, since nothing is
    // drawn until the race has dropped the runner as well.
    if (const auto rival = rivals_.extract(mp_id)) rival.mapped().remove();
    note(sim::RaceAct::Leave, mp_id);
    apply([&](sim::Race& race) { sim::removePlayer(race, mp_id); });
}

void body_mp_1008::startRun(std::uint64_t seed) {
    // Reseeded before `startRoundRun`, so what that run draws at random follows from `seed`.
    race_.random = Random(seed);
    proof_ = {};
    runStart_ = scheduler().now();
    apply(sim::startRoundRun);
}

bool body_mp_1008::hear(const protocol::Message& heard, const sim::HeardReport& report) {
    bool applied = false;
    apply([&](sim::Race& race) { applied = sim::applyReport(race, report.sender, report.report); });
    // A report is noted only after it was accepted, and only if the run is still going. Each
    // `Rival` step therefore matches one entry of `heard`, in the same order.
    if (applied && runStart_) {
        note(sim::RaceAct::Rival);
        proof_.heard.push_back(heard);
    }
    return applied;
}

void body_mp_1008::note(sim::RaceAct act, std::uint32_t arg) {
    // Times count from the start of the run: a key pressed at 5250 ms in a run begun at 5000 is
    // noted at 250.
    if (runStart_) proof_.steps.push_back({.at = scheduler().now() - *runStart_, .act = act, .arg = arg});
}

std::optional<std::string> body_mp_1008::rivalName(unsigned mp_id) const {
    const auto rival = rivals_.find(mp_id);
    return rival == rivals_.end() ? std::nullopt : std::optional(rival->second->name_txt.text());
}

void body_mp_1008::onKey(const KeyEvent& event, bool down) {
    const std::optional<sim::Control> control = run::controlOf(event.key);
    // Keys that control nothing leave neither a step nor a redraw.
    if (!control) return;
    note(down ? sim::RaceAct::KeyDown : sim::RaceAct::KeyUp, static_cast<std::uint32_t>(*control));
    apply([&](sim::Race& race) { down ? sim::keydown(race, *control) : sim::keyup(race, *control); });
}

void body_mp_1008::draw() {
    if (player) player->show(race_.player);
    for (const sim::RemoteRunner& rival : race_.players) {
        run::RunnerView& runner = *rivals_.at(rival.mp_id);
        runner.show(rival);
        // The glow of invincibility leaves only outlines, and would make a blot of the name.
        runner.name_txt.visible = !rival.is_invi;
        // A rival near the left edge, as at the start, keeps the whole of its name on the screen.
        const double viewLeft = -race_.camera.x;
        const double halfName = runner.name_txt.size().width / 2;
        // The offset is relative to the runner. With the view's left edge at 0, half a name of 30
        // and the runner at 20, it is 4 + 30 - 20 = 14. Farther right the sum turns negative and
        // the name stays centred at 0.
        runner.name_txt.x = std::max(0.0, viewLeft + kNameEdgeRoom + halfName - runner.x);
    }
    view_.update();
}

}  // namespace pomvale::multiplayer
