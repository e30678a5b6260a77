// Attacks on the marketplace by games that send what they like: forged senders, replays, steps out of turn, numbers
// out of range, and games that vanish at each step. Nothing may move that both sides did not consent to, and every
// ledger must still add up.

#include <random>

#include "protocol/rooms/market.h"
#include "protocol/rooms/market_trade.h"
#include "server/marketplace_fixture.h"
#include "server/store/accounts.h"
#include "server/store/marketplace_deals.h"
#include "server/store/vault.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::marketplace;
using protocol::Integer;
using protocol::Message;
using protocol::Number;
using protocol::Text;
using protocol::Value;
using testing::Contains;
using json = nlohmann::json;

// Gives three traders known belongings, so that a test can tell an untouched store from a
// completed trade by comparing exact amounts. Ann sells the halo, Bob buys, and Eve is the
// outsider.
class HostileTrader : public MarketplaceTest {
protected:
    // The amounts here are the base of the sums in traded(): Ann starts with one halo and no coins
    // set, Bob with 5 ninjakicks and 1000 coins.
    void SetUp() override {
        for (const char* name : {"ann", "bob", "eve"}) player(name);
        op.give("ann", "halo");
        op.give("bob", "ninjakick", 5);
        op.setCoins("bob", 1000);
        op.give("eve", "fez", 3);
        op.setCoins("eve", 1000);
    }

    /// Everything that the three own, which no attack may change.
    json holdings() {
        // Items and ledger coins go into one value, so a single comparison before and after an
        // attack covers all three players.
        json all;
        for (const char* name : {"ann", "bob", "eve"}) all[name] = {items(name), ledgerCoins(name)};
        return all;
    }
    /// Bob's counter-offer of two ninjakicks and 300 coins, locked.
    void counterOffer(Trader& ann, Trader& bob) {
        // The order matters: the offer has to be complete before the lock, because updates after
        // it are dropped. Forgetting what was heard so far lets a test read later messages as the
        // effect of its attack alone.
        engage(ann, bob, "halo");
        bob.send(kUpdateItem(ann.id, 1, "ninjakick", 2));
        bob.send(kUpdateCoins(ann.id, 300));
        bob.send(kLockTrade(ann.id));
        forget();
    }
    // True only if the deal went through exactly once: Bob's 5 ninjakicks less 2 leave 3, his 1000
    // coins less 300 leave 700, and Ann holds the 2 and the 300 with no halo left. The items are
    // compared whole, so a stray extra item fails it too.
    bool traded() {
        return items("ann") == json{{"ninjakick", 2}} && items("bob") == json{{"halo", 1}, {"ninjakick", 3}} &&
               ledgerCoins("ann") == 300 && ledgerCoins("bob") == 700;
    }
};

// Starts from a locked counter-offer, the state in which an accept, an unlock or a consent from
// the wrong hand would matter most.
TEST_F(HostileTrader, AThirdCannotSpeakForEitherSideAndNeitherSideForTheOther) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& eve = enter("eve");
    counterOffer(ann, bob);
    const json before = holdings();

    const Integer a = ann.id, b = bob.id;
    const std::vector<Message> forged{
        // Eve, naming either side.
        kLockTrade(a), kUpdateItem(a, 1, "fez", 3), kUpdateCoins(a, 0), kLeaveTrade(a), kRejectTrade(b),
        kUnlockTrade(b), kAcceptTrade(b), kGiveConsent(), kRefuseConsent(), kSendPrivateChat(a, "ann: sold to eve"),
        kSendTrust(a), kCloseOffer(),
        // The room's own words, as if Eve were the room or another member.
        kChat(a, "I am ann"), kOfferUpdate(a, "fez", ""), kTradeOk(a, "halo"), kPartnerFound(b), kTradeSuccess(a, a),
        Message{"sysmsg", {Text("1"), Text("offer_update"), Text("fez")}}, kJoin(a, "x", "ann", "", 1, 1, 0, ""),
        consent({.partner = a}), kUserLeft(a), kTrust(a)};
    for (const Message& message : forged) eve.send(message);
    // Each side only its own part: the buyer cannot accept, the seller cannot lock or consent early.
    bob.send(kAcceptTrade(b));
    // Naming the other side instead of himself must not help Bob either.
    bob.send(kAcceptTrade(a));
    ann.send(kLockTrade(a));
    ann.send(kUpdateItem(a, 1, "halo", 1));
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    ann.client.sync();
    // Stricter than unchanged holdings: neither side may even be told of a step that was refused,
    // or its game would show a trade state that the server does not have.
    EXPECT_THAT(ann.take(), IsEmpty());
    EXPECT_THAT(bob.take(), IsEmpty());
    EXPECT_EQ(holdings(), before);

    // The trade that was under way still goes through.
    ann.send(kAcceptTrade(b));
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    // Also shows that the forged unlock, leave, reject and coin update left no trace, for the
    // trade completes with the very amounts that Bob locked.
    EXPECT_TRUE(traded());
}

