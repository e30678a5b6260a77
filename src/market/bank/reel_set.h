#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "figure/item_picture.h"
#include "platform/audio/sound_name.h"
#include "rules/random.h"

// The three reels of a slot machine of the market room, as its window and the machine itself show them.
namespace pomvale::market {

/// Turns three reels through one spin the room has decided: from the room's word, the reels start at 250 ms, stop at
/// 650, 1050 and 1450 ms, and three alike win at 1700 ms. Each spin's timers keep that spin's own results, so a spin
/// that comes early never changes what an earlier one shows.
class ReelSet {
public:
    /// `size` is the reels' pictures', in the owner's units.
    ReelSet(Node& owner, std::array<figure::outfit_disp*, 3> reels, double size);

    /// The chance that picks the pictures of turning reels.
    Random* random = nullptr;
    /// The spin, a reel stopping and a win, for whoever plays the machine's sounds.
    std::function<void(const SoundName&)> sound;
    /// Three alike have come up.
    std::function<void()> onWin;

    /// The pictures that turn, and the first three at rest.
    void setPictures(std::span<const std::string_view> pictures);
    void spin(const std::array<std::string, 3>& results);
    /// Stops whatever spin runs.
    void stop();
    bool turning() const { return turning_[0] || turning_[1] || turning_[2]; }

private:
    void turn();

    Node& owner_;
    std::array<figure::outfit_disp*, 3> reels_;
    double size_;
    std::span<const std::string_view> pictures_;
    std::array<bool, 3> turning_{};
    std::array<double, 3> org_y_{};
    int spinNumber_ = 0;
    Timer reelStep_;
};

}  // namespace pomvale::market
