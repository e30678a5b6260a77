#pragma once

#include <list>

#include "net/error.h"
#include "net/room_connection.h"
#include "shell/account/alert.h"

namespace pomvale::net {
class Rooms;
}

namespace pomvale::items {

/// One request to the task service, and what is to follow each way it can end. Any step may be empty.
struct Task {
    using Step = std::function<void(const protocol::Message& answer)>;

    /// The whole request.
    protocol::RoomData joinData;
    /// Empty for a room of its own.
    std::string roomId;
    Step done;
    Step fail;
    /// No answer will come: the join failed, or the connection was lost. The player has been told.
    Action unanswered;
};

/// Carries tasks to the backend. Each joins a hidden room, waits for the one answer and leaves; several can be under
/// way at once, and each answer goes to the task that asked for it. tasks.h has the tasks themselves.
class TaskService {
public:
    TaskService(Scheduler& scheduler, net::Rooms& rooms, shell::Alert alert);

    void ask(Task task);

private:
    struct Pending {
        Pending(Scheduler& scheduler, Task task) : scope(scheduler), task(std::move(task)) {}

        Scope scope;
        Task task;
        net::RoomConnection tconn;
    };

    void handletTaskServiceJoin(Pending& pending, net::RoomConnection room);
    void handleTaskServiceMessages(Pending& pending, const protocol::Message& message);
    void handleTaskServiceError(Pending& pending, const net::Error& error);
    void handleTaskDisconnect(Pending& pending);
    void giveUp(Pending& pending, const std::string& why);
    void finish(Pending& pending);

    Scope scope_;
    net::Rooms& rooms_;
    shell::Alert alert_;
    std::list<Pending> pending_;
};

}  // namespace pomvale::items
