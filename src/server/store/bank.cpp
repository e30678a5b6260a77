/*
 * Runs the market bank on top of the vault: cash stays in the vault's trade cash, while banked
 * items move to a table of their own. Opening an account stores its row and its PIN hash, and most
 * other changes first check that the row exists. Notes and items pass through vault::change, with
 * the bank's own rows changed beside it in the caller's transaction. Amounts are in hundredths,
 * except for note worths and payouts, which are in whole TC.
 */
#include "server/store/bank.h"

#include <algorithm>

#include "catalog/items.h"
#include "protocol/rooms/market_bank.h"
#include "server/refusal.h"
#include "server/runtime/secrets.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::bank {
namespace {

namespace wire = protocol::market::bank;

constexpr std::string_view kDepositReason = "Bank deposit", kPayoutReason = "Bank withdrawal",
                           kItemInReason = "Bank item deposit", kItemOutReason = "Bank item withdrawal",
                           kCardReason = "Bank card";

bool isPin(std::string_view pin) {
    return pin.size() == wire::kPinDigits && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

void needPin(std::string_view pin) {
    if (!isPin(pin)) throw Refusal("Bad PIN", "Your PIN must have exactly 4 digits.");
}

// A four-digit PIN gains nothing from a costly hash, and this one runs on the store's thread; its salt still keeps
// two equal PINs apart.
std::string hashOf(std::string_view pin) {
    return hashPassword(pin, true);
}

/// Whether the account paid the fee of `reason` since `since` (seconds since 1970).
bool paidFee(Transaction& tx, AccountId account, std::string_view reason, std::int64_t fee, std::int64_t since = 0) {
    // The ledger holds a payment as negative coins, so a fee of 50 is met by a row of -50 or -60
    // but not by -40.
    return tx.db
        .integer("SELECT 1 FROM ledger WHERE account = ? AND reason = ? AND coins <= ? AND time >= ? LIMIT 1", account,
                 reason, -fee, since)
        .has_value();
}

void needAccount(Transaction& tx, AccountId account) {
    if (!hasAccount(tx, account)) throw Refusal("No bank account", "You don't have a bank account.");
}

// Sums the copies of all items, as the bank's limit is on the total and not on each item.
std::int64_t bankedTotal(Transaction& tx, AccountId account) {
    return tx.db.integer("SELECT coalesce(sum(count), 0) FROM bank_items WHERE account = ?", account).value_or(0);
}

}  // namespace

bool hasAccount(Transaction& tx, AccountId account) {
    return tx.db.integer("SELECT 1 FROM bank_accounts WHERE account = ?", account).has_value();
}

void open(Transaction& tx, AccountId account, std::string_view name, std::string_view pin) {
    if (hasAccount(tx, account)) throw Refusal("Has an account", "You already have a bank account.");
    needPin(pin);
    // No start time is given, so a creation fee counts however long ago it was paid.
    if (!paidFee(tx, account, wire::kCreationFeeReason, wire::kCreationFee))
        throw Refusal("Fee not paid", "Please pay the fee first.");
    tx.db.execute("INSERT INTO bank_accounts (account, name, opened) VALUES (?, ?, ?)", account, name, tx.now);
    // Goes in together with the account row: hasAccount looks only at that row, and changePin
    // updates this one without inserting it.
    tx.db.execute("INSERT INTO bank_pins (account, hash) VALUES (?, ?)", account, hashOf(pin));
}

void changePin(Transaction& tx, AccountId account, std::string_view pin, std::int64_t visitBegan) {
    needAccount(tx, account);
    needPin(pin);
    // The opening fee counts too, so a player who opened the account in this visit can change the
    // PIN without paying again. Payments from before the login do not count.
    if (!paidFee(tx, account, wire::kPinChangeFeeReason, wire::kPinChangeFee, visitBegan) &&
        !paidFee(tx, account, wire::kCreationFeeReason, wire::kCreationFee, visitBegan))
        throw Refusal("Fee not paid", "Please pay the fee first.");
    tx.db.execute("UPDATE bank_pins SET hash = ? WHERE account = ?", hashOf(pin), account);
}

bool pinMatches(Transaction& tx, AccountId account, std::string_view pin) {
    // A malformed PIN cannot match, so it is turned down before the hash is read or computed.
    if (!isPin(pin)) return false;
    const auto hash = tx.db.text("SELECT hash FROM bank_pins WHERE account = ?", account);
    return hash && verifyPassword(*hash, pin);
}

void handOutCard(Transaction& tx, AccountId account) {
    needAccount(tx, account);
    if (tx.db.integer("SELECT carded FROM bank_accounts WHERE account = ?", account).value_or(0) != 0)
        throw Refusal("Card given", "You have your bank card already.");
    // This mark is what refuses a second card, so it has to be set in the same transaction that
    // gives the card out.
    tx.db.execute("UPDATE bank_accounts SET carded = 1 WHERE account = ?", account);
    vault::change(tx, account, {.item = wire::kBankCard, .count = 1}, kCardReason);
}

std::optional<Statement> statement(Transaction& tx, AccountId account) {
    const auto name = tx.db.text("SELECT name FROM bank_accounts WHERE account = ?", account);
    if (!name) return std::nullopt;
    Statement statement{.name = *name, .balance = spendable(tx, account)};
    for (Rows rows = tx.db.query("SELECT item, count FROM bank_items WHERE account = ? ORDER BY id", account);
         rows.next();) {
        // Writes a count out as repeated ids: a row with a count of 3 adds the same id three
        // times.
        statement.items.insert(statement.items.end(), static_cast<std::size_t>(rows.integer(1)), rows.text(0));
    }
    return statement;
}

// With 1000 hundredths in the vault and 300 held for transfers, 700 can be spent.
std::int64_t spendable(Transaction& tx, AccountId account) {
    return vault::tradeCash(tx, account) - transfers::held(tx, account, transfers::Asset::tradeCash());
}

std::int64_t depositNotes(Transaction& tx, AccountId account) {
    needAccount(tx, account);
    std::int64_t deposited = 0;
    for (const std::int64_t worth : wire::kNotes) {
        const std::string note = std::string(wire::kNotePrefix) + std::to_string(worth);
        // Notes held for a transfer stay in the vault: of 5 notes with 2 held, 3 are deposited.
        const std::int64_t free =
            vault::count(tx, account, note) - transfers::held(tx, account, transfers::Asset::item(note));
        if (free <= 0) continue;
        // Taking the notes and crediting the cash is one vault change. Three free notes worth 50
        // would add 3 * 50 * 100 = 15000 hundredths.
        vault::change(tx, account, {.item = note, .count = -free, .tradeCash = free * worth * kCents}, kDepositReason);
        deposited += free * worth * kCents;
    }
    if (deposited == 0) throw Refusal("No notes", "You have no tradecash to deposit.");
    return deposited;
}

// Two notes of 50 and one of 20 read "2 x 50 TC + 1 x 20 TC".
std::string Payout::text() const {
    std::string text;
    for (const auto& [worth, count] : notes) {
        if (!text.empty()) text += " + ";
        text += std::to_string(count) + " x " + std::to_string(worth) + " TC";
    }
    return text;
}

std::int64_t Payout::worth() const {
    std::int64_t sum = 0;
    for (const auto& [worth, count] : notes) sum += worth * count;
    return sum;
}

// Takes whole TC. If the notes were 100, 50 and 10, an amount of 160 would give 100 + 50 + 10,
// then 3 x 50 + 10, then 2 x 50 + 6 x 10.
std::optional<std::array<Payout, 3>> payoutsFor(std::int64_t amount) {
    if (amount <= 0 || amount % wire::kSmallestNote != 0) return std::nullopt;
    // The largest notes from the given one down; `fewer` notes of that one are left out.
    const auto split = [amount](std::size_t firstNote, std::int64_t fewer) {
        Payout payout;
        std::int64_t left = amount;
        for (std::size_t i = firstNote; i < wire::kNotes.size(); ++i) {
            // Leaving one out can make the count -1 when the amount is smaller than the first
            // note. That means no such note.
            const std::int64_t count = left / wire::kNotes[i] - (i == firstNote ? fewer : 0);
            if (count > 0) payout.notes.emplace_back(wire::kNotes[i], count);
            // Without the max, a count of -1 would add the note's worth to what is left and pay
            // out too much.
            left -= std::max<std::int64_t>(count, 0) * wire::kNotes[i];
        }
        return payout;
    };
    // The largest notes; then without the largest; then only the two smallest. Where two of these come out alike,
    // the next that differs: one note fewer of a note, changed into smaller ones, or only the smallest notes. The
    // smallest amounts have fewer than three ways, and the last one repeats.
    std::vector<Payout> ways;
    const auto consider = [&ways](Payout way) {
        if (!way.notes.empty() && std::ranges::find(ways, way) == ways.end()) ways.push_back(std::move(way));
    };
    for (std::size_t first = 0; first + 1 < wire::kNotes.size(); ++first) consider(split(first, 0));
    // Stops before the smallest note: one of those left out could not be changed into anything
    // smaller, and the payout would fall short.
    for (std::size_t first = 0; first + 1 < wire::kNotes.size(); ++first) consider(split(first, 1));
    // A positive multiple of the smallest note can be paid in that note alone, so there is at
    // least one way for the padding below to repeat.
    consider(split(wire::kNotes.size() - 1, 0));
    while (ways.size() < 3) ways.push_back(ways.back());
    return std::array<Payout, 3>{ways[0], ways[1], ways[2]};
}

void payOut(Transaction& tx, AccountId account, const Payout& payout) {
    // The payout's worth is in whole TC while the balance is in hundredths, hence the factor.
    vault::change(tx, account, {.tradeCash = -payout.worth() * kCents}, kPayoutReason);
    for (const auto& [worth, count] : payout.notes) {
        const std::string note = std::string(wire::kNotePrefix) + std::to_string(worth);
        vault::change(tx, account, {.item = note, .count = count}, kPayoutReason);
    }
}

void depositItem(Transaction& tx, AccountId account, std::string_view item, std::int64_t count) {
    needAccount(tx, account);
    if (count <= 0) throw Refusal("Bad amount", "That amount cannot be moved.");
    // Subtracting from the limit, instead of adding to `count`, keeps a huge count from
    // overflowing. With a limit of 20 and 18 banked, 2 more fit and 3 are refused.
    if (count > wire::kMaxBankedItems - bankedTotal(tx, account))
        throw Refusal("Bank full", "The bank keeps no more than 20 items for you.");
    vault::change(tx, account, {.item = item, .count = -count}, kItemInReason);
    tx.db.execute(
        "INSERT INTO bank_items (account, item, count) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET count = count + ?3",
        account, item, count);
}

void withdrawItem(Transaction& tx, AccountId account, std::string_view item, std::int64_t count) {
    needAccount(tx, account);
    // A negative count would turn the withdrawal into a deposit that skips the limit.
    if (count <= 0) throw Refusal("Bad amount", "That amount cannot be moved.");
    const std::int64_t banked = bankedCount(tx, account, item);
    if (count > banked) throw Refusal("Not banked", "The bank does not keep that many for you.");
    // The row goes with the last copy, so no row with a count of 0 stays behind; bankedCount reads
    // a missing row as 0.
    if (count == banked) {
        tx.db.execute("DELETE FROM bank_items WHERE account = ? AND item = ?", account, item);
    } else {
        tx.db.execute("UPDATE bank_items SET count = count - ? WHERE account = ? AND item = ?", count, account, item);
    }
    vault::change(tx, account, {.item = item, .count = count}, kItemOutReason);
}

std::int64_t bankedCount(Transaction& tx, AccountId account, std::string_view item) {
    return tx.db.integer("SELECT count FROM bank_items WHERE account = ? AND item = ?", account, item).value_or(0);
}

}  // namespace pomvale::server::bank
