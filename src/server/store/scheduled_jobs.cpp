/*
 * Keeps timed jobs in one table, where kind and key name a job and the due time orders it. `add`
 * also leaves the due time on the transaction, from where the store passes it on after the commit;
 * `dueBy` reads a batch of due jobs without removing them, and `take` claims one by deleting it.
 */
#include "server/store/scheduled_jobs.h"

#include <algorithm>

namespace pomvale::server::scheduled_jobs {
namespace {

/// Bounds one transaction of the scheduler's; the rest follow in the next.
constexpr int kMostDueAtOnce = 100;

}  // namespace

void add(Transaction& tx, const Job& job) {
    tx.db.execute(
        "INSERT INTO scheduled_jobs (kind, key, due, payload) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT DO UPDATE SET due = ?3, payload = ?4",
        job.kind, job.key, job.due, job.payload);
    // Keeps the smallest due time of the transaction: adding jobs due at 500, 300 and 400 leaves
    // 300.
    tx.jobsDueFrom = std::min(tx.jobsDueFrom.value_or(job.due), job.due);
}

bool cancel(Transaction& tx, std::string_view kind, std::string_view key) {
    return tx.db.execute("DELETE FROM scheduled_jobs WHERE kind = ? AND key = ?", kind, key) > 0;
}

bool take(Transaction& tx, const Job& job) {
    // Compares the due time and payload too, so a job that `add` has replaced since it was read is
    // left in place and gives false.
    return tx.db.execute("DELETE FROM scheduled_jobs WHERE kind = ? AND key = ? AND due = ? AND payload = ?", job.kind,
                         job.key, job.due, job.payload) > 0;
}

std::optional<Job> find(Transaction& tx, std::string_view kind, std::string_view key) {
    Rows rows = tx.db.query("SELECT due, payload FROM scheduled_jobs WHERE kind = ? AND key = ?", kind, key);
    if (!rows.next()) return std::nullopt;
    return Job{std::string(kind), std::string(key), rows.integer(0), rows.text(1)};
}

std::vector<Job> dueBy(Transaction& tx, std::int64_t time) {
    std::vector<Job> jobs;
    // Kind and key settle the order of jobs due in the same second. A full batch of 100 may leave
    // more behind, so the caller has to ask again.
    Rows rows =
        tx.db.query("SELECT kind, key, due, payload FROM scheduled_jobs WHERE due <= ? ORDER BY due, kind, key LIMIT ?",
                    time, kMostDueAtOnce);
    while (rows.next()) jobs.push_back({rows.text(0), rows.text(1), rows.integer(2), rows.text(3)});
    return jobs;
}

std::optional<std::int64_t> earliestDue(Transaction& tx) {
    return tx.db.integer("SELECT due FROM scheduled_jobs ORDER BY due LIMIT 1");
}

}  // namespace pomvale::server::scheduled_jobs
