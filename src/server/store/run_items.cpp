/*
 * Gathers the names of what a run wore and armed, then looks each one up in the vault; the first
 * that the account lacks fails the whole run.
 */
#include "server/store/run_items.h"

#include <array>
#include <string_view>
#include <vector>

#include "server/store/vault.h"

namespace pomvale::server::run_items {
namespace {

/// The power-ups by their bits in `sim::ownedBits`.
constexpr std::array<std::string_view, 4> kPowerUps = {"powerboost", "invincible", "shockwave", "skipboost"};

}  // namespace

bool allOwned(Transaction& tx, AccountId account, const sim::ProofStart& start, std::uint32_t powerUps) {
    std::vector<std::string_view> used = {start.shoes, start.hands, start.back};
    if (start.ninjakick) used.push_back("ninjakick");
    if (start.doge) used.push_back("doge");
    for (std::size_t bit = 0; bit < kPowerUps.size(); ++bit) {
        // The position in `kPowerUps` is the bit's number: a mask of 5 has bits 0 and 2, so
        // "powerboost" and "shockwave".
        if (powerUps & (1U << bit)) used.push_back(kPowerUps[bit]);
    }
    for (const std::string_view item : used) {
        // An empty name is passed over, as there is no item to own.
        if (!item.empty() && vault::count(tx, account, item) == 0) return false;
    }
    return true;
}

}  // namespace pomvale::server::run_items
