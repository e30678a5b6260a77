// pomvale-server as an operator runs it.

#include <array>
#include <csignal>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "protocol/rooms/core.h"
#include "server/harness/child_process.h"
#include "server/harness/exchange_room.h"
#include "server/server_fixture.h"
#include "server/settings_file.h"
#include "server/store/database.h"

namespace pomvale::server::test {
namespace {

const char* const kExchangeServerProgram = POMVALE_EXCHANGE_SERVER_PROGRAM;

using namespace protocol;
using Arguments = std::vector<std::string>;
using Json = nlohmann::json;

// Commands and servers run as processes of their own and share state through the data folder,
// which is new for each test.
class ProgramTest : public testing::Test {
protected:
    Arguments onData(Arguments arguments) const {
        arguments.insert(arguments.begin(), {"--data", folder.path()});
        return arguments;
    }
    ChildProcess::Outcome run(Arguments arguments, const std::string& input = {}) const {
        return ChildProcess(kServerProgram, onData(std::move(arguments)), input).awaitEnd();
    }
    Json dump(const std::string& name) const { return Json::parse(run({"dump", name}).output); }

    std::string settingsFile(const std::string& name, const std::string& text) const {
        // The unnamed stream is closed at the end of the statement, so the text is written out
        // before a program is given the path.
        std::ofstream(folder.path() / name) << text;
        return folder.path() / name;
    }

    TempFolder folder;
};

TEST_F(ProgramTest, CommandsWorkWhileTheServerRuns) {
    // Port 0 lets the system pick a free port, so the address has to be learned from the running
    // server.
    ChildProcess server(kServerProgram,
                        onData({"--config", settingsFile("s.toml", "listen = 'localhost:0'\nbroadcast = 'Hello'")}));
    const std::string url = server.awaitUrl();
    EXPECT_EQ(fetch(url, "/broadcast.txt").body, "Hello");

    // The line end is not part of the password but the blank is, as the login below shows.
    EXPECT_EQ(run({"password", "ann"}, "two words\n").exitCode, 0);
    // `coins` sets the balance and does not add to it: 500 becomes 70, and the fez bought for 50
    // leaves 20. `give` does add, so one fez given and one bought make 2.
    for (const Arguments& command : std::vector<Arguments>{{"coins", "ann", "500"},
                                                           {"coins", "ann", "70"},
                                                           {"give", "ann", "fez"},
                                                           {"give", "ann", "wings", "2"},
                                                           {"set", "ann", "mp_permissions", "-1"},
                                                           {"set", "ann", "news", R"(["a", "b"])"}}) {
        EXPECT_EQ(run(command).output, "");
    }
    Client ann(url);
    ann.logIn("ann", "two words");
    ann.expect(Buy{"fez"});

    Json state = dump("ann");
    // One row each for the two `coins`, the two `give` and the purchase; `set` writes none.
    EXPECT_EQ(state["ledger"].size(), 5u);
    state.erase("ledger");
    EXPECT_EQ(state, R"({"record": {"mp_permissions": -1, "news": ["a", "b"]}, "coins": 20,
                         "items": {"fez": 2, "wings": 2}, "trade_cash": 0, "bank_items": {},
                         "experience": {"xp": 0, "level": 1, "prestige": 0}, "chips": 0})"_json);

