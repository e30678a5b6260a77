// The slot machines of the market room on the room screen: taking a machine opens its window, the room's spins turn
// its reels, and the room's word of the trade cash shows in it.

#include "market/bank/machine_reels.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using namespace screen;

namespace wire = protocol::market;
namespace bank = protocol::market::bank;
using namespace std::chrono_literals;
using protocol::Integer;
using protocol::Text;

}  // namespace

void MarketScreen::wireSlots() {
    rareslotswindow.visible = false;
    rareslotswindow.setRandom(root.random);
    rareslotswindow.onSpin = [this] { doAction("spinslots"); };
    rareslotswindow.onLeave = [this] {
        // Leaving doesn't wait for an answer: the action goes to the room and the window starts to
        // slide away at once.
        doAction("leaveslots");
        closeSlotsWindow();
    };
    rareslotswindow.onRefused = [this](const std::string& text) { root.alert(text); };
}

void MarketScreen::handleSlotMessage(const protocol::Message& message) {
    wire::kAtSlots.match(message, [this](Integer id, Integer machine) {
        // The range is checked before the cast, so openSlotsWindow() gets a number an int can
        // hold. The own entry must also hold a machine by now, or the message is dropped.
        if (id == myID_ && machine >= 0 && machine <= INT32_MAX && entry(id) && entry(id)->machine)
            openSlotsWindow(static_cast<int>(machine));
    });
    bank::kSpun.match(message, [this](Integer id, Integer machine, const Text& a, const Text& b, const Text& c) {
        RoomPlayerEntry* player = entry(id);
        RoomObjectClip* clip = machine < 0 || machine > INT32_MAX
                                   ? nullptr
                                   : room.object(catalog::market::ObjectType::RareSlots, static_cast<int>(machine));
        // A spin by a player or on a machine that isn't in this room changes nothing.
        if (!player || !clip) return;
        // Everyone sees the lever pulled and the machine's reels turn up the same three.
        player->gesture = catalog::Pose::PullLever;
        // Setting the frame along with the gesture lets a second pull start over, even when the
        // pose is already PullLever.
        player->frame = 1;
        // find() adds no empty entry for an unknown number, and the second test covers an entry
        // whose reels are gone.
        if (const auto reels = machineReels_.find(clip->object.number); reels != machineReels_.end() && reels->second)
            reels->second->spin({a, b, c});
        if (id == myID_ && rareslotswindow.visible) rareslotswindow.showSpin({a, b, c}, true);
    });
    wire::kTradeCash.match(message, [this](double balance) { updateBalance(balance); });
    bank::kPlayedTooLong.match(message, [this] {
        root.alert(std::string(bank::kPlayedTooLongText));
        closeSlotsWindow();
    });
}

void MarketScreen::buildSlotMachines() {
    // Starting from an empty map drops the entries of machines from an earlier build.
    machineReels_.clear();
    for (RoomObjectClip* clip : room.objects) {
        if (clip->object.type != catalog::market::ObjectType::RareSlots) continue;
        auto& reels = clip->add<MachineReels>("reels", Point{}, clip->object.number, root.random);
        machineReels_[clip->object.number] = reels;
        // The position is copied, so the callback needs no pointer to the clip and keeps the place
        // the clip had at building.
        reels.sound() = [this, at = catalog::market::MapPoint{clip->x, clip->y}](const SoundName& name) {
            playRoomSound(name, at);
        };
    }
}

void MarketScreen::openSlotsWindow(int machine) {
    map_selectable = false;
    rareslotswindow.reset(machine);
    rareslotswindow.visible = true;
    // The sums take y as the window's middle. With a height of 200 it starts at kStageHeight +
    // 100, just out of sight, and stops at barTop() - 99, its lower edge one unit over the bar's
    // top.
    rareslotswindow.y = kStageHeight + rareslotswindow.box().height / 2;
    rareslotswindow.tween({{rareslotswindow.y, barTop() - rareslotswindow.box().height / 2 + 1}}, kSlideIn);
}

void MarketScreen::closeSlotsWindow() {
    // The room can end the play when no window is open, and then there is nothing to slide away.
    // The window stays visible until the slide is over, so an own spin that comes meanwhile still
    // shows in it.
    if (!rareslotswindow.visible) return;
    rareslotswindow.tween({{rareslotswindow.y, kStageHeight + rareslotswindow.box().height / 2}}, kSlideOut,
                          {.done = [this] {
                              rareslotswindow.visible = false;
                              normalizeView();
                          }});
}

}  // namespace pomvale::market
