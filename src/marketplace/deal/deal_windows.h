#pragma once

#include "marketplace/trading_desk.h"

namespace pomvale::marketplace::deal {

/// Hangs the windows of a deal on the deals of a new trading screen: fills in `desk.deal`.
void fitDealWindows(TradingDesk& desk);

}  // namespace pomvale::marketplace::deal
