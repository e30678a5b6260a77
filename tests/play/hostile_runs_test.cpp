// Attacks on the pay of solo runs: coins, XP and daily rewards come only from a proof that the server replays from a
// ticket it drew.

#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/tasks.h"
#include "protocol/rooms/troll.h"
#include "protocol/web/challenges.h"
#include "rules/played_run.h"
#include "rules/sim/solo/goals.h"
#include "server/server_fixture.h"
#include "server/store/daily_challenges.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using nlohmann::json;

class HostileRuns : public ServerTest {
protected:
    struct Ticket {
        Integer id = 0;
        std::uint64_t seed = 0;
    };

    Ticket ticketFor(Client& client, Channel room) {
        client.send(room, kGetRunTicket());
        const Messages answers = client.take(room);
        EXPECT_EQ(answers.size(), 1u);
        Ticket ticket;
        kRunTicket.match(answers.at(0), [&](Integer id, const Text& seed) { ticket = {id, std::stoull(seed)}; });
        return ticket;
    }

    /// An honest run of `rounds` from the ticket's seed, the last of which earned coins.
    sim::PlayedRun honestRun(const Ticket& ticket, sim::ProofStart start = {}, int revives = 0) {
        sim::PlayedRun played(std::move(start), ticket.seed);
        played.revives = revives;
        for (int tries = 0; tries < 40 && (played.paid.empty() || played.paid.back().coins == 0); ++tries)
            played.play(1);
        EXPECT_GT(played.paid.back().coins, 0);
        return played;
    }

    /// A run whose first round ends and whose second meets a troll box at (`x`, `y`).
    sim::PlayedRun trolledRun(const Ticket& ticket, std::int32_t x, std::int32_t y) {
        sim::PlayedRun played({}, ticket.seed);
        played.play(1);
        played.take({.at = played.now, .act = sim::Act::TrollBox, .x = x, .y = y});
        for (int tries = 0; tries < 40 && played.paid.back().coins == 0; ++tries) played.play(1);
        return played;
    }

    /// Ann trolls eve and drops a box at (`x`, `y`), which the troll room relays.
    void annDropsABox(Integer x, Integer y) {
        namespace troll = protocol::troll;
        Client ann = player("ann");
        const Channel anns = ann.join({.roomId = troll::roomIdFor(userIdOf("ann")),
                                       .type = Text(troll::kRoomType),
                                       .visible = true,
                                       .roomData = {{Text(troll::kVictimKey), userIdOf("eve")}}});
        const Channel visit = ann.join({.roomId = "Game_eve", .joinData = {{"name", "ann"}}});
        ann.send(visit, kGettingTroll("ann"));
        ann.leave(visit);
        const Channel eves = eve.join({.roomId = troll::roomIdFor(userIdOf("ann"))});
        ann.send(anns, troll::kBox(x, y));
        ann.take(anns);
        eve.take(eves);
        eve.take(home);
    }

    void prove(const Ticket& ticket, const sim::PlayedRun& played) {
        eve.send(home, kRunProof(ticket.id, played.proof.text()));
        EXPECT_TRUE(eve.take(home).empty());
    }

    static bool addCoins(Client& client, Channel room, Integer amount) {
        client.send(room, kAddCoins(amount, "SPR"));
        return client.take(room) == Messages{kCoinsAdded(true)};
    }
    bool addCoins(Integer amount) { return addCoins(eve, home, amount); }

    std::int64_t coins() { return op.dump("eve")["coins"].get<std::int64_t>(); }
    double xp() { return op.dump("eve")["experience"]["xp"].get<double>(); }

    Client eve = player("eve");
    Channel home = eve.joinCoreRoom();
};

