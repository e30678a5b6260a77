#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "server/options.h"

namespace pomvale::server {

class Database;
struct Transaction;

/// The operator's commands. They work straight on the database, also while a server uses it, so a player who is online
/// sees their effect at the next vault refresh or login. Each throws std::runtime_error with a one-line reason.
class Operator {
public:
    explicit Operator(Options options);
    ~Operator();

    /// Makes the account if it is new. The other commands need it to exist.
    void setPassword(const std::string& name, const std::string& password);
    void setCoins(const std::string& name, std::int64_t coins);
    /// A player who trades in a marketplace meanwhile is shown the item at once.
    void give(const std::string& name, const std::string& item, int count = 1);
    /// Sets one key of the player's record, also those that the player cannot change. "xp" and "prestige" set the
    /// server's own count as well, and "scchips" the server's count of second-chance chips.
    void set(const std::string& name, const std::string& key, const nlohmann::json& value);
    /// `{"record": {...}, "coins": N, "items": {"fez": 2}, "trade_cash": N, "bank_items": {"fez": 1},
    /// "experience": {"xp", "level", "prestige"}, "chips": N, "ledger": [{"time", "coins", "item", "count", "reason",
    /// "deal", "trade_cash"}], "holds": [{"id", "deal", "asset", "amount", "reason", "state", "placed", "ended"}]}`,
    /// with "holds" for a player who ever had any and "pet" with the stored dog if there is one. Coins, items and trade
    /// cash (in hundredths) are what the vault holds, also what holds set aside; "bank_items" are kept at the market
    /// bank, and "experience" and "chips" are the server's counts of XP and of second-chance chips. `deal` is null for
    /// a change that belongs to no deal.
    nlohmann::json dump(const std::string& name);
    /// Each returns a new code that serves once.
    std::string makeGiftCode(const std::string& item);
    std::string makeChestCode(const std::string& kind);

private:
    void transact(const std::function<void(Transaction&)>& work);

    Options options_;
    std::unique_ptr<Database> database_;
};

}  // namespace pomvale::server
