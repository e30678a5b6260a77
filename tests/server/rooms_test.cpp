// What holds for every room, shown on a room type made for the purpose.

#include "protocol/rooms/core.h"
#include "protocol/rooms/friends.h"
#include "server/rooms/room.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;

// Calling a shape builds a message, as in `kCame(1)`, while `match` runs its callback and returns
// true only when the message fits, which lets `onMessage` try one shape after another.
constexpr Shape<Integer> kCame{"came"}, kWent{"went"}, kKick{"kick"}, kCountFrom{"count"}, kTick{"tick"};

/// Passes messages on to the others, and can kick a member and count down.
class Playground final : public Room {
public:
    using Room::Room;

private:
    // Runs before the player becomes a member, so throwing here turns the join down. The text of
    // the `Refusal` is what the client gets as the error's message, and no room is left in the
    // list.
    void admit(const Applicant& applicant) override {
        if (applicant.player.name == "rude") throw Refusal("Not you!");
    }
    // The newcomer already belongs to the room at this point and hears its own arrival: the first
    // member gets `kCame(1)`. `enter` discards that message for the tests that do not care.
    void onJoin(Member& member, const Applicant&) override { broadcast(kCame(member.id())); }
    // Reached in all three ways of going: leaving, being expelled and losing the connection. The
    // tests therefore look for one `kWent` whichever way it was.
    void onLeave(Member& member) override { broadcast(kWent(member.id())); }
    // The two commands are used up here and not passed on. Everything else goes to the others but
    // not back to its sender, which the tests rely on when they compare what senders and listeners
    // heard.
    void onMessage(Member& sender, const Message& message) override {
        if (kKick.match(message, [&](Integer id) { memberWithId(id)->expel(); })) return;
        if (kCountFrom.match(message, [&](Integer from) { count(sender, from); })) return;
        broadcast(message, &sender);
    }

    /// Each step goes through the store and then waits a second.
    void count(Member& member, Integer left) {
        // With `left` at 5 this says 5 at once, then 4, 3, 2 and 1 at one-second steps. No timer
        // is set after 1, so the count ends by itself.
        const auto tick = [this, &member, left] {
            broadcast(kTick(left));
            // The timer must be kept in the room's field, since a local one would be gone as soon
            // as this callback returns.
            if (left > 1) timer_ = after(1s, [this, &member, left] { count(member, left - 1); });
        };
        // The transaction does nothing; it is there so that the tick is only broadcast once the
        // store has answered. A manual clock must therefore wait for that round trip before it
        // moves on to the next timer.
        member.transact([](Transaction&) {}, tick, [](const Refusal&) {});
    }

    // There is a single slot, so each step of a count takes the place of the one that has just
    // fired. It belongs to the room and goes when the room does.
    Timer timer_;
};

// The base class has already started a server by the time this constructor runs, so the new room
// type only takes effect through the restart.
class RoomsTest : public ServerTest {
protected:
    RoomsTest() {
        options.extraRoomTypes = {{.name = "playground", .make = makeRoom<Playground>, .carriesFriendRequests = true}};
        restart();
    }

    // Joins visibly, which `listing` depends on, and drops what the client has heard in the room
    // so far. Members who were there before still have the newcomer's `kCame` waiting.
    static Channel enter(Client& client, const std::string& id = "yard") {
        const Channel room = client.join({id, "playground", true});
        client.take(room);
        return room;
    }

    // Gives one "id=members " per room in the order the server lists them, with a space after the
    // last as well: "a=2 b=1 ". No rooms give an empty text.
    static std::string listing(Client& client, std::uint32_t limit = 10) {
        std::string text;
        for (const RoomInfo& room : client.expect<RoomList>(ListRooms{"playground", limit}).rooms) {
            text += room.id + "=" + std::to_string(room.onlineUsers) + " ";
        }
        return text;
    }
};

TEST_F(RoomsTest, JoinedComesFirstAndValuesAndOrderAreKept) {
    Client ann = player("ann"), bob = player("bob");
    // Posted without waiting for the answer, so that the next thing read from the socket is the
    // very first the server sent. It has to be `Joined`, ahead of the `kCame(1)` that the join
    // also causes.
    const Channel anns = ann.post(JoinRoom{"../../yard", "playground"});
    EXPECT_EQ(std::get<Joined>(decodeResponse(ann.socket.receive().value())->body).roomId, "../../yard");
    // No type is named, which is enough for a room that exists already. `RefusesJoinsThatCannotBe`
    // shows the other case.
    const Channel bobs = bob.join({"../../yard"});
    EXPECT_THAT(ann.take(anns), ElementsAre(kCame(1), kCame(2)));

    Messages sent;
    // The values mix an integer, a float, a text and a boolean. Comparing whole messages also
    // compares the kinds, so a 2.0 that came back as the integer 2 would fail.
    for (Integer i = 0; i < 500; ++i) sent.push_back({"move", {i, 2.0, "x", true}});
    for (const Message& message : sent) bob.socket.send(encode(Request{bobs, message}));
    // Waits until the server has worked through all 500, which were sent without waiting for
    // anything.
    bob.sync();
    EXPECT_EQ(ann.take(anns), sent);
}

