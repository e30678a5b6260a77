/*
 * Raises a dog in the pet room and checks its needs, its owner's items and who may touch it.
 * Answers are read strictly in order with next(), so a message that the room should ignore is
 * proved to be ignored when the following answer is the one expected. A dog moves between two
 * items, "dogcage" and "doge", and the tests read these from the store and not from the client.
 * Time passes only when the server is told to leap or advance.
 */
#include <nlohmann/json.hpp>

#include "protocol/rooms/items.h"
#include "protocol/rooms/pet.h"
#include "server/server_fixture.h"
#include "server/store/transfers.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::pet;
using nlohmann::json;
constexpr Integer kHour = 3600;

class PetRoomTest : public ServerTest {
protected:
    // Takes the greeting as well. If the dog has a name already, its stats come next, and the
    // caller has to read them.
    Channel enter() {
        const Channel room = ann().join({"", std::string(kRoomType)});
        EXPECT_EQ(ann().next(room), kWelcome());
        return room;
    }
    /// The needs in the next "stats", which must be the next message.
    Needs statsNext(Client& client, Channel room) {
        const Message message = client.next(room);
        const auto stats = kStats.read(message);
        EXPECT_TRUE(stats) << message.type;
        // If the message is something else, the test has failed already, and empty needs are
        // returned so that it can go on without reading a missing value.
        return stats ? needsOf(std::get<0>(*stats)) : Needs{};
    }
    // Fits only messages that the room answers with stats. One that is ignored would leave next()
    // with nothing of its own to read.
    Needs ask(Channel room, const Message& message) {
        ann().send(room, message);
        return statsNext(ann(), room);
    }
    /// A dog named Rex, out of its cage, in the room that is returned.
    Channel freeRex() {
        op.give("ann", "dogcage");
        const Channel room = enter();
        ann().send(room, kGiveBirth("Rex"));
        EXPECT_EQ(ann().next(room), kBorn());
        statsNext(ann(), room);
        ann().send(room, kFree());
        EXPECT_EQ(ann().next(room), kUpdateVault());
        statsNext(ann(), room);
        return room;
    }
    json itemsOf(const std::string& name) { return op.dump(name)["items"]; }
    Client& ann() { return *ann_; }

    // Logs in after the base class has been built, so the server is running by then.
    std::optional<Client> ann_{player("ann")};
};

TEST_F(PetRoomTest, ANewDogIsNamedBornAndLetOutOnce) {
    op.give("ann", "dogcage");
    const Channel room = enter();
    // A separator, one letter, eleven letters, a tab and nothing. None of them uses up the birth:
    // the good name below is still taken.
    for (const char* name : {"a;b", "R", "Rexalotlong", "Re\tx", ""}) {
        ann().send(room, kGiveBirth(name));
        EXPECT_EQ(ann().next(room), kFreeError()) << name;
    }
    ann().send(room, kGiveBirth("Rüdiger"));
    EXPECT_EQ(ann().next(room), kBorn());
    EXPECT_EQ(statsNext(ann(), room), (Needs{.name = "Rüdiger", .mood = 50, .hunger = 25, .waterSeconds = kFullBowl}));
    ann().send(room, kGiveBirth("Max"));
    EXPECT_EQ(ann().next(room), kFreeError()) << "it has its name";

    // The gentle landing adds 20 to the 50 a new dog starts with.
    EXPECT_EQ(ask(room, kHappy(kLandedGently)).mood, 70) << "the landing counts while the dog is caged";
    // Gets no answer: the next message is the one for the release.
    ann().send(room, kHappy(kLandedHard));
    ann().send(room, kFree());
    EXPECT_EQ(ann().next(room), kUpdateVault());
    EXPECT_EQ(statsNext(ann(), room).mood, 70) << "one landing a visit";
    ann().send(room, kFree());
    EXPECT_EQ(ann().next(room), kFreeError());
    EXPECT_EQ(itemsOf("ann"), (json{{"doge", 1}}));
}

