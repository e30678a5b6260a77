/*
 * Turns friends' records into markers along the track, then drops each one as the runner passes
 * it, paying XP unless a dash carried the runner by.
 */
#include "rules/sim/solo/friend_markers.h"

#include "rules/sim/core/update_each.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr int kMinMarkedScore = 50;
constexpr double kShownWithin = 700;

void pass(Run& run, const FriendMarker& marker) {
    const bool paid = run.skipbooststate != SkipBoost::Dashing;
    if (paid) run.feats.xtra_xp += kMarkerXp;
    run.emit(event::MarkerPassed{paid});
    const std::string& developer = run.setup.developerName;
    // An empty name would be found in every marker, so it is ruled out first.
    if (!developer.empty() && marker.name.find(developer) != std::string::npos) run.award("dev_pwned");
}

}  // namespace

void initHighscores(Run& run) {
    run.highscore_marks.clear();
    for (const FriendScore& record : run.setup.friendsHighscores) {
        // Ten units of x make one point: a score of 120 stands at x 1200.
        if (record.highscore > kMinMarkedScore) run.highscore_marks.push_back({record.name, record.highscore * 10.0});
    }
}

void passMarkers(Run& run) {
    updateEach(run.highscore_marks, [&](FriendMarker& marker) {
        marker.shown |= marker.x < run.player.pos.x + kShownWithin;
        if (marker.x >= run.player.pos.x) return true;
        pass(run, marker);
        return false;
    });
}

}  // namespace pomvale::sim
