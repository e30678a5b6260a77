/*
 * Lets the holder of a room connection send, listen and leave. The state is shared with the
 * listener in the session's route, which feeds the signals and clears the connected flag when the
 * room ends.
 */
#include "net/room_connection.h"

#include "net/room_state.h"
#include "net/session.h"

namespace pomvale::net {

RoomConnection& RoomConnection::operator=(RoomConnection&& other) noexcept {
    // Moving a connection onto itself must not leave the room.
    if (this != &other) {
        disconnect();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool RoomConnection::connected() const {
    // The session is held weakly, so it can be gone while the flag is still set.
    return state_ && state_->connected && !state_->session.expired();
}

std::string RoomConnection::roomId() const {
    return state_ ? state_->roomId : "";
}

void RoomConnection::send(protocol::Message message) const {
    if (connected()) state_->session.lock()->send(state_->channel, std::move(message));
}

Life RoomConnection::onMessage(const Scope& scope, Handler handler) {
    return state_ ? state_->received.connect(scope, std::move(handler)) : Life();
}

Life RoomConnection::onDisconnect(const Scope& scope, Action handler) {
    return state_ ? state_->lost.connect(scope, std::move(handler)) : Life();
}

void RoomConnection::disconnect() {
    if (!connected()) return;
    state_->connected = false;
    const auto session = state_->session.lock();
    // The farewell goes out before the route is dropped; after that, whatever still arrives under
    // this number finds no listener.
    session->send(state_->channel, protocol::LeaveRoom{});
    session->forget(state_->channel);
}

}  // namespace pomvale::net
