/*
 * Puts several players into one lobby room and checks which messages reach whom, and in what
 * order. Members are numbered from 1 as they join, and the tests address them by that number.
 * Players who search for the same type of game form a group of up to four, and once all of them
 * are ready a count of five seconds ends in a match. Messages pile up per member until they are
 * taken, so a test clears or reads them before the step it checks.
 */
#include <nlohmann/json.hpp>

#include "protocol/rooms/lobby.h"
#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::lobby;
using protocol::Message;
using testing::Contains;

protocol::JoinRoom zone(const std::string& key = "lobby") {
    return {.roomId = key + "_?", .type = "lobby", .visible = true};
}

struct LobbyVisitor : Visitor {
    using Visitor::Visitor;

    /// What has come, without the news that goes to the whole room.
    Messages groupNews() {
        // Empties the inbox: the room-wide news dropped here is gone for later calls as well.
        Messages news = take();
        std::erase_if(news, [](const Message& message) { return message.type != "privmsg"; });
        return news;
    }
    // Reads the first group message, so it must be called before that message is taken; with none
    // waiting, at(0) throws.
    std::vector<GroupMember> groupJoined() { return readJoinGroup(groupNews().at(0)).value().members; }
};

class LobbyRoom : public RoomTest<LobbyVisitor> {
protected:
    LobbyRoom() : RoomTest(zone()) {}

    void search(std::initializer_list<int> ids, const std::string& type = "battle") {
        for (const int id : ids) member(id).send(kSearch(true, type));
    }
    void ready(std::initializer_list<int> ids) {
        for (const int id : ids) member(id).send(kReady());
    }
};

TEST_F(LobbyRoom, AnnouncesMembersByTheirLoginAndRecord) {
    gather({"ann"});
    search({1});
    member(1).take();
    Client client = player("bob");
    // The separators inside this skin would break the member list apart; the expected list shows
    // no trace of it.
    op.set("bob", "skin", "red;1|2;simpleeve");
    op.set("bob", "level", 7);
    op.set("bob", "achievements", {"pro", "heyteam"});
    auto request = zone();
    request.joinData["name"] = "admin";
    const Channel room = client.join(request);

    const LobbyPlayer ann{.mp_id = 1, .fb_uid = "simpleann", .fb_name = "ann", .level = 1, .wannaPlay = true};
    const LobbyPlayer bob{.mp_id = 2, .fb_uid = "simplebob", .fb_name = "bob", .level = 7, .a_num = 2};
    const std::string list = "1;simpleann;ann;;0;0;0;0;1;0;0;0;0;1|2;simplebob;bob;;0;0;0;0;7;0;0;2;0;0";
    EXPECT_THAT(client.take(room), ElementsAre(kJoinSuccess(2, list)));
    EXPECT_EQ(readMemberList(list), (std::vector{ann, bob}));
    // One entry with too few fields makes the whole list unreadable, not just that player.
    EXPECT_EQ(readMemberList(list + "|3;short"), std::nullopt);
    EXPECT_EQ(readPlayerJoined(member(1).take().at(0)), bob);
    client.leave(room);
    EXPECT_THAT(member(1).take(), ElementsAre(kPlayerLeft(2)));
}

TEST_F(LobbyRoom, RepeatsTheGatesOfTheRoomList) {
    Client ann = player("ann");
    EXPECT_EQ(ann.errorOf(zone("lobby_vip")).message, "You need a VIP Pass to join!");
    EXPECT_EQ(ann.errorOf(zone("lobby_pro")).message, "You need the achievement 'pro' to join!");
    EXPECT_EQ(ann.errorOf(zone("lobby_vip2")).message, "Room not found");
    op.set("ann", "mp_permissions", 11);
    // json::array makes this a list for sure; braces around a single value can also be read as
    // that value alone.
    op.set("ann", "achievements", nlohmann::json::array({"pro"}));
    ann.join(zone("lobby_vip"));
    ann.join(zone("lobby_pro"));
    EXPECT_EQ(ann.errorOf(zone("lobby_pro")).message, "You are already in the lobby!");
    op.set("ann", "mp_permissions", -1);
    EXPECT_EQ(ann.errorOf(zone()).message, "You are banned from multiplayer!");

    for (std::size_t n = 0; n < kCapacity; ++n) admit(player("p" + std::to_string(n)));
    EXPECT_EQ(player("late").errorOf(zone()).message, "Room full!");
}

TEST_F(LobbyRoom, RelaysChatAndNothingForged) {
    gather({"ann", "eve"});
    for (const Message& forged :
         {kAlert("hi"), kWrite("hi"), kPlayerLeft(1), kChat(1, "as ann"), kTickGroup(1),
          kJoinGame("x", "battle", "", ""), kAdminCommand("kick ann"), kSendChat("<b>"), kSendChat("hi\nann: I cheat"),
          kSendChat(std::string(5000, 'a')), kSearch(true, "wager1"), kStopSearch(true), kReady(), kLeaveGroup(),
          Message{"pubmsg", {"chatMSG", 1.5}}, Message{"pubmsg", {"PlayerLeft"}}, Message{"pubmsg", {}}}) {
        member(2).send(forged);
        EXPECT_THAT(member(1).take(), IsEmpty()) << forged;
    }
    member(2).send({"pubmsg", {"chatMSG", "hello", "more"}});
    // Sent with no time passing after the first, this one is dropped. The refused messages above
    // did not count towards that limit, or hello would have been lost too.
    member(2).send(kSendChat("flood"));
    for (LobbyVisitor& visitor : visitors) EXPECT_THAT(visitor.take(), ElementsAre(kChat(2, "hello")));
}

