/*
 * Checks how items reach and leave a player's inventory: packs, the welcome set, deletion, gift
 * codes and chest codes. Requests travel two ways: as the join data of a "taskservice" room, whose
 * next message is the answer, or as a message in the core room that the fixture has joined. Stored
 * items are read through `op`, so that a refusal has to leave them untouched as well as say so.
 * The limit on wrong codes is tested by moving the server's time with `advance` instead of
 * waiting.
 */
#include <nlohmann/json.hpp>

#include "catalog/chests.h"
#include "catalog/items.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/items.h"
#include "protocol/rooms/tasks.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::core;
using nlohmann::json;

class ItemsTest : public ServerTest {
protected:
    json itemsOf(const std::string& name) { return op.dump(name)["items"]; }

    static Channel ask(Client& client, RoomData joinData, const std::string& room = "") {
        return client.join({room, "taskservice", false, {}, std::move(joinData)});
    }
    static Message answerTo(Client& client, RoomData joinData) { return client.next(ask(client, std::move(joinData))); }
    Message answerTo(const Message& request) {
        ann.send(home, request);
        return ann.next(home);
    }

    Client ann = player("ann");
    // Declared after `ann`, since members are initialised in that order and this one uses her
    // connection.
    Channel home = ann.joinCoreRoom();
    const Message done = tasks::kStatus("done"), fail = tasks::kStatus("fail");
};

// Bob joins the same room first, so an answer sent to the whole room would reach him too, beside
// his own `fail`. Ann asks twice with one pack: the first request uses it up and the second finds
// none.
TEST_F(ItemsTest, UnpackingSwapsOnePackAndAnswersTheJoinerOnly) {
    Client bob = player("bob");
    op.give("ann", "purplewinterpack");
    const RoomData unpack{{"task", "unpack:purplewinterpack"}};
    const Channel bobs = ask(bob, unpack, "taskservice1");
    const Channel first = ask(ann, unpack, "taskservice1"), second = ask(ann, unpack, "taskservice1");

    EXPECT_THAT(ann.take(first), ElementsAre(done));
    EXPECT_THAT(ann.take(second), ElementsAre(fail));
    EXPECT_THAT(bob.take(bobs), ElementsAre(fail));
    EXPECT_FALSE(ann.wasExpelled(first));
    EXPECT_EQ(itemsOf("ann"),
              (json{{"purplexmashat", 1}, {"purplewinterscarf", 1}, {"purplemittens", 1}, {"tradecash100", 2}}));
    EXPECT_THAT(itemsOf("bob"), IsEmpty());
}

