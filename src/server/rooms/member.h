#pragma once

#include <memory>

#include "protocol/wire.h"
#include "server/player.h"
#include "server/store/player_record.h"
#include "server/store/store.h"
#include "server/transport/transport.h"

namespace pomvale::server {

struct Backend;
class Room;
class Session;

/// A player who asks to join a room, with the stored facts that the room may decide by.
struct Applicant {
    Player player;
    /// As the game sent it: not to be trusted for who the player is.
    protocol::RoomData joinData;
    PlayerRecord record;
    protocol::VaultState vault;
    /// The marketplace deals that the player closed today without the trading pass, as the server counted them.
    std::int64_t marketplaceDeals = 0;

    bool owns(std::string_view item) const;
};

/// A player's seat in a room. It lives from `Room::onJoin` to the end of `Room::onLeave`; keep its id, not a reference,
/// beyond that.
class Member : public std::enable_shared_from_this<Member> {
public:
    Member(Room& room, int id, Player player, Session& session, std::uint32_t channel);

    /// Counts from 1 in each room, and is never used twice there.
    int id() const { return id_; }
    const Player& player() const { return player_; }
    /// Where the player's game connects from.
    const std::string& peerAddress() const { return peerAddress_; }
    /// When the player's game logged in, in seconds since 1970.
    std::int64_t loggedInAt() const { return loggedInAt_; }
    Room& room() const { return room_; }
    Backend& backend() const;

    void send(const protocol::Message& message);
    /// The same for a message encoded once for many members (`Room::broadcast`).
    void send(const SharedBytes& encoded);
    /// Puts the member out: the game is told after what was sent so far, and nothing more passes either way.
    /// `Room::onLeave` follows once the current event has ended, so it is safe to do this while going through a room.
    void expel();

    /// `Store::transact` on this member's behalf. The work happens in any case; the callbacks are skipped if the member
    /// has gone by then, so they may refer to member and room.
    template <class Work, class Done>
    void transact(Work work, Done done, Store::Failed failed) {
        store().transact(std::move(work), whilePresent(std::move(done)), whilePresent(std::move(failed)));
    }

private:
    friend class RoomDirectory;

    template <class Callback>
    auto whilePresent(Callback callback) {
        return [weak = weak_from_this(), callback = std::move(callback)](auto&&... result) mutable {
            if (const auto self = weak.lock()) callback(std::forward<decltype(result)>(result)...);
        };
    }
    Store& store() const;
    /// Cuts the tie to the session.
    void detach();

    Room& room_;
    int id_;
    Player player_;
    std::string peerAddress_;
    std::int64_t loggedInAt_;
    Session* session_;
    /// The session's socket, so that a message for a whole room goes to each socket without a stop at each session.
    /// Null once detached; a socket that its session has closed drops whatever it is given.
    Socket* socket_;
    std::uint32_t channel_;
};

}  // namespace pomvale::server
