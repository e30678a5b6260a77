#pragma once

#include <memory>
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
    /// As the first game to join sent it.
    const protocol::RoomData& data;
};

/// The server's side of one room. A room type derives from this and is listed in room_types.cpp. A room is made for
/// its first member and destroyed after its last has left. Its hooks and timers run one at a time on the network
/// thread, and the members never change while one runs.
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

    void broadcast(const protocol::Message& message, const Member* except = nullptr) const;

protected:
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

    Backend& backend_;
    const RoomType& type_;
    std::string id_;
    bool visible_;
    std::vector<std::shared_ptr<Member>> members_;
    int lastMemberId_ = 0;
};

}  // namespace pomvale::server
