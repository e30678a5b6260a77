#pragma once

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::challenges {

/// How far the bar has come: `kBarFrames` is the goal.
inline constexpr int kBarFrames = 500;

/// The bar's frame for `value` of `target`, from 1 to the last; a target of 0 or less is full at once.
int barFrame(double value, double target);
/// `value` as a whole share of `target` in hundredths; a target of 0 or less is 100.
int percentOf(double value, double target);

/// A two-frame mark on the bar, drawn by code.
class BarMark : public Clip {
public:
    enum class Kind { Finish, Runner };
    BarMark(Place place, Kind kind);

    void paint(Canvas& canvas) const override;

private:
    Kind kind_;
};

/// The way to a challenge's goal: a track that fills from the left, with the runner's mark at the front and the
/// finish at the right. The frame is the progress.
class ChallengeBar : public Clip {
public:
    static constexpr double kWidth = 260;
    static constexpr double kHeight = 16;
    static constexpr Rect kTrack{-kWidth / 2, -kHeight / 2, kWidth, kHeight};

    explicit ChallengeBar(Place place);

    void setProgress(int frame);
    void paint(Canvas& canvas) const override;

    Text challenge_percent_txt{at("challenge_percent_txt", kTrack.right() + 52, 0), theme::kLabel, "", {.width = 56}};
    /// Frame 1 the flag, frame 2 a column of saws.
    BarMark fin{at("fin", kTrack.right() + 10, 0), BarMark::Kind::Finish};
    /// Frame 1 the runner, frame 2 a football.
    BarMark runner{at("runner", frontX(1), 0), BarMark::Kind::Runner};

private:
    /// Where the front of the filled track stands on `frame`.
    static double frontX(int frame);
};

}  // namespace pomvale::challenges
