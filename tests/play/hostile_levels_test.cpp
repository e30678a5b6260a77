// Attacks on the wins and fails of published levels: a run counts only once the server has replayed its proof, from a
// ticket it drew, in the level as it keeps it, and each run counts once.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/io/encoding.h"
#include "protocol/rooms/core.h"
#include "rules/played_level.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using namespace std::chrono_literals;
using nlohmann::json;

/// The runner breaks a pane and wins if it keeps to the ground.
constexpr const char* kEasyLevel = "feakdhdkclfiakbdkd";
/// The runner falls on the way unless it jumps.
constexpr const char* kDeadlyLevel = "feakdhdkblbaaakbdkb";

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
    sim::PlayedLevel fall(ticket.seed, kDeadlyLevel);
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
    sim::PlayedLevel runs(ticket.seed, kEasyLevel);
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
