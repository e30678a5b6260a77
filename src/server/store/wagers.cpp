/*
 * Takes each match through the states in wager_matches, while its bets stay as holds on one deal.
 * An open match takes bets until it is either called off, which releases them, or decided, which
 * keeps them held and schedules a job. A decided match ends as paid when the winner claims, or as
 * unclaimed when the job comes first and releases the bets. The steps after opening check the
 * state before they act, so a late or repeated call does not move the coins twice.
 */
#include "server/store/wagers.h"

#include "server/refusal.h"
#include "server/store/scheduled_jobs.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::wagers {
namespace {

// The job name and the deal's number together identify a job, so decide and claimWin must build
// them alike.
constexpr std::string_view kDealKind = "wager", kUnclaimedJob = "unclaimed pot";

[[noreturn]] void refuseClaim() {
    throw Refusal("Nothing owed", "That amount cannot be added.");
}

struct Match {
    transfers::DealId deal;
    std::int64_t bet;
    std::string state;
};

Match matchKeyed(Transaction& tx, std::string_view match) {
    const auto deal = transfers::findDeal(tx, kDealKind, match);
    // An unknown key is looked up as deal 0, so a missing deal and a deal without a wager row end
    // in the same refusal.
    Rows rows = tx.db.query("SELECT deal, bet, state FROM wager_matches WHERE deal = ?", deal.value_or(0));
    if (!rows.next()) throw Refusal("No wager", "This match is not raced for coins.");
    return {rows.integer(0), rows.integer(1), rows.text(2)};
}

// The state given here matters later: refund accepts "called_off" only, and claimWin finds neither
// of the two that callers pass.
void releaseAll(Transaction& tx, transfers::DealId deal, std::string_view state) {
    for (const transfers::Hold& hold : transfers::heldFor(tx, deal)) transfers::release(tx, hold.id);
    tx.db.execute("UPDATE wager_matches SET state = ? WHERE deal = ?", state, deal);
}

}  // namespace

void open(Transaction& tx, std::string_view match, std::int64_t bet) {
    const transfers::DealId deal = transfers::openDeal(tx, kDealKind, match);
    tx.db.execute("INSERT INTO wager_matches (deal, bet) VALUES (?, ?)", deal, bet);
}

void placeBet(Transaction& tx, std::string_view match, AccountId account) {
    const Match found = matchKeyed(tx, match);
    if (found.state != "open") throw Refusal("Match over", "This match is over.");
    // Looks for a hold in any state, so a bet whose hold was released still counts as placed.
    if (tx.db.integer("SELECT 1 FROM holds WHERE deal = ? AND account = ?", found.deal, account))
        throw Refusal("Bet placed", "Your bet on this match is placed already.");
    transfers::hold(tx, found.deal, account, transfers::Asset::coins(), found.bet, kBetReason);
}

void decide(Transaction& tx, std::string_view match, AccountId winner, std::int64_t pot) {
    const Match found = matchKeyed(tx, match);
    // A second decision is ignored without an error: winner and pot stay as they were, and no
    // second job is added.
    if (found.state != "open") return;
    tx.db.execute("UPDATE wager_matches SET state = 'decided', winner = ?, pot = ? WHERE deal = ?", winner, pot,
                  found.deal);
    // The bets stay held until the claim or this job. With tx.now at 1000 and a claim time of 10
    // minutes, the job is due at 1600.
    scheduled_jobs::add(tx, {std::string(kUnclaimedJob), std::to_string(found.deal),
                             tx.now + std::chrono::seconds(kClaimTime).count()});
}

void close(Transaction& tx, std::string_view match) {
    const Match found = matchKeyed(tx, match);
    if (found.state == "open") releaseAll(tx, found.deal, "called_off");
}

void closeAll(Transaction& tx) {
    std::vector<transfers::DealId> open;
    // The numbers are collected first, so that the query is finished before releaseAll updates the
    // table it reads. Decided matches are left to their claim or job.
    for (Rows rows = tx.db.query("SELECT deal FROM wager_matches WHERE state = 'open'"); rows.next();)
        open.push_back(rows.integer(0));
    for (const transfers::DealId deal : open) releaseAll(tx, deal, "called_off");
}

void claimWin(Transaction& tx, AccountId account, std::int64_t amount) {
    // With several unclaimed pots the newest is taken; once it is paid, the next claim finds the
    // one before it.
    const auto deal = tx.db.integer(
        "SELECT deal FROM wager_matches WHERE state = 'decided' AND winner = ? ORDER BY deal DESC LIMIT 1", account);
    if (!deal || amount > tx.db.integer("SELECT pot FROM wager_matches WHERE deal = ?", *deal).value()) refuseClaim();

    // Each bet leaves its owner's vault, as a debit of the bet did once; the pot is paid from them.
    for (const transfers::Hold& hold : transfers::heldFor(tx, *deal)) transfers::settle(tx, hold.id);
    // Paid after the bets have left, so the winner's own bet no longer counts towards the limit on
    // coins. With two bets of 100 and a pot of 200, the winner ends 100 up.
    vault::change(tx, account, {.coins = amount}, kWinReason, *deal);
    tx.db.execute("UPDATE wager_matches SET state = 'paid' WHERE deal = ?", *deal);
    scheduled_jobs::cancel(tx, kUnclaimedJob, std::to_string(*deal));
}

void refund(Transaction& tx, AccountId account, std::int64_t amount) {
    // Takes the newest bet whatever became of its match, and checks the state only afterwards. A
    // bet on a later match therefore ends the claim on an earlier one that was called off.
    const auto hold = tx.db.integer(
        "SELECT holds.id FROM holds JOIN wager_matches ON wager_matches.deal = holds.deal "
        "WHERE holds.account = ? ORDER BY holds.id DESC LIMIT 1",
        account);
    if (!hold) refuseClaim();
    const auto bet = tx.db.integer(
        "SELECT holds.amount FROM holds JOIN wager_matches ON wager_matches.deal = holds.deal "
        "WHERE holds.id = ? AND wager_matches.state = 'called_off'",
        *hold);
    if (!bet || amount > *bet) refuseClaim();
    // No coins are added: releasing the hold is what makes the bet spendable again. If that has
    // happened already, the claim passes and moves nothing.
    if (tx.db.text("SELECT state FROM holds WHERE id = ?", *hold) == "held") transfers::release(tx, *hold);
}

JobKind unclaimedPotJob() {
    return {.name = kUnclaimedJob, .work = [](Transaction& tx, const ScheduledJob& job) {
                const transfers::DealId deal = std::stoll(job.key);
                // Checks the state again, so a job that runs after the pot was paid does nothing.
                // Otherwise each racer, the winner too, gets their own bet back.
                if (tx.db.integer("SELECT 1 FROM wager_matches WHERE deal = ? AND state = 'decided'", deal))
                    releaseAll(tx, deal, "unclaimed");
            }};
}

}  // namespace pomvale::server::wagers
