/*
 * Checks how members of the market hall join, walk, sit, chat, gesture and hold up items, and who
 * is let in or past the doorman. Members send what the game would send, and the tests compare what
 * the others receive, since the room decides which messages are passed on and which are dropped in
 * silence. Places come from the same map that the server's rules are checked against, so a test
 * has to walk a member to an object before using it. Members are numbered from 1 in the order of
 * joining.
 */
#include <nlohmann/json.hpp>

#include "catalog/market_map.h"
#include "protocol/rooms/market.h"
#include "server/store/accounts.h"
#include "server/store/database.h"
#include "server/store/marketplace_deals.h"
#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Message;

// The defaults belong with hall(), which supplies the walking targets for this room; a room with
// another map would need other targets.
protocol::JoinRoom marketRoom(const std::string& id = "MarketRoom_a") {
    return {.roomId = id, .type = std::string(kRoomType), .visible = true, .roomData = {{"clientv", Integer{2}}}};
}

const catalog::market::MarketMap& hall() {
    return *catalog::market::marketMap(0);
}

/// Where the game sends a member that walks to the object.
std::pair<Integer, Integer> walkTo(ObjectType type, int number) {
    const auto& object = *hall().object(type, number);
    const auto target = catalog::market::walkTarget(object, hall().offsetOf(type));
    return {std::lround(target.x), std::lround(target.y)};
}

class MarketRoomTest : public RoomTest<> {
protected:
    MarketRoomTest() : RoomTest(marketRoom()) {}

    /// Walks the member to the object as the game does: the walk, then its end.
    void arriveAt(int id, ObjectType type, int number) {
        const auto [x, y] = walkTo(type, number);
        member(id).send(kRunTo(x, y));
        member(id).send(kDoneRun(x, y));
    }
};

TEST_F(MarketRoomTest, AJoinerLearnsTheRoomInOrder) {
    gather({"ann"});
    Client bob = player("bob");
    // The ";" in the skin and the "&" and "=" in the glasses are separators in the text sent to
    // the room. Both values come out empty below, while the harmless hat is kept.
    op.set("bob", "skin", "red;1");
    op.set("bob", "level", 7);
    op.set("bob", "outfit", {{"hat", "fez"}, {"glasses", "a&b=c"}});
    auto request = marketRoom();
    // A false name in the join data, to show that it is ignored.
    request.joinData = {{"name", protocol::Text("admin")}, {"namehash", protocol::Text("")}};
    const Channel room = bob.join(request);
    const Messages got = bob.take(room);
    ASSERT_GE(got.size(), 5u);
    const auto present = readJoined(got[0]);
    ASSERT_TRUE(present);
    // Ann is 1 and Bob 2. The list of those present holds Ann alone; Bob's own record follows
    // after the map.
    EXPECT_EQ(present->ownId, 2);
    ASSERT_EQ(present->present.size(), 1u);
    EXPECT_EQ(present->present[0].fbname, "ann");
    EXPECT_EQ(got[1], kMap(0));
    const auto own = readUserJoined(got[2]);
    ASSERT_TRUE(own);
    // The login names the player, never the join data; a skin that could break a record is blanked.
    EXPECT_EQ(own->fbname, "bob");
    EXPECT_EQ(own->uid, "simplebob");
    EXPECT_EQ(own->skin, "");
    EXPECT_EQ(own->level, 7);
    EXPECT_EQ(own->outfit, "hat=fez&glasses=&mouth=&shoes=&hands=&back=");
    // A member's position lies above its feet, and it is the feet that must be on the floor, hence
    // the added height.
    EXPECT_TRUE(hall().inMap({static_cast<double>(own->posX), own->posY + catalog::market::kFeetHeight}));
    // Ann is told exactly what Bob is told about himself.
    EXPECT_EQ(readUserJoined(member(1).take().at(0)), own);

    bob.leave(room);
    EXPECT_THAT(member(1).take(), ElementsAre(kUserLeft(2)));
    // Ids are not used twice.
    Client cat = player("cat");
    EXPECT_EQ(readJoined(cat.take(cat.join(marketRoom())).at(0))->ownId, 3);
}

TEST_F(MarketRoomTest, WalksGoToAllAndReportedEndsToTheOthers) {
    gather({"ann", "bob"});
    member(1).send(kRunTo(600, 500));
    EXPECT_THAT(member(1).take(), ElementsAre(kRunToOf(1, 600, 500)));
    EXPECT_THAT(member(2).take(), ElementsAre(kRunToOf(1, 600, 500)));
    // The end may differ from the target of the walk, as 590, 495 does here. The sender gets no
    // echo, because its own game reported the place.
    member(1).send(kDoneRun(590, 495));
    EXPECT_THAT(member(1).take(), IsEmpty());
    EXPECT_THAT(member(2).take(), ElementsAre(kPut(1, 590, 495)));

    // Off the floor nobody walks, and no walk ends behind a wall.
    for (const auto& [x, y] : {std::pair<Integer, Integer>{-5000, 1}, {1LL << 40, -(1LL << 40)}}) {
        // Walk and end are sent for both points, so neither may get through; 2^40 also goes beyond
        // 32 bits.
        member(1).send(kRunTo(x, y));
        member(1).send(kDoneRun(x, y));
    }
    member(1).send(kDoneRun(1000, 200));  // the lounge behind the doorman
    EXPECT_THAT(member(2).take(), IsEmpty());
}

