#pragma once

#include <optional>

#include "protocol/rooms/pet.h"
#include "server/store/transaction.h"

/// The dogs. Only the server writes them; the game only sends small steps, which are checked here.
namespace pomvale::server::pets {

/// How the dog's needs run on while nobody looks.
inline constexpr std::int64_t kSecondsPerHunger = 30 * 60;
inline constexpr std::int64_t kSecondsPerMood = 60 * 60;
inline constexpr std::int64_t kLeast = 0;
inline constexpr std::int64_t kMost = 100;
inline constexpr std::int64_t kBornMood = 50;
inline constexpr std::int64_t kBornHunger = 25;

/// Where the dog is, as the vault tells it: it is out while the account owns "doge".
enum class Whereabouts { None, Caged, Out };
Whereabouts whereabouts(Transaction& tx, AccountId account);

/// The needs as of `tx.now`, or none if the account has no named dog. Drops the record of an account that owns no dog.
/// Absence is left at 0.
std::optional<protocol::pet::Needs> needs(Transaction& tx, AccountId account);
/// The record as it lies in the store, for the operator: the needs as they were when last changed.
struct Stored {
    std::string name;
    std::int64_t born, mood, hunger, waterEnds, lastSeen;
};
std::optional<Stored> stored(Transaction& tx, AccountId account);

/// The name of the account's dog, out or caged, as other players see it beside the owner in a marketplace.
std::optional<std::string> nameOf(Transaction& tx, AccountId account);

/// Seconds since the owner last looked in on the dog that is out; 0 for a caged one.
std::int64_t absence(Transaction& tx, AccountId account);
/// The owner looks in on the dog now.
void markSeen(Transaction& tx, AccountId account);

/// Names the dog in the cage of an account that has no dog yet. Throws Refusal otherwise.
void giveBirth(Transaction& tx, AccountId account, std::string_view name);
void rename(Transaction& tx, AccountId account, std::string_view name);
void fillBowl(Transaction& tx, AccountId account);
/// Clamped to the bounds.
void changeHunger(Transaction& tx, AccountId account, std::int64_t step);
void changeMood(Transaction& tx, AccountId account, std::int64_t step);

/// Swaps the cage for the dog, or back, in the vault.
void free(Transaction& tx, AccountId account);
void pack(Transaction& tx, AccountId account);

}  // namespace pomvale::server::pets
