/*
 * Shares the threads out among addresses. `waiting_` holds a queue for each address with jobs, and
 * `turns_` names each such address once; both change together under the mutex. A thread takes one
 * job from the address in front and sends that address to the back if it has more.
 */
#include "server/runtime/hashing_pool.h"

namespace pomvale::server {

HashingPool::HashingPool(Limits limits) : limits_(limits) {
    for (std::size_t thread = 0; thread < limits_.threads; ++thread) threads_.emplace_back([this] { work(); });
}

HashingPool::~HashingPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool HashingPool::add(const std::string& address, Job job) {
    {
        const std::lock_guard lock(mutex_);
        std::deque<Job>& queue = waiting_[address];
        if (queue.size() >= limits_.perAddress || total_ >= limits_.total) {
            // The lookup above creates a missing queue. Left empty, it would stay for good, as
            // only an address with a turn is ever erased.
            if (queue.empty()) waiting_.erase(address);
            return false;
        }
        if (queue.empty()) turns_.push_back(address);
        queue.push_back(std::move(job));
        ++total_;
    }
    changed_.notify_one();
    return true;
}

void HashingPool::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
            // `stopping_` alone does not end a thread: it goes on until no address has a turn
            // left.
            if (turns_.empty()) return;
            std::string address = std::move(turns_.front());
            turns_.pop_front();
            const auto queue = waiting_.find(address);
            job = std::move(queue->second.front());
            queue->second.pop_front();
            --total_;
            if (queue->second.empty()) {
                waiting_.erase(queue);
            } else {
                turns_.push_back(std::move(address));
            }
        }
        // Run without the lock, so that other threads can add and take jobs during a slow hash.
        job();
    }
}

}  // namespace pomvale::server
