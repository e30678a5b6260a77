#include "market/trade/side_background.h"

#include <algorithm>

namespace pomvale::market::trade {
namespace {

/// The clip runs at half the stage's rate: each of its frames shows for two of the stage's.
constexpr int kTicksAFrame = 2;
constexpr double kFlashStrength = 0.6;
/// How far above its resting place the padlock starts its drop and ends its lift, and how far the open shackle
/// stands up out of the body.
constexpr double kDrop = 26, kShackleOpen = 5;

/// 0 at `from`, 1 at `to`, held between.
double progress(int frame, int from, int to) {
    return std::clamp(static_cast<double>(frame - from) / (to - from), 0.0, 1.0);
}

}  // namespace

tradewnbg_640::tradewnbg_640(Place place, Size size, std::function<void(SoundName)> play)
    : Node(std::move(place)),
      face(at("face"), size, theme::kPanel, theme::kRadius),
      tint(at("tint"), size, {theme::kCell, theme::kInk, 2.5}, theme::kRadius),
      flash(at("flash"), size, {theme::kWhite, theme::kWhite, 0}, theme::kRadius),
      play_(std::move(play)) {
    hitArea = Rect::centred(size);
    for (Node* part : std::initializer_list<Node*>{&face, &tint, &flash, &padlock}) part->pointerEnabled = false;
    padlock.y = -size.height / 2 - 2;
    shackle.drawing =
        Drawing().arc({0, -4}, 6, 180, 180, theme::kInk, 3.2).arc({0, -4}, 6, 180, 180, theme::kCoin, 1.4);
    body.drawing = Drawing()
                       .roundRect({-9, -5, 18, 15}, 3.5, {theme::kCoin, theme::kInk, 1.6})
                       .circle({0, 1}, 2, {theme::kInk, {}, 0})
                       .rect({-0.8, 1, 1.6, 4.5}, {theme::kInk, {}, 0});
    show();
}

void tradewnbg_640::gotoAndStop(int frame) {
    playing_.cancel();
    frame_ = std::clamp(frame, kRest, kLast);
    show();
}

void tradewnbg_640::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    tick_ = 0;
    if (frame_ == kLock && play_) play_("locksound"_sound);
    if (frame_ == kUnlock && play_) play_("selectsound"_sound);
    playing_ = eachFrame([this] { step(); });
}

void tradewnbg_640::step() {
    if (++tick_ < kTicksAFrame) return;
    tick_ = 0;
    ++frame_;
    // The frame scripts: the flash ends at rest, the lock rests on its last frame, the unlock wraps to rest.
    if (frame_ == kFlashEnd || frame_ > kLast) frame_ = kRest;
    if (frame_ == kRest || frame_ == kLocked) playing_.cancel();
    show();
}

void tradewnbg_640::show() {
    const int f = frame_;
    flash.alpha = f >= kFlash && f < kFlashEnd ? kFlashStrength * (1 - progress(f, kFlash, kFlashEnd)) : 0;
    if (f >= kLock && f <= kLocked) {
        // Drops, lands, and snaps shut as the window turns blue.
        tint.alpha = progress(f, kLock, kLocked);
        padlock.visible = true;
        padlock.alpha = 1;
        padlock.y = -face.box().height / 2 - 2 - kDrop * (1 - progress(f, kLock, kLock + 2));
        shackle.y = f >= kLocked - 1 ? 0 : -kShackleOpen;
    } else if (f >= kUnlock) {
        // Springs open, then lifts away as the blue drains.
        const double away = progress(f, kUnlock + 1, kLast);
        tint.alpha = 1 - away;
        padlock.visible = true;
        padlock.alpha = 1 - away;
        padlock.y = -face.box().height / 2 - 2 - kDrop * away;
        shackle.y = -kShackleOpen;
    } else {
        tint.alpha = 0;
        padlock.visible = false;
    }
}

}  // namespace pomvale::market::trade