TEST_F(PetRoomTest, NeedsRunOnWhileNobodyLooks) {
    ann().leave(freeRex());
    server->leap(std::chrono::seconds(25 * kHour + 1799));
    Channel room = enter();
    // Hunger rises by one each half hour and mood falls by one each hour. 25 hours and 1799
    // seconds hold 50 full half hours, one second short of the 51st, so hunger is 25 + 50 = 75 and
    // mood 50 - 25 = 25.
    EXPECT_EQ(statsNext(ann(), room), (Needs{.name = "Rex",
                                             .ageSeconds = 25 * kHour + 1799,
                                             .mood = 25,
                                             .hunger = 75,
                                             .absenceSeconds = 25 * kHour + 1799,
                                             .waterSeconds = 0}));
    EXPECT_EQ(ask(room, kFill(Text(kWater), kFullBowl)).waterSeconds, kFullBowl);
    EXPECT_EQ(ask(room, kHunger(kHungerFed)).hunger, 55);
    // This second completes the half hour that was left open at 1799. Feeding took hunger from 75
    // to 55 without restarting the count, so it is now 56.
    server->advance(1s);
    EXPECT_EQ(ask(room, kHappy(10)).hunger, 56) << "a step already begun is not lost to a change";

    server->leap(std::chrono::seconds(400 * 24 * kHour));
    const Needs old = ask(room, kHappy(1));
    // After 400 days mood has stopped at 0 and hunger at 100; the one step up makes the mood 1.
    EXPECT_EQ(std::pair(old.mood, old.hunger), std::pair(Integer{1}, Integer{100}));
    EXPECT_EQ(old.absenceSeconds, 25 * kHour + 1799) << "as the visit began";
}

TEST_F(PetRoomTest, OnlyTheGamesOwnStepsAreTaken) {
    const Channel room = freeRex();
    // Steps of a size the game does not use, extremes that would overflow a sum, too much water, a
    // landing after the dog is out, and values of the wrong type or missing. The room stays silent
    // on all of them, so the next stats belong to the valid step: 50 + 2 = 52.
    for (const Message& message :
         {kHappy(5), kHappy(INT64_MAX), kHappy(-100), kHunger(-21), kHunger(INT64_MIN), kFill(Text(kWater), 1'000'000),
          kFill("coins", kFullBowl), kHappy(kLandedGently), Message{"happy", {Text("20")}}, Message{"hunger", {}}}) {
        ann().send(room, message);
    }
    EXPECT_EQ(ask(room, kHappy(2)).mood, 52) << "nothing before this changed the dog";
    EXPECT_EQ(ask(room, kRename("Bo")).name, "Bo");
    ann().send(room, kRename("Bo;99;99"));
    // The refused rename gets no answer, so another step is needed to see the name.
    EXPECT_EQ(ask(room, kHappy(-2)).name, "Bo");
}

TEST_F(PetRoomTest, PackingPutsTheSameDogBackInItsCage) {
    const Channel room = freeRex();
    ann().send(room, kPack());
    EXPECT_EQ(ann().next(room), kUpdateVault());
    EXPECT_EQ(ann().next(room), kDisconnect());
    // The dog is in its cage by now, so packing again is an error and must not add a second cage.
    ann().send(room, kPack());
    EXPECT_EQ(ann().next(room), kFreeError());
    EXPECT_EQ(itemsOf("ann"), (json{{"dogcage", 1}}));

    ann().leave(room);
    server->leap(std::chrono::seconds(48 * kHour));
    const Channel again = enter();
    EXPECT_EQ(statsNext(ann(), again).absenceSeconds, 0) << "a caged dog misses nobody";
    // Tells the game that this dog has been born before, so packing has kept it and not started a
    // new one.
    EXPECT_EQ(ann().next(again), kNotNew());
}

