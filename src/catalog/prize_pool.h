#pragma once

#include "catalog/items.h"

namespace pomvale::catalog {

/// What the game's prizes are drawn from: the mystery item, the lottery's pots and the advent calendar. It holds every
/// pack, the dog cage and each worn item that no shop, category list or pack gives, less the items of a role.
IdList prizePool();

bool isRoleItem(std::string_view id);

}  // namespace pomvale::catalog
