/*
 * Sends random room messages from one player and checks that a lobby and a private room look the
 * same to the other player. Both tests share babble, and the private room adds forged player data
 * on top. Ann has to enter first, as the checks expect Eve in second place.
 */
#include <random>

#include "play/meeting_place.h"
#include "protocol/rooms/private_room.h"

namespace pomvale::test {
namespace {

using protocol::Integer;
using protocol::Value;

/// An ordinary player who sends the rooms' own words with any values.
class HostileMember : public MeetingPlace {
protected:
    void babble(Seat& eve) {
        const std::vector<Value> kinds{"chatMSG",   "wannaPlay",   "PlayerJoined", "PlayerLeft", "joinSuccess",
                                       "joinGroup", "joinGame",    "adminCMD",     "alert",      "write",
                                       "readyCLG",  "PR_joinData", "PR_usrDTA",    "PR_full",    "UserLeft",
                                       "kick",      "got_ban",     "got_ban_mp",   "admin_msg",  "leaveCLG"};
        const std::vector<Value> values{"ann",      "kick ann", "battle",  "",  "1;a|2", "<font size='99'>",
                                        Integer{1}, Integer{2}, INT64_MIN, NAN, true,    false};
        std::mt19937 dice(7);
        const auto any = [&](const auto& list) { return list[dice() % list.size()]; };
        for (int sent = 0; sent < 1500; ++sent) {
            protocol::Message message{any(std::vector<std::string>{"pubmsg", "privmsg", "sysmsg"}), {any(kinds)}};
            // Half of the messages carry a number before the word, so the room sees it in either
            // position.
            if (dice() % 2) message.values.insert(message.values.begin(), Integer{1});
            for (auto count = dice() % 4; count > 0; --count) message.values.push_back(any(values));
            eve.root().features.multiplayer.sendOnRoom(message);
            if (sent % 10 == 0) backend.frames(1);
        }
        // The loop last ran a frame at message 1490; this one lets the nine after it be handled.
        backend.frames(1);
    }
};

TEST_F(HostileMember, CannotDisturbALobby) {
    Seat& ann = inLobby("ann");
    babble(inLobby("eve"));
    ann.shot();
    EXPECT_EQ(ann.text("lobby.count_txt"), "Players: 2");
    EXPECT_FALSE(ann.shows("CLG_w"));
    EXPECT_EQ(ann.takeAlert(), "");
}

TEST_F(HostileMember, CannotDisturbAPrivateRoom) {
    using namespace protocol::private_room;
    Seat &ann = inPrivateRoom("ann", "our den"), &eve = inPrivateRoom("eve", "our den");
    babble(eve);
    // The outfits are broken JSON, an array instead of an object, and an object with a nested
    // value and a path that climbs out of its folder.
    for (const char* outfit : {"{", "[1]", R"({"hat":{"a":1},"back":"../ui/coin"})"}) {
        const PlayerData data{"simpleann", "ann", "", "<b>", INT64_MAX, 1, INT64_MIN, true, outfit, INT64_MIN};
        eve.root().features.multiplayer.sendOnRoom(withPlayerData(kUserData(1), data));
        backend.frames(1);
        ann.shot();
    }
    // The forged data carried Ann's name under id 1, yet Eve keeps her own name and place.
    EXPECT_EQ(ann.text("p2.name_txt"), "eve");
    // No made-up join may fill a third place.
    EXPECT_EQ(ann.get("p3").currentFrame(), 1);
    EXPECT_EQ(ann.takeAlert(), "");
}

}  // namespace
}  // namespace pomvale::test
