#include <deque>
#include <limits>
#include <nlohmann/json.hpp>

#include "protocol/rooms/match.h"
#include "server/harness/booking_desk.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::match;
using testing::_;
using testing::Contains;
using testing::MatchesRegex;
using testing::Not;

const JoinRoom kMatch{"publicgame_1", "mpmatch"};

struct Entrant {
    void join() { room = client.join(kMatch); }
    void enter(const std::string& profile = "{}") {
        join();
        say(kMyAccount(profile, kGroupCount));
    }
    void say(Message message) { client.send(room, std::move(message)); }
    void die(Integer score) { say(kDie.said(score, 1, 2, 3, 4)); }
    Messages heard() { return client.take(room); }

    Client client;
    Channel room = 0;
};

class MatchRoomTest : public ServerTest {
protected:
    MatchRoomTest() {
        options.extraRoomTypes = {BookingDesk::type()};
        restart();
        for (const char* name : {"ann", "bob", "cat"}) all.push_back({player(name)});
    }

    void book(const std::string& gameType = "battle") {
        Channel desk = 0;
        for (Entrant& entrant : all) desk = entrant.client.join({"desk", Text(BookingDesk::kRoomType)});
        cat().client.send(desk, BookingDesk::kBook(kMatch.roomId, gameType));
    }

    void startRunning() {
        book();
        for (Entrant& entrant : all) entrant.enter();
        server->advance(6s);
        for (Entrant& entrant : all) ASSERT_EQ(entrant.heard().back(), kStartRoundRun());
    }

    /// Lets `time` pass, and returns what ann hears in its last millisecond. Before that she must hear nothing.
    Messages exactlyAfter(Millis time) {
        ann().heard();
        server->advance(time - 1ms);
        EXPECT_THAT(ann().heard(), IsEmpty());
        server->advance(1ms);
        return ann().heard();
    }

    void expectRoundAfter(Millis time) {
        EXPECT_THAT(exactlyAfter(time), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kStartRoundRun()));
    }

    Messages roundWith(std::array<Integer, 3> scores) {
        for (std::size_t i = 0; i < all.size(); ++i) all[i].die(scores[i]);
        return exactlyAfter(2500ms);
    }

    Entrant& ann() { return all[0]; }
    Entrant& bob() { return all[1]; }
    Entrant& cat() { return all[2]; }
    std::deque<Entrant> all;
};

TEST_F(MatchRoomTest, AMatchRunsByTheClockAndIsRankedByPointsThenScoreThenJoinOrder) {
    book();
    bob().enter();
    ann().enter();
    cat().enter();
    EXPECT_THAT(ann().heard(), ElementsAre(kJoinSuccess(2, "simpleann;simplebob;simplecat", "ann;bob;cat", "1;1;0"),
                                           kPlayerJoined(3, "simplecat")));

    const Messages start = exactlyAfter(1s);
    ASSERT_THAT(start, ElementsAre(kPreGameStatus(0), _));
    const auto [ids, xs, profiles, course] = kSpawnAll.read(start[1]).value();
    EXPECT_EQ(ids + " " + xs, "1;2;3 100;140;180");
    EXPECT_THAT(course, MatchesRegex("(([0-9]|1[0-5]);){19}([0-9]|1[0-5])"));

    expectRoundAfter(2s);
    EXPECT_THAT(roundWith({50, 50, 90}), ElementsAre(kRoundEnd(1, "3:2;1:1;2:0")));
    expectRoundAfter(10s);
    EXPECT_THAT(roundWith({70, 40, 40}), ElementsAre(kRoundEnd(2, "2:2;3:1;1:0")));
    for (Entrant& entrant : all) entrant.say(kReady.said());
    expectRoundAfter(1s);
    EXPECT_THAT(roundWith({30, 35, 20}), ElementsAre(kRoundEnd(3, "1:2;2:1;3:0")));
    for (Entrant& entrant : all) entrant.say(kReady.said());
    EXPECT_THAT(exactlyAfter(10s), ElementsAre(kEndGame("2:3:150;3:3:150;1:3:125")));
    EXPECT_TRUE(ann().client.wasExpelled(ann().room));
}

TEST_F(MatchRoomTest, TheMissingAreWaitedForTenSeconds) {
    book();
    ann().enter();
    bob().enter();
    cat().join();
    EXPECT_THAT(exactlyAfter(10s), ElementsAre(kPlayerLeft(3, "simplecat"), kPreGameStatus(1), kPreGameStatus(0), _));
    EXPECT_TRUE(cat().client.wasExpelled(cat().room));
}

