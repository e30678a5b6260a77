#pragma once

#include "protocol/shape.h"
#include "server/backend.h"
#include "server/rooms/room.h"

namespace pomvale::server::test {

/// A room that books its members for a match when asked: a way to the race without a lobby and its countdown.
class BookingDesk final : public Room {
public:
    static constexpr std::string_view kRoomType = "bookingdesk";
    static constexpr protocol::Shape<protocol::Text, protocol::Text> kBook{"book"};  ///< match room id, game type

    using Room::Room;
    static RoomType type() { return {kRoomType, makeRoom<BookingDesk>}; }

private:
    void onMessage(Member&, const protocol::Message& message) override {
        kBook.match(message, [this](const protocol::Text& matchId, const protocol::Text& gameType) {
            std::vector<Player> players;
            for (const auto& member : members()) players.push_back(member->player());
            backend().matches.expect(matchId, gameType, std::move(players));
        });
    }
};

}  // namespace pomvale::server::test
