/*
 * Writes a balance by cutting it to whole cents and building the digits with integer arithmetic.
 */
#include "market/bank/trade_cash.h"

#include <cmath>
#include <cstdint>

namespace pomvale::market {

std::string tradeCashLabel(std::optional<double> balance) {
    if (!balance || !std::isfinite(*balance)) return "?";
    constexpr double kHair = 1e-6, kLargest = 1e15;
    const double cut = std::floor(std::fabs(*balance) * 100 + kHair);
    const auto cents = static_cast<std::int64_t>(std::min(cut, kLargest));
    // The sign needs at least one cent, so -0.004 gives "0 TC".
    std::string text = (*balance < 0 && cents > 0 ? "-" : "") + std::to_string(cents / 100);
    if (const std::int64_t part = cents % 100; part != 0) {
        // 1250 cents end in ".5", 1205 in ".05".
        text += part % 10 == 0 ? "." + std::to_string(part / 10) : (part < 10 ? ".0" : ".") + std::to_string(part);
    }
    return text + " TC";
}

}  // namespace pomvale::market
