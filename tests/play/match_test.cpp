/*
 * Plays whole multiplayer matches with several game clients on one test backend, and compares what
 * the players see with what the server has stored. `gather` or `meet` fill `racers`, which the
 * other helpers read, so one of the two comes first. A round then goes from `awaitRun` through
 * falls in the order of the wanted places to `awaitStats`, and ready clicks lead into the next.
 * `awaitResults` follows the last round. The helpers' waits watch the first player's screen only.
 */
#include <limits>

#include "multiplayer/match/match_screen.h"
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

using namespace protocol::match;
using shell::Frame;

// `ann()` to `dan()` are places in the login order, not names: in a match of cat and dan, `ann()`
// is cat's game.
class Match : public MeetingPlace {
protected:
    /// Logs the players in and gets them ready in one group of the lobby, whose countdown then runs.
    void gather(const std::vector<std::string>& names, int bet = 0) {
        racers.clear();
        for (const std::string& name : names) racers.push_back(&inLobby(name));
        for (Seat* seat : racers) search(*seat, bet);
        backend.play(1s);
        for (Seat* seat : racers) seat->click("CLG_w.rdy_btn");
    }
    /// The same, up to the match screen.
    void meet(const std::vector<std::string>& names, int bet = 0) {
        gather(names, bet);
        playUntil([&] { return ann().root().frame() == Frame::kMatch; });
    }

    // Checks before it plays a frame, so a condition that already holds costs no time. After
    // thirty seconds' worth of frames it throws, which fails the test instead of letting it hang.
    void playUntil(const std::function<bool()>& done) {
        for (int frames = 0; !done(); ++frames) {
            if (frames > 30 * kFramesPerSecond) throw std::runtime_error("the match does not move on");
            backend.frames(1);
        }
    }

    static multiplayer::body_mp_1008& body(Seat& seat) {
        return dynamic_cast<multiplayer::body_mp_1008&>(seat.get("body"));
    }
    void awaitRun() {
        // `standing` alone is not enough between rounds: a runner who fell in the last one must be
        // alive again too.
        playUntil([&] { return !body(ann()).race().standing && !body(ann()).race().player.dead; });
    }
    /// Drops a saw on the runner, and plays until the others have heard of it.
    void fell(Seat& seat) {
        // Needs a runner that can be hurt, which is why the first test takes `is_invi` back before
        // ann falls.
        body(seat).apply([](sim::Race& race) { race.prop_list.add(sim::PropKind::Saw, race.player.pos); });
        backend.frames(2);
    }
    /// One round, lost by the first in `order` and won by the last, up to its stats.
    void playRound(const std::vector<Seat*>& order) {
        awaitRun();
        // The two frames inside `fell` keep the falls apart, so the places follow the order given.
        for (Seat* seat : order) fell(*seat);
        awaitStats();
    }
    void awaitStats() {
        playUntil([&] { return ann().shows("roundstats"); });
        backend.play(1s);
    }
    void allReady() {
        // Clicks in the game of everyone in `racers`, so a player who was killed must be taken off
        // the list beforehand.
        for (Seat* seat : racers) seat->click("roundstats.rdy_btn");
    }
    void awaitResults() {
        playUntil([&] { return ann().root().frame() == Frame::kMatchOver; });
        backend.frames(2);
    }

    /// The coins that the server has booked for `name` under `reason`.
    int booked(const std::string& name, const std::string& reason) {
        int sum = 0;
        for (const Json& row : backend.dump(name)["ledger"].elements()) {
            if (row["reason"].text() == reason) sum += row["coins"].integer();
        }
        return sum;
    }
    int coins(const std::string& name) { return backend.dump(name)["coins"].integer(); }
    /// As an award is paid when it is first won, this keeps awards out of a test's sums.
    void fund(const std::string& name, int coins) {
        backend.setCoins(name, coins);
        backend.set(name, "achievements", Json::array({"winner", "loser", "pwned"}));
    }

    Seat& ann() { return *racers[0]; }
    Seat& bob() { return *racers[1]; }
    Seat& cat() { return *racers[2]; }
    Seat& dan() { return *racers[3]; }
    std::vector<Seat*> racers;
};

