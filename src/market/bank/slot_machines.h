#pragma once

#include <map>

#include "market/bank/machine_reels.h"
#include "market/bank/slot_window.h"
#include "market/room_machine.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

class MarketScreen;

/// The slot machines of the room: taking a machine opens its window, the room's spins turn the reels on the
/// machine's face for everyone, and the window shows the player's trade cash.
class SlotMachines : public RoomMachine {
public:
    SlotMachines(MarketScreen& screen, shell::GameRoot& root);

    void handle(const protocol::Message& message) override;
    /// Puts the lever, reels and light on every slot machine of the map.
    void build(RoomView& room) override;
    void updateBalance(double balance) override { rareslotswindow.updateBalance(balance); }

    SlotWindow rareslotswindow{at("rareslotswindow", 300, 450 + 80)};

private:
    void openSlotsWindow(int machine);
    void closeSlotsWindow();

    MarketScreen& screen_;
    shell::GameRoot& root_;
    /// The reels on each slot machine's face, by the machine's number.
    std::map<int, Ref<MachineReels>> machineReels_;
};

}  // namespace pomvale::market
