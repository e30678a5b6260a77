#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scheduler.h"
#include "platform/display/node.h"

namespace pomvale::shell {

/// The run that won a daily challenge, for the server to replay: the ticket that it was played from, and its proof.
struct WinningRun {
    std::int64_t ticket = 0;
    std::string proof;
};

/// What the shell opens of the items, the shop and the rewards. `items::Items` fills it in.
struct ItemDoors {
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
    /// Asks for the reward of a daily challenge that `run` won; `chalRewardState` hears whether it was given, unless
    /// nobody answered.
    std::function<void(const std::string& challengeId, WinningRun run, std::function<void(bool given)> chalRewardState)>
        receiveChallengeReward;
    /// Lets the player choose one of their own items; `chosen` is called once, with nothing when the picker closes.
    std::function<void(std::string title, std::function<void(const std::optional<std::string>& id)> chosen)>
        pickOwnItem;
    /// The same on a layer of a screen, so that the picker goes with the screen. The picker is handed back, for a
    /// caller that may have to take it away unanswered.
    std::function<Ref<Node>(Node& layer, std::string title,
                            std::function<void(const std::optional<std::string>& id)> chosen)>
        pickOwnItemOn;
    /// The flash of an item that another player handed over.
    std::function<void(std::string id)> showItemReceived;
    /// Lets the player choose one of the listed ids, owned or not, such as an item kept in the bank; `chosen` as for
    /// `pickOwnItem`.
    std::function<void(std::string title, std::vector<std::string> ids,
                       std::function<void(const std::optional<std::string>& id)> chosen)>
        pickFromList;
};

}  // namespace pomvale::shell
