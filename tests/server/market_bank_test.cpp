/*
 * Drives bank, item bank and slot machine of the market rooms through real client messages and
 * checks both the answers and what the store then holds. A test joins through Visitor, walks to an
 * object, steps up to it, gives the PIN and then asks for deposits, payouts or spins; most of
 * these steps are refused when an earlier one is left out. The operator handle and direct SQL set
 * up coins, notes and balances beside the running server. Balances in the store are in hundredths
 * of a TC, while notes and the amounts typed by players are whole TC. Later tests break sequences
 * off or forge them and then count the money.
 */
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "catalog/market_map.h"
#include "protocol/rooms/market.h"
#include "protocol/rooms/market_bank.h"
#include "server/store/bank.h"
#include "server/store/database.h"
#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market;
using namespace protocol::market::bank;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Message;
using protocol::Number;
using protocol::Text;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// A member of one market room, with the map it shows.
struct Visitor {
    // The order of the members matters: client is built before room, and room is joined through
    // this->client because the parameter of the same name has been moved from by then. The map
    // number is dereferenced unchecked, so it has to name an existing map.
    Visitor(Client client, const std::string& roomId, int map)
        : client(std::move(client)),
          map(*catalog::market::marketMap(map)),
          room(this->client.join({.roomId = roomId,
                                  .type = std::string(kRoomType),
                                  .visible = true,
                                  .roomData = {{"clientv", Integer{2}}}})) {
        // Drops what the join itself brought, so that the first ask() of a test sees its own
        // answer and not the greeting.
        take();
    }

    void send(Message message) { client.send(room, std::move(message)); }
    Messages take() { return client.take(room); }
    /// What the room answered to one message.
    Messages ask(Message message) {
        // The result holds whatever was still waiting as well as the answer. With two visitors in
        // one room, take() has to come first wherever ElementsAre should match the answer alone.
        send(std::move(message));
        client.sync();
        return take();
    }
    /// Walks to the object as the game does, and reports the walk's end.
    void walkTo(ObjectType type, int number) {
        // The object is looked up on the visitor's own map and dereferenced, so type and number
        // must exist there. Coordinates are rounded because the messages carry whole numbers, and
        // the walk's end repeats the walk's target exactly.
        const auto target = catalog::market::walkTarget(*map.object(type, number), map.offsetOf(type));
        send(kRunTo(std::lround(target.x), std::lround(target.y)));
        send(kDoneRun(std::lround(target.x), std::lround(target.y)));
        take();
    }

    Client client;
    const catalog::market::MarketMap& map;
    Channel room;
};

constexpr std::string_view kBankRoom = "BankAffiliate_a", kItemRoom = "BankItem_a", kHall = "MarketRoom_a";

class MarketBankTest : public ServerTest {
protected:
    Visitor visit(const std::string& name, std::string_view room = kBankRoom) {
        // The map number has to fit the room joined, since walkTo() takes its targets from it: 1
        // for the bank, 2 for the item bank and 0 for any other name, such as the hall.
        const int map = room == kBankRoom ? 1 : room == kItemRoom ? 2 : 0;
        return Visitor(player(name), std::string(room), map);
    }
    /// Pays the fee and opens the account with the PIN.
    void openAccount(Visitor& visitor, const std::string& pin = "2468") {
        // Empties the queue first, as the last step expects the PIN answer and nothing else. The
        // fee has to be debited before the PIN is sent, or the room asks for the fee instead. It
        // leaves 900 of the 1000 coins. A failed ASSERT here ends this helper but not the test
        // that called it.
        visitor.take();
        op.setCoins(visitor.client.name, 1000);
        visitor.client.expect(protocol::Debit{100, std::string(kCreationFeeReason)});
        ASSERT_THAT(visitor.ask(kCreatePin(pin)), ElementsAre(kPinAnswer(Text(kPinDone))));
    }
    /// Steps up to banking machine 0 and gives the PIN; what the room answered.
    Messages logIn(Visitor& visitor, const std::string& pin = "2468") {
        // Works in a room whose map has a banking machine. A right PIN brings two answers, the
        // banked items and then the login; a wrong one brings the login error alone, so callers
        // that want the verdict look at back().
        visitor.walkTo(ObjectType::Banking, 0);
        visitor.ask(kGoBanking(0, 0, 0));
        return visitor.ask(kLogin(pin));
    }
    // Writes the balance past the server, in hundredths: 1250 stands for 12.50 TC. The UPDATE
    // touches no row while the player has no account, so openAccount() has to run before it.
    void setTradeCash(const std::string& name, std::int64_t cents) {
        Database db(folder.path(), false);
        db.execute("UPDATE bank_accounts SET balance = ? WHERE name = ?", cents, name);
    }
    std::int64_t itemCount(const std::string& name, const std::string& item) {
        // An item that the player does not hold is missing from the dump, and the default turns
        // that into 0. The default's type also makes the result 64 bits wide.
        return op.dump(name)["items"].value(item, std::int64_t{0});
    }
};

