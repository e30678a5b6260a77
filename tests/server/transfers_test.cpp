// Moves and holds between players, shown on a room type made for the purpose.

#include <nlohmann/json.hpp>

#include "server/harness/exchange_room.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using Json = nlohmann::json;

class TransfersTest : public ServerTest {
protected:
    // The base class started its server without the exchange room, so it is started again with it.
    TransfersTest() {
        options.extraRoomTypes = {exchangeRoomType()};
        restart();
    }

    /// What the room answers to each message, sent one after the other without waiting.
    std::vector<std::string> ask(Client& client, const Messages& messages) {
        const Channel room = client.join({"market", Text(kExchangeRoomType)});
        // Written straight to the socket so that the server can have several requests in hand at
        // once. `sync` then waits until they are dealt with, before the answers are collected.
        for (const Message& message : messages) client.socket.send(encode(Request{room, message}));
        client.sync();
        std::vector<std::string> answers;
        // `value()` throws if the room said something other than an answer, so a stray message
        // fails the test and is not skipped.
        for (const Message& heard : client.take(room)) answers.push_back(std::get<0>(kAnswer.read(heard).value()));
        client.leave(room);
        return answers;
    }
    // `at` throws if there was no answer at all.
    std::string ask(Client& client, const Message& message) { return ask(client, Messages{message}).at(0); }

    /// "coins fez" as the ledger adds them up, which must be what the vault holds.
    std::string vaultOf(const std::string& name) {
        // The ledger and the vault are separate records of the same wealth. Each call checks that
        // they agree, so the tests that use it for a result test that as well.
        const Json dump = op.dump(name);
        std::int64_t coins = 0, fez = 0;
        for (const Json& row : dump["ledger"]) {
            coins += row["coins"].get<std::int64_t>();
            // Coins are summed over all rows, but counts only over those for the fez, since a row
            // may be about something else.
            if (row["item"] == "fez") fez += row["count"].get<std::int64_t>();
        }
        EXPECT_EQ(dump["coins"], coins) << name;
        // A player without a fez may have no such entry, which counts as 0.
        EXPECT_EQ(dump["items"].value("fez", 0), fez) << name;
        return std::to_string(coins) + " " + std::to_string(fez);
    }
};

TEST_F(TransfersTest, MovesHappenWholeOrNotAtAllUnderOneDeal) {
    Client ann = player("ann");
    // Only the account is needed, so the client is dropped at once.
    player("bob");
    op.give("ann", "fez", 2);
    op.setCoins("bob", 100);

    // In several of these the first move alone would be possible: ann does own a fez, but bob has
    // 100 coins and not 101. The fez must then stay with her.
    const std::pair<std::string, std::string> refused[] = {
        {"ann>bob:fez:1,bob>ann:coins:101", "You don't have enough coins!"},
        {"ann>bob:fez:3,bob>ann:coins:60", "You don't own that item."},
        {"ann>bob:fez:1,bob>ann:coins:0", "That amount cannot be moved."},
        {"ann>bob:fez:-1", "That amount cannot be moved."},
        {"ann>ann:fez:1", "Nobody can trade with themselves."},
        {"ann>bob:fez:1,bob>zed:coins:1", "No such player"},
    };
    for (const auto& [moves, why] : refused) EXPECT_EQ(ask(ann, kMoves(moves)), why) << moves;
    EXPECT_EQ(vaultOf("ann") + ", " + vaultOf("bob"), "0 2, 100 0") << "nothing of the refused ones stays";

    EXPECT_EQ(ask(ann, kMoves("ann>bob:fez:1,bob>ann:coins:60")), "ok");
    // Ann goes from 0 coins and 2 fezzes to 60 and 1, and bob from 100 and 0 to 40 and 1.
    EXPECT_EQ(vaultOf("ann") + ", " + vaultOf("bob"), "60 1, 40 1");
    const Json annsRows = op.dump("ann")["ledger"], bobsRows = op.dump("bob")["ledger"];
    const Json deal = annsRows.back()["deal"];
    EXPECT_TRUE(deal.is_number());
    // Row 0 is what the operator gave. Each of the two moves then adds one row for either player,
    // and all four carry the same deal number.
    for (const Json* row : {&annsRows[1], &annsRows[2], &bobsRows[1], &bobsRows[2]}) EXPECT_EQ((*row)["deal"], deal);
    EXPECT_TRUE(annsRows[0]["deal"].is_null()) << "the operator's gift belongs to no deal";
}

