/*
 * Runs a private room from joining to the start of its match. The room's messages come in through
 * handlePrivateMessages, which keeps roomPlayers up to date; a record's index is also the index of
 * its card. A newcomer announces itself and the members answer with their own data, which is how
 * its list fills. Once enough members are there and all are ready, a countdown runs, and at its
 * end PR_csec hands the racers to startGameRoom. Joining and leaving can undo the count.
 */
#include "multiplayer/private_room/private_room_screen.h"

#include "multiplayer/multiplayer.h"
#include "multiplayer/private_room/invite_window.h"
#include "platform/text/markup.h"
#include "protocol/permission.h"
#include "rules/strings.h"
#include "shell/chat/name_color.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

using namespace protocol::private_room;

constexpr Millis kChatThrottle = 1s;

std::string countText(int seconds) {
    return "The game will start in " + std::to_string(seconds) + " seconds...";
}

}  // namespace

PrivateRoomScreen::PrivateRoomScreen(Place place, shell::GameRoot& gameRoot, Multiplayer& multiplayer,
                                     std::string roomName)
    : Screen(std::move(place), gameRoot), mp_(multiplayer), roomid(std::move(roomName)) {
    view_.chat.submitted = [this](const std::string& text) { PR_sendChatMessage(text); };
    view_.back_btn.onRelease([this] { mp_.leaveToMenu(); });
    view_.invite_btn.onRelease([this] { invite_ = root.open<Invite_pr_mc>("Invite_pr_mc", roomid); });
    view_.ready_btn.onRelease([this] {
        // Kept for myMPData, so that later newcomers learn of it too. The own record turns ready
        // in becameReady, not here.
        IWannaPlay = true;
        mp_.conn.send(kSendWannaPlay());
        view_.ready_btn.visible = false;
        view_.ready_txt.visible = true;
    });
}

void PrivateRoomScreen::enter() {
    mp_.conn.onMessage(*this, [this](const protocol::Message& message) { handlePrivateMessages(message); });
}

void PrivateRoomScreen::handlePrivateMessages(const protocol::Message& message) {
    kJoinSuccess.match(message, [this](Integer id, const std::string& gameType) { joined(id, gameType); });
    if (const auto data = playerDataIn(message)) {
        kJoinData.match(message, [&](Integer id) { welcome(id, *data); });
        kUserData.match(message, [&](Integer id) {
            // The member may have been ready before this data came, so the check can't wait for a
            // kWannaPlay.
            if (addRoomPlayer(id, *data)) PR_checkForReady();
        });
    }
    kFull.match(message, [this](Integer) { putOut(std::string(protocol::kRoomFull)); });
    kUserLeft.match(message, [this](Integer id) { userLeft(id); });
    kWannaPlay.match(message, [this](Integer id) { becameReady(id); });
    kChat.match(message, [this](Integer id, const std::string& text) {
        // A line from an id without a record is dropped. The text is escaped, so that markup typed
        // by a member shows as plain characters.
        if (const PrivateRoomPlayer* sender = PR_getDataById(id))
            addChatLine(coloredMarkup(sender->fb_name + ": ", shell::nameColorOf(sender->skin)) + escapeMarkup(text));
    });
    handleStaffMessages(message);
}

void PrivateRoomScreen::handleStaffMessages(const protocol::Message& message) {
    // True only if the message has this shape and names the own player; std::get by type needs the
    // shape to hold exactly one string.
    const auto namesMe = [&](const auto& shape) {
        const auto values = shape.read(message);
        return values && std::get<std::string>(*values) == root.account.fbname;
    };
    if (namesMe(kKick)) putOut("You were kicked!");
    if (namesMe(kBanFromMultiplayer)) {
        root.multiplayerBanned = true;
        putOut("You got banned from multiplayer!");
    }
    if (namesMe(kBan)) {
        // Doesn't go through putOut, as the way leads to the end screen and not to the menu.
        mp_.conn.disconnect();
        root.showEnd(shell::Frame::kBanned);
        root.alert("You got banned from the game!");
    }
    kAdminMessage.match(message, [this](Integer, const std::string& text) { root.alert("Admin MSG: " + text); });
}

void PrivateRoomScreen::putOut(const std::string& why) {
    mp_.leaveToMenu();
    root.alert(why);
}

PlayerData PrivateRoomScreen::myMPData() const {
    const shell::Stats& stats = root.account.stats.value();
    return {.fb_uid = root.account.fbuid,
            .fb_name = root.account.fbname,
            .skin = stats.skin,
            .level = stats.level,
            .mp_permissions = stats.role,
            .a_num = std::ssize(stats.achievements),
            .wannaPlay = IWannaPlay,
            .outfit_en = JSONEncode(shell::outfitToJson(stats.outfit)),
            .coins = root.wallet.coins()};
}

