/*
 * Carries out the operator's commands on a database that each Operator opens for itself. Every
 * command does its reading and writing inside one call of `transact`, and those for an existing
 * player look the name up there first, so an unknown name throws before anything is changed. Coins
 * and items change through the vault under one fixed reason, while record keys that have a count
 * of the server's own are written in both places. A dump is gathered within a single transaction
 * too.
 */
#include "server/operator.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "server/runtime/secrets.h"
#include "server/store/accounts.h"
#include "server/store/codes.h"
#include "server/store/experience.h"
#include "server/store/item_notices.h"
#include "server/store/pets.h"
#include "server/store/records.h"
#include "server/store/revive_chips.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

constexpr std::string_view kReason = "operator";
constexpr std::string_view kXpKey = "xp", kPrestigeKey = "prestige", kChipsKey = "scchips";

// Throws from inside the caller's transaction, so callers use it before their first write.
Player playerNamed(Transaction& tx, const std::string& name) {
    const auto player = accounts::find(tx, name);
    if (!player) throw std::runtime_error("there is no account named " + name);
    return *player;
}

nlohmann::json ledgerOf(Transaction& tx, AccountId account) {
    auto ledger = nlohmann::json::array();
    Rows rows = tx.db.query(
        "SELECT time, coins, item, count, reason, deal, trade_cash FROM ledger WHERE account = ? ORDER BY id", account);
    while (rows.next()) {
        // 0 means that the change belongs to no deal, and is shown as null.
        const std::int64_t deal = rows.integer(5);
        ledger.push_back({{"time", rows.integer(0)},
                          {"coins", rows.integer(1)},
                          {"item", rows.text(2)},
                          {"count", rows.integer(3)},
                          {"reason", rows.text(4)},
                          {"deal", deal ? nlohmann::json(deal) : nlohmann::json()},
                          {"trade_cash", rows.integer(6)}});
    }
    return ledger;
}

/// Also those that have ended, with how.
nlohmann::json holdsOf(Transaction& tx, AccountId account) {
    auto holds = nlohmann::json::array();
    Rows rows = tx.db.query(
        "SELECT id, deal, asset, amount, reason, state, placed, ended FROM holds WHERE account = ? ORDER BY id",
        account);
    while (rows.next()) {
        // 0 means that the hold has not ended, and is shown as null.
        const std::int64_t ended = rows.integer(7);
        holds.push_back({{"id", rows.integer(0)},
                         {"deal", rows.integer(1)},
                         {"asset", rows.text(2)},
                         {"amount", rows.integer(3)},
                         {"reason", rows.text(4)},
                         {"state", rows.text(5)},
                         {"placed", rows.integer(6)},
                         {"ended", ended ? nlohmann::json(ended) : nlohmann::json()}});
    }
    return holds;
}

}  // namespace

// The folder is read from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before database_.
Operator::Operator(Options options)
    : options_(std::move(options)), database_(std::make_unique<Database>(options_.dataDir, options_.waitForDisk)) {}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Operator::~Operator() = default;

void Operator::transact(const std::function<void(Transaction&)>& work) {
    // The clock is read once, so all of the work in one transaction shares the same time.
    Transaction tx{*database_, std::time(nullptr)};
    database_->transact([&] { work(tx); });
}

void Operator::setPassword(const std::string& name, const std::string& password) {
    accounts::checkCredentials(name, password);
    // Hashed before the transaction begins, since Argon2id is slow by design and would keep the
    // transaction open meanwhile.
    const std::string hash = hashPassword(password, options_.cheapPasswordHashing);
    transact([&](Transaction& tx) {
        if (const auto player = accounts::findForLogin(tx, name)) {
            accounts::setPasswordHash(tx, player->id, hash);
        } else {
            accounts::create(tx, name, hash);
        }
    });
}

void Operator::setCoins(const std::string& name, std::int64_t coins) {
    if (coins < 0) throw std::runtime_error("a balance cannot be negative");
    transact([&](Transaction& tx) {
        const AccountId account = playerNamed(tx, name).id;
        // The vault takes a difference, not a new balance: setting 50 on a balance of 300 passes
        // -250. The balance is read in the same transaction as the change, so the two belong
        // together.
        vault::change(tx, account, {.coins = coins - vault::coins(tx, account)}, kReason);
    });
}

