// Attacks on a troll by its two sides and by a third player, each sending what it likes.

#include <cmath>

#include "protocol/rooms/troll.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::troll;
using protocol::Integer;
using protocol::JoinRoom;
using protocol::Message;
using protocol::Number;
using protocol::Text;

JoinRoom trollRoomOf(const Text& troller, const Text& victim) {
    return {.roomId = roomIdFor(protocol::userIdOf(troller)),
            .type = Text(kRoomType),
            .visible = true,
            .roomData = {{Text(kVictimKey), protocol::userIdOf(victim)}},
            .joinData = {{Text(kOutfitKey), Text("{}")}}};
}

JoinRoom seatIn(const Text& troller) {
    return {.roomId = roomIdFor(protocol::userIdOf(troller)), .joinData = {{Text(kOutfitKey), Text("{}")}}};
}

/// Every kind that the room or either side uses, with values of every type.
std::vector<Message> everyKind() {
    std::vector<Message> messages;
    for (const char* type : {"box", "chat", "log", "trolled", "trollfail", "victimjoin", "now", "time", "timeout",
                             "fail", "welcome", "gettingtroll"}) {
        messages.push_back({type, {}});
        messages.push_back({type, {Text("ann"), Text(R"({"hat":"fez"})")}});
        messages.push_back({type, {Integer{1}, Integer{2}}});
    }
    return messages;
}

