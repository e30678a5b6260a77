// The rewards of the daily challenges: each paid once an account and day, for a proven win of one of today's.

#include <map>
#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/tasks.h"
#include "protocol/web/challenges.h"
#include "rules/played_run.h"
#include "rules/sim/solo/goals.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using nlohmann::json;
using protocol::Message;
using protocol::RoomData;
namespace tasks = protocol::tasks;

class DailyRewards : public ServerTest {
protected:
    json todays() { return json::parse(fetch(server->url(), std::string(protocol::challenges::kDailyListPath)).body); }

    struct Win {
        protocol::Integer ticket = 0;
        std::string proof;
    };

    /// A run of the skating challenge that reached its goal, played in real time from a ticket of the client's own.
    Win win(Client& client) {
        if (!homes_.contains(&client)) homes_.emplace(&client, client.joinCoreRoom());
        const Channel home = homes_.at(&client);
        sim::ProofStart start;
        start.daily = "gskate";
        // A careful player does not find a way through every world.
        for (int tries = 0; tries < 20; ++tries) {
            client.send(home, protocol::core::kGetRunTicket());
            Win win;
            std::uint64_t seed = 0;
            // The room may have had other news meanwhile.
            while (!protocol::core::kRunTicket.match(client.next(home),
                                                     [&](protocol::Integer id, const std::string& text) {
                                                         win.ticket = id;
                                                         seed = std::stoull(text);
                                                     })) {
            }
            if (auto played = sim::carefulRun(start, seed, static_cast<int>(sim::kDailyGoalScore) + 10)) {
                server->advance(played->now);
                win.proof = played->proof.text();
                return win;
            }
        }
        ADD_FAILURE() << "no way through";
        return {};
    }

    static Message claim(Client& client, const std::string& id, const Win& win) {
        namespace ch = protocol::challenges;
        return client.next(client.join({"",
                                        "taskservice",
                                        false,
                                        {},
                                        RoomData{{"task", "chalreward:" + id},
                                                 {std::string(ch::kRewardTicketKey), std::to_string(win.ticket)},
                                                 {std::string(ch::kRewardProofKey), win.proof}}}));
    }

private:
    std::map<const Client*, Channel> homes_;
};

TEST_F(DailyRewards, EachRewardIsPaidOnceADayAndOnlyWhileItIsToday) {
    Client ann = player("ann");
    const json today = todays();
    const std::string id = std::to_string(today[0]["id"].get<std::int64_t>());
    const std::string reward = today[0]["reward"];
    ASSERT_EQ(today[0]["type"], "gskate");
    EXPECT_EQ(claim(ann, id, win(ann)), tasks::kRewardPaid(reward));
    EXPECT_EQ(claim(ann, id, win(ann)), tasks::kStatus("fail")) << "twice, even with another run";
    EXPECT_EQ(op.dump("ann")["items"][reward], 1);

    // Another account is paid its own; a made-up id or another day's is not.
    Client bob = player("bob");
    const Win bobs = win(bob);
    for (const std::string& forged :
         {std::string("x"), std::string(""), std::to_string(std::stoll(id) + 4), std::string("-1")})
        EXPECT_EQ(claim(bob, forged, bobs), tasks::kStatus("fail")) << forged;
    EXPECT_EQ(claim(bob, id, bobs), tasks::kRewardPaid(reward));

    const Win late = win(ann);
    server->advance(24h);
    EXPECT_EQ(claim(ann, id, late), tasks::kStatus("fail")) << "yesterday's";
}

}  // namespace
}  // namespace pomvale::server::test
