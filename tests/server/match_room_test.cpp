/*
 * Plays matches between three players on a clock that the tests move by hand, and checks what the
 * players hear, how they are ranked and where their coins go. A match begins with a booking made
 * in a desk room; then the players join, send their profiles and race. The tests watch the room
 * mainly through ann: messages wait at her client until heard() takes them, so the order of
 * advancing and hearing is part of each timing check. Coins are read from two sides, the client's
 * vault and the operator's dump of the store.
 */
#include <fmt/core.h>

#include <deque>
#include <limits>
#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/match.h"
#include "server/harness/booking_desk.h"
#include "server/harness/racer.h"
#include "server/server_fixture.h"
#include "server/store/wagers.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::match;
using testing::_;
using testing::Contains;
using testing::MatchesRegex;
using testing::Not;

const JoinRoom kMatch{"publicgame_1", "mpmatch"};

// One player at the table: the connection, the racer that makes scores with their proofs, and the
// channels of the rooms joined so far.
struct Entrant {
    void join() { room = client.join(kMatch); }
    void enter(const std::string& profile = "{}") {
        join();
        say(kMyAccount(profile, kGroupCount));
    }
    void say(Message message) { client.send(room, std::move(message)); }
    /// Dies after a run of `frames` frames, which it proves, and returns the score it made.
    int die(int frames) {
        // Takes the waiting messages so that the racer has sifted them before it runs. What they
        // said is dropped here, so a test that cares must call heard() before die().
        heard();
        const auto [proof, score] = racer.run(frames);
        say(kDie.said(score, 1, 2, 3, 4));
        say(kRaceProof(racer.ticket(), proof.text()));
        return score;
    }
    Messages heard() {
        // The racer keeps back what is meant for it and the rest is returned. The exchange empties
        // the list, so no message is reported twice.
        for (Message& message : racer.sift(client.take(room))) unread.push_back(std::move(message));
        return std::exchange(unread, {});
    }

    Client client;
    Racer racer;
    Messages unread;
    Channel room = 0;
    // Zero means not joined yet. book() and claim() test these two channels to join the desk and
    // the core room once and reuse them for later matches.
    Channel desk = 0;
    Channel core = 0;
};

class MatchRoomTest : public ServerTest {
protected:
    MatchRoomTest() {
        options.extraRoomTypes = {BookingDesk::type()};
        // Comes after the option, so that the restarted server knows the desk, and before the
        // players, so that they connect to that server.
        restart();
        for (const char* name : {"ann", "bob", "cat"}) all.push_back({player(name)});
    }

    // Brings everybody to the desk before cat sends the booking for kMatch's room id. "battle" is
    // played for points, and "wager50" makes each player bet 50 coins.
    void book(const std::string& gameType = "battle") {
        for (Entrant& entrant : all) {
            if (!entrant.desk) entrant.desk = entrant.client.join({"desk", Text(BookingDesk::kRoomType)});
        }
        cat().client.send(cat().desk, BookingDesk::kBook(kMatch.roomId, gameType));
    }

    void startRunning() {
        book();
        for (Entrant& entrant : all) entrant.enter();
        // One second until the spawn, two until the first countdown, then three steps of a second
        // each: 1 + 2 + 3 = 6, the same times that the first test checks one by one.
        server->advance(6s);
        for (Entrant& entrant : all) ASSERT_EQ(entrant.heard().back(), kStartRoundRun());
    }

    /// Lets `time` pass, and returns what ann hears in its last millisecond. Before that she must hear nothing.
    Messages exactlyAfter(Millis time) {
        // Drops what was said earlier, so that only messages caused by the passing time are
        // judged.
        ann().heard();
        server->advance(time - 1ms);
        EXPECT_THAT(ann().heard(), IsEmpty());
        server->advance(1ms);
        return ann().heard();
    }

