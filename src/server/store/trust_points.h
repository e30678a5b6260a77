#pragma once

#include <string>

#include "server/store/transaction.h"

/// Trust points that marketplace traders give each other: each closed deal lets each side give the other one point,
/// and an account gives at most `protocol::trust::kPointsPerDay` points a UTC day.
namespace pomvale::server::trust_points {

/// A closed deal between the two: each may now rate the other once more.
void dealClosed(Transaction& tx, AccountId seller, AccountId buyer);

/// The points the account may still give today.
std::int64_t pointsLeft(Transaction& tx, AccountId account);
/// The points given to the account since it last asked, which are from now on read.
std::int64_t takeUnread(Transaction& tx, AccountId account);
/// Gives the recipient one point for a deal not yet rated; throws Refusal with status 403 when there is none or no
/// point is left today.
void give(Transaction& tx, AccountId giver, AccountId recipient);
/// Whether a point that the giver gave is still to be told to the recipient; it is told now.
bool takeUntold(Transaction& tx, AccountId giver, AccountId recipient);

struct Score {
    std::int64_t points = 0;
    std::int64_t reports = 0;
};
Score score(Transaction& tx, AccountId account);

}  // namespace pomvale::server::trust_points