    server.signal(SIGTERM);
    const auto [exitCode, output] = server.awaitEnd();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(output, "");
}

TEST_F(ProgramTest, PasswordCommandsAtOnceOnANewFolderAllMakeTheirAccounts) {
    // The first to open a new folder sets it up; the others wait for it. A few rounds, as the race is narrow.
    for (int round = 0; round < 3; ++round) {
        // Only the first opening of a folder is contested, so each round takes a new one.
        const std::string data = folder.path() / std::to_string(round);
        // A deque builds each process in place and does not move those already running when it
        // grows.
        std::deque<ChildProcess> commands;
        // All twelve are started before the first is awaited; otherwise they would run one after
        // another and never meet.
        for (int n = 0; n < 12; ++n)
            commands.emplace_back(kServerProgram, Arguments{"--data", data, "password", "p" + std::to_string(n)},
                                  "pw\n");
        for (ChildProcess& command : commands) {
            const auto [exitCode, output] = command.awaitEnd();
            EXPECT_EQ(exitCode, 0) << output;
        }
        EXPECT_EQ(Database(data, false).integer("SELECT count(*) FROM accounts"), 12) << round;
    }
}

TEST_F(ProgramTest, BadInputEndsWithOneLine) {
    // Ann must exist, so that the cases naming her fail for the argument under test.
    run({"password", "ann"}, "pw");
    // A port ends at 65535 and a signed 32-bit number at 2147483647, so 70000 and 2147483648 are
    // too large. `password ann` is refused because `run` gives it no input.
    const Arguments cases[] = {
        {"--nonsense"},
        {"--listen", "localhost"},
        {"--listen", "localhost:70000"},
        {"--listen", "0.0.0.0:0"},
        {"--tls-cert", "cert.pem"},
        {"--config", "missing.toml"},
        {"--config", settingsFile("syntax.toml", "listen = ")},
        {"--config", settingsFile("unknown.toml", "colour = 'red'")},
        {"--config", settingsFile("type.toml", "open_registration = 'no'")},
        {"password", "ann"},
        {"dump", "nobody"},
        {"coins", "ann", "-1"},
        {"coins", "ann", "2147483648"},
        {"give", "ann", "nothing"},
        {"give", "ann", "fez", "0"},
        {"set", "ann", "skin", "red"},
    };
    for (const Arguments& arguments : cases) {
        const auto [exitCode, output] = run(arguments);
        EXPECT_EQ(exitCode, 1) << testing::PrintToString(arguments);
        // The pattern has to match the whole output, so a second line or a missing line end fails.
        EXPECT_THAT(output, testing::MatchesRegex("pomvale-server: [^\n]+\n"));
    }
    EXPECT_THAT(dump("ann")["ledger"], IsEmpty());
}

TEST_F(ProgramTest, EverySettingInTheExampleFileIsKnown) {
    // The path is relative, so the test has to run in the folder that holds `packaging`. Without
    // the file no setting is gathered, and the check of `tlsKey` fails.
    std::ifstream example("packaging/server.toml");
    std::string uncommented;
    for (std::string line; std::getline(example, line);) {
        // Settings stand in the example behind a two-character comment mark, which is cut off
        // here. A sentence with ` = ` in it would be taken for a setting too.
        if (line.find(" = ") != std::string::npos) uncommented += line.substr(2) + '\n';
    }
    Options options;
    readSettingsFile(settingsFile("all.toml", uncommented), options);
    // A relative path counts from the folder of the settings file, not from the working directory.
    EXPECT_EQ(options.tlsKey, folder.path() / "privkey.pem");
    EXPECT_EQ(options.scoreSalt, Options().scoreSalt);
    EXPECT_EQ(options.gameVersion, Options().gameVersion);
}

TEST_F(ProgramTest, LeavesTheDatabaseOfANewerVersionAlone) {
    // Opening the folder creates the tables, and the extra row stands for a schema step that the
    // program does not know. The database is closed again before the program runs.
    Database(folder.path(), false).execute("INSERT INTO schema_version VALUES ('99_future')");
    EXPECT_THAT(run({"--listen", "localhost:0"}).output, HasSubstr("newer version"));
}

TEST_F(ProgramTest, BeingKilledLosesNoAnsweredChange) {
    constexpr int kRounds = 3, kPairs = 400, kFez = 50;
    std::size_t answered = 0;
    ASSERT_EQ(run({"password", "ann"}, "secret\n").exitCode, 0);
    for (int round = 1; round <= kRounds; ++round) {
        // Enough for every purchase of the round, whatever the rounds before bought.
        const int owned = static_cast<int>(answered);
        // Sets the balance to 20000, the price of 400 fez, whatever was left over.
        ASSERT_EQ(run({"coins", "ann", std::to_string(kFez * kPairs)}).exitCode, 0);
        ChildProcess server(kServerProgram, onData({"--listen", "127.0.0.1:0"}));
        Client ann(server.awaitUrl());
        ann.logIn("ann");
        std::vector<std::uint32_t> purchases;
        // All purchases are sent before the first answer is awaited, so that many are still under
        // way at the kill.
        for (int i = 0; i < kPairs; ++i) purchases.push_back(ann.post(Buy{"fez"}));
        try {
            for (int i = 0; i < kPairs; ++i) {
                // The kill comes at answer 40, then 80, then 120. Answers already on their way may
                // still arrive and count, until the lost connection ends the loop with
                // `Disconnected`.
                if (i == round * 40) server.signal(SIGKILL);
                ASSERT_TRUE(std::holds_alternative<Done>(ann.await(purchases[i])));
                ++answered;
            }
        } catch (const Disconnected&) {
        }
        server.awaitEnd();

        const Json state = dump("ann");
        int coins = 0, items = 0;
        for (const Json& row : state["ledger"]) {
            coins += row["coins"].get<int>();
            items += row["count"].get<int>();
        }
        EXPECT_EQ(state["coins"], coins);
        EXPECT_EQ(state["items"]["fez"], items);
        // More purchases may be stored than were answered, but not fewer.
        EXPECT_GE(state["items"]["fez"], answered);
        // With 45 bought in this round, 20000 - 50 * 45 = 17750 coins must be left.
        EXPECT_EQ(coins, kFez * kPairs - kFez * (items - owned));
        // Purchases stored without an answer are owned too, so the next round has to start from
        // the stored count.
        answered = items;
    }
}

/// Kills an exchange server on `data` again and again amid swaps between ann and bob, checking the books after each
/// kill. Tells how many swaps were answered.
std::size_t killAmidSwaps(const std::string& data, int kills, std::uint32_t seed) {
    constexpr int kSwapsEach = 40, kFez = 20, kCoins = 1000;
    {
        // Their first logins make the accounts, with the server's cheap hashing.
        ChildProcess server(kExchangeServerProgram, {data});
        const std::string url = server.awaitUrl();
        for (const char* name : {"ann", "bob"}) Client(url).logIn(name);
    }
    // From here on swaps only move things about, so 20 fez and 1000 coins must be the totals after
    // every kill.
    ChildProcess(kServerProgram, {"--data", data, "give", "ann", "fez", std::to_string(kFez)}).awaitEnd();
    ChildProcess(kServerProgram, {"--data", data, "coins", "bob", std::to_string(kCoins)}).awaitEnd();

    // Each swap sends a fez one way and coins the other, turn about, so neither side runs dry.
    const std::string swaps[] = {"ann>bob:fez:1,bob>ann:coins:7", "bob>ann:fez:1,ann>bob:coins:7"};
    // The seed repeats the choice of moments, though the timing of the processes still varies.
    std::mt19937 random(seed);
    std::size_t answeredOk = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ChildProcess server(kExchangeServerProgram, {data});
        Client ann(server.awaitUrl());
        ann.logIn("ann");
        const Channel room = ann.join({"desk", Text(kExchangeRoomType)});
        // Sent without waiting for answers, so that swaps queue up at the server. Adding `kill`
        // makes successive rounds begin with opposite swaps.
        for (int i = 0; i < kSwapsEach; ++i) ann.socket.send(encode(Request{room, kMoves(swaps[(kill + i) % 2])}));
        // At a random answer, and then at a random moment of the commits that follow.
        const int heard = std::uniform_int_distribution(0, kSwapsEach / 2)(random);
        for (int i = 0; i < heard; ++i) answeredOk += ann.next(room) == kAnswer("ok");
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        server.signal(SIGKILL);
        server.awaitEnd();

        // Both vaults add up to their ledgers, nothing was made or lost, and every deal has all four rows or none.
        Database db(data, false);
        // A query that yields no value fails as well, since an empty optional does not equal 0.
        const auto expectZero = [&](Sql query, const char* what) {
            EXPECT_EQ(db.integer(query), 0) << what << " at kill " << kill;
        };
        // The sum over no rows is NULL, and a comparison with NULL is not true. Without
        // `coalesce`, an account with coins but no ledger rows would slip through.
        expectZero(
            "SELECT count(*) FROM accounts WHERE coins != "
            "(SELECT coalesce(sum(coins), 0) FROM ledger WHERE account = accounts.id)",
            "coins off their ledger");
        expectZero(
            "SELECT count(*) FROM accounts WHERE coalesce((SELECT count FROM items WHERE account = "
            "accounts.id AND item = 'fez'), 0) != (SELECT coalesce(sum(count), 0) FROM ledger "
            "WHERE account = accounts.id AND item = 'fez')",
            "items off their ledger");
        // A swap writes fez out, fez in, coins out and coins in. Rows without a deal, such as the
        // operator's grants, are passed over.
        expectZero(
            "SELECT count(*) FROM (SELECT deal FROM ledger WHERE deal IS NOT NULL GROUP BY deal "
            "HAVING count(*) != 4)",
            "a deal in part");
        EXPECT_EQ(db.integer("SELECT sum(coins) FROM accounts"), kCoins) << kill;
        EXPECT_EQ(db.integer("SELECT sum(count) FROM items WHERE item = 'fez'"), kFez) << kill;
        const auto deals = db.integer("SELECT count(DISTINCT deal) FROM ledger").value();
        // Both counts run over all kills so far. A swap can be stored without its answer being
        // heard, so more deals than answers are fine.
        EXPECT_GE(deals, static_cast<std::int64_t>(answeredOk)) << "an answered swap was lost at kill " << kill;
        // `HasFailure` looks at the whole test, so a failure in one thread ends the loops of the
        // others too.
        if (testing::Test::HasFailure()) break;
    }
    return answeredOk;
}