void Operator::give(const std::string& name, const std::string& item, int count) {
    // A count below zero would take items away instead of giving them.
    if (count < 1) throw std::runtime_error("the count must be at least 1");
    transact([&](Transaction& tx) {
        const AccountId account = playerNamed(tx, name).id;
        vault::change(tx, account, {.item = item, .count = count}, kReason);
        // A server that runs meanwhile tells the player, who may be trading.
        item_notices::add(tx, account, item);
    });
}

void Operator::set(const std::string& name, const std::string& key, const nlohmann::json& value) {
    transact([&](Transaction& tx) {
        const Player player = playerNamed(tx, name);
        // The record takes the value whatever its type. The server's counts below follow only if
        // it is a number, so a text under "xp" changes the record alone.
        records::setKey(tx, player, key, value);
        // The record's XP and prestige, set by the operator, are the server's count too.
        if ((key == kXpKey || key == kPrestigeKey) && value.is_number()) {
            // Starts from the stored count, so that setting XP keeps the prestige and the other
            // way round.
            experience::Count count = experience::of(tx, player.id);
            if (key == kXpKey) {
                count.xp = value.get<double>();
            } else {
                // Clamped before the cast, because converting a double that does not fit an int is
                // undefined. 7 becomes 5, -1 becomes 0, and 2.9 is cut to 2.
                count.prestige = static_cast<int>(std::clamp(value.get<double>(), 0.0, 5.0));
            }
            experience::set(tx, player.id, count);
        }
        // The upper bound of 1e9 fits an int, so this cast is defined for huge numbers too.
        if (key == kChipsKey && value.is_number())
            revive_chips::set(tx, player, static_cast<int>(std::clamp(value.get<double>(), 0.0, 1e9)));
    });
}

nlohmann::json Operator::dump(const std::string& name) {
    nlohmann::json dump;
    transact([&](Transaction& tx) {
        const Player player = playerNamed(tx, name);
        dump["record"] = records::load(tx, player).json();
        // What the vault holds, like the ledger; "holds" tells what of it is set aside.
        dump["coins"] = vault::coins(tx, player.id);
        // Made an object up front, so that a player without items shows {} and not null. The same
        // goes for the bank's items.
        dump["items"] = nlohmann::json::object();
        for (Rows rows = tx.db.query("SELECT item, count FROM items WHERE account = ? ORDER BY id", player.id);
             rows.next();) {
            dump["items"][rows.text(0)] = rows.integer(1);
        }
        dump["trade_cash"] = vault::tradeCash(tx, player.id);
        dump["bank_items"] = nlohmann::json::object();
        for (Rows rows = tx.db.query("SELECT item, count FROM bank_items WHERE account = ? ORDER BY id", player.id);
             rows.next();) {
            dump["bank_items"][rows.text(0)] = rows.integer(1);
        }
        const experience::Count xp = experience::of(tx, player.id);
        dump["experience"] = {{"xp", xp.xp}, {"level", xp.level}, {"prestige", xp.prestige}};
        dump["chips"] = revive_chips::held(tx, player.id);
        dump["ledger"] = ledgerOf(tx, player.id);
        // Without a stored pet the key is left out altogether, as "holds" is below when there are
        // none; a reader must not count on either.
        if (const auto pet = pets::stored(tx, player.id)) {
            dump["pet"] = {{"name", pet->name},
                           {"born", pet->born},
                           {"mood", pet->mood},
                           {"hunger", pet->hunger},
                           {"water_ends", pet->waterEnds},
                           {"last_seen", pet->lastSeen}};
        }
        if (auto holds = holdsOf(tx, player.id); !holds.empty()) dump["holds"] = std::move(holds);
    });
    return dump;
}

std::string Operator::makeGiftCode(const std::string& item) {
    std::string code;
    // If the transaction throws, nothing is returned, so the operator is not handed a code that
    // was not stored.
    transact([&](Transaction& tx) { code = codes::makeGiftCode(tx, item); });
    return code;
}

std::string Operator::makeChestCode(const std::string& kind) {
    std::string code;
    transact([&](Transaction& tx) { code = codes::makeChestCode(tx, kind); });
    return code;
}

}  // namespace pomvale::server
