/*
 * Plays face-to-face trades between real clients on a running server and checks both the messages
 * each visitor gets and the items left in the store. SetUp brings in Ann, Bob and Cat in that
 * order, which is why literal ids 1, 2 and 3 stand for them. The helpers meet and lockBoth carry a
 * trade to a known stage, and the tests go on from there through consent, refusal, timeout or
 * departure. Messages pile up per client until taken, so forget must run before an exact list of
 * messages is expected.
 */
#include <deque>
#include <nlohmann/json.hpp>

#include "protocol/rooms/market.h"
#include "protocol/rooms/market_trade.h"
#include "server/server_fixture.h"
#include "server/store/database.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market::trade;
using protocol::Integer;
using protocol::Message;
using protocol::Text;
using protocol::market::kChat;
using protocol::market::kDoneRun;
using protocol::market::kRunTo;
using protocol::market::kSendChat;
using protocol::market::kTableChat;
using testing::Contains;
using testing::Not;
using json = nlohmann::json;

// Built anew for each join, so SetUp and rejoin enter the same room with the same request.
protocol::JoinRoom marketRoom() {
    return {.roomId = "MarketRoom_a", .type = "marketroom", .visible = true, .roomData = {{"clientv", Integer{2}}}};
}

// Member order matters here: the client must exist before it can join, and the id is read from the
// first message on the joined channel. Creating a Visitor from a client alone therefore already
// puts it in the room.
struct Visitor {
    Client client;
    Channel room = client.join(marketRoom());
    Integer id = protocol::market::readJoined(client.take(room).at(0))->ownId;

    void send(Message message) { client.send(room, std::move(message)); }
    Messages take() { return client.take(room); }
    void rejoin() {
        // A second join gives a new channel and a new greeting, so both fields are replaced
        // together. Sending on the old channel or naming the old id would miss this visitor.
        room = client.join(marketRoom());
        id = protocol::market::readJoined(client.take(room).at(0))->ownId;
    }
};

/// On the paving of the market square, outside the lawn where players chill, within reach of each other.
constexpr Integer kStandY = 500;
// Ann and Bob stand 100 apart with Cat halfway, 50 from each, so any two of them can ask each
// other.
constexpr Integer kAnnX = 700, kBobX = 800, kCatX = 750;

class MarketTradeTest : public ServerTest {
protected:
    // The order of the names fixes both the ids the room hands out and the positions that ann(),
    // bob() and cat() index. Each visitor runs to its place and reports arrival before any trade
    // starts. The closing forget drops the traffic of joining and walking, so a test begins with
    // empty queues.
    void SetUp() override {
        for (const auto& [name, x] : {std::pair{"ann", kAnnX}, {"bob", kBobX}, {"cat", kCatX}}) {
            Visitor& visitor = visitors.emplace_back(Visitor{player(name)});
            visitor.send(kRunTo(x, kStandY));
            visitor.send(kDoneRun(x, kStandY));
        }
        op.give("ann", "fez", 3);
        op.give("ann", "halo");
        op.give("bob", "ninjakick", 5);
        forget();
    }
    Visitor& ann() { return visitors[0]; }
    Visitor& bob() { return visitors[1]; }
    Visitor& cat() { return visitors[2]; }
    void forget() {
        for (Visitor& visitor : visitors) visitor.take();
    }

    /// Ann asks, Bob accepts.
    void meet() {
        ann().send(kRequest(2));
        bob().send(kAccept(kBobX, kStandY));
        forget();
    }
    /// Ann puts up two fez and a halo for three ninjakicks, and both lock.
    void lockBoth() {
        // Nothing is taken after the offers, so their messages and those of the locks are still
        // queued on return. A caller that expects an exact list calls forget first.
        meet();
        ann().send(kUpdateItems("2:fez;1:halo"));
        bob().send(kUpdateItems("3:ninjakick"));
        ann().send(kLock());
        bob().send(kLock());
        ann().client.sync();
        bob().client.sync();
    }
    json items(const std::string& name) { return op.dump(name)["items"]; }
    // Compares whole inventories with what SetUp gave, so a gained item fails it just as a lost
    // one does.
    bool unchanged() {
        return items("ann") == json{{"fez", 3}, {"halo", 1}} && items("bob") == json{{"ninjakick", 5}} &&
               items("cat").empty();
    }

    std::deque<Visitor> visitors;
};

