#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "protocol/wire.h"
#include "server/player.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

class Session;

/// Who is logged in, on which session, and under which web token. Tokens live here only, and end with their session.
class OnlinePlayers {
public:
    /// Ends the player's earlier session, if any, and returns the token of this one.
    std::string add(const Player& player, Session& session);
    void remove(AccountId account);

    std::optional<Player> playerWithToken(const std::string& token) const;
    /// Grows with each login, so that a later login has a larger one; 0 for a player who is not online.
    std::uint64_t loginOrder(AccountId account) const;
    /// These two do nothing for a player who is not online.
    void sendVault(AccountId account, const protocol::VaultState& vault);
    void disconnect(AccountId account);
    /// The same a moment later, when the player's game was just told why.
    void disconnectAfter(AccountId account, Millis delay);

private:
    struct Entry {
        Session* session;
        std::string token;
        std::uint64_t loginOrder;
    };

    std::unordered_map<AccountId, Entry> entries_;
    std::unordered_map<std::string, Player> byToken_;
    std::uint64_t logins_ = 0;
};

}  // namespace pomvale::server
