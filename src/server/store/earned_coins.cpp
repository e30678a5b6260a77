#include "server/store/earned_coins.h"

#include <optional>

#include "catalog/awards.h"
#include "server/refusal.h"
#include "server/store/coin_challenges.h"
#include "server/store/experience.h"
#include "server/store/match_winnings.h"
#include "server/store/super_slots.h"
#include "server/store/vault.h"
#include "server/store/wagers.h"

namespace pomvale::server::earned_coins {
namespace {

constexpr std::string_view kAwardPrefix = "Ach:";
constexpr std::string_view kXpSale = "sellXP";

[[noreturn]] void refuse(const std::string& why) {
    throw Refusal("Coins refused", why);
}

/// Marks a payment as made, and tells whether it had not been before.
bool payOnce(Transaction& tx, AccountId account, const std::string& payment) {
    return tx.db.execute("INSERT OR IGNORE INTO rewards_taken (account, reward) VALUES (?, ?)", account, payment) == 1;
}

/// An award pays its coins and its XP once. The game claims it also when it pays no coins, for the XP.
void payAward(Transaction& tx, const Player& player, std::int64_t amount, std::string_view reason) {
    const catalog::Award* award = catalog::findAward(reason.substr(kAwardPrefix.size()));
    if (!award) refuse("There is no such award.");
    if (amount > award->coins) refuse("That award pays less.");
    if (!payOnce(tx, player.id, std::string(reason))) refuse("That award has been paid.");
    experience::credit(tx, player.id, award->xp);
}

/// A lost wager, which the game notes in the ledger with no coins.
bool isLossNote(std::string_view reason, std::int64_t amount) {
    return reason == "MP wager fail" && amount == 0;
}

}  // namespace

void add(Transaction& tx, const Player& player, std::int64_t amount, std::string_view reason) {
    if (amount < 0) refuse("That amount cannot be added.");
    // What a match owes is paid from its escrow or by its standings, and only as much as it owes.
    if (reason == wagers::kWinReason) return wagers::claimWin(tx, player.id, amount);
    if (reason == wagers::kRefundReason) return wagers::refund(tx, player.id, amount);
    if (reason == "MP win") return match_winnings::claim(tx, player.id, amount);
    // A challenge's result moved its coins between the two players already.
    if (coin_challenges::isSettledReason(reason)) return;
    // A spin pays by its ticket's draw, whatever the game says it was worth.
    if (reason == super_slots::kWinReason) return super_slots::settleWin(tx, player.id);
    if (reason.starts_with(kAwardPrefix)) {
        payAward(tx, player, amount, reason);
    } else if (reason == kXpSale) {
        // The server's own count is sold, whatever the game thinks it is worth.
        experience::sell(tx, player.id);
        return;
    } else if (!isLossNote(reason, amount)) {
        refuse("Coins are not paid for that.");
    }
    vault::change(tx, player.id, {.coins = amount}, reason);
}

}  // namespace pomvale::server::earned_coins