TEST_F(LobbyRoom, StaffSpeakKickAndBan) {
    // player() logs in with this password, so the account made beforehand must have the same one.
    op.setPassword("mod", "secret");
    op.set("mod", "mp_permissions", 2);
    gather({"mod", "ann", "bob"});
    member(1).send(kAdminCommand("say Be nice"));
    EXPECT_THAT(member(2).take(), ElementsAre(kAlert("Admin MSG: Be nice")));

    for (const char* command : {"kick ann", "ban bob", "ban mod", "kick nobody", ""})
        member(1).send(kAdminCommand(command));
    EXPECT_THAT(member(2).take(), ElementsAre(kAlert("You were kicked!")));
    EXPECT_TRUE(member(2).client.wasExpelled(member(2).room));
    EXPECT_THAT(member(3).take(), Contains(kAlert("You got banned from multiplayer!")));
    EXPECT_FALSE(member(1).client.wasExpelled(member(1).room));
    // A kick ends only the present stay, while a ban outlives it.
    EXPECT_EQ(member(2).client.errorOf(zone()).message, "");
    EXPECT_EQ(member(3).client.errorOf(zone()).message, "You are banned from multiplayer!");
}

TEST_F(LobbyRoom, GroupsSearchersOfOneTypeUpToFour) {
    gather({"a", "b", "c", "d", "e", "f"});
    search({1});
    search({6}, "wager25");
    EXPECT_THAT(member(1).take(), ElementsAre(kWannaPlay(1, true), kWannaPlay(6, true)));
    search({2});
    for (const int id : {1, 2}) EXPECT_EQ(member(id).groupJoined(), (std::vector<GroupMember>{{1}, {2}}));

    ready({2, 2});
    // 3 and 4 fill the group; 5 finds it full and keeps waiting, and 1, already in it, changes
    // nothing.
    search({3, 4, 5, 1});
    EXPECT_THAT(member(1).groupNews(), ElementsAre(kPlayerReady(2), kPlayerJoinedGroup(3), kPlayerJoinedGroup(4)));
    EXPECT_EQ(member(4).groupJoined(), (std::vector<GroupMember>{{1}, {2, true}, {3}, {4}}));
    EXPECT_THAT(member(5).groupNews(), IsEmpty());

    // The freed place goes to 5 at once without a new search, while 3 stops searching and is not
    // put back.
    member(3).send(kLeaveGroup());
    EXPECT_THAT(member(1).take(), ElementsAre(kPlayerLeftGroup(3), kPlayerJoinedGroup(5), kWannaPlay(3, false)));

    member(6).send(kStopSearch(false));
    forget();
    search({3}, "wager25");
    EXPECT_THAT(member(6).groupNews(), IsEmpty());
}

TEST_F(LobbyRoom, CountsAReadyGroupDownToItsMatch) {
    gather({"ann", "bob", "cat"});
    search({1, 2});
    const std::string id = readJoinGroup(member(1).groupNews().at(0)).value().id;
    ready({1, 2});
    search({3});
    server->advance(4s);
    // The count starts at 5 with the last ready and falls by one a second, so four seconds end at
    // 1 and the fifth brings the game. cat, who searches meanwhile, is not let in.
    EXPECT_THAT(member(1).groupNews(), ElementsAre(kPlayerReady(1), kPlayerReady(2), kTickGroup(5), kTickGroup(4),
                                                   kTickGroup(3), kTickGroup(2), kTickGroup(1)));
    server->advance(1s);
    EXPECT_THAT(member(1).groupNews(), ElementsAre(kJoinGame(id, "battle", "simpleann;simplebob", "ann;bob")));
    EXPECT_THAT(member(3).groupNews(), IsEmpty());
}

TEST_F(LobbyRoom, ADepartureCancelsTheCountAndNeverStrandsTheRest) {
    gather({"ann", "bob", "cat", "dan"});
    search({1, 2, 3, 4});
    ready({1, 2, 3});
    forget();
    // 4 was the only one not ready, so the departure itself starts the count.
    member(4).send(kLeaveGroup());
    server->advance(1500ms);
    member(3).client.leave(member(3).room);
    // The first count would have ticked again at 2 s. It is now 2.2 s and the expected news has
    // only the fresh 5 from 1.5 s, so the old count was dropped and the new one is not yet due.
    server->advance(700ms);
    member(2).send(kLeaveGroup());
    server->advance(1min);
    EXPECT_THAT(member(1).groupNews(), ElementsAre(kPlayerLeftGroup(4), kTickGroup(5), kTickGroup(4),
                                                   kPlayerLeftGroup(3), kTickGroup(5), kPlayerLeftGroup(2)));
}

}  // namespace
}  // namespace pomvale::server::test
