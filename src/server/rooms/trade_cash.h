#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

/// Trade cash (TC) between the wire and the store: the wire carries whole TC as numbers, the store hundredths.
namespace pomvale::server::market {

using Hundredths = std::int64_t;

/// The most TC that a stake or a bid may name.
inline constexpr double kMostTradeCash = 1e12;

inline double toWire(Hundredths amount) {
    return static_cast<double>(amount) / 100.0;
}

/// A stake or bid from the wire in hundredths, cut (never rounded up) to whole hundredths; nothing for a value that
/// is not a finite amount from 0 to `kMostTradeCash`.
inline std::optional<Hundredths> fromWire(double amount) {
    if (!std::isfinite(amount) || amount < 0 || amount > kMostTradeCash) return std::nullopt;
    // A tiny lift first, so that 0.29 written in binary stays 29 hundredths.
    return static_cast<Hundredths>(std::floor(amount * 100.0 + 1e-6));
}

}  // namespace pomvale::server::market
