/*
 * Keeps a local copy of the player's coins and items, and passes purchases and debits to the
 * server. The copy changes when the session delivers a vault state, not when a request is made or
 * confirmed.
 */
#include "net/vault.h"

#include <algorithm>

#include "net/session.h"

namespace pomvale::net {

Vault::Vault(Scheduler& scheduler, Session& session) : scope_(scheduler), session_(session) {
    session.vaultArrived.connect(scope_, [this](const protocol::VaultState& state) {
        coins_ = state.coins;
        // A state replaces the old items completely. An item with count 3 becomes three equal
        // entries, which is why count can simply tally matches.
        items_.clear();
        // The session has checked the bounds of the state.
        for (const auto& [item, count] : state.items) items_.insert(items_.end(), count, item);
    });
}

bool Vault::has(std::string_view itemKey) const {
    return std::ranges::find(items_, itemKey) != items_.end();
}

int Vault::count(std::string_view itemKey) const {
    return static_cast<int>(std::ranges::count(items_, itemKey));
}

void Vault::refresh(const Scope& scope, Action onRefreshed, OnError onError) {
    session_.ask(scope, protocol::RefreshVault{}, std::move(onRefreshed), std::move(onError));
}

// Leaves the local coins alone; the callback tells that the server has confirmed the debit.
void Vault::debit(const Scope& scope, std::uint32_t amount, std::string reason, Action onDebited, OnError onError) {
    session_.ask(scope, protocol::Debit{amount, std::move(reason)}, std::move(onDebited), std::move(onError));
}

void Vault::buy(const Scope& scope, std::string itemKey, Action onBought, OnError onError) {
    session_.ask(scope, protocol::Buy{std::move(itemKey)}, std::move(onBought), std::move(onError));
}

}  // namespace pomvale::net
