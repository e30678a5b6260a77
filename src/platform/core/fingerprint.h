#pragma once

#include <bit>
#include <cstdint>

namespace pomvale {

/// Folds numbers into one 64-bit value, to tell cheaply whether something has changed. Not for security.
class Fingerprint {
public:
    template <typename... Numbers>
    Fingerprint& add(Numbers... numbers) {
        (mix(numbers), ...);
        return *this;
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(std::floating_point auto number) { mix(std::bit_cast<std::uint64_t>(static_cast<double>(number))); }
    void mix(std::integral auto number) {
        value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        value_ ^= value_ >> 32;
    }

    std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace pomvale
