/*
 * Mirrors the coins and items of the vault and passes on what the player earns and spends. Earned
 * coins go out through the core room, whose answer starts the copy, while spending and buying go
 * straight to the vault and copy on success. Every update ends in `copyCoins`, the one place that
 * sets the balance and emits `changed`.
 */
#include "shell/account/wallet.h"

#include <cstdlib>

#include "net/vault.h"
#include "protocol/rooms/core.h"
#include "rules/numbers.h"
#include "shell/account/account_record.h"
#include "shell/account/core_room.h"

namespace pomvale::shell {
namespace {

namespace core = protocol::core;

constexpr Millis kCoinWatchPeriod = 60s;
constexpr int kRichAbove = 250;
constexpr int kMegaRichAbove = 500;

}  // namespace

Wallet::Wallet(Scheduler& scheduler, net::Vault& vault, AccountRecord& account, CoreRoom& core, Alert alert)
    : scope_(scheduler), vault_(vault), account_(account), core_(core), alert_(std::move(alert)) {
    core_.on(scope_, core::kCoinsAdded, [this](bool added) {
        if (added) return addCoinsCallback();
        alert_("Couldn't add coins: ");
    });
}

bool Wallet::hasItem(std::string_view id) {
    if (account_.isGuest()) return false;
    const double now = std::chrono::duration<double>(scope_.scheduler().unixTime()).count();
    auto& borrows = account_.stats->items.borrows;
    for (auto borrow = borrows.begin(); borrow != borrows.end();) {
        // Erasing already yields the next loan, so only the last branch steps forward. The walk
        // stops at the item it looks for, and expired loans behind it wait for a later call.
        if (borrow->expiry < now) {
            borrow = borrows.erase(borrow);
            account_.save();
        } else if (borrow->id == id) {
            return true;
        } else {
            ++borrow;
        }
    }
    return vault_.has(id);
}

bool Wallet::addCoins(double amount, const std::string& reason) {
    const int whole = toInt(amount);
    // The range is checked after the fraction is gone, and both 0 and the maximum itself pass.
    if (account_.isGuest() || whole < 0 || whole > core::kMaxCoinsAdded) return false;
    const bool sent = core_.send(core::kAddCoins(whole, reason), CoreRoom::kNotConnectedForVault);
    // Judged by the mirror, which this amount reaches only through the answer. A balance of 600
    // emits both awards, one of exactly 250 neither.
    if (coins_ > kMegaRichAbove) awardEarned.emit("mega_rich");
    if (coins_ > kRichAbove) awardEarned.emit("rich");
    return sent;
}

void Wallet::addCoinsCallback() {
    copyCoins();
    // Each confirmed gain restarts the watch, so only one timer runs and its 60 seconds count from
    // the latest gain.
    checkCoinModifiedInt_.cancel();
    checkCoinModifiedInt_ = scope_.every(kCoinWatchPeriod, [this] { checkCoinModified(); });
}

void Wallet::checkCoinModified() {
    vault_.refresh(scope_, [this] {
        // A gap above the limit, up or down, leaves the mirror as it is unless `wasinmp` is set.
        if (wasinmp || std::abs(vault_.coins() - coins_) <= core::kMaxCoinsAdded) vaultRefreshed();
    });
}

void Wallet::takeCoins(double amount, const std::string& reason, std::function<void(bool)> onAnswer) {
    const auto taken = [this, onAnswer] {
        // The copy comes first, so that `onAnswer` already sees the new balance.
        copyCoins();
        if (onAnswer) onAnswer(true);
    };
    const auto refused = [this, onAnswer](const net::Error& error) {
        alert_("Couldn't spend coins: " + error.message);
        if (onAnswer) onAnswer(false);
    };
    // A negative amount turns into more than any vault holds, and is refused.
    vault_.debit(scope_, static_cast<std::uint32_t>(toInt(amount)), reason, taken, refused);
}

bool Wallet::buyItem(const std::string& id, int price, std::function<void(bool)> onAnswer) {
    vault_.refresh(scope_);
    if (price > vault_.coins()) {
        alert_("Not enough coins!");
        // On this path `onAnswer` is not called, and the caller learns of the refusal from the
        // return value alone.
        return false;
    }
    const auto buyItemCallback = [this, onAnswer] {
        itemsUpdated();
        if (onAnswer) onAnswer(true);
        bought.emit();
    };
    const auto refused = [this, onAnswer](const net::Error&) {
        alert_("Couldn't buy item");
        if (onAnswer) onAnswer(false);
    };
    vault_.buy(scope_, id, buyItemCallback, refused);
    return true;
}

void Wallet::refresh(Action then) {
    vault_.refresh(scope_, [this, then = std::move(then)] {
        vaultRefreshed();
        if (then) then();
    });
}

void Wallet::vaultRefreshed() {
    itemsUpdated();
    refreshed.emit();
}

void Wallet::itemsUpdated() {
    // The items are replaced before `copyCoins` emits `changed`, so its listeners find items and
    // coins from the same vault state.
    items_ = vault_.items();
    copyCoins();
}

void Wallet::copyCoins() {
    coins_ = vault_.coins();
    changed.emit();
}

}  // namespace pomvale::shell
