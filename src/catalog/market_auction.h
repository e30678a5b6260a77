#pragma once

#include <array>
#include <string_view>

namespace pomvale::catalog::market {

/// What the auction stand sells, one item an auction, in turn.
inline constexpr std::array<std::string_view, 8> kAuctionItems{
    "wings", "jokerhat", "infinityskin", "battlehelmet", "zombieclaws", "iceskates", "magnifier", "gskates"};

}  // namespace pomvale::catalog::market