TEST_F(TransfersTest, TwoTransfersRacingForOneItemLeaveItsOwnerOnce) {
    Client ann = player("ann"), bob = player("bob"), cat = player("cat");
    op.give("ann", "fez");
    op.setCoins("bob", 50);
    op.setCoins("cat", 50);
    const Channel bobs = bob.join({"market", Text(kExchangeRoomType)}),
                  cats = cat.join({"market", Text(kExchangeRoomType)});
    // Both are on their way before either is answered, so they share a commit.
    bob.socket.send(encode(Request{bobs, kMoves("ann>bob:fez:1,bob>ann:coins:50")}));
    // Ann has one fez, and both requests were sent without waiting, so the second to be handled
    // must see that the first has taken it.
    cat.socket.send(encode(Request{cats, kMoves("ann>cat:fez:1,cat>ann:coins:50")}));
    bob.sync();
    cat.sync();
    // Anything but exactly one answer becomes "?", which fails the comparison below.
    const auto answerOf = [](Client& client, Channel room) {
        const Messages heard = client.take(room);
        return heard.size() == 1 ? std::get<0>(kAnswer.read(heard[0]).value()) : "?";
    };
    // Which of the two wins is left to chance, so the results are compared without regard to
    // order.
    EXPECT_THAT((std::vector{answerOf(bob, bobs), answerOf(cat, cats)}),
                testing::UnorderedElementsAre("ok", "You don't own that item."));
    // She is paid once: 50 coins and not 100. The loser keeps all his coins.
    EXPECT_EQ(vaultOf("ann"), "50 0");
    EXPECT_THAT((std::vector{vaultOf("bob"), vaultOf("cat")}), testing::UnorderedElementsAre("0 1", "50 0"));
}

TEST_F(TransfersTest, WhatIsHeldCannotBeSpentElsewhereAndIsSettledOrReleasedOnce) {
    Client ann = player("ann");
    player("bob");
    op.setCoins("ann", 100);
    op.give("ann", "fez");

    // The fez offered in a trade cannot also go into a sale, nor be moved; the coins bid cannot be spent.
    EXPECT_THAT(ask(ann, {kHold("trade", "fez", 1), kHold("sale", "fez", 1), kMoves("ann>bob:fez:1"),
                          kHold("auction", "coins", 60), kHold("auction", "coins", 41)}),
                ElementsAre("hold 1", "You don't own that item.", "You don't own that item.", "hold 2",
                            "You don't have enough coins!"));
    // Of 100 coins 60 are held, which leaves 40: a debit of 41 fails and one of 40 goes through.
    // The same sum refused the hold of 41 above.
    EXPECT_EQ(ann.errorOf(Debit{41, "Change Pin Fee"}).type, "Not enough coins");
    ann.expect(Debit{40, "Change Pin Fee"});
    EXPECT_EQ(ann.vault.coins, 0) << "the game sees what it can spend";
    EXPECT_THAT(ann.vault.items, IsEmpty());

    restart();
    // The restart ended the old connection. The holds must be found again in the store with their
    // numbers unchanged, since they are settled by number below.
    Client back = player("ann");
    const Json holds = op.dump("ann")["holds"];
    ASSERT_EQ(holds.size(), 2u);
    EXPECT_EQ(holds[0]["asset"].get<std::string>() + " " + holds[0]["state"].get<std::string>(), "item:fez held");
    EXPECT_EQ(holds[1]["amount"], 60);

    // A hold ends once, in one of two ways. Hold 1 is settled and hold 2 released, and every later
    // try at either is refused, whether it repeats the first or attempts the other way.
    EXPECT_THAT(
        ask(back, {kSettle(1, "bob"), kSettle(1, "bob"), kRelease(1), kRelease(2), kSettle(2, ""), kRelease(2)}),
        ElementsAre("ok", "That has been settled already.", "That has been settled already.", "ok",
                    "That has been settled already.", "That has been settled already."));
    // The 40 coins debited are gone, the fez is bob's, and the 60 released are ann's again, as the
    // debit of exactly 60 below confirms.
    EXPECT_EQ(vaultOf("ann") + ", " + vaultOf("bob"), "60 0, 0 1");
    back.expect(Debit{60, "Change Pin Fee"});
    const Json ended = op.dump("ann")["holds"];
    EXPECT_EQ(ended[0]["state"], "settled");
    EXPECT_EQ(ended[1]["state"], "released");
    // A settlement gets a deal number like any move, and the hold keeps it, so the hold can be
    // matched with the row in bob's ledger.
    EXPECT_EQ(op.dump("bob")["ledger"].back()["deal"], ended[0]["deal"]);
}

}  // namespace
}  // namespace pomvale::server::test
