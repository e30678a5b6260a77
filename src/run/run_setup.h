#pragma once

#include "catalog/outfit.h"
#include "run/run_host.h"
#include "run/sim/solo/run.h"

namespace pomvale::run {

/// A run through the endless world, with all that the player owns and wears. A guest has nothing.
sim::RunSetup endlessSetup(RunHost& host);
/// A run through a player-made level, where items count for next to nothing.
sim::RunSetup levelSetup(RunHost& host);
/// The power-ups in the vault. Borrowed ones do not count.
sim::PowerUps ownedPowerUps(RunHost& host);
/// The player's outfit, or a random face and hat for a guest.
catalog::Outfit runnerOutfit(RunHost& host);

}  // namespace pomvale::run