TEST_F(MatchRoomTest, OneAloneIsSentHome) {
    book();
    ann().enter();
    EXPECT_THAT(exactlyAfter(10s), ElementsAre(kPreGameStatus(2)));
    EXPECT_NE(bob().client.errorOf(kMatch).message, "");
    EXPECT_THAT(exactlyAfter(2s), ElementsAre(kCloseRoom()));
}

TEST_F(MatchRoomTest, OnlyBookedPlayersWhoCanPayGetIn) {
    EXPECT_NE(ann().client.errorOf(kMatch).message, "");
    op.setCoins("ann", 50);
    op.setCoins("bob", 49);
    op.set("cat", "mp_permissions", -1);
    book("wager50");
    ann().enter();

    JoinRoom disguised = kMatch;
    disguised.joinData["uid"] = "simplebob";
    EXPECT_NE(player("eve").errorOf(disguised).message, "");
    EXPECT_NE(ann().client.errorOf(kMatch).message, "");
    EXPECT_NE(cat().client.errorOf(kMatch).message, "");
    bob().join();
    EXPECT_THAT(bob().heard(), ElementsAre(kJoinFail(2, "You don't have enough coins!")));
    EXPECT_THAT(ann().heard(), ElementsAre(_, kPlayerLeft(2, "simplebob")));
}

TEST_F(MatchRoomTest, ProfilesCarryTheTrueNameAndCannotBreakTheList) {
    book();
    ann().enter(R"({"playername":"admin","stats":{"skin":"blue","outfit":{"hat":"fez","shoes":";"}}})");
    bob().enter(R"({"stats":{"skin":"a;b"}})");
    cat().enter("[;;");
    const Text profiles = std::get<2>(kSpawnAll.read(exactlyAfter(1s).at(1)).value());
    EXPECT_THAT(profiles, MatchesRegex(R"([^;]*"ann"[^;]*"fez"[^;]*"blue"[^;]*;[^;]*"bob"[^;]*;[^;]*"cat"[^;]*)"));
}

TEST_F(MatchRoomTest, OnlyWhatAGameSaysIsRelayedAndUnderTheTrueSender) {
    startRunning();
    const Number nan = std::numeric_limits<Number>::quiet_NaN();
    for (const Message& forged : Messages{kEndGame("2:9:9"),
                                          kCloseRoom(),
                                          kPlayerLeft(3, "simplecat"),
                                          kJoinFail(1, "bye"),
                                          kDie.heard(3, 0, 0, 0, 0, 0),
                                          kJump.said(nan, 0),
                                          kReady.said(),
                                          kChat.said("bob", Text(5000, 'x')),
                                          kChat.said("bob", "hi\nann: I give up"),
                                          kHeyThere(99, "", ""),
                                          {"pubmsg", {"PlayerLeft", "simplecat"}},
                                          {"pubmsg", {"move", "left"}},
                                          {"pubmsg", {"die"}},
                                          {"pubmsg", {}}}) {
        bob().say(forged);
    }
    EXPECT_THAT(ann().heard(), IsEmpty());

    for (const Message& message : Messages{{"pubmsg", {"move", Integer{1}, "extra"}},
                                           kChat.said("cat", "hi"),
                                           kHeyThere(1, "simplecat", "cat"),
                                           kShockwave.said(1, 2),
                                           kShockwave.said(1, 2),
                                           kDie.said(-5, 1, 2, 3, 4),
                                           kDie.said(900, 1, 2, 3, 4)}) {
        bob().say(message);
    }
    EXPECT_THAT(ann().heard(),
                ElementsAre(kMove.heard(2, 1), kChat.heard(2, "bob", "hi"), kHeyThere(2, "simplebob", "bob"),
                            kShockwave.heard(2, 1, 2), kDie.heard(2, 0, 1, 2, 3, 4)));
}

TEST_F(MatchRoomTest, NeitherSilenceNorLeavingStallsAMatch) {
    startRunning();
    ann().die(10);
    server->advance(10s);
    bob().say(kPosition.said(1, 2, 10, 0));
    cat().say(kChat.said("cat", "talk is not running"));
    EXPECT_THAT(exactlyAfter(5s), ElementsAre(kPlayerLeft(3, "simplecat")));
    bob().die(20);
    EXPECT_THAT(exactlyAfter(2500ms), ElementsAre(kRoundEnd(1, "2:1;1:0")));

    ann().say(kReady.said());
    bob().client.leave(bob().room);
    expectRoundAfter(1s);
    server->advance(60s);
    EXPECT_THAT(ann().heard(), Not(Contains(kCloseRoom())));
    EXPECT_TRUE(ann().client.wasExpelled(ann().room));
}

}  // namespace
}  // namespace pomvale::server::test
