/*
 * Runs the due jobs of the table and sleeps on a single alarm until the next. A pass reads what is
 * due, queues one transaction per job and then asks for the earliest job left, whose time sets the
 * alarm. The work happens inside store transactions, while the alarm and the follow-ups are
 * handled in their callbacks.
 */
#include "server/jobs/scheduler.h"

#include "server/backend.h"
#include "server/runtime/log.h"

namespace pomvale::server {

Scheduler::Scheduler(Backend& backend, std::vector<JobKind> kinds) : backend_(backend), kinds_(std::move(kinds)) {}

void Scheduler::start(Task done) {
    // Until now added jobs set no alarm; the pass that follows finds them in the table.
    started_ = true;
    runDue(std::move(done));
}

void Scheduler::jobAdded(UnixTime due) {
    // With the alarm at 500, a job due at 700 changes nothing, but one due at 300 brings it
    // forward.
    if (started_ && (!alarmAt_ || due < *alarmAt_)) setAlarm(due);
}

void Scheduler::runDue(Task done) {
    alarm_.cancel();
    // Cleared along with the timer, or a stale time could keep jobAdded from setting a new alarm
    // during the pass.
    alarmAt_.reset();
    backend_.store.transact([](Transaction& tx) { return scheduled_jobs::dueBy(tx, tx.now); },
                            [this, done = std::move(done)](const std::vector<ScheduledJob>& due) {
                                for (const ScheduledJob& job : due) run(job);
                                // After the jobs, which the store runs in order, and so after what they added.
                                backend_.store.transact([](Transaction& tx) { return scheduled_jobs::earliestDue(tx); },
                                                        [this, done](std::optional<UnixTime> next) {
                                                            // With no job left there is no alarm, until jobAdded
                                                            // sets one.
                                                            if (next) setAlarm(*next);
                                                            done();
                                                        });
                            });
}

void Scheduler::run(const ScheduledJob& job) {
    // Points into `kinds_`, which is const and so keeps its elements in place until the
    // transaction runs. The job itself is copied, as the list it came from may be gone by then.
    const JobKind* kind = kindNamed(job.kind);
    backend_.store.transact(
        [kind, job](Transaction& tx) {
            if (!scheduled_jobs::take(tx, job)) return false;  // Run already, changed or cancelled meanwhile.
            if (!kind) {
                logFault(std::runtime_error("dropped a job of the unknown kind " + job.kind));
                return false;
            }
            // A failed job is undone but still taken off the table, or it would fall due again at once.
            tx.db.execute("SAVEPOINT scheduled_job");
            try {
                kind->work(tx, job);
            } catch (const std::exception& fault) {
                tx.db.execute("ROLLBACK TO scheduled_job");
                // Rolling back to a savepoint leaves it open, so it must be released as well. The
                // removal of the job came before it and stands.
                tx.db.execute("RELEASE scheduled_job");
                logFault(std::runtime_error("a job of the kind " + job.kind + " failed: " + fault.what()));
                return false;
            }
            tx.db.execute("RELEASE scheduled_job");
            return true;
        },
        [this, kind, job](bool ran) {
            // An unknown kind returned false above, so `kind` is not null once `ran` is true.
            if (ran && kind->done) kind->done(backend_, job);
        });
}

void Scheduler::setAlarm(UnixTime due) {
    alarmAt_ = due;
    // Due times are in seconds and the clock in milliseconds: due at 1000 with the clock at 999400
    // leaves 600.
    const Millis delay = std::chrono::seconds(due) - backend_.clock.unixMillis();
    alarm_ = backend_.clock.after(delay, [this] { runDue([] {}); });
}

const JobKind* Scheduler::kindNamed(std::string_view name) const {
    for (const JobKind& kind : kinds_) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

}  // namespace pomvale::server
