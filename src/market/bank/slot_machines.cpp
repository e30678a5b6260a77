/*
 * Joins the room's slot machine messages to two displays: the player's own window and the reels on
 * each machine's face. Requests leave through doAction, and handle() turns the answers into an
 * opened window, a pulled lever with spinning reels, or an alert that closes the window. For a
 * spin to show on a face, build() must have filled machineReels_ first; a number not found there
 * is passed over.
 */
#include "market/bank/slot_machines.h"

#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using namespace screen;

namespace wire = protocol::market;
namespace bank = protocol::market::bank;
using protocol::Integer;
using protocol::Text;

}  // namespace

SlotMachines::SlotMachines(MarketScreen& screen, shell::GameRoot& root)
    : RoomMachine(screen), screen_(screen), root_(root) {
    rareslotswindow.visible = false;
    rareslotswindow.setRandom(root.random);
    rareslotswindow.onSpin = [this] { screen_.doAction("spinslots"); };
    rareslotswindow.onLeave = [this] {
        screen_.doAction("leaveslots");
        closeSlotsWindow();
    };
    rareslotswindow.onRefused = [this](const std::string& text) { root_.alert(text); };
}

void SlotMachines::handle(const protocol::Message& message) {
    // Opens the window only for this player's own id and while their entry holds a machine; the
    // range is checked before the number is narrowed to int.
    wire::kAtSlots.match(message, [this](Integer id, Integer machine) {
        if (id == screen_.myID() && machine >= 0 && machine <= INT32_MAX && screen_.entry(id) &&
            screen_.entry(id)->machine)
            openSlotsWindow(static_cast<int>(machine));
    });
    bank::kSpun.match(message, [this](Integer id, Integer machine, const Text& a, const Text& b, const Text& c) {
        RoomPlayerEntry* player = screen_.entry(id);
        RoomObjectClip* clip =
            machine < 0 || machine > INT32_MAX
                ? nullptr
                : screen_.roomView().object(catalog::market::ObjectType::RareSlots, static_cast<int>(machine));
        if (!player || !clip) return;
        // Everyone sees the lever pulled and the machine's reels turn up the same three.
        player->gesture = catalog::Pose::PullLever;
        player->frame = 1;
        if (const auto reels = machineReels_.find(clip->object.number); reels != machineReels_.end() && reels->second)
            reels->second->spin({a, b, c});
        // The face above turns for any player's spin, the window only for one's own. A window that
        // is sliding out is still visible, so it takes the result too.
        if (id == screen_.myID() && rareslotswindow.visible) rareslotswindow.showSpin({a, b, c}, true);
    });
    // Unlike the leave button, this closes the window without sending "leaveslots".
    bank::kPlayedTooLong.match(message, [this] {
        root_.alert(std::string(bank::kPlayedTooLongText));
        closeSlotsWindow();
    });
}

void SlotMachines::build(RoomView& room) {
    machineReels_.clear();
    for (RoomObjectClip* clip : room.objects) {
        if (clip->object.type != catalog::market::ObjectType::RareSlots) continue;
        auto& reels = clip->add<MachineReels>("reels", Point{}, clip->object.number, root_.random);
        machineReels_[clip->object.number] = reels;
        // The position is copied when the room is built, so the sounds keep coming from where the
        // machine stood then.
        reels.sound() = [this, at = catalog::market::MapPoint{clip->x, clip->y}](const SoundName& name) {
            screen_.playRoomSound(name, at);
        };
    }
}

void SlotMachines::openSlotsWindow(int machine) {
    screen_.map_selectable = false;
    rareslotswindow.reset(machine);
    rareslotswindow.visible = true;
    // Since y is the window's middle, half the height puts it wholly below the stage; it then
    // slides up until its lower edge is 1 past the bar's top.
    rareslotswindow.y = kStageHeight + rareslotswindow.box().height / 2;
    rareslotswindow.tween({{rareslotswindow.y, screen_.barTop() - rareslotswindow.box().height / 2 + 1}}, kSlideIn);
}

void SlotMachines::closeSlotsWindow() {
    if (!rareslotswindow.visible) return;
    rareslotswindow.tween({{rareslotswindow.y, kStageHeight + rareslotswindow.box().height / 2}}, kSlideOut,
                          {.done = [this] {
                              // Hidden only when the slide ends, as hiding it earlier would cut
                              // the movement short.
                              rareslotswindow.visible = false;
                              screen_.normalizeView();
                          }});
}

}  // namespace pomvale::market
