// pomvale-server killed outright at each step of a proven run: as the ticket is drawn, as the proof comes, while it is
// replayed and while its coins are paid. After the next start the game's retry is paid the run exactly once: never
// twice, and never lost once the proof was on the disk.

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "protocol/rooms/core.h"
#include "rules/played_run.h"
#include "server/harness/child_process.h"
#include "server/operator.h"
#include "server/server_fixture.h"
#include "server/store/database.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::core;
using namespace std::chrono_literals;
using protocol::Integer;
using protocol::Request;
using protocol::Text;

/// Where the server dies, and how long after the message of that step went out.
enum class Step { TicketDrawn, ProofSent, Replaying, Paying, PaidAndAnswered };

struct Kill {
    Step step;
    std::chrono::microseconds after{0};
};

/// One player's run: the ticket the server drew, and the run played from it.
struct Runner {
    std::string name;
    Integer ticket = 0;
    std::optional<sim::PlayedRun> played;

    int coins() const { return played->paid.back().coins; }
    double xp() const {
        double sum = 0;
        for (const sim::RunPay& round : played->paid) sum += round.xp;
        return sum;
    }
};

class KilledRuns : public testing::Test {
protected:
    void start() {
        server.emplace(kServerProgram, std::vector<std::string>{"--data", folder.path(), "--listen", "127.0.0.1:0"});
        url = server->awaitUrl();
    }
    void kill() {
        server->signal(SIGKILL);
        server->awaitEnd();
        server.reset();
    }

    /// The answers that the core room sends within a few seconds: a run's coins wait for its replay.
    static Messages awaitAnswer(Client& client, Channel room) {
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            if (Messages answers = client.take(room); !answers.empty()) return answers;
            std::this_thread::sleep_for(20ms);
        }
        return {};
    }
    /// Sends without waiting for the server to act on it.
    static void post(Client& client, Channel room, protocol::Message message) {
        client.socket.send(encode(Request{room, std::move(message)}));
    }

    bool proofStored(const Runner& runner) {
        return Database(folder.path(), false)
                   .integer("SELECT count(*) FROM run_tickets WHERE id = ? AND proof IS NOT NULL", runner.ticket)
                   .value_or(0) == 1;
    }
    std::int64_t coins(const Runner& runner) { return op.dump(runner.name)["coins"].get<std::int64_t>(); }
    double xp(const Runner& runner) { return op.dump(runner.name)["experience"]["xp"].get<double>(); }

    TempFolder folder;
    Operator op{Options::forTests(folder.path())};
    std::optional<ChildProcess> server;
    std::string url;
};

TEST_F(KilledRuns, AProvenRunPaysOnceWhereverTheServerDies) {
    const std::vector<Kill> kills{{Step::TicketDrawn},   {Step::ProofSent},   {Step::Replaying, 2ms}, {Step::Paying},
                                  {Step::Paying, 500us}, {Step::Paying, 3ms}, {Step::PaidAndAnswered}};
    std::vector<Runner> runners;
    for (std::size_t i = 0; i < kills.size(); ++i) {
        runners.push_back({.name = "runner" + std::to_string(i)});
        op.setPassword(runners.back().name, "secret");
    }

    // Every ticket is drawn first, so that one wait in real time covers the length of every run; then the server dies
    // with the tickets drawn and nothing proven.
    start();
    // The test's player earns coins in most worlds, not all: a ticket whose world pays none is left unused.
    constexpr int kTicketsToTry = 10;
    for (Runner& runner : runners) {
        Client client(url);
        client.logIn(runner.name);
        const Channel home = client.joinCoreRoom();
        for (int ticket = 0; ticket < kTicketsToTry && (!runner.played || runner.coins() == 0); ++ticket) {
            runner.played.reset();
            client.send(home, kGetRunTicket());
            kRunTicket.match(awaitAnswer(client, home).at(0), [&](Integer id, const Text& seed) {
                runner.ticket = id;
                runner.played.emplace(sim::ProofStart{}, std::stoull(seed));
            });
            ASSERT_TRUE(runner.played);
            for (int tries = 0; tries < 40 && (runner.played->paid.empty() || runner.coins() == 0); ++tries)
                runner.played->play(1);
            if (runner.played->paid.empty()) runner.played.reset();
        }
        ASSERT_TRUE(runner.played);
        ASSERT_GT(runner.coins(), 0);
    }
    kill();
    sim::Millis longest{0};
    for (const Runner& runner : runners) longest = std::max(longest, runner.played->now);
    std::this_thread::sleep_for(longest + 200ms);

    for (std::size_t i = 0; i < kills.size(); ++i) {
        const Kill& kill = kills[i];
        const Runner& runner = runners[i];
        SCOPED_TRACE("kill " + std::to_string(i));
        const std::string proof = runner.played->proof.text();
        bool answered = false;
        if (kill.step != Step::TicketDrawn) {
            start();
            Client client(url);
            client.logIn(runner.name);
            const Channel home = client.joinCoreRoom();
            if (kill.step == Step::ProofSent) {
                post(client, home, kRunProof(runner.ticket, proof));
            } else {
                client.send(home, kRunProof(runner.ticket, proof));
            }
            if (kill.step == Step::Paying) post(client, home, kAddCoins(runner.coins(), "SPR"));
            if (kill.step == Step::PaidAndAnswered) {
                client.send(home, kAddCoins(runner.coins(), "SPR"));
                answered = awaitAnswer(client, home) == Messages{kCoinsAdded(true)};
                EXPECT_TRUE(answered);
            }
            std::this_thread::sleep_for(kill.after);
            this->kill();
        }
        EXPECT_LE(coins(runner), runner.coins()) << "as killed";
        if (answered) {
            EXPECT_EQ(coins(runner), runner.coins()) << "a payment that was answered stands";
        }

        // The game comes back: it sends the proof again unless the store has it, then asks for the run's coins.
        const bool stored = proofStored(runner);
        // A payment may have reached the disk though its answer never left.
        const bool owed = coins(runner) < runner.coins();
        start();
        Client client(url);
        client.logIn(runner.name);
        const Channel home = client.joinCoreRoom();
        if (!stored) client.send(home, kRunProof(runner.ticket, proof));
        client.send(home, kAddCoins(runner.coins(), "SPR"));
        const Messages paid = awaitAnswer(client, home);
        EXPECT_EQ(paid, Messages{kCoinsAdded(owed)});
        EXPECT_EQ(coins(runner), runner.coins());
        EXPECT_EQ(xp(runner), runner.xp());

        // Asked again, and proven again, it pays nothing more.
        client.send(home, kAddCoins(runner.coins(), "SPR"));
        EXPECT_EQ(awaitAnswer(client, home), Messages{kCoinsAdded(false)});
        client.send(home, kRunProof(runner.ticket, proof));
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(coins(runner), runner.coins());
        EXPECT_EQ(xp(runner), runner.xp());
        server->signal(SIGTERM);
        server->awaitEnd();
        server.reset();
    }
}

}  // namespace
}  // namespace pomvale::server::test
