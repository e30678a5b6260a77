/*
 * Checks how a name and password turn into a session, from the first login that creates the
 * account to bans and to what is stored on disk. Each tryLogin opens a connection of its own, so
 * an attempt can meet a session that is already open. Options are changed before restart(), and
 * the server's clock is moved by hand to let waits run out.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;

class LoginTest : public ServerTest {
protected:
    /// The type of the error; empty if the login succeeds.
    std::string tryLogin(const std::string& name, const std::string& password) {
        return Client(server->url()).errorOf(Login{options.gameId, name, password}).type;
    }
};

TEST_F(LoginTest, TheFirstLoginMakesTheAccountAndLaterOnesMustMatchIt) {
    Client ann(server->url());
    EXPECT_EQ(ann.expect<LoggedIn>(Login{options.gameId, "Ann_1", "pw"}).userId, "simpleAnn_1");
    EXPECT_EQ(tryLogin("Ann_1", "PW"), "Wrong password");
    EXPECT_EQ(tryLogin("ann_1", "pw"), "Name is taken as Ann_1");
    EXPECT_FALSE(ann.isDisconnected()) << "a failed login must not close the first";
    // A successful login takes the session over, so the older connection is closed; the failures
    // before it left that one open.
    EXPECT_EQ(tryLogin("Ann_1", "pw"), "");
    EXPECT_TRUE(ann.isDisconnected());
}

TEST_F(LoginTest, RefusesBadNamesAndPasswords) {
    for (const char* name : {"", "a b", "a;b", "../a", "zoë", "x'--", "a23456789012345678901"}) {
        EXPECT_THAT(tryLogin(name, "pw"), HasSubstr("1 to 20")) << name;
    }
    // Twenty characters is the longest name allowed; the last one in the list above has 21.
    EXPECT_EQ(tryLogin("a2345678901234567890", "pw"), "");
    EXPECT_EQ(tryLogin("ann", ""), "Password is empty");
    EXPECT_EQ(tryLogin("ann", std::string(2000, 'x')), "Password is too long");

    Client client(server->url());
    EXPECT_EQ(client.errorOf(Login{"other", "ann", "pw"}).type, "Unknown game");
    EXPECT_THAT(client.errorOf(RecoverPassword{options.gameId, "ann"}).type, HasSubstr("No e-mail address"));
}

TEST_F(LoginTest, NothingWorksWithoutALogin) {
    Client stranger(server->url());
    const Request::Body requests[] = {
        LoadOwnRecord{}, SaveOwnRecord{"{}"},
        LoadRecords{},   LoadRange{},
        DeleteRecord{},  RefreshVault{},
        Debit{},         Buy{"fez"},
        ListRooms{},     JoinRoom{"Game_ann", "Pomvaleremake"},
    };
    for (const auto& request : requests) EXPECT_EQ(stranger.errorOf(request).type, "Not logged in") << request.index();
}

TEST_F(LoginTest, TwoFirstLoginsAtOnceMakeOneAccount) {
    Client one(server->url()), two(server->url());
    // Both are sent before either answer is awaited. The passwords differ, so whichever comes
    // second must fail, and the check holds for either order.
    const auto first = one.post(Login{options.gameId, "ann", "one"});
    const auto second = two.post(Login{options.gameId, "ann", "two"});
    EXPECT_NE(std::holds_alternative<LoggedIn>(one.await(first)), std::holds_alternative<LoggedIn>(two.await(second)));
}

TEST_F(LoginTest, WithRegistrationClosedOnlyTheOperatorMakesAccounts) {
    options.openRegistration = false;
    restart();
    EXPECT_EQ(tryLogin("ann", "pw"), "Unknown name");
    op.setPassword("ann", "pw");
    EXPECT_EQ(tryLogin("ann", "pw"), "");
}

TEST_F(LoginTest, WrongPasswordsAreSlowedMoreAndMore) {
    op.setPassword("ann", "pw");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tryLogin("ann", "guess"), "Wrong password");
    // Even the right password is refused while the wait lasts, but only for this name. This
    // attempt does not lengthen the wait: it takes one more wrong guess after the 2 s to raise it
    // to 4 s.
    EXPECT_THAT(tryLogin("ann", "pw"), HasSubstr("wait 2 s"));
    EXPECT_EQ(tryLogin("bob", "pw"), "");
    server->advance(2s);
    EXPECT_EQ(tryLogin("ann", "guess"), "Wrong password");
    EXPECT_THAT(tryLogin("ann", "pw"), HasSubstr("wait 4 s"));
    server->advance(4s);
    EXPECT_EQ(tryLogin("ann", "pw"), "");
    EXPECT_EQ(tryLogin("ann", "pw"), "");
}

TEST_F(LoginTest, ABannedAccountIsRefusedUntilTheOperatorLiftsTheBan) {
    // The ban is a plain field of the player's record and is checked at the next login.
    player("ann").expect(SaveOwnRecord{R"({"banned": true})"});
    EXPECT_EQ(tryLogin("ann", "secret"), "Account banned");
    op.set("ann", "banned", false);
    EXPECT_EQ(tryLogin("ann", "secret"), "");
}

TEST_F(LoginTest, NoPasswordOrTokenReachesTheDisk) {
    options.cheapPasswordHashing = false;
    restart();
    Client ann(server->url());
    ann.logIn("ann", "correct horse");

    std::ostringstream disk;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        disk << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    }
    // Shows that the account did reach the disk; without it the two searches below would pass on
    // empty files.
    EXPECT_NE(disk.str().find("$argon2id$"), std::string::npos);
    EXPECT_EQ(disk.str().find("correct horse"), std::string::npos);
    EXPECT_EQ(disk.str().find(ann.token), std::string::npos);
}

}  // namespace
}  // namespace pomvale::server::test
