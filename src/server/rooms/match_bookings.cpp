/*
 * Keeps one open booking per room id, which lapses by timer unless it is cancelled first.
 */
#include "server/rooms/match_bookings.h"

namespace pomvale::server {

void MatchBookings::expect(const std::string& roomId, std::string gameType, std::vector<Player> players) {
    Entry& entry = open_[roomId];
    entry.booking = {std::move(gameType), std::move(players)};
    // The timer fires after this call has returned, so it holds its own copy of the id.
    entry.lapse = clock_.after(kLifetime, [this, roomId] { cancel(roomId); });
}

const MatchBooking* MatchBookings::find(std::string_view roomId) const {
    const auto found = open_.find(roomId);
    return found == open_.end() ? nullptr : &found->second.booking;
}

}  // namespace pomvale::server
