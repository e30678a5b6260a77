/*
 * Ties a player's seat in a room to one channel of their session. Single messages go through the
 * session and shared ones straight to its socket; detach clears both pointers, after which either
 * kind of send does nothing.
 */
#include "server/rooms/member.h"

#include <algorithm>

#include "server/backend.h"
#include "server/rooms/room.h"
#include "server/session.h"

namespace pomvale::server {

bool Applicant::owns(std::string_view item) const {
    return std::any_of(vault.items.begin(), vault.items.end(), [&](const auto& stack) { return stack.item == item; });
}

Member::Member(Room& room, int id, Player player, Session& session, std::uint32_t channel)
    : room_(room),
      id_(id),
      player_(std::move(player)),
      peerAddress_(session.peerAddress()),
      loggedInAt_(session.loggedInAt()),
      session_(&session),
      socket_(session.socket()),
      channel_(channel) {
    session.addSeat(channel, *this);
}

Backend& Member::backend() const {
    return room_.backend();
}

Store& Member::store() const {
    return backend().store;
}

void Member::send(const protocol::Message& message) {
    if (session_) session_->send(channel_, message);
}

void Member::send(const SharedBytes& encoded) {
    if (!socket_) return;
    socket_->send(protocol::responseHead(channel_), encoded);
}

// The closing answer must precede detach, which cuts the way to the game. A second call finds no
// session and returns, so the departure is not queued twice.
void Member::expel() {
    if (!session_) return;
    session_->answer(channel_, protocol::RoomClosed{});
    detach();
    backend().loop.defer(whilePresent([this] { backend().rooms.leave(*this); }));
}

void Member::detach() {
    socket_ = nullptr;
    // The pointer is cleared before removeSeat runs, so the member already counts as detached
    // during that call.
    if (session_) std::exchange(session_, nullptr)->removeSeat(channel_);
}

}  // namespace pomvale::server
