/*
 * Checks what players earn, pay and win through item sales, the lottery, the rare slots and the
 * calendar. Requests go in through rooms and web addresses, and the results are read from the
 * answers and from a dump of the player's vault. Selling items yields tickets, a put lays a ticket
 * in a pot, and a draw empties the pot and pays one winner. Time is moved by hand: `setClock`
 * starts the server anew on the same stored data, so tests make new clients after it, while
 * `advance` moves a running server on.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/lottery.h"
#include "protocol/rooms/rare_slots.h"
#include "protocol/rooms/tasks.h"
#include "server/rooms/room.h"
#include "server/server_fixture.h"
#include "server/store/lottery.h"
#include "server/store/transfers.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono;
using nlohmann::json;

// Counts in UTC, so the hours of the draws and the ends of days in these tests are UTC as well.
constexpr std::int64_t unixTimeOf(year_month_day date, hours hour = hours(0)) {
    return sys_seconds(sys_days(date) + hour).time_since_epoch().count();
}

class RewardsTest : public ServerTest {
protected:
    /// Starts the server again at that time.
    void setClock(std::int64_t unixTime) {
        // The start time is read when a server starts, so the old server goes before the option is
        // changed.
        server.reset();
        options.manualClockStart = seconds(unixTime);
        restart();
    }

    json itemsOf(const std::string& name) { return op.dump(name)["items"]; }
    // The task is carried in the join data, and the room's first message is the answer.
    static Message task(Client& client, RoomData joinData) {
        return client.next(client.join({"", "taskservice", false, {}, std::move(joinData)}));
    }
    static Message sell(Client& client, const std::string& items) {
        return task(client, {{"task", "sellItems"}, {"items", items}});
    }
    static std::vector<json> tickets(Client& client, Channel home) {
        client.send(home, protocol::lottery::kGetMyTickets());
        const auto [list] = protocol::lottery::kHereIsYourTicket.read(client.next(home)).value();
        std::vector<json> records;
        // Cuts the list at each `;`. In `{a};{b}`, 7 characters long, the pieces are 0 to 3 and 4
        // to 7, and then `start` is 8 and the loop ends. For the last piece `find` gives `npos`,
        // which `min` turns into the length. An empty list has to be skipped, as an empty piece is
        // not JSON.
        for (std::size_t start = 0; !list.empty() && start <= list.size();) {
            const std::size_t end = std::min(list.find(';', start), list.size());
            records.push_back(json::parse(list.substr(start, end - start)));
            start = end + 1;
        }
        return records;
    }
    static json pots(Client& client, Channel home) {
        client.send(home, protocol::lottery::kGetPots());
        return json::parse(std::get<0>(protocol::lottery::kHerePots.read(client.next(home)).value()));
    }
    static std::string put(const Client& client, const std::string& pot) {
        // The pot goes into the address as it is, so a caller must percent-encode special
        // characters.
        return client.get("/lottery/putTicket.php?access_token=null&pot=" + pot).body;
    }
};

TEST_F(RewardsTest, ASaleTakesEveryCopyOrNone) {
    Client ann = player("ann");
    for (const char* item : {"afro", "afro", "bunny", "flaminhead", "fez", "neonpack", "tradecash5"})
        op.give("ann", item);
    // Ann owns two afros, so three are refused, and so is anything without a copy, such as wings.
    // Fez, neonpack and tradecash5 are hers but not for sale, and one of them spoils the whole
    // list.
    for (const char* refused : {"", "afro;fez", "afro;afro;afro", "afro;neonpack", "tradecash5", "bunny;wings", ";"}) {
        EXPECT_EQ(sell(ann, refused), tasks::kStatus("fail")) << refused;
    }
    // This counts kinds, not copies. That both afros are still there is shown by the sale below.
    EXPECT_EQ(itemsOf("ann").size(), 6u);

    EXPECT_EQ(sell(ann, "afro;bunny;afro;flaminhead"), tasks::kSold(4));
    EXPECT_EQ(itemsOf("ann"), (json{{"fez", 1}, {"neonpack", 1}, {"tradecash5", 1}}));
    const Channel home = ann.joinCoreRoom();
    const std::vector<json> mine = tickets(ann, home);
    // Each item sold gives one ticket, and an empty pot marks a ticket as free.
    ASSERT_EQ(mine.size(), 4u);
    for (const json& ticket : mine) {
        EXPECT_EQ(ticket["pot"], "");
        EXPECT_EQ(std::to_string(ticket["num"].get<int>()).size(), 5u);
    }
}

/// Sets one of the joiner's afros aside, as an offer in a trade would.
class Holder final : public Room {
public:
    using Room::Room;

private:
    void onJoin(Member& member, const Applicant&) override {
        // The account id is copied, so the work on the store does not reach for the member. The
        // message is sent by the second function, once the hold is made.
        member.transact(
            [account = member.player().id](Transaction& tx) {
                const transfers::DealId deal = transfers::openDeal(tx, "trade", "offer");
                transfers::hold(tx, deal, account, transfers::Asset::item("afro"), 1, "offered");
            },
            [&member] {
                member.send(Message{"held", {}});
            },
            {});
    }
    void onMessage(Member&, const Message&) override {}
};

TEST_F(RewardsTest, AnItemHeldElsewhereIsNotSold) {
    server.reset();
    options.extraRoomTypes.push_back({.name = "holder", .make = makeRoom<Holder>});
    restart();
    Client ann = player("ann");
    op.give("ann", "afro", 2);
    // Waits for `held`; without it the sale below could come before the hold.
    ann.next(ann.join({"", "holder", false}));
    // One of the two copies is on hold, so only one can be sold. The held copy still counts as
    // ann's in the dump.
    EXPECT_EQ(sell(ann, "afro;afro"), tasks::kStatus("fail"));
    EXPECT_EQ(sell(ann, "afro"), tasks::kSold(1));
    EXPECT_EQ(itemsOf("ann"), (json{{"afro", 1}}));
    EXPECT_EQ(sell(ann, "afro"), tasks::kStatus("fail")) << "the last copy is still on offer";
}

TEST_F(RewardsTest, APutTakesTheOldestFreeTicketAndCountsThePot) {
    Client ann = player("ann"), bob = player("bob");
    op.give("ann", "afro", 2);
    op.give("bob", "bunny");
    sell(ann, "afro;afro");
    sell(bob, "bunny");
    const Channel home = ann.joinCoreRoom();
    const std::vector<json> before = tickets(ann, home);

    // `tip` counts all tickets in the pot and `mtip` those of the player who asks. Bob's put
    // therefore gives 2 and 1.
    EXPECT_EQ(json::parse(put(ann, "bw")), (json{{"tip", 1}, {"mtip", 1}}));
    EXPECT_EQ(json::parse(put(bob, "bw")), (json{{"tip", 2}, {"mtip", 1}}));
    for (const char* refused : {"zz", "", "bw%27%20OR%201=1"}) EXPECT_EQ(put(ann, refused), "x") << refused;
    EXPECT_EQ(put(bob, "bw"), "x") << "no free ticket is left";
    // Ann still has a free ticket, so the refusal is due to the missing login: a token that names
    // her is not enough.
    EXPECT_EQ(fetch(server->url(), "/lottery/putTicket.php?access_token=simpleann&pot=bw").body, "x");

    const std::vector<json> after = tickets(ann, home);
    // The ticket put in was the first of the list. It now stands behind the one that is still
    // free, with its number unchanged.
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1]["num"], before[0]["num"]);
    EXPECT_EQ(after[1]["pot"], "bw");
    const json all = pots(ann, home);
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(all["bw"], (json{{"n", "Weekly Prize"}, {"tip", 2}, {"mtip", 1}}));
    EXPECT_EQ(all["aw"]["tip"], 0);
}

TEST_F(RewardsTest, PotsAreDrawnOnSaturdaysAndOnTheFirstAtOne) {
    // Weekly pots are drawn on Saturday at 13:00 and monthly ones on the 1st at 13:00. A draw due
    // at this very moment counts as past: at 13:00 on Saturday the 26th the next one is on January
    // 2nd.
    const struct {
        std::string_view pot;
        std::int64_t now, next;
    } cases[] = {
        {"aw", unixTimeOf(2026y / 12 / 24), unixTimeOf(2026y / 12 / 26, 13h)},
        {"aw", unixTimeOf(2026y / 12 / 26, 12h), unixTimeOf(2026y / 12 / 26, 13h)},
        {"bw", unixTimeOf(2026y / 12 / 26, 13h), unixTimeOf(2027y / 1 / 2, 13h)},
        {"am", unixTimeOf(2026y / 12 / 1, 12h), unixTimeOf(2026y / 12 / 1, 13h)},
        {"cm", unixTimeOf(2026y / 12 / 1, 13h), unixTimeOf(2027y / 1 / 1, 13h)},
    };
    for (const auto& [pot, now, next] : cases) EXPECT_EQ(lottery::nextDraw(pot, now), next) << pot << " " << now;
}

TEST_F(RewardsTest, ADrawPaysOneWinnerOnceAndTellsThemAtTheNextJoin) {
    // This is a Friday evening, 17 hours before the weekly draw, so advancing by 18 hours passes
    // it.
    setClock(unixTimeOf(2026y / 12 / 25, 20h));
    Client ann = player("ann"), bob = player("bob");
    op.give("ann", "afro", 3);
    op.give("bob", "bunny", 4);
    sell(ann, "afro;afro;afro");
    sell(bob, "bunny;bunny;bunny;bunny");
    Channel home = ann.joinCoreRoom();
    EXPECT_EQ(pots(ann, home)["aw"]["tip"], 0) << "the first request sets the draws' hours";
    // Three tickets each lie in the weekly pot, and bob's fourth goes into a monthly one.
    for (int i = 0; i < 3; ++i) {
        put(ann, "aw");
        put(bob, "aw");
    }
    put(bob, "cm");

    server->advance(18h);
    EXPECT_EQ(pots(ann, home)["aw"]["tip"], 0);
    EXPECT_EQ(pots(ann, home)["cm"]["tip"], 1) << "a monthly pot waits for the 1st";
    // Either may win. Neither owned a dogcage before, so exactly one vault must hold it now.
    const bool annWon = itemsOf("ann").contains("dogcage");
    EXPECT_NE(annWon, itemsOf("bob").contains("dogcage"));
    // The draw uses up losing tickets too, so ann has none left whether she won or not.
    EXPECT_EQ(tickets(ann, home).size(), 0u);

    Client winner = player(annWon ? "ann" : "bob");
    // The news is told at a join, and the winner may be ann, who is still in her room.
    ann.leave(home);
    const Channel again = winner.join({std::string("Game_") + (annWon ? "ann" : "bob"), "Pomvaleremake", true});
    // Two messages greet every such join here, and the news of the win follows as the third.
    EXPECT_THAT(winner.take(again),
                ElementsAre(testing::_, testing::_,
                            core::kAlert("You won the lottery!\nThe pot \"Dog Cage\" gave you: dogcage")));
    winner.leave(again);
    // The next join brings the two greetings alone, so the news is told once.
    Client later = player(annWon ? "ann" : "bob");
    EXPECT_THAT(later.take(later.join({std::string("Game_") + (annWon ? "ann" : "bob"), "Pomvaleremake", true})),
                testing::SizeIs(2));
}

TEST_F(RewardsTest, AWinnerWhoseVaultIsFullHoldsUpNoDraw) {
    setClock(unixTimeOf(2026y / 12 / 25, 20h));
    Client ann = player("ann");
    op.give("ann", "afro");
    // This fills the vault's room for the prize. Ann's ticket is the only one in the pot, so she
    // is certain to be drawn.
    op.give("ann", "dogcage", 10'000);
    sell(ann, "afro");
    const Channel home = ann.joinCoreRoom();
    // Asked for its effect: the first request sets the hours of the draws.
    pots(ann, home);
    put(ann, "aw");
    server->advance(18h);
    // The pot is emptied although the prize could not be handed over, so later draws are not held
    // up.
    EXPECT_EQ(pots(ann, home)["aw"]["tip"], 0);
    EXPECT_EQ(itemsOf("ann")["dogcage"], 10'000);
    ann.leave(home);
    EXPECT_THAT(ann.take(ann.join({"Game_ann", "Pomvaleremake", true})), testing::SizeIs(2)) << "no news of a win";
}

class RareSlotsTest : public RewardsTest {
protected:
    // The day's tickets are granted on joining, so a visit needs no further message before it
    // leaves.
    json visit(Client& client) {
        const Channel room = client.join({"", "rareslot", false});
        const auto [hello] = rare_slots::kHello.read(client.next(room)).value();
        client.leave(room);
        return json::parse(hello);
    }

    static constexpr std::int64_t kDay = 86'400;
    // At 9:00 there are 15 hours left of the day, which is the `daylast` of every visit below.
    const std::int64_t monday = unixTimeOf(2026y / 12 / 7, 9h);
};

TEST_F(RareSlotsTest, DailyVisitsGrantTicketsOnAStreak) {
    // `plus` is today's grant, already in `tickets`, and `promise` is tomorrow's. The second visit
    // on day 0 grants nothing. Day 1 adds 10 to 5 and makes 15. Day 2 is missed, so day 3 falls
    // back to 5 with a streak of 1. From there the grants climb through 10, 15, 20, 30 and 40 to
    // 50 and stay there.
    const struct {
        std::int64_t day;
        json hello;
    } visits[] = {
        {0, {{"tickets", 5}, {"streak", 0}, {"plus", 5}, {"promise", 10}, {"daylast", 15 * 3600}}},
        {0, {{"tickets", 5}, {"streak", 0}, {"plus", 0}, {"promise", 10}, {"daylast", 15 * 3600}}},
        {1, {{"tickets", 15}, {"streak", 2}, {"plus", 10}, {"promise", 15}, {"daylast", 15 * 3600}}},
        {3, {{"tickets", 20}, {"streak", 1}, {"plus", 5}, {"promise", 10}, {"daylast", 15 * 3600}}},
        {4, {{"tickets", 30}, {"streak", 2}, {"plus", 10}, {"promise", 15}, {"daylast", 15 * 3600}}},
        {5, {{"tickets", 45}, {"streak", 3}, {"plus", 15}, {"promise", 20}, {"daylast", 15 * 3600}}},
        {6, {{"tickets", 65}, {"streak", 4}, {"plus", 20}, {"promise", 30}, {"daylast", 15 * 3600}}},
        {7, {{"tickets", 95}, {"streak", 5}, {"plus", 30}, {"promise", 40}, {"daylast", 15 * 3600}}},
        {8, {{"tickets", 135}, {"streak", 6}, {"plus", 40}, {"promise", 50}, {"daylast", 15 * 3600}}},
        {9, {{"tickets", 185}, {"streak", 7}, {"plus", 50}, {"promise", 50}, {"daylast", 15 * 3600}}},
        {10, {{"tickets", 235}, {"streak", 8}, {"plus", 50}, {"promise", 50}, {"daylast", 15 * 3600}}},
    };
    for (const auto& [day, hello] : visits) {
        setClock(monday + day * kDay);
        Client ann = player("ann");
        EXPECT_EQ(visit(ann), hello) << "day " << day;
    }
}

TEST_F(RareSlotsTest, ASpinPaysATicketAndStopsOnTheChosenItems) {
    // Four days in a row grant 5 + 10 + 15 + 20 = 50 tickets. Joining again on the last day adds
    // none.
    for (int day = 0; day < 4; ++day) {
        setClock(monday + day * kDay);
        Client visitor = player("ann");
        visit(visitor);
    }
    Client ann = player("ann");
    const Channel room = ann.join({"", "rareslot", false});
    std::int64_t tickets = json::parse(std::get<0>(rare_slots::kHello.read(ann.next(room)).value()))["tickets"];
    EXPECT_EQ(tickets, 50);
    const std::string chosen = "afro,mysteryitem,rose,heart,bunny,carrot";
    // A choice is six different names, each fit for its place. Refused here are too few or too
    // many names, a repeated one, two that changed places, an unfit last one and a trailing comma.
    for (const char* refused : {"", "afro,stash,rose,heart,bunny", "afro,afro,rose,heart,bunny,carrot",
                                "rose,afro,stash,heart,bunny,carrot", "afro,stash,rose,heart,bunny,carrot,whistle",
                                "afro,stash,rose,heart,bunny,fez", "afro,stash,rose,heart,bunny,carrot,"}) {
        ann.send(room, rare_slots::kSpin(refused));
        EXPECT_TRUE(rare_slots::kError.read(ann.next(room))) << refused;
    }
    int jackpots = 0;
    while (tickets > 0) {
        ann.send(room, rare_slots::kSpin(chosen));
        const auto [a, b, c, left] = rare_slots::kResult.read(ann.next(room)).value();
        for (const std::string& stop : std::array{a, b, c}) EXPECT_THAT(chosen, HasSubstr(stop));
        // On the first spin this also shows that the seven refused choices cost nothing: 49 must
        // be left of 50.
        EXPECT_EQ(left, tickets - 1);
        // Three equal stops make all three comparisons true, so a sum of exactly 1 means two alike
        // and one different.
        const bool pair = (a == b) + (b == c) + (a == c) == 1;
        // A pair gives the ticket back, which `left` does not yet show. After a pair on the first
        // spin, 49 are reported and 50 are there to play.
        tickets = left + (pair ? 1 : 0);
        jackpots += a == b && b == c;
    }
    ann.send(room, rare_slots::kSpin(chosen));
    EXPECT_EQ(ann.next(room), rare_slots::kError("No tickets left"));

    int won = 0;
    const json owned = itemsOf("ann");
    // Ann started with an empty vault, so everything in it came from the slots, one item for each
    // jackpot.
    for (const auto& [item, count] : owned.items()) won += count.get<int>();
    EXPECT_GT(jackpots, 0);
    EXPECT_EQ(won, jackpots);
}

TEST_F(RewardsTest, TheCalendarOpensEachDoorThatHasComeOnce) {
    setClock(unixTimeOf(2026y / 12 / 3, 10h));
    Client ann = player("ann");
    // The day is sent as a number; the same day sent as text is refused further down.
    const auto open = [&](Integer day) { return task(ann, {{"task", "calendar"}, {"day", day}}); };
    const auto [item] = tasks::kDoorOpened.read(open(3)).value();
    EXPECT_EQ(itemsOf("ann"), (json{{item, 1}}));
    EXPECT_EQ(open(3), tasks::kDoorRefused("You opened this door already!"));
    EXPECT_EQ(open(4), tasks::kDoorRefused("Door 4 opens on the 4. of December!"));
    EXPECT_EQ(open(25), tasks::kDoorRefused("There is no such door!"));
    EXPECT_EQ(task(ann, {{"task", "calendar"}, {"day", "1"}}), tasks::kDoorRefused("There is no such door!"));
    // A door whose day has passed can still be opened in December.
    EXPECT_TRUE(tasks::kDoorOpened.read(open(1)));

    // The list is ann's own although the address names bob. It has one entry per door, so door 3
    // is at index 2, and an unopened door is null.
    const json doors = json::parse(ann.get("/xmas/calendar.php?uid=simplebob").body);
    ASSERT_EQ(doors.size(), 24u);
    EXPECT_EQ(doors[2], item);
    EXPECT_FALSE(doors[0].is_null());
    EXPECT_TRUE(doors[1].is_null());
    EXPECT_EQ(fetch(server->url(), "/xmas/calendar.php?uid=simpleann").status, 401);

    // In the new year the calendar is blank again, though two doors were opened in December, and
    // door 1 can no longer be opened.
    setClock(unixTimeOf(2027y / 1 / 3, 10h));
    Client again = player("ann");
    EXPECT_EQ(json::parse(again.get("/xmas/calendar.php").body), json(std::vector<json>(24)));
    EXPECT_TRUE(tasks::kDoorRefused.read(task(again, {{"task", "calendar"}, {"day", Integer{1}}})));
}

TEST_F(RewardsTest, EveryPotHasARewardPicture) {
    Client ann = player("ann");
    for (const std::string_view pot : protocol::lottery::kPotIds) {
        const HttpResponse picture = ann.get("/lottery/pots/" + std::string(pot) + "/reward.jpg");
        EXPECT_EQ(picture.contentType, "image/jpeg");
        // Every JPEG begins with these two bytes, so an error page sent under the image type would
        // not pass.
        EXPECT_TRUE(picture.body.starts_with("\xFF\xD8")) << pot;
    }
    EXPECT_EQ(ann.get("/lottery/pots/zz/reward.jpg").status, 404);
}

}  // namespace
}  // namespace pomvale::server::test