// Follows one trade from request to handshake. Cat stands by to show which parts the room sees:
// the start and the handshake, but not the offers.
TEST_F(MarketTradeTest, BothConsentsMoveTheItemsInOneStepAndEverybodySeesTheHandshake) {
    ann().send(kRequest(2));
    EXPECT_THAT(ann().take(), testing::ElementsAre(kRequestSent()));
    EXPECT_THAT(bob().take(), testing::ElementsAre(kRequested(1)));
    bob().send(kAccept(kBobX, kStandY));
    for (Visitor& visitor : visitors) EXPECT_THAT(visitor.take(), Contains(kEstablished(2, 1, kBobX, kStandY)));

    ann().send(kUpdateItems("2:fez;1:halo"));
    // Syncing the sender first makes sure its offer has been dealt with before Bob's queue is
    // read.
    ann().client.sync();
    EXPECT_THAT(bob().take(), testing::ElementsAre(kItemsOf(kAsker, "2:fez;1:halo")));
    EXPECT_THAT(cat().take(), IsEmpty());
    bob().send(kUpdateItems("3:ninjakick"));
    ann().send(kLock());
    bob().send(kLock());
    bob().client.sync();
    // Ann sees her own offer and lock as well as Bob's, and the question for consent comes once
    // the second lock is in.
    EXPECT_THAT(ann().take(), testing::ElementsAre(kItemsOf(kAsker, "2:fez;1:halo"), kItemsOf(kAccepter, "3:ninjakick"),
                                                   kLocked(kAsker), kLocked(kAccepter), kAskConsent()));
    bob().take();

    ann().send(kConsent());
    bob().send(kConsent());
    bob().client.sync();
    ann().client.sync();
    // Both sides must get the very same steps, so one matcher serves for the two of them.
    const auto steps = testing::ElementsAre(kExecute(), kTakeItems(1), kTakeItems(2), kSwitch(), kGiveItems(1),
                                            kGiveItems(2), kSucceeded());
    EXPECT_THAT(ann().take(), steps);
    EXPECT_THAT(bob().take(), steps);
    // Ann had 3 fez and gave 2, which leaves 1; her single halo is gone from the inventory
    // altogether, not kept with a count of 0. Bob's 5 ninjakicks less 3 leave 2. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(items("ann"), (json{{"fez", 1}, {"ninjakick", 3}}));
    EXPECT_EQ(items("bob"), (json{{"fez", 2}, {"halo", 1}, {"ninjakick", 2}}));
    const json ledger = op.dump("ann")["ledger"];
    // Three rows for Ann: fez out, halo out, ninjakick in. The ledger has one row per kind of
    // item, not one per piece.
    EXPECT_EQ(std::ranges::count_if(ledger, [](const json& row) { return row["reason"] == "Face-to-face trade"; }), 3);

    server->advance(800ms);
    EXPECT_THAT(cat().take(), Contains(kShake(1, 2)));
    ann().take();
    // Busy until the handshake is over, and told nothing that would close the trade early; then free to ask again.
    ann().send(kRequest(3));
    EXPECT_THAT(ann().take(), IsEmpty());
    // Together with the 800 ms above this makes 2000 ms since the trade, after which Ann may ask
    // again.
    server->advance(1200ms);
    ann().send(kRequest(3));
    EXPECT_THAT(ann().take(), testing::ElementsAre(kRequestSent()));
}

// A refused request is answered to the asker alone; the one asked hears nothing of it.
TEST_F(MarketTradeTest, ARequestNeedsBothFreeOutsideTheLawnAndWithinReach) {
    ann().send(kRequest(1));  // oneself
    ann().send(kRequest(9));  // nobody
    ann().send(kRequest(-2));
    EXPECT_THAT(ann().take(), testing::ElementsAre(kCancelled(), kCancelled(), kCancelled()));

    cat().send(kRunTo(300, kStandY));  // onto the lawn
    // At x 300 Cat stands on the lawn, so she cannot be asked although she is free.
    cat().send(kDoneRun(300, kStandY));
    forget();
    ann().send(kRequest(3));
    EXPECT_THAT(ann().take(), testing::ElementsAre(kCancelled()));
    EXPECT_THAT(cat().take(), IsEmpty());

    // A cancel with nothing pending is the game's echo, and is ignored; a withdrawn request tells both.
    bob().send(kCancel());
    ann().send(kRequest(2));
    ann().send(kCancel());
    EXPECT_THAT(ann().take(), testing::ElementsAre(kRequestSent(), kCancelled()));
    EXPECT_THAT(bob().take(), testing::ElementsAre(kRequested(1), kCancelled()));
    bob().send(kAccept(kBobX, kStandY));  // too late
    EXPECT_THAT(bob().take(), IsEmpty());
}

