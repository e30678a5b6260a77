#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/rooms/match.h"
#include "rules/sim/race/race.h"
#include "server/player.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// A player who is booked for a match, and how the match is going for them.
struct Racer {
    Player player;
    protocol::match::Presence presence = protocol::match::Presence::Expected;
    /// The member id, once they have come. Ids count up, so they give the join order too.
    int id = 0;
    /// Empty until their game has sent one.
    std::string profile;
    /// The shoes of that profile, which their rivals' games give their runner.
    std::string shoes;
    /// The items of their vault when they came, which is what their game races with.
    std::set<std::string, std::less<>> owned;
    /// What their runner races with: the power-ups that it has left, for the whole match.
    sim::RaceGear gear;
    /// Where their runner starts.
    double startX = 0;

    /// The round's run: the ticket that the room gave for it, and what the room relayed of it.
    struct Run {
        /// 0 for none, and once a proof has come for it: a ticket is good for one proof.
        protocol::Integer ticket = 0;
        std::uint64_t seed = 0;
        std::vector<protocol::Message> relayed;
        /// What the proof replayed to. A racer without one places last.
        std::optional<protocol::Integer> proven;
    };
    Run run;

    /// Set by their death in this round, as their game claims it.
    std::optional<protocol::Integer> roundScore;
    protocol::Integer gamescore = 0;
    protocol::Integer allscore = 0;
    bool ready = false;
    bool shockwaveSpent = false;
    /// Drops them once their runner has been silent for too long while it runs. It is not wound up again by each
    /// report, which would cost a timer for every message: when it runs out it looks at `heardAt`, and waits on if that
    /// is recent.
    Timer silence;
    /// When their runner was last reported.
    Millis heardAt{0};

    bool present() const { return presence == protocol::match::Presence::Present; }
};

/// The racers of a match: who is there, who leads, and the messages that list them.
class MatchField {
public:
    explicit MatchField(const std::vector<Player>& players);

    /// Null for a stranger.
    Racer* find(const Player& player);
    /// Those who are in the room, in the order they joined.
    std::vector<Racer*> present();
    std::vector<Racer>& all() { return racers_; }

    protocol::Message joinSuccess(int ownId) const;
    protocol::Message spawnAll(const std::vector<int>& course);
    /// Gives out the round's points by place, and returns the message that tells them.
    protocol::Message scoreRound(int round);
    /// Those present, best first: the first has won.
    std::vector<Racer*> standings();
    protocol::Message endGame();

private:
    std::vector<Racer> racers_;
};

/// What the others are told of a player's look: the true name, and whatever can be read of the profile that the game
/// sent. It holds no ";", so that it can stand in a list.
std::string cleanProfile(const Player& player, std::string_view sent);
/// The shoes of a clean profile.
std::string shoesOf(std::string_view profile);

}  // namespace pomvale::server
