// Attacks on the server by a game that sends what it likes: each must be refused with nothing lost. A room type that
// is added later adds its own attacks here.

#include <fmt/core.h>
#include <poll.h>

#include <nlohmann/json.hpp>

#include <map>

#include "catalog/items.h"
#include "catalog/super_slots.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/items.h"
#include "server/server_fixture.h"
#include "server/store/super_slots.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using nlohmann::json;
using testing::Not;

class HostileClient : public ServerTest {
protected:
    /// Asks for coins and tells whether they were added.
    bool addCoins(Integer amount, const std::string& reason) {
        eve.send(home, kAddCoins(amount, reason));
        const Messages answers = eve.take(home);
        return answers == Messages{kCoinsAdded(true)};
    }

    /// The coins of the ledger, which must add up to the balance.
    std::int64_t ledgerCoins() {
        const json dump = op.dump("eve");
        std::int64_t sum = 0;
        for (const json& row : dump["ledger"]) sum += row["coins"].get<std::int64_t>();
        EXPECT_EQ(sum, dump["coins"].get<std::int64_t>());
        return sum;
    }

    /// The n-th loopback address after 127.0.0.1.
    static std::uint32_t loopback(std::uint32_t n) { return TcpStream::kLoopback + n; }

    /// The type of the error with which a login from that address is answered; empty if it succeeds.
    std::string logInFrom(std::uint32_t address, const std::string& name, const std::string& password) {
        return Client(server->url(), address).errorOf(Login{options.gameId, name, password}).type;
    }

    /// Starts an upload that announces a body and sends only a little of it.
    TcpStream startUpload(std::size_t announced) {
        TcpStream stream(server->url());
        stream.write(
            fmt::format("POST /levels/publish.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n\r\n"
                        "leveldata=",
                        announced));
        return stream;
    }

    Client eve = player("eve");
    Channel home = eve.joinCoreRoom();
};

TEST_F(HostileClient, AnAwardPaysWhatTheCatalogueSaysOnce) {
    const std::pair<std::pair<Integer, const char*>, bool> cases[] = {
        {{5, "Ach:no_such_award"}, false},
        {{101, "Ach:insane_run"}, false},  // more than it pays
        {{100, "Ach:insane_run"}, true},
        {{100, "Ach:insane_run"}, false},  // a second time
        {{0, "Ach:insane_run"}, false},    // its XP, a second time
        {{40, "Ach:big_run"}, false},
        {{25, "Ach:big_run"}, true},
        {{1, "free coins"}, false},
        {{1, ""}, false},
        {{1, "Ach:"}, false},
    };
    for (const auto& [request, added] : cases) {
        EXPECT_EQ(addCoins(request.first, request.second), added) << request.second << " " << request.first;
    }
    EXPECT_EQ(ledgerCoins(), 125);
}

TEST_F(HostileClient, XpSellsForTheServersOwnCountFromLevelThirty) {
    // A record that the game writes counts for nothing.
    eve.expect<Done>(SaveOwnRecord{R"({"xp": 1e12, "level": 30, "prestige": 0})"});
    EXPECT_FALSE(addCoins(1'000'000, "sellXP"));
    EXPECT_FALSE(addCoins(0, "sellXP"));

    // Awards give their XP once, with their coins: "insane_run" is 600 XP, not yet level 30.
    EXPECT_TRUE(addCoins(0, "Ach:insane_run"));
    EXPECT_FALSE(addCoins(0, "Ach:insane_run"));
    EXPECT_EQ(op.dump("eve")["experience"]["xp"], 600);
    EXPECT_FALSE(addCoins(30, "sellXP"));

    op.set("eve", "xp", 6010);  // level 30, worth 301 coins whatever the game claims
    EXPECT_TRUE(addCoins(1, "sellXP"));
    EXPECT_FALSE(addCoins(301, "sellXP")) << "the count starts again from 0";
    EXPECT_EQ(op.dump("eve")["experience"], (json{{"xp", 0}, {"level", 1}, {"prestige", 1}}));

    op.set("eve", "prestige", 5);
    op.set("eve", "xp", 6000);
    EXPECT_TRUE(addCoins(300, "sellXP")) << "sales go on at prestige 5";
    EXPECT_EQ(op.dump("eve")["experience"]["prestige"], 5);
    EXPECT_EQ(ledgerCoins(), 601);
}

