/*
 * Saves, loads, ranks and deletes player records through real clients and checks what the server
 * keeps of them. A game may write its own record freely, except for fields such as permissions and
 * bans, which the server guards. Where a test needs a value that a game could not set for itself,
 * the operator writes it straight to the store through `op`.
 */
#include <nlohmann/json.hpp>

#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using Json = nlohmann::json;

class ObjectStoreTest : public ServerTest {
protected:
    // Returns the record as the server answers it after the save, not as it was sent, so fields
    // that the server puts back or keeps show up in the comparison.
    static Json saved(Client& client, const Json& record) {
        client.expect(SaveOwnRecord{record.dump()});
        return Json::parse(client.record());
    }

    // Keeps the order of the answer, which is what the ranking tests compare.
    static std::vector<std::string> keysOf(const Records& answer) {
        std::vector<std::string> keys;
        for (const Record& record : answer.records) keys.push_back(record.key);
        return keys;
    }
};

TEST_F(ObjectStoreTest, ARecordIsSavedWholeAndSurvivesARestart) {
    Client ann = player("ann");
    EXPECT_EQ(ann.record(), "{}");
    // Leaves a key that the next save does not have. If saving merged records instead of replacing
    // them, "old" would show up in the comparison below.
    saved(ann, {{"old", 1}});
    const Json record{{"fbname", "ann"}, {"xp", 12.5}, {"outfit", {{"hat", "fez"}}}, {"news", {"it's \"new\""}}};
    EXPECT_EQ(saved(ann, record), record);
    restart();
    EXPECT_EQ(Json::parse(player("ann").record()), record);
}

TEST_F(ObjectStoreTest, ABadRecordIsRefusedAndChangesNothing) {
    Client ann = player("ann");
    saved(ann, {{"xp", 1}});
    // In order: nothing at all, no object, a cut-off object, a byte that is not UTF-8, a number
    // too large for a double, nesting 20,000 deep, and a record whose string alone fills the size
    // limit, so that the JSON around it goes over.
    const std::string bad[] = {
        "",
        "[]",
        "{",
        "{\"a\": \"\xff\"}",
        "{\"xp\": 1e999}",
        "{\"a\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}",
        Json{{"a", std::string(kMaxRecordBytes, 'x')}}.dump(),
    };
    for (const std::string& json : bad) EXPECT_THAT(ann.errorOf(SaveOwnRecord{json}).message, HasSubstr("The record"));
    EXPECT_EQ(ann.record(), R"({"xp":1})");
}

TEST_F(ObjectStoreTest, AGameCannotChangeItsPermission) {
    const struct {
        Json stored, claimed, kept;
    } cases[] = {{0, 1, 0}, {0, "1", 0}, {1, 0, 1}, {-1, 0, -1}, {3, 0, 0}, {3, 1, 3}, {11, nullptr, 11}};
    Client ann = player("ann");
    for (const auto& [stored, claimed, kept] : cases) {
        op.set("ann", "mp_permissions", stored);
        EXPECT_EQ(saved(ann, {{"mp_permissions", claimed}})["mp_permissions"], kept) << stored << " " << claimed;
    }
    // Leaving the field out does not remove it either: the 11 of the last case is still there.
    EXPECT_EQ(saved(ann, Json::object())["mp_permissions"], 11);
}

TEST_F(ObjectStoreTest, ABanOutlastsSavingAndDeleting) {
    Client ann = player("ann");
    const Json ban{{"banned", true}, {"ban_reason", "Hacked highscore"}};
    // A game may report a ban on its own player, but the next save shows that it cannot lift one.
    EXPECT_EQ(saved(ann, ban), ban);
    EXPECT_EQ(saved(ann, {{"banned", false}, {"ban_reason", ""}}), ban);
    ann.expect(DeleteRecord{"PublicStats", "fbsimpleann"});
    ann.expect(DeleteRecord{"PlayerObjects", "simpleann"});
    // Both deletions are accepted, yet the ban stays behind as all that is left of the record.
    EXPECT_EQ(Json::parse(ann.record()), ban);
}

