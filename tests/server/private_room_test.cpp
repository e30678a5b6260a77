/*
 * Drives a private room through several clients and checks what it passes on, what it rewrites and
 * what it drops. Tests fill the room with `gather` and then speak as a member, picked by id. What
 * a member is sent piles up until it is taken, so an expectation covers everything since the last
 * `take`.
 */
#include "protocol/rooms/private_room.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::private_room;
using protocol::Message;

protocol::JoinRoom den(const std::string& gameType = "battle") {
    return {.roomId = "gameroom_private_den", .type = "privroom", .roomData = {{"gametype", gameType}}};
}

struct Guest {
    Client client;
    Channel room = client.join(den());

    void send(Message message) { client.send(room, std::move(message)); }
    Messages take() { return client.take(room); }
};

class PrivateRoom : public ServerTest {
protected:
    /// Each joins and introduces itself. Their ids count from 1.
    void gather(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            guests.push_back({player(name)});
            guests.back().send(withPlayerData(kSendJoinData(), {}));
        }
        // The first guests have heard the later ones arrive, so the queues are emptied only once
        // all are in.
        for (Guest& guest : guests) guest.take();
    }
    Guest& member(int id) { return guests.at(id - 1); }

    std::deque<Guest> guests;
};

TEST_F(PrivateRoom, KeepsTheGameTypeOfItsMakerAndRefusesWhoMayNotEnter) {
    Client ann = player("ann"), bob = player("bob");
    EXPECT_EQ(ann.errorOf(protocol::JoinRoom{.roomId = den().roomId}).message, "Room not found");
    EXPECT_NE(ann.errorOf(den("wager-5")).message, "");
    ann.join(den("wager50"));
    // The other game type is not what stops ann, as bob gets in with the same request; she is in
    // the room already.
    EXPECT_NE(ann.errorOf(den()).message, "");
    const Channel room = bob.join(den("battle"));
    EXPECT_THAT(bob.take(room), ElementsAre(kJoinSuccess(2, "wager50")));
    bob.leave(room);
    op.set("bob", "mp_permissions", -1);
    EXPECT_EQ(bob.errorOf(den()).message, "You are banned from multiplayer!");
}

TEST_F(PrivateRoom, PlayerDataCarriesTheTrueSender) {
    gather({"ann"});
    // Sent by eve, this comes out as `relayed`: her own names replace ann's, the next two texts
    // are emptied, and 1 and true become 0 and false.
    const PlayerData claimed{"simpleann", "ann", "http://x", "red;|", 9, 1, 3, true, "{}", 70};
    const PlayerData relayed{"simpleeve", "eve", "", "", 9, 0, 3, false, "{}", 70};
    Guest eve{player("eve")};
    eve.send(withPlayerData(kSendJoinData(), claimed));
    // The id names the receiver on the way in and the sender on the way out, so 1 arrives as 2.
    eve.send(withPlayerData(kUserData(1), claimed));
    eve.client.leave(eve.room);
    EXPECT_THAT(member(1).take(), ElementsAre(withPlayerData(kJoinData(2), relayed),
                                              withPlayerData(kUserData(2), relayed), kUserLeft(2)));
}

TEST_F(PrivateRoom, OnlyStaffKickAndNobodySpeaksForTheRoom) {
    op.setPassword("mod", "secret");
    op.set("mod", "mp_permissions", 2);
    gather({"ann", "eve", "mod"});
    for (const char* kind : {"kick", "got_ban", "got_ban_mp", "admin_msg"}) {
        // Eve and then mod send the same thing, yet ann hears it once, with mod's id 3 put in
        // front.
        for (const int id : {2, 3}) member(id).send({"pubmsg", {kind, "ann"}});
        EXPECT_THAT(member(1).take(), ElementsAre(Message{"pubmsg", {3, kind, "ann"}}));
    }
    // Room announcements, words under ann's id, a second introduction, an overlong chat and
    // misshapen payloads are all dropped.
    for (const Message& forged :
         {kFull(1), kFull(99), kJoinSuccess(1, "wager100"), kUserData(1), kChat(1, "as ann"),
          withPlayerData(kSendJoinData(), {}), kSendChat(std::string(5000, 'a')), Message{"pubmsg", {"UserLeft"}},
          Message{"pubmsg", {"cfg_enprop", 0}}, Message{"pubmsg", {"chatMSG", true}}, Message{"privmsg", {}}}) {
        member(2).send(forged);
        EXPECT_THAT(member(1).take(), IsEmpty()) << forged;
    }
}

TEST_F(PrivateRoom, TheMembersTurnAFifthAway) {
    gather({"a", "b", "c", "d", "e"});
    member(1).send(kFull(5));
    member(5).send(kFull(4));
    EXPECT_THAT(member(5).take(), ElementsAre(kFull(1)));
    EXPECT_THAT(member(4).take(), IsEmpty());
}

TEST_F(PrivateRoom, AFifthIsKeptFromMembersWhoDoNotKnowAllTheOthersYet) {
    gather({"a", "b", "c", "d"});
    // Introductions reach those already inside, so a knows everybody. With these two messages b
    // knows a, c and d, but c still lacks b, and d lacks a, b and c. Hence e is made known to
    // members 1 and 2 alone, and even data sent straight to 4 does not arrive.
    member(1).send(withPlayerData(kUserData(2), {}));
    member(1).send(withPlayerData(kUserData(3), {}));
    for (Guest& guest : guests) guest.take();

    guests.push_back({player("e")});
    member(5).send(withPlayerData(kSendJoinData(), {}));
    member(5).send(withPlayerData(kUserData(4), {}));
    for (const int id : {1, 2, 3, 4}) EXPECT_EQ(member(id).take().size(), id <= 2 ? 1 : 0) << id;
}

}  // namespace
}  // namespace pomvale::server::test