// First sends malformed updates that must vanish, then a valid trade with replays and late changes
// mixed in, and at the end checks that only the valid steps took effect.
TEST_F(HostileTrader, StepsOutOfTurnAndNumbersOutOfRangeAreDropped) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    engage(ann, bob, "halo");
    const Integer a = ann.id;
    constexpr Integer kHuge = std::numeric_limits<Integer>::max(), kLeast = std::numeric_limits<Integer>::min();
    // Slots are tried below, above and far beyond the usable ones, counts and coins at zero, below
    // zero, just past a round limit and at the ends of the integer range, and names that are
    // empty, unknown or contain a separator.
    for (const Message& wrong : std::vector<Message>{
             kUpdateItem(a, 0, "fez", 1), kUpdateItem(a, 7, "fez", 1), kUpdateItem(a, kHuge, "fez", 1),
             kUpdateItem(a, -1, "fez", 1), kUpdateItem(a, 1, "fez", 0), kUpdateItem(a, 1, "fez", -5),
             kUpdateItem(a, 1, "fez", 1001), kUpdateItem(a, 1, "fez", kHuge), kUpdateItem(a, 1, "", 5),
             kUpdateItem(a, 1, "scchipstack", 1), kUpdateItem(a, 1, "halo", 1), kUpdateItem(a, 1, "nosuchthing", 1),
             kUpdateItem(a, 1, "a;b", 1), kUpdateCoins(a, -1), kUpdateCoins(a, 5001), kUpdateCoins(a, kLeast),
             kUpdateCoins(a, kHuge),
             // Numbers where texts belong, and the reverse.
             Message{"sysmsg", {Text("trade_item_update"), Text("1"), Integer{1}, Text("fez"), Integer{1}}},
             Message{"sysmsg", {Text("trade_coins_update"), a, Number{300.5}}}}) {
        bob.send(wrong);
    }
    // Ann would hear of an accepted update, as she does further down, so silence means that each
    // of these was dropped.
    EXPECT_THAT(ann.take(), IsEmpty());

    bob.send(kUpdateItem(a, 1, "ninjakick", 2));
    bob.send(kUpdateItem(a, 2, "ninjakick", 1));  // a second stack of the same item
    bob.send(kLockTrade(a));
    bob.send(kLockTrade(a));                      // a replay
    bob.send(kUpdateItem(a, 3, "ninjakick", 1));  // locked
    bob.send(kUpdateCoins(a, 300));
    // Of the six messages sent, just the first stack and the first lock reach Ann, in that order.
    EXPECT_THAT(ann.take(), ElementsAre(kTradeItemUpdate(bob.id, 1, "ninjakick", 2), kTradeLocked(bob.id)));

    // Accepted once; a replayed accept, unlock or consent changes nothing, and the exchange happens once.
    ann.send(kAcceptTrade(bob.id));
    ann.send(kAcceptTrade(bob.id));
    ann.send(kUnlockTrade(bob.id));
    // Three messages went out, but only the first accept may produce an answer.
    EXPECT_EQ(ann.take().size(), 1u);
    // The first pass completes the trade and the second replays both consents. Were the exchange
    // to run twice, Ann would hold 4 ninjakicks and Bob 1, instead of 2 and 3.
    for (int twice = 0; twice < 2; ++twice) {
        ann.send(kGiveConsent());
        bob.send(kGiveConsent());
    }
    bob.send(kWannaTrade(a));  // the offer is gone
    EXPECT_THAT(bob.take(), Contains(kTradeGtfo(a)));
    EXPECT_EQ(items("ann"), (json{{"ninjakick", 2}}));
    EXPECT_EQ(items("bob"), (json{{"halo", 1}, {"ninjakick", 3}}));
    // The 300 coins were offered after the lock, so they never became part of the deal and Bob
    // keeps his 1000.
    EXPECT_EQ(ledgerCoins("bob"), 1000);
}