/// A vanished client's socket closes in its own time: waits until the server has noticed and put the other side out.
bool expelledOnceNoticed(Client& client, Channel room) {
    try {
        client.awaitExpulsion(room);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Ann trolls bob, while eve tries her luck.
class HostileTroller : public ServerTest {
protected:
    /// Ann's troll room with bob in it, greetings taken.
    void startTroll() {
        anns = ann->join(trollRoomOf("ann", "bob"));
        bobs = bob->join(seatIn("ann"));
        ann->take(anns);
        bob->take(bobs);
    }

    /// Whether bob can be trolled again: cat's trigger reaches him and he gets in.
    bool bobIsFree() {
        Client cat = player("cat");
        cat.join(trollRoomOf("cat", "bob"));
        const Channel visit = cat.join({.roomId = "Game_bob"});
        cat.send(visit, kGettingTroll("cat"));
        return bob->take(bobsHome) == Messages{kTrollerCalls("cat", "simplecat")} &&
               bob->errorOf(seatIn("cat")).message.empty();
    }

    std::optional<Client> ann{player("ann")}, bob{player("bob")};
    Client eve = player("eve");
    Channel bobsHome = bob->joinCoreRoom();
    Channel anns = 0, bobs = 0;
};

TEST_F(HostileTroller, AThirdPlayerCannotGetInDropABoxOrReadTheLog) {
    EXPECT_EQ(eve.errorOf(trollRoomOf("ann", "bob")).message, "Room not found") << "nobody opens another's troll";
    anns = ann->join(trollRoomOf("ann", "bob"));
    EXPECT_EQ(eve.errorOf(seatIn("ann")).message, "Room not found") << "nor takes the victim's seat";
    bobs = bob->join(seatIn("ann"));
    EXPECT_EQ(eve.errorOf(seatIn("ann")).message, "Room not found");
    EXPECT_EQ(eve.errorOf(trollRoomOf("ann", "eve")).message, "Room not found");

    // Her own troll names bob as well, but bob is taken, and her trigger names her whatever she writes.
    const Channel eves = eve.join(trollRoomOf("eve", "bob"));
    const Channel visit = eve.join({.roomId = "Game_bob", .joinData = {{"name", "ann"}}});
    eve.send(visit, kGettingTroll("ann"));
    eve.send(eves, kBox(900, 300));
    bob->send(bobs, kLog("33:107+352+2;"));
    EXPECT_THAT(eve.take(eves), IsEmpty());
    EXPECT_THAT(eve.take(visit), IsEmpty());
    EXPECT_THAT(bob->take(bobsHome), IsEmpty());
    EXPECT_THAT(bob->take(bobs), ElementsAre(kWelcome(), kNow()));
}

TEST_F(HostileTroller, EachSideSpeaksOnlyItsOwnPart) {
    startTroll();
    // The victim cannot drop the box, nor speak for the room; the troller cannot log or give a verdict.
    for (const Message& message : everyKind()) {
        if (message.type != "log") bob->send(bobs, message);
        ann->send(anns, message.type == "box" ? Message{"boxes", {}} : message);
    }
    EXPECT_THAT(ann->take(anns), IsEmpty());
    EXPECT_THAT(bob->take(bobs), IsEmpty());

    // The box and the verdict still work afterwards, once each.
    ann->send(anns, kBox(500, 300));
    bob->send(bobs, kBoxKilled());
    EXPECT_THAT(ann->take(anns), ElementsAre(kBox(500, 300), kTrollWorked()));
}

TEST_F(HostileTroller, BoxesOutOfReachOrOutOfTurnAreDropped) {
    anns = ann->join(trollRoomOf("ann", "bob"));
    ann->send(anns, kBox(1, 1));  // before the victim is there
    bobs = bob->join(seatIn("ann"));
    for (const Message& box : {kBox(INT64_MIN, 0), kBox(0, INT64_MAX), kBox(kMaxBoxCoordinate + 1, 0),
                               Message{"box", {Number{NAN}, Number{1}}}, Message{"box", {Number{1e300}, Integer{1}}},
                               Message{"box", {Text("900"), Text("300")}}, Message{"box", {Integer{900}}}}) {
        ann->send(anns, box);
    }
    ann->send(anns, kBox(-kMaxBoxCoordinate, kMaxBoxCoordinate));
    ann->send(anns, kBox(900, 300));
    EXPECT_THAT(bob->take(bobs), ElementsAre(kWelcome(), kNow(), kBox(-kMaxBoxCoordinate, kMaxBoxCoordinate)));

    // A rejoin is no second troll: the seats are taken.
    EXPECT_NE(ann->errorOf(trollRoomOf("ann", "bob")).message, "");
    EXPECT_NE(bob->errorOf(seatIn("ann")).message, "");
    bob->send(bobs, kBoxMissed());
    bob->send(bobs, kBoxMissed());
    EXPECT_THAT(ann->take(anns), testing::Contains(kTrollFailed()).Times(1));
}

TEST_F(HostileTroller, ASideThatVanishesAtAnyStepFreesTheOther) {
    enum Step { Waiting, Watching, BoxDropped, Killed };
    for (const bool trollerVanishes : {true, false}) {
        for (const Step step : {Waiting, Watching, BoxDropped, Killed}) {
            SCOPED_TRACE(testing::Message() << (trollerVanishes ? "troller" : "victim") << " at step " << step);
            anns = ann->join(trollRoomOf("ann", "bob"));
            if (step >= Watching) bobs = bob->join(seatIn("ann"));
            if (step >= BoxDropped) ann->send(anns, kBox(900, 300));
            if (step >= Killed) bob->send(bobs, kBoxKilled());

            if (trollerVanishes || step == Waiting) {
                ann.reset();
                if (step >= Watching) {
                    EXPECT_TRUE(expelledOnceNoticed(*bob, bobs));
                }
            } else {
                bob.reset();
                EXPECT_TRUE(expelledOnceNoticed(*ann, anns));
                bob.emplace(player("bob"));
                bobsHome = bob->joinCoreRoom();
            }
            EXPECT_TRUE(bobIsFree());
            if (!ann) ann.emplace(player("ann"));
            server->advance(3min);  // no clock of a closed room runs on
            bob.emplace(player("bob"));
            bobsHome = bob->joinCoreRoom();
        }
    }
}

}  // namespace
}  // namespace pomvale::server::test
