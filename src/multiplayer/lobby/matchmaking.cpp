/*
 * Leads the player from the search window through a group into a match. A search runs against a
 * timer that ends in noGamesFound unless CLG_join stops it first. CLG_join replaces the search
 * window with the group panel, and the group's other messages count only while that panel is open.
 * kJoinGame starts the match and closes the panel.
 */
#include "multiplayer/lobby/matchmaking.h"

#include "multiplayer/lobby/group_panel.h"
#include "multiplayer/lobby/search_window.h"
#include "multiplayer/multiplayer.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

using namespace protocol::lobby;
using protocol::Integer;

constexpr Millis kSearchTime = 10s;

}  // namespace

Matchmaking::Matchmaking(Multiplayer& multiplayer, Scope& screen, const LobbyMembers& members)
    : mp_(multiplayer), screen_(screen), members_(members) {}

void Matchmaking::openSearchGame() {
    searchgame_window = mp_.root.open<searchgame_w>("searchgame_window", *this);
    searchingGame.emit(true);
}

void Matchmaking::searchGame(const protocol::GameType& type) {
    mp_.conn.send(kSearch(true, std::string(type.id)));
    // The timer of an earlier search would end the new one before its ten seconds are over.
    searchGameTimeout.cancel();
    searchGameTimeout = screen_.after(kSearchTime, [this] { noGamesFound(); });
}

void Matchmaking::noGamesFound() {
    mp_.conn.send(kStopSearch(false));
    endMatchmaking();
    mp_.root.alert("No games found!\nInvite some friends into the lobby!");
}

void Matchmaking::CLG_ready() {
    mp_.conn.send(kReady());
}

void Matchmaking::CLG_leave() {
    mp_.conn.send(kLeaveGroup());
    endMatchmaking();
}

void Matchmaking::endMatchmaking() {
    // Both are removed without asking which is open, and the signal goes out even if neither was,
    // so listeners must accept a repeated false.
    searchgame_window.remove();
    CLG_w.remove();
    searchingGame.emit(false);
}

void Matchmaking::handleMessage(const protocol::Message& message) {
    // Comes before the check of CLG_w, because this is the message that opens the panel.
    if (const auto group = readJoinGroup(message)) return CLG_join(*group);
    if (!CLG_w) return;
    kPlayerJoinedGroup.match(message, [this](Integer id) { CLG_playerJoined(id, false); });
    kPlayerLeftGroup.match(message, [this](Integer id) { CLG_w->removePlayer(id); });
    kPlayerReady.match(message, [this](Integer id) { CLG_w->playerIsReady(id); });
    kTickGroup.match(message, [this](Integer seconds) { CLG_w->tick(seconds); });
    // Stays last, because endMatchmaking removes the panel that the matchers above use.
    kJoinGame.match(message, [this](const auto& suffix, const auto&, const auto& userIds, const auto& names) {
        mp_.startGameRoom(protocol::publicMatchId(suffix), userIds, names);
        endMatchmaking();
    });
}

void Matchmaking::CLG_join(const Group& group) {
    const auto* type = protocol::findGameType(group.gameType);
    // A group of an unknown game type is ignored before anything has changed, so a running search
    // goes on.
    if (!type) return;
    searchGameTimeout.cancel();
    endMatchmaking();
    // The group decides, not the last search: that may have timed out or changed while this was on its way.
    mp_.currentGameType = group.gameType;
    CLG_w = mp_.root.open<currentLobbyGame_mc>("CLG_w", *this, *type);
    // Has to follow endMatchmaking, which has just sent false. In the other order the lobby would
    // lie open behind the panel.
    searchingGame.emit(true);
    for (const auto& [id, ready] : group.members) CLG_playerJoined(id, ready);
}

void Matchmaking::CLG_playerJoined(Integer id, bool ready) {
    // A group member who is not in the lobby's list is left out, since the panel needs the full
    // record.
    if (const LobbyPlayer* player = members_.getDataById(id)) CLG_w->addPlayer(*player, ready);
}

}  // namespace pomvale::multiplayer