// Random messages under the room's own types, sent while a locked trade waits for its accept; the
// trade must afterwards complete as if nothing had happened.
TEST_F(HostileTrader, BabbleInTheRoomsOwnWordsMovesNothing) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& eve = enter("eve");
    counterOffer(ann, bob);
    const json before = holdings();

    const std::vector<std::string> kinds{"offer_update",  "offer_close",
                                         "wanna_trade",   "trade_reject",
                                         "trade_unlock",  "trade_accept",
                                         "trade_leave",   "trade_item_update",
                                         "trade_lock",    "trade_coins_update",
                                         "trade_consent", "trade_noconsent",
                                         "chatMSG",       "chatMsg",
                                         "trust",         "joinSuccess",
                                         "tradeSuccess",  "trexe_consent",
                                         "UserLeft",      "sendfriendrq",
                                         "acceptfriend",  "",
                                         "hasPet",        "suspense"};
    const std::vector<std::string> types{"pubmsg", "privmsg", "sysmsg", "sendfriendrq", "acceptfriend", "srvrmsg"};
    const std::vector<Value> values{Integer{1},   Integer{2},     Integer{3},     Integer{0},    Integer{-1},
                                    INT64_MIN,    INT64_MAX,      Number{NAN},    Number{1e300}, true,
                                    Text("ann"),  Text(""),       Text("a;b||c"), Text("<b>x"),  Text("fez"),
                                    Text("halo"), Text(700, 'x'), Integer{1000},  Integer{5000}, Text("1")};
    // A fixed seed repeats the same messages on each run.
    std::mt19937 dice(7);
    const auto any = [&](const auto& list) { return list[dice() % list.size()]; };
    for (int sent = 0; sent < 2000; ++sent) {
        Message message{any(types), {}};
        const auto count = dice() % 6;
        // The first two places hold room words and the rest hold random values, because a word may
        // stand first or after another text.
        for (std::size_t k = 0; k < count; ++k)
            message.values.push_back(k == 1 || k == 0 ? Value(Text(any(kinds))) : any(values));
        // Half of the time the ends change places. With three values, word, word, value becomes
        // value, word, word, so a number or a NaN can stand where a word is expected.
        if (!message.values.empty() && dice() % 2) std::swap(message.values.front(), message.values.back());
        eve.client.send(eve.room, std::move(message));
    }
    eve.client.sync();
    EXPECT_EQ(holdings(), before);
    // Chat, offers of her own and friend requests are things Eve may do in her own name, so Ann
    // may see them. Lock, accept, consent or success messages are not in the list and fail the
    // test.
    for (const Message& seen : ann.take()) {
        // Whatever reached Ann came from Eve as Eve, and never as a step of Ann's trade.
        EXPECT_TRUE(kChat.read(seen) || kOfferUpdate.read(seen) || kOfferClose.read(seen) || kTradeBusy.read(seen) ||
                    kFriendRequest.read(seen))
            << seen;
    }
    ann.send(kAcceptTrade(bob.id));
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    EXPECT_TRUE(traded());
}

