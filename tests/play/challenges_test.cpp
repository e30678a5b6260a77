/*
 * Plays challenges from both ends: one player sets a score and a stake, another accepts, and the
 * coins are compared in the server's ledger. Daily challenges follow the same path from window to
 * run to reward, with items borrowed, bought or already owned. Most runs are shortened by moving
 * the runner by hand, which the game believes but a replay of the run's proof does not. Ledger
 * sums and repeated logins show that a payment is booked once.
 */
#include "protocol/web/challenges.h"
#include "challenges/challenge_run.h"
#include "challenges/daily_run.h"
#include "challenges/daily_window.h"
#include "platform/io/encoding.h"
#include "play/playground.h"
#include "protocol/names.h"
#include "run/engine.h"

namespace pomvale::test {
namespace {

namespace wire = protocol::challenges;

class Challenges : public Playground {
protected:
    // A cast to a reference throws std::bad_cast when the named clip has another type, so a wrong
    // screen stops the test here.
    static run::body_832& body(Seat& seat) { return dynamic_cast<run::body_832&>(seat.get("body")); }
    static const sim::Run& runOf(Seat& seat) { return body(seat).run(); }

    static void enterClassicRun(Seat& seat) {
        seat.click("singleplayer_btn");
        seat.frames(15);
        seat.click("sp_select.classic_btn");
    }
    /// Carries the runner on to about this score.
    static void runTo(Seat& seat, int score) {
        // Camera and runner move together, ten units to a point: for score 12 the camera stands at
        // -120 and the runner at 217. The obstacles are cleared so that nothing on the way ends
        // the run.
        body(seat).apply([&](sim::Run& run) {
            run.standing = false;
            run.camera.x = -10.0 * score;
            run.player.pos.x = 10.0 * score + 97;
            run.prop_list.clear();
        });
    }
    /// Puts a box in the runner's way and plays until the results offer their buttons.
    static void dieAt(Seat& seat, int score) {
        runTo(seat, score);
        // The box must be added after runTo, which empties the list. It stands 50 units ahead, too
        // near for other obstacles to come first.
        body(seat).apply([](sim::Run& run) { run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 50, 373}); });
        // The bound keeps a run that never ends from hanging the test. The hundred frames after it
        // give the results time to show their buttons.
        for (int i = 0; i < 2000 && !seat.shows("youfail_mc"); ++i) seat.frames(1);
        seat.frames(100);
    }

    /// Plays frame by frame, touching nothing, until `done`.
    static void playUntil(Seat& seat, const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) seat.frames(1);
        // A fatal assertion returns from this helper but not from its caller, which goes on with
        // its next line. The condition is asked once more here, so it must still hold after it
        // first came true.
        ASSERT_TRUE(done());
    }

    /// Ann runs to about `score` and challenges bob to beat it for `stake` coins.
    void challengeBob(Seat& ann, int score, int stake) {
        enterClassicRun(ann);
        dieAt(ann, score);
        ann.click("youfail_mc.disp.challenge_btn");
        ann.frames(15);
        ann.click("create_challenge_w.score_btn");
        // The name is typed in capitals on purpose: the account is "bob", and the search has to
        // find it regardless of case.
        ann.fill("create_challenge_w.q_txt", "BOB");
        backend.play(700ms);
        // Frame 3 shows a player who was found, frame 2 one who was not. The search answers with a
        // delay after typing, hence the wait before this line.
        ASSERT_EQ(ann.get("create_challenge_w.ch_user").currentFrame(), 3);
        ann.click("create_challenge_w.ok_btn");
        ann.fill("create_challenge_w.coins_txt", std::to_string(stake));
        ann.click("create_challenge_w.ok_btn");
        backend.settle();
        EXPECT_EQ(ann.takeAlert(), "Challenge sent!");
        EXPECT_FALSE(ann.find("create_challenge_w"));
    }

    /// Bob logs in, finds the challenge and accepts it.
    Seat& acceptAsBob() {
        Seat& bob = join("bob");
        EXPECT_TRUE(bob.sees("You have 1 new challenge!"));
        EXPECT_TRUE(bob.shows("c_notif"));
        bob.click("c_btn");
        bob.frames(10);
        EXPECT_EQ(bob.text("ch_window.inner.cont.c1.name_txt"), "ann");
        EXPECT_EQ(bob.text("ch_window.inner.cont.c1.coins_txt"), "50\nCoins");
        bob.click("ch_window.inner.cont.c1.accept_btn");
        EXPECT_EQ(bob.root().frame(), shell::Frame::kRun);
        return bob;
    }

    int booked(const std::string& name, const std::string& reason) {
        int sum = 0;
        for (const Json& row : backend.dump(name)["ledger"].elements()) {
            // Adding up the rows with this reason makes a double booking visible as a doubled sum,
            // and a missing one as 0.
            if (row["reason"].text() == reason) sum += row["coins"].integer();
        }
        return sum;
    }
    std::vector<std::string> news(const std::string& name) { return backend.dump(name)["record"]["news"].texts(); }
};

