/*
 * Plays one spin on three reels: timers set by spin() start the turning, land each reel on its
 * result and announce three alike, while turn() moves the reels on each frame. What ties them
 * together is spinNumber_: a timer remembers the number it was made under and does nothing once a
 * newer spin or a stop has raised it. The flags in turning_ tell turn() which reels still shuffle
 * pictures and which settle back to org_y_.
 */
#include "market/bank/reel_set.h"

#include <algorithm>
#include <cmath>

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

constexpr Millis kSpinSound = 200ms, kReelsStart = 250ms, kWinCheck = 1700ms;
constexpr std::array<Millis, 3> kReelStops{650ms, 1050ms, 1450ms};
/// How far a turning reel jumps, as a share of its picture, and how far below its rest a stopped one lands.
constexpr double kJitter = 0.15, kLanding = 0.17;

}  // namespace

// The reels must already stand at their rest height here: org_y_ is read once, and jumps and
// landings are measured from it.
ReelSet::ReelSet(Node& owner, std::array<figure::outfit_disp*, 3> reels, double size)
    : owner_(owner), reels_(reels), size_(size) {
    for (std::size_t i = 0; i < reels_.size(); ++i) org_y_[i] = reels_[i]->y;
}

void ReelSet::setPictures(std::span<const std::string_view> pictures) {
    stop();
    pictures_ = pictures;
    // The remainder repeats pictures when there are fewer than three, and an empty list leaves the
    // reels as they are.
    for (std::size_t i = 0; i < reels_.size() && !pictures_.empty(); ++i)
        reels_[i]->setItem(std::string(pictures_[i % pictures_.size()]));
}

void ReelSet::stop() {
    ++spinNumber_;
    turning_ = {};
    reelStep_.cancel();
    for (std::size_t i = 0; i < reels_.size(); ++i) reels_[i]->y = org_y_[i];
}

void ReelSet::spin(const std::array<std::string, 3>& results) {
    // Raising the number silences the timers of a spin still under way, but reels it left turning
    // go on until this spin stops them.
    const int spin = ++spinNumber_;
    const auto mine = [this, spin] { return spin == spinNumber_; };
    owner_.after(kSpinSound, [this, mine] {
        if (mine() && sound) sound("rareslotspin"_sound);
    });
    owner_.after(kReelsStart, [this, mine] {
        if (!mine()) return;
        turning_ = {true, true, true};
        reelStep_.cancel();
        reelStep_ = owner_.eachFrame([this] { turn(); });
    });
    for (std::size_t k = 0; k < results.size(); ++k) {
        owner_.after(kReelStops[k], [this, mine, k, item = results[k]] {
            if (!mine()) return;
            turning_[k] = false;
            reels_[k]->setItem(item);
            reels_[k]->y = org_y_[k] + kLanding * size_;
            if (sound) sound("rareslotstop"_sound);
        });
    }
    owner_.after(kWinCheck, [this, mine, results] {
        if (!mine() || results[0] != results[1] || results[1] != results[2]) return;
        if (sound) sound("rareslotwin"_sound);
        if (onWin) onWin();
    });
}

void ReelSet::turn() {
    bool any = false;
    for (std::size_t k = 0; k < reels_.size(); ++k) {
        figure::outfit_disp& reel = *reels_[k];
        if (turning_[k] && random && !pictures_.empty()) {
            // The upper bound is the count itself, so min() keeps a draw that reaches it on the
            // last picture.
            const auto pick = static_cast<std::size_t>(random->between(0, static_cast<double>(pictures_.size())));
            reel.setItem(std::string(pictures_[std::min(pick, pictures_.size() - 1)]));
            const double jitter = kJitter * size_;
            reel.y = org_y_[k] + random->between(-jitter, jitter);
            any = true;
        } else {
            // Closes a third of the gap each frame: a reel of size 52 lands 8.84 low, then stands
            // about 5.89 and 3.93 off, until 0.01 counts as rest.
            reel.y += (org_y_[k] - reel.y) / 3;
            any = any || std::abs(reel.y - org_y_[k]) > 0.01;
        }
    }
    if (!any) reelStep_.cancel();
}

}  // namespace pomvale::market
