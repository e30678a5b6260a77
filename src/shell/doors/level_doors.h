#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/scheduler.h"

namespace pomvale::shell {

/// What the shell opens of the player-made levels, the challenges and trolling. `levels::Levels` fills it in.
struct LevelDoors {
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
};

}  // namespace pomvale::shell
