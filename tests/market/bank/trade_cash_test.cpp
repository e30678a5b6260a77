/*
 * Checks the text that tradeCashLabel makes of a balance.
 */
#include "market/bank/trade_cash.h"

#include <gtest/gtest.h>

namespace pomvale::market {
namespace {

TEST(TradeCashLabel, CutsToTwoDecimalsInTheShortestForm) {
    // 0.29 * 100 is slightly under 29 in binary, so plain truncation would show 0.28. Huge
    // balances stop at ten trillion.
    const std::pair<std::optional<double>, const char*> cases[] = {
        {12.3456, "12.34 TC"}, {3, "3 TC"},       {12.5, "12.5 TC"}, {0.009, "0 TC"},
        {0.01, "0.01 TC"},     {0.29, "0.29 TC"}, {0.07, "0.07 TC"}, {1e300, "10000000000000 TC"},
        {std::nullopt, "?"},
    };
    for (const auto& [balance, shown] : cases) EXPECT_EQ(tradeCashLabel(balance), shown) << balance.value_or(-1);
}

}  // namespace
}  // namespace pomvale::market
