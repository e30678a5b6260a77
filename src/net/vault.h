#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/error.h"
#include "platform/core/scope.h"

namespace pomvale::net {

class Session;

/// The player's coins and items, as the backend last told them. It tells them ahead of the answer to a refresh and
/// to any request that changed them.
class Vault {
public:
    Vault(Scheduler& scheduler, Session& session);

    int coins() const { return coins_; }
    /// The `itemKey` of every owned unit: two copies of an item are two entries.
    const std::vector<std::string>& items() const { return items_; }
    bool has(std::string_view itemKey) const;
    int count(std::string_view itemKey) const;

    void refresh(const Scope& scope, Action onRefreshed = {}, OnError onError = {});
    void debit(const Scope& scope, std::uint32_t amount, std::string reason, Action onDebited, OnError onError);
    /// Buys one unit for coins, at the backend's price.
    void buy(const Scope& scope, std::string itemKey, Action onBought, OnError onError);

private:
    Scope scope_;
    Session& session_;
    int coins_ = 0;
    std::vector<std::string> items_;
};

}  // namespace pomvale::net
