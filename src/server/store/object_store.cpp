#include "server/store/object_store.h"

#include <algorithm>

#include "server/refusal.h"
#include "server/store/accounts.h"
#include "server/store/records.h"

namespace pomvale::server::object_store {
namespace {

/// Bounds an answer, which could otherwise be `kMaxListLength` records of the largest size.
constexpr std::size_t kMaxAnswerBytes = 2 * 1024 * 1024;

struct Index {
    std::string_view table;
    std::string_view name;
    /// Yields key and JSON, given the limit.
    Sql range;
};

constexpr Index kIndexes[] = {
    {protocol::kPlayerObjects, protocol::kHighscoreIndex,
     "SELECT key, json FROM records WHERE highscore IS NOT NULL ORDER BY highscore DESC, key LIMIT ?"},
    {protocol::kPlayerObjects, protocol::kComboIndex,
     "SELECT key, json FROM records WHERE combo_highscore IS NOT NULL ORDER BY combo_highscore DESC, key LIMIT ?"},
    {protocol::kActive, protocol::kActiveIndex,
     "SELECT key, json_object('fbname', substr(key, length('simple') + 1), 'mins', held_ms / 60000) FROM active "
     "ORDER BY held_ms / 60000 DESC, key LIMIT ?"},
    // The richest of the market room's bank: names and balances in trade cash, nothing else of the account.
    {protocol::kBankTable, protocol::kBankTopIndex,
     "SELECT name, json_object('name', name, 'balance', balance / 100.0) FROM bank_accounts "
     "ORDER BY balance DESC, name LIMIT ?"},
    // The top bidders: what each has paid at the auctions, under the bank account's name.
    {protocol::kMainTable, protocol::kTopBidIndex,
     "SELECT bank.name, json_object('name', bank.name, 'bids', bids.paid / 100.0) FROM auction_bids AS bids "
     "JOIN bank_accounts AS bank ON bank.account = bids.account ORDER BY bids.paid DESC, bank.name LIMIT ?"},
};

[[noreturn]] void refuseTable() {
    throw Refusal("Unknown table", "The server keeps no such list.");
}

/// Some keys are built with "fb" before the user id, as for the users of a social network. Both forms mean the same.
std::string_view userIdIn(std::string_view key) {
    constexpr std::string_view kNetworkPrefix = "fb";
    return key.starts_with(kNetworkPrefix) ? key.substr(kNetworkPrefix.size()) : key;
}

class Answer {
public:
    void add(std::string key, std::string json) {
        bytes_ += json.size();
        if (bytes_ > kMaxAnswerBytes) throw Refusal("Too much data", "That is too much to load at once.");
        records_.records.push_back({std::move(key), std::move(json)});
    }
    protocol::Records take() { return std::move(records_); }

private:
    protocol::Records records_;
    std::size_t bytes_ = 0;
};

}  // namespace

protocol::Records loadKeys(Transaction& tx, const protocol::LoadRecords& request) {
    if (request.table != protocol::kPlayerObjects) refuseTable();
    if (request.keys.size() > protocol::kMaxListLength)
        throw Refusal("Too many keys", "That is too much to load at once.");
    Answer answer;
    for (const std::string& key : request.keys) {
        answer.add(key, tx.db.text("SELECT json FROM records WHERE key = ?", userIdIn(key)).value_or(""));
    }
    return answer.take();
}

protocol::Records loadRange(Transaction& tx, const protocol::LoadRange& request) {
    for (const Index& index : kIndexes) {
        if (index.table != request.table || index.name != request.index) continue;
        Answer answer;
        Rows rows = tx.db.query(index.range, std::min<std::size_t>(request.limit, protocol::kMaxListLength));
        while (rows.next()) answer.add(rows.text(0), rows.text(1));
        return answer.take();
    }
    refuseTable();
}

void remove(Transaction& tx, const Player& caller, const protocol::DeleteRecord& request) {
    if (request.table != protocol::kPlayerObjects && request.table != protocol::kPublicStats) refuseTable();
    const std::string_view userId = userIdIn(request.key);
    if (userId != caller.userId() && !records::load(tx, caller).isAdmin()) {
        throw Refusal("Not allowed", "Only an admin can delete another player's record.");
    }
    // Nothing ever writes to "PublicStats", so there is no row to delete.
    if (request.table == protocol::kPublicStats) return;
    if (const auto owner = accounts::findByUserId(tx, userId)) records::remove(tx, *owner);
}

void addActiveTime(Transaction& tx, const Player& player, std::chrono::milliseconds time) {
    tx.db.execute("INSERT INTO active VALUES (?1, ?2) ON CONFLICT DO UPDATE SET held_ms = held_ms + ?2",
                  player.userId(), time.count());
}

}  // namespace pomvale::server::object_store