TEST_F(HostileRuns, AProvenRunPaysWhatItsReplayEarnedOnce) {
    const std::int64_t before = coins();
    EXPECT_FALSE(addCoins(10)) << "no run was proven";

    const Ticket ticket = ticketFor(eve, home);
    const sim::PlayedRun played = honestRun(ticket);
    server->advance(played.now);
    prove(ticket, played);
    int xpEarned = 0;
    for (const sim::RunPay& round : played.paid) xpEarned += round.xp;
    EXPECT_EQ(xp(), xpEarned);

    // A claim above the replay is paid the replay's figure, and a round pays once.
    const int earned = played.paid.back().coins;
    EXPECT_TRUE(addCoins(earned + 500));
    EXPECT_EQ(coins(), before + earned);
    EXPECT_FALSE(addCoins(earned));
    prove(ticket, played);
    EXPECT_EQ(xp(), xpEarned) << "the same proof again";
    EXPECT_EQ(coins(), before + earned);

    // The boards show the proven best, whatever record the game saves.
    int best = 0, bestCombo = 0;
    for (const sim::RunPay& round : played.paid) {
        best = std::max(best, round.score);
        bestCombo = std::max(bestCombo, round.combo);
    }
    EXPECT_EQ(op.dump("eve")["record"]["highscore"], best);
    eve.expect(SaveOwnRecord{R"({"highscore": 99999, "combo_highscore": 500})"});
    EXPECT_EQ(op.dump("eve")["record"]["highscore"], best);
    EXPECT_EQ(op.dump("eve")["record"]["combo_highscore"], bestCombo);
}

TEST_F(HostileRuns, AProofPaysNothingWhereItsTicketOrItsTimeIsNotItsOwn) {
    Client ann = player("ann");
    const Channel annsHome = ann.joinCoreRoom();
    const Ticket annsTicket = ticketFor(ann, annsHome);
    const Ticket ticket = ticketFor(eve, home);
    const sim::PlayedRun played = honestRun(ticket);

    // Twice real speed.
    server->advance(played.now / 2);
    prove(ticket, played);
    EXPECT_FALSE(addCoins(1));

    server->advance(played.now);
    // Another account's ticket, and one that was never issued, take no proof.
    const sim::PlayedRun annsRun = honestRun(annsTicket);
    eve.send(home, kRunProof(annsTicket.id, annsRun.proof.text()));
    eve.send(home, kRunProof(annsTicket.id + 100, annsRun.proof.text()));
    EXPECT_TRUE(eve.take(home).empty());
    EXPECT_FALSE(addCoins(1)) << "the last proof that eve holds is still the fast one";

    // Power-ups that eve does not own.
    const Ticket armed = ticketFor(eve, home);
    const sim::PlayedRun withPowerUps = honestRun(armed, {.owned = sim::ownedBits({.pb_av = true})});
    server->advance(withPowerUps.now);
    prove(armed, withPowerUps);
    EXPECT_FALSE(addCoins(1));
    EXPECT_EQ(xp(), 0);
    EXPECT_EQ(coins(), 0);

    // Two runs played side by side pay as one.
    const Ticket first = ticketFor(eve, home);
    const Ticket second = ticketFor(eve, home);
    const sim::PlayedRun firstRun = honestRun(first);
    const sim::PlayedRun secondRun = honestRun(second);
    server->advance(std::max(firstRun.now, secondRun.now));
    prove(first, firstRun);
    EXPECT_TRUE(addCoins(firstRun.paid.back().coins));
    prove(second, secondRun);
    EXPECT_FALSE(addCoins(secondRun.paid.back().coins));
    EXPECT_EQ(coins(), firstRun.paid.back().coins);
}