TEST(Payouts, ThreeWaysThatDifferWhereTheAmountAllows) {
    const auto texts = [](std::int64_t amount) {
        std::vector<std::string> ways;
        // The result is kept in a local because the loop below walks a range inside it, which must
        // outlive the loop's first line. For a refused amount value() has nothing to give, so the
        // lambda is for payable amounts.
        const auto payouts = server::bank::payoutsFor(amount);
        for (const server::bank::Payout& payout : payouts.value()) ways.push_back(payout.text());
        return ways;
    };
    using Ways = std::vector<std::string>;
    // Each way adds up to 105: 100 + 5, 2 x 50 + 5 and 5 x 20 + 5.
    EXPECT_EQ(texts(105), (Ways{"1 x 100 TC + 1 x 5 TC", "2 x 50 TC + 1 x 5 TC", "5 x 20 TC + 1 x 5 TC"}));
    // The middle way breaks just one of the two twenties into fives: 20 + 4 x 5 = 40.
    EXPECT_EQ(texts(40), (Ways{"2 x 20 TC", "1 x 20 TC + 4 x 5 TC", "8 x 5 TC"}));
    // Where fewer than three ways exist the last one is repeated, so the list still has three
    // entries: twice for 25, and for 5 the single way fills all of them.
    EXPECT_EQ(texts(25), (Ways{"1 x 20 TC + 1 x 5 TC", "5 x 5 TC", "5 x 5 TC"})) << "only two ways";
    EXPECT_EQ(texts(5), (Ways{"1 x 5 TC", "1 x 5 TC", "1 x 5 TC"}));
    // Zero, a negative amount and one that is no multiple of 5 give no payouts at all, rather than
    // an empty list.
    for (const std::int64_t amount : {0, -5, 7}) EXPECT_FALSE(server::bank::payoutsFor(amount)) << amount;
}

