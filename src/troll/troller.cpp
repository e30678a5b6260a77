/*
 * Takes one troll from the pick to its result. startTrollFor calls the victim and creates the
 * troll room; from then on that room's messages drive everything: they open the view, feed it the
 * log and the box, and bring the verdict. Listeners and delayed steps hang on the scope troll_, so
 * restarting it silences what is left of a troll. The flags trollover, failed_ and victimLeft_
 * tell trollDisconnect what the loss of the room means at that point.
 */
#include "troll/troller.h"

#include "net/rooms.h"
#include "protocol/rooms/troll.h"
#include "shell/game_root.h"
#include "troll/chat/result_window.h"
#include "troll/outfit_json.h"
#include "troll/view/troll_view.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;
namespace wire = protocol::troll;

constexpr Millis kVictimIdle{wire::kVictimIdleMillis};
/// The verdict sinks in before the result window comes up.
constexpr Millis kResultAfter = 2000ms;
constexpr Millis kLaughAfter = 400ms;

}  // namespace

Troller::Troller(shell::GameRoot& root) : root_(root), troll_(root.scheduler()) {}

void Troller::openTrollW() {
    closeTrollW();
    auto& window = root_.open<troll_window>("troll_w");
    window.picked = [this](const Victim& victim) { startTrollFor(victim); };
    // Giving up on the wait gives up on the troll.
    window.cancelled = [this] { stopTroll(); };
    troll_w = window;
}

void Troller::closeTrollW() {
    troll_w.remove();
}

void Troller::startTrollFor(const Victim& victim) {
    // The old troll goes before the new uid is set, because stopTroll clears troll_victim.
    stopTroll();
    closeTrollCanvas(false);
    closeTrollResultW();
    // A failed_ left over from the last troll would make trollDisconnect ignore the loss of the
    // new room.
    trollover = failed_ = victimLeft_ = false;
    troll_victim = victim.uid;
    troll_victim_name = victim.name;

    const std::string& ownName = root_.account.fbname;
    // The victim's core room passes the call on; nothing more is wanted there.
    root_.client.rooms.joinRoom(troll_, std::string(protocol::core::kRoomIdPrefix) + victim.name, {{"name", ownName}},
                                [ownName](net::RoomConnection visit) { visit.send(wire::kGettingTroll(ownName)); }, {});

    const catalog::Outfit outfit = root_.account.stats ? root_.account.stats->outfit : catalog::Outfit{};
    root_.client.rooms.createJoinRoom(
        troll_,
        {.id = wire::roomIdFor(root_.account.fbuid),
         .type = wire::kRoomType,
         .visible = true,
         .roomData = {{std::string(wire::kVictimKey), victim.uid}},
         .joinData = {{std::string(wire::kOutfitKey), outfitJsonOf(outfit)}}},
        [this](net::RoomConnection room) { handleTrollJoin(std::move(room)); },
        [this](const net::Error& error) { handleTrollError(error); });
}

void Troller::stopTroll() {
    // The scope goes first. It holds the disconnect listener, so leaving the room on purpose is
    // not reported as a victim who disconnected.
    troll_.restart();
    trollconn.disconnect();
    log_timeout_to.cancel();
    troll_victim.clear();
}

void Troller::handleTrollJoin(net::RoomConnection room) {
    trollconn = std::move(room);
    trollconn.onDisconnect(troll_, [this] { trollDisconnect(); });
    trollconn.onMessage(troll_, [this](const protocol::Message& message) { trollMessage(message); });
}

void Troller::handleTrollError(const net::Error&) {
    // The empty uid turns trolling() false; a picker that is still open goes back to its list.
    troll_victim.clear();
    if (troll_w) troll_w->handleTrollError();
    root_.alert("Couldnt connect");
}