// Ann wins all three rounds while bob comes second, third and second, so his points are 2 + 1 + 2
// = 5.
TEST_F(Match, FourPlayersRaceThreeRoundsAndArePaidByPlace) {
    backend.give("ann", "powerboost");
    meet({"ann", "bob", "cat", "dan"});
    EXPECT_EQ(ann().text("start_mc.p1_name"), "bob");
    EXPECT_EQ(ann().get("start_mc.p3_there").currentFrame(), 2);
    EXPECT_TRUE(ann().shows("bg_strip"));
    EXPECT_EQ(ann().get("connecting_ov").currentFrame(), 1);

    awaitRun();
    ann().tap(keyOf('B'));
    bob().keyDown(Key::Up);
    backend.frames(6);
    EXPECT_FALSE(ann().shows("pb_sym"));
    // Rivals are copies fed by messages, so ann's may be off by up to 25. As y grows downwards, a
    // bob under 300 is one whose jump has reached dan.
    EXPECT_NEAR(dan().get("body.rival_ann").y, ann().get("body.player").y, 25);
    EXPECT_LT(dan().get("body.rival_bob").y, 300);
    bob().keyUp(Key::Up);
    for (Seat* seat : {&dan(), &cat(), &bob()}) fell(*seat);
    // A score becomes public with the death of its runner: ann reads dan's number, while dan sees
    // question marks for ann, who still runs.
    const std::string dansScore = dan().text("score_txt");
    EXPECT_EQ(ann().text("mp_leaderboard.dan.score_txt"), dansScore);
    EXPECT_EQ(dan().text("mp_leaderboard.ann.score_txt"), "???");
    EXPECT_TRUE(ann().sees("dan died with a score of " + dansScore));
    // Ann must outlive these seconds, or dan would have nobody left to watch.
    body(ann()).apply([](sim::Race& race) { race.player.is_invi = true; });
    backend.play(2500ms);
    EXPECT_EQ(dan().text("mp_fail.score_txt"), dansScore);
    EXPECT_EQ(dan().text("mp_fail.specating_txt"), "ann");
    body(ann()).apply([](sim::Race& race) { race.player.is_invi = false; });
    fell(ann());
    awaitStats();

    bob().fill("roundstats.input_txt", "<font size='90'>gg");
    bob().tap(Key::Enter);
    bob().click("roundstats.rdy_btn");
    backend.frames(5);
    EXPECT_EQ(cat().text("roundstats.chat_txt"), "bob: <font size='90'>gg");
    EXPECT_EQ(cat().text("roundstats.p2.name_txt") + cat().text("roundstats.pup2.pup_innner.txt"), "bob+2");
    EXPECT_GT(cat().get("roundstats.rdy2").currentFrame(), 1);
    for (Seat* seat : {&ann(), &cat(), &dan()}) seat->click("roundstats.rdy_btn");

    awaitRun();
    EXPECT_FALSE(dan().shows("mp_fail") || dan().shows("roundstats") || ann().shows("pb_sym"));
    EXPECT_EQ(ann().text("mp_leaderboard.dan.score_txt"), "???");
    body(cat()).apply([](sim::Race& race) { race.award("destroyer"); });  // Its XP must not get lost either.
    playRound({&dan(), &bob(), &cat(), &ann()});
    allReady();
    playRound({&dan(), &cat(), &bob(), &ann()});
    EXPECT_FALSE(ann().shows("roundstats.rdy_btn"));
    EXPECT_THAT(ann().text("roundstats.timer_txt"), testing::StartsWith("Game will end in "));
    awaitResults();

    EXPECT_EQ(dan().text("res_p2.name_txt") + " " + dan().text("res_p2.points_txt"), "bob Points: 5");
    EXPECT_EQ(bob().text("xpplus_disp.inner.txt") + bob().text("coinsplus_disp.inner.txt"), "+200+20");
    ann().click("okl_btn");
    EXPECT_EQ(ann().root().frame(), Frame::kMenu);
    backend.play(8s);  // The winner's second award waits for the popup of the first.

    // Counts the opponents beaten, from 3 for ann down to 0 for dan, at 100 XP and 10 coins
    // apiece: bob gets 200 and 20 before awards.
    int beaten = 3;
    for (const std::string name : {"ann", "bob", "cat", "dan"}) {
        const Json record = backend.dump(name)["record"];
        const std::vector<std::string> awards = record["achievements"].texts();
        int xp = 100 * beaten, earned = 10 * beaten;
        for (const std::string& id : awards) {
            xp += shell::findAchievement(id)->xp;
            earned += shell::findAchievement(id)->coins;
        }
        // Compares first and lowers `beaten` afterwards, so it has to come after the sums that use
        // this player's number.
        const bool won = beaten-- == 3;
        EXPECT_THAT(awards, testing::IsSupersetOf(won ? std::vector{"winner", "pwned"} : std::vector{"loser"})) << name;
        EXPECT_EQ(record["xp"].integer(), xp) << name;
        EXPECT_EQ(coins(name), earned) << name;
        EXPECT_EQ(record["mp_won"].integer(), won) << name;
        EXPECT_EQ(record["mp_lost"].integer(), !won) << name;
    }
}

