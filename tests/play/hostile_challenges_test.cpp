/*
 * Plays games that send the challenge pages and the daily reward task forged, repeated or badly
 * timed requests, and checks that coins and items move only by a proven run. The fixture's helpers
 * sign their requests correctly, so a refusal comes from the one thing a test got wrong. Each
 * helper lets the backend finish before it returns, so a test can read balances or lists straight
 * after it. Tests of results send a challenge, read its id from the receiver's list, then finish
 * it with the ticket and proof of a run.
 */
#include "challenges/daily_challenge.h"
#include "platform/io/encoding.h"
#include "play/playground.h"
#include "protocol/names.h"
#include "protocol/web/challenges.h"
#include "rules/played_run.h"

namespace pomvale::test {
namespace {

using namespace protocol::challenges;

/// Players whose games send the challenge pages and the reward task whatever they like.
class HostileChallenges : public Playground {
protected:
    /// The answer's text, or "refused".
    std::string ask(Seat& seat, std::string_view path, Form query) {
        // Stays "unanswered" if neither callback runs, so a request that got no reply matches
        // neither "refused" nor an expected text.
        std::string answer = "unanswered";
        seat.root().client.web.get(
            seat.root(), path, std::move(query), [&answer](const std::string& text) { answer = text; },
            [&answer](const net::Error&) { answer = "refused"; });
        // The callbacks write to the local string by reference, so the reply has to arrive before
        // this returns.
        backend.settle();
        return answer;
    }
    // The signature covers the stake and target exactly as given, so even a malformed stake
    // arrives correctly signed and is refused for its own sake.
    std::string send(Seat& from, const std::string& to, const std::string& stake, const std::string& target = "100") {
        const std::string& salt = from.root().settings.challengeSalt;
        return ask(from, kSendPath,
                   {{kOpponentKey, to},
                    {kScoreKey, target},
                    {kStakeKey, stake},
                    {kNotifyKey, "1"},
                    {kTypeKey, "0"},
                    {kSignatureKey, md5(to + target + stake + "1" + salt)}});
    }
    /// A result; with `run` (see `provenRun`) posted beside it.
    std::string finish(Seat& as, const std::string& id, const std::string& state, const Form& run = {}) {
        const std::string& token = as.root().access_token;
        const Form result = {{"access_token", token},
                             {kIdKey, id},
                             {kStateKey, state},
                             {kPublishKey, "1"},
                             {kSignatureKey, md5(token + as.root().settings.challengeResultSalt)}};
        // Without a run this is a plain GET. With one, the same fields stay in the query and the
        // ticket and proof travel as the POST body.
        if (run.empty()) return ask(as, kResultPath, result);
        std::string answer = "unanswered";
        as.root().client.web.post(
            as.root(), withQuery(kResultPath, result), run, [&answer](const std::string& text) { answer = text; },
            [&answer](const net::Error&) { answer = "refused"; });
        backend.settle();
        return answer;
    }
    /// The ticket and proof of a challenge run played from one of the seat's own tickets: past `beyond`, or until
    /// its runner dies. With `inRealTime`, the clocks move on as long as it lasted.
    Form provenRun(Seat& seat, std::optional<int> beyond, bool inRealTime = true) {
        // The run has to be played from this ticket's seed, and its proof is sent with this
        // ticket's id.
        const auto ticket = seat.root().tickets.take();
        EXPECT_TRUE(ticket);
        if (!ticket) return {};
        sim::PlayedRun played({.startArmed = false}, ticket->seed);
        played.playChallenge(beyond);
        // Skipping this leaves the clocks behind the length of the run, so the result arrives
        // sooner than it could have been played.
        if (inRealTime) backend.play(played.now);
        // The ticket comes first: a test forges its id through index 0.
        return {{kTicketKey, std::to_string(ticket->id)}, {kProofKey, played.proof.text()}};
    }
    std::int64_t coinsOf(const std::string& name) { return backend.dump(name)["coins"].integer(); }
    // Reading the list has an effect: a settled result is shown to the sender once and is gone
    // from the next call, so keep the text when checking it more than once.
    std::string list(Seat& of) { return ask(of, kFetchPath, {{"access_token", "null"}}); }