TEST_F(HostileTrader, OnlyStaffMaySpeakForTheRoomOrPutOthersOut) {
    Trader& ann = enter("ann");
    Trader& eve = enter("eve");
    forget();
    // Eve tries both the moderator's commands and the words that the room itself uses to write,
    // suspend or give an item.
    for (const char* command : {"say Free coins at eve's!", "kick ann", "ban ann", "help"})
        eve.send(kAdminCommand(command));
    eve.send(kWrite("<b>forged</b>"));
    eve.send(kSuspense());
    eve.send(kGiveItem("halo"));
    eve.client.sync();
    // Eve is checked as well as Ann: she gets no answer to her commands.
    for (Trader* trader : {&ann, &eve}) EXPECT_THAT(trader->take(), testing::IsEmpty());
    // A record without the field counts as 0, so this holds whether or not it was ever written.
    EXPECT_EQ(op.dump("ann")["record"].value("mp_permissions", 0), 0);

    // The same words from a moderator, whose role the room reads from the login's record, reach everybody.
    player("mod");
    // Set before entering, since the role is taken from the record and a later change could miss
    // this visit.
    op.set("mod", "mp_permissions", 2);
    Trader& mod = enter("mod");
    forget();
    mod.send(kAdminCommand("say Be nice"));
    mod.client.sync();
    EXPECT_THAT(ann.take(), Contains(kWrite("<font color='#FFCB2E'>Admin MSG: Be nice</font>")));
}

TEST_F(HostileTrader, AGameKilledAtAnyStepChangesNothingAndLeavesTheOtherAbleToGoOn) {
    // The order of the steps counts: the code below compares them with >=, so each round plays all
    // the earlier steps too. Locked, for example, sends the item and then the lock. With either
    // side killed, this makes ten rounds.
    enum Step { Engaged, Offered, Locked, Accepted, OneConsent };
    for (const bool killSeller : {false, true}) {
        for (const Step step : {Engaged, Offered, Locked, Accepted, OneConsent}) {
            SCOPED_TRACE(testing::Message() << (killSeller ? "seller" : "buyer") << " killed at step " << step);
            leaveAll();
            Trader& ann = enter("ann");
            Trader& bob = enter("bob");
            engage(ann, bob, "halo");
            if (step >= Offered) bob.send(kUpdateItem(ann.id, 1, "ninjakick", 2));
            if (step >= Locked) bob.send(kLockTrade(ann.id));
            if (step >= Accepted) ann.send(kAcceptTrade(bob.id));
            // The consent comes from the player who stays, so the round ends with one side bound
            // and the other gone.
            if (step >= OneConsent) (killSeller ? bob : ann).send(kGiveConsent());
            forget();
            const json before = holdings();
            const Integer gone = killSeller ? ann.id : bob.id;
            Trader& left = killSeller ? bob : ann;
            kill(killSeller ? ann : bob);

            Messages heard;
            // Reads up to the notice of the departure, which means that a cancelled trade has to
            // be announced before it to be found in what was heard.
            do {
                heard.push_back(left.client.next(left.room));
            } while (!kUserLeft.read(heard.back()));
            EXPECT_EQ(heard.back(), kUserLeft(gone));
            // Before the accept there is no agreed exchange to cancel, so the failure notice is
            // required only from that step on.
            if (step >= Accepted) {
                EXPECT_THAT(heard, Contains(kTradeFail(gone, kFailCancelled)));
            }
            EXPECT_EQ(holdings(), before);

            // The one who is left trades on with somebody else.
            Trader& eve = enter("eve");
            // With the seller gone her offer is gone too, so Bob has to post one of his own, and
            // Eve buys from him.
            if (killSeller) {
                left.send(kPostOffer("ninjakick"));
                engage(left, eve, "ninjakick");
                eve.send(kUpdateItem(left.id, 1, "fez", 1));
                eve.send(kLockTrade(left.id));
                left.send(kAcceptTrade(eve.id));
            } else {
                // Ann's offer outlives a buyer who vanishes before the accept. From the accept on
                // it is used up, and she has to post the halo again before Eve can ask for it.
                if (step >= Accepted) left.send(kPostOffer("halo"));
                eve.send(kWannaTrade(left.id));
                eve.send(kUpdateItem(left.id, 1, "fez", 1));
                eve.send(kLockTrade(left.id));
                left.send(kAcceptTrade(eve.id));
            }
            left.send(kGiveConsent());
            eve.send(kGiveConsent());
            EXPECT_THAT(eve.take(), Contains(kTradeSuccess(left.id, left.id)));
            // Put back what moved, for the next round.
            leaveAll();
            // The round moved one fez from Eve and one item to her. Giving back what each side
            // lost and taking away what it gained restores the starting amounts, for example Bob's
            // 4 ninjakicks and a fez to 5 and none; without this the later rounds would run short.
            if (killSeller) {
                op.give("eve", "fez");
                inStore([](Transaction& tx) {
                    vault::change(tx, accounts::find(tx, "bob")->id, {.item = "fez", .count = -1}, "Back");
                    vault::change(tx, accounts::find(tx, "eve")->id, {.item = "ninjakick", .count = -1}, "Back");
                });
                op.give("bob", "ninjakick");
            } else {
                op.give("eve", "fez");
                op.give("ann", "halo");
                inStore([](Transaction& tx) {
                    vault::change(tx, accounts::find(tx, "ann")->id, {.item = "fez", .count = -1}, "Back");
                    vault::change(tx, accounts::find(tx, "eve")->id, {.item = "halo", .count = -1}, "Back");
                });
            }
        }
    }
}