TEST_F(MarketBankTest, AnAccountIsOpenedOnceForItsFeeWithAFourDigitPin) {
    Visitor ann = visit("ann");
    ann.walkTo(ObjectType::Assistant, 0);
    EXPECT_THAT(ann.ask(kAskAssistant(0, 0, 0)), ElementsAre(kShowOptions()));
    // The user id that the game sends is not read: the login asks.
    EXPECT_THAT(ann.ask(Message{"hasacc", {Text("simplebob")}}), ElementsAre(kAccountAnswer(Text("no"))));
    EXPECT_THAT(ann.ask(kCreatePin("2468")), ElementsAre(kPinAnswer(Text("Please pay the fee first."))));

    op.setCoins("ann", 1000);
    ann.client.expect(protocol::Debit{100, std::string(kCreationFeeReason)});
    // Too short, too long, a letter inside, empty, and four digits followed by a newline, which a
    // check that ignores a trailing line break would let through. The wording of the refusal is
    // left open; what counts is that no account is opened.
    for (const char* bad : {"246", "24680", "24a8", "", "2468\n"}) {
        EXPECT_THAT(ann.ask(kCreatePin(bad)), Not(Contains(kPinAnswer(Text(kPinDone))))) << bad;
    }
    // The fee paid before the five refusals still stands, so a mistyped PIN costs nothing more.
    EXPECT_THAT(ann.ask(kCreatePin("2468")), ElementsAre(kPinAnswer(Text(kPinDone))));
    EXPECT_THAT(ann.ask(kHasAccount()), ElementsAre(kAccountAnswer(Text("yes"))));
    EXPECT_THAT(ann.ask(kCreatePin("1357")), ElementsAre(kPinAnswer(Text("You already have a bank account."))));

    // One card an account.
    EXPECT_THAT(ann.ask(kRequestBankCard()), ElementsAre(kReceivedItem()));
    EXPECT_THAT(ann.ask(kRequestBankCard()), ElementsAre(kAlert(Text("You have your bank card already."))));
    EXPECT_EQ(itemCount("ann", "bankcard"), 1);

    // The creation fee serves a change of PIN too; the old PIN is then refused.
    EXPECT_THAT(ann.ask(kChangePin("1357")), ElementsAre(kPinAnswer(Text(kPinDone))));
    // The old PIN is tried at the machine after the change, which shows that the new one replaced
    // it instead of being added beside it.
    EXPECT_THAT(logIn(ann, "2468"), ElementsAre(kLogged(Text("error:Wrong PIN.:"))));
    EXPECT_THAT(ann.ask(kLogin("1357")).back(), kLogged(Text("valid:ann:0:0:20")));

    // A fee counts for the visit in which it was paid, as the game asks for it again after a restart; within one,
    // for any number of changes.
    server->advance(1s);
    // The same player joins a second time. The account is still there, but the fee paid through
    // the first visit does not carry over, so the change of PIN is refused until the smaller fee
    // is paid.
    Visitor again = visit("ann");
    EXPECT_THAT(again.ask(kChangePin("1122")), ElementsAre(kPinAnswer(Text("Please pay the fee first."))));
    // The coins left from the first fee, 1000 - 100 = 900, cover these 20.
    again.client.expect(protocol::Debit{20, std::string(kPinChangeFeeReason)});
    EXPECT_THAT(again.ask(kChangePin("1122")), ElementsAre(kPinAnswer(Text(kPinDone))));
    EXPECT_THAT(again.ask(kChangePin("3344")), ElementsAre(kPinAnswer(Text(kPinDone))));
}

