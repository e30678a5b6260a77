#pragma once

#include <array>

// The rules of the super slots.
namespace pomvale::items {

/// What three alike pay for each coin bet, by symbol from 1 on.
inline constexpr std::array winlist{200, 100, 50, 30, 25, 20, 15, 10};
inline constexpr int kSymbols = winlist.size();

/// The symbols on which the reels stopped.
using Spin = std::array<int, 3>;

/// How many reels agree: 1 when all differ.
constexpr int alike(const Spin& slots) {
    const int pairs = (slots[0] == slots[1]) + (slots[1] == slots[2]) + (slots[0] == slots[2]);
    return pairs == 3 ? 3 : pairs + 1;
}

/// The coins that a spin is worth. A pair returns the bet.
constexpr int payout(const Spin& slots, int bet) {
    const int count = alike(slots);
    return count == 3 ? bet * winlist[slots[0] - 1] : count == 2 ? bet : 0;
}

}  // namespace pomvale::items
