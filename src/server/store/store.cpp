/*
 * Runs database work on a worker thread and sends its outcome back through the loop. `submit`
 * wraps the work with its time and a promise, the worker hands over waiting jobs in batches, and
 * `commit` runs a batch in one database transaction with a savepoint for each job. Each outcome is
 * a task that is built on the worker thread but handed to the loop only after the commit has
 * succeeded or failed.
 */
#include "server/store/store.h"

#include "server/options.h"
#include "server/runtime/clock.h"
#include "server/runtime/log.h"
#include "server/runtime/worker.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

/// Bounds how long the first transaction of a commit waits for the last.
constexpr std::size_t kMostPerCommit = 128;

struct Job {
    std::function<Task(Transaction&)> work;
    Store::Failed failed;
    // Taken when the work was submitted, so time spent waiting in the queue does not show in it.
    UnixTime now;
    Loop::Promise promise;
    /// What to tell the network thread.
    Task outcome = {};

    void refuse(const Refusal& refusal) {
        // Copies the callback and the refusal, since the task outlives this job. The callback may
        // be empty.
        outcome = [failed = failed, refusal] {
            if (failed) failed(refusal);
        };
    }
};

}  // namespace

class Store::Thread {
public:
    Thread(const Options& options, Loop& loop, VaultListener onVaultChanged, JobListener onJobAdded)
        : loop_(loop),
          onVaultChanged_(std::move(onVaultChanged)),
          onJobAdded_(std::move(onJobAdded)),
          database_(options.dataDir, options.waitForDisk) {}

    void add(Job job) { worker_.add(std::move(job)); }

private:
    void commit(std::vector<Job>& jobs) {
        try {
            database_.transact([&] {
                for (Job& job : jobs) attempt(job);
            });
        } catch (const std::exception& fault) {
            logFault(fault);
            // A failed commit undoes the whole batch, so outcomes that already stood for success
            // are replaced too.
            for (Job& job : jobs) job.refuse(Refusal::internal());
        }
        for (Job& job : jobs) loop_.fulfil(std::move(job.promise), std::move(job.outcome));
    }

    // Confines a failure to its own job: if the second of three throws, its changes are rolled
    // back and the first and third still commit.
    void attempt(Job& job) {
        database_.execute("SAVEPOINT job");
        try {
            job.outcome = perform(job);
        } catch (const std::exception& error) {
            const auto* refusal = dynamic_cast<const Refusal*>(&error);
            // A Refusal is an expected answer and goes to the caller as it is; other exceptions
            // are logged and become an internal refusal.
            if (!refusal) logFault(error);
            job.refuse(refusal ? *refusal : Refusal::internal());
            database_.execute("ROLLBACK TO job");
        }
        // Needed on both paths, as ROLLBACK TO undoes the changes but leaves the savepoint open.
        database_.execute("RELEASE job");
    }

    Task perform(Job& job) {
        Transaction tx{database_, job.now};
        Task done = job.work(tx);
        std::vector<std::pair<AccountId, protocol::VaultState>> vaults;
        // Loaded before later jobs of the batch run, so the state shows this job's changes and
        // none of theirs. A throw here fails the job as well.
        for (const AccountId account : tx.changedVaults) vaults.emplace_back(account, vault::load(tx, account));
        return [this, vaults = std::move(vaults), jobsDue = tx.jobsDueFrom, done = std::move(done)] {
            for (const auto& [account, vault] : vaults) onVaultChanged_(account, vault);
            if (jobsDue) onJobAdded_(*jobsDue);
            done();
        };
    }

    Loop& loop_;
    VaultListener onVaultChanged_;
    JobListener onJobAdded_;
    Database database_;
    // Declared last, so it is destroyed first, while the database and listeners that its jobs use
    // still exist.
    Worker<Job> worker_{kMostPerCommit, [this](std::vector<Job>& jobs) { commit(jobs); }};
};

Store::Store(const Options& options, Loop& loop, Clock& clock, VaultListener onVaultChanged, JobListener onJobAdded)
    : loop_(loop),
      clock_(clock),
      thread_(std::make_unique<Thread>(options, loop, std::move(onVaultChanged), std::move(onJobAdded))) {}

Store::~Store() = default;

void Store::submit(std::function<Task(Transaction&)> work, Failed failed) {
    thread_->add({std::move(work), std::move(failed), clock_.unixTime(), loop_.promise()});
}

}  // namespace pomvale::server