// Every bad offer ends the trade for both sides, but only the one who made it is told why. As the
// trade is over after each pass, the next pass can call meet again.
TEST_F(MarketTradeTest, AnOfferThatCannotBeTradedFailsAndEndsTheTrade) {
    // Ann has 3 fez, so 4 is one too many. "1:fez;1:fez" adds up to 2, which she could pay, so it
    // is the repeated name that is refused. The twenty nines do not fit in 64 bits, and the run of
    // 3000 letters has no count at all.
    for (const std::string& offer :
         std::vector<std::string>{"4:fez", "0:fez", "-1:fez", "101:fez", "1:fez;1:fez", "1:nosuchitem", "1:doge",
                                  "1:bankcard", "99999999999999999999:fez", std::string(3000, 'x')}) {
        // Cut to 30 characters so that a failure does not print the 3000 letters.
        SCOPED_TRACE(offer.substr(0, 30));
        // Ann really owns a doge, so its refusal cannot come from a missing item.
        op.give("ann", "doge");
        meet();
        ann().send(kUpdateItems(offer));
        ann().client.sync();
        EXPECT_THAT(ann().take(), testing::ElementsAre(kFailed(Text(kInvalidItems)), kCancelled()));
        EXPECT_THAT(bob().take(), testing::ElementsAre(kCancelled()));
    }
    // Eleven different items, one of each and all in Ann's inventory, joined as "1:fez;1:halo;"
    // and so on. The separator goes before every entry but the first.
    std::string eleven;
    for (const char* item :
         {"fez", "halo", "afro", "cap", "helmet", "crown", "anon", "groovy", "sombrero", "reggae", "romanhat"}) {
        op.give("ann", item);
        eleven += std::string(eleven.empty() ? "" : ";") + "1:" + item;
    }
    meet();
    ann().send(kUpdateItems(eleven));
    ann().client.sync();
    EXPECT_THAT(ann().take(), Contains(kCancelled()));
}

// Runs through a decline, a silence and an unlock within a single trade. Each time both sides are
// unlocked while the trade and its offers stay, so locking again is enough to bring the question
// back.
TEST_F(MarketTradeTest, EveryWayAConsentFailsChangesNothing) {
    lockBoth();
    forget();
    ann().send(kDecline());
    EXPECT_THAT(ann().take(), testing::ElementsAre(kNoConsent(), kUnlocked(1), kUnlocked(2)));
    bob().take();

    ann().send(kLock());
    bob().send(kLock());
    ann().send(kConsent());
    // Bob never answers, and after ten seconds on the server's clock the question ends as if he
    // had declined.
    server->advance(10s);
    EXPECT_THAT(bob().take(),
                testing::ElementsAre(kLocked(1), kLocked(2), kAskConsent(), kNoConsent(), kUnlocked(1), kUnlocked(2)));

    ann().send(kLock());
    bob().send(kLock());
    ann().send(kConsent());
    bob().send(kUnlock());  // unlocking during the question declines it
    // This consent comes after the question was declined, so together with Ann's earlier one it
    // must not complete the trade.
    bob().send(kConsent());
    EXPECT_THAT(bob().take(), Contains(kNoConsent()));

    // A changed offer from a locked side unlocks it.
    ann().send(kLock());
    forget();
    // The unlock is announced before the new offer, so Bob never sees changed items under a lock
    // that still holds.
    ann().send(kUpdateItems("1:fez"));
    ann().client.sync();
    EXPECT_THAT(bob().take(), testing::ElementsAre(kUnlocked(1), kItemsOf(1, "1:fez")));
    EXPECT_TRUE(unchanged());
}

// Nothing is awaited between the three sends. Bob must still see both offers in the order sent and
// the lock last, so the lock covers the halo and not the fez.
TEST_F(MarketTradeTest, ALockWaitsForTheOfferSentBeforeIt) {
    meet();
    ann().send(kUpdateItems("1:fez"));
    ann().send(kUpdateItems("1:halo"));
    ann().send(kLock());
    ann().client.sync();
    EXPECT_THAT(bob().take(), testing::ElementsAre(kItemsOf(1, "1:fez"), kItemsOf(1, "1:halo"), kLocked(1)));
}

TEST_F(MarketTradeTest, AnItemHeldOrSoldElsewhereLeavesItsOwnerOnceAtMost) {
    lockBoth();
    // Meanwhile the halo is offered in another deal, and one fez sold.
    Database database(folder.path(), false);
    // Writes to the server's own store through a second connection, after both locks and before
    // the consents, so the offer was valid when made and is not any more.
    database.transact([&] {
        Transaction tx{database, 0};
        const AccountId account = *tx.db.integer("SELECT id FROM accounts WHERE name = 'ann'");
        transfers::hold(tx, transfers::openDeal(tx, "offer", "elsewhere"), account, transfers::Asset::item("halo"), 1,
                        "offered");
        vault::change(tx, account, {.item = "fez", .count = -1}, "sold");
    });
    forget();
    ann().send(kConsent());
    bob().send(kConsent());
    bob().client.sync();
    EXPECT_THAT(bob().take(), testing::ElementsAre(kFailed(Text(kTradeFailed)), kUnlocked(1), kUnlocked(2)));
    // Selling one of 3 fez leaves 2, still enough for the offer, so the held halo is what stops
    // the trade. The hold does not remove the halo from the inventory, and the 2 fez are not taken
    // without it.
    EXPECT_EQ(items("ann"), (json{{"fez", 2}, {"halo", 1}}));
    EXPECT_EQ(items("bob"), (json{{"ninjakick", 5}}));
    // The trade stays open, and a cancel now ends it.
    ann().send(kCancel());
    EXPECT_THAT(bob().take(), testing::ElementsAre(kCancelled()));
}

