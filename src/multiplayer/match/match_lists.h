#pragma once

#include <string>
#include <vector>

#include "catalog/outfit.h"
#include "protocol/rooms/match.h"

// The lists that the match room sends, read into records. Whatever is missing or unreadable is left out or plain.
namespace pomvale::multiplayer {

/// A player that the match was made for.
struct ExpectedPlayer {
    std::string uid;
    std::string n;
    protocol::match::Presence status;
};

/// A player known to be in the room.
struct GamePlayer {
    unsigned mp_id;
    std::string n;
    std::string uid;
};

/// The name and look of a runner.
struct MatchProfile {
    static MatchProfile parse(std::string_view json);
    std::string encode() const;

    std::string playername;
    std::string skin;
    catalog::Outfit outfit;
};

struct Starter {
    unsigned mp_id;
    int x;
    MatchProfile profile;
};

struct RoundRow {
    std::string n;
    unsigned mp_id = 0;
    int points = 0;
};

struct ResultRow {
    std::string n;
    unsigned pid;
    /// The points and the scores of all rounds.
    int gamescore;
    int allscore;

    /// Points decide, and the score breaks their ties.
    double scoring() const { return gamescore + allscore / 100000.0; }
};

std::vector<ExpectedPlayer> readExpected(std::string_view uids, std::string_view names, std::string_view statuses);
std::vector<Starter> readStarters(std::string_view ids, std::string_view xs, std::string_view profiles);
std::vector<std::size_t> readCourse(std::string_view groups);
// The rows of those among `players`, best first. Equals keep the room's order, so every game finds the same winner.
std::vector<RoundRow> readRoundRows(std::string_view rows, const std::vector<GamePlayer>& players);
std::vector<ResultRow> readResultRows(std::string_view rows, const std::vector<GamePlayer>& players);

}  // namespace pomvale::multiplayer