// Uses up the day's deals directly in the store, then lets the player save a record that claims
// none. Joining must still be refused, so the limit has to rest on the counted deals and not on
// what a game saves.
TEST_F(HostileTrader, ASaveCannotRaiseTheDailyLimit) {
    inStore([](Transaction& tx) {
        for (int deal = 0; deal < kDealsPerDay; ++deal) marketplace_deals::count(tx, accounts::find(tx, "eve")->id);
    });
    Client eve = player("eve");
    eve.expect(protocol::SaveOwnRecord{R"({"deals_today": 0, "last_played": 0})"});
    EXPECT_EQ(eve.errorOf(marketplaceJoin()).message, kNeedPassDeals);
}

/// The same halo offered in the marketplace and in a face-to-face trade in the market room at once.
TEST_F(HostileTrader, AnItemOfferedHereAndFaceToFaceAtOnceLeavesItsOwnerOnceAtMost) {
    namespace f2f = protocol::market::trade;
    // Ann's one client takes part in both trades, and each is brought to the point where only the
    // consents are missing.
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    counterOffer(ann, bob);
    ann.send(kAcceptTrade(bob.id));

    const protocol::JoinRoom marketRoom{
        .roomId = "MarketRoom_a", .type = "marketroom", .visible = true, .roomData = {{"clientv", Integer{2}}}};
    const Channel annThere = ann.client.join(marketRoom);
    Client eve = player("eve");
    const Channel eveThere = eve.join(marketRoom);
    // Each avatar is sent to its place and reported as arrived there, 100 apart, before the trade
    // is asked for; Eve's accept names the same spot, 800 and 500.
    for (const auto& [client, room, x] : {std::tuple{&ann.client, annThere, 700}, {&eve, eveThere, 800}}) {
        client->send(room, protocol::market::kRunTo(x, 500));
        client->send(room, protocol::market::kDoneRun(x, 500));
    }
    ann.client.send(annThere, f2f::kRequest(2));
    eve.send(eveThere, f2f::kAccept(800, 500));
    ann.client.send(annThere, f2f::kUpdateItems("1:halo"));
    eve.send(eveThere, f2f::kUpdateItems("1:fez"));
    ann.client.send(annThere, f2f::kLock());
    eve.send(eveThere, f2f::kLock());
    ann.client.sync();
    eve.sync();

    // Both exchanges are asked for at once; the store lets the halo go once.
    ann.send(kGiveConsent());
    // Ann consents in both places before either partner does, so Bob's consent and Eve's can each
    // complete an exchange of the same halo.
    ann.client.send(annThere, f2f::kConsent());
    bob.send(kGiveConsent());
    eve.send(eveThere, f2f::kConsent());
    ann.client.sync();
    bob.client.sync();
    eve.sync();
    // Summing over all three catches a doubled halo as well as a lost one.
    const int halos = items("bob").value("halo", 0) + items("eve").value("halo", 0) + items("ann").value("halo", 0);
    EXPECT_EQ(halos, 1);
    // With the total at one, this shows that one of the exchanges did happen and did not merely
    // fail along with the other.
    EXPECT_EQ(items("ann").value("halo", 0), 0);
    // Holds whichever trade wins: 300 and 700 if the marketplace was first, 0 and 1000 if the
    // market room was.
    EXPECT_EQ(ledgerCoins("ann") + ledgerCoins("bob"), 1000);
}

}  // namespace
}  // namespace pomvale::server::test
