#pragma once

#include "catalog/super_slots.h"

// The rules of the super slots, which the server pays by.
namespace pomvale::items {

using catalog::super_slots::alike;
using catalog::super_slots::kSymbols;
using catalog::super_slots::payout;
using catalog::super_slots::Spin;
using catalog::super_slots::winlist;

}  // namespace pomvale::items
