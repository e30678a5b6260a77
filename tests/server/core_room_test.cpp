/*
 * Drives the server's core room through real client connections and compares the exact messages
 * that each player gets back. A test logs players in, joins rooms, sends messages and then drains
 * a channel with take, which syncs first, so that replies are complete before they are compared.
 * Since take and next empty what they read, each expectation covers what has arrived since the
 * previous look. Vault, operator dump and restart checks show that state was stored, beyond what
 * was answered.
 */
#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using CoreRoomTest = ServerTest;

TEST_F(CoreRoomTest, GreetsWithVersionAndFriends) {
    Client ann = player("ann");
    EXPECT_THAT(ann.take(ann.join({"Game_ann", "Pomvaleremake"})), ElementsAre(kVersion("1.1.5"), kFriendList("")));
}

TEST_F(CoreRoomTest, AVisitorCanOnlyTrollAndHearsNothing) {
    Client ann = player("ann"), bob = player("bob");
    const JoinRoom visit{"Game_ann", "Pomvaleremake", true, {}, {{"name", "ann"}}};
    // Must run before ann joins: the same visit succeeds further down, once her room exists.
    EXPECT_EQ(bob.errorOf(visit).message, "Room not found");

    const Channel home = ann.joinCoreRoom();
    bob.join({"troll_simplebob", "trollservice", true, {{"victim", "simpleann"}}, {}});
    const Channel away = bob.join(visit);
    // Bob's three messages must leave no trace. Had his 5 coins counted, ann would hear a second
    // kCoinsAdded, or one of the two balances below would differ from 1 and 0.
    for (const Message& message : {kAddCoins(5, ""), kGetMyInviteCode(), kGettingTroll("cat")}) bob.send(away, message);
    ann.send(home, kAddCoins(1, "Ach:noob"));

    EXPECT_THAT(ann.take(home), ElementsAre(kTrolled("bob", "simplebob"), kCoinsAdded(true)));
    EXPECT_THAT(bob.take(away), IsEmpty());
    EXPECT_EQ(ann.vault.coins, 1);
    EXPECT_EQ(op.dump("bob")["coins"], 0);

    // Bob's visit is still open here. Two messages are what the owner's greeting consists of:
    // version and friend list.
    Client again = player("ann");
    EXPECT_THAT(again.take(again.join(visit)), testing::SizeIs(2)) << "a visitor does not keep the owner out";
}

TEST_F(CoreRoomTest, AnInviteCodeMakesTwoFriendsOnce) {
    Client ann = player("ann"), bob = player("bob");
    const Channel anns = ann.joinCoreRoom(), bobs = bob.joinCoreRoom();
    ann.send(anns, kGetMyInviteCode());
    // Taking the code out with next leaves the inbox empty, so the take below sees just the alert.
    const auto [code] = kHereCode.read(ann.next(anns)).value();

    ann.send(anns, kUseInviteCode(code));
    EXPECT_THAT(ann.take(anns), ElementsAre(kAlert("That is your own code. Give it to a friend!")));
    bob.send(bobs, kUseInviteCode("' OR 1=1 --"));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kAlert("That invite code does not exist.")));

    // The leading space checks that a code is trimmed before it is looked up.
    bob.send(bobs, kUseInviteCode(" " + code));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kAlert("You and ann are now friends!"), kFriendList("simpleann")));
    // Ann has sent nothing here; the list is pushed to her because bob used her code.
    EXPECT_THAT(ann.take(anns), ElementsAre(testing::_, kFriendList("simplebob")));
    bob.send(bobs, kUseInviteCode(code));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kAlert("You and ann are already friends!")));

    // After the restart both the friendship and the unchanged code have to come from the store.
    restart();
    Client later = player("ann");
    const Channel room = later.join({"Game_ann", "Pomvaleremake"});
    later.send(room, kGetMyInviteCode());
    EXPECT_THAT(later.take(room), ElementsAre(testing::_, kFriendList("simplebob"), kHereCode(code)));
}

TEST_F(CoreRoomTest, PlayerInfoIsWellFormedWhateverTheRecordHolds) {
    // Bob's record mixes good and bad values: 7.0 is shown as "7", while the hat with a quote and
    // brace and the numeric back both become empty, so neither can break the hand-built object
    // text.
    player("bob").expect(
        SaveOwnRecord{R"({"level": 7.0, "outfit": {"glasses": "rogerthat", "hat": "\"}", "back": 3}})"});
    op.give("bob", "fez", 2);
    op.give("bob", "wings");
    Client ann = player("ann");
    // A level that is no number falls back to "1", and an outfit that is no object gives six empty
    // slots.
    ann.expect(SaveOwnRecord{R"({"level": "high", "outfit": []})"});
    const Channel room = ann.joinCoreRoom();
    for (const char* userId : {"simplebob", "simpleann", "bob"}) ann.send(room, kGetPlayerInfo(userId));

    EXPECT_THAT(ann.take(room),
                ElementsAre(kSetPlayerInfo(R"({hat:"",glasses:"rogerthat",mouth:"",shoes:"",hands:"",back:""})", "bob",
                                           "7", "fez;fez;wings"),
                            kSetPlayerInfo(R"({hat:"",glasses:"",mouth:"",shoes:"",hands:"",back:""})", "ann", "1", ""),
                            kAlert("There is no such player.")));
}

}  // namespace
}  // namespace pomvale::server::test
