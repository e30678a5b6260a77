#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pomvale::server {

/// A thread that works off jobs in the order they were added, taking up to `batchSize` waiting ones at a time. On
/// destruction it finishes those that are left.
template <class Job>
class Worker {
public:
    using Batch = std::vector<Job>;

    Worker(std::size_t batchSize, std::function<void(Batch&)> work)
        : thread_([this, batchSize, work = std::move(work)] {
              for (Batch batch; !(batch = take(batchSize)).empty(); batch.clear()) work(batch);
          }) {}

    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    void add(Job job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        changed_.notify_one();
    }

private:
    Batch take(std::size_t most) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        Batch batch;
        for (; batch.size() < most && !jobs_.empty(); jobs_.pop_front()) batch.push_back(std::move(jobs_.front()));
        return batch;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pomvale::server
