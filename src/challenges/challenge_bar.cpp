/*
 * Turns a value and its goal into a bar frame and a percentage, and draws the bar with its marks.
 * The clip's current frame is the only record of progress: setProgress sets it, and both the fill
 * and the runner's place are worked out from it. The percentage text is separate, and the caller
 * has to set it.
 */
#include "challenges/challenge_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/canvas.h"
#include "rules/numbers.h"
#include "ui/theme.h"

namespace pomvale::challenges {
int barFrame(double value, double target) {
    if (target <= 0 || !std::isfinite(value)) return kBarFrames;
    // 250 of 1000 gives frame 125. A value of 0 would give 0, but frames start at 1, hence the
    // lower bound.
    const double frame = std::clamp(roundHalfUp(value / target * kBarFrames), 1.0, static_cast<double>(kBarFrames));
    // clamp lets a NaN through, as one from a NaN target, so it is caught here before the
    // conversion to int.
    return toInt(std::isfinite(frame) ? frame : 1);
}

int percentOf(double value, double target) {
    if (target <= 0) return 100;
    // Not capped, unlike the frame: 1500 of 1000 reads 150 while the bar stays at its last frame.
    return toInt(roundHalfUp(value / target * 100));
}

BarMark::BarMark(Place place, Kind kind) : Clip(std::move(place), 2), kind_(kind) {}

void BarMark::paint(Canvas& canvas) const {
    using namespace theme;
    Drawing drawing;
    if (kind_ == Kind::Finish && currentFrame() == 1) {
        drawing.line({0, 12}, {0, -16}, kInk, kOutline);
        drawing.rect({0, -16, 16, 11}, {kWhite, kInk, kThinOutline});
        drawing.rect({0, -16, 5.5, 5.5}, {kInk, kInk, 0});
        drawing.rect({10.5, -16, 5.5, 5.5}, {kInk, kInk, 0});
        drawing.rect({5.5, -10.5, 5, 5.5}, {kInk, kInk, 0});
    } else if (kind_ == Kind::Finish) {
        // The saws that wait at the end of a kicking challenge.
        for (const double y : {-10.0, 6.0}) {
            drawing.circle({0, y}, 8, {kSilver, kInk, kThinOutline});
            drawing.circle({0, y}, 2.5, {kInk, kInk, 0});
        }
    } else if (currentFrame() == 1) {
        drawing.circle({0, -2}, 9, {kInk, kInk, 0});
        drawing.circle({3, -4}, 2, {kWhite, kWhite, 0});
    } else {
        drawing.circle({0, 0}, 9, {kWhite, kInk, kOutline});
        const Point patch[] = {{0, -4}, {3.8, -1.2}, {2.4, 3.2}, {-2.4, 3.2}, {-3.8, -1.2}};
        drawing.polygon(patch, {kInk, kInk, 0});
    }
    canvas.draw(drawing);
}

double ChallengeBar::frontX(int frame) {
    // Frame 250 lies at 0, the middle of the track, and frame 500 at its right edge, 130.
    return kTrack.x + kTrack.width * frame / kBarFrames;
}

ChallengeBar::ChallengeBar(Place place) : Clip(std::move(place), kBarFrames) {
    visible = false;
    gotoAndStop(1);
}

void ChallengeBar::setProgress(int frame) {
    gotoAndStop(std::clamp(frame, 1, kBarFrames));
    // Reads the frame back after the clamp, so the mark cannot leave the track when the argument
    // is out of range.
    runner.x = frontX(currentFrame());
}

void ChallengeBar::paint(Canvas& canvas) const {
    using namespace theme;
    const double filled = kTrack.width * currentFrame() / kBarFrames;
    Drawing drawing;
    drawing.roundRect(kTrack.grown(3), kHeight / 2 + 3, {kNight, kInk, kOutline});
    // The fill is never narrower than the bar is high, which leaves room for both round ends. Up
    // to frame 30, where the true width is 15.6, it is drawn 16 wide.
    drawing.roundRect({kTrack.x, kTrack.y, std::max(filled, kHeight), kHeight}, kHeight / 2, {kAction, kAction, 0});
    // The shine is 8 shorter than the fill; the minimum of 4 keeps its width from going negative
    // on the first frames.
    drawing.roundRect({kTrack.x + 4, kTrack.y + 3, std::max(filled - 8, 4.0), 3}, 1.5,
                      {kWhite.withAlpha(0.45), kWhite.withAlpha(0), 0});
    canvas.draw(drawing);
}

}  // namespace pomvale::challenges
