#pragma once

#include <functional>
#include <memory>

namespace pomvale::server {

class Transport;

using Task = std::function<void()>;

/// Counts the unfinished work that goes back to one cause, such as the requests of one connection.
struct Backlog {
    int unfinished = 0;
    /// Called whenever the count falls to zero.
    Task onCleared;
};

/// The network thread, on which all rooms and connections take their turns, so that nothing is locked. It follows work
/// through other threads and back: whatever a task starts is counted on the same backlog as that task, which is how
/// `Sync` and the manual clock know that things have gone quiet.
class Loop {
public:
    /// A piece of work that has been promised and not yet done.
    struct Promise {
        std::shared_ptr<Backlog> backlog;
    };

    explicit Loop(Transport& transport) : transport_(transport) {}

    /// Runs `task` at once, counting it on `backlog` (which may be null). An exception ends only the task.
    void run(std::shared_ptr<Backlog> backlog, const Task& task);
    /// Runs `task` after the current one has ended.
    void defer(Task task) { fulfil(promise(), std::move(task)); }

    /// Keeps the current backlog open until `fulfil`.
    Promise promise();
    /// From any thread: has the loop run `task` as the end of the promised work.
    void fulfil(Promise promise, Task task);

private:
    void finish(const Promise& promise, const Task& task);

    Transport& transport_;
    std::shared_ptr<Backlog> current_;
};

}  // namespace pomvale::server