TEST_F(MarketBankTest, NotesDepositedAreTheBalanceAndWithdrawnInOneOfTheOfferedSplits) {
    Visitor ann = visit("ann");
    openAccount(ann);
    // Nothing is done before the PIN has been given at a machine.
    EXPECT_THAT(ann.ask(kDepositNotes()), ElementsAre(kFailed(Text("Please enter your PIN at a machine first."))));
    ann.walkTo(ObjectType::Banking, 0);
    EXPECT_THAT(ann.ask(kGoBanking(0, 0, 0)), ElementsAre(kAtBanking(1, 0)));
    // An empty item list still gets its message, ahead of the login's verdict.
    EXPECT_THAT(ann.ask(kLogin("2468")), ElementsAre(kLoggedItems(Text("")), kLogged(Text("valid:ann:0:0:20"))));

    // Two notes of 5 and one of 100 make the 110 TC expected below. The fez is there to show that
    // a deposit of notes takes no other item along.
    op.give("ann", "tradecash5", 2);
    op.give("ann", "tradecash100");
    op.give("ann", "fez");
    EXPECT_THAT(ann.ask(kDepositNotes()), ElementsAre(kDone(Text("You deposited 110 TC.")), kTradeCash(110)));
    EXPECT_EQ(itemCount("ann", "tradecash5") + itemCount("ann", "tradecash100"), 0);
    EXPECT_EQ(itemCount("ann", "fez"), 1);
    EXPECT_EQ(op.dump("ann")["trade_cash"], 110 * 100) << "in hundredths";
    EXPECT_THAT(ann.ask(kDepositNotes()), ElementsAre(kFailed(Text("You have no tradecash to deposit."))));

    const Text offered = "valid:1 x 100 TC + 1 x 5 TC:2 x 50 TC + 1 x 5 TC:5 x 20 TC + 1 x 5 TC";
    // The amount arrives as text; leading zeros do not change it, so "0105" brings the same offer
    // as "105" does further down.
    EXPECT_THAT(ann.ask(kWithdraw("0105", "2468")), ElementsAre(kWithdrawAnswer(offered)));
    // Only a text just offered is paid, and only once.
    EXPECT_THAT(ann.ask(kTakePayout("21 x 5 TC")), ElementsAre(kFailed(Text("Please choose one of the options."))));
    EXPECT_THAT(ann.ask(kWithdraw("105", "2468")), ElementsAre(kWithdrawAnswer(offered)));
    // 110 - 105 leaves 5 TC, the balance that the refusals below count on.
    EXPECT_THAT(ann.ask(kTakePayout("2 x 50 TC + 1 x 5 TC")),
                ElementsAre(kDone(Text("You withdrew 105 TC.")), kTradeCash(5)));
    EXPECT_THAT(ann.ask(kTakePayout("2 x 50 TC + 1 x 5 TC")),
                ElementsAre(kFailed(Text("Please choose one of the options."))));
    EXPECT_EQ(itemCount("ann", "tradecash50"), 2);
    EXPECT_EQ(itemCount("ann", "tradecash5"), 1);

    // Each refusal holds a ":"; a huge amount stops growing and is too large, never wrapping to a small one.
    const std::pair<const char*, const char*> refused[] = {
        {"0", "Please enter an amount from 1 to 9999."},
        {"", "Please enter an amount from 1 to 9999."},
        {"10000", "Please enter an amount from 1 to 9999."},
        {"18446744073709551621", "Please enter an amount from 1 to 9999."},
        {"-5", "Please enter an amount from 1 to 9999."},
        {"7", "Notes come in multiples of 5 TC."},
        {"10", "You don't have enough tradecash!"},
    };
    // The twenty-digit amount is 2^64 + 5, which would become a payable 5 if it wrapped in 64
    // bits. The checks have an order: 7 is also more than the 5 TC left, yet the multiple is what
    // it is refused for, while 10 passes the range and the multiple and fails at the balance.
    for (const auto& [amount, why] : refused) {
        EXPECT_THAT(ann.ask(kWithdraw(amount, "2468")), ElementsAre(kWithdrawAnswer(Text("error:") + why + ":")))
            << amount;
    }
    // The amount equals the balance, so the PIN is the one thing wrong here. Being logged in does
    // not replace the PIN that goes with a withdrawal.
    EXPECT_THAT(ann.ask(kWithdraw("5", "1111")), ElementsAre(kWithdrawAnswer(Text("error:Wrong PIN.:"))));

    // Leaving the machine ends the login.
    ann.ask(kLeaveBanking());
    EXPECT_THAT(ann.ask(kWithdraw("5", "2468")),
                ElementsAre(kWithdrawAnswer(Text("error:Please enter your PIN at a machine first.:"))));
}

