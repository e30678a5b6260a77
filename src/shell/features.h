#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/scheduler.h"
#include "protocol/message.h"

namespace pomvale::shell {

/// The doors from the shell into the features above it. Each feature fills in its own when the game is put together.
/// The button of a door that nobody has filled in is dimmed.
struct Features {
    // The run.
    Action startSoloRun;

    // Levels.
    Action openLevelEditor;
    /// With a level id, the browser opens on that level.
    std::function<void(std::optional<std::string> presetLevelId)> openLevelBrowser;
    Action openCH;
    Action openDCH;
    Action openTroll;
    /// Settles the coin challenges that were played while the player was away.
    Action processPassive;
    /// How many coin challenges wait in the inbox.
    std::function<int()> countChallenges;

    // Multiplayer.
    Action listMPRooms;
    std::function<void(const std::string& roomId)> connectToPrivateRoom;
    /// Sends on the lobby, private room or match that the player is in; with none, nothing is sent.
    std::function<void(protocol::Message)> sendOnRoom;

    // Items.
    Action openShopSel;
    Action openItemWindow;
    Action openSuperSlots;
    Action openRareSlots;
    Action openGiftCode;
    Action openCodeChest;
    Action openPet;
    Action openLottery;
    /// The advent calendar, which the events panel offers in December.
    Action openCalendar;
    /// Shows items that cannot be chosen, such as another player's.
    std::function<void(std::vector<std::string> ids)> showItemList;
    /// Places the welcome-set window on the menu.
    Action showWelcomeSet;
};

}  // namespace pomvale::shell
