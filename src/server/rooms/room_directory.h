#pragma once

#include <map>
#include <memory>

#include "protocol/wire.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

struct Applicant;
struct Backend;
class Member;
class Session;

/// All open rooms by id. It makes and destroys them, and is the only one to seat members and call the rooms' hooks.
class RoomDirectory {
public:
    RoomDirectory(Backend& backend, std::vector<RoomType> types);
    ~RoomDirectory();

    /// Null if no room of that id is open.
    Room* find(std::string_view id) const;
    protocol::RoomList list(std::string_view type, std::size_t limit) const;

    /// Seats the applicant and answers `Joined`, or throws Refusal.
    void join(Session& session, std::uint32_t channel, const protocol::JoinRoom& request, const Applicant& applicant);
    void deliver(Member& sender, const protocol::Message& message);
    /// Not to be called from within a room, which uses `Member::expel`.
    void leave(Member& member);

private:
    std::unique_ptr<Room> make(const protocol::JoinRoom& request);
    const RoomType& typeNamed(std::string_view name) const;
    bool suits(const RoomType& type, std::string_view id) const;

    Backend& backend_;
    const std::vector<RoomType> types_;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
};

}  // namespace pomvale::server