TEST_F(RoomsTest, MembersOnSeveralIoThreadsHearTheRoomInTheOrderItSpoke) {
    options.ioThreads = 4;
    restart();
    constexpr int kMembers = 14, kSenders = 2;
    constexpr Integer kEach = 300;
    std::vector<Client> members;
    std::vector<Channel> rooms;
    for (int i = 0; i < kMembers; ++i) {
        members.push_back(player("member" + std::to_string(i)));
        rooms.push_back(enter(members.back()));
    }
    // Two senders at once, so that the room interleaves what two threads read.
    for (Integer i = 0; i < kEach; ++i) {
        for (int sender = 0; sender < kSenders; ++sender) {
            // The values are the sender's number and its own running count, from which the
            // listeners' side can check the order.
            members[sender].socket.send(encode(Request{rooms[sender], Message{"move", {Integer{sender}, i}}}));
        }
    }
    for (int sender = 0; sender < kSenders; ++sender) members[sender].sync();

    const auto moves = [&](int member) {
        Messages heard = members[member].take(rooms[member]);
        // Drops the `kCame` messages of those who joined later, which differ from member to
        // member.
        std::erase_if(heard, [](const Message& message) { return message.type != "move"; });
        return heard;
    };
    // The first member who sends nothing, and so hears both senders: 2 * 300 = 600 moves.
    const Messages first = moves(kSenders);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kSenders * kEach));
    std::vector<Integer> nextFrom(kSenders, 0);
    for (const Message& message : first) {
        const auto sender = std::get<Integer>(message.values[0]);
        // How the two senders interleave is left open, but the counts of each one must run 0, 1, 2
        // and so on without a gap or a swap.
        EXPECT_EQ(std::get<Integer>(message.values[1]), nextFrom[sender]++) << "from " << sender;
    }
    for (int member = kSenders + 1; member < kMembers; ++member) EXPECT_EQ(moves(member), first) << member;
    for (int sender = 0; sender < kSenders; ++sender) {
        Messages others = first;
        // A sender does not hear itself, so it must have heard the common order with just its own
        // moves taken out.
        std::erase_if(others, [&](const Message& message) { return message.values[0] == Value{Integer{sender}}; });
        EXPECT_EQ(moves(sender), others) << "sender " << sender;
    }
}

TEST_F(RoomsTest, ListsVisibleRoomsOfATypeWhileTheyHaveMembers) {
    Client ann = player("ann"), bob = player("bob");
    ann.joinCoreRoom();
    // Joined with `visible` false, so it must not show up in the lists below although it has a
    // member and the right type.
    ann.join({"hidden", "playground", false});
    enter(ann, "a");
    enter(bob, "a");
    const Channel b = enter(bob, "b");
    EXPECT_EQ(listing(ann), "a=2 b=1 ");
    EXPECT_EQ(listing(ann, 1), "a=2 ");
    bob.leave(b);
    EXPECT_EQ(listing(ann), "a=2 ");
    // An empty id asks for a new room, so two such joins must end up in two different ones.
    EXPECT_NE(ann.expect<Joined>(JoinRoom{"", "playground"}).roomId,
              ann.expect<Joined>(JoinRoom{"", "playground"}).roomId);
}

TEST_F(RoomsTest, RefusesJoinsThatCannotBe) {
    Client ann = player("ann");
    EXPECT_EQ(ann.errorOf(JoinRoom{"yard"}).message, "Room not found");
    EXPECT_EQ(ann.errorOf(JoinRoom{"yard", "ballroom"}).type, "Unknown room type");
    EXPECT_EQ(ann.errorOf(JoinRoom{"Game_bob", "playground"}).type, "Bad room name") << "would block a core room";
    EXPECT_EQ(ann.errorOf(JoinRoom{"yard", "Pomvaleremake"}).type, "Bad room name");
    EXPECT_EQ(ann.errorOf(JoinRoom{std::string(201, 'x'), "playground"}).type, "Bad room name");
    EXPECT_EQ(player("rude").errorOf(JoinRoom{"yard", "playground", true}).message, "Not you!");
    // Must come before the loop below, which fills the list. It shows that none of the refused
    // joins left a room behind, not even the one `admit` turned down.
    EXPECT_EQ(listing(ann), "");

    // All 16 succeed, so the refused joins above used up no places. The next room is one too many.
    for (int i = 0; i < 16; ++i) enter(ann, std::to_string(i));
    EXPECT_EQ(ann.errorOf(JoinRoom{"yard", "playground"}).type, "Too many rooms");
}

