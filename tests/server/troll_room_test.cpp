/*
 * Plays a troll between clients on a test server and checks who gets which message. Ann is the
 * troller and bob the victim; startTroll and victimJoins bring them into one room, whose id comes
 * from the troller's name. Each take lists only what has come in since the last take on that
 * channel, so the order of the takes is part of a test. Time moves only through server->advance.
 */
#include "protocol/rooms/troll.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::troll;
using protocol::JoinRoom;
using protocol::Message;
using protocol::Text;

const Text kAnnsOutfit = R"({"back":"","glasses":"","hands":"","hat":"fez","mouth":"","shoes":""})";
// What ann gets for the outfit in victimJoins: the unknown hat and the number under "back" both
// come out as empty text, and the absent slots are filled in.
const Text kBobsOutfit = R"({"back":"","glasses":"","hands":"","hat":"","mouth":"","shoes":""})";

JoinRoom trollRoomOf(const Text& troller, const Text& victim, const Text& outfit = kAnnsOutfit) {
    return {.roomId = roomIdFor(protocol::userIdOf(troller)),
            .type = Text(kRoomType),
            .visible = true,
            .roomData = {{Text(kVictimKey), protocol::userIdOf(victim)}},
            .joinData = {{Text(kOutfitKey), outfit}}};
}

// Finds the same room as trollRoomOf through the troller's name. It gives no type and no victim,
// since the troller's join has set them.
JoinRoom victimsSeatIn(const Text& troller, const Text& outfit) {
    return {.roomId = roomIdFor(protocol::userIdOf(troller)), .joinData = {{Text(kOutfitKey), outfit}}};
}

}  // namespace
}  // namespace pomvale::server::test

namespace pomvale::protocol::troll {
// Stands in the namespace of TrollTarget because GoogleTest finds PrintTo by argument-dependent
// lookup; inside the test namespace it would be passed over.
void PrintTo(const TrollTarget& row, std::ostream* out) {
    *out << row.uid << " " << row.names << (row.online ? " online" : " busy");
}
}  // namespace pomvale::protocol::troll

namespace pomvale::server::test {
namespace {

/// Ann trolls bob, who holds his core room.
class TrollRoom : public ServerTest {
protected:
    /// The troll room, the visit to bob's core room and the trigger, as ann's game sends them.
    Channel startTroll() {
        // The room has to be open before the trigger is sent, or the server does not pass the
        // trigger on to bob.
        const Channel room = ann.join(trollRoomOf("ann", "bob"));
        const Channel visit = ann.join({.roomId = "Game_bob", .joinData = {{"name", "ann"}}});
        ann.send(visit, kGettingTroll("ann"));
        ann.leave(visit);
        return room;
    }

    /// What bob's game does on the trigger: joins with its outfit, here with an item that no catalogue has.
    Channel victimJoins() { return bob.join(victimsSeatIn("ann", R"({"hat": "crown;of|lies", "back": 7})")); }

    Client ann = player("ann"), bob = player("bob");
    // Declared after bob, because members are initialised in order of declaration and this one
    // uses him.
    Channel bobsHome = bob.joinCoreRoom();
};

TEST_F(TrollRoom, ABoxThatKillsLetsTheTwoChat) {
    const Channel anns = startTroll();
    EXPECT_THAT(bob.take(bobsHome), ElementsAre(kTrollerCalls("ann", "simpleann")));

    const Channel bobs = victimJoins();
    EXPECT_THAT(bob.take(bobs), ElementsAre(kWelcome(), kNow()));
    // "none" stands for a player without a stored background; the test of a miss sets one and gets
    // it here instead.
    EXPECT_THAT(ann.take(anns), ElementsAre(kVictimJoined(kBobsOutfit, "none"), kNow(), kTimeLeft(120)));

    // Nothing is said before the kill, and a verdict before the box counts for nothing.
    for (const Message& early : {kChat("hi"), kBoxKilled(), kBoxMissed()}) bob.send(bobs, early);
    ann.send(anns, kChat("hi"));
    // Logs pass to the troller before any box has fallen, an empty one too, while chat from either
    // side is dropped.
    bob.send(bobs, kLog("33:107+352+2;"));
    bob.send(bobs, kLog(""));
    EXPECT_THAT(ann.take(anns), ElementsAre(kLog("33:107+352+2;"), kLog("")));
    EXPECT_THAT(bob.take(bobs), IsEmpty());

    // Only the first box counts. It goes to both players, its sender included, and the second one
    // reaches nobody.
    ann.send(anns, kBox(900, 312));
    ann.send(anns, kBox(400, 312));
    EXPECT_THAT(ann.take(anns), ElementsAre(kBox(900, 312)));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kBox(900, 312)));

