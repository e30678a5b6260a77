/*
 * Runs the game without a screen against a test backend and checks login, wallet and account
 * record on both sides. The game's own objects show what the player has in memory, and
 * backend.dump shows what the server has stored. backend.settle lets open requests finish,
 * backend.play lets time pass, and game.alerts collects the messages to the player.
 */
#include <gmock/gmock.h>

#include "server/options.h"
#include "shell/account/remembered_login.h"
#include "shell/headless.h"

namespace pomvale::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class AccountTest : public ::testing::Test {
protected:
    // Has to come before the game, which is built on it: members are created in this order and
    // destroyed in reverse, so the backend outlives the game. The references below point into the
    // game.
    test::TestBackend backend;
    Headless game{backend};
    AccountRecord& account = game.player.account;
    Wallet& wallet = game.player.wallet;
    const double now = account.getUnixTimestamp();
};

TEST_F(AccountTest, AFirstLoginStoresTheDefaultsAndJoinsTheCoreRoom) {
    game.logIn("simpleton");
    EXPECT_EQ(account.fbname, "simpleton");
    EXPECT_TRUE(account.first_join && account.firstjoin && game.player.core.core_loaded());
    EXPECT_FALSE(game.player.itemcats.itemsOf("rares").empty());
    const Json record = backend.dump("simpleton")["record"];
    EXPECT_EQ(record.members().size(), 19u);
    EXPECT_EQ(record["level"].integer(), 1);
    EXPECT_THAT(game.alerts, IsEmpty());
}

TEST_F(AccountTest, RefusedLoginsMayBeRetriedAndOnlyOneChainRuns) {
    backend.setCoins("ann", 40);
    Login& login = game.player.login;
    // The first three calls are refused on the spot with an alert and never show as busy. The
    // wrong password does reach the server, which gives the first busy pair.
    login.login_holl("", "");
    login.login_holl("ann", "");
    login.login_holl("ann@example.org", "x");
    login.login_holl("ann", "wrong");
    backend.settle();
    login.login_holl("ann", test::kPassword);
    // Comes while ann's login is still running and is ignored: there is no third busy pair, and
    // the account is ann's.
    game.logIn("bob");
    EXPECT_THAT(game.alerts, ElementsAre("Username is Empty", "Password is Empty", "Cant Accept Email",
                                         StartsWith("Can't connect to Database(")));
    EXPECT_THAT(game.busy, ElementsAre(true, false, true, false));
    EXPECT_EQ(account.fbname, "ann");
    EXPECT_EQ(wallet.coins(), 40);
}

TEST(AccountLimit, ANewNameBeyondTheAddresssAccountsShowsWhy) {
    // The fixture's backend has default options, so this test builds its own. With a limit of zero
    // the first new name is already one too many.
    test::TestBackend backend([](server::Options& options) { options.newAccountsPerAddress = 0; });
    Headless game{backend};
    game.player.login.login_holl("ann", test::kPassword);
    backend.settle();
    EXPECT_THAT(
        game.alerts,
        ElementsAre("Can't connect to Database(Too many new accounts from this address today).\nPlease retry."));
    EXPECT_FALSE(game.player.core.core_loaded());
}

TEST_F(AccountTest, ADamagedRecordIsRepairedAndUnknownKeysSurvive) {
    // The values have wrong types, lie out of range or mix good entries with bad ones, and
    // "future" is a key the game does not know.
    for (const auto& [key, value] : JSONParse(R"({"fbname":"ann","level":0,"xp":[],"outfit":7,"news":["a",{}],
            "deals_today":4,"last_played":5,"progress_stats":[0,5,7],"mp_permissions":3,"future":{"a":1}})")
                                        .members())
        backend.set("ann", key, value);
    game.logIn();
    EXPECT_FALSE(account.first_join);
    EXPECT_EQ(account.totals.all_jumps, 0);
    EXPECT_EQ(backend.dump("ann")["record"]["last_played"].number(), 5) << "the login itself saves nothing";

    account.save();
    const Json record = backend.dump("ann")["record"];
    // News keeps its one text and drops the object. The deals fall to 0 because a last_played of 5
    // lies on another day than today.
    for (const auto& [key, value] : JSONParse(R"({"level":1,"xp":0,"news":["a"],"deals_today":0,
            "mp_permissions":0,"future":{"a":1}})")
                                        .members())
        EXPECT_EQ(JSONEncode(record[key]), JSONEncode(value)) << key;
}

TEST_F(AccountTest, ALoginOnTheSameDayKeepsTheDeals) {
    backend.set("ann", "last_played", now - 60);
    backend.set("ann", "deals_today", 4);
    game.logIn();
    EXPECT_EQ(account.stats->market.deals_today, 4);
}

TEST_F(AccountTest, CoinsJustEarnedCanBeSpentAtOnce) {
    game.logIn();
    // The fraction is cut off, so 50.9 adds 50, and the five million add nothing. That is why the
    // purchase for 51 fails and the one for 50 leaves zero.
    wallet.addCoins(50.9, "Ach:insane_run");
    wallet.addCoins(5e6, "Ach:insane_run");
    backend.settle();
    EXPECT_FALSE(wallet.buyItem("omg", 51));
    EXPECT_TRUE(wallet.buyItem("fez", 50));
    backend.settle();
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_THAT(wallet.items(), ElementsAre("fez"));
    EXPECT_THAT(game.alerts, ElementsAre("Not enough coins!"));
}