    // The countdown is heard three times, a second apart, and then the run starts, so a call moves
    // the clock by `time` plus three seconds.
    void expectRoundAfter(Millis time) {
        EXPECT_THAT(exactlyAfter(time), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kRoundCountdown()));
        EXPECT_THAT(exactlyAfter(1s), ElementsAre(kStartRoundRun()));
    }

    /// A round whose runs have lasted a second, in which each dies after so many frames. Keeps the scores.
    Messages roundWith(std::array<int, 3> frames) {
        server->advance(kRunLength);
        // Deaths come in the order ann, bob, cat, whatever the join order was, and the scores are
        // summed by that same index.
        for (std::size_t i = 0; i < all.size(); ++i) scores[i] += all[i].die(frames[i]);
        // The round ends two and a half seconds after the last death. The relayed deaths are
        // dropped at the start of exactlyAfter(), which leaves just the result.
        return exactlyAfter(2500ms);
    }

    /// Everybody starts with 100 coins and bets 50 of them, and `winner` wins every round, up to the match's end.
    void raceForCoins(Entrant& winner) {
        for (const char* name : {"ann", "bob", "cat"}) op.setCoins(name, 100);
        betOnARunningMatch();
        for (int round = 1; round <= kRounds; ++round) {
            server->advance(kRunLength);
            // Compares addresses, so `winner` must be a reference into `all`, as ann(), bob() and
            // cat() return it.
            for (Entrant& entrant : all) entrant.die(&entrant == &winner ? 20 : 5);
            server->advance(2500ms);
            if (round == kRounds) break;
            for (Entrant& entrant : all) entrant.say(kReady.said());
            // One second after everybody is ready the countdown begins, and it takes three more.
            // The last round skips this, because the end of the match follows it and not another
            // run.
            server->advance(4s);
        }
        server->advance(kBreakLength);
        ASSERT_TRUE(winner.client.wasExpelled(winner.room));
    }
    // Bets are placed once the run has begun. Each player needs 50 coins beforehand, or the room
    // turns them away at the door.
    void betOnARunningMatch() {
        book("wager50");
        for (Entrant& entrant : all) entrant.enter();
        server->advance(6s);
        for (Entrant& entrant : all) entrant.client.expect(Debit{50, "Wager bet"});
    }

    /// Whether the core room takes the game's "addcoins".
    static bool claim(Entrant& entrant, Integer amount, const std::string& reason) {
        if (!entrant.core) entrant.core = entrant.client.joinCoreRoom();
        entrant.client.send(entrant.core, protocol::core::kAddCoins(amount, reason));
        // Compares everything that was waiting in the core room with a single acceptance, so a
        // refusal gives false, and so does an acceptance with another message beside it.
        return entrant.client.take(entrant.core) == Messages{protocol::core::kCoinsAdded(true)};
    }
    /// Each player's coins as the store has them, and as the ledger adds them up.
    std::vector<std::int64_t> balances() {
        std::vector<std::int64_t> coins;
        for (const char* name : {"ann", "bob", "cat"}) {
            const nlohmann::json dump = op.dump(name);
            // The ledger has to explain the whole balance, including the coins an operator set,
            // which have a row of their own. The sums are returned in the order ann, bob, cat.
            std::int64_t booked = 0;
            for (const auto& row : dump["ledger"]) booked += row["coins"].get<std::int64_t>();
            EXPECT_EQ(dump["coins"], booked) << name;
            coins.push_back(booked);
        }
        return coins;
    }
    std::vector<std::string> holdStates(const std::string& name) {
        std::vector<std::string> states;
        // A player without holds gives an empty list. value() returns its result by value, so the
        // loop does not depend on the temporary dump.
        for (const auto& hold : op.dump(name).value("holds", nlohmann::json::array())) states.push_back(hold["state"]);
        return states;
    }

    static constexpr Millis kBreakLength = 1s * kBreakSeconds;
    static constexpr Millis kRunLength = 1s;

    Entrant& ann() { return all[0]; }
    Entrant& bob() { return all[1]; }
    Entrant& cat() { return all[2]; }
    // Indexed in the order ann, bob, cat, which `scores` shares. A player's number in the room
    // comes from the order of joining and can differ.
    std::deque<Entrant> all;
    std::array<int, 3> scores{};
};

