#pragma once

#include "marketplace/trading_desk.h"

namespace pomvale::marketplace::deal {

/// Hangs the windows of a deal on a new trading screen: fills in `desk.deal` and listens to `desk.messages`.
void fitDealWindows(TradingDesk& desk);

}  // namespace pomvale::marketplace::deal