// Cat tries each step of a trade she is not part of, and even a request to the busy Ann. Neither
// trader may notice any of it.
TEST_F(MarketTradeTest, AThirdClientCannotTouchTheTradeAndTheTradersChatAlone) {
    lockBoth();
    forget();
    for (const Message& step : {kUpdateItems("1:fez"), kLock(), kUnlock(), kDecline(), kConsent(), kCancel(),
                                kAccept(kBobX, kStandY), kRequest(1)})
        cat().send(step);
    cat().client.sync();
    EXPECT_THAT(ann().take(), IsEmpty());
    EXPECT_THAT(bob().take(), IsEmpty());

    ann().send(kSendChat("two fez are fair"));
    for (Visitor* trader : {&ann(), &bob()})
        EXPECT_THAT(trader->take(), testing::ElementsAre(kTableChat(1, "two fez are fair")));
    // Cat's queue was not emptied after her own attempts, so this checks just that the chat line
    // is absent.
    EXPECT_THAT(cat().take(), Not(Contains(kChat(1, "two fez are fair"))));
    // A side asks nobody while trading, and hears no refusal that would close its trade.
    ann().send(kRequest(3));
    EXPECT_THAT(ann().take(), IsEmpty());
}

// Ten passes: five stages, each left once by the asker and once by the accepter. The one who stays
// must be told of the cancel, and both inventories must be as they were.
TEST_F(MarketTradeTest, ASideThatLeavesAtAnyStepLosesAndDoublesNothing) {
    enum class Step { Asked, Met, Offered, Locked, Consented };
    for (const Step step : {Step::Asked, Step::Met, Step::Offered, Step::Locked, Step::Consented}) {
        for (const bool askerLeaves : {true, false}) {
            // Step times two plus the side gives each pass its own number: 7 is Locked (3) with
            // the asker leaving, 6 the same with the accepter leaving.
            SCOPED_TRACE(static_cast<int>(step) * 2 + askerLeaves);
            // Takes Bob's current id, as he gets a new greeting whenever he rejoins in an earlier
            // pass.
            ann().send(kRequest(bob().id));
            // The comparisons add up the stages: Locked runs the accept, the offers and the locks,
            // but not the consent.
            if (step >= Step::Met) bob().send(kAccept(kBobX, kStandY));
            if (step >= Step::Offered) {
                ann().send(kUpdateItems("1:fez"));
                bob().send(kUpdateItems("1:ninjakick"));
            }
            if (step >= Step::Locked) {
                ann().send(kLock());
                bob().send(kLock());
            }
            // Ann alone consents, so the trade is still uncommitted when a side leaves.
            if (step >= Step::Consented) ann().send(kConsent());
            forget();
            Visitor& leaver = askerLeaves ? ann() : bob();
            Visitor& stayer = askerLeaves ? bob() : ann();
            leaver.client.leave(leaver.room);
            stayer.client.sync();
            EXPECT_THAT(stayer.take(), Contains(kCancelled()));
            EXPECT_TRUE(unchanged());
            leaver.rejoin();
            // A rejoined visitor has to walk back to its place before the next pass can ask or
            // accept.
            leaver.send(kRunTo(askerLeaves ? kAnnX : kBobX, kStandY));
            leaver.send(kDoneRun(askerLeaves ? kAnnX : kBobX, kStandY));
            forget();
        }
    }
}

// The counterpart of the test above: Bob leaves after both consents were sent, so the items stay
// moved and Ann hears no cancel.
TEST_F(MarketTradeTest, ATradeCommittedBeforeASideLeftStands) {
    lockBoth();
    ann().send(kConsent());
    bob().send(kConsent());
    bob().client.leave(bob().room);
    ann().client.sync();
    EXPECT_EQ(items("ann"), (json{{"fez", 1}, {"ninjakick", 3}}));
    EXPECT_THAT(ann().take(), Not(Contains(kCancelled())));
}

}  // namespace
}  // namespace pomvale::server::test
