/*
 * Keeps a dog in two places: the vault's items tell whether it is out, caged or gone, and a row in
 * `pets` holds its name, needs and times. A need is stored as a value with the time it was
 * reached, and load() works out the present value from the two. Changes to the name, the bowl and
 * the needs go through named(), which refuses without a dog and a row, and then write the whole
 * record back with store(). free() and pack() swap one vault item for the other.
 */
#include "server/store/pets.h"

#include <algorithm>

#include "server/refusal.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::pets {
namespace {

using protocol::pet::kCagedDog;
using protocol::pet::kFreeDog;
using protocol::pet::Needs;

/// A need that steps once each `period` seconds from the time it was last set.
struct RunningNeed {
    std::int64_t value;
    std::int64_t since;

    /// `direction` is +1 for a need that grows with time and -1 for one that falls.
    RunningNeed at(std::int64_t now, std::int64_t period, int direction) const {
        // A `now` before `since` gives 0 steps, not a step back.
        const std::int64_t steps = std::max<std::int64_t>(0, (now - since) / period);
        // `since` moves by whole periods only, so the remainder still counts. With a period of
        // 100, a need set at 1000 and read at 1250 takes 2 steps and gets `since` 1200, which
        // leaves the next step at 1300. Steps past the limit are dropped.
        return {std::clamp(value + direction * steps, kLeast, kMost), since + steps * period};
    }
};

struct Record {
    std::string name;
    std::int64_t born;
    RunningNeed mood;
    RunningNeed hunger;
    std::int64_t waterEnds;
    std::int64_t lastSeen;
};

// Both needs come back as of tx.now, but nothing is written until a caller stores the record.
std::optional<Record> load(Transaction& tx, AccountId account) {
    Rows rows = tx.db.query(
        "SELECT name, born, mood, mood_at, hunger, hunger_at, water_ends, last_seen FROM pets WHERE account = ?",
        account);
    if (!rows.next()) return std::nullopt;
    return Record{.name = rows.text(0),
                  .born = rows.integer(1),
                  .mood = RunningNeed{rows.integer(2), rows.integer(3)}.at(tx.now, kSecondsPerMood, -1),
                  .hunger = RunningNeed{rows.integer(4), rows.integer(5)}.at(tx.now, kSecondsPerHunger, +1),
                  .waterEnds = rows.integer(6),
                  .lastSeen = rows.integer(7)};
}

Record named(Transaction& tx, AccountId account) {
    std::optional<Record> record = load(tx, account);
    // A row can outlast its dog until needs() clears it, so the row alone does not prove that
    // there is a pet.
    if (!record || whereabouts(tx, account) == Whereabouts::None) throw Refusal("You have no pet.");
    return *record;
}

// Value and `since` belong together: an advanced value with its old `since` would go through the
// same steps again at the next load.
void store(Transaction& tx, AccountId account, const Record& record) {
    tx.db.execute(
        "INSERT OR REPLACE INTO pets (account, name, born, mood, mood_at, hunger, hunger_at, water_ends, last_seen) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        account, record.name, record.born, record.mood.value, record.mood.since, record.hunger.value,
        record.hunger.since, record.waterEnds, record.lastSeen);
}

void requireName(std::string_view name) {
    if (!protocol::pet::isPetName(name)) throw Refusal("A name has 2 to 10 letters and no \";\".");
}

/// One `from` for one `to`. What is held for a deal, such as a cage offered in a trade, stays where it is.
void swap(Transaction& tx, AccountId account, std::string_view from, std::string_view to, std::string_view reason) {
    const std::int64_t held = transfers::held(tx, account, transfers::Asset::item(std::string(from)));
    // With 2 of the item and 1 held, the other can be swapped; with 1 and that one held, none can.
    if (vault::count(tx, account, from) - held < 1) throw Refusal("Your pet is promised in a trade.");
    vault::change(tx, account, {.item = from, .count = -1}, reason);
    vault::change(tx, account, {.item = to, .count = 1}, reason);
}

}  // namespace

// A dog that is out counts first: with one out and one caged the answer is Out, so free() refuses
// to let out a second.
Whereabouts whereabouts(Transaction& tx, AccountId account) {
    if (vault::count(tx, account, kFreeDog) > 0) return Whereabouts::Out;
    return vault::count(tx, account, kCagedDog) > 0 ? Whereabouts::Caged : Whereabouts::None;
}

