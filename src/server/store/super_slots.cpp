/*
 * Runs a slot machine in which the stored seed decides each spin and the game's report only
 * triggers the settling. `issue` writes a ticket, opens a deal for it and holds the bet; `settle`
 * later ends that hold according to how many reels are alike. It is reached from a verdict, the
 * next spin, the expiry job or, for a pair, from `issue` itself. All of a call's steps share the
 * caller's transaction, so a refusal undoes them together.
 */
#include "server/store/super_slots.h"

#include <string>

#include "catalog/super_slots.h"
#include "server/refusal.h"
#include "server/store/scheduled_jobs.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::super_slots {
namespace {

namespace rules = catalog::super_slots;

constexpr std::string_view kDealKind = "superslots", kJobKind = "super slots ticket";

struct Ticket {
    std::int64_t id;
    std::int64_t bet;
    rules::Spin reels;
    transfers::DealId deal;
    transfers::HoldId hold;

    // 1 is a loss, 2 a pair and 3 a win.
    int alike() const { return rules::alike(reels); }
};

/// The account's latest ticket that is not settled.
std::optional<Ticket> openTicket(Transaction& tx, AccountId account) {
    Rows rows = tx.db.query(
        "SELECT id, bet, seed, deal, hold FROM super_slot_tickets WHERE account = ? AND NOT settled "
        "ORDER BY id DESC LIMIT 1",
        account);
    if (!rows.next()) return std::nullopt;
    return Ticket{.id = rows.integer(0),
                  .bet = rows.integer(1),
                  .reels = rules::reelsOf(static_cast<std::uint64_t>(rows.integer(2))),
                  .deal = rows.integer(3),
                  .hold = rows.integer(4)};
}

/// Settles the ticket by its draw.
void settle(Transaction& tx, AccountId account, const Ticket& ticket) {
    // Marks the ticket settled, so that `openTicket` no longer finds it and it cannot be settled
    // twice. For a pair the cancel below finds nothing, as its job was never added.
    tx.db.execute("UPDATE super_slot_tickets SET settled = 1 WHERE id = ?", ticket.id);
    scheduled_jobs::cancel(tx, kJobKind, std::to_string(ticket.id));
    // The hold is settled without a recipient, so the bet leaves the vault and goes to nobody.
    if (ticket.alike() == 1) return transfers::settle(tx, ticket.hold);
    // A held bet never left the vault, so a win comes on top of it: with 100 coins, 10 of them
    // bet, a payout of 50 ends at 150.
    transfers::release(tx, ticket.hold);
    if (ticket.alike() == 3) {
        const int worth = rules::payout(ticket.reels, static_cast<int>(ticket.bet));
        vault::change(tx, account, {.coins = worth}, kWinReason, ticket.deal);
    }
}

[[noreturn]] void refuseVerdict() {
    throw Refusal("No such spin", "That is not what the spin showed.");
}

}  // namespace

void issue(Transaction& tx, AccountId account, std::int64_t bet, std::uint64_t seed, std::int64_t unixMillis) {
    if (!rules::isBet(bet)) throw Refusal("No such bet", "The machine takes bets of 5, 10 or 25 coins.");
    const auto last = tx.db.integer("SELECT max(issued) FROM super_slot_tickets WHERE account = ?", account);
    if (last && unixMillis - *last < rules::kSpinMillis) throw Refusal("Too fast", "The reels are still turning.");
    // Comes before the new hold, so that a bet freed or a win paid by the old ticket can cover the
    // new one.
    if (const auto unsettled = openTicket(tx, account)) settle(tx, account, *unsettled);

    // Reduced before it is stored, so that the reels worked out here and those read back later
    // come from the same number.
    seed %= rules::kSeedLimit;
    // The deal is named after the ticket's id, which exists only after this insert, so deal and
    // hold are filled in further down.
    tx.db.execute(
        "INSERT INTO super_slot_tickets (account, bet, seed, issued, deal, hold) VALUES (?, ?, ?, ?, NULL, NULL)",
        account, bet, static_cast<std::int64_t>(seed), unixMillis);
    const std::int64_t id = tx.db.lastInsertedId();
    const transfers::DealId deal = transfers::openDeal(tx, kDealKind, std::to_string(id));
    const transfers::HoldId hold = [&] {
        try {
            return transfers::hold(tx, deal, account, transfers::Asset::coins(), bet, kLossReason);
        } catch (const Refusal&) {
            // Replaces the refusal of `hold` with the text for this machine.
            throw Refusal("Not enough coins", "not enough coins!");
        }
    }();
    tx.db.execute("UPDATE super_slot_tickets SET deal = ?, hold = ? WHERE id = ?", deal, hold, id);
    const Ticket ticket{.id = id, .bet = bet, .reels = rules::reelsOf(seed), .deal = deal, .hold = hold};
    // A pair returns the bet, and its game reports nothing: it is settled at once.
    if (ticket.alike() == 2) return settle(tx, account, ticket);
    // Milliseconds are cut to whole seconds: a spin at 10500 gives 10 + 60, so it is due at 70.
    scheduled_jobs::add(
        tx, {.kind = std::string(kJobKind), .key = std::to_string(id), .due = unixMillis / 1000 + kTicketLife.count()});
}

void settleLoss(Transaction& tx, AccountId account, std::int64_t bet) {
    const auto ticket = openTicket(tx, account);
    // The draw decides, not the report: a claimed loss must match both the reels and the bet of
    // the open ticket.
    if (!ticket || ticket->alike() != 1 || ticket->bet != bet) refuseVerdict();
    settle(tx, account, *ticket);
}

void settleWin(Transaction& tx, AccountId account) {
    const auto ticket = openTicket(tx, account);
    // No amount is taken from the game; the payout comes from the stored seed and bet.
    if (!ticket || ticket->alike() != 3) refuseVerdict();
    settle(tx, account, *ticket);
}

JobKind expiredTicketJob() {
    return {.name = kJobKind, .work = [](Transaction& tx, const ScheduledJob& job) {
                const std::int64_t id = std::stoll(job.key);
                // The key is the ticket's id. A ticket settled in the meantime finds no account
                // here, and the job ends without effect.
                const auto account =
                    tx.db.integer("SELECT account FROM super_slot_tickets WHERE id = ? AND NOT settled", id);
                if (!account) return;
                // `openTicket` gives the account's newest open ticket, so the ids are compared
                // lest the job settle a different one.
                if (const auto ticket = openTicket(tx, *account); ticket && ticket->id == id)
                    settle(tx, *account, *ticket);
            }};
}

}  // namespace pomvale::server::super_slots
