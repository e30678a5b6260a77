#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/store/transaction.h"

/// The scheduler's table (jobs/scheduler.h).
namespace pomvale::server::scheduled_jobs {

struct Job {
    /// A `JobKind::name`.
    std::string kind;
    /// Tells the jobs of a kind apart, such as the auction that a job ends.
    std::string key;
    /// Seconds since 1970.
    std::int64_t due = 0;
    /// Whatever the job needs to know, such as JSON.
    std::string payload = {};

    bool operator==(const Job&) const = default;
};

/// Puts the job in the place of any other of its kind and key. The scheduler hears of it once this commits.
void add(Transaction& tx, const Job& job);
/// Tells whether there was such a job.
bool cancel(Transaction& tx, std::string_view kind, std::string_view key);
/// Removes the job if it is still as it was read, and tells whether it was: its work is then to be done here.
bool take(Transaction& tx, const Job& job);

std::optional<Job> find(Transaction& tx, std::string_view kind, std::string_view key);
/// Those due by `time`, the earliest first.
std::vector<Job> dueBy(Transaction& tx, std::int64_t time);
std::optional<std::int64_t> earliestDue(Transaction& tx);

}  // namespace pomvale::server::scheduled_jobs