TEST_F(Challenges, BobBeatsAnnsScoreAndAnnPaysOnceAtHerNextLogin) {
    // Accepting needs the stake in hand, so bob gets 60 for a stake of 50.
    backend.setCoins("bob", 60);
    Seat& ann = join("ann");
    challengeBob(ann, 12, 50);
    // The score is copied while ann's game still exists, because the next line ends it.
    const int target = runOf(ann).score;
    kill(ann);
    // Ann is left with less than she staked, so the settlement has to make do with 30 of the 50
    // coins.
    backend.setCoins("ann", 30);

    // Bob plays it as it comes: the server settles by the replay of what he played.
    Seat& bob = acceptAsBob();
    // Half way is measured against ann's real score, which may differ a little from the 12 she was
    // carried to.
    playUntil(bob, [&] { return runOf(bob).score >= target / 2; });
    EXPECT_FALSE(bob.shows("winfail"));
    EXPECT_NEAR(bob.get("challenge_bar").currentFrame(), 250, 30) << "about half way";
    playUntil(bob, [&] { return bob.shows("winfail"); });
    EXPECT_FALSE(runOf(bob).player.dead);
    EXPECT_EQ(bob.text("winfail.txt"), "+50 Coins");
    backend.settle();
    // Ann had only 30 coins left: that much moves to bob at once, and her logins take nothing more; the news says so.
    EXPECT_EQ(booked("bob", "CH win"), 30);

    // Two logins, because a debt collected at login would be taken again the second time and the
    // sum would no longer be -30.
    for (int login = 0; login < 2; ++login) {
        Seat& again = join("ann");
        backend.play(1s);
        kill(again);
    }
    EXPECT_EQ(booked("ann", "CH lost"), -30);
    // The news names the stake agreed, 50, and beside it the 30 that were really taken.
    EXPECT_EQ(news("ann"), (std::vector<std::string>{"bob won the 50 coins challenge!<br>(-30 Coins)"}));
}

TEST_F(Challenges, BobDiesFirstPaysHisStakeAndAnnGetsItOnce) {
    backend.setCoins("bob", 60);
    backend.give("bob", "powerboost");
    Seat& ann = join("ann");
    // At 3000 the target is far beyond a runner who never jumps, so bob is sure to lose.
    challengeBob(ann, 3000, 50);
    kill(ann);

    Seat& bob = acceptAsBob();
    // Bob owns a boost, so its absence here comes from the challenge and not from an empty
    // inventory. The retry below has it again.
    EXPECT_FALSE(runOf(bob).armed.pb_av) << "the challenge is run without power-ups";
    // Bob never jumps, and the first obstacle ends the challenge.
    playUntil(bob, [&] { return bob.shows("youfail_mc"); });
    bob.frames(100);
    EXPECT_EQ(bob.text("winfail.txt"), "-50 Coins");
    EXPECT_EQ(bob.get("winfail.inner").currentFrame(), 2);
    bob.click("youfail_mc.disp.retry_btn");
    EXPECT_TRUE(runOf(bob).armed.pb_av) << "the next run is an ordinary one";
    // The challenge ended with the first death. If this second one were still counted, the sum
    // below would be -100.
    dieAt(bob, 20);
    backend.settle();
    EXPECT_EQ(booked("bob", "CH lose"), -50) << "a later death is an ordinary one";

    // The win must be paid and announced at one of the logins and not repeated at the next.
    for (int login = 0; login < 2; ++login) kill(join("ann"));
    EXPECT_EQ(booked("ann", "CH won"), 50);
    EXPECT_EQ(news("ann").size(), 1u);
}