TEST_F(ObjectStoreTest, KeysAreAnsweredInOrderWithGapsForTheMissing) {
    Client ann = player("ann"), bob = player("bob");
    saved(bob, {{"xp", 2}});
    const auto answer =
        ann.expect<Records>(LoadRecords{"PlayerObjects", {"simplebob", "", "simpleBOB", "fbsimplebob"}});
    std::vector<std::string> records;
    for (const Record& record : answer.records) records.push_back(record.json);
    EXPECT_THAT(records, ElementsAre(R"({"xp":2})", "", "", R"({"xp":2})"));

    EXPECT_EQ(ann.errorOf(LoadRecords{"accounts", {"1"}}).type, "Unknown table");
    // The table exists for ranges, but this index does not belong to it, and the error is the same
    // as for an unknown table.
    EXPECT_EQ(ann.errorOf(LoadRange{"Active", "highscoreTS", 10}).type, "Unknown table");
    EXPECT_EQ(ann.errorOf(LoadRecords{"PlayerObjects", std::vector<std::string>(201)}).type, "Too many keys");
}

TEST_F(ObjectStoreTest, IndexesRunFromTheHighestValueWithTiesByKey) {
    const std::pair<const char*, Json> scores[] = {
        {"dan", 90}, {"cat", 1000}, {"bob", 90}, {"eve", "9999"}, {"fay", 1}};
    int combo = 0;
    // Set by the operator: a record that a game saves shows no more than its proven runs.
    for (const auto& [name, score] : scores) {
        // Logging in once creates the account that the operator's changes need.
        player(name);
        op.set(name, "highscore", score);
        // Counts up in list order, from dan 1 to fay 5, so the two best are fay and eve.
        op.set(name, "combo_highscore", ++combo);
    }
    Client ann = player("ann");
    EXPECT_THAT(keysOf(ann.expect<Records>(LoadRange{"PlayerObjects", "highscoreTS", 10})),
                ElementsAre("simplecat", "simplebob", "simpledan", "simplefay"));
    EXPECT_THAT(keysOf(ann.expect<Records>(LoadRange{"PlayerObjects", "chighscoreTS", 2})),
                ElementsAre("simplefay", "simpleeve"));
}

TEST_F(ObjectStoreTest, MinutesCountWhileTheCoreRoomIsHeld) {
    Client ann = player("ann"), bob = player("bob");
    bob.joinCoreRoom();
    // Ann's two visits of 45 seconds make 90, which is one full minute; rounding each visit by
    // itself would give none. Bob stays throughout: 2 x (45 + 120) = 330 seconds, or five full
    // minutes, counted while he is still there.
    for (int visit = 0; visit < 2; ++visit) {
        const Channel room = ann.joinCoreRoom();
        server->advance(45s);
        ann.leave(room);
        server->advance(2min);
    }
    const auto top = ann.expect<Records>(LoadRange{"Active", "topactive", 10}).records;
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].json, R"({"fbname":"bob","mins":5})");
    EXPECT_EQ(top[1].json, R"({"fbname":"ann","mins":1})");
}

TEST_F(ObjectStoreTest, OnlyAnAdminDeletesAndSuspendsAnother) {
    Client ann = player("ann"), cheat = player("cheat");
    saved(cheat, {{"highscore", 1e9}});
    const DeleteRecord removal{"PlayerObjects", "simplecheat"};
    const std::string suspension = "/suspendAcc.php?uid=simplecheat&access_token=ann";

    op.set("ann", "mp_permissions", 2);
    // The refusals come first, so that the record can be shown to be untouched before the same
    // requests are allowed. Of the two permissions tried, 2 is not enough and 1 is.
    EXPECT_EQ(ann.errorOf(removal).type, "Not allowed");
    EXPECT_EQ(ann.get(suspension).status, 403);
    op.set("ann", "mp_permissions", 1);
    // Sent without ann's session. The token in the address does not stand in for it, even now that
    // she is an admin.
    EXPECT_EQ(fetch(server->url(), suspension).status, 401);
    EXPECT_NE(cheat.record(), "{}");

    ann.expect(removal);
    EXPECT_EQ(ann.get(suspension).body, "ok");
    EXPECT_THAT(ann.expect<Records>(LoadRange{"PlayerObjects", "highscoreTS", 10}).records, IsEmpty());
    // Suspending also ends the session that is open at the time, and the next login is refused.
    EXPECT_TRUE(cheat.isDisconnected());
    EXPECT_EQ(Client(server->url()).errorOf(Login{options.gameId, "cheat", "secret"}).type, "Account suspended");
}

}  // namespace
}  // namespace pomvale::server::test
