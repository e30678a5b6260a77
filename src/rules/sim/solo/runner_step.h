#pragma once

namespace pomvale::sim {

struct Run;

/// One running frame of the runner and of the world around it. Returns whether it crossed the finish flag.
bool runnerStep(Run& run);
/// Takes the score from the distance scrolled.
void writeScore(Run& run);

}  // namespace pomvale::sim
