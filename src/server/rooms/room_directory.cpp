/*
 * Keeps the map of open rooms and takes members through their life in them. A join finds the room
 * or makes one, and `seat` then has the room admit the applicant before anything is stored.
 * Messages and departures come in through `deliver` and `leave`, and the last departure destroys a
 * room that is not resident. Resident rooms take a detour through the store, so a join to one that
 * is not open yet is answered later, from a callback. Hooks run inside `runHook`, whereas `admit`
 * and `make` run outside it because their Refusal must reach the asker.
 */
#include "server/rooms/room_directory.h"

#include <algorithm>

#include "server/backend.h"
#include "server/rooms/friend_requests.h"
#include "server/rooms/room.h"
#include "server/runtime/log.h"
#include "server/runtime/secrets.h"
#include "server/session.h"
#include "server/store/room_states.h"

namespace pomvale::server {
namespace {

constexpr std::size_t kMaxIdBytes = 200;
constexpr std::size_t kPickedIdLength = 16;

[[noreturn]] void refuseId() {
    throw Refusal("Bad room name", "That room name cannot be used.");
}

// False for a type without prefixes, which `suits` relies on when it asks every type about an id.
bool claims(const RoomType& type, std::string_view id) {
    return std::any_of(type.idPrefixes.begin(), type.idPrefixes.end(),
                       [&](auto prefix) { return id.starts_with(prefix); });
}

/// Keeps a room's fault from cutting the directory's own work short.
void runHook(const auto& hook) {
    try {
        hook();
    } catch (const std::exception& fault) {
        logFault(fault);
    }
}

}  // namespace

RoomDirectory::RoomDirectory(Backend& backend, std::vector<RoomType> types)
    : backend_(backend), types_(std::move(types)) {}

RoomDirectory::~RoomDirectory() {
    // The hooks run while the whole map still stands; the rooms themselves are destroyed
    // afterwards, with `rooms_`.
    for (const auto& [id, room] : rooms_) runHook([&] { room->onDispose(); });
}

Room* RoomDirectory::find(std::string_view id) const {
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? nullptr : found->second.get();
}

protocol::RoomList RoomDirectory::list(std::string_view type, std::size_t limit) const {
    protocol::RoomList list;
    for (const auto& [id, room] : rooms_) {
        // Only rooms that were listed count towards the limit, so hidden rooms and other types
        // take up no place. The map is ordered by id, so a cut list holds the lowest matching ids.
        if (list.rooms.size() >= std::min(limit, protocol::kMaxListLength)) break;
        if (!room->visible_ || room->type_.name != type) continue;
        list.rooms.push_back({id, static_cast<std::uint32_t>(room->members_.size())});
    }
    return list;
}

void RoomDirectory::eachOfType(std::string_view type, const std::function<void(const Room&)>& visit) const {
    for (const auto& [id, room] : rooms_) {
        if (room->type_.name == type) visit(*room);
    }
}

void RoomDirectory::join(Session& session, std::uint32_t channel, const protocol::JoinRoom& request,
                         const Applicant& applicant) {
    if (Room* room = find(request.roomId)) {
        // An asker may leave the type empty to join whatever is open under the id, but a type that
        // is named must match.
        if (!request.type.empty() && request.type != room->type_.name) refuseId();
        return seat(session, channel, *room, nullptr, applicant);
    }
    const RoomType& type = typeOfNew(request);
    std::string id = idOfNew(type, request);
    if (!type.resident) {
        std::unique_ptr<Room> made = type.make({backend_, type, id, request.visible, request.roomData});
        // Taken before the move, because the room is still needed once `made` has been handed
        // over.
        Room& room = *made;
        return seat(session, channel, room, std::move(made), applicant);
    }
    // By the time a resident room has loaded, `join` has returned and can no longer throw to its
    // caller. The refusal is therefore sent as an error on the channel, provided that the session
    // still exists and is open.
    const auto refuse = [weak = session.weak_from_this(), channel](const Refusal& refusal) {
        const auto session = weak.lock();
        if (session && session->isOpen()) session->answer(channel, protocol::Error{refusal.type, refusal.what()});
    };
    openResident(
        type, id,
        [this, weak = session.weak_from_this(), channel, applicant, refuse](Room& room) {
            const auto session = weak.lock();
            if (!session || !session->isOpen()) return;
            try {
                seat(*session, channel, room, nullptr, applicant);
            } catch (const Refusal& refusal) {
                refuse(refusal);
            }
        },
        refuse);
}

void RoomDirectory::seat(Session& session, std::uint32_t channel, Room& room, std::unique_ptr<Room> made,
                         const Applicant& applicant) {
    // This must come first: if the room refuses, the exception destroys a newly made room before
    // it enters the map, and no member has been added.
    room.admit(applicant);
    if (made) rooms_.emplace(room.id_, std::move(made));

    const auto member = std::make_shared<Member>(room, ++room.lastMemberId_, applicant.player, session, channel);
    room.members_.push_back(member);
    // Answered before the hook, so that whatever `onJoin` sends comes after `Joined`. If the hook
    // throws, the fault is logged and the member stays seated.
    session.answer(channel, protocol::Joined{room.id_});
    runHook([&] { room.onJoin(*member, applicant); });
}

void RoomDirectory::deliver(Member& sender, const protocol::Message& message) {
    Room& room = sender.room();
    // A friend request that was handled stops here and never reaches the room.
    if (room.type_.carriesFriendRequests && handleFriendRequest(sender, message)) return;
    runHook([&] { room.onMessage(sender, message); });
}

void RoomDirectory::leave(Member& member) {
    // Holds the member alive through the erase and the hook, for the room's list may own the last
    // other reference.
    const auto leaver = member.shared_from_this();
    Room& room = member.room();
    member.detach();
    std::erase(room.members_, leaver);
    // The leaver is already off the list, so a room that loops over its members here meets only
    // those who stay.
    runHook([&] { room.onLeave(member); });
    if (room.members_.empty() && !room.type_.resident) dispose(room);
}

void RoomDirectory::dispose(Room& room) {
    runHook([&] { room.onDispose(); });
    // Erased by iterator, so that the lookup is over with `room.id_` before the room that holds it
    // is destroyed.
    rooms_.erase(rooms_.find(room.id_));
}

void RoomDirectory::openResidentRooms(Task done) {
    auto loads = std::make_shared<Backlog>();
    loads->onCleared = [done = std::move(done), called = false]() mutable {
        // The flag lets `done` run once only, even if the backlog clears again later.
        if (!std::exchange(called, true)) done();
    };
    backend_.loop.run(loads, [this] {
        for (const RoomType& type : types_) {
            if (!type.resident) continue;
            for (const std::string_view id : type.residentIds) openResident(type, std::string(id), [](Room&) {});
        }
    });
}

void RoomDirectory::openResident(const RoomType& type, const std::string& id, Opened opened, Refused refused) {
    // `type` is captured by reference across the load, which holds because `types_` is const and
    // its elements never move.
    backend_.store.transact(
        [id](Transaction& tx) { return room_states::load(tx, id).value_or(""); },
        [this, &type, id, opened = std::move(opened), refused = std::move(refused)](std::string state) {
            // Two joins can both start a load before the room exists. The first to finish makes
            // the room; the second finds it here and drops its loaded state, so a live room is
            // never replaced.
            Room* room = find(id);
            if (!room) {
                static const protocol::RoomData kNoData;
                std::unique_ptr<Room> made;
                try {
                    // A resident room is always visible and gets no room data, whoever asked for
                    // it first; what the joiner sent for these is not used.
                    made = type.make({backend_, type, id, true, kNoData, std::move(state)});
                } catch (const Refusal& refusal) {
                    // Such as an id that the type does not serve: the asker is told, and no room is kept.
                    if (refused) refused(refusal);
                    return;
                }
                room = made.get();
                rooms_.emplace(id, std::move(made));
            }
            opened(*room);
        });
}

const RoomType& RoomDirectory::typeOfNew(const protocol::JoinRoom& request) const {
    // Without a type the asker could only have meant an open room, and `join` has found none.
    if (request.type.empty()) throw Refusal("Room not found", "Room not found");
    return typeNamed(request.type);
}

std::string RoomDirectory::idOfNew(const RoomType& type, const protocol::JoinRoom& request) const {
    std::string id = request.roomId;
    // A picked id starts with the type's first prefix, so that it passes the same check as an id
    // that the asker chose.
    if (id.empty())
        id = std::string(type.idPrefixes.empty() ? "" : type.idPrefixes.front()) + randomCode(kPickedIdLength);
    if (id.size() > kMaxIdBytes || !suits(type, id)) refuseId();
    return id;
}

const RoomType& RoomDirectory::typeNamed(std::string_view name) const {
    for (const RoomType& type : types_) {
        if (type.name == name) return type;
    }
    throw Refusal("Unknown room type", "This server has no such room.");
}

bool RoomDirectory::suits(const RoomType& type, std::string_view id) const {
    if (!type.idPrefixes.empty()) return claims(type, id);
    // A type without prefixes may use any id that no type has reserved. If one type reserves "a-",
    // then "a-1" is refused here and "b-1" is accepted.
    return std::none_of(types_.begin(), types_.end(), [&](const RoomType& other) { return claims(other, id); });
}

}  // namespace pomvale::server