/// The super slots pay by the draw of the server's own ticket, once per ticket, and never faster than a spin.
TEST_F(HostileClient, ASpinPaysByItsTicketsDrawOnce) {
    namespace rules = catalog::super_slots;
    const std::int64_t start = 100'000;
    op.setCoins("eve", start);
    const auto spin = [this](Integer bet) -> std::optional<rules::Spin> {
        eve.send(home, kSuperSlotsSpin(bet));
        const Messages answer = eve.take(home);
        if (answer.size() != 1 || !kSuperSlotsTicket.read(answer[0])) return std::nullopt;
        return rules::reelsOf(static_cast<std::uint64_t>(std::get<0>(*kSuperSlotsTicket.read(answer[0]))));
    };
    const auto lossTaken = [this](Integer bet) {
        return eve.errorOf(Debit{static_cast<std::uint32_t>(bet), "SS fail"}).type.empty();
    };

    // Nothing was drawn: no verdict pays or takes.
    EXPECT_FALSE(addCoins(5000, "SS win"));
    EXPECT_FALSE(lossTaken(5));
    EXPECT_FALSE(spin(7)) << "no such bet";

    std::int64_t expected = start;
    std::map<int, int> seen;  // by how many reels agree
    for (int spins = 0; spins < 2000 && (seen[3] < 3 || seen[1] < 3); ++spins) {
        server->advance(3300ms);
        const Integer bet = rules::kBets[static_cast<std::size_t>(spins) % rules::kBets.size()];
        const auto reels = spin(bet);
        ASSERT_TRUE(reels);
        EXPECT_FALSE(spin(bet)) << "a spin takes 3.3 s";
        const int alike = rules::alike(*reels), nth = ++seen[alike];
        if (alike == 1) {
            EXPECT_FALSE(addCoins(bet * 200, "SS win"));
            EXPECT_FALSE(lossTaken(bet + 1)) << "another bet";
            if (nth == 2) {
                server->advance(super_slots::kTicketLife + 1s);  // never reported: taken when it runs out
            } else {
                EXPECT_TRUE(lossTaken(bet));
            }
            EXPECT_FALSE(lossTaken(bet)) << "settled once";
            expected -= bet;
        } else if (alike == 2) {
            EXPECT_FALSE(lossTaken(bet));
            EXPECT_FALSE(addCoins(bet, "SS win")) << "a pair only frees the bet";
        } else {
            const std::int64_t worth = rules::payout(*reels, static_cast<int>(bet));
            EXPECT_FALSE(lossTaken(bet));
            if (nth == 2) {
                server->advance(super_slots::kTicketLife + 1s);  // paid by its draw when it runs out
            } else {
                EXPECT_TRUE(addCoins(kMaxCoinsAdded, "SS win")) << "paid, but only what the draw is worth";
            }
            EXPECT_FALSE(addCoins(worth, "SS win")) << "settled once";
            expected += worth;
        }
        ASSERT_EQ(ledgerCoins(), expected) << spins;
    }
    EXPECT_GE(seen[3], 3);
    EXPECT_TRUE(op.dump("eve")["holds"].dump().find("\"held\"") == std::string::npos) << "every bet settled";

    // A ticket outlives the server, and is settled once by its draw after the restart.
    server->advance(3300ms);
    const auto reels = spin(25);
    ASSERT_TRUE(reels);
    options.manualClockStart += std::chrono::hours(24);  // long after the ticket ran out
    restart();
    server->advance(1s);
    expected += rules::alike(*reels) == 1 ? -25 : rules::alike(*reels) == 3 ? rules::payout(*reels, 25) : 0;
    EXPECT_EQ(ledgerCoins(), expected);
}

TEST_F(HostileClient, TheNameOnTheRecordIsTheLogins) {
    eve.expect<Done>(SaveOwnRecord{R"({"fbname": "The Admin", "highscore": 9})"});
    EXPECT_EQ(json::parse(eve.record())["fbname"], "eve");
}