TEST_F(MatchRoomTest, AMatchRunsByTheClockAndIsRankedByPointsThenScoreThenJoinOrder) {
    book();
    // Bob joins first on purpose, so the numbers are bob 1, ann 2 and cat 3. This sets join order
    // apart from the order of the booking, in which the names are listed.
    bob().enter();
    ann().enter();
    cat().enter();
    // The last list marks who is in the room already. Cat is still on her way when ann joins,
    // hence "1;1;0".
    EXPECT_THAT(ann().heard(), ElementsAre(kJoinSuccess(2, "simpleann;simplebob;simplecat", "ann;bob;cat", "1;1;0"),
                                           kPlayerJoined(3, "simplecat")));

    const Messages start = exactlyAfter(1s);
    ASSERT_THAT(start, ElementsAre(kPreGameStatus(0), _));
    const auto [ids, xs, profiles, course] = kSpawnAll.read(start[1]).value();
    EXPECT_EQ(ids + " " + xs, "1;2;3 100;140;180");
    // The course is twenty numbers from 0 to 15, nineteen of them followed by a semicolon.
    EXPECT_THAT(course, MatchesRegex("(([0-9]|1[0-5]);){19}([0-9]|1[0-5])"));

    expectRoundAfter(2s);
    // Points count the rivals placed behind: cat gets 2, bob 1, ann 0. Ann and bob lasted equally
    // long, and bob, who died later, is placed ahead.
    EXPECT_THAT(roundWith({5, 5, 9}), ElementsAre(kRoundEnd(1, "3:2;1:1;2:0")));
    // Nobody says they are ready, so the full break of ten seconds passes before the countdown.
    // With everybody ready, as after round two, it begins after one.
    expectRoundAfter(10s);
    // Bob and cat tie on frames, and here cat is ahead although bob joined first, so join order
    // alone does not settle a tie within a round.
    EXPECT_THAT(roundWith({7, 4, 4}), ElementsAre(kRoundEnd(2, "2:2;3:1;1:0")));
    for (Entrant& entrant : all) entrant.say(kReady.said());
    expectRoundAfter(1s);
    EXPECT_THAT(roundWith({3, 4, 2}), ElementsAre(kRoundEnd(3, "1:2;2:1;3:0")));
    for (Entrant& entrant : all) entrant.say(kReady.said());
    const auto [annsScore, bobsScore, catsScore] = scores;
    // The frames are chosen so that every rule is needed. Points are 0+2+1 for ann, 1+0+2 for bob
    // and 2+1+0 for cat, 3 each; frames add up to 15, 13 and 15. Score puts bob last, and joining
    // earlier puts ann ahead of cat.
    ASSERT_TRUE(annsScore == catsScore && bobsScore < annsScore) << annsScore << " " << bobsScore << " " << catsScore;
    // Being ready does not shorten the break after the last round: the final ranking still takes
    // ten seconds.
    EXPECT_THAT(exactlyAfter(10s),
                ElementsAre(kEndGame(fmt::format("2:3:{};3:3:{};1:3:{}", annsScore, catsScore, bobsScore))));
    EXPECT_TRUE(ann().client.wasExpelled(ann().room));
}

TEST_F(MatchRoomTest, TheMissingAreWaitedForTenSeconds) {
    book();
    ann().enter();
    bob().enter();
    // Cat joins but sends no profile, which counts as missing. When the time is up she is put out,
    // and the other two start without her.
    cat().join();
    EXPECT_THAT(exactlyAfter(10s), ElementsAre(kPlayerLeft(3, "simplecat"), kPreGameStatus(1), kPreGameStatus(0), _));
    EXPECT_TRUE(cat().client.wasExpelled(cat().room));
}

TEST_F(MatchRoomTest, OneAloneIsSentHome) {
    book();
    ann().enter();
    EXPECT_THAT(exactlyAfter(10s), ElementsAre(kPreGameStatus(2)));
    // Once the wait is over a booked player can no longer join, even though the room stays open
    // for two more seconds.
    EXPECT_NE(bob().client.errorOf(kMatch).message, "");
    EXPECT_THAT(exactlyAfter(2s), ElementsAre(kCloseRoom()));
}

TEST_F(MatchRoomTest, OnlyBookedPlayersWhoCanPayGetIn) {
    // Without a booking the room id alone opens nothing.
    EXPECT_NE(ann().client.errorOf(kMatch).message, "");
    // Exactly the stake is enough and one coin less is not, which fixes the edge of the check.
    op.setCoins("ann", 50);
    op.setCoins("bob", 49);
    op.set("cat", "mp_permissions", -1);
    book("wager50");
    ann().enter();

    JoinRoom disguised = kMatch;
    // The uid in the join data claims to be bob, but the connection is eve's, and that decides.
    disguised.joinData["uid"] = "simplebob";
    EXPECT_NE(player("eve").errorOf(disguised).message, "");
    EXPECT_NE(ann().client.errorOf(kMatch).message, "");
    EXPECT_NE(cat().client.errorOf(kMatch).message, "");
    // Lack of coins is answered inside the room with a message and not as a join error, so bob has
    // to join before he can hear it.
    bob().join();
    EXPECT_THAT(bob().heard(), ElementsAre(kJoinFail(2, "You don't have enough coins!")));
    EXPECT_THAT(ann().heard(), ElementsAre(_, kPlayerLeft(2, "simplebob")));
}

