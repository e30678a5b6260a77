#pragma once

#include "multiplayer/match/match_lists.h"
#include "multiplayer/match/wager.h"
#include "rules/sim/race/report_messages.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

class MatchScreen;
class Multiplayer;

/// The game's side of one match room: who is in it and what is at stake. It turns the room's messages into what the
/// screen shows, and tells the room what the player does. It begins and ends with the screen.
class Match {
public:
    Match(MatchScreen& screen, Multiplayer& multiplayer);

private:
    using Integer = protocol::Integer;

    void handleGameMessages(const protocol::Message& message);
    void send(protocol::Message message) const;

    // Who is there.
    void joinSuccess(unsigned ownId, std::vector<ExpectedPlayer> expected);
    void playerJoined(unsigned mp_id, const std::string& uid);
    void playerLeft(unsigned mp_id, const std::string& uid);
    void addGamePlayer(unsigned mp_id, const std::string& name, const std::string& uid);
    void removeGamePlayer(unsigned mp_id);
    ExpectedPlayer* findExpected(const std::string& uid);
    void updateWaitingDisp();

    // The course of the match.
    void preGameStatus(protocol::match::PreGameStatus status);
    void activateWager();
    void spawnAll(const std::vector<Starter>& starters, std::vector<std::size_t> course);
    void roundCountdown();
    void startRoundRun();
    void replay(const protocol::Message& message, const sim::HeardReport& heard);
    /// Everybody else has left.
    void closeGameRoom();

    MatchScreen& screen_;
    Multiplayer& multiplayer_;
    shell::GameRoot& root_;
    Wager wager_;
    unsigned myGameID = 0;
    std::vector<ExpectedPlayer> preloaded_players;
    /// The player's own record is among them.
    std::vector<GamePlayer> players;
    bool gameOn = false;
    /// The number that the next countdown shows.
    int wtfcountdown = 0;

    /// The room's ticket for the coming round's run.
    struct RunTicket {
        Integer id = 0;
        std::uint64_t seed = 0;
    };
    std::optional<RunTicket> ticket_;
};

}  // namespace pomvale::multiplayer