TEST_F(HostileRuns, ARevivePaysOnlyOnAChipThatTheServerCounted) {
    // A count that the game wrote in its record is not a chip.
    eve.expect(SaveOwnRecord{R"({"scchips": 5, "sccs": "x"})"});
    const Ticket unowned = ticketFor(eve, home);
    const sim::PlayedRun revived = honestRun(unowned, {}, 1);
    ASSERT_EQ(revived.revives, 0) << "the run took its second chance";
    server->advance(revived.now);
    prove(unowned, revived);
    EXPECT_FALSE(addCoins(1));
    EXPECT_EQ(xp(), 0);

    // One chip on the server's count pays one revive, once: the count goes down with it, also in the record.
    op.set("eve", "scchips", 1);
    const Ticket owned = ticketFor(eve, home);
    const sim::PlayedRun paid = honestRun(owned, {}, 1);
    server->advance(paid.now);
    prove(owned, paid);
    EXPECT_TRUE(addCoins(paid.paid.back().coins));
    EXPECT_GT(xp(), 0);
    const json dump = op.dump("eve");
    EXPECT_EQ(dump["chips"], 0);
    EXPECT_EQ(dump["record"]["scchips"], 0);
    prove(owned, paid);
    EXPECT_EQ(op.dump("eve")["chips"], 0) << "the same proof again spends nothing more";

    const std::int64_t before = coins();
    const Ticket again = ticketFor(eve, home);
    const sim::PlayedRun twice = honestRun(again, {}, 1);
    server->advance(twice.now);
    prove(again, twice);
    EXPECT_FALSE(addCoins(1));
    EXPECT_EQ(coins(), before);
}

TEST_F(HostileRuns, ATrollBoxPaysOnlyWhereTheServerRelayedIt) {
    // A box that no one dropped.
    const Ticket forged = ticketFor(eve, home);
    const sim::PlayedRun unrelayed = trolledRun(forged, 900, 312);
    server->advance(unrelayed.now);
    prove(forged, unrelayed);
    EXPECT_FALSE(addCoins(1));
    EXPECT_EQ(xp(), 0);

    const Ticket trolled = ticketFor(eve, home);
    annDropsABox(900, 312);
    const sim::PlayedRun elsewhere = trolledRun(trolled, 400, 312);
    const sim::PlayedRun met = trolledRun(trolled, 900, 312);
    server->advance(met.now);
    prove(trolled, elsewhere);
    EXPECT_FALSE(addCoins(1)) << "a box where none was dropped";
    prove(trolled, met);
    EXPECT_TRUE(addCoins(met.paid.back().coins));
    EXPECT_EQ(coins(), met.paid.back().coins);

    // The same box serves one ticket.
    const Ticket again = ticketFor(eve, home);
    const sim::PlayedRun reused = trolledRun(again, 900, 312);
    server->advance(reused.now);
    prove(again, reused);
    EXPECT_FALSE(addCoins(1));
}

TEST_F(HostileRuns, AProofOutlivesARestartAndStillPaysOnce) {
    const Ticket ticket = ticketFor(eve, home);
    const sim::PlayedRun played = honestRun(ticket);
    server->advance(played.now);
    prove(ticket, played);
    restart();
    Client again = player("eve");
    const Channel againHome = again.joinCoreRoom();
    EXPECT_TRUE(addCoins(again, againHome, played.paid.back().coins));
    EXPECT_FALSE(addCoins(again, againHome, played.paid.back().coins));
    EXPECT_EQ(coins(), played.paid.back().coins);
}

/// The day's challenge of a score on skates, and a run from the seed that reached it if one was found.
struct DailyWin {
    daily_challenges::DailyChallenge challenge;
    sim::PlayedRun played;
};

DailyWin winDaily(std::int64_t now, std::uint64_t seed) {
    const std::vector<daily_challenges::DailyChallenge> today = daily_challenges::ofDay(now);
    // Of the score goals, the one that takes every coin is beyond a careful player who only keeps alive.
    const auto scored = std::ranges::find(today, "gskate", &daily_challenges::DailyChallenge::type);
    const auto chosen = scored != today.end() ? *scored : today.front();
    sim::ProofStart start;
    start.daily = chosen.type;
    DailyWin win{chosen, sim::PlayedRun(start, seed)};
    std::optional<sim::PlayedRun> played = sim::carefulRun(start, seed, static_cast<int>(sim::kDailyGoalScore) + 10);
    if (played) win.played = std::move(*played);
    return win;
}

