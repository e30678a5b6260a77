#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/sim/solo/friend_markers.h"

namespace pomvale {
class Mixer;
class Random;
namespace shell {
class Player;
}
}  // namespace pomvale

namespace pomvale::run {

/// What the run screen needs of the game around it. It outlives the screen.
class RunHost {
public:
    virtual shell::Player& player() = 0;
    virtual Mixer& mixer() = 0;
    virtual Random& random() = 0;
    virtual bool musicMuted() const = 0;
    /// The build variant is not "PC".
    virtual bool hasTouchButtons() const = 0;
    virtual void showMenu() = 0;

    virtual void addXP(int xp) = 0;
    /// The XP at which the player's next level starts; nothing at the last level.
    virtual std::optional<double> nextLevelXp() const = 0;
    virtual void addAchievement(std::string_view id) = 0;
    /// While a run is going, the XP of an award goes to `credit`, to be paid with the run. An empty one ends that.
    virtual void setIngame(std::function<void(int xp)> credit) = 0;
    virtual void flushProgressStats() = 0;
    virtual void checkForPro() = 0;

    /// Highest first.
    virtual std::vector<sim::FriendScore> friendsHighscores() const = 0;
    virtual int getLocalRankByScore(int score) const = 0;
    virtual std::string developerName() const = 0;
    virtual void publishScore(int score, std::function<void(bool posted)> onAnswer) = 0;

protected:
    ~RunHost() = default;
};

}  // namespace pomvale::run
