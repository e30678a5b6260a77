#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "protocol/wire.h"
#include "server/refusal.h"
#include "server/runtime/loop.h"
#include "server/store/transaction.h"

namespace pomvale::server {

class Clock;
struct Options;

/// The database as the network thread uses it. Transactions run in order on the store's own thread; those that wait
/// together share one commit, so the disk is waited for once. Their outcome is told on the network thread, only when
/// it is on disk, and after the fresh vaults of the players whose vault it changed.
class Store {
public:
    using Failed = std::function<void(const Refusal&)>;
    using VaultListener = std::function<void(AccountId, const protocol::VaultState&)>;
    /// Told when the earliest of the timed jobs that a transaction added is due (Unix time).
    using JobListener = std::function<void(std::int64_t due)>;

    Store(const Options& options, Loop& loop, Clock& clock, VaultListener onVaultChanged, JobListener onJobAdded);
    /// Finishes the transactions that are waiting.
    ~Store();

    /// Runs `work(Transaction&)` on the store's thread, so it must capture by value. Then calls `done` with its result
    /// (with nothing, if it returns nothing) or, if it threw and so changed nothing, `failed`.
    template <class Work, class Done>
    void transact(Work work, Done done, Failed failed = {}) {
        submit(
            [work = std::move(work), done = std::move(done)](Transaction& tx) mutable -> Task {
                if constexpr (std::is_void_v<std::invoke_result_t<Work&, Transaction&>>) {
                    work(tx);
                    return std::move(done);
                } else {
                    return [result = work(tx), done = std::move(done)]() mutable { done(std::move(result)); };
                }
            },
            std::move(failed));
    }

    /// For work whose outcome nobody waits for.
    void transact(std::function<void(Transaction&)> work) {
        transact(std::move(work), [] {});
    }

private:
    /// `work` returns what is to be done on the network thread once it has been committed.
    void submit(std::function<Task(Transaction&)> work, Failed failed);

    class Thread;
    Loop& loop_;
    Clock& clock_;
    std::unique_ptr<Thread> thread_;
};

}  // namespace pomvale::server