TEST_F(Challenges, TheSearchFindsOnlyWhatWasTypedLastAndNeverSendsToNobody) {
    Seat& ann = join("ann");
    join("bob");
    enterClassicRun(ann);
    dieAt(ann, 30);
    ann.click("youfail_mc.disp.challenge_btn");
    ann.frames(15);
    ann.click("create_challenge_w.boxjumps_btn");
    ann.fill("create_challenge_w.q_txt", "bob");
    backend.play(700ms);
    EXPECT_TRUE(ann.shows("create_challenge_w.ok_btn"));
    // The separators are dropped as they are typed, so the query becomes "bobfoundxy1", a player
    // who does not exist, and the earlier find must not stay chosen.
    ann.type(";found;x;y;1");
    EXPECT_EQ(ann.text("create_challenge_w.q_txt"), "bobfoundxy1") << "the field takes no separator";
    backend.play(700ms);
    EXPECT_EQ(ann.get("create_challenge_w.ch_user").currentFrame(), 2);
    EXPECT_FALSE(ann.shows("create_challenge_w.ok_btn")) << "nobody is chosen";
    // An empty query hides the result altogether, whereas an unknown name shows the not-found
    // frame.
    ann.fill("create_challenge_w.q_txt", "");
    backend.play(700ms);
    EXPECT_FALSE(ann.shows("create_challenge_w.ch_user"));

    ann.fill("create_challenge_w.q_txt", "bob");
    backend.play(700ms);
    ann.click("create_challenge_w.ok_btn");
    // The stakes lie just outside the permitted 5 to 500, with the empty field treated as too
    // little. After a refusal the window stays on frame 3, so the stake can be corrected.
    for (const auto& [stake, refusal] :
         std::vector<std::pair<std::string, std::string>>{{"", "You need to bet 5 or more coins!"},
                                                          {"4", "You need to bet 5 or more coins!"},
                                                          {"501", "You can't bet more than 500 coins!"}}) {
        ann.fill("create_challenge_w.coins_txt", stake);
        ann.click("create_challenge_w.ok_btn");
        EXPECT_EQ(ann.takeAlert(), refusal) << stake;
        EXPECT_EQ(ann.get("create_challenge_w").currentFrame(), 3);
    }
}

