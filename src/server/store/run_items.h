#pragma once

#include <cstdint>

#include "rules/sim/solo/proof.h"
#include "server/store/transaction.h"

/// The items that a proven run started with or armed, checked against the player's vault: a run pays only with the
/// player's own.
namespace pomvale::server::run_items {

/// True when the account holds every item that `start` wears and every power-up of `powerUps` (`sim::ownedBits`).
bool allOwned(Transaction& tx, AccountId account, const sim::ProofStart& start, std::uint32_t powerUps);

}  // namespace pomvale::server::run_items
