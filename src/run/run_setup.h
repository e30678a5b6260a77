#pragma once

#include "catalog/outfit.h"
#include "rules/sim/solo/proof.h"
#include "rules/sim/solo/run.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::run {

/// A run through the endless world, with all that the player owns and wears. A guest has nothing.
sim::RunSetup endlessSetup(shell::GameRoot& root);
/// What a proof says that a run of this set-up started from: the worn items and the owned ones.
sim::ProofStart proofStartOf(shell::GameRoot& root, const sim::RunSetup& setup);
/// A run through a player-made level, where items count for next to nothing.
sim::RunSetup levelSetup(shell::GameRoot& root);
/// The power-ups in the vault. Borrowed ones do not count.
sim::PowerUps ownedPowerUps(shell::GameRoot& root);
std::vector<sim::FriendScore> friendScores(shell::GameRoot& root);
/// The player's outfit, or a random face and hat for a guest.
catalog::Outfit runnerOutfit(shell::GameRoot& root);

}  // namespace pomvale::run
