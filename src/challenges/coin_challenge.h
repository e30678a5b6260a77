#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/web/challenges.h"

namespace pomvale::challenges {

using protocol::challenges::ChallengeState;
using protocol::challenges::ChallengeType;

/// A coin challenge that another player sent to this one: beat `score` to win `coins`.
struct CoinChallenge {
    std::int64_t id = 0;
    /// The challenger's user id.
    std::string uid;
    /// A distance score, or a box-jump combo.
    std::int64_t score = 0;
    std::int64_t coins = 0;
    std::string ts;
    ChallengeType type = ChallengeType::Score;
    /// The challenger's name as the inbox showed it, once the challenge is accepted.
    std::string name;
};

/// The web service's list: the challenges received, and the part about those sent, which the login settles.
struct ChallengeList {
    std::vector<CoinChallenge> received;
    std::string sent;
};

/// Nothing for an answer that is no list. Entries that are cut short are left out.
std::optional<ChallengeList> readChallengeList(std::string_view answer);

/// What one sent challenge has come to, once the other player has played it.
struct Settlement {
    std::int64_t id = 0;
    /// Coins to take or give; both 0 for a challenge that is still open.
    int taken = 0;
    int won = 0;
    /// The line for the news, in markup; empty when there is nothing to tell.
    std::string news;
};

/// Settles the sent part of a list for a player who holds `balance` coins. A loss takes no more than is left after
/// the entries before it, and where an entry carries the coins that the server moved, it settles that figure.
std::vector<Settlement> settle(std::string_view sentPart, int balance);

}  // namespace pomvale::challenges
