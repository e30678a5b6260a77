/*
 * Sends forged sales, lottery requests, spins and calendar claims from a joined game's
 * connections, and checks that the vault and the ledger hold only what was given or fairly won.
 * The tests join hidden rooms through joinRoom, which gathers what those rooms say in one shared
 * list, or ask the web server through askWeb. The last test sells honestly but kills the game
 * partway, and matches the items gone against the tickets shown.
 */
#include <limits>

#include "net/rooms.h"
#include "play/items_playground.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/lottery.h"
#include "protocol/rooms/rare_slots.h"
#include "protocol/rooms/tasks.h"
#include "protocol/web/lottery.h"

namespace pomvale::test {
namespace {

using protocol::Integer;
using protocol::Message;
using protocol::RoomData;
using protocol::Value;

constexpr Integer kHuge = std::numeric_limits<Integer>::max(), kLeast = std::numeric_limits<Integer>::min();

/// A player whose game sends the rewards' own words with whatever values it likes.
class HostileRewards : public ItemsPlayground {
protected:
    /// Joins a hidden room of the type, and keeps what it says.
    net::RoomConnection joinRoom(Seat& seat, std::string_view type, RoomData joinData = {}) {
        net::RoomConnection joined;
        seat.root().client.rooms.createJoinRoom(
            seat.root(), {.type = type, .joinData = std::move(joinData)},
            [this, &seat, &joined](net::RoomConnection room) {
                // Listens before the connection is handed on, so that the room's greeting is
                // caught as heard_[0]. The list is shared by every room joined here.
                room.onMessage(seat.root(), [this](const Message& message) { heard_.push_back(message); });
                joined = std::move(room);
            },
            [](const net::Error&) {});
        // The callback fills a local, so the join has to be answered within this time; after a
        // refusal the returned connection is a default one.
        backend.play(500ms);
        return joined;
    }
    std::string askWeb(Seat& seat, const std::string& pot) {
        std::string answer;
        // The token is ann's whichever seat asks. The result stays empty if no text comes in time,
        // so silence cannot pass for the x of a refusal.
        seat.root().client.web.get(seat.root(), protocol::lottery::kPutTicketPath,
                                   {{"access_token", "simpleann"}, {protocol::lottery::kPotKey, pot}},
                                   [&answer](const std::string& text) { answer = text; });
        backend.play(200ms);
        return answer;
    }
    Json vaultOf(const std::string& name) { return backend.dump(name)["items"]; }

