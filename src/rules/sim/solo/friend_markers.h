#pragma once

#include <string>
#include <vector>

namespace pomvale::sim {

struct Run;

inline constexpr int kMarkerXp = 2;

struct FriendScore {
    std::string name;
    int highscore = 0;
};

/// A sign that stands where a friend's best run ended.
struct FriendMarker {
    std::string name;
    double x = 0;
    /// Near enough to be drawn.
    bool shown = false;

    bool operator==(const FriendMarker&) const = default;
};

/// Puts up a marker for each of the run's `friendsHighscores`.
void initHighscores(Run& run);
void passMarkers(Run& run);

}  // namespace pomvale::sim
