/*
 * Maps a daily goal's name to a measure and a target, and compares the two for a run. `DailyWatch`
 * holds the only state, the flag that keeps `wallDue` from asking for a second wall once
 * `raiseWall` has run. Coin challenges are measured apart from it and need a strict win.
 */
#include "rules/sim/solo/goals.h"

#include "rules/sim/core/entity_groups.h"
#include "rules/sim/solo/run.h"
#include "rules/sim/solo/spawner.h"

namespace pomvale::sim {
namespace {

constexpr int kGoalKicks = 10;
/// The ball's distance is counted in tenths of its x.
constexpr double kBallScale = 10;
constexpr double kGoalBallDistance = 500;
/// The wall of saws stands here, and is raised once the score has passed `kWallScore`.
constexpr double kWallX = 10120;
constexpr double kWallScore = 900;

}  // namespace

DailyGoal dailyGoalOf(std::string_view type) {
    if (type == "gskate" || type == "coincollect") return DailyGoal::Score;
    if (type == "nkick") return DailyGoal::Kicks;
    if (type == "football") return DailyGoal::Football;
    return DailyGoal::Unknown;
}

double DailyWatch::reached(const Run& run) const {
    switch (goal) {
        case DailyGoal::Score: return run.score;
        case DailyGoal::Kicks: return run.feats.boxes_kicked;
        // Counted from x 0, unlike `Football::distance`: a ball at x 5000 reaches 500 here, while
        // its own distance reads 464.
        case DailyGoal::Football: return run.football.pos.x / kBallScale;
        case DailyGoal::Unknown: break;
    }
    return 0;
}

double DailyWatch::target() const {
    switch (goal) {
        case DailyGoal::Score: return kDailyGoalScore;
        case DailyGoal::Kicks: return kGoalKicks;
        case DailyGoal::Football: return kGoalBallDistance;
        case DailyGoal::Unknown: break;
    }
    return 0;
}

bool DailyWatch::done(const Run& run) const {
    // An unknown goal has measure 0 and target 0, which would pass the comparison below, so it is
    // turned away here.
    if (goal == DailyGoal::Unknown || (goal == DailyGoal::Football && !run.football.visible)) return false;
    return reached(run) >= target();
}

bool DailyWatch::wallDue(const Run& run) const {
    return goal == DailyGoal::Kicks && !chal_deathwall_spawned && run.score > kWallScore;
}

void DailyWatch::raiseWall(Run& run) {
    chal_deathwall_spawned = true;
    spawnRandProp(run, kWallX, chal_deathwall_entity);
}

double challengeMeasure(const Run& run, protocol::challenges::ChallengeType type) {
    // Every type other than `Score` is measured by the box-jump combo.
    return type == protocol::challenges::ChallengeType::Score ? static_cast<double>(run.score)
                                                              : run.feats.boxjump_highscore;
}

bool beatsChallenge(const Run& run, protocol::challenges::ChallengeType type, double target) {
    return challengeMeasure(run, type) > target;
}

}  // namespace pomvale::sim