TEST_F(PetRoomTest, ADogThatHasGoneIsForgotten) {
    Channel room = freeRex();
    ann().leave(room);
    Client bob = player("bob");
    // Bob owns neither a dog nor a cage, and without one the room cannot be joined.
    EXPECT_ANY_THROW(bob.join({"", std::string(kRoomType)}));

    const Channel home = ann().joinCoreRoom();
    ann().send(home, core::kDeleteItem("doge"));
    EXPECT_EQ(ann().next(home), core::kItemDeleted("doge"));
    EXPECT_ANY_THROW(ann().join({"", std::string(kRoomType)}));
    // Refused, after the store has forgotten the dog.
    ann().send(home, core::kDeleteItem("doge"));
    // Waits for the refusal, so that the request is dealt with before the new cage arrives.
    ann().next(home);
    op.give("ann", "dogcage");
    room = enter();
    ann().send(room, kFree());
    EXPECT_EQ(ann().next(room), kFreeError()) << "the new dog has no name yet";
    EXPECT_EQ(itemsOf("ann"), (json{{"dogcage", 1}}));
}

TEST_F(PetRoomTest, ACageOfferedInATradeStaysShut) {
    op.give("ann", "dogcage");
    const Channel room = enter();
    ann().send(room, kGiveBirth("Rex"));
    EXPECT_EQ(ann().next(room), kBorn());
    statsNext(ann(), room);
    // A second connection to the running server's store, to set up a trade without a trading room.
    Database database(folder.path(), false);
    // Kept outside the transaction, because a later one needs it to release the hold.
    transfers::HoldId offer = 0;
    database.transact([&] {
        Transaction tx{database, 0};
        const AccountId account = *tx.db.integer("SELECT id FROM accounts WHERE name = 'ann'");
        offer = transfers::hold(tx, transfers::openDeal(tx, "trade", "test"), account,
                                transfers::Asset::item("dogcage"), 1, "offer");
    });
    // The cage still counts among ann's items, but it is promised to someone else. Letting the dog
    // out would use it up.
    ann().send(room, kFree());
    EXPECT_EQ(ann().next(room), kFreeError());
    EXPECT_EQ(itemsOf("ann"), (json{{"dogcage", 1}}));

    database.transact([&] {
        Transaction tx{database, 0};
        transfers::release(tx, offer);
    });
    ann().send(room, kFree());
    EXPECT_EQ(ann().next(room), kUpdateVault());
    EXPECT_EQ(itemsOf("ann"), (json{{"doge", 1}}));
}

TEST_F(PetRoomTest, EachLooksAfterOnlyTheirOwnDog) {
    op.give("ann", "dogcage");
    const Channel room = ann().post(JoinRoom{"", std::string(kRoomType)});
    // The room's id is needed so that eve can ask for ann's room and not one of her own.
    const std::string id = std::get<Joined>(ann().await(room)).roomId;
    EXPECT_EQ(ann().next(room), kWelcome());
    ann().send(room, kGiveBirth("Rex"));
    EXPECT_EQ(ann().next(room), kBorn());
    const Needs rex = statsNext(ann(), room);

    Client eve = player("eve");
    EXPECT_ANY_THROW(eve.join({id, std::string(kRoomType)})) << "no pet, no seat";
    op.give("eve", "dogcage");
    const Channel seat = eve.join({id, std::string(kRoomType)});
    EXPECT_EQ(eve.next(seat), kWelcome());
    // Every one of these would be valid for an owner or refused with an answer, but from eve's
    // seat they must reach neither ann's dog nor eve's cage.
    for (const Message& message : {kHunger(kHungerFed), kHappy(-20), kHappy(-2), kFree(), kRename("Eve;s"),
                                   kFill(Text(kWater), kFullBowl), kPack()}) {
        eve.send(seat, message);
    }
    // Just ann's own step shows: mood is one higher and the rest is as it was at birth. As this is
    // the next message in her channel, nothing that eve did was announced to her.
    EXPECT_EQ(ask(room, kHappy(1)), (Needs{rex.name, 0, rex.mood + 1, rex.hunger, 0, kFullBowl}));
    EXPECT_EQ(itemsOf("ann"), (json{{"dogcage", 1}}));
    EXPECT_EQ(itemsOf("eve"), (json{{"dogcage", 1}}));
}

}  // namespace
}  // namespace pomvale::server::test
