#pragma once

#include <string>
#include <vector>

#include "protocol/web/challenges.h"
#include "server/store/transaction.h"

/// Coin challenges between two accounts. Only the receiver may end one, and only while it is open; the coins move
/// through the games' own debits and credits.
namespace pomvale::server::coin_challenges {

using protocol::challenges::ChallengeState;
using protocol::challenges::ChallengeType;

struct Challenge {
    std::int64_t id;
    /// The other side: the sender in a list of those received, the receiver in a list of those sent.
    Player other;
    ChallengeType type;
    std::int64_t target;
    std::int64_t stake;
    /// Unix seconds.
    std::int64_t sent;
    ChallengeState state;
};

struct Sending {
    AccountId sender;
    AccountId receiver;
    ChallengeType type;
    std::int64_t target;
    std::int64_t stake;
};

/// How many challenges the account sent in the last hour.
std::int64_t sentInLastHour(Transaction& tx, AccountId sender);
std::int64_t send(Transaction& tx, const Sending& sending);

/// The open challenges that the account received, oldest first.
std::vector<Challenge> received(Transaction& tx, AccountId receiver);
/// The account's open challenges and those finished since the last list, oldest first; the finished ones are not
/// listed again.
std::vector<Challenge> sentForListing(Transaction& tx, AccountId sender);

/// Ends an open challenge of this receiver. False if it has none of this id that is open.
bool finish(Transaction& tx, AccountId receiver, std::int64_t id, ChallengeState state);

}  // namespace pomvale::server::coin_challenges
