#pragma once

#include <cstdint>

#include "server/store/transaction.h"

/// Second-chance chips as the server counts them: a proven run adds the chips its runner picked up and takes one for
/// each revive. A run cannot revive on a chip that the count never held, and the record shows this count.
namespace pomvale::server::revive_chips {

/// The chips of one replayed proof.
struct Tally {
    int found = 0;
    int spent = 0;
    /// The fewest chips the account must have held when the run began.
    int needed = 0;
};

int held(Transaction& tx, AccountId account);

/// Books the tally of a ticket's latest proof, beside what its earlier proofs booked. False, booking nothing, where
/// the account did not hold the chips that the run needed. A change of the count is written to the record as the game
/// reads it ("scchips" and its check text "sccs").
bool book(Transaction& tx, const Player& player, std::int64_t ticket, const Tally& tally);

/// Sets the count outright, the record's with it: the operator's word.
void set(Transaction& tx, const Player& player, int chips);

}  // namespace pomvale::server::revive_chips
