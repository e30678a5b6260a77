#pragma once

#include "catalog/experience.h"

namespace pomvale::shell {

using catalog::coinsForXP;
using catalog::kMaxLevel;
using catalog::kMaxPrestige;
using catalog::levelsteps;

/// How far `xp` has come from the start of `level` to the next, from 0 to 1. The last level is always full.
double levelFraction(int level, double xp);

}  // namespace pomvale::shell