// Each pays 50 of 120 and keeps 70. Cat's stake is paid out to nobody: the pot is 50 + 50 = 100,
// and ann ends with 70 + 100 = 170.
TEST_F(Match, AWagerGoesOnWithoutAKilledPlayerWhoseBetIsGone) {
    for (const char* name : {"ann", "bob", "cat"}) fund(name, 120);
    meet({"ann", "bob", "cat"}, 50);
    playUntil([&] { return ann().shows("youreon"); });
    EXPECT_EQ(ann().text("youreon.inner.coins_txt"), "-50 Coins");

    awaitRun();
    fell(bob());
    kill(cat());
    // Cat is last in the list, so `ann()` and `bob()` stay as they were, and `allReady` no longer
    // clicks in a killed game.
    racers.pop_back();
    playUntil([&] { return ann().sees("cat left the game!"); });
    EXPECT_FALSE(ann().find("body.rival_cat") || ann().find("mp_leaderboard.cat"));
    fell(ann());
    awaitStats();
    for (int round = 2; round <= kRounds; ++round) {
        allReady();
        playRound({&bob(), &ann()});
    }
    awaitResults();

    EXPECT_EQ(bob().text("res_p1.coins_txt") + bob().text("res_p2.coins_txt"), "+100 Coins-50 Coins");
    EXPECT_FALSE(bob().shows("res_p3"));
    EXPECT_EQ(booked("ann", "MP wager win"), 100);
    EXPECT_THAT((std::vector{coins("ann"), coins("bob"), coins("cat")}), testing::ElementsAre(170, 70, 70));
    // Says something about wagers only because `fund` has ruled out XP from the awards.
    EXPECT_EQ(ann().root().account.stats->xp, 0);
}

TEST_F(Match, AGameThatAsksMoreThanTheMatchOwesItIsRefusedAndTheWinnerIsPaidOnce) {
    for (const char* name : {"ann", "bob"}) fund(name, 100);
    meet({"ann", "bob"}, 50);
    for (int round = 1; round <= kRounds; ++round) {
        if (round > 1) allReady();
        playRound({&bob(), &ann()});
    }
    awaitResults();
    backend.frames(10);
    EXPECT_EQ(booked("ann", "MP wager win"), 100);

    // A loser's game that claims the pot, and the winner's game that claims it again.
    bob().root().wallet.addCoins(100, "MP wager win");
    ann().root().wallet.addCoins(100, "MP wager win");
    backend.frames(10);
    EXPECT_EQ(bob().takeAlert(), "Couldn't add coins: ");
    EXPECT_EQ(ann().takeAlert(), "Couldn't add coins: ");
    EXPECT_EQ(booked("ann", "MP wager win"), 100);
    // 100 - 50 + 100 = 150 for ann and 100 - 50 = 50 for bob: neither refused claim has moved a
    // coin.
    EXPECT_THAT((std::vector{coins("ann"), coins("bob")}), testing::ElementsAre(150, 50));
}

