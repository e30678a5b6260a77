/*
 * Keeps two maps in step: one from account to session, token and login number, the other from web
 * token to player. A login fills both, and `remove` finds the token through the account's entry to
 * clear both. Messages and disconnects go through the stored session pointer, which is not owned
 * here, so an entry must be removed before its session is destroyed.
 */
#include "server/online_players.h"

#include "server/runtime/secrets.h"
#include "server/session.h"

namespace pomvale::server {

std::string OnlinePlayers::add(const Player& player, Session& session) {
    disconnect(player.id);
    std::string token = randomToken();
    // Counted up before use, so the first login is 1 and 0 stays free to mean offline.
    entries_[player.id] = {&session, token, ++logins_};
    byToken_[token] = player;
    return token;
}

void OnlinePlayers::remove(AccountId account) {
    if (const auto entry = entries_.extract(account)) byToken_.erase(entry.mapped().token);
}

std::optional<Player> OnlinePlayers::playerWithToken(const std::string& token) const {
    const auto found = byToken_.find(token);
    return found == byToken_.end() ? std::nullopt : std::optional(found->second);
}

std::uint64_t OnlinePlayers::loginOrder(AccountId account) const {
    const auto found = entries_.find(account);
    return found == entries_.end() ? 0 : found->second.loginOrder;
}

void OnlinePlayers::sendVault(AccountId account, const protocol::VaultState& vault) {
    if (const auto found = entries_.find(account); found != entries_.end()) {
        found->second.session->answer(protocol::kUnasked, vault);
    }
}

void OnlinePlayers::disconnect(AccountId account) {
    if (const auto found = entries_.find(account); found != entries_.end()) found->second.session->end();
}

void OnlinePlayers::disconnectAfter(AccountId account, Millis delay) {
    if (const auto found = entries_.find(account); found != entries_.end()) found->second.session->endAfter(delay);
}

}  // namespace pomvale::server
