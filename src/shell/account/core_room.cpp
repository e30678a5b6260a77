#include "shell/account/core_room.h"

#include "net/rooms.h"
#include "protocol/names.h"
#include "protocol/rooms/core.h"
#include "rules/strings.h"

namespace pomvale::shell {
namespace {

namespace core = protocol::core;

constexpr Millis kTimeToReadOutdated = 3000ms;

}  // namespace

CoreRoom::CoreRoom(Scheduler& scheduler, net::Rooms& rooms, Alert alert)
    : scope_(scheduler), rooms_(rooms), alert_(std::move(alert)) {
    on(scope_, core::kVersion, [this](const std::string& current) { checkVersion(current); });
    on(scope_, core::kFriendList, [this](const std::string& keys) {
        friend_backs = split(keys, ";");
        std::erase(*friend_backs, "");
    });
    on(scope_, core::kAlert, alert_);
}

void CoreRoom::join(const std::string& name, Action onJoined, net::OnError onError) {
    const auto joined = [this, onJoined = std::move(onJoined)](net::RoomConnection room) {
        handlegameroomjoin(std::move(room));
        onJoined();
        this->joined.emit();
    };
    rooms_.createJoinRoom(scope_,
                          {.id = std::string(core::kRoomIdPrefix) + name,
                           .type = core::kRoomType,
                           .visible = true,
                           .joinData = {{"namehash", std::string()}, {"name", name}}},
                          joined, std::move(onError));
}

void CoreRoom::handlegameroomjoin(net::RoomConnection room) {
    gamecon_ = std::move(room);
    gamecon_.onMessage(scope_, [this](const protocol::Message& message) { received_.emit(message); });
}

bool CoreRoom::send(protocol::Message message, std::string_view refusal) {
    if (!core_loaded()) {
        if (!refusal.empty()) alert_(std::string(refusal));
        return false;
    }
    gamecon_.send(std::move(message));
    return true;
}

void CoreRoom::checkVersion(const std::string& current) {
    if (current == protocol::kGameVersion) return;
    alert_("Game Is Outdated Please Update");
    scope_.after(kTimeToReadOutdated, [this] { outdated.emit(); });
}

}  // namespace pomvale::shell
