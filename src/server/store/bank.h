#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/transaction.h"

/// The market room's bank: an account per player with a PIN, a balance of trade cash (in hundredths; the vault's
/// `tradeCash`) and a few items kept away from the vault. Every function runs inside the caller's transaction and
/// throws Refusal, with the text the player reads, for what it may not do.
namespace pomvale::server::bank {

/// Hundredths in one trade cash.
inline constexpr std::int64_t kCents = 100;

bool hasAccount(Transaction& tx, AccountId account);
/// Opens the account under the player's name, once a creation fee has been paid. The PIN is four digits.
void open(Transaction& tx, AccountId account, std::string_view name, std::string_view pin);
/// Once a bank fee, for a PIN change or the opening, has been paid since `visitBegan` (the player's login, in seconds
/// since 1970): as the game asks for no fee again until it is closed, and for one in each new visit.
void changePin(Transaction& tx, AccountId account, std::string_view pin, std::int64_t visitBegan);
/// False also without an account.
bool pinMatches(Transaction& tx, AccountId account, std::string_view pin);
/// Puts the account's bank card into the vault, the first time it is asked for.
void handOutCard(Transaction& tx, AccountId account);

/// What the account page shows.
struct Statement {
    std::string name;
    /// Hundredths that can be spent: holds are not counted.
    std::int64_t balance = 0;
    /// One id for each copy kept.
    std::vector<std::string> items;
};
std::optional<Statement> statement(Transaction& tx, AccountId account);
/// Hundredths that can be spent; 0 without an account.
std::int64_t spendable(Transaction& tx, AccountId account);

/// Turns every trade-cash note in the vault that is not held for a deal into its worth. Returns the hundredths.
std::int64_t depositNotes(Transaction& tx, AccountId account);

/// A number of notes of each worth, largest first.
struct Payout {
    std::vector<std::pair<std::int64_t, std::int64_t>> notes;  ///< worth, count
    std::string text() const;
    std::int64_t worth() const;
    bool operator==(const Payout&) const = default;
};
/// Three ways to pay a whole TC amount in notes, unlike one another where the amount allows; none if it is not a
/// multiple of the smallest note.
std::optional<std::array<Payout, 3>> payoutsFor(std::int64_t amount);
/// Takes the payout's worth from the balance and puts its notes into the vault.
void payOut(Transaction& tx, AccountId account, const Payout& payout);

/// The item's copies move from the vault to the bank, or the other way; all of them or none.
void depositItem(Transaction& tx, AccountId account, std::string_view item, std::int64_t count);
void withdrawItem(Transaction& tx, AccountId account, std::string_view item, std::int64_t count);
std::int64_t bankedCount(Transaction& tx, AccountId account, std::string_view item);

}  // namespace pomvale::server::bank
