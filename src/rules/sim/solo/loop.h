#pragma once

namespace pomvale::sim {

struct Run;

/// Plays one frame. What happened in it is added to the run's `events`.
void loop(Run& run);

/// The XP that the run has earned so far.
int earnedXp(const Run& run);

}  // namespace pomvale::sim
