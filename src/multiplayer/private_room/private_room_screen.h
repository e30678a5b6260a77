#pragma once

#include "multiplayer/private_room/private_room_view.h"
#include "shell/screen.h"

namespace pomvale::multiplayer {

class Multiplayer;

/// A private room, joined in `Multiplayer::conn`. Every member keeps its own list of the others, answers a newcomer's
/// data with its own, and counts down on its own once all are ready.
class PrivateRoomScreen : public shell::Screen {
public:
    PrivateRoomScreen(Place place, shell::GameRoot& root, Multiplayer& multiplayer, std::string roomName);

    void enter() override;
    void leave() override { invite_.remove(); }

private:
    using Integer = protocol::Integer;
    using PlayerData = protocol::private_room::PlayerData;
    static constexpr int kCountFrom = 5;

    void handlePrivateMessages(const protocol::Message& message);
    void handleStaffMessages(const protocol::Message& message);
    void putOut(const std::string& why);

    PlayerData myMPData() const;
    void joined(Integer id, const std::string& gameType);
    void welcome(Integer id, const PlayerData& data);
    /// Updates the record of a known id. False, and without effect, for a fifth member.
    bool addRoomPlayer(Integer id, const PlayerData& data);
    void removeRoomPlayer(Integer id);
    void userLeft(Integer id);
    void becameReady(Integer id);
    /// Null for an id that is not listed.
    PrivateRoomPlayer* PR_getDataById(Integer id);

    void PR_checkForReady();
    void PR_csec();
    bool countedFor(std::chrono::seconds time) const { return kCountFrom - pr_timer >= time.count(); }
    void PR_undoStartGame(std::string status);

    void PR_sendChatMessage(const std::string& text);
    void addChatLine(std::string markup);

    Multiplayer& mp_;
    const std::string roomid;
    /// The own record first, then the others in the order in which their data came.
    std::vector<PrivateRoomPlayer> roomPlayers;
    /// Those who left late in the countdown, and keep their cards unless it is undone.
    std::vector<Integer> goneAhead_;
    Integer myLobbyID = -1;
    bool IWannaPlay = false;
    bool pr_sendchatok = true;
    int pr_timer = kCountFrom;
    Timer pr_countdown;
    Ref<Node> invite_;

    PrivateRoomView view_{at(""), roomid};
};

}  // namespace pomvale::multiplayer
