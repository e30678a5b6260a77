#include "server/store/records.h"

#include <nlohmann/json.hpp>

#include "protocol/wire.h"
#include "server/refusal.h"
#include "server/store/run_bests.h"

namespace pomvale::server::records {
namespace {

using Json = nlohmann::json;

/// Copying and printing JSON recurse, here and in every game that is shown the record.
constexpr int kMaxDepth = 16;
/// The one permission that the game itself may give up, which it does at every login.
constexpr int kLapsingPermission = 3;

[[noreturn]] void refuseSize() {
    throw Refusal("Record too large", "The record is too large to be saved.");
}

Json parseRecord(std::string_view text) {
    if (text.size() > protocol::kMaxRecordBytes) refuseSize();
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) refuseSize();
        return true;
    };
    Json record = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (!record.is_object()) throw Refusal("Bad record", "The record is not a JSON object.");
    return record;
}

std::optional<double> scoreIn(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number() ? std::optional(found->get<double>()) : std::nullopt;
}

void write(Transaction& tx, const Player& player, const Json& record) {
    tx.db.execute("INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?)", player.userId(), record.dump(),
                  scoreIn(record, "highscore"), scoreIn(record, "combo_highscore"));
}

/// Overwrites the guarded keys of `record` with what is stored. A ban may be added, never lifted or rewritten.
void keepGuardedKeys(const PlayerRecord& stored, Json& record) {
    const auto keep = [&](const char* key) {
        if (stored.json().contains(key)) {
            record[key] = stored.json()[key];
        } else {
            record.erase(key);
        }
    };
    const bool claimsNone = scoreIn(record, "mp_permissions") == 0.0;
    if (stored.permission() != 0 && !(claimsNone && stored.permission() == kLapsingPermission)) {
        keep("mp_permissions");
    } else if (record.contains("mp_permissions")) {
        record["mp_permissions"] = 0;
    }
    keep("suspended");
    if (stored.banned()) {
        for (const char* key : {"banned", "ban_reason", "ban_date"}) keep(key);
    }
}

}  // namespace

PlayerRecord load(Transaction& tx, const Player& player) {
    const auto json = tx.db.text("SELECT json FROM records WHERE key = ?", player.userId());
    return json ? PlayerRecord(Json::parse(*json)) : PlayerRecord();
}

void saveOwn(Transaction& tx, const Player& player, std::string_view json) {
    Json record = parseRecord(json);
    keepGuardedKeys(load(tx, player), record);
    // The boards show no more than the player's proven runs.
    const run_bests::Bests bests = run_bests::of(tx, player.id);
    for (const auto& [key, best] :
         {std::pair{"highscore", bests.highscore}, std::pair{"combo_highscore", bests.combo}}) {
        if (const auto claimed = scoreIn(record, key); claimed && *claimed > best) record[key] = best;
    }
    // The name that others see is the login's, never one that a game wrote for its player.
    if (record.contains("fbname")) record["fbname"] = player.name;
    write(tx, player, record);
}

void setKey(Transaction& tx, const Player& player, const std::string& key, const Json& value) {
    Json record = load(tx, player).json();
    record[key] = value;
    write(tx, player, record);
}

void remove(Transaction& tx, const Player& player) {
    Json rest = Json::object();
    keepGuardedKeys(load(tx, player), rest);
    if (rest.empty()) {
        tx.db.execute("DELETE FROM records WHERE key = ?", player.userId());
    } else {
        write(tx, player, rest);
    }
}

}  // namespace pomvale::server::records
