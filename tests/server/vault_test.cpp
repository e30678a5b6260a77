/*
 * Checks what earning, buying and spending do to a player's coins, items and ledger on the server.
 * The requests go through the client, whose vault mirrors the changes that the server reports,
 * while op sets up and dumps the stored state directly.
 */
#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using VaultTest = ServerTest;

TEST_F(VaultTest, EveryChangeArrivesAheadOfItsAnswerAndIsInTheLedger) {
    Client ann = player("ann");
    const Channel room = ann.joinCoreRoom();
    // Sent by hand and read with next, so the vault checked below holds just what had arrived by
    // the time of the answer.
    ann.socket.send(encode(Request{room, core::kAddCoins(100, "Ach:insane_run")}));
    EXPECT_EQ(ann.next(room), core::kCoinsAdded(true));
    EXPECT_EQ(ann.vault.coins, 100);
    ann.socket.send(encode(Request{room, core::kAddCoins(60, "Ach:mega_rich")}));
    EXPECT_EQ(ann.next(room), core::kCoinsAdded(true));
    EXPECT_EQ(ann.vault.coins, 160);

    // Three items at 50 leave 10 of the 160 coins, which the debit then takes. The second
    // "girlshair" raises the count of its stack and adds no new entry.
    for (const char* item : {"girlshair", "fez", "girlshair"}) ann.expect(Buy{item});
    EXPECT_EQ(ann.vault.items, (std::vector<ItemStack>{{"girlshair", 2}, {"fez", 1}}));
    ann.expect(Debit{10, "Change Pin Fee"});
    EXPECT_EQ(ann.vault.coins, 0);

    const nlohmann::json ledger = op.dump("ann")["ledger"];
    std::vector<std::string> rows;
    for (const auto& row : ledger) rows.push_back(row["coins"].dump() + " " + row["reason"].get<std::string>());
    EXPECT_THAT(rows, ElementsAre("100 Ach:insane_run", "60 Ach:mega_rich", "-50 buy girlshair", "-50 buy fez",
                                  "-50 buy girlshair", "-10 Change Pin Fee"));
}

TEST_F(VaultTest, ARefusedChangeLeavesNoTrace) {
    Client ann = player("ann");
    op.setCoins("ann", 60);
    op.give("ann", "fez", 10'000);
    const nlohmann::json before = op.dump("ann");

    EXPECT_EQ(ann.errorOf(Debit{61, ""}).type, "Not enough coins");
    // Read as a signed 32-bit number this would be -1, and taking it away would add a coin.
    EXPECT_EQ(ann.errorOf(Debit{0xFFFFFFFF, ""}).type, "Not enough coins");
    EXPECT_EQ(ann.errorOf(Buy{"gold"}).type, "Not enough coins");
    EXPECT_EQ(ann.errorOf(Buy{"wings"}).type, "Not for sale");
    EXPECT_EQ(ann.errorOf(Buy{"fez"}).type, "Too many items") << "fails after the coins were taken";
    // Compares the whole dump, ledger included, so even the purchase that fails halfway has to be
    // undone completely.
    EXPECT_EQ(op.dump("ann"), before);
}

TEST_F(VaultTest, RequestsSentTogetherCannotSpendACoinTwice) {
    Client ann = player("ann");
    op.setCoins("ann", 100);
    std::vector<std::uint32_t> requests;
    // Posts all the debits before awaiting any answer. With 100 coins, exactly the first 100
    // succeed, in the order of sending.
    for (int i = 0; i < 300; ++i) requests.push_back(ann.post(Debit{1, "Wager bet"}));
    for (int i = 0; i < 300; ++i) EXPECT_EQ(std::holds_alternative<Done>(ann.await(requests[i])), i < 100) << i;
    EXPECT_EQ(ann.vault.coins, 0);
}

TEST_F(VaultTest, AddCoinsTakesZeroToAMillionAndNeverOverflows) {
    Client ann = player("ann");
    const Channel room = ann.joinCoreRoom();
    op.set("ann", "xp", 19'999'700);  // with the 300 of "luck", sells for a million
    // The order matters: the first case earns the 300 xp that the last one needs. Both ends of the
    // range pass; a step beyond either, a number given as text and a message without arguments are
    // refused.
    const std::pair<Message, bool> cases[] = {
        {core::kAddCoins(0, "Ach:luck"), true},
        {core::kAddCoins(1'000'001, "sellXP"), false},
        {core::kAddCoins(-1, "sellXP"), false},
        {{"addcoins", {"5", "SPR"}}, false},
        {{"addcoins", {}}, false},
        {core::kAddCoins(1'000'000, "sellXP"), true},
    };
    for (const auto& [request, accepted] : cases) {
        ann.send(room, request);
        EXPECT_THAT(ann.take(room), ElementsAre(core::kCoinsAdded(accepted))) << request;
    }
    EXPECT_EQ(ann.vault.coins, 1'000'000);

    op.setCoins("ann", 2'147'483'646);
    // Two more would pass the largest signed 32-bit number and are refused whole, so the single
    // coin after them still fits exactly.
    ann.send(room, core::kAddCoins(2, "Ach:little_run"));
    ann.send(room, core::kAddCoins(1, "Ach:noob"));
    EXPECT_THAT(ann.take(room), ElementsAre(core::kCoinsAdded(false), core::kCoinsAdded(true)));
    EXPECT_EQ(ann.vault.coins, 2'147'483'647);
}

}  // namespace
}  // namespace pomvale::server::test