void PrivateRoomScreen::joined(Integer id, const std::string& gameType) {
    myLobbyID = id;
    mp_.conn.send(withPlayerData(kSendJoinData(), myMPData()));
    addRoomPlayer(id, myMPData());
    mp_.currentGameType = gameType;
    if (const auto* type = protocol::findGameType(gameType)) view_.showGameType(*type);
}

void PrivateRoomScreen::welcome(Integer id, const PlayerData& data) {
    if (id == myLobbyID) return;
    // The newcomer leaves the room when it hears kFull, in handlePrivateMessages.
    if (!addRoomPlayer(id, data)) return mp_.conn.send(kFull(id));
    addChatLine(coloredMarkup(data.fb_name + " has joined the room!", shell::nameColorOf(data.skin)));
    mp_.conn.send(withPlayerData(kUserData(id), myMPData()));
    if (countedFor(kNewcomerUndoesAfter)) PR_undoStartGame("A new player joined.");
}

// Overwrites the record of a known id in place, or appends one; false means that a new id found
// the room full. The third record, say, gives record - data() = 2 and so fills cards.at(2).
bool PrivateRoomScreen::addRoomPlayer(Integer id, const PlayerData& data) {
    PrivateRoomPlayer* record = PR_getDataById(id);
    if (!record && roomPlayers.size() == protocol::kMaxRacers) return false;
    if (!record) record = &roomPlayers.emplace_back();
    *record = {data, id};
    view_.cards.at(record - roomPlayers.data()).init(*record, root.random);
    return true;
}

void PrivateRoomScreen::removeRoomPlayer(Integer id) {
    std::erase_if(roomPlayers, [id](const PrivateRoomPlayer& player) { return player.mp_id == id; });
    // Erasing moves the later records down by one, so their cards have to be filled anew.
    view_.refreshRoomPlayers(roomPlayers, root.random);
}

void PrivateRoomScreen::userLeft(Integer id) {
    if (id == myLobbyID || !PR_getDataById(id)) return;
    // This late, a leaver stays in the list and is still named among the match's racers;
    // PR_undoStartGame removes it if the count is called off.
    if (countedFor(kRacersSettledAfter)) return goneAhead_.push_back(id);
    removeRoomPlayer(id);
    if (roomPlayers.size() < protocol::kMinRacers) PR_undoStartGame("");
    // The one who left may have been the only one not ready.
    PR_checkForReady();
}

void PrivateRoomScreen::becameReady(Integer id) {
    PrivateRoomPlayer* player = PR_getDataById(id);
    if (!player) return;
    player->wannaPlay = true;
    view_.cards.at(player - roomPlayers.data()).canplay.pop();
    PR_checkForReady();
}

PrivateRoomPlayer* PrivateRoomScreen::PR_getDataById(Integer id) {
    const auto found = std::ranges::find(roomPlayers, id, &PrivateRoomPlayer::mp_id);
    return found == roomPlayers.end() ? nullptr : &*found;
}

void PrivateRoomScreen::PR_checkForReady() {
    // A running count is left alone, so a further ready message doesn't start a second one.
    if (pr_countdown.active() || roomPlayers.size() < protocol::kMinRacers) return;
    if (!std::ranges::all_of(roomPlayers, &PrivateRoomPlayer::wannaPlay)) return;
    view_.showStatus(countText(pr_timer));
    pr_countdown = every(1s, [this] { PR_csec(); });
}

void PrivateRoomScreen::PR_csec() {
    // Zero is shown as well: with pr_timer at 5, five ticks show 4 to 0 and the sixth starts the
    // match.
    if (--pr_timer >= 0) return view_.showStatus(countText(pr_timer));
    view_.showStatus("The game starts in now...");
    pr_countdown.cancel();
    std::vector<std::string> userIds, names;
    for (const PrivateRoomPlayer& player : roomPlayers) {
        userIds.push_back(player.fb_uid);
        names.push_back(player.fb_name);
    }
    mp_.startGameRoom(protocol::privateMatchId(mp_.currentGameType, roomid), join(userIds, ";"), join(names, ";"));
}

void PrivateRoomScreen::PR_undoStartGame(std::string status) {
    view_.showStatus(std::move(status));
    pr_timer = kCountFrom;
    pr_countdown.cancel();
    // The list is emptied before the loop, so the next count starts with no leavers held back.
    for (const Integer id : std::exchange(goneAhead_, {})) removeRoomPlayer(id);
}

void PrivateRoomScreen::PR_sendChatMessage(const std::string& text) {
    // A message within a second of the last one sent is dropped, not queued. The own line is not
    // added here; lines come in through kChat.
    if (!std::exchange(pr_sendchatok, false)) return;
    mp_.conn.send(kSendChat(text));
    after(kChatThrottle, [this] { pr_sendchatok = true; });
}

void PrivateRoomScreen::addChatLine(std::string markup) {
    view_.chat.addLine(std::move(markup));
    root.sounds.play("btnclick"_sound);
}

}  // namespace pomvale::multiplayer
