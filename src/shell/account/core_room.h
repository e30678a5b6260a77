#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/error.h"
#include "net/room_connection.h"
#include "shell/account/alert.h"

namespace pomvale::net {
class Rooms;
}

namespace pomvale::shell {

/// The player's own backend room, held from the login to the exit. It handles "ver", "friend_list" and "alert"
/// itself. Features listen for their own messages with `on`, before or after the join:
///
///     core.on(*this, protocol::core::kHereCode, [this](const std::string& code) { ... });
class CoreRoom final : public net::MessageSource {
public:
    // What senders tell the player when the room is down.
    static constexpr std::string_view kNotConnected = "Game Core Not Connected!";
    static constexpr std::string_view kNotConnectedForVault = "Game Core Not Conencted!";

    CoreRoom(Scheduler& scheduler, net::Rooms& rooms, Alert alert);

    void join(const std::string& name, Action onJoined, net::OnError onError);
    /// False before the join and after the room is lost.
    bool core_loaded() const { return gamecon_.connected(); }

    /// While the room is down, sends nothing, shows `refusal` (unless it is empty) and returns false.
    bool send(protocol::Message message, std::string_view refusal = kNotConnected);
    Life onMessage(const Scope& scope, Handler handler) override {
        return received_.connect(scope, std::move(handler));
    }

    /// The record keys of the player's friends, once the room has sent them.
    std::optional<std::vector<std::string>> friend_backs;
    /// The room has been joined.
    Signal<> joined;
    /// The server wants another version, and the player has had time to read that: the game has to end.
    Signal<> outdated;

private:
    void handlegameroomjoin(net::RoomConnection room);
    void checkVersion(const std::string& current);

    Scope scope_;
    net::Rooms& rooms_;
    Alert alert_;
    net::RoomConnection gamecon_;
    Signal<const protocol::Message&> received_;
};

}  // namespace pomvale::shell
