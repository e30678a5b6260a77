#pragma once

#include <cstdint>

namespace pomvale::sim {

/// A value with a scrambled copy beside it, so that one changed from outside the game shows.
template <typename T>
struct Guarded {
    T value{};
    std::uint32_t guard = seal(T{});

    static constexpr std::uint32_t seal(T plain) { return static_cast<std::uint32_t>(plain) ^ 0x5A17C3E9; }

    constexpr Guarded& operator=(T next) {
        value = next;
        guard = seal(next);
        return *this;
    }
    constexpr operator T() const { return value; }
    constexpr bool intact() const { return guard == seal(value); }
    /// The value of the last honest write.
    constexpr T honest() const { return static_cast<T>(guard ^ seal(T{})); }
};

}  // namespace pomvale::sim