// Also forgets the record of a dog that has left the vault, which lets giveBirth() name the next
// one.
std::optional<Needs> needs(Transaction& tx, AccountId account) {
    if (whereabouts(tx, account) == Whereabouts::None) {
        tx.db.execute("DELETE FROM pets WHERE account = ?", account);
        return std::nullopt;
    }
    const std::optional<Record> record = load(tx, account);
    if (!record) return std::nullopt;
    return Needs{.name = record->name,
                 .ageSeconds = tx.now - record->born,
                 .mood = record->mood.value,
                 .hunger = record->hunger.value,
                 .waterSeconds = std::clamp<std::int64_t>(record->waterEnds - tx.now, 0, protocol::pet::kFullBowl)};
}

// Gives the row as written: unlike in load(), mood and hunger are not brought up to now.
std::optional<Stored> stored(Transaction& tx, AccountId account) {
    Rows rows =
        tx.db.query("SELECT name, born, mood, hunger, water_ends, last_seen FROM pets WHERE account = ?", account);
    if (!rows.next()) return std::nullopt;
    return Stored{rows.text(0), rows.integer(1), rows.integer(2), rows.integer(3), rows.integer(4), rows.integer(5)};
}

std::optional<std::string> nameOf(Transaction& tx, AccountId account) {
    if (whereabouts(tx, account) == Whereabouts::None) return std::nullopt;
    const std::optional<Record> record = load(tx, account);
    if (!record) return std::nullopt;
    return record->name;
}

std::int64_t absence(Transaction& tx, AccountId account) {
    const std::optional<Record> record = load(tx, account);
    if (!record || whereabouts(tx, account) != Whereabouts::Out) return 0;
    return std::max<std::int64_t>(0, tx.now - record->lastSeen);
}

void markSeen(Transaction& tx, AccountId account) {
    tx.db.execute("UPDATE pets SET last_seen = ? WHERE account = ?", tx.now, account);
}

void giveBirth(Transaction& tx, AccountId account, std::string_view name) {
    requireName(name);
    if (whereabouts(tx, account) != Whereabouts::Caged) throw Refusal("There is no dog in a cage.");
    if (load(tx, account)) throw Refusal("This dog has its name.");
    store(tx, account,
          {.name = std::string(name),
           .born = tx.now,
           .mood = {kBornMood, tx.now},
           .hunger = {kBornHunger, tx.now},
           .waterEnds = tx.now + protocol::pet::kFullBowl,
           .lastSeen = tx.now});
}

void rename(Transaction& tx, AccountId account, std::string_view name) {
    requireName(name);
    Record record = named(tx, account);
    record.name = name;
    store(tx, account, record);
}

void fillBowl(Transaction& tx, AccountId account) {
    Record record = named(tx, account);
    // A refill starts a full bowl from now and does not add to the water left.
    record.waterEnds = tx.now + protocol::pet::kFullBowl;
    store(tx, account, record);
}

void changeHunger(Transaction& tx, AccountId account, std::int64_t step) {
    Record record = named(tx, account);
    // Only the value changes. `since` stays, so feeding does not shift the time of the next step.
    // What goes past a limit is cut off, not saved up.
    record.hunger.value = std::clamp(record.hunger.value + step, kLeast, kMost);
    store(tx, account, record);
}

void changeMood(Transaction& tx, AccountId account, std::int64_t step) {
    Record record = named(tx, account);
    record.mood.value = std::clamp(record.mood.value + step, kLeast, kMost);
    store(tx, account, record);
}

void free(Transaction& tx, AccountId account) {
    // Called for its refusals alone; the record is not used.
    named(tx, account);
    if (whereabouts(tx, account) != Whereabouts::Caged) throw Refusal("There is no dog in a cage.");
    swap(tx, account, kCagedDog, kFreeDog, "pet freed");
    // Without this, absence() would count the time in the cage as well, since it measures from the
    // last time seen.
    markSeen(tx, account);
}

void pack(Transaction& tx, AccountId account) {
    named(tx, account);
    if (whereabouts(tx, account) != Whereabouts::Out) throw Refusal("There is no dog to pack.");
    swap(tx, account, kFreeDog, kCagedDog, "pet packed");
}

}  // namespace pomvale::server::pets
