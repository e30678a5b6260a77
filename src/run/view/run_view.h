#pragma once

#include "platform/display/picture.h"
#include "run/view/dog_picture.h"
#include "run/view/signs.h"
#include "run/view/world_view.h"

namespace pomvale::sim {
struct Run;
}

namespace pomvale::run {

/// Draws a solo run: its world and its runner, and what only a solo run has, from coins and bullets to the dog.
class RunView {
public:
    /// Both must outlive the view; see `WorldView`.
    RunView(Node& body, const sim::Run& run);

    void setOutfit(const catalog::Outfit& outfit, Random& random) { player.setOutfit(outfit, random); }
    void setBackground(std::string_view id) { world.setBackground(id); }
    /// Catches up with the run. Call it after every change; more often does no harm.
    void update();

    WorldView world;
    RunnerView& player;

private:
    void showCompanions();
    void paintPickups(Canvas& canvas) const;
    void paintShadows(Canvas& canvas) const;
    void paintShots(Canvas& canvas) const;

    const sim::Run& run_;
    FriendMarkers highscore_mark_cont;
    WinFlag winflag;
    Layer pickups_;
    Layer shadows_;
    Node companions_;
    Picture football;
    Ref<doge> pet;
    Layer dash_;
    Layer spcharge;
    Layer shots_;
    /// Frames that were not paused.
    std::int64_t runningFrames_ = 0;
    std::int64_t lastFrame_ = 0;
};

}  // namespace pomvale::run