TEST_F(Match, OnlyABetThatWasTakenIsRefundedToTheLastOneLeft) {
    for (const bool canPay : {true, false}) {
        const std::string stays = canPay ? "ann" : "cat", leaves = canPay ? "bob" : "dan";
        fund(stays, 100);
        fund(leaves, 100);
        meet({stays, leaves}, 100);
        // Emptied once the match screen is up but before the stake is taken, so the payment fails
        // inside the match.
        if (!canPay) backend.setCoins(stays, 0);
        playUntil([&] { return ann().shows("youreon"); });
        kill(bob());
        playUntil([&] { return ann().root().frame() == Frame::kMenu; });
        backend.frames(10);

        EXPECT_EQ(ann().takeAlert(), canPay ? "All players left the game!\nWager Refund: +100 Coins"
                                            : "All players left the game!\nThe game is closed!");
        // A stake of 100 taken and given back makes 100 again. Where nothing was taken a refund
        // would create coins, so 0 must stay 0.
        EXPECT_EQ(coins(stays), canPay ? 100 : 0);
        kill(ann());
    }
}

TEST_F(Match, WhoCannotPayIsSentHomeAndSoIsTheOneLeftAlone) {
    for (const char* name : {"ann", "bob"}) fund(name, 25);
    gather({"ann", "bob"}, 25);
    // One coin short, and only after the lobby has accepted the bet, so it is the later payment
    // that fails.
    backend.setCoins("bob", 24);
    playUntil([&] { return bob().root().frame() == Frame::kMenu; });
    EXPECT_EQ(bob().takeAlert(), "You don't have enough coins!");

    playUntil([&] { return ann().shows("start_mc.wstatus_mc"); });
    EXPECT_EQ(ann().get("start_mc.wstatus_mc").currentFrame(), 3);
    // Frame 3 marks bob, who was sent home; in the match of four, dan stood on frame 2.
    EXPECT_EQ(ann().get("start_mc.p1_there").currentFrame(), 3);
    playUntil([&] { return ann().root().frame() == Frame::kMenu; });
    EXPECT_EQ(ann().takeAlert(), "");
    EXPECT_EQ(coins("ann"), 25);
}

TEST_F(Match, AHostilePlayerNeitherBreaksTheOthersGamesNorStallsThem) {
    meet({"ann", "bob", "eve"});
    awaitRun();
    Seat& eve = *racers[2];
    body(eve).restart();  // Her runner stops for good: from here on she says only what follows.

    // The largest finite double with both signs, and zero: arithmetic on the first two can
    // overflow to infinity.
    const double huge = std::numeric_limits<double>::max();
    for (const double x : {huge, -huge, 0.0}) {
        for (const protocol::Message& message :
             {kPosition.said(x, -x, x, x), kShockwave.said(x, x), kNinjaKick.said(x, x), kLand.said(-x, x),
              kMove.said(std::numeric_limits<protocol::Integer>::min()), kJump.said(x, x), kPowerBoost.said(),
              kChat.said("ann", "\xff<br>\n"), kHeyThere(1, "simplezed", "zed"), kEndGame("3:9:9"), kCloseRoom()}) {
            // Sent straight through her connection, so the rules of her own game do not filter
            // what goes out.
            eve.root().features.multiplayer.sendOnRoom(message);
        }
        backend.frames(2);
        ann().shot();
    }
    fell(ann());
    fell(bob());
    backend.play(2500ms);
    EXPECT_EQ(ann().text("mp_fail.specating_txt"), "eve");
    ann().shot();

    // Eve's runner reports no death, so a round that waited for her would run into the limit of
    // `playUntil`.
    awaitStats();
    EXPECT_FALSE(ann().shows("roundstats.p3") || ann().sees("zed"));
    EXPECT_EQ(eve.takeAlert(), "Disconnected from Server");
}

}  // namespace
}  // namespace pomvale::test
