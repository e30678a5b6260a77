/*
 * Carries one visit to the slot room from the button press to the closed window. A press starts a
 * join, the join hands over its connection, and the first hello text then either opens the window
 * or ends in an alert. Results and errors go to that window only while it exists. The handlers are
 * registered with visit_, which is restarted whenever the room is left, so the next opening starts
 * with none of the old ones.
 */
#include "items/rare_slots/rare_slots.h"

#include "items/rare_slots/rare_slot_window.h"
#include "net/rooms.h"
#include "protocol/rooms/rare_slots.h"
#include "shell/game_root.h"
#include "shell/menu/main_menu.h"

namespace pomvale::items {

using namespace protocol::rare_slots;

RareSlots::RareSlots(shell::GameRoot& root) : root_(root), visit_(root.scheduler()) {}

void RareSlots::setLoading(bool loading) {
    // The main menu may not be the screen on show; then there is no button to change.
    if (auto* menu = root_.screen<shell::MainMenu>()) {
        menu->rareslots_btn.pointerEnabled = !loading;
        menu->rareslots_loadgr.visible = loading;
    }
}

void RareSlots::rs_openW() {
    if (rs_w) return;
    // Drops a join that is still under way, since rs_w stays empty until the greeting and cannot
    // stop a second call.
    leave();
    setLoading(true);
    root_.client.rooms.createJoinRoom(
        visit_, {.type = kRoomType}, [this](net::RoomConnection room) { handletSlotServiceJoin(std::move(room)); },
        [this](const net::Error&) { handleSlotServiceError(); });
}

void RareSlots::handletSlotServiceJoin(net::RoomConnection room) {
    rconn = std::move(room);
    greeted_ = false;
    rconn.onMessage(visit_, [this](const protocol::Message& message) { handleSlotMessages(message); });
    // A connection lost before the greeting is as good as a join that failed.
    rconn.onDisconnect(visit_, [this] {
        if (!greeted_) handleSlotServiceError();
    });
}

void RareSlots::handleSlotServiceError() {
    leave();
    root_.alert("Could not open.\nPlease retry");
    setLoading(false);
}

void RareSlots::handleSlotMessages(const protocol::Message& message) {
    kHello.match(message, [this](const std::string& text) { rs_loaded(text); });
    kResult.match(
        message, [this](const std::string& a, const std::string& b, const std::string& c, protocol::Integer n) {
            // The limit of 1,000,000,000 makes the cast sound even where long has 32 bits.
            if (rs_w) rs_w->spin_rec(a, b, c, static_cast<long>(std::clamp<protocol::Integer>(n, 0, 1'000'000'000)));
        });
    kError.match(message, [this](const std::string& text) {
        if (rs_w) rs_w->spin_err(text);
    });
}

void RareSlots::rs_loaded(const std::string& text) {
    // A second hello would otherwise open another window.
    if (greeted_) return;
    greeted_ = true;
    setLoading(false);
    if (text.starts_with("error")) {
        // The alert is the text between the first two colons: "error:No tickets:5" has them at 5
        // and 16 and gives "No tickets". Without a second colon the count becomes huge and substr
        // stops at the end of the text.
        const std::size_t first = text.find(':');
        const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        leave();
        return root_.alert(first == std::string::npos ? "" : text.substr(first + 1, second - first - 1));
    }
    const Json parsed = JSONParse(text);
    if (!parsed || !parsed.isObject()) {
        leave();
        return root_.alert("Parsing error. please retry...");
    }
    RareSlotState state = RareSlotState::fromJson(parsed);
    // The account's own selection wins over the greeting's once the stats are there.
    if (root_.account.stats) state.sel = root_.account.stats->items.rs_sel;
    rs_w = root_.open<rareslots_w>("rs_w", std::move(state),
                                   [this](std::string ids) { rconn.send(kSpin(std::move(ids))); });
    rs_w->close.onPress([this] { closeRareSlots(); });
}

void RareSlots::closeRareSlots() {
    // With no window open this does nothing, so a join in progress carries on.
    if (!rs_w) return;
    rs_w.remove();
    leave();
}

void RareSlots::leave() {
    // The handlers go before the connection, or hanging up ahead of the greeting could be reported
    // as a failed join.
    visit_.restart();
    rconn.disconnect();
}

}  // namespace pomvale::items