TEST_F(HostileRuns, ADailyRewardIsPaidOnlyForAProvenRunThatReachedItsGoalOnce) {
    namespace ch = protocol::challenges;
    const auto claim = [this](const std::string& challenge, const std::string& ticket, const std::string& proof) {
        const Channel task =
            eve.join({"",
                      std::string(protocol::tasks::kRoomType),
                      false,
                      {},
                      {{std::string(protocol::tasks::kTaskKey), std::string(ch::kDailyRewardTask) + ":" + challenge},
                       {std::string(ch::kRewardTicketKey), ticket},
                       {std::string(ch::kRewardProofKey), proof}}});
        return eve.next(task) != protocol::tasks::kStatus("fail");
    };
    const auto items = [this] { return op.dump("eve")["items"]; };
    const std::int64_t now = options.manualClockStart.count();
    // A careful player does not find a way through every world; such a ticket is left unused.
    const auto winningTicket = [this](std::int64_t day) {
        Ticket ticket = ticketFor(eve, home);
        DailyWin win = winDaily(day, ticket.seed);
        for (int tries = 0; tries < 10 && !sim::replay(win.played.proof, ticket.seed).dailyReached; ++tries) {
            ticket = ticketFor(eve, home);
            win = winDaily(day, ticket.seed);
        }
        EXPECT_TRUE(sim::replay(win.played.proof, ticket.seed).dailyReached);
        return std::pair{ticket, win};
    };
    const auto [ticket, win] = winningTicket(now);
    const std::string id = std::to_string(win.challenge.id);
    const std::string proof = win.played.proof.text();

    EXPECT_FALSE(claim(id, "", "")) << "no run";
    EXPECT_FALSE(claim(id, std::to_string(ticket.id + 50), proof)) << "a ticket never issued";
    EXPECT_FALSE(claim(id, std::to_string(ticket.id), proof)) << "played faster than real time";
    server->advance(win.played.now);
    sim::Proof shortOfIt = win.played.proof;
    shortOfIt.steps.resize(shortOfIt.steps.size() / 20);
    EXPECT_FALSE(claim(id, std::to_string(ticket.id), shortOfIt.text())) << "a run that fell short";
    Client bob = player("bob");
    const Channel bobHome = bob.joinCoreRoom();
    const Ticket bobs = ticketFor(bob, bobHome);
    EXPECT_FALSE(claim(id, std::to_string(bobs.id), proof)) << "another account's ticket";
    for (const auto& other : daily_challenges::ofDay(now)) {
        if (other.type == win.challenge.type) continue;
        EXPECT_FALSE(claim(std::to_string(other.id), std::to_string(ticket.id), proof)) << "another kind";
    }
    EXPECT_TRUE(items().empty());

    EXPECT_TRUE(claim(id, std::to_string(ticket.id), proof));
    EXPECT_FALSE(claim(id, std::to_string(ticket.id), proof)) << "once";
    EXPECT_EQ(items(), (json{{std::string(win.challenge.reward), 1}}));

    // On a later day the same ticket wins nothing, where a new run of its own does.
    constexpr std::int64_t kTwoDays = 2 * 24 * 60 * 60;
    server->leap(std::chrono::seconds(kTwoDays));
    const DailyWin tomorrow = winDaily(now + kTwoDays, ticket.seed);
    const std::string tomorrowsId = std::to_string(tomorrow.challenge.id);
    EXPECT_FALSE(claim(tomorrowsId, std::to_string(ticket.id), tomorrow.played.proof.text())) << "a ticket replayed";
    const auto [fresh, again] = winningTicket(now + kTwoDays);
    server->advance(again.played.now);
    EXPECT_TRUE(claim(tomorrowsId, std::to_string(fresh.id), again.played.proof.text()));
}

}  // namespace
}  // namespace pomvale::server::test
