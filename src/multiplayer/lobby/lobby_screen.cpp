/*
 * Shows one lobby zone and keeps it in step with its room. enter subscribes handleLobbyMessages to
 * the connection, and that method offers a message to the lobby's own matchers first and to
 * Matchmaking last. Arrivals and departures change lobbyPlayers and the visible list together, and
 * the chat looks up its senders in lobbyPlayers. Matchmaking answers through searchingGame, which
 * covers the lobby and disables the back button while one of its windows is open.
 */
#include "multiplayer/lobby/lobby_screen.h"

#include "multiplayer/multiplayer.h"
#include "multiplayer/rooms/zone_art.h"
#include "shell/chat/chat_rules.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

using namespace protocol::lobby;
using protocol::Integer;

constexpr double kMusicVolume = 0.2;
constexpr std::chrono::seconds kChatLock{5};

}  // namespace

LobbyScreen::LobbyScreen(Place place, shell::GameRoot& root, Multiplayer& multiplayer, const Zone& zone)
    : Screen(std::move(place), root), mp_(multiplayer) {
    const ZoneArt art = ZoneArt::of(zone.key);
    lobby.bg.gotoAndStop(art.background);
    emblem.art = art.emblem;
    lobby_name_txt.setText("- " + std::string(zone.title));

    lobby.chat.submitted = [this](const std::string& text) { sendChatMessage(text); };
    lobby.search_game_btn.onRelease([this] { matchmaking_.openSearchGame(); });
    back_btn.onRelease([this] { mp_.leaveToMenu(); });
    lobby.overlay1.visible = false;
    matchmaking_.searchingGame.connect(*this, [this](bool searching) {
        lobby.overlay1.visible = searching;
        back_btn.setEnabled(!searching);
    });
}

void LobbyScreen::enter() {
    root.sounds.musicChannel().setVolume(kMusicVolume);
    mp_.conn.onMessage(*this, [this](const protocol::Message& message) { handleLobbyMessages(message); });
}

void LobbyScreen::handleLobbyMessages(const protocol::Message& message) {
    kJoinSuccess.match(message, [this](Integer, const std::string& list) { handleJoinList(list); });
    if (const auto player = readPlayerJoined(message)) {
        addPlayer(*player);
        cue();
    }
    kPlayerLeft.match(message, [this](Integer id) { playerLeft(id); });
    kWannaPlay.match(message, [this](Integer id, bool searching) { lobby.players_disp.setReady(id, searching); });
    kChat.match(message, [this](Integer id, const std::string& text) { addMessage(id, text); });
    kAlert.match(message, [this](const std::string& text) { root.alert(text); });
    kWrite.match(message, [this](const std::string& markup) { addChatText(markup); });
    matchmaking_.handleMessage(message);
}

void LobbyScreen::handleJoinList(std::string_view list) {
    // A list that cannot be read leaves the members as they are.
    const auto members = readMemberList(list);
    if (!members) return;
    // One entry with the player's own fb_uid is accepted. A second one means that the account is
    // in this lobby twice, and the player is sent back to the menu before any member is added. The
    // account named developerName is let through.
    const bool doubleJoin = std::ranges::count(*members, root.account.fbuid, &LobbyPlayer::fb_uid) > 1;
    if (doubleJoin && root.account.fbname != root.settings.developerName) {
        mp_.leaveToMenu();
        return root.alert(std::string(kAlreadyInLobby));
    }
    // Calls addPlayer without cue, so filling the lobby is silent. Only an arrival reported later
    // gets the sound and the scroll.
    for (const LobbyPlayer& player : *members) addPlayer(player);
}

void LobbyScreen::addPlayer(const LobbyPlayer& player) {
    lobbyPlayers.addPlayer(player);
    lobby.players_disp.addPlayer(rowOf(player));
    // Carries over the state of a member who was searching before this player came. Later changes
    // arrive as kWannaPlay.
    lobby.players_disp.setReady(player.mp_id, player.wannaPlay);
    showCount();
    if (player.skin == "pomvaleteam") root.progress.addAchievement("heyteam");
}

void LobbyScreen::playerLeft(Integer id) {
    // An id that is not listed changes nothing and makes no sound.
    if (!lobbyPlayers.getDataById(id)) return;
    lobby.players_disp.removePlayer(id);
    lobbyPlayers.removePlayer(id);
    // Has to follow the removal, because the text takes its number from lobbyPlayers.
    showCount();
    cue();
}

void LobbyScreen::showCount() {
    lobby.count_txt.setText("Players: " + std::to_string(lobbyPlayers.size()));
}

void LobbyScreen::cue() {
    root.sounds.play("btnclick"_sound);
    lobby.chat.chat_txt.scrollToEnd();
}

void LobbyScreen::sendChatMessage(const std::string& text) {
    switch (shell::judgeChatLine(text, root.account.stats->role, sendchatok)) {
        // The first character only marks the command and is cut off, so "/help" would go out as
        // "help".
        case shell::ChatVerdict::kCommand: return mp_.conn.send(kAdminCommand(text.substr(1)));
        case shell::ChatVerdict::kSwearing: return root.alert("Stop swearing!");
        case shell::ChatVerdict::kDropped: return;
        case shell::ChatVerdict::kSent: break;
    }
    mp_.conn.send(kSendChat(text));
    // Only a line judged kSent gets this far. Commands, swearing and dropped lines have returned,
    // so they start no lock. The display counts from the same five seconds as the timer.
    sendchatok = false;
    after(kChatLock, [this] { sendchatok = true; });
    lobby.chat_lock_disp.startCount(kChatLock.count());
}

void LobbyScreen::addMessage(Integer senderId, std::string_view text) {
    const LobbyPlayer* sender = lobbyPlayers.getDataById(senderId);
    // The name, the skin and the permissions come from the member's record and not from the
    // message, so a line from someone who is no longer listed is dropped.
    if (!sender || root.chat_mutes[sender->fb_uid] || !mayWrite(sender->mp_permissions, text)) return;
    root.sounds.play("btnclick"_sound);
    lobby.chat.addLine(shell::chatLineOf({sender->fb_name, sender->skin, sender->mp_permissions}, text));
}

// Takes off one newline at most, so a text that ends in two keeps one.
void LobbyScreen::addChatText(std::string markup) {
    // The log ends its lines itself.
    if (markup.ends_with('\n')) markup.pop_back();
    lobby.chat.addLine(std::move(markup));
}

}  // namespace pomvale::multiplayer
