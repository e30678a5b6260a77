// Rooms that outlive their members and the server's restarts, shown on a room type made for the purpose.

#include "server/rooms/room.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;

// A shape builds a message when called, as `kHour(3)`, and takes one apart with `read`.
constexpr Shape<Integer> kHour{"hour"};
constexpr Shape<> kGone{"gone"};

/// Counts the hours on its own beat, whether anybody watches or not, and keeps the count.
class Sundial final : public Room {
public:
    // The room goes on from the hour that it saved in an earlier life. A new room has no saved
    // text, and `std::stoi` would throw on an empty one.
    explicit Sundial(const RoomSetup& setup)
        : Room(setup), hours_(setup.storedState.empty() ? 0 : std::stoi(setup.storedState)) {
        // The beat is set up with the room itself and so needs no member to start it.
        stepEvery(1s);
    }

private:
    void onJoin(Member& member, const Applicant&) override { member.send(kHour(hours_)); }
    void onMessage(Member&, const Message&) override {}
    void onStep() override {
        // The hour is counted up here alone, so the saved text and the broadcast below agree.
        saveState(std::to_string(++hours_));
        broadcast(kHour(hours_));
    }

    Integer hours_;
};

class ResidentRoomTest : public ServerTest {
protected:
    ResidentRoomTest() {
        // `sundial_square` is opened at every start, other sundials when somebody asks for them.
        // The type is known to the server only after the restart below.
        options.extraRoomTypes = {{.name = "sundial",
                                   .make = makeRoom<Sundial>,
                                   .idPrefixes = {"sundial"},
                                   .resident = true,
                                   .residentIds = {"sundial_square"}}};
        restart();
    }

    /// The hour that the room tells a newcomer.
    Integer hourIn(Client& client, const std::string& id) {
        const Channel room = client.join({id, "sundial"});
        const Messages told = client.take(room);
        // Leaving again keeps `onlineUsers` at 0 in the listings that follow.
        client.leave(room);
        return std::get<0>(kHour.read(told.at(0)).value());
    }

    std::string listing(Client& client) {
        std::string text;
        for (const RoomInfo& room : client.expect<RoomList>(ListRooms{"sundial", 10}).rooms) {
            text += room.id + "=" + std::to_string(room.onlineUsers) + " ";
        }
        return text;
    }
};

TEST_F(ResidentRoomTest, KeepsItsBeatWhileEmptyAndResumesAfterARestart) {
    server->advance(5s);
    Client ann = player("ann");
    EXPECT_EQ(listing(ann), "sundial_square=0 ") << "made at the start";
    EXPECT_EQ(hourIn(ann, "sundial_square"), 5);

    const Channel watching = ann.join({"sundial_garden", "sundial"});
    server->advance(2s);
    // The 0 is the greeting from `onJoin`; 1 and 2 are the two beats.
    EXPECT_THAT(ann.take(watching), ElementsAre(kHour(0), kHour(1), kHour(2)));
    ann.leave(watching);
    server->advance(1s);
    EXPECT_EQ(listing(ann), "sundial_garden=0 sundial_square=0 ") << "kept while empty";

    // By now the square has counted 5 + 2 + 1 = 8 hours and the garden 2 + 1 = 3. Both saved at
    // each step, so the restart loses nothing. The garden then stands still at 3 until bob asks
    // for it.
    restart();
    Client bob = player("bob");
    EXPECT_EQ(listing(bob), "sundial_square=0 ") << "one made when asked for comes back when asked for again";
    EXPECT_EQ(hourIn(bob, "sundial_square"), 8);
    EXPECT_EQ(hourIn(bob, "sundial_garden"), 3);
    server->advance(1s);
    EXPECT_EQ(hourIn(bob, "sundial_square"), 9);
}

constexpr Shape<Text> kFound{"found"};

/// Leaves a note in the store when it is disposed of.
class Guestbook final : public Room {
public:
    using Room::Room;

private:
    void onMessage(Member&, const Message&) override {}
    // The note can be read back only if the state saved at this late point still reaches the
    // store.
    void onDispose() override { saveState("disposed"); }
};

/// Reads out the state that it was made with.
class Reader final : public Room {
public:
    explicit Reader(const RoomSetup& setup) : Room(setup), found_(setup.storedState) {}

private:
    void onJoin(Member& member, const Applicant&) override { member.send(kFound(found_)); }
    void onMessage(Member&, const Message&) override {}

    std::string found_;
};

TEST_F(ServerTest, AnOrdinaryRoomIsDisposedOfAfterItsLastMemberHasLeft) {
    // State is kept by room id, whatever the type, so a `reader` opened as `book` finds what the
    // `guestbook` of that id left behind.
    options.extraRoomTypes = {{.name = "guestbook", .make = makeRoom<Guestbook>},
                              {.name = "reader", .make = makeRoom<Reader>, .resident = true}};
    restart();
    Client ann = player("ann"), bob = player("bob");
    const Channel anns = ann.join({"book", "guestbook"});
    const Channel bobs = bob.join({"book", "guestbook"});
    ann.leave(anns);
    // Ann has left but bob has not, so the guestbook is still open and its id cannot be used for
    // another type.
    EXPECT_EQ(bob.errorOf(JoinRoom{"book", "reader"}).type, "Bad room name") << "still open";
    bob.leave(bobs);
    // The same request now succeeds, since bob was the last member and his leaving has freed the
    // id.
    const Channel reading = bob.join({"book", "reader"});
    EXPECT_THAT(bob.take(reading), ElementsAre(kFound("disposed")));
}

}  // namespace
}  // namespace pomvale::server::test
