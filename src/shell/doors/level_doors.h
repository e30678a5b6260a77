#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/scheduler.h"

namespace pomvale::shell {

/// What the shell and the run open of the player-made levels, the challenges and trolling. `levels::Levels` fills in
/// those of the levels, `challenges::Challenges` those of the challenges.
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
    /// Challenges another player to beat the run that has just ended: its score, or its best box-jump combo.
    std::function<void(int score, int boxjumps)> openChallengeWindow;
};

}  // namespace pomvale::shell
