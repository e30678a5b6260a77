#pragma once

#include <cstddef>
#include <cstdint>

namespace pomvale {

/// The game's source of chance (SplitMix64). One seed gives one sequence on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t bits() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    /// Uniform in [0, 1).
    constexpr double next() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }
    /// Uniform in [low, high).
    constexpr double between(double low, double high) { return low + (high - low) * next(); }
    /// Uniform in 0 .. count - 1.
    constexpr std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() * count); }

    /// One element of a list that is not empty.
    template <typename List>
    constexpr const auto& pick(const List& list) {
        return list[below(list.size())];
    }

private:
    std::uint64_t state_;
};

}  // namespace pomvale