    // The first verdict decides, so the miss that follows it changes nothing. Bob learns only now,
    // through kTrolledBy, whose outfit he faced.
    bob.send(bobs, kBoxKilled());
    bob.send(bobs, kBoxMissed());
    EXPECT_THAT(ann.take(anns), ElementsAre(kTrollWorked()));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kTrolledBy("ann", kAnnsOutfit)));

    ann.send(anns, kChat("gotcha"));
    bob.send(bobs, kChat("not fair"));
    // One byte over the limit, so it is dropped: ann gets "not fair" alone. Neither player hears
    // an echo of their own chat.
    bob.send(bobs, kChat(std::string(kMaxChatBytes + 1, 'a')));
    EXPECT_THAT(bob.take(bobs), ElementsAre(kChat("gotcha")));
    EXPECT_THAT(ann.take(anns), ElementsAre(kChat("not fair")));

    // The verdict stopped the clock: the chat lasts until one of them leaves.
    server->advance(3min);
    EXPECT_THAT(ann.take(anns), IsEmpty());
    bob.leave(bobs);
    EXPECT_TRUE(ann.wasExpelled(anns));
}

TEST_F(TrollRoom, AMissTellsTheTrollerOnly) {
    // Set before bob joins, since the message that announces him to ann carries the background.
    op.set("bob", "bg", "citybg");
    const Channel anns = startTroll();
    const Channel bobs = victimJoins();
    EXPECT_THAT(ann.take(anns), ElementsAre(kVictimJoined(kBobsOutfit, "citybg"), kNow(), kTimeLeft(120)));
    ann.send(anns, kBox(900, 312));
    bob.send(bobs, kBoxMissed());
    // After a miss a kill comes too late, and the chat stays shut because only a kill opens it.
    bob.send(bobs, kBoxKilled());
    bob.send(bobs, kChat("ha"));
    EXPECT_THAT(ann.take(anns), ElementsAre(kBox(900, 312), kTrollFailed()));
    // This take covers everything since bob joined, so it also proves that he is told nothing of
    // the failure.
    EXPECT_THAT(bob.take(bobs), ElementsAre(kWelcome(), kNow(), kBox(900, 312)));

    ann.leave(anns);
    EXPECT_TRUE(bob.wasExpelled(bobs));
}

TEST_F(TrollRoom, TheClockCountsTwoMinutesAndEndsTheTroll) {
    const Channel anns = startTroll();
    const Channel bobs = victimJoins();
    // Empties ann's channel of the greeting messages, so that the counts below are clock ticks
    // alone.
    ann.take(anns);
    server->advance(1s);
    EXPECT_THAT(ann.take(anns), ElementsAre(kTimeLeft(119)));

    // An idle victim sends no log: the troller's game gives up on its own, and its leaving frees the victim.
    server->advance(std::chrono::milliseconds(kVictimIdleMillis));
    EXPECT_THAT(ann.take(anns), testing::SizeIs(10));
    EXPECT_FALSE(bob.wasExpelled(bobs));

    // 1 + 10 + 108 seconds have passed after this step, which leaves 1 of the 120, and the room
    // still stands. The next second brings zero, the timeout and the end for both.
    server->advance(108s);
    EXPECT_THAT(ann.take(anns), testing::SizeIs(108));
    EXPECT_FALSE(ann.wasExpelled(anns));
    server->advance(1s);
    EXPECT_THAT(ann.take(anns), ElementsAre(kTimeLeft(0), kTimeout()));
    EXPECT_TRUE(ann.wasExpelled(anns));
    EXPECT_TRUE(bob.wasExpelled(bobs));
    // The clock is the troller's alone: bob gets no tick and no timeout, only the expulsion.
    EXPECT_THAT(bob.take(bobs), ElementsAre(kWelcome(), kNow()));
}