TEST_F(MarketRoomTest, ATableChatReachesOnlyTheTable) {
    gather({"ann", "bob", "cat", "dan"});
    arriveAt(1, ObjectType::Chair, 0);
    member(1).send(kSit(0, 0, 0));
    arriveAt(2, ObjectType::Chair, 1);
    member(2).send(kSit(1, 0, 0));
    // Chairs 0 and 1 share a table, so Cat at chair 4 must not hear what Ann says to Bob.
    arriveAt(3, ObjectType::Chair, 4);  // another table
    member(3).send(kSit(4, 0, 0));
    forget();

    member(1).send(kSendChat("just us"));
    EXPECT_THAT(member(1).take(), ElementsAre(kTableChat(1, "just us")));
    EXPECT_THAT(member(2).take(), ElementsAre(kTableChat(1, "just us")));
    EXPECT_THAT(member(3).take(), IsEmpty());
    EXPECT_THAT(member(4).take(), IsEmpty());

    member(4).send(kSendChat("all of you"));
    // Dan is not seated, so his words go to the whole room, seated members included.
    for (int id = 1; id <= 4; ++id) EXPECT_THAT(member(id).take(), ElementsAre(kChat(4, "all of you"))) << id;

    // Up from the table, back to the room chat, from the last reported place.
    const auto [x, y] = walkTo(ObjectType::Chair, 0);
    member(1).send(kLeaveSeat());
    EXPECT_THAT(member(4).take(), ElementsAre(kPut(1, x, y)));
    // A member's second message right after the first would be dropped as flooding, so some time
    // has to pass.
    server->advance(1s);
    member(1).send(kSendChat("back"));
    EXPECT_THAT(member(4).take(), ElementsAre(kChat(1, "back")));
}

TEST_F(MarketRoomTest, SeatsAreTakenOnceAndNearOnly) {
    gather({"ann", "bob"});
    member(1).send(kSit(0, 0, 0));  // far from the chair
    EXPECT_THAT(member(1).take(), IsEmpty());
    arriveAt(1, ObjectType::Chair, 0);
    member(1).send(kSit(0, 0, 0));
    // The walk, its end and then the seat: the refused try from afar left nothing in between.
    EXPECT_THAT(member(2).take(), ElementsAre(testing::_, testing::_, kSeated(1, 0)));
    // Seated, nobody walks or gestures.
    member(1).send(kRunTo(600, 500));
    member(1).send(kSendGesture("wave", 0, 0));
    EXPECT_THAT(member(2).take(), IsEmpty());

    arriveAt(2, ObjectType::Chair, 0);
    member(2).take();
    // Bob is near enough this time, so it is the taken chair alone that keeps him standing.
    member(2).send(kSit(0, 0, 0));
    EXPECT_THAT(member(2).take(), IsEmpty());
    // Negative, past the last chair and beyond 32 bits: none may be used as an index.
    for (const Integer chair : {Integer{-1}, Integer{99}, Integer{1} << 40}) member(2).send(kSit(chair, 0, 0));
    EXPECT_THAT(member(2).take(), IsEmpty());

    // A leaver's chair is free again.
    member(1).client.leave(member(1).room);
    member(2).take();
    // Bob has stood by the chair since his walk, so he can take it without another one.
    member(2).send(kSit(0, 0, 0));
    EXPECT_THAT(member(2).take(), ElementsAre(kSeated(2, 0)));
}

TEST_F(MarketRoomTest, AJoinerSeesSeatsAndHeldUpItems) {
    gather({"ann", "bob"});
    op.give("bob", "fez");
    arriveAt(1, ObjectType::Chair, 5);
    member(1).send(kSit(5, 0, 0));
    // Bob was given the fez but no trading pass, so this offer must be dropped, for those present
    // and for later joiners.
    member(2).send(kOfferItem("tradingpass"));  // not owned
    member(2).send(kOfferItem("fez"));
    member(2).client.sync();
    EXPECT_THAT(member(1).take(), testing::Contains(kItemOffered(2, "fez")));

    Client cat = player("cat");
    // A joiner gets the current seats and offers as if they had just happened. Contains is used
    // because their order among the other messages does not matter here.
    const Messages got = cat.take(cat.join(marketRoom()));
    member(1).take();
    EXPECT_THAT(got, testing::Contains(kSeated(1, 5)));
    EXPECT_THAT(got, testing::Contains(kItemOffered(2, "fez")));
    EXPECT_THAT(got, testing::Not(testing::Contains(kItemOffered(2, "tradingpass"))));
    EXPECT_THAT(got, testing::Contains(kScreenPicture(1)));

    member(2).send(kStopOffer());
    // The second stop finds nothing held up and is not passed on, so Ann hears of one.
    member(2).send(kStopOffer());
    EXPECT_THAT(member(1).take(), ElementsAre(kOfferStopped(2)));
}