    /// Asks for the reward of a daily challenge; true when it was given.
    std::optional<bool> claim(Seat& seat, const std::string& id) {
        // Empty until the game answers, so a claim that is never answered does not equal false and
        // fails the test.
        std::optional<bool> given;
        seat.root().features.items.receiveChallengeReward(id, {}, [&given](bool answer) { given = answer; });
        backend.play(1s);
        while (!seat.takeAlert().empty()) {
        }
        return given;
    }
};

TEST_F(HostileChallenges, OnlyTheReceiverEndsAnOpenChallengeAndOnlyOnce) {
    Seat& ann = join("ann");
    Seat& bob = join("bob");
    Seat& eve = join("eve");
    const std::string bobId = protocol::userIdOf("bob");
    // 4 and 501 lie just outside the stakes taken, 500 being accepted in a later test. The twenty
    // digits overflow 64 bits, and "5e1" is 50 only to a parser that takes exponents.
    for (const char* stake : {"-5", "4", "501", "99999999999999999999", "5e1", ""}) {
        EXPECT_EQ(send(ann, bobId, stake), "refused") << stake;
    }
    EXPECT_EQ(send(ann, protocol::userIdOf("ann"), "50"), "refused") << "nobody challenges themselves";
    // Built by hand because `send` would sign it properly.
    EXPECT_EQ(ask(ann, kSendPath,
                  {{kOpponentKey, bobId},
                   {kScoreKey, "1"},
                   {kStakeKey, "50"},
                   {kNotifyKey, "1"},
                   {kTypeKey, "0"},
                   {kSignatureKey, "0"}}),
              "refused")
        << "unsigned";
    ASSERT_EQ(send(ann, bobId, "50", "10"), "ok");
    const std::string id = list(bob).substr(0, list(bob).find(';'));

    // One is the sender and the other has no part in the challenge; neither may settle or delete
    // it.
    for (Seat* stranger : {&ann, &eve}) {
        EXPECT_EQ(finish(*stranger, id, "2"), "refused");
        EXPECT_EQ(ask(*stranger, kDeletePath, {{"access_token", "null"}, {kIdKey, id}}), "refused");
    }
    // The refused states and ids must also leave the challenge open, or the win below could not be
    // accepted.
    for (const char* state : {"0", "3", "-1", "x"}) EXPECT_EQ(finish(bob, id, state), "refused") << state;
    for (const char* other : {"0", "-1", "99", "1e3", "1;2"}) EXPECT_EQ(finish(bob, other, "1"), "refused") << other;

    const Form won = provenRun(bob, 10);
    ASSERT_EQ(finish(bob, id, "1", won), "ok");
    EXPECT_EQ(finish(bob, id, "2", won), "refused") << "a replay";
    EXPECT_EQ(ask(bob, kDeletePath, {{"access_token", "null"}, {kIdKey, id}}), "refused");
    // The entry ends with the outcome, the receiver's name and the coins that moved: 1 for a win
    // by bob, and 0 coins although the stake was 50.
    EXPECT_THAT(list(ann), testing::EndsWith(";1;" + base64Encode("bob") + ";0|")) << "ann had nothing to pay";
    EXPECT_EQ(list(ann), "<:>") << "a result is handed out once";
}

TEST_F(HostileChallenges, AGameKilledDuringTheChallengeMovesNoCoinsAndLeavesItOpen) {
    // Enough to cover the stake, so a debit on accepting would show as 30 instead of 80.
    backend.setCoins("bob", 80);
    Seat& ann = join("ann");
    ASSERT_EQ(send(ann, protocol::userIdOf("bob"), "50"), "ok");
    Seat& bob = join("bob");
    bob.click("c_btn");
    bob.frames(10);
    bob.click("ch_window.inner.cont.c1.accept_btn");
    bob.frames(30);
    kill(bob);
    // Whatever the game sent before it died is handled before the balance is read.
    backend.settle();
    EXPECT_EQ(backend.dump("bob")["coins"].integer(), 80);

    Seat& again = join("bob");
    EXPECT_TRUE(again.sees("You have 1 new challenge!")) << "it is still open";
    EXPECT_THAT(list(ann), testing::EndsWith(";0;0;" + base64Encode("bob") + ";0|")) << "and settles nothing";
}

TEST_F(HostileChallenges, ChallengeCoinsComeOnlyFromTheLoserAndTheGamesOwnClaimsMoveNothing) {
    backend.setCoins("eve", 100);
    Seat& eve = join("eve");
    Seat& ann = join("ann");
    // With no challenge sent or played, the games' own credits and debits of one pay and take nothing.
    eve.root().wallet.addCoins(500, "CH win");
    eve.root().wallet.addCoins(500, "CH won");
    eve.root().wallet.takeCoins(50, "CH lose");
    eve.root().wallet.takeCoins(50, "CH lost");
    backend.play(1s);
    EXPECT_EQ(coinsOf("eve"), 100);

    // Eve wins a challenge from ann, who holds nothing: eve receives nothing, whatever her game claims after.
    ASSERT_EQ(send(ann, protocol::userIdOf("eve"), "500", "10"), "ok");
    // Ann's balance was never set, so the win is accepted but there is nothing to hand over from
    // the stake of 500.
    ASSERT_EQ(finish(eve, list(eve).substr(0, list(eve).find(';')), "1", provenRun(eve, 10)), "ok");
    eve.root().wallet.addCoins(500, "CH win");
    backend.play(1s);
    EXPECT_EQ(coinsOf("eve"), 100);
    EXPECT_EQ(coinsOf("ann"), 0);
    while (!eve.takeAlert().empty()) {
    }
}

TEST_F(HostileChallenges, AResultSettlesOnlyByTheReceiversOwnRunProvenOnce) {
    for (const char* name : {"ann", "bob", "eve"}) backend.setCoins(name, 200);
    Seat& ann = join("ann");
    Seat& bob = join("bob");
    Seat& eve = join("eve");
    const std::string bobId = protocol::userIdOf("bob");
    // Two that a run past 10 wins, and one that no run here reaches.
    for (const char* target : {"10", "10", "100000"}) ASSERT_EQ(send(ann, bobId, "50", target), "ok");
    std::vector<std::string> ids;
    const std::string received = list(bob);
    // Each entry is an id, a ';', more fields and a closing '|'. From "7;a|8;b|" the loop takes 7,
    // drops everything through the first '|', then takes 8. The ids keep the order of sending, so
    // `ids[2]` is the one with target 100000.
    for (std::string_view rest = received; rest.find(';') != std::string_view::npos;
         rest.remove_prefix(rest.find('|') + 1)) {
        ids.emplace_back(rest.substr(0, rest.find(';')));
    }
    ASSERT_EQ(ids.size(), 3u);

    // Every attempt plays a new run, so that a ticket spent by an earlier one cannot be the reason
    // for the refusal.
    EXPECT_EQ(finish(bob, ids[0], "1", provenRun(bob, 10, false)), "refused") << "faster than real time";
    EXPECT_EQ(finish(eve, ids[0], "1", provenRun(eve, 10)), "refused") << "a challenge never sent to eve";
    EXPECT_EQ(finish(bob, ids[0], "1"), "refused") << "no run";
    EXPECT_EQ(finish(bob, ids[0], "1", provenRun(eve, 10)), "refused") << "another's proof";
    Form neverIssued = provenRun(bob, 10);
    neverIssued[0].value = "999999";
    EXPECT_EQ(finish(bob, ids[0], "1", neverIssued), "refused") << "a ticket never issued";
    // The runner is past 10 and still alive: short of 100000 it has not won, and not having died
    // it has not lost.
    EXPECT_EQ(finish(bob, ids[2], "1", provenRun(bob, 10)), "refused") << "a run that decided nothing";
    for (const char* name : {"ann", "bob", "eve"}) EXPECT_EQ(coinsOf(name), 200) << name;

    // Bob's own run wins the first, and the same run wins nothing more.
    const Form won = provenRun(bob, 10);
    ASSERT_EQ(finish(bob, ids[0], "1", won), "ok");
    EXPECT_EQ(finish(bob, ids[1], "1", won), "refused") << "a ticket used twice";
    // A run that died short loses, whatever the game claims.
    ASSERT_EQ(finish(bob, ids[2], "1", provenRun(bob, std::nullopt)), "ok");
    // The win brought bob 50 from ann, making 250 and 150, and the loss paid the same 50 back.
    EXPECT_EQ(coinsOf("bob"), 200);
    EXPECT_EQ(coinsOf("ann"), 200);
    // Fetched once and kept, since a second fetch would no longer hold the results.
    const std::string sent = list(ann);
    EXPECT_THAT(sent, testing::HasSubstr(ids[0] + ";" + bobId + ";10;50;"));
    EXPECT_THAT(sent, testing::HasSubstr(";1;" + base64Encode("bob") + ";50|"));
    EXPECT_THAT(sent, testing::HasSubstr(";2;" + base64Encode("bob") + ";50|"));
    EXPECT_THAT(sent, testing::HasSubstr(";0;" + base64Encode("bob") + ";0|")) << "the second is still open";
    while (!eve.takeAlert().empty() || !bob.takeAlert().empty()) {
    }
}

TEST_F(HostileChallenges, ADailyRewardClaimedWithNoRunPaysNothing) {
    Seat& eve = join("eve");
    const auto today = challenges::readDailyList(ask(eve, kDailyListPath, {}));
    ASSERT_TRUE(today && today->size() == kDailyChallengesADay);
    const challenges::DailyChallenge& first = today->front();
    const std::int64_t id = std::stoll(first.id);

    // Two well-formed numbers that are not among today's, a negative one, text, nothing, and a
    // real id with a digit added, which would pass if only its beginning were compared.
    for (const std::string& forged : {std::to_string(id - 4), std::to_string(id + 100), std::string("-1"),
                                      std::string("x"), std::string(""), std::to_string(id) + "0"}) {
        EXPECT_EQ(claim(eve, forged), false) << forged;
    }
    EXPECT_EQ(claim(eve, first.id), false) << "today's, but no run won it";
    backend.settle();
    // The vault is checked as well, because a refusal shown to the game does not prove that no
    // item was added.
    EXPECT_EQ(backend.dump("eve")["items"][first.reward].integer(), 0);
}

}  // namespace
}  // namespace pomvale::test