// The test moves the runner to the goal, which its proof does not show: the game wins, the server pays nothing.
TEST_F(Challenges, ADailyChallengeWithABorrowedItemIsWonButAWinItsProofDoesNotShowPaysNothing) {
    // The money covers one borrowing at 100 and leaves 50, too little for a second, so the item
    // must still be there when the challenge is opened again.
    backend.setCoins("ann", 150);
    Seat& ann = join("ann");
    // Of the day's three, at least two need an item.
    const auto choose = [&](const std::function<bool(const challenges::DailyChallenge&)>& wanted) {
        for (const char* card : {"dc_w.c0", "dc_w.c1", "dc_w.c2"}) {
            const challenges::DailyChallenge chosen = dynamic_cast<challenges::DailyCard&>(ann.get(card)).chaldata();
            if (wanted(chosen)) {
                ann.click(card);
                return chosen;
            }
        }
        // The empty challenge stands for no match. The assertion on its reward below stops the
        // test before it continues without a selected card.
        return challenges::DailyChallenge{};
    };
    ann.click("dailychallenges_btn");
    backend.settle();
    ann.frames(10);
    const challenges::DailyChallenge chosen = choose([](const auto& record) { return !record.required.empty(); });
    ASSERT_FALSE(chosen.reward.empty());
    // Without the required item the challenge cannot be started, and borrowing is what brings the
    // button.
    EXPECT_FALSE(ann.shows("dc_w.subw.start_btn"));
    ann.click("dc_w.subw.opts.borrow_btn");
    backend.settle();
    EXPECT_EQ(ann.takeAlert(), "Item available for 1h!");
    EXPECT_EQ(booked("ann", "borrow " + chosen.required), -100);
    const std::string reward = chosen.reward;

    const auto winOnce = [&] {
        ann.click("dc_w.subw.start_btn");
        auto& daily = dynamic_cast<challenges::DailyRun&>(*ann.root().screen());
        const std::string type = daily.active_chaldata()->type;
        // These two types look at boxes kicked or at the ball, so moving the runner would not be
        // enough. The values are set before the runner moves, so that they hold when the next
        // frames are judged.
        body(ann).apply([&](sim::Run& run) {
            if (type == "nkick") run.feats.boxes_kicked = 10;
            if (type == "football") run.football.pos.x = 5000;
        });
        runTo(ann, 1000);
        ann.frames(3);
        EXPECT_TRUE(runOf(ann).game_paused) << "a win holds the run";
        backend.play(3s);
        EXPECT_EQ(ann.takeAlert(), "Item already received");
        // Once the answer is in, the challenge is released even though nothing was paid, so the
        // run can go on.
        EXPECT_FALSE(daily.active_chaldata());
        EXPECT_FALSE(runOf(ann).game_paused) << "and lets it go once the reward is settled";
        ann.root().showMenu();
        ann.frames(5);
        ann.click("dailychallenges_btn");
        backend.settle();
        ann.frames(10);
    };
    winOnce();
    // The game showed a win, yet the server has booked no item for it.
    EXPECT_EQ(backend.dump("ann")["items"][reward].integer(), 0);
    // The window was opened afresh, so the same challenge is chosen again by its id before the
    // start button is examined.
    choose([&](const auto& record) { return record.id == chosen.id; });
    ASSERT_TRUE(ann.shows("dc_w.subw.start_btn")) << "the borrow lasts an hour";
}

TEST_F(Challenges, ARejectedRowLeavesTheInboxAndTheRestCloseUp) {
    // With 49 coins bob can afford the second and third stakes but is one short for the first.
    backend.setCoins("bob", 49);
    Seat& ann = join("ann");
    const std::string bob = protocol::userIdOf("bob");
    for (const char* stake : {"50", "49", "5"}) {
        // The signature hashes the opponent's id, score, stake, a 0 and the salt in this order.
        // For the first row "100500" stands between id and salt, and the values must agree with
        // those sent below.
        const std::string signature = md5(bob + "100" + stake + "0" + ann.root().settings.challengeSalt);
        ann.root().client.web.get(ann.root(), wire::kSendPath,
                                  {{wire::kOpponentKey, bob},
                                   {wire::kScoreKey, "100"},
                                   {wire::kStakeKey, stake},
                                   {wire::kNotifyKey, "0"},
                                   {wire::kTypeKey, "0"},
                                   {wire::kSignatureKey, signature}});
        backend.settle();  // one at a time, so that the rows stand in this order
    }

    Seat& receiver = join("bob");
    EXPECT_TRUE(receiver.sees("You have 3 new challenges!"));
    receiver.click("c_btn");
    receiver.frames(10);
    receiver.click("ch_window.inner.cont.c1.accept_btn");
    EXPECT_EQ(receiver.takeAlert(), "Not enough coins!");
    receiver.click("ch_window.inner.cont.c2.reject_btn");
    backend.settle();
    EXPECT_FALSE(receiver.find("ch_window.inner.cont.c2"));
    // The third row moves up into the second place, at 48, but keeps its name c3. Later lookups
    // therefore still use the old number.
    EXPECT_EQ(receiver.get("ch_window.inner.cont.c1").y, 0);
    EXPECT_EQ(receiver.get("ch_window.inner.cont.c3").y, 48);
    EXPECT_EQ(receiver.text("c_notif.num_txt"), "2");
    std::string listed;
    // The list is fetched directly from the server, because the window could have dropped the row
    // on its own side alone.
    receiver.root().client.web.get(receiver.root(), wire::kFetchPath, {},
                                   [&](const std::string& text) { listed = text; });
    backend.settle();
    // Rows begin with their id and are divided by a bar, so ids 1 and 3 must be there and 2 must
    // not.
    EXPECT_TRUE(listed.starts_with("1;") && listed.find("|3;") != std::string::npos) << listed;
    EXPECT_EQ(listed.find("|2;"), std::string::npos) << "rejected on the server too";

    // The remaining stake of 5 is within bob's 49 coins, so this one starts the run.
    receiver.click("ch_window.inner.cont.c3.accept_btn");
    EXPECT_EQ(receiver.root().frame(), shell::Frame::kRun);
}

