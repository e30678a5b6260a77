#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pomvale::server {

/// A few threads that hash passwords. Jobs wait in one queue per address, and the threads serve the addresses in turn,
/// so that a flood of logins from one address delays the others by a job at most. Both the queue of each address and
/// all of them together are bounded. On destruction the threads finish the jobs that are left.
class HashingPool {
public:
    using Job = std::function<void()>;

    struct Limits {
        std::size_t threads;
        /// Jobs that may wait for one address, and for all of them together.
        std::size_t perAddress = 4;
        std::size_t total = 256;
    };

    explicit HashingPool(Limits limits);
    ~HashingPool();

    /// False, and the job is dropped, if its address or the pool has as many waiting as it may.
    bool add(const std::string& address, Job job);

private:
    void work();

    const Limits limits_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<std::string, std::deque<Job>> waiting_;
    /// The addresses with jobs waiting, in the order they are served.
    std::deque<std::string> turns_;
    std::size_t total_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace pomvale::server