TEST_F(ProgramTest, ATransferIsWholeOrNothingWheneverTheServerIsKilled) {
    // Eight servers on data of their own are killed side by side, 25 times each.
    constexpr int kFolders = 8, kKillsEach = 25;
    // Each thread writes only its own element, so no lock is needed.
    std::array<std::size_t, kFolders> answered{};
    {
        // The threads are joined when the vector goes out of scope, so `answered` is complete
        // after this block.
        std::vector<std::jthread> killers;
        for (int n = 0; n < kFolders; ++n) {
            // `n` is copied, as the loop changes it while the threads run.
            killers.emplace_back([&, n] {
                const std::string data = folder.path() / std::to_string(n);
                answered[n] = killAmidSwaps(data, kKillsEach, 12 + n);
            });
        }
    }
    for (const std::size_t answeredOk : answered) {
        EXPECT_GT(answeredOk, std::size_t{kKillsEach}) << "too few swaps got through for the kills to mean much";
    }
    const std::string first = folder.path() / "0";
    // `run` would use the folder above, so the program is called directly on folder 0.
    const Json ledger =
        Json::parse(ChildProcess(kServerProgram, {"--data", first, "dump", "bob"}).awaitEnd().output)["ledger"];
    EXPECT_EQ(ledger.back()["reason"], "swap");
    EXPECT_TRUE(ledger.back()["deal"].is_number());
}

}  // namespace
}  // namespace pomvale::server::test
