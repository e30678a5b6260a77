#pragma once

#include <optional>
#include <string>

// How the market room's windows write a trade-cash balance.
namespace pomvale::market {

/// The balance cut (not rounded) to two decimals, in its shortest form, and " TC": 12.3456 is "12.34 TC", 3 is
/// "3 TC". A hair is added before the cut, so that a balance such as 0.29, which binary reals hold as a little less,
/// stays 0.29. "?" until the room has told it.
std::string tradeCashLabel(std::optional<double> balance);

}  // namespace pomvale::market
