#pragma once

#include <map>
#include <memory>
#include <optional>

#include "protocol/wire.h"
#include "server/player.h"
#include "server/runtime/clock.h"
#include "server/store/store.h"
#include "server/transport/transport.h"

namespace pomvale::server {

struct Backend;
class Member;

/// One game's connection: it decodes the requests, answers them, and holds the login and the seats in rooms. While a
/// login, a join or a sync is under way, or too much work is unfinished, it reads no further request, which keeps
/// requests in order and a flood in the sender's own buffers.
class Session final : public SocketHandler, public std::enable_shared_from_this<Session> {
public:
    Session(Backend& backend, Socket& socket);

    void onMessage(std::string_view bytes) override;
    void onClosed() override { end(); }

    /// These do nothing once the session has ended.
    void answer(std::uint32_t id, protocol::Response::Body body);
    void send(std::uint32_t channel, const protocol::Message& message);

    const std::string& peerAddress() const { return peerAddress_; }
    /// When the player logged in, in seconds since 1970: the start of what the game counts as one visit.
    std::int64_t loggedInAt() const { return loggedInAt_; }

    /// Leaves all rooms, logs out and closes the socket. Transactions that have begun still happen.
    void end();
    /// Ends the session a moment later, so that what it was just sent has time to arrive.
    void endAfter(Millis delay);
    bool isOpen() const { return socket_ != nullptr; }
    /// Null once the session has ended.
    Socket* socket() const { return socket_; }

    // The room directory keeps these up to date.
    void addSeat(std::uint32_t channel, Member& member) { seats_[channel] = &member; }
    void removeSeat(std::uint32_t channel) { seats_.erase(channel); }

private:
    using Id = std::uint32_t;

    void handle(Id id, protocol::Login& request);
    void handle(Id id, protocol::RecoverPassword& request);
    void handle(Id id, protocol::Sync& request);
    void handle(Id id, protocol::LoadOwnRecord& request);
    void handle(Id id, protocol::SaveOwnRecord& request);
    void handle(Id id, protocol::LoadRecords& request);
    void handle(Id id, protocol::LoadRange& request);
    void handle(Id id, protocol::DeleteRecord& request);
    void handle(Id id, protocol::RefreshVault& request);
    void handle(Id id, protocol::Debit& request);
    void handle(Id id, protocol::Buy& request);
    void handle(Id id, protocol::ListRooms& request);
    void handle(Id id, protocol::JoinRoom& request);
    void handle(Id channel, protocol::LeaveRoom& request);
    void handle(Id channel, protocol::Message& message);

    /// Runs `work(Transaction&, const Player&)` and answers with its result, or with `Done` if it has none.
    template <class Work>
    void answerFromStore(Id id, Work work);
    /// Wraps a callback so that it is skipped if the session has ended by then.
    template <class Callback>
    auto whileOpen(Callback callback);
    Store::Failed refuser(Id id);
    void refuse(Id id, const Refusal& refusal);

    /// Throws Refusal without a login.
    const Player& player() const;
    void holdRequests();
    void onBacklogCleared();

    Backend& backend_;
    /// Null once the session has ended.
    Socket* socket_;
    std::string peerAddress_;
    std::optional<Player> player_;
    std::int64_t loggedInAt_ = 0;
    std::map<Id, Member*> seats_;
    std::shared_ptr<Backlog> backlog_ = std::make_shared<Backlog>();
    std::optional<Id> waitingSync_;
    Timer ending_;
};

}  // namespace pomvale::server