TEST_F(MarketBankTest, ItemsBankedUpToTwentyAndSurviveARestart) {
    Visitor ann = visit("ann", kItemRoom);
    openAccount(ann);
    // More than the bank's limit of 20, so that a deposit of 21 is turned down by that limit and
    // not for lack of items.
    op.give("ann", "fez", 25);
    ann.walkTo(ObjectType::ItemsStorage, 1);
    EXPECT_THAT(ann.ask(kGoItemBank(1, 0, 0)), ElementsAre(kAtItemBank(1, 1)));
    ASSERT_THAT(ann.ask(kLogin("2468")).back(), kLogged(Text("valid:ann:0:0:20")));

    // Out of order, or for an item not picked, nothing moves.
    EXPECT_THAT(ann.ask(kDepositItems("2", "fez")), ElementsAre(kFailed(Text("Please pick the item first."))));
    EXPECT_THAT(ann.ask(kRequestDepositItem()), ElementsAre(kPickDeposit()));
    EXPECT_THAT(ann.ask(kSelectDeposit("wings")), ElementsAre(kFailed(Text("You don't own that item anymore!"))));
    EXPECT_THAT(ann.ask(kSelectDeposit("fez")), ElementsAre(kDepositing(Text("fez"))));
    // Naming another item than the one picked moves nothing, and the pick of the fez outlives it:
    // the next request gets as far as the limit of 20.
    EXPECT_THAT(ann.ask(kDepositItems("2", "wings")), ElementsAre(kFailed(Text("Please pick the item first."))));
    EXPECT_THAT(ann.ask(kDepositItems("21", "fez")),
                ElementsAre(kFailed(Text("The bank keeps no more than 20 items for you."))));
    ann.ask(kSelectDeposit("fez"));
    // "03" is read as 3, which leaves 25 - 3 = 22 with the player. The trade cash sent along stays
    // 0, as items do not touch it.
    EXPECT_THAT(ann.ask(kDepositItems("03", "fez")),
                ElementsAre(kDone(Text("Your items have been deposited.")), kTradeCash(0)));
    // A pick serves one deposit.
    EXPECT_THAT(ann.ask(kDepositItems("3", "fez")), ElementsAre(kFailed(Text("Please pick the item first."))));
    EXPECT_EQ(itemCount("ann", "fez"), 22);
    // The whole object is compared, so a leftover entry for the wings or an entry of 0 would fail
    // too.
    EXPECT_EQ(op.dump("ann")["bank_items"], (nlohmann::json{{"fez", 3}}));

    server->advance(1s);
    restart();
    Visitor again = visit("ann", kItemRoom);
    again.walkTo(ObjectType::ItemsStorage, 1);
    again.ask(kGoItemBank(1, 0, 0));
    // Banked items are listed one name for each piece, joined by ";", so three fezzes appear as
    // three names and not as a count.
    EXPECT_THAT(again.ask(kLogin("2468")),
                ElementsAre(kLoggedItems(Text("fez;fez;fez")), kLogged(Text("valid:ann:0:0:20"))));
    EXPECT_THAT(again.ask(kRequestWithdrawItem()), ElementsAre(kItemsToWithdraw(Text("fez;fez;fez"))));
    EXPECT_THAT(again.ask(kSelectWithdraw("wings")),
                ElementsAre(kFailed(Text("The bank keeps no such item for you."))));
    EXPECT_THAT(again.ask(kSelectWithdraw("fez")), ElementsAre(kWithdrawing(Text("fez"))));
    // Three are banked and four are asked for: the request is refused whole instead of paying out
    // the three. The item is picked again before the next try.
    EXPECT_THAT(again.ask(kWithdrawItems("4", "fez")),
                ElementsAre(kFailed(Text("The bank does not keep that many for you."))));
    again.ask(kSelectWithdraw("fez"));
    EXPECT_THAT(again.ask(kWithdrawItems("3", "fez")),
                ElementsAre(kDone(Text("Your items have been withdrawn.")), kTradeCash(0)));
    // 22 kept back and 3 withdrawn give the 25 from before the restart, none lost or doubled.
    EXPECT_EQ(itemCount("ann", "fez"), 25);
}

TEST_F(MarketBankTest, TheBoardShowsNamesAndBalancesOnlyAndNoFileHoldsAPin) {
    Visitor ann = visit("ann"), bob = visit("bob");
    openAccount(ann, "9753");
    openAccount(bob, "9753");
    setTradeCash("ann", 1250);
    setTradeCash("bob", 29);
    const auto board = ann.client.expect<protocol::Records>(protocol::LoadRange{"Bank", "top", 10});
    // Checked fatally because the records are indexed right after it. The whole objects are then
    // compared, so any further field in a record would fail, and 1250 and 29 hundredths have to
    // come out as 12.5 and 0.29.
    ASSERT_EQ(board.records.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(board.records[0].json), (nlohmann::json{{"name", "ann"}, {"balance", 12.5}}));
    EXPECT_EQ(nlohmann::json::parse(board.records[1].json), (nlohmann::json{{"name", "bob"}, {"balance", 0.29}}));

    // One PIN that is right and one that is wrong, so that the search below covers what a failed
    // login might leave behind as well.
    logIn(ann, "9753");
    logIn(bob, "1234");
    // The server is gone before the files are read, so whatever it writes while shutting down is
    // searched too.
    server.reset();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // Stream buffer iterators take the bytes as they are, white space and zeros included, and
        // find() does not stop at a zero byte. That matters for binary files such as the database.
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes.find("9753"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("1234"), std::string::npos) << entry.path();
    }
}

