/*
 * Runs the lobby's zones: it lets players in by the zone's rules, shows them to each other, relays
 * chat and passes searches to a matchmaker. Each member has an entry in a list of descriptions,
 * added on joining and erased on leaving, and the messages in between work on that entry. The chat
 * gates and the matchmaker go by the same member id, so leaving has to clear all three.
 */
#include "server/rooms/lobby_room.h"

#include <algorithm>

#include "catalog/items.h"
#include "protocol/rooms/game_type.h"
#include "server/backend.h"
#include "server/rooms/admission.h"
#include "server/rooms/chat_gate.h"
#include "server/rooms/matchmaker.h"
#include "server/rooms/room.h"
#include "server/rooms/staff_commands.h"

namespace pomvale::server {
namespace {

using namespace protocol::lobby;
using protocol::Message;
using protocol::Text;

// Called while the room is being constructed, so an id without a zone stops the room from coming
// into being.
const Zone& zoneOf(const RoomSetup& setup) {
    const Zone* zone = zoneOfRoom(setup.id);
    if (!zone) throw Refusal("Room not found", "Room not found");
    return *zone;
}

// A snapshot taken on joining: later changes to the record do not show until the player joins
// again. A skin that is not in the catalogue is sent as empty.
LobbyPlayer describe(const Member& member, const PlayerRecord& record) {
    // The game stores any text as its skin; only a real one is sure to hold no separator.
    const std::string skin = record.text("skin");
    return {.mp_id = member.id(),
            .fb_uid = member.player().userId(),
            .fb_name = member.player().name,
            .skin = catalog::kindOf(skin) == catalog::ItemKind::Skin ? skin : "",
            .highscore = record.integer("highscore"),
            .rounds = record.integer("rounds"),
            .mp_won = record.integer("mp_won"),
            .mp_lost = record.integer("mp_lost"),
            .level = record.integer("level", 1),
            .xp = record.integer("xp"),
            .mp_permissions = record.permission(),
            .a_num = record.achievementCount(),
            .prestige = record.integer("prestige")};
}

/// One zone: announces its members to each other, relays their chat and hands their searches to the matchmaker.
class LobbyRoom final : public Room {
public:
    // The zone is held by reference, so it must outlive the room.
    explicit LobbyRoom(const RoomSetup& setup) : Room(setup), zone_(zoneOf(setup)) {}

private:
    void admit(const Applicant& applicant) override {
        refuseIfBanned(applicant);
        const PlayerRecord& record = applicant.record;
        // An empty text means that the zone lets the player in; otherwise it is the reason shown
        // to them.
        if (const auto why = zone_.refusal(record.permission(), record.hasAchievement(kProAchievement)); !why.empty())
            throw Refusal("Not allowed", std::string(why));
        if (members().size() >= kCapacity) throw Refusal("Room full", std::string(protocol::kRoomFull));
        // One login could otherwise fill a zone, or be matched against itself.
        if (memberNamed(applicant.player.name)) throw Refusal("Already joined", std::string(kAlreadyInLobby));
    }

    void onJoin(Member& member, const Applicant& applicant) override {
        // The entry goes in first, so the newcomer finds themselves in the list they receive. The
        // others get the new entry alone, and the newcomer is left out of that broadcast.
        players_.push_back(describe(member, applicant.record));
        member.send(kJoinSuccess(member.id(), memberList(players_)));
        broadcast(playerJoined(players_.back()), &member);
    }

    void onMessage(Member& sender, const Message& message) override {
        // The result is used without a test for the end. This holds because onJoin adds an entry
        // for each member and only onLeave takes it away.
        LobbyPlayer& player = *std::ranges::find(players_, sender.id(), &LobbyPlayer::mp_id);
        kSendChat.match(message, [&](const Text& text) { relayChat(player, text); });
        kSearch.match(message, [&](bool searching, const Text& gameType) {
            // The player is marked only if the game type is known and the matchmaker accepts the
            // search. Otherwise nothing changes and no answer is sent.
            if (searching && protocol::findGameType(gameType) && matchmaker_.search(player.mp_id, gameType))
                mark(player, true);
        });
        kStopSearch.match(message, [&](bool searching) {
            // The message carries a flag of its own, and one that still says searching is ignored.
            if (searching) return;
            matchmaker_.stopWaiting(player.mp_id);
            mark(player, false);
        });
        kReady.match(message, [&] { matchmaker_.ready(player.mp_id); });
        kLeaveGroup.match(message, [&] {
            matchmaker_.leave(player.mp_id);
            mark(player, false);
        });
        kAdminCommand.match(message, [&](const Text& command) {
            // The permission comes from the record as it was on joining. Anybody else's command is
            // dropped without an answer.
            if (protocol::permission::isStaff(player.mp_permissions))
                runStaffCommand(sender, command, [](const std::string& text) { return kAlert("Admin MSG: " + text); });
        });
    }

    // The goodbye is broadcast last, when the matchmaker, the list and the chat gates have all let
    // go of the id.
    void onLeave(Member& member) override {
        matchmaker_.leave(member.id());
        std::erase_if(players_, [&](const LobbyPlayer& player) { return player.mp_id == member.id(); });
        chatGates_.erase(member.id());
        broadcast(kPlayerLeft(member.id()));
    }

    void relayChat(const LobbyPlayer& sender, const Text& text) {
        // The order counts: a text the sender may not write never reaches the gate. The gate
        // itself is created by the first text that gets that far.
        if (mayWrite(sender.mp_permissions, text) && chatGates_[sender.mp_id].passes(text, backend().clock.now()))
            broadcast(kChat(sender.mp_id, text));
    }

    void mark(LobbyPlayer& player, bool searching) {
        // The exchange stores the new mark and yields the old one, so a broadcast follows only a
        // real change: stopping twice announces it once.
        if (std::exchange(player.wannaPlay, searching) != searching) broadcast(kWannaPlay(player.mp_id, searching));
    }

    const Zone& zone_;
    std::vector<LobbyPlayer> players_;
    std::map<protocol::Integer, ChatGate> chatGates_;
    // Built with a reference to this room. Being declared last, it is destroyed first, while the
    // list and the gates still exist.
    Matchmaker matchmaker_{*this};
};

}  // namespace

RoomType lobbyRoomType() {
    return {.name = kRoomType, .make = makeRoom<LobbyRoom>, .idPrefixes = {"lobby_"}, .carriesFriendRequests = true};
}

}  // namespace pomvale::server