TEST_F(MarketRoomTest, TheDoormanLetsOnlyThoseWithARoleThrough) {
    gather({"ann"});
    Client vic = player("vic");
    // Set before the join. Ann has no such role and serves as the counterexample.
    op.set("vic", "mp_permissions", 11);
    admit(std::move(vic));
    forget();
    const auto& doorman = *hall().object(ObjectType::Doorman, 0);
    arriveAt(1, ObjectType::Doorman, 0);
    member(1).send(kPass(0));
    EXPECT_THAT(member(1).take(), testing::Contains(kDoormanBlocks(0)));

    arriveAt(2, ObjectType::Doorman, 0);
    forget();
    member(2).send(kPass(0));
    // The room moves the member itself, to the point the doorman leads to, and tells everybody;
    // the member sends no walk of its own.
    EXPECT_THAT(member(1).take(), ElementsAre(kDoormanPasses(0), kForcedRun(2, std::lround(doorman.leadsTo.x),
                                                                            std::lround(doorman.leadsTo.y))));
    // On the way back the walk toward the doorman stops at the lounge's edge, and the doorman lets the member out.
    const Integer x = std::lround(doorman.position.x),
                  y = std::lround(doorman.position.y) - 64;  // feet 42 above the doorman
    // First the forced run's end in the lounge is reported, then the walk back to the edge.
    // Without these ends the room would not know the member to be near the doorman from the inner
    // side.
    member(2).send(kDoneRun(std::lround(doorman.leadsTo.x), std::lround(doorman.leadsTo.y)));
    member(2).send(kDoneRun(x, y));
    member(2).send(kPass(0));
    // Four messages in a row: the end in the lounge, the end at the edge, the doorman giving way
    // and a last one whose content is left open.
    EXPECT_THAT(member(1).take(), ElementsAre(testing::_, kPut(2, x, y), kDoormanLetsOut(0), testing::_));
}

TEST_F(MarketRoomTest, GesturesAndChatAreChecked) {
    gather({"ann", "bob"});
    member(1).send(kSendGesture("wave", 9000, 9000));
    const auto& bobSees = member(2).take();
    ASSERT_EQ(bobSees.size(), 1u);
    const auto gesture = kGesture.read(bobSees[0]);
    ASSERT_TRUE(gesture);
    EXPECT_EQ(std::get<1>(*gesture), "wave");
    EXPECT_NE(std::get<2>(*gesture), 9000);  // played where the room knows the avatar to be
    // An unknown gesture, a text one character over the limit of 200 and an empty text are dropped
    // without an answer.
    member(1).send(kSendGesture("dance", 0, 0));
    member(1).send(kSendChat(std::string(201, 'a')));
    member(1).send(kSendChat(""));
    EXPECT_THAT(member(2).take(), IsEmpty());
    member(1).send(kSendChat(std::string(200, 'a')));
    // Follows the accepted message with no time between, so it is dropped; the refused ones before
    // did not use up that turn.
    member(1).send(kSendChat("flood"));
    EXPECT_THAT(member(2).take(), ElementsAre(kChat(1, std::string(200, 'a'))));
}

TEST_F(MarketRoomTest, TheGatesOfTheRoomList) {
    Client ann = player("ann");
    // The permission and the unknown room id are each refused with a message, whose wording is
    // left open.
    op.set("ann", "mp_permissions", -1);
    EXPECT_FALSE(ann.errorOf(marketRoom()).message.empty());
    EXPECT_FALSE(player("bob").errorOf(marketRoom("MarketRoom_z")).message.empty());

    Client cat = player("cat");
    // The saved count matters together with the day of last_played. With today's date ten deals
    // are enough for the refusal.
    op.set("cat", "deals_today", 10);
    op.set("cat", "last_played", static_cast<double>(options.manualClockStart.count()));
    EXPECT_EQ(cat.errorOf(marketRoom()).message, kNeedPassDeals);
    // Yesterday's deals do not count.
    op.set("cat", "last_played", static_cast<double>(options.manualClockStart.count() - 86400));
    EXPECT_EQ(cat.errorOf(marketRoom()).message, "");

    // The server's own count of today's marketplace deals holds, whatever the game saved.
    Database database{folder.path(), false};
    // Stamped with the start of the test's clock, so that these deals fall on the server's today
    // and not on the real date.
    Transaction tx{database, options.manualClockStart.count()};
    database.transact([&] {
        for (int deal = 0; deal < protocol::market::kPassDeals; ++deal)
            marketplace_deals::count(tx, accounts::find(tx, "cat")->id);
    });
    // The saved values still say yesterday, so the refusal comes from the deals counted in the
    // store.
    EXPECT_EQ(cat.errorOf(marketRoom()).message, kNeedPassDeals);
}

}  // namespace
}  // namespace pomvale::server::test