TEST_F(MatchRoomTest, ProfilesCarryTheTrueNameAndCannotBreakTheList) {
    book();
    ann().enter(R"({"playername":"admin","stats":{"skin":"blue","outfit":{"hat":"fez","shoes":";"}}})");
    bob().enter(R"({"stats":{"skin":"a;b"}})");
    // This is not valid JSON, and its semicolons would split the list. Cat must still get one
    // entry, with her true name.
    cat().enter("[;;");
    const Text profiles = std::get<2>(kSpawnAll.read(exactlyAfter(1s).at(1)).value());
    // The pattern covers the whole text and allows exactly two semicolons, the ones between the
    // three profiles, so one left over from a player's own data makes it fail.
    EXPECT_THAT(profiles, MatchesRegex(R"([^;]*"ann"[^;]*"fez"[^;]*"blue"[^;]*;[^;]*"bob"[^;]*;[^;]*"cat"[^;]*)"));
}

TEST_F(MatchRoomTest, OnlyWhatAGameSaysIsRelayedAndUnderTheTrueSender) {
    startRunning();
    const Number nan = std::numeric_limits<Number>::quiet_NaN();
    // Things a client may not say during a run: the room's own announcements, messages in the form
    // the room sends them, a number that is NaN, chat that is too long or fakes a second line, and
    // calls with unknown, missing or mistyped parts.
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

    // These are taken but corrected. Surplus values are cut off, the name and number become bob's
    // own, a negative score is heard as 0, and the second shockwave and the second death are not
    // passed on.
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
    ann().die(2);
    server->advance(10s);
    bob().say(kPosition.said(1, 2, 10, 0));
    // Chat does not count as a sign of running, while bob's position does. So cat is put out 10 +
    // 5 = 15 seconds after the start, and bob stays.
    cat().say(kChat.said("cat", "talk is not running"));
    EXPECT_THAT(exactlyAfter(5s), ElementsAre(kPlayerLeft(3, "simplecat")));
    bob().die(30);
    EXPECT_THAT(exactlyAfter(2500ms), ElementsAre(kRoundEnd(1, "2:1;1:0")));

    ann().say(kReady.said());
    bob().client.leave(bob().room);
    // Ann is the only one left and she is ready, so the short wait of one second applies; bob's
    // leaving must not hold it up.
    expectRoundAfter(1s);
    server->advance(60s);
    EXPECT_THAT(ann().heard(), Not(Contains(kCloseRoom())));
    EXPECT_TRUE(ann().client.wasExpelled(ann().room));
}

TEST_F(MatchRoomTest, AMatchForPointsPaysEachForTheRivalsBehindThemOnce) {
    startRunning();
    for (int round = 1; round <= kRounds; ++round) {
        server->advance(kRunLength);
        // The same frames in every round put bob ahead of cat and cat ahead of ann each time, so
        // the standings are certain. Ten coins are paid per rival behind: 20, 10 and 0.
        for (std::size_t i = 0; i < all.size(); ++i) all[i].die(std::array{3, 20, 10}[i]);
        server->advance(2500ms);
        if (round == kRounds) break;
        for (Entrant& entrant : all) entrant.say(kReady.said());
        server->advance(4s);
    }
    EXPECT_FALSE(claim(bob(), 20, "MP win")) << "before the match is over";
    server->advance(kBreakLength);

    EXPECT_FALSE(claim(ann(), 10, "MP win")) << "last, with nobody behind";
    // A wrong amount is refused outright, not reduced to what is due, and it does not use up the
    // claim: the right amount is taken next.
    EXPECT_FALSE(claim(cat(), 20, "MP win")) << "one rival behind";
    EXPECT_TRUE(claim(cat(), 10, "MP win"));
    EXPECT_TRUE(claim(bob(), 20, "MP win"));
    EXPECT_FALSE(claim(bob(), 20, "MP win")) << "paid once";
    EXPECT_THAT(balances(), ElementsAre(0, 20, 10));
}