TEST_F(ItemsTest, APackWhoseContentsDoNotFitStaysWhole) {
    op.give("ann", "angelpack");
    op.give("ann", "magicwand", 10'000);
    EXPECT_EQ(answerTo(ann, {{"task", "unpack:angelpack"}}), fail);
    EXPECT_EQ(itemsOf("ann"), (json{{"angelpack", 1}, {"magicwand", 10'000}}));
}

TEST_F(ItemsTest, NothingIsGivenOnTheGamesWord) {
    op.give("ann", "fez");
    // Malformed tasks, a fez that is no pack, prizes named by the client, and welcome sets with a
    // wrong or repeated item. The fez must survive too, as `exchange` offers it for wings.
    for (const RoomData& request : std::vector<RoomData>{
             {},
             {{"task", Integer{7}}},
             {{"task", "unpack:fez"}},
             {{"task", "giveitem:wings:1"}},
             {{"task", "redeemgc:1:wings:2"}},
             {{"task", "chalreward:wings"}},
             {{"task", "exchange"}, {"itm", "fez"}, {"exch", "wings"}},
             {{"task", "welcomeset"}, {"item1", "brocap"}, {"item2", "wings"}},
             {{"task", "welcomeset"}, {"item1", "brocap"}, {"item2", "brocap"}},
         }) {
        EXPECT_EQ(answerTo(ann, request), fail);
    }
    EXPECT_EQ(itemsOf("ann"), (json{{"fez", 1}}));
}

TEST_F(ItemsTest, TheWelcomeSetIsGivenOnceWhateverTheRecordSays) {
    const RoomData claim{{"task", "welcomeset"}, {"item1", "latern"}, {"item2", "brocap"}};
    EXPECT_EQ(answerTo(ann, claim), (Message{"taskstatus", {"done", Integer{0}, Integer{2}}}));
    // Neither the client's own record nor a restart may bring the claim back: the second answer
    // has 2 where the first had 0, and each item still counts one.
    ann.expect(SaveOwnRecord{R"({"summer23": false})"});
    restart();
    Client later = player("ann");
    EXPECT_EQ(answerTo(later, claim), (Message{"taskstatus", {"done", Integer{2}, Integer{2}}}));
    EXPECT_EQ(itemsOf("ann"), (json{{"latern", 1}, {"brocap", 1}}));
}

TEST_F(ItemsTest, DeleteRemovesOneCopy) {
    op.give("ann", "fez", 2);
    EXPECT_EQ(answerTo(kDeleteItem("fez")), kItemDeleted("fez"));
    EXPECT_EQ(answerTo(kDeleteItem("wings")), kAlert("You don't own that item."));
    EXPECT_EQ(itemsOf("ann"), (json{{"fez", 1}}));
}

TEST_F(ItemsTest, AGiftCodeServesOnce) {
    const std::string code = op.makeGiftCode("afro"), check = "/giftcodes/check.php?code=" + code;
    EXPECT_EQ(code.size(), 6u);
    EXPECT_THROW(op.makeGiftCode("moon"), std::runtime_error);
    EXPECT_EQ(fetch(server->url(), check).status, 401);
    EXPECT_EQ(ann.get(check).body, "valid:rares:");

    EXPECT_EQ(answerTo(kCheckGiftCode("' OR 1=1 --")), kGiftInvalid());
    // The look-up before did not use the code up, and a space after it is ignored.
    EXPECT_EQ(answerTo(kCheckGiftCode(code + " ")), kGiftRedeemed("afro"));
    EXPECT_EQ(answerTo(kCheckGiftCode(code)), kGiftAlreadyRedeemed());
    EXPECT_EQ(ann.get(check).body, "invalid");
    EXPECT_EQ(itemsOf("ann"), (json{{"afro", 1}}));
}

TEST_F(ItemsTest, AChestCodeOpensItsOwnKindOnce) {
    const std::string code = op.makeChestCode("epic");
    EXPECT_EQ(code.size(), 12u);
    EXPECT_THROW(op.makeChestCode("wooden"), std::runtime_error);
    // Both refusals leave the code usable, as the redemption below shows.
    EXPECT_EQ(answerTo(kRedeemChest("mythical", code)), kChestOutcome("404", ""));
    EXPECT_EQ(answerTo(kRedeemChest("wooden", code)), kChestOutcome("500", ""));

    const auto [status, prize] = kChestOutcome.read(answerTo(kRedeemChest("epic", code))).value();
    EXPECT_EQ(status, "200");
    EXPECT_THAT(std::get<0>(kChestContents.read(answerTo(kOpenChest("epic"))).value()), HasSubstr(prize));
    EXPECT_EQ(answerTo(kRedeemChest("epic", code)), kChestOutcome("404", ""));
    EXPECT_EQ(itemsOf("ann"), (json{{prize, 1}}));
}

TEST_F(ItemsTest, EveryItemOfEveryChestCanBeWon) {
    for (const catalog::Chest& chest : catalog::chests()) {
        const std::string kind(chest.kind);
        // The draws are left to chance: an item won one time in ten would be missed by all 150
        // about once in seven million runs.
        for (int draw = 0; draw < 150; ++draw) answerTo(kRedeemChest(kind, op.makeChestCode(kind)));
    }
    // Items are counted by name, so this also needs the chests to have no item in common.
    EXPECT_EQ(itemsOf("ann").size(), catalog::chests().size() * catalog::kChestItems);
}

TEST_F(ItemsTest, TenWrongTriesOfAnySortMeanAWait) {
    const std::string code = op.makeGiftCode("fez");
    // Each round counts two tries, one for the gift code looked up and redeemed and one for the
    // chest, so four rounds make 8; the two look-ups after five minutes make 10.
    for (int tries = 0; tries < 4; ++tries) {
        ann.get("/giftcodes/check.php?code=WRONG1");
        EXPECT_EQ(answerTo(kCheckGiftCode("WRONG1")), kGiftInvalid()) << "with its look-up, one try";
        EXPECT_EQ(answerTo(kRedeemChest("rare", "WRONG")), kChestOutcome("404", ""));
    }
    server->advance(5min);
    EXPECT_EQ(ann.get("/giftcodes/check.php?code=WRONG2").body, "invalid");
    EXPECT_EQ(ann.get("/giftcodes/check.php?code=WRONG3").body, "invalid");

    const Message wait = kAlert("Too many wrong codes!\nPlease wait 15 minutes.");
    EXPECT_EQ(answerTo(kCheckGiftCode(code)), wait);
    EXPECT_EQ(answerTo(kRedeemChest("rare", op.makeChestCode("rare"))), wait);
    EXPECT_EQ(ann.get("/giftcodes/check.php?code=" + code).status, 429);
    EXPECT_EQ(player("bob").get("/giftcodes/check.php?code=" + code).body, "valid:normals:");

    server->advance(15min);
    // The blocked attempt did not use the code up, so it still works once the wait is over.
    EXPECT_EQ(answerTo(kCheckGiftCode(code)), kGiftRedeemed("fez"));
}

}  // namespace
}  // namespace pomvale::server::test
