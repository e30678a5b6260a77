#pragma once

#include <map>
#include <string>

#include "server/player.h"

namespace pomvale::server {

/// Which match each racer's bet is for, while the match room lives. The store's side is wagers.h.
class MatchWagers {
public:
    /// Bets of any other amount, and bets of those who are not racing, are none of a match's business.
    struct Stake {
        std::string match;
        std::int64_t bet;
    };

    void enter(AccountId racer, Stake stake) { stakes_[racer] = std::move(stake); }
    /// Null if the player is in no match raced for coins.
    const Stake* of(AccountId racer) const {
        const auto found = stakes_.find(racer);
        return found == stakes_.end() ? nullptr : &found->second;
    }
    void end(const std::string& match) {
        std::erase_if(stakes_, [&](const auto& entry) { return entry.second.match == match; });
    }

private:
    std::map<AccountId, Stake> stakes_;
};

}  // namespace pomvale::server