TEST_F(HostileClient, AVaultHoldsNoMoreThanACardCanShow) {
    std::string refused;
    for (const catalog::Item& item : catalog::allItems()) {
        try {
            op.give("eve", std::string(item.id), protocol::kMaxCopiesOfAnItem);
        } catch (const std::runtime_error&) {
            refused = item.id;
            break;
        }
    }
    ASSERT_FALSE(refused.empty());
    const json before = op.dump("eve");
    EXPECT_THROW(op.give("eve", refused, protocol::kMaxCopiesOfAnItem), std::runtime_error);
    EXPECT_EQ(op.dump("eve"), before);

    Client ann = player("ann");
    const Channel annsHome = ann.joinCoreRoom();
    ann.send(annsHome, kGetPlayerInfo("simpleeve"));
    const Messages info = ann.take(annsHome);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].type, kSetPlayerInfo.type);
    EXPECT_LT(encodeResponse(1, info[0]).size(), 4u << 20) << "what a game accepts";
}

TEST_F(HostileClient, GuessesSpreadOverManyAddressesAreSlowedToo) {
    op.setPassword("ann", "right");
    int checked = 0;
    for (std::uint32_t address = 1; address <= 40; ++address) {
        for (int guess = 0; guess < 5; ++guess)
            checked += logInFrom(loopback(address), "ann", "guess") == "Wrong password";
    }
    EXPECT_EQ(checked, 20);
    EXPECT_THAT(logInFrom(loopback(41), "ann", "right"), HasSubstr("Too many wrong passwords"));
    server->advance(1h);
    EXPECT_EQ(logInFrom(loopback(41), "ann", "right"), "");
    EXPECT_EQ(logInFrom(loopback(1), "ann", "guess"), "Wrong password") << "the count starts afresh";
}

TEST_F(HostileClient, GuessesFromElsewhereNeverKeepTheOwnerOut) {
    constexpr std::uint32_t kHers = 1, kStrangers = 50;
    ASSERT_EQ(logInFrom(loopback(kHers), "ann", "right"), "") << "her first login makes the account";
    // For a minute the strangers send a wrong password for her name every tenth of a second, each address in turn,
    // while she logs in every five seconds.
    std::vector<Client> strangers;
    for (std::uint32_t n = 0; n < kStrangers; ++n) strangers.emplace_back(server->url(), loopback(kHers + 1 + n));
    int checked = 0, hers = 0;
    for (int tenth = 1; tenth <= 600; ++tenth) {
        checked +=
            strangers[tenth % kStrangers].errorOf(Login{options.gameId, "ann", "guess"}).type == "Wrong password";
        if (tenth % 50 == 0) hers += logInFrom(loopback(kHers), "ann", "right") == "";
        server->advance(100ms);
    }
    EXPECT_EQ(hers, 12) << "every login of hers on its first try";
    EXPECT_LE(checked, 25) << "the lock on her name holds as it did: 20 free tries and a doubling wait";
    EXPECT_THAT(logInFrom(loopback(kHers + kStrangers + 1), "ann", "right"), HasSubstr("Too many wrong passwords"))
        << "an address she never used meets the lock";
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(logInFrom(loopback(kHers), "ann", "guess"), "Wrong password");
    EXPECT_THAT(logInFrom(loopback(kHers), "ann", "right"), HasSubstr("wait 2 s")) << "her own guesses still wait";

    // Once she has not used it for longer than the setting, her address is a stranger's again.
    server->leap(options.knownAddressFor + 2s);
    for (int guess = 0; guess < 20; ++guess) logInFrom(loopback(kHers + 1 + guess % kStrangers), "ann", "guess");
    EXPECT_THAT(logInFrom(loopback(kHers), "ann", "right"), HasSubstr("Too many wrong passwords"));
}

TEST_F(HostileClient, AnAddressMakesOnlyAFewAccountsADay) {
    options.newAccountsPerAddress = Options{}.newAccountsPerAddress;
    restart();
    constexpr std::uint32_t kBots = 3;
    constexpr auto kRefused = "Too many new accounts from this address today";
    // Eight first logins at once from one address make the five accounts that it may, and no more.
    std::vector<Client> bots;
    std::vector<std::uint32_t> asked;
    for (int bot = 0; bot < 8; ++bot) {
        asked.push_back(bots.emplace_back(server->url(), loopback(kBots))
                            .post(Login{options.gameId, fmt::format("bot{}", bot), "pw"}));
    }
    int made = 0;
    for (std::size_t bot = 0; bot < bots.size(); ++bot) {
        const auto answer = bots[bot].await(asked[bot]);
        made += std::holds_alternative<LoggedIn>(answer);
        if (const auto* error = std::get_if<Error>(&answer)) {
            EXPECT_EQ(error->type, kRefused);
        }
    }
    EXPECT_EQ(made, 5);
    EXPECT_EQ(logInFrom(loopback(kBots + 1), "bot8", "pw"), "") << "another address makes one";

    restart();
    EXPECT_EQ(logInFrom(loopback(kBots), "bot9", "pw"), kRefused) << "a restart forgets none";
    op.setPassword("bot9", "pw");
    EXPECT_EQ(logInFrom(loopback(kBots), "bot9", "pw"), "") << "the operator makes any, and they log in anywhere";
    server->leap(24h + 1s);
    EXPECT_EQ(logInFrom(loopback(kBots), "bot10", "pw"), "") << "a day later";
}

