/*
 * Tests the coin challenges between players and the list of daily challenges against a running
 * server with a clock set by hand. A coin challenge goes through `send`, then `finish` with a run
 * that `provenRun` has played on a ticket from the server, and `list` shows where it stands to
 * either side. Coins move when the receiver's result is accepted. The daily list is fetched
 * without logging in, day after day.
 */
#include "protocol/web/challenges.h"

#include <fmt/core.h>

#include <map>

#include <nlohmann/json.hpp>

#include "protocol/names.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/tasks.h"
#include "rules/sim/solo/proof.h"
#include "server/server_fixture.h"
#include "server/web/signature.h"

namespace pomvale::server::test {
namespace {

using nlohmann::json;
using protocol::Message;
using protocol::RoomData;
namespace tasks = protocol::tasks;

// Ann is mostly the sender and bob the receiver. Each test has its own server, so challenge ids
// start at 1 and count up with each accepted `send`.
class CoinChallenges : public ServerTest {
protected:
    static std::string send(const Client& from, const std::string& to, const std::string& score,
                            const std::string& stake, const std::string& type = "0", const std::string& notify = "1") {
        // The values are joined without separators, then the salt: a score of 10, a stake of 50
        // and a notify of 1 become "10501" after the receiver's id. The server has to join them in
        // the same order.
        const std::string signature =
            md5Hex(to + score + stake + notify + std::string(protocol::kDefaultChallengeSalt));
        return from
            .get(fmt::format("/challenges/challenge.php?cuid={}&score={}&coins={}&notif={}&ctype={}&c={}", to, score,
                             stake, notify, type, signature))
            .body;
    }
    /// A result of `as`, posted with `run` (see `provenRun`).
    static HttpResponse finish(const Client& as, const std::string& id, const std::string& state,
                               const std::string& run = "ticket=1&proof=x") {
        // The default `run` is not a real proof. It serves for requests that are refused for
        // another reason, such as the wrong player or an unknown state.
        const std::string signature = md5Hex(as.token + std::string(protocol::kDefaultChallengeResultSalt));
        return as.post(fmt::format("/challenges/updateChallenge.php?access_token={}&id={}&state={}&pub=1&c={}",
                                   as.token, id, state, signature),
                       run);
    }
    /// The ticket and proof of a challenge's run by `as`, from a ticket that the server issued: it runs until its
    /// score passes `target` when it is to win, or until its runner dies. The server's clock moves on as long as the
    /// run lasted.
    std::string provenRun(Client& as, bool toWin, int target) {
        // A client joins its core room once; further tickets for the same token come through the
        // same channel.
        if (!homes.contains(as.token)) homes.emplace(as.token, as.joinCoreRoom());
        const Channel home = homes.at(as.token);
        as.send(home, protocol::core::kGetRunTicket());
        protocol::Integer ticket = 0;
        std::uint64_t seed = 0;
        // The channel may hold other messages too, and `match` picks out the ticket. The seed
        // travels as text and is read back as a 64-bit number.
        for (const Message& answer : as.take(home)) {
            protocol::core::kRunTicket.match(answer, [&](protocol::Integer id, const std::string& drawn) {
                ticket = id;
                seed = std::stoull(drawn);
            });
        }
        // Jumping now and then to get on; never jumping, to die at the first obstacle.
        sim::Proof proof{.start = {.startArmed = false}};
        // The setup from the proof and the seed from the ticket fix the course of the run, so the
        // recorded steps are enough to repeat it.
        sim::Run run(sim::setupOf(proof.start), Random(seed), sim::Millis{0});
        sim::Millis now{0};
        // Records a step and then performs that same step, so the run played here and the proof
        // cannot drift apart.
        const auto take = [&](sim::Act act, std::uint32_t arg = 0) {
            proof.steps.push_back({.at = now, .act = act, .arg = arg});
            sim::perform(run, proof.steps.back());
        };
        take(sim::Act::Stand);
        now += 3000ms;
        take(sim::Act::Go);
        const auto jump = static_cast<std::uint32_t>(sim::Control::Jump);
        // A winning run ends just past the target, a losing one at its death; `target` plays no
        // part when `toWin` is false. The frame limit keeps a run that does neither from going on
        // for ever.
        for (int frame = 0; frame < 20'000 && !run.player.dead && !(toWin && run.score > target); ++frame) {
            now += 33ms;
            take(sim::Act::Frame);
            // Holds the jump for 6 of every 45 frames: down at 10 and up at 16, then 55 and 61.
            // That is about 0.2 seconds in every 1.5, and the key steps carry the time of their
            // frame.
            if (toWin && frame % 45 == 10) take(sim::Act::KeyDown, jump);
            if (toWin && frame % 45 == 16) take(sim::Act::KeyUp, jump);
        }
        // Catches a run that ended the wrong way, such as a death before the target, before the
        // server gets to see it.
        EXPECT_EQ(run.player.dead, !toWin);
        // A run of 100 frames lasted 3000 + 3300 = 6300 ms, and the server's clock must agree that
        // this much has passed since the ticket.
        server->advance(now);
        return fmt::format("ticket={}&proof={}", ticket, proof.text());
    }
    // Reading changes the list: a finished challenge is shown to its sender once, so a second call
    // returns less.
    static std::string list(const Client& of) { return of.get("/challenges/fetchChallenges.php?access_token=x").body; }