TEST_F(TrollRoom, TheTriggerReachesOnlyAVictimWhomAnOpenTrollAwaits) {
    const Channel visit = ann.join({.roomId = "Game_bob", .joinData = {{"name", "bob"}}});
    ann.send(visit, kGettingTroll("ann"));  // no troll room yet
    const Channel forCat = ann.join(trollRoomOf("ann", "cat"));
    ann.send(visit, kGettingTroll("ann"));  // a troll of somebody else
    // Ann has to leave this room first, since her next troll gets the same id, made from her name.
    ann.leave(forCat);
    EXPECT_THAT(bob.take(bobsHome), IsEmpty());

    // Bob is in a troll already, so a second troller waits in vain.
    const Channel anns = ann.join(trollRoomOf("ann", "bob"));
    ann.send(visit, kGettingTroll("ann"));
    victimJoins();
    Client cat = player("cat");
    cat.join(trollRoomOf("cat", "bob"));
    const Channel catsVisit = cat.join({.roomId = "Game_bob", .joinData = {{"name", "cat"}}});
    cat.send(catsVisit, kGettingTroll("cat"));
    // Four triggers were sent and only the third passes: the first had no troll room, the second
    // had one for cat, and the fourth came when bob was already in ann's.
    EXPECT_THAT(bob.take(bobsHome), ElementsAre(kTrollerCalls("ann", "simpleann")));
    ann.leave(anns);
}

TEST_F(TrollRoom, TheListHoldsThePlayersInTheirCoreRoomsLatestLoginFirst) {
    // Logins so far run ann, bob, cat, dan, which puts cat ahead of bob in the list.
    Client cat = player("cat"), dan = player("dan");
    cat.joinCoreRoom();  // dan holds none
    ann.joinCoreRoom();
    const auto list = [](Client& reader) {
        std::vector<TrollTarget> rows;
        for (const auto& record :
             reader.expect<protocol::Records>(protocol::LoadRange{Text(kTargetsTable), Text(kTargetsIndex), 10})
                 .records) {
            rows.push_back(readTarget(record.json).value());
            EXPECT_EQ(record.key, rows.back().uid);
        }
        return rows;
    };
    // The reader is left out of her own list: ann holds a core room too, yet only dan sees her, as
    // his third row.
    EXPECT_THAT(list(ann), ElementsAre(TrollTarget{"simplecat", "cat", true}, TrollTarget{"simplebob", "bob", true}));
    EXPECT_THAT(list(dan), testing::SizeIs(3));

    // Opening the room makes ann busy at once, but bob only once he joins. Her leaving expels him,
    // which frees both.
    const Channel anns = ann.join(trollRoomOf("ann", "bob"));
    EXPECT_THAT(list(cat), ElementsAre(TrollTarget{"simplebob", "bob", true}, TrollTarget{"simpleann", "ann", false}));
    bob.join(victimsSeatIn("ann", "{}"));
    EXPECT_THAT(list(cat), ElementsAre(TrollTarget{"simplebob", "bob", false}, TrollTarget{"simpleann", "ann", false}));
    ann.leave(anns);
    EXPECT_THAT(list(cat), ElementsAre(TrollTarget{"simplebob", "bob", true}, TrollTarget{"simpleann", "ann", true}));

    // Ten rows at most: the latest ten.
    std::deque<Client> crowd;
    // Eleven newcomers make fourteen players with a core room. The ten latest are p10 down to p1,
    // so p0 falls out along with the three older ones. A deque keeps its clients in place as it
    // grows, where a vector would move them.
    for (int i = 0; i < 11; ++i) crowd.emplace_back(player("p" + std::to_string(i))).joinCoreRoom();
    const auto rows = list(cat);
    // An assertion that stops the test, because front and back must not be called on an empty
    // vector.
    ASSERT_EQ(rows.size(), std::size_t{kTargetRows});
    EXPECT_EQ(rows.front().names, "p10");
    EXPECT_EQ(rows.back().names, "p1");

    // Only the server writes it.
    EXPECT_NE(cat.errorOf(protocol::DeleteRecord{Text(kTargetsTable), "simplebob"}).message, "");
    // A client that has not logged in may not even read the list.
    EXPECT_EQ(Client(server->url()).errorOf(protocol::LoadRange{Text(kTargetsTable), Text(kTargetsIndex), 10}).type,
              "Not logged in");
}

}  // namespace
}  // namespace pomvale::server::test