TEST_F(HostileClient, NewAccountsBringNoFreshCodeGuesses) {
    int refused = 0;
    for (int account = 0; account < 4; ++account) {
        Client guesser(server->url(), loopback(7));
        guesser.logIn(fmt::format("guesser{}", account));
        const Channel room = guesser.joinCoreRoom();
        for (int guess = 0; guess < 10; ++guess) {
            guesser.send(room, kCheckGiftCode(fmt::format("WRONG{}", guess)));
            refused += guesser.take(room) != Messages{kGiftInvalid()};
        }
    }
    EXPECT_EQ(refused, 10) << "the address has had its 30 tries";
    const std::string code = op.makeGiftCode("fez");
    EXPECT_EQ((eve.send(home, kCheckGiftCode(code)), eve.take(home)), Messages{kGiftRedeemed("fez")})
        << "another address";
}

TEST_F(HostileClient, PublishingHasADailyQuotaAndATotal) {
    options.levelsPerDay = 3;
    options.levelsPerAccount = 5;
    restart();
    Client ann = player("ann");
    const std::string level = "leveldata=beakdddkblbiakmchkd&replaydata=0123456789&levelname=";
    const auto publish = [&](int n) { return ann.post("/levels/publish.php", level + fmt::format("level{}", n)).body; };
    for (int n = 0; n < 3; ++n) EXPECT_EQ(publish(n), "ok");
    EXPECT_EQ(publish(3), "You can publish 3 levels a day. Come back tomorrow!");
    server->advance(24h);
    EXPECT_EQ(publish(4), "ok");
    EXPECT_EQ(publish(5), "ok");
    EXPECT_EQ(publish(6), "You have published 5 levels, the most there can be.");
    EXPECT_EQ(json::parse(fetch(server->url(), "/levels/browse.php").body)["list"].size(), 5u);
}

TEST_F(HostileClient, UnfinishedUploadsHoldOnlyABoundedAmount) {
    options.maxBufferedRequestBytes = 8 << 20;
    restart();
    // Three at once: two fit, and the one that the server reads last is turned away at once.
    std::vector<TcpStream> uploads;
    for (int upload = 0; upload < 3; ++upload) uploads.push_back(startUpload(4 << 20));
    std::vector<pollfd> answers;
    for (const TcpStream& upload : uploads) answers.push_back({.fd = upload.descriptor(), .events = POLLIN});
    constexpr int kPatienceMs = 10'000;
    ASSERT_EQ(poll(answers.data(), answers.size(), kPatienceMs), 1);
    const auto refused = std::ranges::find_if(answers, [](const pollfd& answer) { return answer.revents != 0; });
    TcpStream& third = uploads[refused - answers.begin()];
    ASSERT_TRUE(third.read());
    EXPECT_THAT(third.input, HasSubstr("503"));
    EXPECT_EQ(fetch(server->url(), "/levels/browse.php").status, 200) << "a request without a body";

    TcpStream& letIn = uploads[refused == answers.begin() ? 1 : 0];
    letIn.write(std::string((4 << 20) - 10, 'a'));
    ASSERT_TRUE(letIn.read());
    EXPECT_THAT(letIn.input, HasSubstr("200 OK")) << "an upload that was let in";
}

TEST_F(HostileClient, AnAddressHoldsABoundedNumberOfConnections) {
    options.maxConnectionsPerAddress = 8;
    restart();
    std::vector<Client> held;
    for (int connection = 0; connection < 8; ++connection) held.emplace_back(server->url(), loopback(3));
    EXPECT_ANY_THROW({
        Client extra(server->url(), loopback(3));
        extra.logIn("extra");
    });
    Client elsewhere(server->url(), loopback(4));
    EXPECT_NO_THROW(elsewhere.logIn("elsewhere"));
}

}  // namespace
}  // namespace pomvale::server::test