    std::vector<Message> heard_;
};

TEST_F(HostileRewards, ForgedSalesPutsAndCoreMessagesGiveNothing) {
    backend.give("ann", "afro", 2);
    backend.give("eve", "afro");
    backend.give("eve", "fez");
    Seat& ann = join("ann");
    Seat& eve = join("eve");
    // Eve owns one afro and one fez, yet the vault must stay whole: afro;afro asks for two where
    // she has one, and must not sell even the first.
    for (const Value& items : std::vector<Value>{"afro;afro", "fez", "afro;fez", "dogcage", "", Integer{1}, kLeast,
                                                 "afro;" + std::string(5000, ';'), "AFRO", "../afro"}) {
        joinRoom(eve, protocol::tasks::kRoomType, {{"task", "sellItems"}, {"items", items}});
    }
    for (const Value& junk : std::vector<Value>{"", "[]", kHuge, kLeast, NAN, true}) {
        for (const std::string_view type : {"gey_my_tickets", "get_pots", "here_pots", "here_is_your_ticket"}) {
            eve.root().core.send(Message{std::string(type), {junk, junk}});
        }
    }
    backend.play(1s);
    for (const std::string& pot :
         std::vector<std::string>{"aw", "zz", "' OR 1=1 --", "aw;bw", std::string(3000, 'a')}) {
        EXPECT_EQ(askWeb(eve, pot), "x") << "eve has no ticket, and ann's token is not hers";
    }
    EXPECT_EQ(vaultOf("eve"), (Json::object({{"afro", 1}, {"fez", 1}})));
    EXPECT_EQ(vaultOf("ann"), (Json::object({{"afro", 2}})));
    expectLedgerAddsUp("ann");
    expectLedgerAddsUp("eve");
    EXPECT_EQ(eve.takeAlert(), "");
    EXPECT_EQ(ann.takeAlert(), "");
}

TEST_F(HostileRewards, ForgedSpinsStreaksAndResultsGiveNothing) {
    Seat& eve = join("eve");
    net::RoomConnection slots = joinRoom(eve, protocol::rare_slots::kRoomType);
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(JSONParse(std::get<std::string>(heard_[0].values[0]))["tickets"], 5);
    for (const Value& junk : std::vector<Value>{"", "stash,stash,stash,stash,stash,stash",
                                                "mysteryitem,stash,mysteryitem,rose,heart,bunny", kHuge, kLeast}) {
        slots.send(Message{"spin", {junk}});
        slots.send(Message{"result", {junk, junk, junk, kHuge}});
        slots.send(Message{"hello", {junk}});
    }
    // Each honest spin is paid; replaying one past the last ticket is refused.
    for (int spin = 0; spin < 40; ++spin) slots.send(protocol::rare_slots::kSpin("stash,afro,rose,heart,bunny,carrot"));
    backend.play(1s);
    // The counts are taken before the calendar rooms are joined, since their messages land in the
    // same list.
    const auto refusals = std::ranges::count_if(heard_, [](const Message& message) { return message.type == "error"; });
    const auto results = std::ranges::count_if(heard_, [](const Message& message) { return message.type == "result"; });
    // Three of the five junk spins are texts and get an answer each, as do the 40 later ones,
    // which makes 43. The two integers, and the result and hello messages, add none.
    EXPECT_EQ(refusals + results, 3 + 40) << "a spin that is not a text gets no answer";
    EXPECT_GE(results, 5);
    // With at most 20 paid, at least 23 of the 43 are refused.
    EXPECT_LE(results, 20);
    const auto jackpots = std::ranges::count_if(heard_, [](const Message& message) {
        return message.type == "result" && message.values[0] == message.values[1] &&
               message.values[1] == message.values[2];
    });
    for (const Value& day : std::vector<Value>{Integer{0}, Integer{25}, Integer{30}, kHuge, kLeast, "1", NAN}) {
        joinRoom(eve, protocol::tasks::kRoomType, {{"task", "calendar"}, {"day", day}});
    }
    int won = 0;
    for (const auto& [item, count] : vaultOf("eve").members()) won += count.integer();
    EXPECT_EQ(won, jackpots) << "only three alike give an item, and no door of the calendar opens in November";
    expectLedgerAddsUp("eve");

    // Emptied so that heard_[0] is the greeting of the second visit and not of the first.
    heard_.clear();
    net::RoomConnection again = joinRoom(eve, protocol::rare_slots::kRoomType);
    ASSERT_FALSE(heard_.empty());
    const Json hello = JSONParse(std::get<std::string>(heard_[0].values[0]));
    EXPECT_EQ(hello["plus"], 0) << "the day's grant is given once, whatever the game sends";
    EXPECT_EQ(hello["streak"], 0);
}

TEST_F(HostileRewards, AGameKilledAtEveryStepOfASaleSellsOnce) {
    backend.give("eve", "afro", 3);
    // Kills the game after 0, 1 and 2 frames, with one afro to sell each time. Whether a given
    // sale got through is left open.
    for (int step = 0; step < 3; ++step) {
        Seat& eve = join("eve");
        eve.root().client.rooms.createJoinRoom(
            eve.root(), {.type = protocol::tasks::kRoomType, .joinData = {{"task", "sellItems"}, {"items", "afro"}}},
            [](net::RoomConnection) {}, [](const net::Error&) {});
        backend.frames(step);
        kill(eve);
        backend.play(500ms);
    }
    const int left = vaultOf("eve")["afro"].integer();
    Seat& eve = join("eve");
    eve.click("events_btn");
    eve.click("events_ins.lottery_btn");
    backend.play(1s);
    const std::string summary = eve.text("lottery_w.board.inner.tickets_txt");
    // Each afro gone must have become exactly one ticket: with 1 left, 2 were sold and the text
    // must read Your Tickets (2) Free: 2.
    const int sold = 3 - left;
    expectLedgerAddsUp("eve");
    EXPECT_EQ(summary,
              sold == 0 ? "Your Tickets" : "Your Tickets (" + std::to_string(sold) + ") Free: " + std::to_string(sold));
}

}  // namespace
}  // namespace pomvale::test
