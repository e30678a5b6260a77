#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/rooms/member.h"
#include "server/rooms/room_type.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// What a room is made from. Hand it on to Room's constructor.
struct RoomSetup {
    Backend& backend;
    const RoomType& type;
    std::string id;
    bool visible;
    /// As the first game to join sent it; empty for a resident room.
    const protocol::RoomData& data;
    /// A resident room's state as `Room::saveState` last kept it under this id; empty if it never did.
    std::string storedState = {};
};

/// The server's side of one room. A room type derives from this and is listed in room_types.cpp. A room is made for
/// its first member and destroyed after its last has left, unless its type is resident (room_type.h): then it lives,
/// empty or not, until the server stops. Its hooks and timers run one at a time on the network thread, and the members
/// never change while one runs.
class Room {
public:
    explicit Room(const RoomSetup& setup);
    virtual ~Room() = default;

    const std::string& id() const { return id_; }
    Backend& backend() const { return backend_; }

    /// In the order they joined.
    const std::vector<std::shared_ptr<Member>>& members() const { return members_; }
    /// Null if there is none.
    Member* memberWithId(std::int64_t id) const;
    Member* memberNamed(std::string_view name) const;

    /// Encodes the message once for all the members.
    void broadcast(const protocol::Message& message, const Member* except = nullptr) const;

protected:
    /// Keeps `state` (such as JSON) in the store under the room's id, in order with the other transactions. A resident
    /// room made under this id, also after a restart, finds it in `RoomSetup::storedState`. What belongs to players
    /// (coins, items, holds) goes through their own tables instead, in the same transaction as whatever it pays for.
    void saveState(std::string state) const;
    /// Calls `onStep` every `interval`, keeping to the beat, until the room is disposed of or this is called again.
    void stepEvery(Millis interval);

    /// Runs `task` after `delay` for as long as the timer is kept: `countdown_ = after(1s, [this] { tick(); });`
    [[nodiscard]] Timer after(Millis delay, Task task) const;
    /// A whole number from `lowest` to `highest`, both included, from the server's seeded dice.
    int roll(int lowest, int highest) const;

private:
    friend class RoomDirectory;

    /// Throws Refusal to turn the applicant away; the game shows its message.
    virtual void admit(const Applicant&) {}
    /// The member is among `members()`, and the game's join callback runs before anything that is sent to it here.
    virtual void onJoin(Member&, const Applicant&) {}
    virtual void onMessage(Member& sender, const protocol::Message& message) = 0;
    /// The member has left, been expelled or lost the connection, and is no longer among `members()`.
    virtual void onLeave(Member&) {}
    /// The beat that `stepEvery` set.
    virtual void onStep() {}
    /// Runs once, just before the room is destroyed: after an ordinary room's last member has left, or when the server
    /// stops. Transactions begun here still happen, though at a stop their callbacks do not run.
    virtual void onDispose() {}

    void step();

    Backend& backend_;
    const RoomType& type_;
    std::string id_;
    bool visible_;
    std::vector<std::shared_ptr<Member>> members_;
    int lastMemberId_ = 0;
    Millis stepInterval_{0};
    Millis nextStepAt_{0};
    Timer stepTimer_;
};

}  // namespace pomvale::server
