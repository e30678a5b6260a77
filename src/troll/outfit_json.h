#pragma once

#include <string>
#include <string_view>

#include "catalog/outfit.h"

namespace pomvale::troll {

/// An outfit as the troll room carries it.
std::string outfitJsonOf(const catalog::Outfit& outfit);
/// What another player's game sent; anything that is not an outfit gives the plain look.
catalog::Outfit outfitFromJsonText(std::string_view text);

}  // namespace pomvale::troll
