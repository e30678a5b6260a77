/*
 * Stores the seeds drawn for accounts and the proofs handed in for them, so that pay can be tied
 * to a ticket. A row starts in `issue` with no proof; `prove` fills in the proof and its time, and
 * `proof` and `latestProof` read back only rows where that time is set. `claimPlayTime` then gives
 * the row a start, and `payRound` notes in a second table what has been paid.
 */
#include "server/store/run_tickets.h"

namespace pomvale::server::run_tickets {

Ticket issue(Transaction& tx, AccountId account, std::uint64_t seed, std::int64_t nowMs) {
    // The seed is stored as a signed 64-bit integer and cast back on reading, which keeps all its
    // bits: 2^64 - 1 is stored as -1 and comes back as 2^64 - 1.
    tx.db.execute("INSERT INTO run_tickets (account, seed, issued_ms) VALUES (?, ?, ?)", account,
                  static_cast<std::int64_t>(seed), nowMs);
    return {.id = tx.db.lastInsertedId(), .seed = seed, .issuedMs = nowMs};
}

bool prove(Transaction& tx, AccountId account, std::int64_t ticket, const std::string& proof, std::int64_t nowMs) {
    // One changed row means that id and account both matched; another account's ticket changes
    // none.
    return tx.db.execute("UPDATE run_tickets SET proof = ?, proved_ms = ? WHERE id = ? AND account = ?", proof, nowMs,
                         ticket, account) == 1;
}

namespace {

// Reads columns by position, so both queries that feed it must select id, seed, issued_ms, proof
// and proved_ms in that order.
std::optional<Proven> proofIn(Rows rows) {
    if (!rows.next()) return std::nullopt;
    return Proven{.ticket = {.id = rows.integer(0),
                             .seed = static_cast<std::uint64_t>(rows.integer(1)),
                             .issuedMs = rows.integer(2)},
                  .proof = rows.text(3),
                  .provedMs = rows.integer(4)};
}

}  // namespace

std::optional<Ticket> ticket(Transaction& tx, AccountId account, std::int64_t id) {
    Rows rows = tx.db.query("SELECT id, seed, issued_ms FROM run_tickets WHERE id = ? AND account = ?", id, account);
    if (!rows.next()) return std::nullopt;
    return Ticket{
        .id = rows.integer(0), .seed = static_cast<std::uint64_t>(rows.integer(1)), .issuedMs = rows.integer(2)};
}

std::optional<Proven> proof(Transaction& tx, AccountId account, std::int64_t ticket) {
    return proofIn(
        tx.db.query("SELECT id, seed, issued_ms, proof, proved_ms FROM run_tickets WHERE id = ? AND account = ? "
                    "AND proved_ms IS NOT NULL",
                    ticket, account));
}

std::optional<Proven> latestProof(Transaction& tx, AccountId account) {
    // The id breaks ties between proofs that came in the same millisecond.
    return proofIn(tx.db.query(
        "SELECT id, seed, issued_ms, proof, proved_ms FROM run_tickets WHERE account = ? AND proved_ms IS NOT NULL "
        "ORDER BY proved_ms DESC, id DESC LIMIT 1",
        account));
}

bool claimPlayTime(Transaction& tx, AccountId account, const Proven& proven, std::int64_t playedFromMs) {
    // Two runs overlap if each starts before the other ends. Both comparisons are strict, so runs
    // that only touch do not clash: beside another from 1000 to 5000, a run from 5000 to 8000
    // passes and one from 4000 to 8000 does not. The ticket's own row is left out, so a repeated
    // claim does not clash with itself.
    const bool overlaps =
        tx.db
            .integer(
                "SELECT 1 FROM run_tickets WHERE account = ? AND id != ? AND played_from_ms IS NOT NULL "
                "AND played_from_ms < ? AND proved_ms > ? LIMIT 1",
                account, proven.ticket.id, proven.provedMs, playedFromMs)
            .has_value();
    if (overlaps) return false;
    // The first start that is claimed stays; a later claim of the same ticket does not move it.
    tx.db.execute("UPDATE run_tickets SET played_from_ms = ? WHERE id = ? AND played_from_ms IS NULL", playedFromMs,
                  proven.ticket.id);
    return true;
}

namespace {

// These names are stored in the rows that mark a payment, so changing one would make rounds
// already paid under it look unpaid.
std::string_view kindOf(Earning earning) {
    switch (earning) {
        case Earning::Xp: return "xp";
        case Earning::Coins: return "coins";
        case Earning::Challenge: return "challenge";
        case Earning::DailyReward: return "daily";
        case Earning::LevelRun: return "level";
    }
    return "";
}

}  // namespace

bool payRound(Transaction& tx, std::int64_t ticket, std::size_t round, Earning earning) {
    // An ignored insert changes no row, which is how a repeat comes out as false.
    return tx.db.execute("INSERT OR IGNORE INTO run_rounds_paid (ticket, round, kind) VALUES (?, ?, ?)", ticket,
                         static_cast<std::int64_t>(round), kindOf(earning)) == 1;
}

}  // namespace pomvale::server::run_tickets
