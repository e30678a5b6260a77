/*
 * Runs each task with `current_` set to the backlog it counts on, so that a promise made inside
 * the task is charged to the same backlog.
 */
#include "server/runtime/loop.h"

#include <utility>

#include "server/runtime/log.h"
#include "server/transport/transport.h"

namespace pomvale::server {

void Loop::run(std::shared_ptr<Backlog> backlog, const Task& task) {
    if (backlog) ++backlog->unfinished;
    finish({std::move(backlog)}, task);
}

Loop::Promise Loop::promise() {
    if (current_) ++current_->unfinished;
    return {current_};
}

void Loop::fulfil(Promise promise, Task task) {
    transport_.post([this, promise = std::move(promise), task = std::move(task)] { finish(promise, task); });
}

void Loop::finish(const Promise& promise, const Task& task) {
    // Put back afterwards, because `run` may be called from within another task.
    auto outer = std::exchange(current_, promise.backlog);
    try {
        task();
    } catch (const std::exception& fault) {
        logFault(fault);
    }
    current_ = std::move(outer);
    // Counted off only after the task, when its own promises are already counted. A task that
    // defers one other takes the count from 1 to 2 and back to 1, so `onCleared` waits for the
    // deferred one.
    if (promise.backlog && --promise.backlog->unfinished == 0 && promise.backlog->onCleared)
        promise.backlog->onCleared();
}

}  // namespace pomvale::server
