#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "shell/account/alert.h"

namespace pomvale::net {
class Vault;
}

namespace pomvale::shell {

class AccountRecord;
class CoreRoom;

/// The game's mirror of the player's vault, and the ways to earn and spend coins. Nothing changes here first: the
/// backend makes every change and the mirror copies it back. To have a callback skipped once its window is gone,
/// wrap it in that window's `guard`; the mirror is brought up to date all the same.
class Wallet {
public:
    Wallet(Scheduler& scheduler, net::Vault& vault, AccountRecord& account, CoreRoom& core, Alert alert);

    int coins() const { return coins_; }
    /// The `itemKey` of every owned unit: two copies of an item are two entries.
    const std::vector<std::string>& items() const { return items_; }
    /// Whether the player owns the item or has it on loan. Loans that have run out are struck off on the way.
    bool hasItem(std::string_view id);

    // An amount loses its fraction.

    /// Returns whether the coins were sent for.
    bool addCoins(double amount, const std::string& reason = "");
    void takeCoins(double amount, const std::string& reason = "", std::function<void(bool taken)> onAnswer = {});
    /// Returns whether the purchase was sent. Refusal and failure are shown to the player here.
    bool buyItem(const std::string& id, int price, std::function<void(bool bought)> onAnswer = {});

    /// Asks for the vault, then runs `vaultRefreshed` and `then`.
    void refresh(Action then = {});
    /// Copies the vault and announces `refreshed`.
    void vaultRefreshed();
    /// Only copies the vault.
    void itemsUpdated();

    /// The player has been trading, so the coin watch accepts any gain.
    bool wasinmp = false;

    /// After every copy into the mirror.
    Signal<> changed;
    /// After `vaultRefreshed`: time to redraw the menu's stats and to look for collector awards.
    Signal<> refreshed;
    /// After a purchase: time to look for the shop-looter award.
    Signal<> bought;
    /// The balance has earned the award with this id.
    Signal<const std::string&> awardEarned;

private:
    void copyCoins();
    void addCoinsCallback();
    void checkCoinModified();

    Scope scope_;
    net::Vault& vault_;
    AccountRecord& account_;
    CoreRoom& core_;
    Alert alert_;
    int coins_ = 0;
    std::vector<std::string> items_;
    Timer checkCoinModifiedInt_;
};

}  // namespace pomvale::shell