TEST_F(MarketBankTest, ASpinCostsAHundredthAndIsSeenByTheRoom) {
    Visitor ann = visit("ann", kHall), bob = visit("bob", kHall);
    ann.walkTo(ObjectType::RareSlots, 0);
    bob.take();
    // Ann is member 1 at machine 0. Her place at the machine goes to the room, her balance to her
    // alone, as Bob's single message shows.
    EXPECT_THAT(ann.ask(kPlaySlots(0, 0, 0)), ElementsAre(kAtSlots(1, 0), kTradeCash(0)));
    EXPECT_THAT(bob.take(), ElementsAre(kAtSlots(1, 0)));
    // Without an account there is nothing to spin with.
    EXPECT_THAT(ann.ask(kSpin()), IsEmpty());

    openAccount(ann);
    // One hundredth is the price of exactly one spin.
    setTradeCash("ann", 1);
    const Messages spun = ann.ask(kSpin());
    ASSERT_EQ(spun.size(), 2u);
    // The pictures are drawn anew each time, so the type is compared and not the content; Bob must
    // then see the very same message.
    EXPECT_EQ(spun[0].type, "ss");
    EXPECT_EQ(spun[1], kTradeCash(0));
    EXPECT_THAT(bob.take(), ElementsAre(spun[0]));
    // The machine's full turn is waited out, so the silence that follows comes from the empty
    // balance and not from the pace.
    server->advance(1450ms);
    EXPECT_THAT(ann.ask(kSpin()), IsEmpty());

    // Three alike win that item, and each result is one of the machine's pictures.
    setTradeCash("ann", 100000);
    int wins = 0;
    // The balance of 100000 hundredths outlasts the 3000 spins at one hundredth each. The loop
    // ends at the first win, which is why exactly one of the item is expected, and a run without a
    // win fails at the count after it.
    for (int spin = 0; spin < 3000 && wins == 0; ++spin) {
        server->advance(1450ms);
        const Messages got = ann.ask(kSpin());
        ASSERT_FALSE(got.empty());
        const auto values = kSpun.read(got[0]);
        ASSERT_TRUE(values);
        const auto& [who, machine, a, b, c] = *values;
        if (a == b && b == c) {
            ++wins;
            EXPECT_EQ(got[1], kReceivedItem());
            EXPECT_EQ(itemCount("ann", a), 1);
        }
    }
    EXPECT_EQ(wins, 1);

    // No faster than the machine turns: its last reel stops 1450 ms after the spin is shown.
    server->advance(1449ms);
    // A spin that comes 1 ms early is ignored and does not start the wait again: 1449 ms plus the
    // next 1 ms are enough for the one after it.
    EXPECT_THAT(ann.ask(kSpin()), IsEmpty());
    server->advance(1ms);
    EXPECT_EQ(ann.ask(kSpin()).size(), 2u);
}

TEST_F(MarketBankTest, TenMinutesAtAMachineEndThePlay) {
    Visitor ann = visit("ann", kHall), bob = visit("bob", kHall);
    ann.walkTo(ObjectType::RareSlots, 2);
    ann.ask(kPlaySlots(2, 0, 0));
    bob.take();
    server->advance(9min);
    // Nothing is said at nine minutes; the tenth ends the play with a notice for the player and a
    // "pt" that the others see as well.
    EXPECT_THAT(ann.take(), IsEmpty());
    server->advance(1min);
    ann.client.sync();
    const Messages got = ann.take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], kPlayedTooLong());
    EXPECT_EQ(got[1].type, "pt");
    EXPECT_THAT(bob.take(), ElementsAre(got[1]));
    // The machine is free again, for anybody.
    bob.walkTo(ObjectType::RareSlots, 2);
    // Bob is member 2 and the machine is number 2. It answers him at once, so ending Ann's play
    // also gave up her place.
    EXPECT_THAT(bob.ask(kPlaySlots(2, 0, 0)).front(), kAtSlots(2, 2));
}

}  // namespace
}  // namespace pomvale::server::test

