#pragma once

#include <string_view>

#include "protocol/web/challenges.h"

namespace pomvale::sim {

struct Run;

/// What one of the day's challenges asks of a run, by its type's name.
enum class DailyGoal { Unknown, Score, Kicks, Football };

/// The score that the score goals ask for, and that the box kicks' bar counts towards.
inline constexpr double kDailyGoalScore = 1000;

DailyGoal dailyGoalOf(std::string_view type);

/// The daily goal as the game and the server both watch it, frame by frame: how far the run has come, what it must
/// reach, and for the box kicks a wall of saws that stands in the way once the score is high enough.
struct DailyWatch {
    DailyGoal goal = DailyGoal::Unknown;
    /// The wall of this life has been raised; a new life raises its own.
    bool chal_deathwall_spawned = false;

    /// How far the run has come, in the goal's measure: score, boxes kicked or the ball's distance.
    double reached(const Run& run) const;
    double target() const;
    /// True once the goal is met. The ball counts only while it is on the track.
    bool done(const Run& run) const;
    /// The box kicks' wall is due once the score has passed its mark, once in each life.
    bool wallDue(const Run& run) const;
    void raiseWall(Run& run);
};

/// A received coin challenge's measure of a run: its score, or its best box-jump combo.
double challengeMeasure(const Run& run, protocol::challenges::ChallengeType type);
/// Beating the target takes more than equalling it.
bool beatsChallenge(const Run& run, protocol::challenges::ChallengeType type, double target);

}  // namespace pomvale::sim
