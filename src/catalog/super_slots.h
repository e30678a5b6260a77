#pragma once

#include <array>
#include <cstdint>

// The rules of the super slots, for the game that shows a spin and the server that pays it. The server draws a seed
// for each spin; the reels stop on what `reelsOf` makes of it, in the game and in the server's settlement alike.
namespace pomvale::catalog::super_slots {

/// What three alike pay for each coin bet, by symbol from 1 on.
inline constexpr std::array winlist{200, 100, 50, 30, 25, 20, 15, 10};
inline constexpr int kSymbols = winlist.size();
/// The bets that the machine takes.
inline constexpr std::array kBets{5, 10, 25};
/// A spin, from the press to the verdict: the reels stop at 1.5, 2.1 and 2.7 s, and the verdict comes 0.6 s later.
inline constexpr int kSpinMillis = 3300;
/// Seeds are below this, so that one travels as a whole number on the wire.
inline constexpr std::uint64_t kSeedLimit = std::uint64_t{1} << 62;

/// The symbols on which the reels stopped, each from 1 to `kSymbols`.
using Spin = std::array<int, 3>;

constexpr bool isBet(std::int64_t bet) {
    for (const int allowed : kBets) {
        if (bet == allowed) return true;
    }
    return false;
}

/// The symbols that a seed stops the reels on, each equally likely.
constexpr Spin reelsOf(std::uint64_t seed) {
    Spin spin{};
    for (int& symbol : spin) {
        // A splitmix64 step: every bit of the seed reaches every reel.
        std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        symbol = 1 + static_cast<int>(z % kSymbols);
    }
    return spin;
}

/// How many reels agree: 1 when all differ.
constexpr int alike(const Spin& slots) {
    const int pairs = (slots[0] == slots[1]) + (slots[1] == slots[2]) + (slots[0] == slots[2]);
    return pairs == 3 ? 3 : pairs + 1;
}

/// The coins that a spin is worth. A pair returns the bet.
constexpr int payout(const Spin& slots, int bet) {
    const int count = alike(slots);
    return count == 3 ? bet * winlist[static_cast<std::size_t>(slots[0] - 1)] : count == 2 ? bet : 0;
}

}  // namespace pomvale::catalog::super_slots