namespace pomvale::server::test {
namespace {

/// Trade cash and notes together, in TC, as the store holds them.
std::int64_t worthOf(Operator& op, const std::string& name, const std::filesystem::path& folder) {
    std::int64_t worth = 0;
    const auto items = op.dump(name)["items"];
    for (const Integer note : kNotes) worth += note * items.value("tradecash" + std::to_string(note), std::int64_t{0});
    Database db(folder, false);
    return worth * 100 + db.integer("SELECT coalesce(sum(balance), 0) FROM bank_accounts WHERE name = ?", name).value();
}

TEST_F(MarketBankTest, AGameKilledAtAnyStepLosesAndDoublesNothing) {
    {
        Visitor ann = visit("ann");
        openAccount(ann);
    }
    // Three twenties against an empty account, so every count below has to come to 6000.
    op.give("ann", "tradecash20", 3);
    const std::int64_t before = worthOf(op, "ann", folder.path());
    const std::vector<Message> steps{kGoBanking(0, 0, 0),
                                     kLogin("2468"),
                                     kDepositNotes(),
                                     kWithdraw("45", "2468"),
                                     kTakePayout("2 x 20 TC + 1 x 5 TC"),
                                     kTakePayout("2 x 20 TC + 1 x 5 TC"),
                                     kDepositNotes()};
    // Each round plays one step more than the last and starts from what the last one left. Round 5
    // ends with 45 TC in notes and 15 in the bank, for example, and round 6 deposits the 45 again
    // before it withdraws. The payout is listed twice so that a repeated choice is covered as
    // well.
    for (std::size_t killedAfter = 1; killedAfter <= steps.size(); ++killedAfter) {
        {
            Visitor ann = visit("ann");
            ann.walkTo(ObjectType::Banking, 0);
            // The steps are sent without waiting for an answer, and the visitor is destroyed right
            // after the last one.
            for (std::size_t step = 0; step < killedAfter; ++step) ann.send(steps[step]);
        }  // the game ends without a word
        server->advance(6min);
        EXPECT_EQ(worthOf(op, "ann", folder.path()), before) << killedAfter;
    }
}

TEST_F(MarketBankTest, NoStepServesAnotherOrOneOutOfOrder) {
    Visitor ann = visit("ann"), eve = visit("eve");
    openAccount(ann);
    openAccount(eve, "1111");
    op.give("ann", "tradecash100");
    logIn(ann);
    ann.ask(kDepositNotes());
    eve.take();

    // Eve at no machine, or at one without her PIN, reaches nothing; values of another player do nothing either.
    const std::vector<Message> forged{kLogin("2468"),
                                      kDepositNotes(),
                                      Message{"withdraw", {Text("100"), Text("2468"), Integer{1}}},
                                      kTakePayout("1 x 100 TC"),
                                      kSelectWithdraw("fez"),
                                      kWithdrawItems("1", "fez"),
                                      kGoBanking(0, 0, 0),
                                      Message{"gbank", {Integer{-1}, Integer{0}, Integer{0}}},
                                      Message{"gbank", {Integer{1} << 40, Integer{0}, Integer{0}}},
                                      Message{"ssp", {Integer{1}}}};
    // The first pass finds Eve at no machine. The numbers in the list include a negative one and
    // 2^40, which does not fit into 32 bits, next to machine 0, where Ann stands.
    for (const Message& message : forged) eve.ask(message);
    eve.walkTo(ObjectType::Banking, 1);
    eve.ask(kGoBanking(1, 0, 0));
    // This is Ann's PIN, not Eve's 1111, so the second pass runs at a machine but without a login.
    eve.ask(kLogin("2468"));
    for (const Message& message : forged) eve.ask(message);
    // Ann's 100 TC are 10000 hundredths, whole and still hers, and Eve has gained nothing.
    EXPECT_EQ(worthOf(op, "ann", folder.path()), 10000);
    EXPECT_EQ(worthOf(op, "eve", folder.path()), 0);
    // Ann's machine was hers alone.
    EXPECT_THAT(ann.take(), Not(Contains(kAtBanking(2, 0))));
}

}  // namespace
}  // namespace pomvale::server::test
