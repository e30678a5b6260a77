/*
 * Keeps a list entry for each request from the join until it is settled, and the room callbacks
 * carry a reference to that entry. A status of kDone or kFail runs the matching step with the
 * whole message, while a failed join or a lost connection goes through giveUp. Both ways call
 * finish before the caller's step.
 */
#include "items/tasks/task_service.h"

#include "net/rooms.h"
#include "protocol/rooms/tasks.h"

namespace pomvale::items {

using namespace protocol::tasks;

TaskService::TaskService(Scheduler& scheduler, net::Rooms& rooms, shell::Alert alert)
    : scope_(scheduler), rooms_(rooms), alert_(std::move(alert)) {}

void TaskService::ask(Task task) {
    // A std::list keeps its elements in place, so the reference captured below stays valid while
    // other tasks are added and removed.
    Pending& pending = pending_.emplace_back(scope_.scheduler(), std::move(task));
    rooms_.createJoinRoom(
        pending.scope, {.id = pending.task.roomId, .type = kRoomType, .joinData = pending.task.joinData},
        [this, &pending](net::RoomConnection room) { handletTaskServiceJoin(pending, std::move(room)); },
        [this, &pending](const net::Error& error) { handleTaskServiceError(pending, error); });
}

void TaskService::handletTaskServiceJoin(Pending& pending, net::RoomConnection room) {
    pending.tconn = std::move(room);
    pending.tconn.onMessage(pending.scope, [this, &pending](const protocol::Message& message) {
        handleTaskServiceMessages(pending, message);
    });
    pending.tconn.onDisconnect(pending.scope, [this, &pending] { handleTaskDisconnect(pending); });
}

void TaskService::handleTaskServiceMessages(Pending& pending, const protocol::Message& message) {
    kStatus.match(message, [&](const std::string& status) {
        // Any other status leaves the task waiting in its room.
        if (status != kDone && status != kFail) return;
        finish(pending);
        const Task::Step& step = status == kDone ? pending.task.done : pending.task.fail;
        if (step) step(message);
    });
}

void TaskService::handleTaskServiceError(Pending& pending, const net::Error& error) {
    giveUp(pending, "Connection failed!\nPlease retry soon! (" + error.message + ")");
}

void TaskService::handleTaskDisconnect(Pending& pending) {
    giveUp(pending, "Disconnected from taskservice");
}

void TaskService::giveUp(Pending& pending, const std::string& why) {
    finish(pending);
    alert_(why);
    if (pending.task.unanswered) pending.task.unanswered();
}

void TaskService::finish(Pending& pending) {
    pending.tconn.disconnect();
    pending.scope.restart();
    // The entry is erased later because the callers of finish still read pending.task after it
    // returns. Entries are told apart by address, as two requests may hold equal data.
    scope_.afterEvent([this, &pending] { pending_.remove_if([&](const Pending& any) { return &any == &pending; }); });
}

}  // namespace pomvale::items