    Client ann = player("ann"), bob = player("bob");
    /// The core rooms that hand out the tickets, by the token of their client.
    std::map<std::string, Channel> homes;
    const std::string bobId = protocol::userIdOf("bob");
};

TEST_F(CoinChallenges, SearchFindsOtherPlayersByTheirWholeNameInAnyCase) {
    const auto search = [&](const std::string& query) { return ann.get("/challenges/search.php?q=" + query).body; };
    // The answer repeats the query as it was typed, then gives the id and the name as registered.
    EXPECT_EQ(search("BoB"), "BoB;found;" + bobId + ";bob;1");
    EXPECT_EQ(search("bo"), "bo;none");
    EXPECT_EQ(search("ann"), "ann;none") << "never the caller";
    // A forged query with the separator cannot be a name, so it finds nobody, however it is split.
    EXPECT_EQ(search("a%3Bfound%3Bx%3By%3B1"), "a;found;x;y;1;none");
    EXPECT_EQ(fetch(server->url(), "/challenges/search.php?q=bob").body, "bob;noauth");
}

TEST_F(CoinChallenges, NamesThatWouldBreakTheListsAreNeverRegistered) {
    // The lists put ";" between fields and "<:>" between received and sent challenges, so a name
    // with such a character could be read as part of the list.
    for (const char* name : {"a;b", "a<b", "a>b", "a/b"}) {
        Client client(server->url());
        EXPECT_ANY_THROW(client.logIn(name)) << name;
    }
}

TEST_F(CoinChallenges, TheReceiverSeesItAndTheSenderLearnsTheResultOnce) {
    ASSERT_EQ(send(ann, bobId, "10", "50"), "ok");
    ASSERT_EQ(send(ann, bobId, "7", "5", "1"), "ok");
    const std::string annId = protocol::userIdOf("ann");
    // Both challenges are sent before the clock is moved, and they keep this time although playing
    // a run moves it on.
    const std::string ts = std::to_string(options.manualClockStart.count());
    // Received challenges stand before "<:>", each with id, sender, score, stake, time and type.
    EXPECT_EQ(list(bob), fmt::format("1;{0};10;50;{1};0|2;{0};7;5;{1};1|<:>", annId, ts));
    // Sent ones stand after "<:>" and carry more: behind the type comes the state, 0 while open,
    // and the last field is the number of coins moved.
    EXPECT_EQ(list(ann), fmt::format("<:>1;{0};10;50;{1};0;0;Ym9i;0|2;{0};7;5;{1};1;0;Ym9i;0|", bobId, ts));

    ASSERT_EQ(finish(bob, "1", "1", provenRun(bob, true, 10)).body, "ok");
    ASSERT_EQ(bob.get("/challenges/deleteChallenge.php?id=2").body, "ok");
    // Neither the finished nor the deleted challenge is left for bob.
    EXPECT_EQ(list(bob), "<:>");
    // Won by bob, listed to ann once with what it moved (she has nothing); the deleted one settles nothing and is gone.
    EXPECT_EQ(list(ann), fmt::format("<:>1;{};10;50;{};0;1;Ym9i;0|", bobId, ts));
    EXPECT_EQ(list(ann), "<:>");
    EXPECT_EQ(fetch(server->url(), "/challenges/fetchChallenges.php").body, "noauth");
}

TEST_F(CoinChallenges, OnlyTheReceiverEndsAnOpenChallenge) {
    ASSERT_EQ(send(ann, bobId, "100000", "50"), "ok");
    Client eve = player("eve");
    // Both get 404, the same answer as for a challenge that does not exist. The later success of
    // bob shows that these attempts left it open.
    EXPECT_EQ(finish(ann, "1", "2").status, 404) << "the sender";
    EXPECT_EQ(finish(eve, "1", "2").status, 404) << "a stranger";
    EXPECT_EQ(eve.get("/challenges/deleteChallenge.php?id=1").status, 404);
    EXPECT_EQ(ann.get("/challenges/deleteChallenge.php?id=1").status, 404);
    // Without a login the answer is 401, before the question of whose challenge it is.
    EXPECT_EQ(fetch(server->url(), "/challenges/deleteChallenge.php?id=1").status, 401);

    // Kept in a variable, because the same run is sent again below with the opposite result.
    const std::string lost = provenRun(bob, false, 100);
    ASSERT_EQ(finish(bob, "1", "2", lost).body, "ok");
    // Once finished, it is neither finished again nor deleted.
    EXPECT_EQ(finish(bob, "1", "1", lost).status, 404);
    EXPECT_EQ(bob.get("/challenges/deleteChallenge.php?id=1").status, 404);
    // State 2 is bob's loss. The last field is 0, not 50, because he had no coins to pay with.
    EXPECT_EQ(list(ann), fmt::format("<:>1;{};100000;50;{};0;2;Ym9i;0|", bobId, options.manualClockStart.count()));
}

TEST_F(CoinChallenges, TheLoserPaysTheWinnerInOneTransferAtMostTheStakeAndWhatTheyHold) {
    const auto coins = [this](const std::string& name) { return op.dump(name)["coins"].get<std::int64_t>(); };
    // stake, the loser's coins, who loses (the receiver bob by state 2, the sender ann by state 1), what moves
    const struct {
        const char* stake;
        std::int64_t loserHas;
        const char* state;
        std::int64_t moved;
    } cases[] = {
        {"50", 120, "2", 50},  // bob falls short and pays the stake
        {"50", 30, "1", 30},   // bob beats the target, and ann has only 30
        {"50", 0, "1", 0},     // a sender with nothing pays nothing, and the winner receives nothing
        {"500", 499, "2", 499},
    };
    // Each case sends one challenge, so `id` keeps step with the ids the server gives out.
    for (int id = 1; const auto& test : cases) {
        const bool bobLoses = std::string(test.state) == "2";
        // The winner starts with 1000, the loser with the amount of the case.
        op.setCoins("ann", bobLoses ? 1000 : test.loserHas);
        op.setCoins("bob", bobLoses ? test.loserHas : 1000);
        // A target of 100000 is out of reach for a run that never jumps, and 10 is soon passed, so
        // the score of the run agrees with the state that is claimed.
        ASSERT_EQ(send(ann, bobId, bobLoses ? "100000" : "10", test.stake), "ok");
        ASSERT_EQ(finish(bob, std::to_string(id++), test.state, provenRun(bob, !bobLoses, 10)).body, "ok");
        // In the first case bob goes from 120 to 70 and ann from 1000 to 1050. In the last he
        // holds 499 against a stake of 500, so 499 move and he ends at 0.
        EXPECT_EQ(coins(bobLoses ? "bob" : "ann"), test.loserHas - test.moved) << test.stake << " " << test.loserHas;
        EXPECT_EQ(coins(bobLoses ? "ann" : "bob"), 1000 + test.moved) << test.stake << " " << test.loserHas;
    }
    // Both sides of a transfer carry its deal; the sender's list says what moved.
    const json annsLast = op.dump("ann")["ledger"].back(), bobsLast = op.dump("bob")["ledger"].back();
    // The last case was lost by bob, so the newest entry is a win for ann and a loss for him.
    EXPECT_EQ(annsLast["reason"], "CH won");
    EXPECT_EQ(bobsLast["reason"], "CH lose");
    EXPECT_EQ(annsLast["deal"], bobsLast["deal"]);
    EXPECT_THAT(list(ann), HasSubstr(";0;2;Ym9i;499|"));
}

TEST_F(CoinChallenges, RefusesForgedAndOutOfBoundsRequests) {
    struct Case {
        const char *to, *score, *stake, *type;
    };
    // Each row breaks one rule: stakes just outside 5 to 500, negative, too large for 64 bits or
    // empty, an unknown type, a negative score, a receiver who does not exist, the sender herself,
    // and a name in place of an id.
    const Case refused[] = {
        {"simplebob", "10", "4", "0"},   {"simplebob", "10", "501", "0"},
        {"simplebob", "10", "-50", "0"}, {"simplebob", "10", "99999999999999999999", "0"},
        {"simplebob", "10", "", "0"},    {"simplebob", "10", "50", "2"},
        {"simplebob", "-1", "50", "0"},  {"simplenobody", "10", "50", "0"},
        {"simpleann", "10", "50", "0"},  {"bob", "10", "50", "0"},
    };
    for (const Case& c : refused) EXPECT_NE(send(ann, c.to, c.score, c.stake, c.type), "ok") << c.to << c.stake;
    // The smallest and the largest stake are accepted, here with both types and with notify on and
    // off.
    EXPECT_EQ(send(ann, bobId, "10", "5"), "ok");
    EXPECT_EQ(send(ann, bobId, "10", "500", "1", "0"), "ok");

    // A signature from another salt, or for other values.
    const std::string forged = md5Hex(bobId + "10" + "50" + "1" + "wrong");
    EXPECT_EQ(
        ann.get("/challenges/challenge.php?cuid=" + bobId + "&score=10&coins=50&notif=1&ctype=0&c=" + forged).status,
        403);
    // Correctly signed for a stake of 5, but sent with 500.
    const std::string forOther = md5Hex(bobId + "10" + "5" + "1" + std::string(protocol::kDefaultChallengeSalt));
    EXPECT_EQ(
        ann.get("/challenges/challenge.php?cuid=" + bobId + "&score=10&coins=500&notif=1&ctype=0&c=" + forOther).status,
        403);
    EXPECT_EQ(fetch(server->url(), "/challenges/challenge.php?cuid=" + bobId).body, "noauth");

    // Gets id 3: the two accepted above took 1 and 2, and refused requests use up no id.
    ASSERT_EQ(send(ann, bobId, "10", "50"), "ok");
    EXPECT_EQ(bob.get(fmt::format("/challenges/updateChallenge.php?access_token={}&id=3&state=1&pub=1&c={}", bob.token,
                                  md5Hex(bob.token + "wrong")))
                  .status,
              403);
    // The signature is right this time, so the state itself is what gets refused.
    EXPECT_EQ(finish(bob, "3", "3").status, 400) << "a result is won or lost";
    // The refused attempts left the challenge open, so a proper result still goes through.
    EXPECT_EQ(finish(bob, "3", "1", provenRun(bob, true, 10)).body, "ok");
}

TEST_F(CoinChallenges, ThirtyAnHour) {
    // The clock stands still during the loop, so the 30 fall within the same hour and the next one
    // is too many.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(send(ann, bobId, "10", "5"), "ok") << i;
    EXPECT_EQ(send(ann, bobId, "10", "5"), "toomany");
    server->advance(1h);
    EXPECT_EQ(send(ann, bobId, "10", "5"), "ok");
}

class DailyChallenges : public ServerTest {
protected:
    json todays() { return json::parse(fetch(server->url(), std::string(protocol::challenges::kDailyListPath)).body); }
};

TEST_F(DailyChallenges, ThreeKindsADayEachWithItsRequiredItemAndAReward) {
    Client ann = player("ann");
    // Three of the four kinds need an item. An unknown kind would make `required.at` throw and so
    // fail the test.
    const std::map<std::string, std::string> required{
        {"gskate", "gskates"}, {"nkick", "ninjakick"}, {"football", "soccershoes"}};
    std::set<std::string> kindsSeen;
    // With three of four kinds a day, one is left out each time. Four days must be enough for the
    // missing one to change, which the union in `kindsSeen` shows.
    for (int day = 0; day < 4; ++day) {
        const json list = todays();
        ASSERT_EQ(list.size(), 3u);
        std::set<std::string> kinds;
        for (const json& challenge : list) {
            const std::string type = challenge["type"];
            kinds.insert(type);
            EXPECT_TRUE(challenge["id"].is_number_integer());
            EXPECT_FALSE(challenge["reward"].get<std::string>().empty());
            EXPECT_FALSE(challenge["reward_name"].get<std::string>().empty());
            if (type == "coincollect")
                EXPECT_FALSE(challenge.contains("required"));
            else
                EXPECT_EQ(challenge["required"], required.at(type));
        }
        // A set holds each kind once, so a size of 3 means that no kind came twice on the same
        // day.
        EXPECT_EQ(kinds.size(), 3u);
        kindsSeen.insert(kinds.begin(), kinds.end());
        // A full 24 hours lands on the next day whatever the hour at which the clock started.
        server->advance(24h);
    }
    EXPECT_EQ(kindsSeen.size(), 4u) << "each kind comes up";
}
}  // namespace
}  // namespace pomvale::server::test
