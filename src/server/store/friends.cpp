/*
 * Keeps a friendship as two rows, one for each side, so a check or a count reads only one player's
 * own rows. A request is a single row with a direction, from requester to addressee. accept()
 * takes that row away and hands over to befriend(), which checks both lists, writes both rows and
 * clears any request left between the two.
 */
#include "server/store/friends.h"

#include "protocol/wire.h"
#include "server/refusal.h"

namespace pomvale::server::friends {
namespace {

/// The friends page loads all their records in one request.
constexpr std::int64_t kMaxFriends = protocol::kMaxListLength;

bool areFriends(Transaction& tx, const Player& one, const Player& other) {
    return tx.db.integer("SELECT 1 FROM friends WHERE account = ? AND friend = ?", one.id, other.id).has_value();
}

bool hasRoom(Transaction& tx, const Player& player) {
    return tx.db.integer("SELECT count(*) FROM friends WHERE account = ?", player.id) < kMaxFriends;
}

bool withdrawRequest(Transaction& tx, const Player& requester, const Player& addressee) {
    return tx.db.execute("DELETE FROM friend_requests WHERE requester = ? AND addressee = ?", requester.id,
                         addressee.id) > 0;
}

}  // namespace

std::string listOf(Transaction& tx, AccountId account) {
    std::string list;
    Rows rows =
        tx.db.query("SELECT name FROM friends JOIN accounts ON id = friend WHERE account = ? ORDER BY friend", account);
    while (rows.next()) list.append(list.empty() ? "" : ";").append(protocol::userIdOf(rows.text(0)));
    return list;
}

void befriend(Transaction& tx, const Player& player, const Player& other) {
    if (areFriends(tx, player, other)) throw Refusal("You and " + other.name + " are already friends!");
    if (!hasRoom(tx, player)) throw Refusal("Your friend list is full.");
    if (!hasRoom(tx, other)) throw Refusal("The friend list of " + other.name + " is full.");
    tx.db.execute("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", player.id, other.id);
    // Both may have asked, so both directions are cleared.
    withdrawRequest(tx, player, other);
    withdrawRequest(tx, other, player);
}

bool request(Transaction& tx, const Player& requester, const Player& addressee) {
    if (requester.id == addressee.id || areFriends(tx, requester, addressee)) return false;
    // A request that is already pending stays as it is, and the answer is true all the same.
    tx.db.execute("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", requester.id, addressee.id);
    return true;
}

void accept(Transaction& tx, const Player& addressee, const Player& requester) {
    // The delete doubles as the check that a request is pending. The addressee becomes `player` in
    // befriend(), so its refusals are worded for the one who accepts.
    if (!withdrawRequest(tx, requester, addressee)) throw Refusal("There is no such friend request.");
    befriend(tx, addressee, requester);
}

}  // namespace pomvale::server::friends
