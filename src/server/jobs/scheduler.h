#pragma once

#include <map>
#include <optional>

#include "server/jobs/job_kind.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// Runs the jobs of the table `scheduled_jobs` when they fall due, each once, in order of their time. Those that fell
/// due while the server was down run when it starts. It wakes by itself whenever a transaction adds a job.
class Scheduler {
public:
    Scheduler(Backend& backend, std::vector<JobKind> kinds);

    /// Runs what is due, and then calls `done`.
    void start(Task done);
    /// The store's `JobListener`.
    void jobAdded(UnixTime due);

private:
    /// Runs the jobs that are due, then sets the alarm for the next one.
    void runDue(Task done);
    void run(const ScheduledJob& job);
    void setAlarm(UnixTime due);
    const JobKind* kindNamed(std::string_view name) const;

    Backend& backend_;
    const std::vector<JobKind> kinds_;
    bool started_ = false;
    Timer alarm_;
    std::optional<UnixTime> alarmAt_;
};

}  // namespace pomvale::server
