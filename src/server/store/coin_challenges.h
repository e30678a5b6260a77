#pragma once

#include <string>
#include <vector>

#include "protocol/web/challenges.h"
#include "server/store/transaction.h"

/// Coin challenges between two accounts. Only the receiver may end one, and only while it is open. A result moves the
/// stake from the loser to the winner in one transfer: the loser pays at most the stake and at most what they hold,
/// and the winner receives exactly that. The games' own credits and debits of a challenge ("CH win", "CH lose",
/// "CH won", "CH lost") then move nothing more.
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
    /// What a finished challenge moved from its loser to its winner.
    std::int64_t paid = 0;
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
/// Ends an open challenge of this receiver with its result, Won (the receiver beat the target) or Lost, and moves
/// the coins at stake between the two. False if it has none of this id that is open.
bool settle(Transaction& tx, AccountId receiver, std::int64_t id, ChallengeState result);

/// The reasons of the games' own credits and debits of a challenge, which `settle` has moved already.
inline constexpr std::string_view kReceiverWon = "CH win", kReceiverLost = "CH lose", kSenderWon = "CH won",
                                  kSenderLost = "CH lost";
bool isSettledReason(std::string_view reason);

}  // namespace pomvale::server::coin_challenges
