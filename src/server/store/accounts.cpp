/*
 * Finds, creates and updates accounts inside the caller's transaction. The lookups by name share
 * one query, which may return a name in another spelling; the stricter ones then compare the
 * spelling themselves. Making an account relies on the caller having checked the credentials and
 * hashed the password, as create stores what it is given.
 */
#include "server/store/accounts.h"

#include <algorithm>

#include "server/refusal.h"
#include "server/runtime/secrets.h"

namespace pomvale::server::accounts {
namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kInviteCodeLength = 8;

// Only ASCII passes, whatever the locale, so the byte length of a valid name is also its number of
// letters.
bool isNameLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads the first row only, and needs the query to select the id and then the name.
std::optional<Player> playerIn(Rows rows) {
    if (!rows.next()) return std::nullopt;
    return Player{rows.integer(0), rows.text(1)};
}

}  // namespace

std::optional<Player> findInAnySpelling(Transaction& tx, std::string_view name) {
    return playerIn(tx.db.query("SELECT id, name FROM accounts WHERE name = ?", name));
}

// The name is checked first, so its refusal wins if both are bad. The password limit counts bytes,
// not characters.
void checkCredentials(std::string_view name, std::string_view password) {
    if (name.empty() || name.size() > kMaxNameLength || !std::all_of(name.begin(), name.end(), isNameLetter)) {
        throw Refusal("A name is 1 to 20 letters, digits or _", "A name is 1 to 20 letters, digits or _.");
    }
    if (password.empty()) throw Refusal("Password is empty", "The password is empty.");
    if (password.size() > kMaxPasswordBytes) throw Refusal("Password is too long", "The password is too long.");
}

// With "Anna" stored, asking for "anna" finds nothing here, while findForLogin refuses it and
// findInAnySpelling returns Anna.
std::optional<Player> find(Transaction& tx, std::string_view name) {
    auto player = findInAnySpelling(tx, name);
    return player && player->name == name ? player : std::nullopt;
}

std::optional<Player> findByUserId(Transaction& tx, std::string_view userId) {
    if (!userId.starts_with(protocol::kUserIdPrefix)) return std::nullopt;
    return find(tx, protocol::nameOf(userId));
}

std::optional<Player> findForLogin(Transaction& tx, std::string_view name) {
    auto player = findInAnySpelling(tx, name);
    if (player && player->name != name) {
        throw Refusal("Name is taken as " + player->name, "That name is taken, spelt " + player->name + ".");
    }
    return player;
}

std::optional<Player> findByInviteCode(Transaction& tx, std::string_view code) {
    return playerIn(tx.db.query("SELECT id, name FROM accounts WHERE invite_code = ?", normalisedCode(code)));
}

Player create(Transaction& tx, std::string_view name, std::string_view passwordHash, std::string_view madeFrom) {
    // Draws again until no account has the code, since findByInviteCode expects a code to lead to
    // one player.
    std::string code = randomCode(kInviteCodeLength);
    while (findByInviteCode(tx, code)) code = randomCode(kInviteCodeLength);
    tx.db.execute("INSERT INTO accounts (name, password_hash, invite_code, created, made_from) VALUES (?, ?, ?, ?, ?)",
                  name, passwordHash, code, tx.now, madeFrom);
    // The id has to be read before anything else is inserted on this connection.
    return {tx.db.lastInsertedId(), std::string(name)};
}

// The account must exist, as there is no fallback for a missing row.
std::string passwordHash(Transaction& tx, AccountId account) {
    return tx.db.text("SELECT password_hash FROM accounts WHERE id = ?", account).value();
}

void setPasswordHash(Transaction& tx, AccountId account, std::string_view passwordHash) {
    tx.db.execute("UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash, account);
}

std::string inviteCode(Transaction& tx, AccountId account) {
    return tx.db.text("SELECT invite_code FROM accounts WHERE id = ?", account).value();
}

}  // namespace pomvale::server::accounts