TEST_F(RoomsTest, MembersLeaveAreExpelledOrLoseTheirConnection) {
    Client ann = player("ann"), bob = player("bob"), cat = player("cat"), dan = player("dan");
    const Channel anns = enter(ann), bobs = enter(bob), cats = enter(cat);
    enter(dan);
    // Forgets the arrivals of members 2 to 4, so that only departures are left to compare.
    ann.take(anns);

    bob.leave(bobs);
    ann.send(anns, kKick(3));
    // Neither is a member any more: bob has left and cat, member 3, was kicked. Ann's exact list
    // below would show it if one of these were passed on.
    bob.send(bobs, {"ghost", {}});
    cat.send(cats, {"ghost", {}});
    EXPECT_THAT(ann.take(anns), ElementsAre(kWent(2), kWent(3)));
    EXPECT_FALSE(bob.wasExpelled(bobs));
    EXPECT_TRUE(cat.wasExpelled(cats));

    dan.socket.stream.close();
    EXPECT_EQ(ann.next(anns), kWent(4));
    // Bob was member 2 before. Coming back gives him 5, so the ids of those who left are not
    // handed out again.
    enter(bob);
    EXPECT_THAT(ann.take(anns), ElementsAre(kCame(5)));
}

TEST_F(RoomsTest, TheManualClockPlaysTimersWithTheWorkTheyCause) {
    Client ann = player("ann");
    const Channel room = enter(ann);
    ann.send(room, kCountFrom(5));
    // The 5 is said at once; the timers at 1000 ms and 2000 ms add 4 and 3. The next is due at
    // 3000 ms, which the single millisecond below reaches.
    server->advance(2999ms);
    EXPECT_THAT(ann.take(room), ElementsAre(kTick(5), kTick(4), kTick(3)));
    server->advance(1ms);
    EXPECT_THAT(ann.take(room), ElementsAre(kTick(2)));

    // Ann was the only member, so the room ends with the 1 still to come. The room she then enters
    // has the same id but is a new one, and must not hear it.
    ann.leave(room);
    const Channel fresh = enter(ann);
    server->advance(1min);
    EXPECT_THAT(ann.take(fresh), IsEmpty()) << "a timer ends with its room";
}

TEST_F(RoomsTest, TimersAlsoRunOnTheWallClock) {
    options.manualClock = false;
    restart();
    Client ann = player("ann");
    ann.joinCoreRoom();  // Its timer is due later, and was set earlier.
    const Channel room = enter(ann);
    ann.send(room, kCountFrom(2));
    // These wait for real time to pass, about a second between them. A server that slept until the
    // core room's later timer would keep the second tick back.
    EXPECT_EQ(ann.next(room), kTick(2));
    EXPECT_EQ(ann.next(room), kTick(1));
}

TEST_F(RoomsTest, AMemberWhoDoesNotReadIsDropped) {
    Client ann = player("ann"), deaf = player("deaf");
    const Channel room = enter(ann);
    enter(deaf);
    ann.take(room);
    Messages heard;
    // Ann does not hear her own noise, so the first thing she does hear ends the loop. It has to
    // be the departure of member 2, within at most 100 MB sent.
    for (int i = 0; i < 1000 && heard.empty(); ++i) {
        ann.send(room, {"noise", {Text(100'000, 'x')}});
        heard = ann.take(room);
    }
    EXPECT_THAT(heard, ElementsAre(kWent(2)));
}

TEST_F(RoomsTest, AFriendRequestMustBePendingToBeAccepted) {
    Client ann = player("ann"), bob = player("bob");
    const Channel annsCore = ann.joinCoreRoom(), bobsCore = bob.joinCoreRoom();
    const Channel anns = enter(ann), bobs = enter(bob);

    // Neither acceptance may count: bob's comes before there is a request, and ann's tries to
    // accept the one she made herself.
    bob.send(bobs, friends::kAccept("simpleann"));
    ann.send(anns, friends::kSendRequest("bob"));
    ann.send(anns, friends::kAccept("simplebob"));
    EXPECT_THAT(ann.take(annsCore), IsEmpty());
    // The request reaches bob in the room they share, with ann's member id first. The friend lists
    // below go to the core rooms instead.
    EXPECT_THAT(bob.take(bobs), ElementsAre(Message{"privmsg", {Integer{1}, "frq", "ann"}}));

    bob.send(bobs, friends::kAccept("simpleann"));
    EXPECT_THAT(ann.take(annsCore), ElementsAre(core::kFriendList("simplebob")));
    EXPECT_THAT(bob.take(bobsCore), ElementsAre(core::kFriendList("simpleann")));
}

}  // namespace
}  // namespace pomvale::server::test