TEST_F(AccountTest, EachDebitHearsItsOwnAnswer) {
    backend.setCoins("ann", 30);
    game.logIn();
    std::vector<std::string> heard;
    // Both debits leave before either is answered. The first takes 20 of the 30 coins, and the 10
    // left are too few for the second, which alone raises an alert.
    wallet.takeCoins(20, "a", [&](bool taken) { heard.push_back(taken ? "first taken" : "first refused"); });
    wallet.takeCoins(20, "b", [&](bool taken) { heard.push_back(taken ? "second taken" : "second refused"); });
    backend.settle();
    EXPECT_THAT(heard, ElementsAre("first taken", "second refused"));
    EXPECT_THAT(game.alerts, ElementsAre(StartsWith("Couldn't spend coins: ")));
    EXPECT_EQ(wallet.coins(), 10);
}

TEST_F(AccountTest, AnAdditionAsksForAwardsAndStartsTheCoinWatch) {
    // With these earned already, no award adds coins of its own.
    backend.set("ann", "achievements", JSONParse(R"(["rich", "mega_rich"])"));
    backend.setCoins("ann", 600);
    game.logIn();
    backend.play(1s);
    std::vector<std::string> awards;
    wallet.awardEarned.connect(game.scope, [&](const std::string& id) { awards.push_back(id); });
    // Adding zero coins is enough to ask for awards, and ones that the player already has are
    // announced again.
    wallet.addCoins(0, "Ach:luck");
    EXPECT_THAT(awards, ElementsAre("mega_rich", "rich"));

    // A balance changed on the server does not reach the game by itself. The watch looks once a
    // minute from the addition on: after 59 seconds the wallet still shows 600, after 61 it shows
    // 700.
    backend.setCoins("ann", 700);
    backend.play(59s);
    EXPECT_EQ(wallet.coins(), 600);
    backend.play(2s);
    EXPECT_EQ(wallet.coins(), 700);
    // The next look, at 120 seconds, finds a leap to fifty million and does not take it over.
    backend.setCoins("ann", 50'000'000);
    backend.play(60s);
    EXPECT_EQ(wallet.coins(), 700);
}

TEST_F(AccountTest, LoansCountUntilTheyRunOut) {
    const auto loan = [&](const char* id, double left) { return Json::array({id, now + left}); };
    // The entries to drop stand in a row, two expired loans with a null between them, so a removal
    // that skips the following entry would leave one behind.
    backend.set("ann", "borrows", Json::array({loan("fez", -2), Json(), loan("cap", -1), loan("axe", 100)}));
    game.logIn();
    EXPECT_TRUE(wallet.hasItem("axe"));
    EXPECT_FALSE(wallet.hasItem("fez"));
    // Login has also written the shortened list back to the server.
    EXPECT_EQ(backend.dump("ann")["record"]["borrows"], Json::array({loan("axe", 100)}));
}

TEST_F(AccountTest, ALostCoreRoomIsNoticed) {
    game.logIn();
    // Both games log in as ann, the default name, and the second login takes the core room away
    // from the first game.
    Headless elsewhere(backend);
    elsewhere.logIn();
    wallet.addCoins(5, "CH win");
    EXPECT_THAT(game.alerts, ElementsAre("Game Core Not Conencted!"));
}

TEST_F(AccountTest, ABanIsStoredButAGuestsIsOnlyShown) {
    // Nobody is logged in yet, so there is no account to store this ban in and it only raises an
    // alert.
    account.banPlayer("Hacked highscore");
    game.logIn();
    account.banPlayer("Hacked game variables");
    EXPECT_EQ(backend.dump("ann")["record"]["ban_reason"].text(), "Hacked game variables");
    EXPECT_THAT(game.alerts, ElementsAre("ban reason: Hacked highscore", "ban reason: Hacked game variables"));
}

TEST(CoreRoom, AnOutdatedGameEndsAfterThreeSeconds) {
    test::TestBackend backend([](server::Options& options) { options.gameVersion = "2.0"; });
    Headless game(backend);
    bool ended = false;
    // Connected before the login, because the countdown starts there.
    game.player.core.outdated.connect(game.scope, [&] { ended = true; });
    game.logIn();
    EXPECT_THAT(game.alerts, ElementsAre("Game Is Outdated Please Update"));
    backend.play(2800ms);
    EXPECT_FALSE(ended);
    // 2800 and 200 milliseconds make the full three seconds; the alert, in contrast, came right
    // with the login.
    backend.play(200ms);
    EXPECT_TRUE(ended);
}

TEST_F(AccountTest, APasswordInThePlainStoreMovesToTheCredentialStore) {
    LocalStore plain(backend.folder(), "HollinGames");
    plain.set("username", "ann");
    plain.set("password", "exposed");
    // Writes the values out, so that the other stores opened on the same folder can find them.
    plain.flush();
    MemoryCredentials credentials;
    std::vector<std::string> recalled;
    // The first start finds the password in the plain store and moves it. The second can get it
    // only from the credentials, and both must recall the same login.
    for (int start = 0; start < 2; ++start) {
        RememberedLogin(backend.folder(), credentials).recall(game.scope, [&](const auto& name, const auto& password) {
            recalled.push_back(name + " " + password);
        });
        backend.frames(1);
    }
    EXPECT_THAT(recalled, ElementsAre("ann exposed", "ann exposed"));
    // Looks through a newly opened store, since the one above was loaded before the password
    // moved.
    EXPECT_TRUE(LocalStore(backend.folder(), "HollinGames").get("password").isNull());
}

}  // namespace
}  // namespace pomvale::shell
