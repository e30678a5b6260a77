/*
 * Answers a troller's call by joining the troll room, then ties the run on the screen to that
 * room. welcome makes the tie: it switches the run's log on, sends it out every 250 ms and passes
 * the run's verdict on the box to the room. run_ is set while a run is tied, and a trolledBy that
 * is not empty turns further calls away. The troll ends in cutTroll when this side leaves, or in
 * trollVictimDisconnect when the room is lost.
 */
#include "troll/victim.h"

#include "net/rooms.h"
#include "protocol/rooms/troll.h"
#include "rules/sim/solo/death.h"
#include "run/run_screen.h"
#include "shell/game_root.h"
#include "troll/chat/trolled_display.h"
#include "troll/outfit_json.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;
namespace wire = protocol::troll;

/// How often the run's log goes out to the troller.
constexpr Millis kFlushEvery = 250ms;
constexpr Millis kTrolledDisplayAfter = 600ms;
constexpr Millis kLaughAfter = 400ms;
constexpr Point kTrolledDisplayAt{kStageWidth / 2 + 10, kStageHeight / 2};

}  // namespace

TrollVictim::TrollVictim(shell::GameRoot& root) : root_(root), scope_(root.scheduler()), troll_(root.scheduler()) {
    // Listens on scope_ and not on troll_, which restarts with each troll; the next call would go
    // unheard otherwise.
    root.core.on(scope_, wire::kTrollerCalls,
                 [this](const std::string&, const std::string& trollerUid) { trollConnectTo(trollerUid); });
}

void TrollVictim::trollConnectTo(const std::string& trollerUid) {
    if (trolled() || trollerUid.empty()) return;
    troll_.restart();
    // Set before the join is asked for, so that a second call arriving meanwhile is turned away. A
    // failed join clears it, and calls are taken again.
    trolledBy = trollerUid;
    const catalog::Outfit outfit = root_.account.stats ? root_.account.stats->outfit : catalog::Outfit{};
    root_.client.rooms.joinRoom(
        troll_, wire::roomIdFor(trollerUid), {{std::string(wire::kOutfitKey), outfitJsonOf(outfit)}},
        [this](net::RoomConnection room) { handleTrollVictimJoin(std::move(room)); },
        [this](const net::Error&) { trolledBy.clear(); });
}

void TrollVictim::handleTrollVictimJoin(net::RoomConnection room) {
    trollconn = std::move(room);
    trollconn.onDisconnect(troll_, [this] { trollVictimDisconnect(); });
    trollconn.onMessage(troll_, [this](const protocol::Message& message) { trollVictimMessage(message); });
}

void TrollVictim::trollVictimMessage(const protocol::Message& message) {
    wire::kWelcome.match(message, [this] { welcome(); });
    wire::kNow.match(message, [this] {
        // The troller's world starts empty: what already stands ahead goes into the new log first.
        if (run_) {
            run_->engine().apply([](sim::Run& run) {
                run.log.restart(run.now);
                sim::logPlacedGroups(run);
            });
        }
    });
    if (const auto box = wire::readBox(message); box && run_) {
        run_->engine().dropTrollBox(static_cast<std::int32_t>(box->x), static_cast<std::int32_t>(box->y));
    }
    wire::kTrolledBy.match(message, [this](const std::string& name, const std::string& outfit) {
        // Set at once, 600 ms before the display opens. If the room is lost in between,
        // trollVictimDisconnect then keeps run_, which closeTrolledDisp needs to bring up the
        // results.
        verdictHeld_ = true;
        if (run_) run_->engine().apply(sim::holdResultsForTroller);
        // Name and outfit are captured by value, because the timer fires long after this handler
        // has returned.
        troll_.after(kTrolledDisplayAfter, [this, name, outfit] { showTrolled(name, outfit); });
        troll_.after(kLaughAfter, [this] { root_.sounds.play("laugh"_sound); });
    });
    wire::kChat.match(message, [this](const std::string& line) {
        if (trolledby_disp) trolledby_disp->gotMsg(false, line);
    });
}

void TrollVictim::welcome() {
    auto* screen = root_.screen<run::RunScreen>();
    // A second welcome for a tied run stops here too; it would connect the listeners twice and
    // send each verdict twice.
    if (!screen || !screen->trollable() || run_) return;
    run_ = *screen;
    screen->leaving.connect(troll_, [this] {
        // The screen is on its way out: its run has nothing more to show.
        run_ = {};
        cutTroll();
    });
    screen->engine().happened.connect(troll_, [this](const sim::Event& event) {
        if (const auto* verdict = std::get_if<sim::event::TrollVerdict>(&event)) {
            trollconn.send(verdict->trolled ? wire::kBoxKilled() : wire::kBoxMissed());
        }
    });
    screen->engine().apply([](sim::Run& run) {
        run.log.mp_logging = true;
        run.trollConnected = true;
    });
    mp_log_flush_to = troll_.every(kFlushEvery, [this] { flush_log(); });
}

void TrollVictim::flush_log() {
    if (!run_) return;
    std::string text;
    // Taking the text leaves an empty log behind, so each entry goes out once. An empty text is
    // sent as well, and the troller's side ends its wait for the victim on any log text.
    run_->engine().apply([&text](sim::Run& run) { text = std::exchange(run.log.mp_log, {}); });
    trollconn.send(wire::kLog(std::move(text)));
}

void TrollVictim::showTrolled(const std::string& name, const std::string& outfitJson) {
    trollername = name;
    trolledby_disp.remove();
    auto& display = root_.add<trolled_disp>("trolledby_disp", kTrolledDisplayAt, root_, name);
    display.init(trolledBy, name, outfitFromJsonText(outfitJson));
    display.sent = [this](const std::string& line) { trollconn.send(wire::kChat(line)); };
    display.closed = [this] { closeTrolledDisp(); };
    trolledby_disp = display;
}

void TrollVictim::closeTrolledDisp() {
    trolledby_disp.remove();
    // The held results are shown first, while run_ is still set; cutTroll lets go of it.
    if (run_) run_->engine().apply(sim::showstats);
    cutTroll();
}

void TrollVictim::cutTroll() {
    mp_log_flush_to.cancel();
    if (run_) run_->engine().apply(sim::trollerLost);
    // Emptied before the room is left, so that a trollVictimDisconnect set off by leaving finds no
    // run and does not report the loss twice.
    run_ = {};
    trollconn.disconnect();
    trolledBy.clear();
    // Left set, it would make the next troll's disconnect hold on to a run that has no kill to
    // show.
    verdictHeld_ = false;
    troll_.restart();
}

void TrollVictim::trollVictimDisconnect() {
    mp_log_flush_to.cancel();
    // A new call is welcome from here on. Unlike cutTroll, this leaves troll_ running, so a
    // display that is still due comes up.
    trolledBy.clear();
    // A kill that was owned up to still shows who did it, and the results follow when that is closed.
    if (verdictHeld_ || !run_) return;
    run_->engine().apply(sim::trollerLost);
    run_ = {};
}

}  // namespace pomvale::troll