TEST_F(MatchRoomTest, BetsAreHeldUntilTheWinnerClaimsAtMostThePotOnce) {
    raceForCoins(bob());
    EXPECT_EQ(ann().client.vault.coins, 50) << "the game sees its bet gone";
    EXPECT_THAT(holdStates("ann"), ElementsAre("held"));
    // A held bet lowers what the client may spend, 100 - 50 = 50, but the ledger gets its row only
    // when the bet is settled.
    EXPECT_THAT(balances(), ElementsAre(100, 100, 100)) << "and yet the bets are still in the vaults";

    EXPECT_FALSE(claim(ann(), 150, "MP wager win")) << "not the winner by the room's standings";
    // The pot is three bets of 50, so 150 is the most that can be claimed.
    EXPECT_FALSE(claim(bob(), 151, "MP wager win")) << "more than the pot";
    EXPECT_FALSE(claim(bob(), 50, "Wager refund")) << "the match was not called off";
    EXPECT_TRUE(claim(bob(), 150, "MP wager win"));
    EXPECT_FALSE(claim(bob(), 150, "MP wager win")) << "paid once";
    EXPECT_TRUE(claim(ann(), 0, "MP wager fail"));

    // Each loser has 100 - 50 = 50, and bob has 100 - 50 + 150 = 200.
    EXPECT_THAT(balances(), ElementsAre(50, 200, 50));
    EXPECT_EQ(bob().client.vault.coins, 200);
    for (const char* name : {"ann", "bob", "cat"}) EXPECT_THAT(holdStates(name), ElementsAre("settled")) << name;
    const nlohmann::json ledger = op.dump("bob")["ledger"];
    ASSERT_EQ(ledger.size(), 3u);
    EXPECT_EQ(ledger[1]["reason"].get<std::string>() + " " + ledger[2]["reason"].get<std::string>(),
              "Wager bet MP wager win");
    // Bet and win share one deal, and ann's bet belongs to it too, so the whole pot can be
    // followed through the ledgers.
    EXPECT_EQ(ledger[1]["deal"], ledger[2]["deal"]);
    EXPECT_EQ(op.dump("ann")["ledger"][1]["deal"], ledger[1]["deal"]);
}

TEST_F(MatchRoomTest, BetsThatNobodyWinsGoBackToTheirOwners) {
    // The players leave a match that has begun.
    for (const char* name : {"ann", "bob", "cat"}) op.setCoins(name, 100);
    betOnARunningMatch();
    EXPECT_EQ(ann().client.errorOf(Debit{50, "Wager bet"}).message, "Your bet on this match is placed already.");
    for (Entrant& entrant : all) entrant.client.leave(entrant.room);
    ann().client.sync();
    EXPECT_EQ(ann().client.vault.coins, 100);
    EXPECT_FALSE(claim(ann(), 51, "Wager refund"));
    // The claim is accepted but adds nothing: the released bet had not left the vault, so the
    // balance stays at 100 and not 150.
    EXPECT_TRUE(claim(ann(), 50, "Wager refund"));
    EXPECT_THAT(balances(), ElementsAre(100, 100, 100));
    EXPECT_THAT(holdStates("ann"), ElementsAre("released"));

    // The winner never claims the pot.
    raceForCoins(cat());
    // An unclaimed pot is given up after this time. The bets are released, and the winner's claim
    // then comes too late.
    server->advance(wagers::kClaimTime);
    EXPECT_FALSE(claim(cat(), 150, "MP wager win"));
    EXPECT_THAT(balances(), ElementsAre(100, 100, 100));
    EXPECT_THAT(holdStates("cat"), ElementsAre("released", "released"));

    // The server stops during a match.
    betOnARunningMatch();
    // From here on ann(), bob() and cat() must not be called, which is why bob logs in anew below.
    all.clear();
    restart();
    EXPECT_THAT(balances(), ElementsAre(100, 100, 100));
    // One hold for each of the three matches in this test, none of them settled.
    EXPECT_THAT(holdStates("bob"), ElementsAre("released", "released", "released"));
    Client bob = player("bob");
    bob.expect(RefreshVault{});
    EXPECT_EQ(bob.vault.coins, 100);
}

}  // namespace
}  // namespace pomvale::server::test