TEST_F(Challenges, TheFootballShoesAreBorrowedForAHundredOrBoughtAndWornForTheRun) {
    // The day decides which challenges are offered, and football is among those of the day reached
    // by this leap.
    backend.leap(24h);
    // One coin less than the hundred that borrowing costs.
    backend.setCoins("ann", 99);
    Seat& ann = join("ann");
    const auto openFootball = [&] {
        ann.click("dailychallenges_btn");
        backend.settle();
        ann.frames(10);
        for (const char* card : {"dc_w.c0", "dc_w.c1", "dc_w.c2"}) {
            if (dynamic_cast<challenges::DailyCard&>(ann.get(card)).chaldata().type == "football")
                return ann.click(card);
        }
        // This fails the test but leaves only the lambda, so the clicks after it would still be
        // tried.
        FAIL() << "the football challenge is one of this day's";
    };
    openFootball();
    ann.click("dc_w.subw.opts.borrow_btn");
    EXPECT_EQ(ann.takeAlert(), "You dont have enough coins!");
    backend.setCoins("ann", 520);
    // The coins were changed on the server alone. Until the wallet is refreshed, the game still
    // refuses with the old balance.
    ann.root().wallet.refresh();
    backend.settle();
    ann.click("dc_w.subw.opts.buy_btn");
    backend.settle();
    EXPECT_EQ(backend.dump("ann")["items"]["soccershoes"].integer(), 1);
    EXPECT_FALSE(ann.shows("dc_w.subw.opts.buy_btn"));

    ann.click("dc_w.close_btn");
    // Opening the window again shows that the purchase was kept and not merely drawn once.
    openFootball();
    EXPECT_EQ(dynamic_cast<challenges::subw_1194&>(ann.get("dc_w.subw")).opts.label(), "soccershoes_got");
    ann.click("dc_w.subw.start_btn");
    // Starting the challenge puts the shoes on, and the run then allows football because of them.
    EXPECT_EQ(ann.root().account.stats->outfit.shoes, "soccershoes");
    EXPECT_TRUE(runOf(ann).can().football);
    EXPECT_EQ(ann.get("challenge_bar.runner").currentFrame(), 2);

    // The bar makes way for the results' title, and is back for the next try.
    dieAt(ann, 48);
    EXPECT_FALSE(ann.shows("challenge_bar"));
    ann.click("youfail_mc.disp.retry_btn");
    ann.frames(5);
    EXPECT_TRUE(ann.shows("challenge_bar"));
}

TEST_F(Challenges, AWinWhoseRewardIsNeverAnsweredEndsTenSecondsLater) {
    Seat& ann = join("ann");
    int claims = 0;
    // The replacement counts the request and never calls back, which leaves the run waiting until
    // its time limit ends it.
    ann.root().features.items.receiveChallengeReward = [&claims](const std::string&, auto, const auto&) { ++claims; };
    ann.click("dailychallenges_btn");
    backend.settle();
    ann.frames(10);
    for (const char* card : {"dc_w.c0", "dc_w.c1", "dc_w.c2"}) {
        // A challenge without a required item can be started at once. Should several cards
        // qualify, the last one clicked stays selected.
        if (dynamic_cast<challenges::DailyCard&>(ann.get(card)).chaldata().required.empty()) ann.click(card);
    }
    ann.click("dc_w.subw.start_btn");
    auto& daily = dynamic_cast<challenges::DailyRun&>(*ann.root().screen());
    runTo(ann, 1000);
    // The reward is asked for a second after the win, and waited for ten.
    backend.play(10500ms);
    // The request goes out about one second after the win and is given ten, so the wait ends near
    // 11 seconds: still held at 10.5, released by 11.5.
    EXPECT_TRUE(runOf(ann).game_paused);
    EXPECT_EQ(ann.get("reward_panel").currentFrame(), 1) << "still asking";
    backend.play(1s);
    EXPECT_FALSE(runOf(ann).game_paused);
    EXPECT_FALSE(daily.active_chaldata());
    EXPECT_FALSE(ann.find("reward_panel"));
    // Running on past the goal must not claim again, since the challenge has ended. The counter
    // stays at 1.
    runTo(ann, 2000);
    backend.play(2s);
    EXPECT_EQ(claims, 1);
}

