#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "platform/display/node.h"
#include "shell/progress/achievement_data.h"

namespace pomvale::shell {

class GameRoot;
class AwardPopup;

/// What may pop up over any screen: an award, a new level, and the server's update notice. Awards and levels queue
/// and come one at a time. An award comes in along the top, at a place that covers no control in use, no other notice,
/// no window's title bar and not the pointer, and waits until there is one; a new level waits while another window is
/// open, and hides again when one opens over it.
class Notices {
public:
    explicit Notices(GameRoot& root) : root_(root) {}

    /// Puts the popups on the root and begins to listen.
    void start();

private:
    /// A new level: its window tells the level that the player has when it opens.
    struct LevelReached {};
    using Pending = std::variant<const Achievement*, LevelReached>;

    /// Looks each frame for the moment to show what waits, for the moment to hide the level's window, and keeps a
    /// shown award in front, while any of them is there: an idle menu then wakes for nothing.
    void watch();
    void step();
    bool showAward(const Achievement& award);
    bool showLevel();
    /// Some window other than the level's own is open over the screen.
    bool windowOpen() const;
    std::optional<Point> freeSpot() const;

    GameRoot& root_;
    AwardPopup* a_mc_ = nullptr;
    Ref<Node> clvlup;
    std::deque<Pending> pending_;
    bool awardShowing_ = false;
    Timer watching_;
};

}  // namespace pomvale::shell
