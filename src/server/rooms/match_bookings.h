#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/player.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// Who is to race in a match, and for what.
struct MatchBooking {
    std::string gameType;
    std::vector<Player> players;
};

/// The matches that lobbies and private rooms have sent players to. A match room opens only for a booking and admits
/// only the players it names, so what a game claims about a match counts for nothing.
class MatchBookings {
public:
    /// How long a booking waits for its first player.
    static constexpr Millis kLifetime{30'000};

    explicit MatchBookings(Clock& clock) : clock_(clock) {}

    /// Books the match room `roomId`, in place of any earlier booking of it.
    void expect(const std::string& roomId, std::string gameType, std::vector<Player> players);
    /// Null if there is none.
    const MatchBooking* find(std::string_view roomId) const;
    /// A booking is good for one match.
    void cancel(const std::string& roomId) { open_.erase(roomId); }

private:
    struct Entry {
        MatchBooking booking;
        Timer lapse;
    };

    Clock& clock_;
    std::map<std::string, Entry, std::less<>> open_;
};

}  // namespace pomvale::server
