/*
 * Issues one-time codes and exchanges them for items, while limiting how often a player may guess.
 * Looking up and redeeming share one table of wrong tries: refuseWhileWaiting drops the expired
 * rows and throws if too many are left, and countWrongTry adds a row after a failed attempt. A
 * code is claimed by writing used_by, and vault::change then hands over the item in the same
 * transaction. A wrong code is told by the return value, because an exception that leaves
 * Database::transact would roll back the row that counts it.
 */
#include "server/store/codes.h"

#include <fmt/core.h>

#include "catalog/chests.h"
#include "catalog/items.h"
#include "protocol/rooms/items.h"
#include "server/refusal.h"
#include "server/runtime/secrets.h"
#include "server/store/vault.h"

namespace pomvale::server::codes {
namespace {

using protocol::core::kChestCodeLength;
using protocol::core::kGiftCodeLength;

constexpr std::int64_t kMostWrongTries = 10;
/// An address may be shared by a household, so it has more.
constexpr std::int64_t kMostWrongTriesFromAnAddress = 30;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kWrongTriesLast = 20 * kMinute;
constexpr int kTooManyRequests = 429;

// OFFSET 9 finds a row only if the account has at least ten tries left in the table, so the tenth
// wrong try starts the wait. For an address it is the thirtieth.
void refuseWhileWaiting(Transaction& tx, const Guesser& guesser) {
    // Expired rows must go first: the queries below go by the number of rows and do not look at
    // their age.
    tx.db.execute("DELETE FROM wrong_codes WHERE (account = ? OR address = ?) AND time <= ?", guesser.account,
                  guesser.address, tx.now - kWrongTriesLast);
    // The wait ends when the oldest of the last tries has expired.
    const auto byAccount =
        tx.db.integer("SELECT time FROM wrong_codes WHERE account = ? ORDER BY time DESC LIMIT 1 OFFSET ?",
                      guesser.account, kMostWrongTries - 1);
    const auto byAddress =
        tx.db.integer("SELECT time FROM wrong_codes WHERE address = ? ORDER BY time DESC LIMIT 1 OFFSET ?",
                      guesser.address, kMostWrongTriesFromAnAddress - 1);
    if (!byAccount && !byAddress) return;
    // If both limits are reached, the later time decides, since the wait lasts until neither
    // holds. A limit that is not reached counts as 0 and loses.
    const std::int64_t oldest = std::max(byAccount.value_or(0), byAddress.value_or(0));
    // Rounded up: 61 seconds left give (61 + 59) / 60 = 2 minutes. The deletion above leaves at
    // least one second, so this is never 0.
    const std::int64_t minutes = (oldest + kWrongTriesLast - tx.now + kMinute - 1) / kMinute;
    throw Refusal(fmt::format("Too many wrong codes!\nPlease wait {} minute{}.", minutes, minutes == 1 ? "" : "s"),
                  kTooManyRequests);
}

void countWrongTry(Transaction& tx, const Guesser& guesser, const std::optional<std::string>& lookedUp = std::nullopt) {
    tx.db.execute("INSERT INTO wrong_codes (account, time, looked_up, address) VALUES (?, ?, ?, ?)", guesser.account,
                  tx.now, lookedUp, guesser.address);
}

std::optional<Gift> findGift(Transaction& tx, const std::string& code) {
    Rows rows = tx.db.query("SELECT item, used_by IS NOT NULL FROM gift_codes WHERE code = ?", code);
    if (!rows.next()) return std::nullopt;
    return Gift{rows.text(0), rows.integer(1) != 0};
}

/// Draws codes until `insert`, which ignores one that exists, has added a row.
std::string issue(Transaction& tx, Sql insert, std::size_t length, std::string_view worth) {
    for (;;) {
        std::string code = randomCode(length);
        if (tx.db.execute(insert, code, worth) == 1) return code;
    }
}

}  // namespace

std::string makeGiftCode(Transaction& tx, std::string_view item) {
    if (!catalog::kindOf(item)) throw Refusal(fmt::format("there is no item named {}", item));
    return issue(tx, "INSERT OR IGNORE INTO gift_codes (code, item) VALUES (?, ?)", kGiftCodeLength, item);
}

std::string makeChestCode(Transaction& tx, std::string_view kind) {
    if (!catalog::findChest(kind)) throw Refusal("a chest is rare, epic or mythical");
    return issue(tx, "INSERT OR IGNORE INTO chest_codes (code, kind) VALUES (?, ?)", kChestCodeLength, kind);
}

std::optional<Gift> lookUpGift(Transaction& tx, const Guesser& guesser, std::string_view typed) {
    refuseWhileWaiting(tx, guesser);
    const std::string code = normalisedCode(typed);
    const auto gift = findGift(tx, code);
    // Look-ups count as well, or codes could be guessed through them.
    if (!gift || gift->usedBefore) countWrongTry(tx, guesser, code.substr(0, kGiftCodeLength));
    return gift;
}

std::optional<Gift> redeemGift(Transaction& tx, const Guesser& guesser, std::string_view typed) {
    const AccountId account = guesser.account;
    const std::string code = normalisedCode(typed);
    // The game looks a code up while it is typed. That and sending it are one try.
    tx.db.execute("DELETE FROM wrong_codes WHERE account = ? AND looked_up = ?", account, code);
    // Must follow the deletion: a player whose tenth wrong try was the look-up of this very code
    // may still send it.
    refuseWhileWaiting(tx, guesser);
    const auto gift = findGift(tx, code);
    if (!gift || gift->usedBefore) {
        countWrongTry(tx, guesser);
        // An unknown code gives nothing and a spent one has usedBefore set, so a gift without it
        // means that the item was given.
        return gift;
    }
    tx.db.execute("UPDATE gift_codes SET used_by = ? WHERE code = ?", account, code);
    vault::change(tx, account, {.item = gift->item, .count = 1}, "gift code");
    return gift;
}

bool redeemChest(Transaction& tx, const Guesser& guesser, std::string_view kind, std::string_view typed,
                 std::string_view prize) {
    const AccountId account = guesser.account;
    refuseWhileWaiting(tx, guesser);
    // Test and claim are one statement. An unknown code, a used one and one for another kind of
    // chest all change no row, and each counts as a wrong try.
    if (tx.db.execute("UPDATE chest_codes SET used_by = ? WHERE code = ? AND kind = ? AND used_by IS NULL", account,
                      normalisedCode(typed), kind) == 0) {
        countWrongTry(tx, guesser);
        return false;
    }
    vault::change(tx, account, {.item = prize, .count = 1}, fmt::format("{} chest", kind));
    return true;
}

}  // namespace pomvale::server::codes