void Troller::trollMessage(const protocol::Message& message) {
    wire::kVictimJoined.match(message, [this](const std::string& outfit, const std::string& background) {
        connectedWithVictim(outfitFromJsonText(outfit), background);
    });
    wire::kLog.match(message, [this](const std::string& text) {
        // The timeout covers only the wait for the first log text after connectedWithVictim. Later
        // pauses in the log do not start it again.
        log_timeout_to.cancel();
        if (trollcanvas) trollcanvas->interpretLog(text);
    });
    wire::kNow.match(message, [this] {
        if (trollcanvas) trollcanvas->restartClock();
    });
    wire::kTimeLeft.match(message, [this](protocol::Integer seconds) {
        if (trollcanvas)
            trollcanvas->victim_disp.updateTime(
                static_cast<int>(std::clamp<protocol::Integer>(seconds, 0, wire::kTimeLimitSeconds)));
    });
    wire::kTimeout.match(message, [this] {
        stopTroll();
        root_.alert("You ran out of time!");
        closeTrollCanvas(false);
    });
    if (const auto box = wire::readBox(message); box && trollcanvas) {
        trollcanvas->spawnTrollBox(static_cast<int>(box->x), static_cast<int>(box->y));
    }
    wire::kTrollFailed.match(message, [this] {
        // Set at once, not with the window: if the room closes within the next 2000 ms,
        // trollDisconnect sees the flag and returns without restarting troll_, so the result still
        // comes up.
        failed_ = true;
        troll_.after(kResultAfter, [this] { showTrollResultW(false); });
    });
    wire::kTrollWorked.match(message, [this] {
        trollover = true;
        troll_.after(kResultAfter, [this] { showTrollResultW(true); });
        troll_.after(kLaughAfter, [this] { root_.sounds.play("laugh"_sound); });
    });
    wire::kChat.match(message, [this](const std::string& line) {
        if (trollresult_w) trollresult_w->gotMsg(false, line);
    });
}

void Troller::trollDisconnect() {
    troll_victim.clear();
    if (failed_) return;
    // No verdict yet, so the troll is over: the view closes, and the restart drops any timer still
    // due.
    if (!trollover) {
        closeTrollCanvas(false);
        if (troll_w) troll_w->handleTrollError();
        troll_.restart();
        root_.alert("Victim disconnected!");
        return;
    }
    // After a kill the result stands. If the room is lost 500 ms after the verdict, the window
    // does not exist yet, and showTrollResultW tells it when it opens at 2000 ms.
    victimLeft_ = true;
    if (trollresult_w) trollresult_w->victimDisconnected();
}

void Troller::connectedWithVictim(const catalog::Outfit& outfit, const std::string& background) {
    troll_victim_outfit = outfit;
    closeTrollW();
    openTrollCanvas(outfit, background);
    // Started last: openTrollCanvas goes through closeTrollCanvas, which cancels this timer.
    log_timeout_to = troll_.after(kVictimIdle, [this] { victimTimeout(); });
}

void Troller::openTrollCanvas(const catalog::Outfit& outfit, const std::string& background) {
    closeTrollCanvas(false);
    auto& view = root_.add<trollcanvas_w>("trollcanvas", {}, root_);
    view.init(troll_victim, troll_victim_name, outfit, background);
    view.boxPlaced = [this](int x, int y) { trollconn.send(wire::kBox(x, y)); };
    view.closed = [this] { closeTrollCanvas(); };
    trollcanvas = view;
}

// With `disconnect` the whole troll ends, as when the view is closed by its button or the victim
// times out. Callers pass false where the room is already left or lost, or is still needed for the
// result and the chat.
void Troller::closeTrollCanvas(bool disconnect) {
    log_timeout_to.cancel();
    if (trollcanvas) trollcanvas->unloadAll();
    trollcanvas.remove();
    if (disconnect) stopTroll();
}

void Troller::victimTimeout() {
    closeTrollCanvas();
    root_.alert("Victim timed out!");
}

void Troller::showTrollResultW(bool success) {
    closeTrollCanvas(false);
    closeTrollResultW();
    auto& window = root_.open<trollresult_window>("trollresult_w", troll_victim_name);
    window.init(success, troll_victim, troll_victim_name, troll_victim_outfit);
    window.sent = [this](const std::string& line) { trollconn.send(wire::kChat(line)); };
    window.closed = [this] { closeTrollResultW(); };
    trollresult_w = window;
    if (victimLeft_) window.victimDisconnected();
    // A miss has no use for the room any more. This comes after init, because stopTroll clears the
    // uid that init is given. After a kill the room is kept, since the chat lines go through it.
    if (!success) stopTroll();
}

void Troller::closeTrollResultW() {
    if (trollresult_w) trollresult_w->unloadAll();
    trollresult_w.remove();
}

}  // namespace pomvale::troll