TEST_F(Challenges, ADailyListThatCannotBeHadSaysSoAndOneThatIsNoListShowsNothing) {
    // Nothing answers on this port, so the request fails outright, and the loading display stays
    // behind the alert.
    Seat& ann = join("ann", [](app::GameSetup& setup) { setup.settings.dailyChallenges = "http://127.0.0.1:1/x"; });
    ann.click("dailychallenges_btn");
    backend.settle();
    ann.frames(5);
    EXPECT_EQ(ann.takeAlert(), "Error loading challenges.\nPlease retry!");
    EXPECT_TRUE(ann.shows("dc_w.loaddisp"));

    Seat& bob = join("bob", [&](app::GameSetup& setup) {
        // This address does answer, but with a reply to a search instead of a list of challenges,
        // which must show neither cards nor the empty notice.
        setup.settings.dailyChallenges = setup.endpoint.server + std::string(wire::kSearchPath);
    });
    bob.click("dailychallenges_btn");
    backend.settle();
    bob.frames(5);
    EXPECT_FALSE(bob.shows("dc_w.loaddisp") || bob.shows("dc_w.nochal") || bob.shows("dc_w.c0"));
}

TEST_F(Challenges, TheKickingChallengeRaisesItsWallOfSawsOncePerRun) {
    Seat& ann = join("ann");
    // The item is given beforehand, so the start button is offered without borrowing.
    backend.give("ann", "ninjakick");
    ann.root().wallet.refresh();
    ann.click("dailychallenges_btn");
    backend.settle();
    ann.frames(10);
    std::string kicking;
    for (const char* card : {"dc_w.c0", "dc_w.c1", "dc_w.c2"}) {
        if (dynamic_cast<challenges::DailyCard&>(ann.get(card)).chaldata().type == "nkick") kicking = card;
    }
    // The challenges change with the day, so a day without this one skips the test and does not
    // fail it.
    if (kicking.empty()) GTEST_SKIP() << "not one of today's";
    ann.click(kicking);
    ann.click("dc_w.subw.start_btn");
    ASSERT_TRUE(runOf(ann).can().ninj_av);
    const auto saws = [&] {
        int count = 0;
        // The wall stands 20 beyond where it is raised.
        for (const sim::Prop& prop : runOf(ann).prop_list) {
            count += prop.prop_type == sim::PropKind::Saw && std::abs(prop.pos.x - 10140) < 1;
        }
        return count;
    };
    // The second round shows that a retry makes the wall available again. A flag left over from
    // the first run would give 0 saws here.
    for (int run = 0; run < 2; ++run) {
        // No wall yet at 880. It appears once the runner is carried to 905, and further frames
        // must not add a second set of 11.
        runTo(ann, 880);
        ann.frames(2);
        EXPECT_EQ(saws(), 0);
        runTo(ann, 905);
        ann.frames(5);
        EXPECT_EQ(saws(), 11) << run;
        ann.frames(5);
        EXPECT_EQ(saws(), 11) << "once a run";
        dieAt(ann, 920);
        ann.click("youfail_mc.disp.retry_btn");
    }
    // The retry has also put the challenge's own count back to zero.
    EXPECT_EQ(ann.text("cchal_status_txt"), "0 Boxes kicked");
}

}  // namespace
}  // namespace pomvale::test
