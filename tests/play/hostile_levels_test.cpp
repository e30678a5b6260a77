// Attacks on the wins and fails of published levels: a run counts only once the server has replayed its proof, from a
// ticket it drew, in the level as it keeps it, and each run counts once.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/io/encoding.h"
#include "protocol/rooms/core.h"
#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/level_layout.h"
#include "rules/sim/solo/proof.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using namespace std::chrono_literals;
using nlohmann::json;

/// The runner meets a pane and wins without a jump.
constexpr const char* kEasyLevel = "feakdhdkclfiakbdkd";
/// The runner falls on the way unless it jumps.
constexpr const char* kDeadlyLevel = "feakdhdkblbaaakbdkb";

/// Runs of a level that never jump, with a retry between them, kept as a proof: what an honest game sends.
struct LevelRuns {
    LevelRuns(std::uint64_t seed, std::string_view level)
        : run({.level = true, .abilities = sim::levelAbilitiesOf({})}, Random(seed), sim::Millis{0}) {
        proof.start.startArmed = false;
        sim::buildLevel(run, level);
        run.events.clear();
        take(sim::Act::Stand);
        now += 3000ms;
        take(sim::Act::Go);
    }

    void take(sim::Act act) {
        proof.steps.push_back({.at = now, .act = act});
        sim::perform(run, proof.steps.back());
        for (const sim::Event& event : std::exchange(run.events, {})) {
            if (std::holds_alternative<sim::event::LevelWon>(event)) ends.push_back(true);
            if (std::holds_alternative<sim::event::ResultsDue>(event)) ends.push_back(false);
        }
    }
    /// Runs until the run is won or lost.
    void finish() {
        const std::size_t ended = ends.size();
        for (int frame = 0; frame < 2000 && ends.size() == ended; ++frame) {
            now += 33ms;
            take(sim::Act::Frame);
        }
        ASSERT_GT(ends.size(), ended);
    }
    void retry() {
        now += 600ms;
        take(sim::Act::Retry);
    }

    sim::Proof proof;
    sim::Run run;
    sim::Millis now{0};
    std::vector<bool> ends;
};

class HostileLevels : public ServerTest {
protected:
    HostileLevels() {
        const std::string publish = "replaydata=0123456789&leveldata=";
        EXPECT_EQ(eve.post("/levels/publish.php", publish + kEasyLevel + "&levelname=easy").body, "ok");
        EXPECT_EQ(eve.post("/levels/publish.php", publish + kDeadlyLevel + "&levelname=deadly").body, "ok");
    }

    struct Ticket {
        Integer id = 0;
        std::uint64_t seed = 0;
    };
    static Ticket ticketFor(Client& client, Channel room) {
        client.send(room, kGetRunTicket());
        Ticket ticket;
        kRunTicket.match(client.take(room).at(0), [&](Integer id, const Text& seed) {
            ticket = {id, std::stoull(seed)};
        });
        return ticket;
    }

    /// Eve's report of a run of level `id` that the game says she won, with a ticket and a proof beside.
    int report(int id, Integer ticket, const std::string& proof) {
        return eve
            .post(withQuery("/levels/play.php", {{"won", "1"}, {"id", std::to_string(id)}, {"p", "2.1 seconds"}}),
                  formEncode({{"ticket", std::to_string(ticket)}, {"proof", proof}}))
            .status;
    }
    std::pair<int, int> winsAndFails(int id) {
        const json listed = json::parse(fetch(server->url(), fmt::format("/levels/browse.php?id={}", id)).body);
        return {listed["list"].at(0)["wins"], listed["list"].at(0)["fails"]};
    }

    Client eve = player("eve");
    Channel home = eve.joinCoreRoom();
};

TEST_F(HostileLevels, AWinCountsNothingUntilTheServerHasReplayedIt) {
    Client ann = player("ann");
    const Channel annsHome = ann.joinCoreRoom();
    const Ticket annsTicket = ticketFor(ann, annsHome);
    const Ticket ticket = ticketFor(eve, home);
    LevelRuns fall(ticket.seed, kDeadlyLevel);
    fall.finish();
    ASSERT_EQ(fall.ends, std::vector{false});
    const std::string proof = fall.proof.text();

    EXPECT_EQ(eve.get("/levels/play.php?won=1&id=2&p=2.1%20seconds").status, 403) << "the game's word alone";
    EXPECT_EQ(report(2, ticket.id, proof), 403) << "sooner than the run lasts";
    server->advance(1min);
    EXPECT_EQ(report(2, ticket.id, "not a proof"), 403);
    EXPECT_EQ(report(2, annsTicket.id, proof), 403) << "another's ticket";
    EXPECT_EQ(report(2, ticket.id + 100, proof), 403) << "a ticket never issued";
    EXPECT_EQ(report(3, ticket.id, proof), 404);
    EXPECT_EQ(winsAndFails(2), std::pair(0, 0));

    EXPECT_EQ(report(1, ticket.id, proof), 200) << "the fall replayed in the easy level ends nowhere";
    EXPECT_EQ(winsAndFails(1), std::pair(0, 0));
    EXPECT_EQ(report(2, ticket.id, proof), 200);
    EXPECT_EQ(winsAndFails(2), std::pair(0, 1)) << "the replay's fall, not the claimed win";
}

TEST_F(HostileLevels, AReplayedTicketCountsEachRunOnce) {
    const Ticket ticket = ticketFor(eve, home);
    LevelRuns runs(ticket.seed, kEasyLevel);
    runs.finish();
    server->advance(1min);
    for (int again = 0; again < 3; ++again) EXPECT_EQ(report(1, ticket.id, runs.proof.text()), 200);
    EXPECT_EQ(winsAndFails(1), std::pair(1, 0));

    runs.retry();
    runs.finish();
    ASSERT_EQ(runs.ends, (std::vector{true, true}));
    for (int again = 0; again < 3; ++again) EXPECT_EQ(report(1, ticket.id, runs.proof.text()), 200);
    EXPECT_EQ(winsAndFails(1), std::pair(2, 0)) << "the retry counts, and only once";
    EXPECT_EQ(report(2, ticket.id, runs.proof.text()), 200);
    EXPECT_EQ(winsAndFails(2), std::pair(0, 0)) << "the ticket's runs have counted";
}

}  // namespace
}  // namespace pomvale::server::test
