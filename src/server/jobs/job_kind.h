#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "server/store/scheduled_jobs.h"

namespace pomvale::server {

struct Backend;
using ScheduledJob = scheduled_jobs::Job;

/// What a timed job of one kind does when it falls due. Add one with `scheduled_jobs::add` inside any transaction.
struct JobKind {
    std::string_view name;
    /// On the store's thread, in the transaction that takes the job off the table, so that its effect and its end
    /// commit together and a kill can neither lose nor repeat it. A throw undoes the effect, and the job is dropped.
    std::function<void(Transaction&, const ScheduledJob&)> work;
    /// Then, on the network thread, for what is to be told: a resident room can be found through `Backend::rooms`.
    std::function<void(Backend&, const ScheduledJob&)> done = {};
};

/// Every kind that the server runs.
std::vector<JobKind> jobKinds();

}  // namespace pomvale::server
