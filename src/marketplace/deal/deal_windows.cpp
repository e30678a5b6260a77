#include "marketplace/deal/deal_windows.h"

namespace pomvale::marketplace::deal {

void fitDealWindows(TradingDesk&) {}

}  // namespace pomvale::marketplace::deal
