#pragma once

#include <string>

#include "catalog/items.h"

namespace pomvale::catalog {

/// The rare items, in the order in which the rare slots offer them.
IdList rares();
/// The items of past events, likewise.
IdList eventRares();
/// The four items of which a new player may pick two, in the order shown.
IdList welcomeSet();

/// The category file that the web service hands out (see ItemCategories). It lists no shop item, and no id twice.
std::string categoryFile();
/// The category of an item as that file tells it: "rares", "eventrares", "ultrarares", "prems", "tradecash" or
/// "normals".
std::string categoryOf(std::string_view id);

}  // namespace pomvale::catalog
