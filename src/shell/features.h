#pragma once

#include "shell/doors/item_doors.h"
#include "shell/doors/level_doors.h"
#include "shell/doors/market_doors.h"
#include "shell/doors/marketplace_doors.h"
#include "shell/doors/multiplayer_doors.h"
#include "shell/doors/run_doors.h"

namespace pomvale::shell {

/// The doors from the shell into the features above it, a small struct for each feature, which fills in its own when
/// the game is put together. The button of a door that nobody has filled in is dimmed.
struct Features {
    RunDoors run;
    LevelDoors levels;
    MultiplayerDoors multiplayer;
    MarketDoors market;
    MarketplaceDoors marketplace;
    ItemDoors items;
};

}  // namespace pomvale::shell
