/*
 * Checks that a visitor who joins another player's pet room by its id can change neither the dog
 * nor either player's items. The dog is snapshotted before the visit, then a batch of messages
 * goes straight through the visitor's connection, and the dog, items and ledgers are compared
 * afterwards.
 */
#include "net/rooms.h"
#include "play/pet_playground.h"
#include "protocol/rooms/pet.h"

namespace pomvale::test {
namespace {

using namespace protocol::pet;

using HostilePetOwner = PetRoom;

TEST_F(HostilePetOwner, CannotFeedAnothersDogOrSetItsFigures) {
    Seat& ann = letOut();
    const std::string room = window(ann).home().roomId();
    const Json before = pet();
    Seat& eve = join("eve");
    backend.give("eve", "dogcage");
    Scope visit(eve.game().scheduler);
    net::RoomConnection seat;
    eve.root().client.rooms.createJoinRoom(
        visit, {.id = room, .type = kRoomType}, [&](net::RoomConnection joined) { seat = std::move(joined); },
        [](const net::Error&) {});
    backend.play(1s);
    // Without a live seat the dog would stay unchanged for the wrong reason, as no message would
    // reach it.
    ASSERT_TRUE(seat.connected());
    for (const protocol::Message& message :
         {kHunger(kHungerFed), kHappy(kLandedHard), kHappy(-2), kHappy(INT64_MIN), kFill("water", kFullBowl), kPack(),
          kFree(), kRename("Eve"), kGiveBirth("Eve;0;0"), protocol::Message{"happy", {protocol::Text("-20")}}}) {
        seat.send(message);
    }
    backend.play(1s);
    EXPECT_EQ(pet(), before);
    EXPECT_EQ(backend.dump("ann")["items"], Json::object({{"doge", 1}}));
    EXPECT_EQ(backend.dump("eve")["items"], Json::object({{"dogcage", 1}}));
    expectLedgerAddsUp("ann");
    expectLedgerAddsUp("eve");
}

}  // namespace
}  // namespace pomvale::test
